#include "tovalin/http/openai_asr.h"

#include <algorithm>
#include <cmath>

#include "asr/batch_frame.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/speech/transcription_plan.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;
using Json = nlohmann::json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kVendor = "openai";
constexpr std::string_view kFormatField = "response_format";
constexpr std::string_view kGranularityField = "timestamp_granularities[]";

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg", "audio/flac", "audio/webm"};

const batch::Knobs& knobs() {
    static const batch::Knobs list = core::knobsFor(core::ProviderKind::asr, kVendor);
    return list;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isWordByte(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

std::string asLanguageCode(std::string_view text) {
    std::string lowered = batch::asciiLowered(text);
    if ((lowered.size() == 2 || lowered.size() == 3) && std::all_of(lowered.begin(), lowered.end(), isAsciiLetter)) {
        return lowered;
    }
    return iso639Alpha2(lowered);
}

AsrWord wordFrom(const Json& item) {
    AsrWord word;
    word.text = streaming::readOr<std::string>(item, "word", streaming::readOr<std::string>(item, "text", ""));
    word.start_ms = batch::millisecondsAt(item, "start");
    word.end_ms = batch::millisecondsAt(item, "end");
    word.confidence = batch::confidenceAt(item, "probability");
    return word;
}

// A parameter of that name that is the user's own, not a catalogue setting.
bool namedInExtras(const Pairs& params, std::string_view name) {
    return !core::isKnob(knobs(), name) &&
           std::any_of(params.begin(), params.end(), [&](const auto& pair) { return pair.first == name; });
}

// The word stands on its own somewhere in the text: "json" is not in "verbose_json".
bool mentions(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool freeBefore = at == 0 || !isWordByte(text[at - 1]);
        const std::size_t after = at + word.size();
        const bool freeAfter = after >= text.size() || !isWordByte(text[after]);
        if (freeBefore && freeAfter) {
            return true;
        }
    }
    return false;
}

std::string complaintIn(const std::string& body) {
    const Json document = core::json_guard::parsed(body);
    if (!document.is_object()) {
        return {};
    }
    if (std::string detail = streaming::readOr<std::string>(document, "detail", ""); !detail.empty()) {
        return detail;
    }
    if (std::string error = streaming::readOr<std::string>(document, "error", ""); !error.empty()) {
        return error;
    }
    const auto error = document.find("error");
    return error != document.end() ? streaming::readOr<std::string>(*error, "message", "") : std::string{};
}

const batch::Vendor kOpenAi{kVendor, true, complaintIn};

std::string_view formatOfShape(int shape) {
    switch (shape) {
        case core::kAnswerDiarised:
            return "diarized_json";
        case core::kAnswerTextOnly:
            return "json";
        default:
            return "verbose_json";
    }
}

// From the first "/" after the scheme to the end.
std::string pathOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t slash = scheme != std::string_view::npos ? url.find('/', scheme + 3) : url.find('/');
    return slash != std::string_view::npos ? std::string{url.substr(slash)} : std::string{};
}

// A 404 that names the route itself came from the service, not from a wrong address: the route
// is there, the model is not served on it.
std::string explainedNotFound(const core::AsrEndpoint& endpoint, const std::string& url, const std::string& message) {
    const std::string model = endpoint.model.empty() ? "the model this row names" : "'" + endpoint.model + "'";
    return "the address answered and will not serve " + model + " on it: " + url +
           " is the right route for transcribing a file, so this is a model that is not available there \xE2\x80\x94 "
           "a model that only runs in a live session does exactly this. It said: " +
           message;
}

// The shape a refusal asks for instead of the current one; empty when it names none.
std::string shapeNamedIn(const std::string& message, std::string_view current) {
    for (const std::string_view format : {"diarized_json", "verbose_json", "json"}) {
        if (current != format && mentions(message, format)) {
            return std::string{format};
        }
    }
    return {};
}

