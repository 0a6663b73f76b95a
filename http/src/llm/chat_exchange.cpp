#include "llm/chat_exchange.h"

#include <nlohmann/json.hpp>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::http {
namespace {

using core::HttpResponse;
using core::LlmAnswer;
using core::LlmStatus;

// The failure an exchange ended in, or none when it was answered ok: cancelled when the caller gave
// up, else the vendor's status with its complaint (logged without the key) or the fallback sentence.
std::optional<LlmAnswer> failureOf(const HttpResponse& response, const VendorReading& vendor,
                                   const std::function<bool()>& cancelled, std::string_view key) {
    // The client ends a given-up exchange without a status; the caller asked for it, so it is not
    // the service being out of reach and not worth a retry.
    if (response.status == 0 && cancelled && cancelled()) {
        LlmAnswer answer;
        answer.status = LlmStatus::cancelled;
        answer.error = response.error;
        return answer;
    }
    const LlmStatus status = vendor.statusOf(response);
    if (status == LlmStatus::ok) {
        return std::nullopt;
    }
    LlmAnswer answer;
    answer.status = status;
    answer.error = vendor.complaintIn(response.body);
    if (!answer.error.empty()) {
        const std::string shown = loggableWithoutKey(answer.error, key);
        core::Logger::instance().log(core::LogLevel::warning, "http", "the language model service complained",
                                     {{"status", std::to_string(response.status)}, {"complaint", shown}});
    } else if (response.status != 0) {
        answer.error = "the provider answered " + std::to_string(response.status);
    } else {
        answer.error = response.error;
    }
    return answer;
}

}  // namespace

LlmStatus statusOfAnswer(std::int32_t status) {
    if (status == 0) {
        return LlmStatus::unreachable;
    }
    if (status >= 200 && status <= 299) {
        return LlmStatus::ok;
    }
    switch (status) {
        case 401:
        case 403:
            return LlmStatus::unauthorised;
        case 404:
            return LlmStatus::refused;
        case 413:
            return LlmStatus::tooLarge;
        case 429:
            return LlmStatus::rateLimited;
        default:
            return status < 500 ? LlmStatus::failed : LlmStatus::unreachable;
    }
}

bool bodyMentions(const std::string& body, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) {
        if (body.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string keyExposureIn(const core::LlmEndpoint& endpoint) {
    return keyExposureIn(endpoint.address, endpoint.key);
}

LlmAnswer unsupportedAsk(std::string error) {
    LlmAnswer answer;
    answer.status = LlmStatus::unsupported;
    answer.error = std::move(error);
    return answer;
}

LlmAnswer answeredWithNothing() {
    LlmAnswer answer;
    answer.status = LlmStatus::malformed;
    answer.error = "the model answered with nothing";
    return answer;
}

LlmAnswer postChat(core::IHttpClient& client, const std::string& url, const nlohmann::ordered_json& body,
                   core::HttpHeaders headers, const core::LlmEndpoint& endpoint, const std::function<bool()>& cancelled,
                   const VendorReading& vendor, const std::function<LlmAnswer(const nlohmann::json& document)>& read) {
    if (std::string exposure = keyExposureIn(endpoint); !exposure.empty()) {
        return unsupportedAsk(std::move(exposure));
    }
    core::HttpRequest request;
    request.verb = core::HttpVerb::post;
    request.url = url;
    // Text that is not UTF-8 goes out replaced rather than failing the whole request.
    request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.contentType = "application/json";
    request.timeoutSeconds = endpoint.timeoutSeconds;
    request.headers = std::move(headers);
    const HttpResponse response = client.send(request, cancelled);

    LlmAnswer answer;
    if (auto failure = failureOf(response, vendor, cancelled, endpoint.key)) {
        answer = std::move(*failure);
    } else if (const nlohmann::json document = core::json_guard::parsed(response.body);
               !document.is_object()) {
        answer.status = LlmStatus::malformed;
        answer.error = std::string(core::kAnswerNotJson);
    } else {
        answer = read(document);
    }
    answer.response = withoutKey(response.body, endpoint.key);
    answer.request = withoutKey(request.body, endpoint.key);
    answer.error = withoutKey(std::move(answer.error), endpoint.key);
    return answer;
}

core::LlmProbe probeWith(core::IHttpClient& client, const core::LlmEndpoint& endpoint, const core::HttpHeaders& headers,
                         const VendorReading& vendor, const std::function<LlmAnswer(const core::LlmEndpoint&)>& ask) {
    core::LlmProbe probe;
    if (endpoint.address.empty()) {
        probe.status = LlmStatus::unsupported;
        probe.message = "no address is configured";
        return probe;
    }
    if (std::string exposure = keyExposureIn(endpoint); !exposure.empty()) {
        probe.status = LlmStatus::unsupported;
        probe.message = std::move(exposure);
        return probe;
    }
    core::HttpRequest request;
    request.verb = core::HttpVerb::get;
    request.url = join(endpoint.address, "models");
    request.contentType = "application/json";
    request.timeoutSeconds = 20;
    request.headers = headers;
    const HttpResponse response = client.send(request, {});
    const bool answered = response.status >= 200 && response.status <= 299;
    if (answered) {
        const nlohmann::json document = core::json_guard::parsed(response.body);
        if (document.is_object()) {
            const auto data = document.find("data");
            if (data != document.end() && data->is_array()) {
                for (const nlohmann::json& model : *data) {
                    std::string id = streaming::readOr<std::string>(model, "id", "");
                    if (!id.empty()) {
                        probe.models.push_back(std::move(id));
                    }
                }
            }
        }
    }

    if (!endpoint.model.empty()) {
        core::LlmEndpoint copy = endpoint;
        copy.timeoutSeconds = 30;
        const LlmAnswer answer = ask(copy);
        probe.learned = answer.learned;
        // A model that runs out of its few tokens still answered.
        probe.ok = answer.status == LlmStatus::ok || answer.status == LlmStatus::tooLarge;
        probe.status = probe.ok ? LlmStatus::ok : answer.status;
        probe.message = probe.ok ? std::string{} : answer.error;
        return probe;
    }
    if (answered && !probe.models.empty()) {
        probe.ok = true;
        probe.status = LlmStatus::ok;
        return probe;
    }
    probe.status = vendor.statusOf(response);
    probe.message = vendor.complaintIn(response.body);
    if (probe.message.empty()) {
        probe.message = response.status != 0 ? "no model is chosen" : response.error;
    }
    probe.message = withoutKey(std::move(probe.message), endpoint.key);
    return probe;
}

}  // namespace tovalin::http
