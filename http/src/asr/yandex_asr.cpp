#include "tovalin/http/yandex_asr.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>

#include "asr/batch_jobs.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using Json = nlohmann::json;

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/ogg"};

const batch::Knobs& knobs() {
    static const batch::Knobs list = core::knobsFor(core::ProviderKind::asr, "yandex");
    return list;
}

std::string textIn(const Json& value, std::string_view name) {
    return streaming::readOr<std::string>(value, name, "");
}

// "message", else the "message" of an "error" object.
std::string saidIn(const std::string& body) {
    const Json document = core::json_guard::parsed(body);
    const auto message = document.is_object() ? document.find("message") : document.end();
    if (message != document.end() && message->is_string()) {
        return message->get<std::string>();
    }
    const Json* error = streaming::memberOf(document, "error");
    return error != nullptr ? textIn(*error, "message") : std::string{};
}

// A probe of an operation nobody started is answered 404 by a service that took the key.
const batch::Vendor kYandex{"yandex", true, saidIn, true};

const batch::PollPlan kPolls{1000, 10000, false, false, "the recognition was still running when the deadline passed"};

// The setting that chooses how the key is told to the service is ours, never the service's.
bool ours(std::string_view name) {
    return core::isKnob(knobs(), name) || name == "auth";
}

core::HttpHeaders authorised(const core::AsrEndpoint& endpoint) {
    core::HttpHeaders headers;
    if (std::string value = yandexAuthorization(endpoint.key, endpoint.params); !value.empty()) {
        headers.emplace_back("Authorization", std::move(value));
    }
    if (std::string folder = batch::settingOf(endpoint, knobs(), "folder_id"); !folder.empty()) {
        headers.emplace_back("x-folder-id", std::move(folder));
    }
    headers.emplace_back("x-data-logging-enabled", "false");
    return headers;
}

std::string_view containerOf(std::string_view contentType) {
    if (contentType.find("wav") != std::string_view::npos) {
        return "WAV";
    }
    if (contentType.find("ogg") != std::string_view::npos || contentType.find("opus") != std::string_view::npos) {
        return "OGG_OPUS";
    }
    return "MP3";
}

std::string bodyOf(std::string audio, const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                   const core::AsrOptions& options) {
    Json model = Json::object();
    if (!endpoint.model.empty()) {
        model["model"] = endpoint.model;
    }
    model["audioFormat"]["containerAudio"]["containerAudioType"] = containerOf(input.content_type);
    model["textNormalization"]["textNormalization"] = batch::flagOf(endpoint, knobs(), "text_normalization", true)
                                                          ? "TEXT_NORMALIZATION_ENABLED"
                                                          : "TEXT_NORMALIZATION_DISABLED";
    model["textNormalization"]["profanityFilter"] = false;
    model["textNormalization"]["literatureText"] = false;
    model["audioProcessingType"] = "FULL_DATA";
    if (std::string language = yandexLanguageFor(options.language); !language.empty()) {
        model["languageRestriction"]["restrictionType"] = "WHITELIST";
        model["languageRestriction"]["languageCode"] = Json::array({std::move(language)});
    }
    Json body = Json::object();
    body["content"] = base64Of(audio);
    audio = {};
    body["recognitionModel"] = std::move(model);
    batch::addParams(body, endpoint, ours);
    return batch::compact(body);
}

