#include "tovalin/http/soniox_asr.h"

#include <array>

#include "asr/batch_jobs.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using Json = nlohmann::json;

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/x-wav", "audio/mp4",
                                        "audio/aac",  "audio/flac", "audio/ogg",  "audio/webm"};

// Set in the transcription request by the provider itself or read as capabilities; never copied
// from the parameters into the request.
constexpr std::array<std::string_view, 8> kOurs{"max_bytes",   "max_duration",   "max_concurrent", "diarisation",
                                                "file_id",     "language_hints", "enable_speaker_diarization",
                                                "model"};

// The longest pause within one speaker's segment.
constexpr std::uint64_t kPauseMs = 700;

std::string complaintIn(const std::string& body) {
    return batch::firstTextIn(body, {"error_message", "error_type", "message", "detail"});
}

const batch::Vendor kSoniox{"soniox", true, complaintIn};

const batch::PollPlan kPolls{2000, 20000, true, true, "the provider did not finish in time"};

batch::JobNews judged(const core::HttpResponse& response) {
    const std::string status = batch::textOf(response.body, "status");
    if (status == "error") {
        batch::JobNews news =
            batch::jobEndedWith(AsrStatus::failed, batch::failureMessage(response, complaintIn(response.body)));
        news.ending.raw = response.body;
        return news;
    }
    if (status == "completed") {
        return {batch::JobState::done, {}};
    }
    return {};
}

// How long after the earlier end the later start comes; 0 when it does not come later. Taken
// unsigned, since the difference of two signed times need not fit a signed count.
std::uint64_t pauseBetween(std::int64_t earlierEnd, std::int64_t start) {
    return start > earlierEnd ? static_cast<std::uint64_t>(start) - static_cast<std::uint64_t>(earlierEnd) : 0;
}

void closeInto(std::vector<AsrSegment>& segments, AsrSegment& open) {
    // Tokens carry the space before them; a segment does not begin or end with one.
    const std::size_t first = open.text.find_first_not_of(" \t\r\n");
    open.text = first == std::string::npos ? std::string{}
                                           : open.text.substr(first, open.text.find_last_not_of(" \t\r\n") - first + 1);
    double sum = 0.0;
    for (const core::AsrWord& word : open.words) {
        sum += word.confidence;
    }
    open.confidence = open.words.empty() ? 0.0 : batch::confidenceOf(sum / static_cast<double>(open.words.size()));
    segments.push_back(std::move(open));
    open = AsrSegment{};
}

}  // namespace

AsrResult readSonioxTranscription(std::string_view text) {
    const Json document = core::json_guard::parsed(text);
    if (!document.is_object()) {
        return batch::failedWith(AsrStatus::malformed, "the answer was not an object");
    }
    AsrResult result;
    result.raw = std::string{text};

    const auto tokens = document.find("tokens");
    const bool hadTokens = tokens != document.end() && tokens->is_array() && !tokens->empty();
    if (hadTokens) {
        std::optional<AsrSegment> open;
        for (const Json& token : *tokens) {
            if (!token.is_object() || streaming::readOr<std::string>(token, "translation_status", "") == "translation") {
                continue;
            }
            std::string tokenText = streaming::readOr<std::string>(token, "text", "");
            if (tokenText.empty()) {
                continue;
            }
            const std::int64_t start = batch::msAt(token, "start_ms");
            const std::int64_t end = batch::msAt(token, "end_ms");
            std::string speaker = streaming::readOr<std::string>(token, "speaker", "");
            if (open && (speaker != open->speaker || pauseBetween(open->words.back().end_ms, start) > kPauseMs)) {
                closeInto(result.segments, *open);
                open.reset();
            }
            if (!open) {
                open.emplace();
                open->speaker = std::move(speaker);
                open->start_ms = start;
            }
            if (result.language.empty()) {
                result.language = streaming::readOr<std::string>(token, "language", "");
            }
            open->text += tokenText;
            open->end_ms = end;
            open->words.push_back({start, end, std::move(tokenText), batch::confidenceAt(token, "confidence")});
        }
        if (open) {
            closeInto(result.segments, *open);
        }
        batch::dropSilent(result.segments);
        if (!result.segments.empty()) {
            result.audio_ms = result.segments.back().end_ms;
            return result;
        }
        result.language.clear();
    }

    const auto whole = document.find("text");
    const bool hasText = whole != document.end() && whole->is_string();
    // A recording nobody spoke in: an answer with nothing to show.
    if (hasText && batch::isBlank(whole->get_ref<const std::string&>())) {
        return result;
    }
    // Tokens that were all left out while the text says something cannot be trusted either.
    if (!hasText || hadTokens) {
        return batch::failedWith(AsrStatus::malformed, "the answer carried no transcript");
    }
    AsrSegment segment;
    segment.text = whole->get<std::string>();
    result.segments.push_back(std::move(segment));
    return result;
}

