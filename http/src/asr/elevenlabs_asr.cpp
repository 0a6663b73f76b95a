#include "tovalin/http/elevenlabs_asr.h"

#include <cmath>
#include <limits>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using Json = nlohmann::json;

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg", "audio/flac", "audio/webm"};

const batch::Knobs& knobs() {
    static const batch::Knobs list = core::knobsFor(core::ProviderKind::asr, "elevenlabs");
    return list;
}

std::string complaintIn(const std::string& body) {
    const Json document = core::json_guard::parsed(body);
    if (!document.is_object()) {
        return {};
    }
    const auto detail = document.find("detail");
    if (detail == document.end()) {
        return {};
    }
    if (detail->is_string()) {
        return detail->get<std::string>();
    }
    return streaming::readOr<std::string>(*detail, "message", "");
}

const batch::Vendor kElevenLabs{"elevenlabs", true, complaintIn};

// The decimal int a text begins with, after white space and an optional sign; none when no digit
// follows or the number does not fit.
std::optional<std::int64_t> leadingInt(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (digits == 0 || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return value;
}

// "speaker_0" is the first speaker, labelled as the other services' first speaker is.
std::string speakerOf(const Json& word) {
    std::string id = streaming::readOr<std::string>(word, "speaker_id", "");
    constexpr std::string_view prefix = "speaker_";
    if (id.size() >= 9 && id.starts_with(prefix)) {
        if (const auto n = leadingInt(std::string_view{id}.substr(prefix.size()))) {
            return "speaker " + std::to_string(*n + 1);
        }
    }
    return id;
}

// One segment being gathered from the words of one speaker.
struct OpenSegment {
    AsrSegment segment;
    double sum = 0.0;
    int count = 0;
    bool open = false;

    void closeInto(std::vector<AsrSegment>& segments) {
        if (!open) {
            return;
        }
        if (count != 0) {
            segment.confidence = batch::confidenceOf(sum / count);
        }
        const std::size_t first = segment.text.find_first_not_of(" \t\n\r");
        if (first != std::string::npos) {
            segment.text = segment.text.substr(first, segment.text.find_last_not_of(" \t\n\r") - first + 1);
            segments.push_back(std::move(segment));
        }
        *this = OpenSegment{};
    }
};

}  // namespace

std::string asTwoLetterCode(std::string_view code) {
    const std::string lowered = batch::asciiLowered(code);
    if (lowered.size() < 3) {
        return lowered;
    }
    return iso639Alpha2(lowered);
}

AsrResult readElevenLabsTranscription(std::string_view text, std::int64_t gapMs) {
    AsrResult result;
    const std::optional<Json> answer = batch::objectIn(text, result);
    if (!answer) {
        return result;
    }
    const Json& document = *answer;
    result.language = asTwoLetterCode(streaming::readOr<std::string>(document, "language_code", ""));

    const auto words = document.find("words");
    if (words != document.end() && words->is_array() && !words->empty()) {
        OpenSegment open;
        std::int64_t lastEnd = 0;
        for (const Json& item : *words) {
            if (!item.is_object()) {
                continue;
            }
            const std::string type = streaming::readOr<std::string>(item, "type", "word");
            const std::string wordText = streaming::readOr<std::string>(item, "text", "");
            if (type == "spacing") {
                if (open.open) {
                    open.segment.text += wordText;
                }
                continue;
            }
            // Sound events and whatever else the service marks are not speech.
            if (type != "word") {
                continue;
            }
            const std::int64_t start = batch::millisecondsAt(item, "start");
            const std::int64_t end = batch::millisecondsAt(item, "end");
            std::string speaker = speakerOf(item);
            const bool joins = open.open && open.segment.speaker == speaker && start - lastEnd <= gapMs;
            if (!joins) {
                open.closeInto(result.segments);
                open.open = true;
                open.segment.start_ms = start;
                open.segment.speaker = std::move(speaker);
            }
            open.segment.text += wordText;
            open.segment.end_ms = end;
            core::AsrWord word{start, end, wordText, 0.0};
            if (const auto logprob = item.find("logprob"); logprob != item.end() && logprob->is_number()) {
                const double chance = std::exp(logprob->get<double>());
                word.confidence = std::isfinite(logprob->get<double>()) ? std::min(1.0, chance) : 0.0;
                open.sum += word.confidence;
                ++open.count;
            }
            open.segment.words.push_back(std::move(word));
            lastEnd = end;
        }
        open.closeInto(result.segments);
    } else {
        std::string whole = streaming::readOr<std::string>(document, "text", "");
        if (!batch::isBlank(whole)) {
            AsrSegment segment;
            segment.text = std::move(whole);
            result.segments.push_back(std::move(segment));
        }
    }
    if (!result.segments.empty()) {
        result.audio_ms = result.segments.back().end_ms;
    }
    return result;
}

ElevenLabsAsrProvider::ElevenLabsAsrProvider(core::IHttpClient& httpClient) : client(httpClient) {}

core::AsrCapabilities ElevenLabsAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    return batch::capabilitiesOf(endpoint, knobs(), kFormats, {true, 1073741824ULL, 0, 2});
}

AsrResult ElevenLabsAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                            const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    core::HttpRequest request =
        batch::postTo(endpoint, "speech-to-text", batch::keyHeader("xi-api-key", "", endpoint.key));
    request.parts.push_back(batch::audioPart(input));
    if (!endpoint.model.empty()) {
        request.parts.push_back(batch::field("model_id", endpoint.model));
    }
    request.parts.push_back(batch::field("diarize", options.diarise ? "true" : "false"));
    request.parts.push_back(batch::field("timestamps_granularity", "word"));
    if (!options.language.empty()) {
        request.parts.push_back(batch::field("language_code", options.language));
    }
    for (const auto& [name, value] : endpoint.params) {
        if (!core::isKnob(knobs(), name)) {
            request.parts.push_back(batch::field(name, value));
        }
    }
    const std::int64_t gap = batch::gapOf(endpoint, knobs());
    AsrResult result = batch::exchange(client, request, endpoint, cancelled, kElevenLabs, [gap](const std::string& body) {
        return readElevenLabsTranscription(body, gap);
    });
    if (batch::answered(result) && result.model.empty()) {
        result.model = endpoint.model.empty() ? "scribe_v1" : endpoint.model;
    }
    return result;
}

core::AsrProbe ElevenLabsAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "models", batch::keyHeader("xi-api-key", "", endpoint.key), kElevenLabs,
                          [](const Json& document) {
                              std::vector<std::string> models;
                              if (!document.is_array()) {
                                  return models;
                              }
                              for (const Json& model : document) {
                                  std::string id = streaming::readOr<std::string>(model, "model_id", "");
                                  if (id.find("scribe") != std::string::npos) {
                                      models.push_back(std::move(id));
                                  }
                              }
                              return models;
                          });
}

}  // namespace tovalin::http