core::HttpRequest requestFor(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                             const core::AsrOptions& options, const std::string& format) {
    core::HttpRequest request =
        batch::postTo(endpoint, "audio/transcriptions", batch::keyHeader("Authorization", "Bearer ", endpoint.key));
    request.parts.push_back(batch::audioPart(input));
    if (!endpoint.model.empty()) {
        request.parts.push_back(batch::field("model", endpoint.model));
    }
    if (!format.empty()) {
        request.parts.push_back(batch::field(kFormatField, format));
    }
    if (!options.language.empty()) {
        request.parts.push_back(batch::field("language", options.language));
    }
    if (options.words && format == "verbose_json" && !namedInExtras(endpoint.params, kGranularityField)) {
        request.parts.push_back(batch::field(kGranularityField, "segment"));
        request.parts.push_back(batch::field(kGranularityField, "word"));
    }
    for (const auto& [name, value] : endpoint.params) {
        if (!core::isKnob(knobs(), name) && name != kFormatField && name != kGranularityField) {
            request.parts.push_back(batch::field(name, value));
        }
    }
    return request;
}

}  // namespace

AsrResult readOpenAiTranscription(std::string_view text, std::int64_t lengthMs) {
    AsrResult result;
    const std::optional<Json> answer = batch::objectIn(text, result);
    if (!answer) {
        return result;
    }
    const Json& document = *answer;
    result.language = asLanguageCode(streaming::readOr<std::string>(document, "language", ""));
    if (const auto languages = document.find("languages");
        result.language.empty() && languages != document.end() && languages->is_array() && !languages->empty()) {
        const Json& first = languages->front();
        result.language = asLanguageCode(first.is_string() ? first.get<std::string>()
                                                           : streaming::readOr<std::string>(first, "code", ""));
    }
    result.audio_ms = batch::millisecondsAt(document, "duration");
    result.model = streaming::readOr<std::string>(document, "model", "");

    if (const auto segments = document.find("segments"); segments != document.end() && segments->is_array()) {
        for (const Json& item : *segments) {
            if (!item.is_object()) {
                continue;
            }
            AsrSegment segment;
            segment.start_ms = batch::millisecondsAt(item, "start");
            segment.end_ms = batch::millisecondsAt(item, "end");
            segment.text = streaming::readOr<std::string>(item, "text", "");
            segment.speaker = streaming::readOr<std::string>(item, "speaker", "");
            const double logprob = streaming::readOr<double>(item, "avg_logprob", 1.0);
            segment.confidence = std::isfinite(logprob) ? std::min(1.0, std::exp(logprob)) : 0.0;
            if (const auto words = item.find("words"); words != item.end() && words->is_array()) {
                for (const Json& word : *words) {
                    if (word.is_object()) {
                        segment.words.push_back(wordFrom(word));
                    }
                }
            }
            result.segments.push_back(std::move(segment));
        }
    }

    const bool segmentsHaveWords = std::any_of(result.segments.begin(), result.segments.end(),
                                               [](const AsrSegment& segment) { return !segment.words.empty(); });
    if (const auto words = document.find("words");
        !segmentsHaveWords && !result.segments.empty() && words != document.end() && words->is_array()) {
        for (const Json& item : *words) {
            if (!item.is_object()) {
                continue;
            }
            AsrWord word = wordFrom(item);
            auto holder = std::find_if(result.segments.begin(), result.segments.end(), [&](const AsrSegment& segment) {
                return segment.start_ms <= word.start_ms && word.start_ms < segment.end_ms;
            });
            if (holder == result.segments.end()) {
                holder = std::prev(result.segments.end());
            }
            holder->words.push_back(std::move(word));
        }
    }
    batch::dropSilent(result.segments);

    if (result.segments.empty()) {
        std::string whole = streaming::readOr<std::string>(document, "text", "");
        if (!batch::isBlank(whole)) {
            AsrSegment segment;
            segment.end_ms = result.audio_ms > 0 ? result.audio_ms : lengthMs;
            segment.text = std::move(whole);
            result.segments.push_back(std::move(segment));
            result.timed = false;
        }
    }
    return result;
}

OpenAiAsrProvider::OpenAiAsrProvider(core::IHttpClient& httpClient) : client(httpClient) {}

