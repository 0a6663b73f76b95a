#include "asr/batch_frame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::http {

namespace streaming {

bool outOfCredit(std::string_view text) {
    static constexpr std::array<std::string_view, 10> kPhrases{
        "insufficient_quota", "insufficient quota", "no credits", "out of credits", "exceeded your current quota",
        "quota exceeded",     "billing",            "payment required", "add funds", "top up",
    };
    if (text.empty()) {
        return false;
    }
    const std::string folded = batch::asciiLowered(text);
    return std::any_of(kPhrases.begin(), kPhrases.end(),
                       [&](std::string_view phrase) { return folded.find(phrase) != std::string::npos; });
}

}  // namespace streaming

namespace batch {
namespace {

constexpr std::uint64_t kMostAtOnce = 64;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::int64_t asSigned(std::uint64_t value) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

std::string settingOf(const core::AsrEndpoint& endpoint, const Knobs& knobs, std::string_view name) {
    return core::knobValue(endpoint.params, knobs, name);
}

bool flagOf(const core::AsrEndpoint& endpoint, const Knobs& knobs, std::string_view name, bool fallback) {
    const std::string value = settingOf(endpoint, knobs, name);
    if (value.empty()) {
        return fallback;
    }
    return value == "1" || value == "yes" || value == "true";
}

std::uint64_t numberOf(const core::AsrEndpoint& endpoint, const Knobs& knobs, std::string_view name,
                       std::uint64_t fallback) {
    const std::string value = settingOf(endpoint, knobs, name);
    std::size_t at = 0;
    while (at < value.size() && isSpace(value[at])) {
        ++at;
    }
    // An unsigned conversion that took a sign would read "-1" as the largest number there is.
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(value.data() + at, value.data() + value.size(), number);
    if (error != std::errc{} || end == value.data() + at) {
        return fallback;
    }
    return number;
}

core::AsrCapabilities capabilitiesOf(const core::AsrEndpoint& endpoint, const Knobs& knobs,
                                     const std::vector<std::string>& formats, const CapabilityFallbacks& fallbacks) {
    core::AsrCapabilities capabilities;
    capabilities.multichannel = false;
    capabilities.diarisation = flagOf(endpoint, knobs, "diarisation", fallbacks.diarisation);
    capabilities.word_timestamps = true;
    capabilities.takes_language = true;
    capabilities.extra_flag = true;
    capabilities.formats = formats;
    capabilities.max_bytes = asSigned(numberOf(endpoint, knobs, "max_bytes", fallbacks.maxBytes));
    capabilities.max_duration = asSigned(numberOf(endpoint, knobs, "max_duration", fallbacks.maxDuration));
    const std::uint64_t atOnce = numberOf(endpoint, knobs, "max_concurrent", fallbacks.maxConcurrent);
    capabilities.max_concurrent = static_cast<std::uint32_t>(std::clamp<std::uint64_t>(atOnce, 1, kMostAtOnce));
    capabilities.timed = true;
    return capabilities;
}

std::int64_t gapOf(const core::AsrEndpoint& endpoint, const Knobs& knobs) {
    return asSigned(numberOf(endpoint, knobs, "turn_gap_ms", 1500));
}

std::string escaped(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                          byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (kept) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

void addPair(std::string& query, std::string_view name, std::string_view value) {
    query += query.empty() ? '?' : '&';
    query += escaped(name);
    query += '=';
    query += escaped(value);
}

std::string firstTextIn(const std::string& body, std::initializer_list<std::string_view> members) {
    const nlohmann::json document = core::json_guard::parsed(body);
    for (const std::string_view member : members) {
        std::string text = streaming::readOr<std::string>(document, member, "");
        if (!text.empty()) {
            return text;
        }
    }
    return {};
}

core::AsrStatus statusOf(const core::HttpResponse& response, bool unprocessableIsUnsupported) {
    using core::AsrStatus;
    const std::int32_t status = response.status;
    if (status == 0) {
        // The library's read, write and connect-timeout failures, by its error names or by the
        // sentences this client tells them in; a read or write cut short is most often the limit.
        static constexpr std::array<std::string_view, 6> kSlow{"imeout",          "Read", "Write", "read connection",
                                                               "write connection", "timed out"};
        const std::string& error = response.error;
        const bool slow = std::any_of(kSlow.begin(), kSlow.end(),
                                      [&](std::string_view word) { return error.find(word) != std::string::npos; });
        return slow ? AsrStatus::timeout : AsrStatus::unavailable;
    }
    if (status >= 200 && status <= 299) {
        return AsrStatus::ok;
    }
    switch (status) {
        case 400:
        case 404:
            return AsrStatus::unsupported;
        case 422:
            return unprocessableIsUnsupported ? AsrStatus::unsupported : AsrStatus::failed;
        case 401:
        case 403:
            return AsrStatus::unauthorised;
        case 408:
            return AsrStatus::timeout;
        case 413:
            return AsrStatus::tooLarge;
        case 429:
            return streaming::outOfCredit(response.body) ? AsrStatus::unauthorised : AsrStatus::unavailable;
        default:
            return status < 500 ? AsrStatus::failed : AsrStatus::unavailable;
    }
}

std::string failureMessage(const core::HttpResponse& response, const std::string& complaint) {
    if (!complaint.empty()) {
        return complaint;
    }
    // The client refuses an address it cannot send to with a status of its own and says why.
    if (response.status == 0 || !response.error.empty()) {
        return response.error;
    }
    return "the provider answered " + std::to_string(response.status);
}

void logComplaint(const Vendor& vendor, const core::HttpResponse& response, const std::string& complaint,
                  std::string_view key) {
    if (complaint.empty()) {
        return;
    }
    const std::string shown = loggableWithoutKey(complaint, key);
    core::Logger::instance().log(
        core::LogLevel::warning, "http", "the speech service complained",
        {{"provider", vendor.type}, {"status", std::to_string(response.status)}, {"complaint", shown}});
}

core::AsrResult failedWith(core::AsrStatus status, std::string error) {
    core::AsrResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

core::AsrResult noAddress() {
    return failedWith(core::AsrStatus::unsupported, "this provider has no address");
}

core::AsrResult cancelledResult() {
    return failedWith(core::AsrStatus::cancelled, "cancelled");
}

std::optional<core::AsrResult> keyRefusal(const core::AsrEndpoint& endpoint) {
    return keyRefusalAt(endpoint.address, endpoint.key);
}

std::optional<core::AsrResult> keyRefusalAt(std::string_view address, std::string_view key) {
    std::string exposure = keyExposureIn(address, key);
    if (exposure.empty()) {
        return std::nullopt;
    }
    return failedWith(core::AsrStatus::unsupported, std::move(exposure));
}

std::optional<core::AsrResult> refusalOf(const core::AsrEndpoint& endpoint) {
    if (endpoint.address.empty()) {
        return noAddress();
    }
    return keyRefusal(endpoint);
}

bool answered(const core::AsrResult& result) {
    return result.status == core::AsrStatus::ok || result.status == core::AsrStatus::malformed;
}

core::AsrResult keyless(core::AsrResult result, std::string_view key) {
    result.raw = withoutKey(std::move(result.raw), key);
    result.error = withoutKey(std::move(result.error), key);
    return result;
}

Answer sendChecked(core::IHttpClient& client, const core::HttpRequest& request, std::string_view key,
                   const std::function<bool()>& cancelled, const Vendor& vendor) {
    Answer answer;
    answer.response = client.send(request, cancelled);
    if (cancelled && cancelled()) {
        answer.ended = cancelledResult();
        return answer;
    }
    const core::AsrStatus status = statusOf(answer.response, vendor.unprocessableIsUnsupported);
    if (status != core::AsrStatus::ok) {
        const std::string complaint = vendor.complaintIn(answer.response.body);
        logComplaint(vendor, answer.response, complaint, key);
        core::AsrResult result = failedWith(status, failureMessage(answer.response, complaint));
        result.raw = answer.response.body;
        answer.ended = keyless(std::move(result), key);
    }
    return answer;
}

core::AsrResult exchange(core::IHttpClient& client, const core::HttpRequest& request, const core::AsrEndpoint& endpoint,
                         const std::function<bool()>& cancelled, const Vendor& vendor,
                         const std::function<core::AsrResult(const std::string& body)>& read) {
    if (auto refusal = refusalOf(endpoint)) {
        return *refusal;
    }
    Answer answer = sendChecked(client, request, endpoint.key, cancelled, vendor);
    if (answer.ended) {
        return std::move(*answer.ended);
    }
    return keyless(read(answer.response.body), endpoint.key);
}

core::HttpRequest getFrom(std::string url, core::HttpHeaders headers, std::int64_t timeoutSeconds) {
    core::HttpRequest request;
    request.verb = core::HttpVerb::get;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

core::HttpRequest postTo(const core::AsrEndpoint& endpoint, std::string_view path, core::HttpHeaders keyHeaders) {
    core::HttpRequest request;
    request.verb = core::HttpVerb::post;
    request.url = join(endpoint.address, path);
    request.headers = std::move(keyHeaders);
    request.timeoutSeconds = endpoint.timeout_seconds;
    return request;
}

std::optional<nlohmann::json> objectIn(std::string_view text, core::AsrResult& result) {
    nlohmann::json document = core::json_guard::parsed(text);
    if (!document.is_object()) {
        result = failedWith(core::AsrStatus::malformed, "the answer was not the JSON object this shape describes");
        return std::nullopt;
    }
    result = core::AsrResult{};
    result.raw = std::string{text};
    result.timed = true;
    return document;
}

core::AsrProbe probeAt(core::IHttpClient& client, const core::AsrEndpoint& endpoint, std::string_view path,
                       core::HttpHeaders headers, const Vendor& vendor,
                       const std::function<std::vector<std::string>(const nlohmann::json& document)>& modelsIn) {
    core::AsrProbe probe;
    if (std::optional<core::AsrResult> refusal = refusalOf(endpoint)) {
        probe.status = refusal->status;
        probe.message = std::move(refusal->error);
        return probe;
    }
    const core::HttpResponse response = client.send(getFrom(join(endpoint.address, path), std::move(headers), 15), {});
    probe.status = statusOf(response, vendor.unprocessableIsUnsupported);
    if (vendor.probeTakesNotFound && response.status == 404) {
        probe.status = core::AsrStatus::ok;
    }
    probe.ok = probe.status == core::AsrStatus::ok;
    if (!probe.ok) {
        const std::string complaint = vendor.complaintIn(response.body);
        logComplaint(vendor, response, complaint, endpoint.key);
        probe.message = withoutKey(failureMessage(response, complaint), endpoint.key);
        return probe;
    }
    if (modelsIn) {
        probe.models = modelsIn(core::json_guard::parsed(response.body));
    }
    return probe;
}

core::HttpHeaders keyHeader(std::string_view name, std::string_view prefix, std::string_view key) {
    if (key.empty()) {
        return {};
    }
    return {{std::string{name}, std::string{prefix} + std::string{key}}};
}

core::HttpPart field(std::string_view name, std::string_view value) {
    core::HttpPart part;
    part.name = std::string{name};
    part.content = std::string{value};
    return part;
}

core::HttpPart audioPart(const core::AsrInput& input) {
    core::HttpPart part;
    part.name = "file";
    part.filename = core::asUtf8(input.file.filename());
    part.contentType = input.content_type;
    part.file = input.file;
    return part;
}

std::int64_t millisecondsOf(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return 0;
    }
    const double milliseconds = seconds * 1000.0;
    // 2^63: from here on llround has no result to give.
    if (milliseconds >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(std::llround(milliseconds));
}

std::int64_t millisecondsAt(const nlohmann::json& value, std::string_view name) {
    return millisecondsOf(streaming::readOr<double>(value, name, 0.0));
}

std::int64_t msAt(const nlohmann::json& value, std::string_view name) {
    if (!value.is_object()) {
        return 0;
    }
    const auto member = value.find(name);
    if (member == value.end()) {
        return 0;
    }
    if (member->is_number_unsigned()) {
        return asSigned(member->get<std::uint64_t>());
    }
    if (member->is_number_integer()) {
        return member->get<std::int64_t>();
    }
    if (!member->is_number_float()) {
        return 0;
    }
    const double number = member->get<double>();
    if (std::isnan(number)) {
        return 0;
    }
    // -2^63 and 2^63: past them the conversion has no result to give.
    if (number >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (number <= -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(number);
}

double confidenceOf(double value) {
    if (!std::isfinite(value)) {
        return 0.0;
    }
    return std::clamp(value, 0.0, 1.0);
}

double confidenceAt(const nlohmann::json& value, std::string_view name) {
    return confidenceOf(streaming::readOr<double>(value, name, 0.0));
}

std::string speakerLabel(const nlohmann::json& speaker) {
    if (speaker.is_number_unsigned() || (speaker.is_number_integer() && speaker.get<std::int64_t>() >= 0)) {
        const auto n = speaker.get<std::uint64_t>();
        // n + 1 of the largest count, which does not fit the type.
        return "speaker " + (n == std::numeric_limits<std::uint64_t>::max() ? std::string{"18446744073709551616"}
                                                                             : std::to_string(n + 1));
    }
    if (speaker.is_number_integer()) {
        return "speaker " + std::to_string(speaker.get<std::int64_t>() + 1);
    }
    if (speaker.is_string()) {
        return speaker.get<std::string>();
    }
    return {};
}

std::string asciiLowered(std::string_view text) {
    std::string lowered{text};
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void dropSilent(std::vector<core::AsrSegment>& segments) {
    std::erase_if(segments, [](const core::AsrSegment& segment) {
        return isBlank(segment.text) && std::all_of(segment.words.begin(), segment.words.end(),
                                                    [](const core::AsrWord& word) { return isBlank(word.text); });
    });
}

}  // namespace batch
}  // namespace tovalin::http
