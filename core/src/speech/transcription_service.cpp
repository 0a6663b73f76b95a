#include "tovalin/core/speech/transcription_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"

namespace tovalin::core {

namespace {

constexpr std::string_view kComponent = "asr";
constexpr std::int64_t kShortestLimitSeconds = 1200;
constexpr std::int64_t kLongestLimitSeconds = 14400;
constexpr std::int64_t kLimitSecondsPerSecond = 4;

JobOutcome notDone(std::string error, bool retry = false) {
    JobOutcome outcome;
    outcome.error = std::move(error);
    outcome.retry = retry;
    return outcome;
}

// The limit of one request: as configured, else from the recording's length (four seconds per second
// of audio, between twenty minutes and four hours).
std::int64_t timeoutFor(const ProviderConfig& configuration, const Recording& recording) {
    if (configuration.read_timeout_seconds >= 1) {
        return configuration.read_timeout_seconds;
    }
    const std::int64_t seconds = std::max<std::int64_t>(recording.duration_ms, 0) / 1000;
    const std::int64_t derived = seconds > kLongestLimitSeconds ? kLongestLimitSeconds : kLimitSecondsPerSecond * seconds;
    return std::min(kLongestLimitSeconds, std::max(kShortestLimitSeconds, derived));
}

// The language a job's parameters name, when they are a JSON object with a non-empty string.
std::string languageOf(const Job& job) {
    const nlohmann::json params = nlohmann::json::parse(job.params, nullptr, false);
    if (params.is_object()) {
        if (const auto found = params.find("language"); found != params.end() && found->is_string()) {
            return found->get<std::string>();
        }
    }
    return {};
}

bool isSet(WallTime time) {
    return time != WallTime{};
}

// A row's file joined to the root, when it stays inside it: a row naming "../x" or "/etc/x" must
// never have that file sent to a recogniser.
std::filesystem::path insideRoot(const std::filesystem::path& root, const std::string& name) {
    return fileInsideRoot(root, name).value_or(std::filesystem::path());
}

}  // namespace

std::string asMinutesAndSeconds(std::int64_t seconds) {
    const std::int64_t whole = std::max<std::int64_t>(seconds, 0);
    return std::to_string(whole / 60) + "m" + std::to_string(whole % 60) + "s";
}

TranscriptionService::TranscriptionService(IRecordingStore& recordings, ITranscriptStore& transcripts,
                                           IProviderStore& providers, JobRunner& runner,
                                           RecordingsFolder recordingsRoot, WallClock clock)
    : recordings_(recordings),
      transcripts_(transcripts),
      providers_(providers),
      runner_(runner),
      recordingsRoot_(std::move(recordingsRoot)),
      clock_(clock ? std::move(clock) : defaultWallClock()) {}

void TranscriptionService::arm(bool on) {
    if (armed_.exchange(on) == on) {
        return;
    }
    // Switched on first, resumed after: a worker that takes a job once its kind is resumed finds the
    // service on.
    if (on) {
        runner_.resume(JobKind::transcribe);
    } else {
        runner_.pause(JobKind::transcribe);
    }
    Logger::instance().log(LogLevel::info, kComponent,
                           on ? "Transcription is on" : "Transcription is off; nothing will be queued and nothing claimed will run");
}

bool TranscriptionService::armed() const {
    return armed_.load();
}

void TranscriptionService::setSettings(Settings settings) {
    settings_ = std::move(settings);
}

void TranscriptionService::setProviderMaker(ProviderMaker maker) {
    providerMaker_ = std::move(maker);
}

void TranscriptionService::setSecretLookup(SecretLookup lookup) {
    secretLookup_ = std::move(lookup);
}

void TranscriptionService::setPreparer(AsrPreparer preparer) {
    preparer_ = std::move(preparer);
}

void TranscriptionService::setSpeechFinder(SpeechFinder finder) {
    speechFinder_ = std::move(finder);
}

void TranscriptionService::watch(Watcher watcher) {
    watcher_ = std::move(watcher);
}

void TranscriptionService::attach() {
    runner_.handle(JobKind::transcribe,
                   [this](const Job& job, const std::function<bool()>& cancelled) { return run(job, cancelled); });
}

StoreStatus TranscriptionService::transcribe(const std::string& recordingId, const std::string& providerId,
                                             const std::string& language, int priority, const std::string& automationId) {
    if (!armed()) {
        return StoreStatus::missing;
    }
    Recording recording;
    if (const StoreStatus read = recordings_.recording(recordingId, recording); read != StoreStatus::ok) {
        return read;
    }
    if (isSet(recording.deleted_at) || recording.file_path.empty() || recording.unfinished) {
        return StoreStatus::missing;
    }
    std::string provider = providerId;
    if (provider.empty()) {
        ProviderConfig chosen;
        if (const StoreStatus found = providers_.defaultProvider(ProviderKind::asr, chosen); found != StoreStatus::ok) {
            return found;
        }
        provider = chosen.id;
    }
    Job job;
    job.kind = JobKind::transcribe;
    job.recordingId = recordingId;
    job.providerId = provider;
    job.automationId = automationId;
    job.priority = priority;
    if (!language.empty()) {
        job.params = nlohmann::json{{"language", language}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return runner_.post(job);
}

void TranscriptionService::observe(const Recording& recording) {
    if (!settings_.automatic || recording.id.empty() || isSet(recording.deleted_at) || recording.file_path.empty()) {
        return;
    }
    ProviderConfig chosen;
    if (providers_.defaultProvider(ProviderKind::asr, chosen) != StoreStatus::ok) {
        return;
    }
    if (const StoreStatus queued = transcribe(recording.id, chosen.id, {}, 0, {}); queued != StoreStatus::ok) {
        Logger::instance().log(LogLevel::warning, kComponent, "a recording could not be queued for transcription",
                               {{"recording", recording.id}, {"status", toString(queued)}});
    }
}

JobOutcome TranscriptionService::run(const Job& job, const std::function<bool()>& cancelled) {
    if (!armed()) {
        // Not failed: the job waits in the queue, without spending an attempt, until the module is on;
        // the runner takes no more of its kind meanwhile.
        JobOutcome outcome = notDone("the transcription module is off");
        outcome.putBack = true;
        return outcome;
    }
    Recording recording;
    if (recordings_.recording(job.recordingId, recording) != StoreStatus::ok) {
        return notDone("the recording is no longer there");
    }
    if (isSet(recording.deleted_at) || recording.file_path.empty()) {
        return notDone("the recording no longer has any audio");
    }
    ProviderConfig configuration;
    if (providers_.provider(job.providerId, configuration) != StoreStatus::ok) {
        return notDone("the provider this job was for is no longer configured");
    }
    if (!configuration.enabled) {
        return notDone("the provider this job was for is switched off");
    }
    if (!providerMaker_) {
        return notDone("this build has no way to reach a provider");
    }
    const std::shared_ptr<IAsrProvider> provider = providerMaker_(configuration);
    if (!provider) {
        return notDone("nothing here knows how to speak to a " + configuration.type + " provider");
    }

    AsrEndpoint endpoint;
    endpoint.address = configuration.endpoint;
    endpoint.model = configuration.model;
    endpoint.region = configuration.region;
    endpoint.params = configuration.params;
    endpoint.timeout_seconds = timeoutFor(configuration, recording);
    if (configuration.has_secret && secretLookup_) {
        endpoint.key = secretLookup_(configuration.id);
    }
    std::string language = languageOf(job);
    if (language.empty()) {
        language = configuration.language;
    }
    Logger::instance().log(LogLevel::info, kComponent, "transcribing",
                           {{"recording", recording.id},
                            {"provider", configuration.name.empty() ? configuration.id : configuration.name},
                            {"type", configuration.type},
                            {"model", configuration.model.empty() ? "none named" : configuration.model},
                            {"endpoint", configuration.endpoint},
                            {"language", language}});

    Transcriber transcriber(*provider, preparer_, clock_, speechFinder_);
    Transcriber::Request request;
    request.recording_id = recording.id;
    request.subject = subjectFor(recording);
    request.provider_id = configuration.id;
    request.endpoint = endpoint;
    request.options = AsrOptions{language, false, true};
    const auto began = std::chrono::steady_clock::now();
    Transcriber::Outcome outcome = transcriber.run(request, cancelled);
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);

    Transcript& transcript = outcome.transcript;
    if (outcome.status == AsrStatus::ok) {
        if (transcript.id.empty()) {
            transcript.id = makeUuid();
        }
        transcript.raw_path = keepRaw(recording, transcript, outcome.kept);
    }
    if (const StoreStatus saved = transcripts_.save(transcript); saved != StoreStatus::ok) {
        // No row names the raw answers now, so no deletion or sweep would ever find them.
        dropRaw(transcript.raw_path);
        return notDone("the transcript could not be written: " + std::string(toString(saved)),
                       saved == StoreStatus::unwritable || saved == StoreStatus::busy);
    }
    announce(transcript);

    if (outcome.status != AsrStatus::ok) {
        Logger::instance().log(LogLevel::warning, kComponent, "a transcription failed",
                               {{"recording", recording.id},
                                {"status", toString(outcome.status)},
                                {"error", outcome.error},
                                {"audio", asMinutesAndSeconds(recording.duration_ms / 1000)},
                                {"elapsed", asMinutesAndSeconds(elapsed.count())},
                                {"limit", asMinutesAndSeconds(endpoint.timeout_seconds)},
                                {"again", outcome.retry ? "yes" : "no"}});
        return notDone(outcome.error, outcome.retry);
    }
    std::int64_t lastLineEnds = 0;
    for (const TranscriptSegment& segment : transcript.segments) {
        lastLineEnds = std::max(lastLineEnds, segment.end_ms);
    }
    Logger::instance().log(LogLevel::info, kComponent, "transcribed",
                           {{"recording", recording.id},
                            {"transcript", transcript.id},
                            {"provider", transcript.provider_type},
                            {"model", transcript.model},
                            {"language", transcript.detected_language},
                            {"lines", std::to_string(transcript.segments.size())},
                            {"words", std::to_string(transcript.word_count)},
                            {"conversation_ms", std::to_string(recording.duration_ms)},
                            {"sent_ms", std::to_string(transcript.audio_ms)},
                            {"last_line_ends_ms", std::to_string(lastLineEnds)}});
    JobOutcome done;
    done.done = true;
    done.costMicros = transcript.cost_micros;
    return done;
}

AsrSubject TranscriptionService::subjectFor(const Recording& recording) const {
    AsrSubject subject;
    const std::filesystem::path root = recordingsRoot_.now();
    subject.file = insideRoot(root, recording.file_path);
    subject.content_type = recording.format == "wav" ? "audio/wav" : "audio/mpeg";
    subject.channels = static_cast<std::uint32_t>(std::max(recording.channels, 0));
    subject.near_far = recording.channel_layout == "near-far" && recording.channels >= 2;
    subject.duration_ms = recording.duration_ms;
    subject.bytes = static_cast<std::uint64_t>(std::max<std::int64_t>(recording.bytes, 0));
    subject.parties = static_cast<std::uint32_t>(std::max(recording.party_count, 0));
    subject.sample_rate = static_cast<std::uint32_t>(std::max(recording.sample_rate, 0));
    for (const RecordingStem& stem : recording.stems) {
        AsrSubject::Stem leg;
        leg.name = stem.id;
        leg.file = stem.file_path.empty() ? std::filesystem::path() : insideRoot(root, stem.file_path);
        leg.offset_ms = stem.offset_ms;
        leg.duration_ms = stem.duration_ms;
        leg.bytes = static_cast<std::uint64_t>(std::max<std::int64_t>(stem.bytes, 0));
        leg.usable = !isSet(stem.dropped_at) && !stem.file_path.empty();
        subject.stems.push_back(std::move(leg));
    }
    return subject;
}

std::string TranscriptionService::keepRaw(const Recording& recording, const Transcript& transcript,
                                          const std::vector<Transcriber::Outcome::Kept>& answers) const {
    if (answers.empty()) {
        return {};
    }
    if (transcript.id.empty()) {
        Logger::instance().log(LogLevel::warning, kComponent,
                               "a provider's answer could not be kept: the transcript has no name yet, so there is "
                               "nothing to file it under");
        return {};
    }
    std::filesystem::path folder = fromUtf8(recording.file_path).parent_path();
    if (folder.empty()) {
        folder = "transcripts";
    }
    const std::string relative = asUtf8(folder / (transcript.id + ".json"));
    nlohmann::ordered_json document = nlohmann::ordered_json::array();
    for (const Transcriber::Outcome::Kept& kept : answers) {
        nlohmann::ordered_json answer = nlohmann::ordered_json::parse(kept.answer, nullptr, false);
        if (answer.is_discarded()) {
            answer = kept.answer;
        }
        document.push_back({{"voice", kept.voice}, {"offset_ms", kept.offset_ms}, {"answer", std::move(answer)}});
    }
    const std::string bytes = document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    // Outside the root (a row naming "../x", or a folder linked elsewhere) it cannot be opened here.
    const std::optional<std::filesystem::path> file = fileInsideRoot(recordingsRoot_.now(), relative);
    if (file) {
        makePrivateDirectories(file->parent_path());
    }
    const int descriptor =
        file ? ::open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600) : -1;
    if (descriptor < 0) {
        Logger::instance().log(LogLevel::warning, kComponent, "the provider's own answer could not be kept",
                               {{"transcript", transcript.id}});
        return {};
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            break;
        }
        written += static_cast<std::size_t>(step);
    }
    const bool closed = ::close(descriptor) == 0;
    return written == bytes.size() && closed ? relative : std::string();
}

void TranscriptionService::dropRaw(const std::string& relative) const {
    if (relative.empty()) {
        return;
    }
    if (const std::optional<std::filesystem::path> file = fileInsideRoot(recordingsRoot_.now(), relative)) {
        std::error_code ignored;
        std::filesystem::remove(*file, ignored);
    }
}

void TranscriptionService::announce(const Transcript& transcript) const {
    if (watcher_) {
        watcher_(transcript);
    }
}

}  // namespace tovalin::core
