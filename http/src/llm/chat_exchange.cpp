#include "llm/chat_exchange.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <nlohmann/json.hpp>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/http/httplib_http_client.h"

namespace tovalin::http {
namespace {

using core::HttpResponse;
using core::LlmAnswer;
using core::LlmStatus;

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
constexpr std::size_t kLongestLoggedComplaint = 240;

bool isLocalhost(std::string_view host) {
    constexpr std::string_view name = "localhost";
    if (host.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = host[i] >= 'A' && host[i] <= 'Z' ? static_cast<char>(host[i] - 'A' + 'a') : host[i];
        if (c != name[i]) {
            return false;
        }
    }
    return true;
}

// localhost, 127.0.0.0/8 or [::1]: a model server on this computer.
bool isLoopback(std::string_view host) {
    if (isLocalhost(host)) {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        const std::string literal{host.substr(1, host.size() - 2)};
        return ::inet_pton(AF_INET6, literal.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    const std::string literal{host};
    return ::inet_pton(AF_INET, literal.c_str(), &address) == 1 &&
           (ntohl(address.s_addr) >> 24) == 127;
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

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
        const std::string shown = loggableComplaint(withoutKey(answer.error, key));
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
    if (endpoint.key.empty()) {
        return {};
    }
    const SplitUrl url = split(endpoint.address);
    // An address the client cannot take apart is refused by it before anything is sent.
    if (!url.ok || url.secure || isLoopback(url.host)) {
        return {};
    }
    return "the key is sent only over https or to this computer; the address " + url.origin + " uses plain http";
}

std::string withoutKey(std::string text, std::string_view key) {
    if (key.empty()) {
        return text;
    }
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + kEllipsis.size())) {
        text.replace(at, key.size(), kEllipsis);
    }
    return text;
}

std::string loggableComplaint(std::string_view complaint) {
    std::string clean;
    clean.reserve(complaint.size());
    for (std::size_t i = 0; i < complaint.size(); ++i) {
        const auto c = static_cast<unsigned char>(complaint[i]);
        if (isControl(c)) {
            continue;
        }
        // The C1 controls, U+0080 to U+009F, written in UTF-8.
        if (c == 0xC2 && i + 1 < complaint.size()) {
            const auto next = static_cast<unsigned char>(complaint[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        clean += complaint[i];
    }
    if (clean.size() > kLongestLoggedComplaint) {
        std::size_t cut = kLongestLoggedComplaint;
        while (cut > 0 && isContinuation(static_cast<unsigned char>(clean[cut]))) {
            --cut;
        }
        clean.resize(cut);
    }
    return clean;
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
    } else if (const nlohmann::json document = nlohmann::json::parse(response.body, nullptr, false);
               !document.is_object()) {
        answer.status = LlmStatus::malformed;
        answer.error = "the answer was not JSON";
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
        const nlohmann::json document = nlohmann::json::parse(response.body, nullptr, false);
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