// The whole file, or none when it cannot be read.
std::optional<std::string> bytesOf(const std::filesystem::path& file, std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

// The poll address of an operation below the operations address, which may already name the
// "operations" folder (as the vendor's own address does) or be the host alone.
std::string operationAt(std::string_view base, const std::string& id) {
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    return join(base, base.ends_with("/operations") ? id : "operations/" + id);
}

batch::JobNews judged(const core::HttpResponse& response) {
    const Json document = core::json_guard::parsed(response.body);
    if (!document.is_object()) {
        return batch::jobEndedWith(AsrStatus::malformed, "the operation said nothing about itself");
    }
    if (const auto error = document.find("error"); error != document.end() && error->is_object() && !error->empty()) {
        std::string message = textIn(*error, "message");
        return batch::jobEndedWith(AsrStatus::unsupported,
                                   message.empty() ? "the provider could not recognise it" : std::move(message));
    }
    if (streaming::readOr<bool>(document, "done", false)) {
        return {batch::JobState::done, {}};
    }
    return {};
}

const Json* firstAlternative(const Json& value) {
    if (!value.is_object()) {
        return nullptr;
    }
    const auto alternatives = value.find("alternatives");
    if (alternatives == value.end() || !alternatives->is_array() || alternatives->empty() ||
        !alternatives->front().is_object()) {
        return nullptr;
    }
    return &alternatives->front();
}

// A signed decimal number the text begins with, after white space; 0 when none begins it or it
// does not fit.
std::int64_t leadingNumber(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        return 0;
    }
    if (text[at] == '+' && at + 1 < text.size() && text[at + 1] != '-') {
        ++at;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    return error == std::errc{} ? number : 0;
}

std::int64_t integerIn(const Json& value, std::string_view name) {
    if (value.is_object()) {
        if (const auto member = value.find(name); member != value.end() && member->is_string()) {
            return leadingNumber(member->get_ref<const std::string&>());
        }
    }
    return batch::msAt(value, name);
}

// "ru-RU" as "ru"; "auto" says nothing.
std::string languageOf(const Json& alternative) {
    const auto languages = alternative.find("languages");
    if (languages == alternative.end() || !languages->is_array() || languages->empty()) {
        return {};
    }
    const std::string code = textIn(languages->front(), "languageCode");
    std::string language = batch::asciiLowered(std::string_view{code}.substr(0, code.find_first_of("-_")));
    return language == "auto" ? std::string{} : language;
}

// The finals and refinements of one text, by the index the service gives them: an ordered map,
// since an index is the service's number and no size to make room for.
struct Finals {
    std::map<std::int64_t, AsrSegment> segments;
    std::map<std::int64_t, std::string> refined;
    std::int64_t read = 0;
    std::string language;

    void take(const Json& item) {
        if (!item.is_object()) {
            return;
        }
        const auto inner = item.find("result");
        const Json& result = inner != item.end() && inner->is_object() ? *inner : item;
        if (const auto final = result.find("final"); final != result.end() && final->is_object()) {
            if (const Json* alternative = firstAlternative(*final)) {
                takeFinal(result, *alternative);
            }
            return;
        }
        const auto refinement = result.find("finalRefinement");
        if (refinement == result.end() || !refinement->is_object()) {
            return;
        }
        const auto normalized = refinement->find("normalizedText");
        if (normalized == refinement->end()) {
            return;
        }
        if (const Json* alternative = firstAlternative(*normalized)) {
            refined[integerIn(*refinement, "finalIndex")] = textIn(*alternative, "text");
        }
    }

    void takeFinal(const Json& result, const Json& alternative) {
        std::int64_t index = read;
        if (const auto cursors = result.find("audioCursors");
            cursors != result.end() && cursors->is_object() && cursors->contains("finalIndex")) {
            index = integerIn(*cursors, "finalIndex");
        }
        AsrSegment segment;
        segment.text = textIn(alternative, "text");
        segment.start_ms = integerIn(alternative, "startTimeMs");
        segment.end_ms = integerIn(alternative, "endTimeMs");
        segment.confidence = batch::confidenceAt(alternative, "confidence");
        if (const auto words = alternative.find("words"); words != alternative.end() && words->is_array()) {
            for (const Json& word : *words) {
                std::string text = textIn(word, "text");
                if (!text.empty()) {
                    segment.words.push_back(
                        {integerIn(word, "startTimeMs"), integerIn(word, "endTimeMs"), std::move(text), 0.0});
                }
            }
        }
        if (language.empty()) {
            language = languageOf(alternative);
        }
        if (!segment.text.empty()) {
            segments[index] = std::move(segment);
        }
        ++read;
    }
};

}  // namespace

std::string base64Of(std::string_view bytes) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                                    static_cast<unsigned char>(bytes[at + 2]);
        out += kAlphabet[group >> 18 & 0x3F];
        out += kAlphabet[group >> 12 & 0x3F];
        out += kAlphabet[group >> 6 & 0x3F];
        out += kAlphabet[group & 0x3F];
    }
    const std::size_t left = bytes.size() - at;
    if (left > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16;
        if (left == 2) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        }
        out += kAlphabet[group >> 18 & 0x3F];
        out += kAlphabet[group >> 12 & 0x3F];
        out += left == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
        out += '=';
    }
    return out;
}

