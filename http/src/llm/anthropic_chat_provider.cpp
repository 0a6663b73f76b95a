#include "tovalin/http/anthropic_chat_provider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "llm/chat_exchange.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/processing/llm_dialect.h"
#include "tovalin/core/speech/provider_params.h"

namespace tovalin::http {
namespace {

using core::HttpResponse;
using core::LlmAnswer;
using core::LlmEndpoint;
using core::LlmStatus;
using Body = nlohmann::ordered_json;

constexpr std::string_view kVendor = "anthropic";
constexpr std::string_view kVersion = "2023-06-01";

const std::vector<core::ProviderKnob>& knobs() {
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::llm, kVendor);
    return list;
}

std::string knob(const LlmEndpoint& endpoint, std::string_view name) {
    return core::knobValue(endpoint.params, knobs(), name);
}

std::int32_t numberOf(const LlmEndpoint& endpoint, std::string_view name, std::int32_t fallback) {
    return numberIn(knob(endpoint, name), fallback);
}

LlmStatus statusOf(const HttpResponse& response) {
    switch (response.status) {
        case 400:
            return bodyMentions(response.body, {"context", "too long"}) ? LlmStatus::tooLarge : LlmStatus::refused;
        case 529:  // the service is overloaded
            return LlmStatus::rateLimited;
        default:
            return statusOfAnswer(response.status);
    }
}

std::string complaintIn(const std::string& body) {
    const nlohmann::json document = core::json_guard::parsed(body);
    if (!document.is_object()) {
        return {};
    }
    const auto error = document.find("error");
    if (error == document.end() || !error->is_object()) {
        return {};
    }
    return streaming::readOr<std::string>(*error, "message", "");
}

bool startsWith(std::string_view text, std::string_view prefix) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    return text.starts_with(prefix);
}

core::HttpHeaders headersFor(const LlmEndpoint& endpoint) {
    core::HttpHeaders headers{{"anthropic-version", std::string{kVersion}}};
    if (!endpoint.key.empty()) {
        headers.emplace_back("x-api-key", endpoint.key);
    }
    return headers;
}

// The answer's readable parts: its text blocks, usage and why it stopped.
LlmAnswer readAnswer(const nlohmann::json& document, const LlmEndpoint& endpoint, const std::string& opening) {
    LlmAnswer answer;
    answer.status = LlmStatus::ok;
    answer.model = streaming::readOr<std::string>(document, "model", endpoint.model);
    const auto content = document.find("content");
    if (content != document.end() && content->is_array()) {
        for (const nlohmann::json& block : *content) {
            if (streaming::readOr<std::string>(block, "type", "") == "text") {
                answer.text += streaming::readOr<std::string>(block, "text", "");
            }
        }
    }
    // The service answers with what follows the prefilled opening.
    if (!opening.empty() && !answer.text.empty() && !startsWith(answer.text, opening)) {
        answer.text = opening + answer.text;
    }
    const auto usage = document.find("usage");
    if (usage != document.end() && usage->is_object()) {
        answer.usage.promptTokens = streaming::readOr<int>(*usage, "input_tokens", 0);
        answer.usage.answerTokens = streaming::readOr<int>(*usage, "output_tokens", 0);
    }
    if (streaming::readOr<std::string>(document, "stop_reason", "") == "max_tokens") {
        answer.status = LlmStatus::tooLarge;
        answer.error = answer.text.empty() ? "the model spent its whole limit thinking and wrote no answer"
                                           : "the model ran out of room before it finished";
    }
    if (answer.status == LlmStatus::ok && answer.text.empty()) {
        return answeredWithNothing();
    }
    return answer;
}

const VendorReading kReading{statusOf, complaintIn};

}  // namespace

AnthropicChatProvider::AnthropicChatProvider(core::IHttpClient& httpClient) : client(httpClient) {}

