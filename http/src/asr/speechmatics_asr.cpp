#include "tovalin/http/speechmatics_asr.h"

#include <algorithm>

#include "asr/batch_jobs.h"
#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using Json = nlohmann::json;
using Channel = std::optional<std::uint32_t>;

const std::vector<std::string> kFormats{"audio/mpeg", "audio/wav", "audio/mp4", "audio/ogg", "audio/flac", "audio/webm"};

const batch::Knobs& knobs() {
    static const batch::Knobs list = core::knobsFor(core::ProviderKind::asr, "speechmatics");
    return list;
}

// "error", "detail" and "message", each one given, joined by ": ".
std::string complaintIn(const std::string& body) {
    const Json document = core::json_guard::parsed(body);
    if (!document.is_object()) {
        return {};
    }
    std::string complaint;
    for (const std::string_view member : {"error", "detail", "message"}) {
        const auto found = document.find(member);
        if (found == document.end() || !found->is_string()) {
            continue;
        }
        if (!complaint.empty()) {
            complaint += ": ";
        }
        complaint += found->get<std::string>();
    }
    return complaint;
}

const batch::Vendor kSpeechmatics{"speechmatics", true, complaintIn};

const batch::PollPlan kPolls{2000, 15000, false, false, "the job was still running when the deadline passed"};

std::string configOf(const core::AsrEndpoint& endpoint, const core::AsrOptions& options) {
    Json transcription = Json::object();
    transcription["language"] = options.language.empty() ? std::string{"auto"} : options.language;
    const std::string point = batch::settingOf(endpoint, knobs(), "operating_point");
    if (!point.empty()) {
        transcription["operating_point"] = point;
    } else if (!endpoint.model.empty()) {
        transcription["model"] = endpoint.model;
    }
    if (options.diarise) {
        transcription["diarization"] = "speaker";
    }
    batch::addParams(transcription, endpoint, [](std::string_view name) { return core::isKnob(knobs(), name); });
    Json config = Json::object();
    config["type"] = "transcription";
    config["transcription_config"] = std::move(transcription);
    return batch::compact(config);
}

batch::JobNews judged(const core::HttpResponse& response) {
    const Json document = core::json_guard::parsed(response.body);
    const Json* job = streaming::memberOf(document, "job");
    const std::string status = job != nullptr ? streaming::readOr<std::string>(*job, "status", "") : std::string{};
    if (status.empty()) {
        return batch::jobEndedWith(AsrStatus::malformed, "the job said nothing about itself");
    }
    if (status == "done") {
        return {batch::JobState::done, {}};
    }
    if (status == "rejected" || status == "expired" || status == "deleted") {
        const Json* listed = streaming::memberOf(*job, "errors");
        std::string errors = listed != nullptr ? batch::compact(*listed) : std::string("[]");
        return batch::jobEndedWith(AsrStatus::unsupported,
                                   errors == "[]" ? "the provider " + status + " the job" : std::move(errors));
    }
    return {};
}

// "channel_1" is the first channel; any other text names none.
Channel channelOf(const std::string& text) {
    constexpr std::string_view prefix = "channel_";
    if (text.size() <= 8 || !text.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::int32_t number = numberIn(std::string_view{text}.substr(prefix.size()), 0);
    if (number < 1) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(number - 1);
}

// The segment being gathered from the words of one speaker on one channel.
struct OpenSegment {
    AsrSegment segment;
    double sum = 0.0;
    int count = 0;
    bool open = false;

    void closeInto(std::vector<AsrSegment>& segments) {
        if (open) {
            if (count != 0) {
                segment.confidence = batch::confidenceOf(sum / count);
            }
            if (!segment.text.empty()) {
                segments.push_back(std::move(segment));
            }
        }
        *this = OpenSegment{};
    }
};

}  // namespace