AsrResult readYandexTranscription(std::string_view text) {
    AsrResult result;
    result.raw = std::string{text};
    Finals finals;
    const Json whole = core::json_guard::parsed(text);
    if (whole.is_array()) {
        for (const Json& item : whole) {
            finals.take(item);
        }
    } else if (!whole.is_discarded()) {
        finals.take(whole);
    } else {
        // One JSON object per line, as the results are streamed.
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            if (batch::isBlank(line)) {
                continue;
            }
            const Json item = core::json_guard::parsed(line);
            if (!item.is_discarded()) {
                finals.take(item);
            }
        }
    }
    result.language = std::move(finals.language);
    result.segments.reserve(finals.segments.size());
    for (auto& [index, segment] : finals.segments) {
        if (const auto refined = finals.refined.find(index); refined != finals.refined.end() && !refined->second.empty()) {
            segment.text = refined->second;
        }
        result.segments.push_back(std::move(segment));
    }
    if (!result.segments.empty()) {
        result.audio_ms = result.segments.back().end_ms;
    }
    return result;
}

YandexAsrProvider::YandexAsrProvider(core::IHttpClient& httpClient, std::function<void(std::int64_t milliseconds)> wait)
    : client(httpClient), sleep(batch::sleepOrBlock(std::move(wait))) {}

core::AsrCapabilities YandexAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    core::AsrCapabilities capabilities = batch::capabilitiesOf(endpoint, knobs(), kFormats, {false, 45000000, 14400, 2});
    capabilities.diarisation = false;
    return capabilities;
}

AsrResult YandexAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                        const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    if (auto refusal = batch::refusalOf(endpoint)) {
        return *refusal;
    }
    const std::string operations = batch::settingOf(endpoint, knobs(), "operations_url");
    if (auto refusal = batch::keyRefusalAt(operations, endpoint.key)) {
        return *refusal;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(input.file, error);
    if (error) {
        return batch::failedWith(AsrStatus::failed, "the audio could not be read");
    }
    if (size > batch::numberOf(endpoint, knobs(), "max_bytes", 45000000)) {
        return batch::failedWith(AsrStatus::tooLarge, "the recording is larger than this provider takes in one request");
    }
    std::optional<std::string> audio = bytesOf(input.file, size);
    if (!audio) {
        return batch::failedWith(AsrStatus::failed, "the audio could not be read");
    }

    const core::HttpHeaders headers = authorised(endpoint);
    core::HttpRequest recognise = batch::postTo(endpoint, "stt/v3/recognizeFileAsync", headers);
    recognise.body = bodyOf(std::move(*audio), endpoint, input, options);
    batch::StartedJob operation = batch::startJob(client, recognise, endpoint.key, cancelled, kYandex,
                                                  "the recognition was accepted without an operation");
    if (operation.ended) {
        return std::move(*operation.ended);
    }

    const core::HttpRequest poll = batch::getFrom(operationAt(operations, operation.id), headers, 30);
    batch::Answer polled = batch::pollJob(client, poll, endpoint, cancelled, kYandex, sleep, kPolls, judged);
    if (polled.ended) {
        return std::move(*polled.ended);
    }
    const core::HttpRequest fetch = batch::getFrom(
        join(endpoint.address, "stt/v3/getRecognition") + "?operationId=" + operation.id, headers, endpoint.timeout_seconds);
    batch::Answer fetched = batch::sendChecked(client, fetch, endpoint.key, cancelled, kYandex);
    if (fetched.ended) {
        return std::move(*fetched.ended);
    }
    AsrResult result = readYandexTranscription(fetched.response.body);
    if (result.language.empty()) {
        result.language = options.language;
    }
    result.model = endpoint.model.empty() ? "general" : endpoint.model;
    return batch::keyless(std::move(result), endpoint.key);
}

core::AsrProbe YandexAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "stt/v3/getRecognition?operationId=probe", authorised(endpoint), kYandex);
}

}  // namespace tovalin::http