core::AsrCapabilities OpenAiAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    const int shape = core::answerShapeFor(kVendor, endpoint.model);
    core::AsrCapabilities capabilities = batch::capabilitiesOf(endpoint, knobs(), kFormats, {false, 26214400ULL, 0, 1});
    capabilities.multichannel = batch::flagOf(endpoint, knobs(), "multichannel", false);
    capabilities.word_timestamps =
        batch::flagOf(endpoint, knobs(), "word_timestamps", true) && shape == core::kAnswerTimed;
    capabilities.timed = shape != core::kAnswerTextOnly;
    if (capabilities.max_duration == 0) {
        capabilities.max_duration = core::longestAtOnceFor(kVendor, endpoint.model);
    }
    return capabilities;
}

AsrResult OpenAiAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                        const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    if (endpoint.address.empty()) {
        return batch::noAddress();
    }
    if (auto refusal = batch::keyRefusal(endpoint)) {
        return *refusal;
    }
    // A format the user set is sent as it stands and never traded for another.
    std::string format;
    bool mayAskAgain = true;
    if (namedInExtras(endpoint.params, kFormatField)) {
        const auto named = std::find_if(endpoint.params.begin(), endpoint.params.end(),
                                        [](const auto& pair) { return pair.first == kFormatField; });
        format = named->second;
        mayAskAgain = false;
    } else {
        format = std::string{formatOfShape(core::answerShapeFor(kVendor, endpoint.model))};
    }

    std::vector<std::string> sent;
    Pairs askedAgain;
    for (int attempt = 0;; ++attempt) {
        sent.push_back(format);
        const core::HttpRequest request = requestFor(endpoint, input, options, format);
        const core::HttpResponse response = client.send(request, cancelled);
        if (cancelled && cancelled()) {
            return batch::cancelledResult();
        }
        const AsrStatus status = batch::statusOf(response, kOpenAi.unprocessableIsUnsupported);
        if (status == AsrStatus::ok) {
            AsrResult result = readOpenAiTranscription(response.body, input.length_ms);
            if (result.model.empty()) {
                result.model = endpoint.model;
            }
            result.asked_again = std::move(askedAgain);
            return batch::keyless(std::move(result), endpoint.key);
        }
        const std::string complaint = complaintIn(response.body);
        batch::logComplaint(kOpenAi, response, complaint, endpoint.key);
        std::string message = batch::failureMessage(response, complaint);
        if (response.status == 404) {
            const std::string path = pathOf(request.url);
            if (!path.empty() && message.find(path) != std::string::npos) {
                message = explainedNotFound(endpoint, request.url, message);
            }
        }
        if (attempt < 2 && mayAskAgain && mentions(message, kFormatField)) {
            std::string next = shapeNamedIn(message, format);
            if (!next.empty() && std::find(sent.begin(), sent.end(), next) == sent.end()) {
                askedAgain.emplace_back(kFormatField, next);
                format = std::move(next);
                continue;
            }
        }
        AsrResult failure = batch::failedWith(status, std::move(message));
        failure.raw = response.body;
        return batch::keyless(std::move(failure), endpoint.key);
    }
}

core::AsrProbe OpenAiAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "models", batch::keyHeader("Authorization", "Bearer ", endpoint.key),
                          kOpenAi, [](const Json& document) {
                              std::vector<std::string> all;
                              const auto data = document.find("data");
                              if (data == document.end() || !data->is_array()) {
                                  return all;
                              }
                              for (const Json& model : *data) {
                                  if (model.is_object() && model.contains("id") && model["id"].is_string()) {
                                      all.push_back(model["id"].get<std::string>());
                                  }
                              }
                              std::vector<std::string> transcribers;
                              std::copy_if(all.begin(), all.end(), std::back_inserter(transcribers),
                                           [](const std::string& id) {
                                               return id.find("whisper") != std::string::npos ||
                                                      id.find("transcribe") != std::string::npos;
                                           });
                              return transcribers.empty() ? all : transcribers;
                          });
}

}  // namespace tovalin::http