core::LlmCapabilities AnthropicChatProvider::capabilities(const LlmEndpoint& endpoint) const {
    core::LlmCapabilities capabilities;
    capabilities.contextTokens = numberOf(endpoint, "context_tokens", 200000);
    capabilities.answerTokens = numberOf(endpoint, "max_output", 8192);
    const core::LlmDialect form = core::dialectFor(kVendor, endpoint.model, endpoint.params);
    capabilities.jsonMode = false;
    capabilities.prefill = form.json == core::JsonAsk::prefill;
    capabilities.concurrency = std::max(1, numberOf(endpoint, "max_concurrent", 2));
    return capabilities;
}

LlmAnswer AnthropicChatProvider::askOnce(const LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                                         const core::LlmOptions& options, const std::function<bool()>& cancelled) {
    if (endpoint.address.empty()) {
        return unsupportedAsk("no address is configured");
    }
    const core::LlmCapabilities capabilities = this->capabilities(endpoint);
    const core::LlmDialect form = core::dialectFor(kVendor, endpoint.model, endpoint.params);

    std::string system;
    Body turns = Body::array();
    for (const core::LlmMessage& message : messages) {
        if (message.role == core::LlmRole::system) {
            if (!system.empty()) {
                system += "\n\n";
            }
            system += message.text;
        } else {
            turns.push_back({{"role", core::toString(message.role)}, {"content", message.text}});
        }
    }
    std::string opening = options.prefill;
    if (opening.empty() && options.json && form.json == core::JsonAsk::prefill) {
        opening = "{";
    }
    if (!opening.empty()) {
        turns.push_back({{"role", "assistant"}, {"content", opening}});
    }
    if (turns.empty()) {
        return unsupportedAsk("nothing to ask");
    }

    Body body = Body::object();
    if (!endpoint.model.empty()) {
        body["model"] = endpoint.model;
    }
    body["messages"] = std::move(turns);
    if (const std::string temperature = knob(endpoint, "temperature"); !temperature.empty() && form.temperature) {
        body["temperature"] = jsonValueOf(temperature);
    }
    if (!form.answerLimit.empty()) {
        // The service refuses a request without a limit.
        body[form.answerLimit] = options.answerTokens > 0 ? options.answerTokens : std::max(1, capabilities.answerTokens);
    }
    if (!system.empty()) {
        body["system"] = system;
    }
    if (form.thinking == core::Thinking::off) {
        body["thinking"] = {{"type", "disabled"}};
    } else if (form.thinking == core::Thinking::low) {
        body["output_config"] = {{"effort", "low"}};
    }
    for (const auto& [name, value] : endpoint.params) {
        if (!core::isKnob(knobs(), name) && !core::isDialectName(name)) {
            body[name] = jsonValueOf(value);
        }
    }

    return postChat(client, join(endpoint.address, "messages"), body, headersFor(endpoint), endpoint, cancelled,
                    kReading, [&](const nlohmann::json& document) { return readAnswer(document, endpoint, opening); });
}

LlmAnswer AnthropicChatProvider::ask(const LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                                     const core::LlmOptions& options, const std::function<bool()>& cancelled) {
    return core::askLearning(
        [&](const LlmEndpoint& corrected) { return askOnce(corrected, messages, options, cancelled); }, kVendor,
        endpoint);
}

core::LlmProbe AnthropicChatProvider::probe(const LlmEndpoint& endpoint) {
    const core::LlmDialect form = core::dialectFor(kVendor, endpoint.model, endpoint.params);
    const bool byPrefill = form.json == core::JsonAsk::prefill;
    const std::vector<core::LlmMessage> question{
        {core::LlmRole::user, byPrefill ? "Answer with the JSON object {\"ready\": true}" : "Reply with the single word: ready"}};
    core::LlmOptions options;
    options.answerTokens = 256;
    options.json = byPrefill;
    return probeWith(client, endpoint, headersFor(endpoint), kReading, [&](const LlmEndpoint& copy) {
        return core::askLearning(
            [&](const LlmEndpoint& corrected) { return askOnce(corrected, question, options, {}); }, kVendor, copy);
    });
}

}  // namespace tovalin::http