SonioxAsrProvider::SonioxAsrProvider(core::IHttpClient& httpClient, std::function<void(std::int64_t milliseconds)> wait)
    : client(httpClient), sleep(batch::sleepOrBlock(std::move(wait))) {}

core::AsrCapabilities SonioxAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    core::AsrCapabilities capabilities = batch::capabilitiesOf(endpoint, {}, kFormats, {true, 0, 0, 4});
    capabilities.multichannel = batch::flagOf(endpoint, {}, "multichannel", false);
    return capabilities;
}

AsrResult SonioxAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                        const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    if (auto refusal = batch::refusalOf(endpoint)) {
        return *refusal;
    }
    const core::HttpHeaders headers = batch::keyHeader("Authorization", "Bearer ", endpoint.key);
    core::HttpRequest upload = batch::postTo(endpoint, "v1/files", headers);
    upload.parts.push_back(batch::audioPart(input));
    batch::Answer uploaded = batch::sendChecked(client, upload, endpoint.key, cancelled, kSoniox);
    if (uploaded.ended) {
        return std::move(*uploaded.ended);
    }
    const std::string file = batch::textOf(uploaded.response.body, "id");
    if (file.empty()) {
        return batch::failedWith(AsrStatus::malformed, "the upload answered no identifier");
    }

    Json transcription = Json::object();
    transcription["file_id"] = file;
    if (!endpoint.model.empty()) {
        transcription["model"] = endpoint.model;
    }
    if (!options.language.empty()) {
        transcription["language_hints"] = Json::array({options.language});
    } else {
        transcription["enable_language_identification"] = true;
    }
    if (options.diarise) {
        transcription["enable_speaker_diarization"] = true;
    }
    batch::addParams(transcription, endpoint, kOurs);
    batch::StartedJob started =
        batch::startJob(client, batch::jsonPostTo(endpoint, "v1/transcriptions", headers, transcription, 60),
                        endpoint.key, cancelled, kSoniox, "the job was accepted without an identifier");
    if (started.ended) {
        return std::move(*started.ended);
    }

    const std::string at = join(endpoint.address, "v1/transcriptions/" + started.id);
    batch::Answer polled =
        batch::pollJob(client, batch::getFrom(at, headers, 30), endpoint, cancelled, kSoniox, sleep, kPolls, judged);
    if (polled.ended) {
        return std::move(*polled.ended);
    }
    batch::Answer fetched =
        batch::sendChecked(client, batch::getFrom(at + "/transcript", headers, 60), endpoint.key, cancelled, kSoniox);
    if (fetched.ended) {
        return std::move(*fetched.ended);
    }
    AsrResult result = readSonioxTranscription(fetched.response.body);
    if (result.model.empty()) {
        result.model = endpoint.model;
    }
    return batch::keyless(std::move(result), endpoint.key);
}

core::AsrProbe SonioxAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "v1/models", batch::keyHeader("Authorization", "Bearer ", endpoint.key),
                          kSoniox, [](const Json& document) {
                              std::vector<std::string> models;
                              const auto list = document.is_object() ? document.find("models") : document.end();
                              if (list == document.end() || !list->is_array()) {
                                  return models;
                              }
                              for (const Json& model : *list) {
                                  if (model.is_string()) {
                                      models.push_back(model.get<std::string>());
                                  } else if (std::string id = streaming::readOr<std::string>(model, "id", "");
                                             !id.empty()) {
                                      models.push_back(std::move(id));
                                  }
                              }
                              return models;
                          });
}

}  // namespace tovalin::http
