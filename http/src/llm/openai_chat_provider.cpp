#include "tovalin/http/openai_chat_provider.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "llm/chat_exchange.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/processing/llm_dialect.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/http/yandex_terms.h"

namespace tovalin::http {
namespace {

using core::HttpResponse;
using core::LlmAnswer;
using core::LlmEndpoint;
using core::LlmStatus;
using Body = nlohmann::ordered_json;
using Knobs = std::vector<core::ProviderKnob>;

// Every dialect's request is shaped by the OpenAI rules.
constexpr std::string_view kVendor = "openai";

struct SettingsLists {
    Knobs openai = core::knobsFor(core::ProviderKind::llm, "openai");
    Knobs xai = core::knobsFor(core::ProviderKind::llm, "xai");
    Knobs yandex = core::knobsFor(core::ProviderKind::llm, "yandex");
};

const Knobs& knobsOf(std::string_view dialect) {
    static const SettingsLists lists;
    if (dialect == "yandex") {
        return lists.yandex;
    }
    if (dialect == "xai") {
        return lists.xai;
    }
    return lists.openai;
}

std::string knob(const Knobs& list, const LlmEndpoint& endpoint, std::string_view name) {
    return core::knobValue(endpoint.params, list, name);
}

std::int32_t numberOf(const Knobs& list, const LlmEndpoint& endpoint, std::string_view name, std::int32_t fallback) {
    return numberIn(knob(list, endpoint, name), fallback);
}

LlmStatus statusOf(const HttpResponse& response) {
    switch (response.status) {
        case 400:
        case 422:
            return bodyMentions(response.body, {"context", "too long", "too large"}) ? LlmStatus::tooLarge
                                                                                     : LlmStatus::refused;
        default:
            return statusOfAnswer(response.status);
    }
}

std::string complaintIn(const std::string& body) {
    const nlohmann::json document = core::json_guard::parsed(body);
    if (!document.is_object()) {
        return {};
    }
    const auto detail = document.find("detail");
    if (detail != document.end() && detail->is_string()) {
        return detail->get<std::string>();
    }
    const auto error = document.find("error");
    if (error != document.end() && error->is_string()) {
        return error->get<std::string>();
    }
    if (error != document.end() && error->is_object()) {
        return streaming::readOr<std::string>(*error, "message", "");
    }
    return {};
}

core::HttpHeaders authorise(std::string_view dialect, const Knobs& list, const LlmEndpoint& endpoint) {
    core::HttpHeaders headers;
    if (dialect != "yandex") {
        if (!endpoint.key.empty()) {
            headers.emplace_back("Authorization", "Bearer " + endpoint.key);
        }
        return headers;
    }
    if (!endpoint.key.empty()) {
        headers.emplace_back("Authorization",
                             (hasYandexIamTokenForm(endpoint.key) ? "Bearer " : "Api-Key ") + endpoint.key);
    }
    if (const std::string folder = knob(list, endpoint, "folder_id"); !folder.empty()) {
        headers.emplace_back("x-folder-id", folder);
    }
    headers.emplace_back("x-data-logging-enabled", "false");
    return headers;
}

LlmAnswer readAnswer(const nlohmann::json& document, const LlmEndpoint& endpoint) {
    LlmAnswer answer;
    const auto choices = document.find("choices");
    if (choices == document.end() || !choices->is_array() || choices->empty()) {
        answer.status = LlmStatus::malformed;
        answer.error = "the answer carried no reply";
        return answer;
    }
    answer.status = LlmStatus::ok;
    answer.model = streaming::readOr<std::string>(document, "model", endpoint.model);
    const nlohmann::json& first = choices->front();
    if (first.is_object()) {
        const auto message = first.find("message");
        if (message != first.end() && message->is_object()) {
            answer.text = streaming::readOr<std::string>(*message, "content", "");
        }
    }
    if (streaming::readOr<std::string>(first, "finish_reason", "") == "length") {
        answer.status = LlmStatus::tooLarge;
        answer.error = "the model ran out of room before it finished";
    }
    const auto usage = document.find("usage");
    if (usage != document.end() && usage->is_object()) {
        answer.usage.promptTokens = streaming::readOr<int>(*usage, "prompt_tokens", 0);
        answer.usage.answerTokens = streaming::readOr<int>(*usage, "completion_tokens", 0);
    }
    if (answer.text.empty() && answer.status == LlmStatus::ok) {
        return answeredWithNothing();
    }
    return answer;
}

const VendorReading kReading{statusOf, complaintIn};

}  // namespace

OpenAiChatProvider::OpenAiChatProvider(core::IHttpClient& httpClient, std::string name)
    : client(httpClient), dialect(std::move(name)) {}

core::LlmCapabilities OpenAiChatProvider::capabilities(const LlmEndpoint& endpoint) const {
    const Knobs& list = knobsOf(dialect);
    core::LlmCapabilities capabilities;
    capabilities.contextTokens = numberOf(list, endpoint, "context_tokens", 8192);
    capabilities.answerTokens = numberOf(list, endpoint, "max_output", 0);
    const core::LlmDialect form = core::dialectFor(kVendor, endpoint.model, endpoint.params);
    const std::string jsonMode = knob(list, endpoint, "json_mode");
    capabilities.jsonMode =
        (jsonMode == "1" || jsonMode == "yes" || jsonMode == "true") && form.json == core::JsonAsk::responseFormat;
    capabilities.prefill = false;
    capabilities.concurrency = std::max(1, numberOf(list, endpoint, "max_concurrent", 2));
    return capabilities;
}

LlmAnswer OpenAiChatProvider::askOnce(const LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                                      const core::LlmOptions& options, const std::function<bool()>& cancelled) {
    if (endpoint.address.empty()) {
        return unsupportedAsk("no address is configured");
    }
    if (messages.empty()) {
        return unsupportedAsk("nothing to ask");
    }
    const Knobs& list = knobsOf(dialect);
    const core::LlmCapabilities capabilities = this->capabilities(endpoint);
    const core::LlmDialect form = core::dialectFor(kVendor, endpoint.model, endpoint.params);

    std::string model = endpoint.model;
    if (dialect == "yandex" && !model.empty() && model.find("://") == std::string::npos) {
        if (const std::string folder = knob(list, endpoint, "folder_id"); !folder.empty()) {
            model = "gpt://" + folder + "/" + model;
        }
    }

    Body body = Body::object();
    if (!model.empty()) {
        body["model"] = model;
    }
    if (const std::string temperature = knob(list, endpoint, "temperature"); !temperature.empty() && form.temperature) {
        body["temperature"] = jsonValueOf(temperature);
    }
    Body turns = Body::array();
    for (const core::LlmMessage& message : messages) {
        turns.push_back({{"role", core::toString(message.role)}, {"content", message.text}});
    }
    body["messages"] = std::move(turns);
    const std::int32_t limit = options.answerTokens > 0 ? options.answerTokens : capabilities.answerTokens;
    if (!knob(list, endpoint, "max_output").empty() && limit > 0 && !form.answerLimit.empty()) {
        body[form.answerLimit] = limit;
    }
    if (options.json && capabilities.jsonMode) {
        body["response_format"] = {{"type", "json_object"}};
    }
    for (const auto& [name, value] : endpoint.params) {
        if (!core::isKnob(list, name) && !core::isDialectName(name)) {
            body[name] = jsonValueOf(value);
        }
    }

    return postChat(client, join(endpoint.address, "chat/completions"), body, authorise(dialect, list, endpoint),
                    endpoint, cancelled, kReading,
                    [&](const nlohmann::json& document) { return readAnswer(document, endpoint); });
}

LlmAnswer OpenAiChatProvider::ask(const LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                                  const core::LlmOptions& options, const std::function<bool()>& cancelled) {
    return core::askLearning(
        [&](const LlmEndpoint& corrected) { return askOnce(corrected, messages, options, cancelled); }, kVendor,
        endpoint);
}

core::LlmProbe OpenAiChatProvider::probe(const LlmEndpoint& endpoint) {
    const std::vector<core::LlmMessage> question{{core::LlmRole::user, "Reply with the single word: ready"}};
    core::LlmOptions options;
    options.answerTokens = 256;
    return probeWith(client, endpoint, authorise(dialect, knobsOf(dialect), endpoint), kReading,
                     [&](const LlmEndpoint& copy) {
                         return core::askLearning(
                             [&](const LlmEndpoint& corrected) { return askOnce(corrected, question, options, {}); },
                             kVendor, copy);
                     });
}

}  // namespace tovalin::http
