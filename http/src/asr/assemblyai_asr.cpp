#include "tovalin/http/assemblyai_asr.h"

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

// Set in the job request by the provider itself or read as capabilities; never copied from the
// parameters into the request.
constexpr std::array<std::string_view, 8> kOurs{"max_bytes",     "max_duration",  "max_concurrent", "diarisation",
                                                "audio_url",     "speech_models", "language_code",  "speaker_labels"};

std::string complaintIn(const std::string& body) {
    return batch::firstTextIn(body, {"error", "message", "detail"});
}

const batch::Vendor kAssemblyAi{"assemblyai", true, complaintIn};

const batch::PollPlan kPolls{2000, 20000, true, true, "the provider did not finish in time"};

batch::JobNews judged(const core::HttpResponse& response) {
    const std::string status = batch::textOf(response.body, "status");
    if (status == "error") {
        std::string complaint = complaintIn(response.body);
        batch::JobNews news = batch::jobEndedWith(
            AsrStatus::failed, complaint.empty() ? "the provider could not transcribe this recording" : complaint);
        news.ending.raw = response.body;
        return news;
    }
    if (status == "completed") {
        return {batch::JobState::done, {}};
    }
    return {};
}

std::vector<core::AsrWord> wordsOf(const Json& holder) {
    std::vector<core::AsrWord> words;
    const auto list = holder.find("words");
    if (list == holder.end() || !list->is_array()) {
        return words;
    }
    words.reserve(list->size());
    for (const Json& item : *list) {
        if (!item.is_object()) {
            continue;
        }
        std::string text = streaming::readOr<std::string>(item, "text", "");
        if (text.empty()) {
            continue;
        }
        words.push_back({batch::msAt(item, "start"), batch::msAt(item, "end"), std::move(text),
                         batch::confidenceAt(item, "confidence")});
    }
    return words;
}

}  // namespace

AsrResult readAssemblyAiTranscription(std::string_view text) {
    const Json document = core::json_guard::parsed(text);
    if (!document.is_object()) {
        return batch::failedWith(AsrStatus::malformed, "the answer was not an object");
    }
    AsrResult result;
    result.raw = std::string{text};
    result.language = streaming::readOr<std::string>(document, "language_code", "");
    if (const auto duration = document.find("audio_duration"); duration != document.end() && duration->is_number()) {
        result.audio_ms = batch::millisecondsOf(duration->get<double>());
    }

    if (const auto utterances = document.find("utterances"); utterances != document.end() && utterances->is_array()) {
        result.segments.reserve(utterances->size());
        for (const Json& utterance : *utterances) {
            if (!utterance.is_object()) {
                continue;
            }
            AsrSegment segment;
            segment.text = streaming::readOr<std::string>(utterance, "text", "");
            if (segment.text.empty()) {
                continue;
            }
            segment.start_ms = batch::msAt(utterance, "start");
            segment.end_ms = batch::msAt(utterance, "end");
            segment.speaker = streaming::readOr<std::string>(utterance, "speaker", "");
            segment.confidence = batch::confidenceAt(utterance, "confidence");
            segment.words = wordsOf(utterance);
            result.segments.push_back(std::move(segment));
        }
    }
    if (!result.segments.empty()) {
        return result;
    }

    const auto whole = document.find("text");
    if (whole == document.end() || !whole->is_string()) {
        return batch::failedWith(AsrStatus::malformed, "the answer carried no transcript");
    }
    // A recording nobody spoke in: an answer with nothing to show.
    if (batch::isBlank(whole->get<std::string>())) {
        return result;
    }
    AsrSegment segment;
    segment.text = whole->get<std::string>();
    segment.confidence = batch::confidenceAt(document, "confidence");
    segment.words = wordsOf(document);
    segment.start_ms = segment.words.empty() ? 0 : segment.words.front().start_ms;
    segment.end_ms = segment.words.empty() ? result.audio_ms : segment.words.back().end_ms;
    result.segments.push_back(std::move(segment));
    return result;
}

AssemblyAiAsrProvider::AssemblyAiAsrProvider(core::IHttpClient& httpClient,
                                             std::function<void(std::int64_t milliseconds)> wait)
    : client(httpClient), sleep(batch::sleepOrBlock(std::move(wait))) {}

core::AsrCapabilities AssemblyAiAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    core::AsrCapabilities capabilities = batch::capabilitiesOf(endpoint, {}, kFormats, {true, 5368709120ULL, 0, 4});
    capabilities.multichannel = batch::flagOf(endpoint, {}, "multichannel", false);
    return capabilities;
}

AsrResult AssemblyAiAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                            const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    if (auto refusal = batch::refusalOf(endpoint)) {
        return *refusal;
    }
    const core::HttpHeaders headers = batch::keyHeader("Authorization", "", endpoint.key);
    core::HttpRequest upload = batch::postTo(endpoint, "v2/upload", headers);
    upload.bodyFile = input.file;
    upload.contentType = "application/octet-stream";
    batch::Answer uploaded = batch::sendChecked(client, upload, endpoint.key, cancelled, kAssemblyAi);
    if (uploaded.ended) {
        return std::move(*uploaded.ended);
    }
    const std::string audioUrl = batch::textOf(uploaded.response.body, "upload_url");
    if (audioUrl.empty()) {
        return batch::failedWith(AsrStatus::malformed, "the upload answered no address");
    }

    Json job = Json::object();
    job["audio_url"] = audioUrl;
    if (!endpoint.model.empty()) {
        job["speech_models"] = Json::array({endpoint.model});
    }
    if (!options.language.empty()) {
        job["language_code"] = options.language;
    }
    if (options.diarise) {
        job["speaker_labels"] = true;
    }
    batch::addParams(job, endpoint, kOurs);
    batch::StartedJob started =
        batch::startJob(client, batch::jsonPostTo(endpoint, "v2/transcript", headers, job, 60), endpoint.key,
                        cancelled, kAssemblyAi, "the job was accepted without an identifier");
    if (started.ended) {
        return std::move(*started.ended);
    }

    const core::HttpRequest poll = batch::getFrom(join(endpoint.address, "v2/transcript/" + started.id), headers, 30);
    batch::Answer finished = batch::pollJob(client, poll, endpoint, cancelled, kAssemblyAi, sleep, kPolls, judged);
    if (finished.ended) {
        return std::move(*finished.ended);
    }
    AsrResult result = readAssemblyAiTranscription(finished.response.body);
    if (result.model.empty()) {
        const Json document = core::json_guard::parsed(finished.response.body);
        result.model = streaming::readOr<std::string>(document, "speech_model", endpoint.model);
    }
    return batch::keyless(std::move(result), endpoint.key);
}

core::AsrProbe AssemblyAiAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "v2/transcript?limit=1", batch::keyHeader("Authorization", "", endpoint.key),
                          kAssemblyAi);
}

}  // namespace tovalin::http