AsrResult readSpeechmaticsTranscription(std::string_view text, std::int64_t gapMs) {
    AsrResult result;
    const std::optional<Json> answer = batch::objectIn(text, result);
    if (!answer) {
        return result;
    }
    const Json& document = *answer;
    const Json* metadata = streaming::memberOf(document, "metadata");
    if (const Json* config = metadata != nullptr ? streaming::memberOf(*metadata, "transcription_config") : nullptr) {
        result.language = streaming::readOr<std::string>(*config, "language", "");
        result.model = streaming::readOr<std::string>(*config, "operating_point", "");
    }
    const auto items = document.find("results");
    if (items == document.end() || !items->is_array()) {
        return batch::failedWith(AsrStatus::malformed, "the answer carried no results");
    }

    OpenSegment open;
    std::int64_t lastEnd = 0;
    for (const Json& item : *items) {
        if (!item.is_object()) {
            continue;
        }
        const auto alternatives = item.find("alternatives");
        if (alternatives == item.end() || !alternatives->is_array() || alternatives->empty()) {
            continue;
        }
        const Json& best = alternatives->front();
        const std::string content = streaming::readOr<std::string>(best, "content", "");
        if (content.empty()) {
            continue;
        }
        const std::string type = streaming::readOr<std::string>(item, "type", "");
        const std::int64_t start = batch::millisecondsAt(item, "start_time");
        const std::int64_t end = batch::millisecondsAt(item, "end_time");
        if (type == "word") {
            std::string speaker = streaming::readOr<std::string>(best, "speaker", "");
            const Channel channel = channelOf(streaming::readOr<std::string>(item, "channel", ""));
            if (open.open && (speaker != open.segment.speaker || channel != open.segment.channel ||
                              start - lastEnd > gapMs)) {
                open.closeInto(result.segments);
            }
            if (open.open) {
                open.segment.text += ' ';
            } else {
                open.open = true;
                open.segment.start_ms = start;
                open.segment.speaker = std::move(speaker);
                open.segment.channel = channel;
            }
            open.segment.text += content;
            open.segment.end_ms = end;
            const double confidence = batch::confidenceAt(best, "confidence");
            open.segment.words.push_back({start, end, content, confidence});
            open.sum += confidence;
            ++open.count;
            lastEnd = end;
        } else if (type == "punctuation" && open.open) {
            open.segment.text += content;
            open.segment.end_ms = std::max(open.segment.end_ms, end);
            if (!open.segment.words.empty()) {
                core::AsrWord& last = open.segment.words.back();
                last.text += content;
                last.end_ms = std::max(last.end_ms, end);
            }
        }
    }
    open.closeInto(result.segments);
    if (!result.segments.empty()) {
        result.audio_ms = result.segments.back().end_ms;
    }
    return result;
}

SpeechmaticsAsrProvider::SpeechmaticsAsrProvider(core::IHttpClient& httpClient,
                                                 std::function<void(std::int64_t milliseconds)> wait)
    : client(httpClient), sleep(batch::sleepOrBlock(std::move(wait))) {}

core::AsrCapabilities SpeechmaticsAsrProvider::capabilities(const core::AsrEndpoint& endpoint) {
    core::AsrCapabilities capabilities =
        batch::capabilitiesOf(endpoint, knobs(), kFormats, {true, 4294967296ULL, 0, 2});
    capabilities.extra_flag = false;
    return capabilities;
}

AsrResult SpeechmaticsAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                              const core::AsrOptions& options, const std::function<bool()>& cancelled) {
    if (auto refusal = batch::refusalOf(endpoint)) {
        return *refusal;
    }
    const core::HttpHeaders headers = batch::keyHeader("Authorization", "Bearer ", endpoint.key);
    core::HttpRequest create = batch::postTo(endpoint, "jobs", headers);
    core::HttpPart audio = batch::audioPart(input);
    audio.name = "data_file";
    create.parts.push_back(std::move(audio));
    create.parts.push_back(batch::field("config", configOf(endpoint, options)));
    batch::StartedJob job = batch::startJob(client, create, endpoint.key, cancelled, kSpeechmatics,
                                            "the job was accepted without an identifier");
    if (job.ended) {
        return std::move(*job.ended);
    }

    const core::HttpRequest poll = batch::getFrom(join(endpoint.address, "jobs/" + job.id), headers, 30);
    batch::Answer polled = batch::pollJob(client, poll, endpoint, cancelled, kSpeechmatics, sleep, kPolls, judged);
    if (polled.ended) {
        return std::move(*polled.ended);
    }

    const core::HttpRequest fetch = batch::getFrom(join(endpoint.address, "jobs/" + job.id + "/transcript") +
                                                       "?format=json-v2",
                                                   headers, endpoint.timeout_seconds);
    batch::Answer fetched = batch::sendChecked(client, fetch, endpoint.key, cancelled, kSpeechmatics);
    if (fetched.ended) {
        return std::move(*fetched.ended);
    }
    AsrResult result = readSpeechmaticsTranscription(fetched.response.body, batch::gapOf(endpoint, knobs()));
    if (result.language.empty()) {
        result.language = options.language;
    }
    if (result.model.empty()) {
        result.model = endpoint.model;
    }
    return batch::keyless(std::move(result), endpoint.key);
}

core::AsrProbe SpeechmaticsAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    return batch::probeAt(client, endpoint, "jobs?limit=1", batch::keyHeader("Authorization", "Bearer ", endpoint.key),
                          kSpeechmatics);
}

}  // namespace tovalin::http
