// The transcription service as the desktop program wires it: the job runner over a real SQLite store,
// the media library's preparer (work files in the recordings folder's "scratch") and speech finder,
// real MP3 recordings in the dated layout, and scripted recognisers, a file recogniser and a live one
// fed through the streamed-file adapter.
#include "tovalin/core/speech/transcription_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "plugin_store.h"
#include "storage_test_support.h"
#include "support/captured_log.h"
#include "support/scripted_asr_provider.h"
#include "support/scripted_live_recogniser.h"
#include "support/temporary_folder.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/speech/streamed_transcription.h"
#include "tovalin/media/asr_audio.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::media {
namespace {

namespace fs = std::filesystem;
using core::AsrStatus;
using core::Job;
using core::JobKind;
using core::JobOutcome;
using core::JobRunner;
using core::JobState;
using core::ProviderConfig;
using core::Recording;
using core::StoreStatus;
using core::Transcript;
using core::TranscriptionService;
using core::TranscriptStatus;
using core::WallTime;
using core::testing::CapturedLog;
using core::testing::ScriptedAsrProvider;
using namespace std::chrono_literals;

constexpr std::uint32_t kServiceRate = 16000;
const WallTime kServiceEpoch = WallTime(std::chrono::seconds(1'750'000'000));

// What the watcher was told, waited for with a deadline.
class Announcements {
public:
    void add(const Transcript& transcript) {
        {
            std::lock_guard lock(mutex_);
            told_.push_back(transcript);
        }
        changed_.notify_all();
    }
    bool waitFor(std::size_t count, std::chrono::milliseconds limit = 30s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return told_.size() >= count; });
    }
    std::vector<Transcript> told() {
        std::lock_guard lock(mutex_);
        return told_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Transcript> told_;
};

class TranscriptionServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openPluginStore(store, folder.path() / "tovalin.db"), StoreStatus::ok) << store.lastError();
        recognised.type = "scripted";
        recognised.name = "Scripted";
        recognised.endpoint = "ws://127.0.0.1:2700";
        recognised.model = "model-1";
        recognised.language = "de";
        recognised.has_secret = true;
        recognised.is_default = true;
        ASSERT_EQ(store.save(recognised), StoreStatus::ok);
        runner = makeRunner();
        service = makeService(*runner);
    }

    void TearDown() override {
        if (runner) {
            runner->stop();
        }
    }

    std::unique_ptr<JobRunner> makeRunner() {
        core::JobPolicy policy;
        policy.workers = 2;
        policy.attempts = 3;
        policy.backoff = {30'000, 900'000, 3.0, 0.0};
        policy.idleWaitMs = 60'000;
        auto made = std::make_unique<JobRunner>(
            store, policy, [this] { return WallTime(std::chrono::microseconds(now.load())); }, [] { return 0.5; });
        made->watch([this](const Job& job) {
            std::lock_guard lock(jobsMutex);
            jobStates.push_back(job);
        });
        return made;
    }

    // Wired as the desktop program wires it, armed.
    std::unique_ptr<TranscriptionService> makeService(JobRunner& jobs) {
        auto made = std::make_unique<TranscriptionService>(store, store, store, jobs, root,
                                                           [this] { return WallTime(std::chrono::microseconds(now.load())); });
        made->setProviderMaker([this](const ProviderConfig& configuration) -> std::shared_ptr<core::IAsrProvider> {
            if (configuration.type == "scripted") {
                return provider;
            }
            return configuration.type == "vosk" ? streamed : nullptr;
        });
        made->setSecretLookup([](const std::string& id) { return "key-for-" + id; });
        made->setPreparer(makeAsrPreparer(root / "scratch"));
        made->setSpeechFinder(makeSpeechFinder());
        made->watch([this](const Transcript& transcript) { announcements.add(transcript); });
        made->attach();
        made->arm(true);
        return made;
    }

    // A finished recording of the seconds in the dated layout: near 440 Hz and far 1000 Hz, or one
    // mixed channel of 440 Hz.
    Recording recorded(double seconds = 6.0, std::uint32_t channels = 2) {
        Recording row;
        row.id = core::makeUuid();
        row.started_at = kServiceEpoch;
        row.file_path = core::RecordingController::relativePath(row.id, kServiceEpoch, "");
        const auto count = static_cast<std::size_t>(seconds * kServiceRate);
        testing::writeMp3(root / row.file_path, kServiceRate, testing::toneOf(440.0, 0.3, kServiceRate, count),
                          channels == 2 ? testing::toneOf(1000.0, 0.3, kServiceRate, count) : std::vector<std::int16_t>{});
        row.duration_ms = static_cast<std::int64_t>(seconds * 1000);
        row.bytes = static_cast<std::int64_t>(fs::file_size(root / row.file_path));
        row.sample_rate = kServiceRate;
        row.channels = static_cast<std::int32_t>(channels);
        row.channel_layout = channels == 2 ? "near-far" : "mixed";
        row.party_count = 2;
        EXPECT_EQ(store.save(row), StoreStatus::ok);
        return row;
    }

    // The recording's transcripts, each read whole with its lines.
    std::vector<Transcript> transcriptsOf(const std::string& recordingId) {
        std::vector<Transcript> found;
        EXPECT_EQ(store.transcripts(recordingId, found), StoreStatus::ok);
        for (Transcript& transcript : found) {
            EXPECT_EQ(store.transcript(transcript.id, transcript), StoreStatus::ok);
        }
        return found;
    }

    std::vector<Job> allJobs() {
        core::JobQuery query;
        query.limit = 100;
        std::vector<Job> jobs;
        EXPECT_EQ(store.jobs(query, jobs), StoreStatus::ok);
        return jobs;
    }

    Job onlyJob() {
        const std::vector<Job> jobs = allJobs();
        EXPECT_EQ(jobs.size(), 1U);
        return jobs.empty() ? Job{} : jobs.front();
    }

    // Waits until the runner has told of the job in that state (and with that error, when one is named).
    bool jobReached(JobState state, const std::string& error = {}, std::chrono::milliseconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::lock_guard lock(jobsMutex);
                for (const Job& job : jobStates) {
                    if (job.state == state && (error.empty() || job.error == error)) {
                        return true;
                    }
                }
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    Job jobFor(const std::string& recordingId, const std::string& params = {}) {
        Job job;
        job.id = core::makeUuid();
        job.kind = JobKind::transcribe;
        job.recordingId = recordingId;
        job.providerId = recognised.id;
        job.params = params;
        return job;
    }

    std::vector<fs::path> workFiles() {
        return fs::exists(root / "scratch") ? core::testing::entriesStartingWith(root / "scratch", "") : std::vector<fs::path>{};
    }

    core::testing::TemporaryFolder folder{"tovalin-transcription"};
    fs::path root = folder.path() / "recordings";
    storage::SqliteStore store;
    std::atomic<std::int64_t> now{std::chrono::duration_cast<std::chrono::microseconds>(kServiceEpoch.time_since_epoch()).count()};
    ProviderConfig recognised;
    std::shared_ptr<ScriptedAsrProvider> provider = std::make_shared<ScriptedAsrProvider>();
    std::shared_ptr<core::IAsrProvider> streamed;
    Announcements announcements;
    std::mutex jobsMutex;
    std::vector<Job> jobStates;
    std::unique_ptr<JobRunner> runner;
    std::unique_ptr<TranscriptionService> service;
};

TEST_F(TranscriptionServiceTest, ARecordingPlannedIntoSeveralRequestsIsTranscribedMergedAndStored) {
    core::AsrCapabilities limited;
    limited.max_duration = 2;
    provider->setCapabilities(limited);
    const Recording recording = recorded(6.0);
    CapturedLog log;
    ASSERT_EQ(service->transcribe(recording.id, "", "fr", 5, "automation-1"), StoreStatus::ok);
    const Job queued = onlyJob();
    EXPECT_EQ(queued.providerId, recognised.id);
    EXPECT_EQ(queued.params, R"({"language":"fr"})");
    EXPECT_EQ(queued.priority, 5);
    EXPECT_EQ(queued.automationId, "automation-1");

    runner->start();
    ASSERT_TRUE(announcements.waitFor(1));
    ASSERT_TRUE(jobReached(JobState::done));

    // Each side in three pieces of two seconds, each a work file of its own, gone once it was sent.
    const auto requests = provider->requests();
    ASSERT_EQ(requests.size(), 6U);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& sent = requests[i];
        EXPECT_EQ(sent.input.voice, i < 3 ? core::Voice::near : core::Voice::far) << i;
        EXPECT_EQ(sent.input.offset_ms, static_cast<std::int64_t>(i % 3) * 2000) << i;
        EXPECT_TRUE(sent.fileExisted) << i;
        EXPECT_GT(sent.fileBytes, 0U) << i;
        EXPECT_EQ(sent.input.file.parent_path(), root / "scratch") << i;
        EXPECT_EQ(sent.endpoint.key, "key-for-" + recognised.id);
        EXPECT_EQ(sent.endpoint.address, "ws://127.0.0.1:2700");
        EXPECT_EQ(sent.endpoint.timeout_seconds, 1200);
        EXPECT_EQ(sent.options.language, "fr");
    }
    EXPECT_TRUE(workFiles().empty());

    const std::vector<Transcript> stored = transcriptsOf(recording.id);
    ASSERT_EQ(stored.size(), 1U);
    const Transcript& transcript = stored[0];
    EXPECT_EQ(transcript.status, TranscriptStatus::done);
    EXPECT_TRUE(transcript.is_primary);
    EXPECT_EQ(transcript.provider_type, "scripted");
    EXPECT_EQ(transcript.requested_language, "fr");
    ASSERT_EQ(transcript.segments.size(), 6U);
    EXPECT_EQ(transcript.segments[0].start_ms, 0);
    EXPECT_EQ(transcript.segments[4].text, "heard far from 4000");
    EXPECT_EQ(transcript.segments[5].text, "heard near from 4000");
    EXPECT_EQ(transcript.audio_ms, 12'000);
    EXPECT_EQ(announcements.told()[0].id, transcript.id);

    // The raw answers lie beside the recording, under the recordings root, in sending order.
    const fs::path relative = fs::path(recording.file_path).parent_path() / (transcript.id + ".json");
    EXPECT_EQ(transcript.raw_path, relative.generic_string());
    const auto raw = nlohmann::ordered_json::parse(core::testing::readFile(root / relative));
    ASSERT_EQ(raw.size(), 6U);
    EXPECT_EQ(raw[4].dump(), R"({"voice":"far","offset_ms":2000,"answer":{"text":"heard far from 2000"}})");
    EXPECT_EQ(core::testing::modeOf(root / relative), 0600U);

    const Job done = onlyJob();
    EXPECT_EQ(done.state, JobState::done);
    EXPECT_EQ(done.costMicros, 60);
    const auto messages = log.messages("asr");
    EXPECT_NE(std::find(messages.begin(), messages.end(), "transcribed"), messages.end());
}

TEST_F(TranscriptionServiceTest, AFailureIsRetriedByTheRunnerAndEachAttemptIsKept) {
    const Recording recording = recorded(2.0);
    provider->script(ScriptedAsrProvider::failure(AsrStatus::unavailable, "the service is down"));
    CapturedLog log;
    ASSERT_EQ(service->transcribe(recording.id, recognised.id, {}, 0, {}), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(announcements.waitFor(1));
    ASSERT_TRUE(jobReached(JobState::queued, "the service is down"));
    EXPECT_EQ(announcements.told()[0].status, TranscriptStatus::failed);
    EXPECT_EQ(announcements.told()[0].error, "the service is down");
    EXPECT_FALSE(announcements.told()[0].id.empty()) << "named by the store";
    std::size_t failures = 0;
    for (const auto& line : log.lines()) {
        if (line.message == "a transcription failed") {
            ++failures;
            EXPECT_EQ(line.attributes.at("status"), "unavailable");
            EXPECT_EQ(line.attributes.at("error"), "the service is down");
            EXPECT_EQ(line.attributes.at("again"), "yes");
            EXPECT_EQ(line.attributes.at("audio"), "0m2s");
            EXPECT_EQ(line.attributes.at("limit"), "20m0s");
        }
    }
    EXPECT_EQ(failures, 1U);

    // The next attempt, when it is due, succeeds.
    now += std::chrono::microseconds(60s).count();
    runner->wake();
    ASSERT_TRUE(announcements.waitFor(2));
    ASSERT_TRUE(jobReached(JobState::done));
    const Job done = onlyJob();
    EXPECT_EQ(done.attempts, 2U);
    const std::vector<Transcript> stored = transcriptsOf(recording.id);
    ASSERT_EQ(stored.size(), 2U);
    const auto isDone = [](const Transcript& t) { return t.status == TranscriptStatus::done; };
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(), isDone), 1);
}

TEST_F(TranscriptionServiceTest, AJobLeftRunningByACrashIsRevivedAndTranscribed) {
    const Recording recording = recorded(2.0);
    runner->stop();
    runner.reset();
    service.reset();
    {
        // A first program queued the job and claimed it, then died before answering.
        storage::SqliteStore crashed;
        ASSERT_EQ(crashed.open(folder.path() / "tovalin.db"), StoreStatus::ok);
        Job job = jobFor(recording.id);
        job.createdAt = kServiceEpoch;
        ASSERT_EQ(crashed.save(job), StoreStatus::ok);
        Job claimed;
        ASSERT_EQ(crashed.claim(kServiceEpoch, claimed), StoreStatus::ok);
        EXPECT_EQ(claimed.state, JobState::running);
    }
    runner = makeRunner();
    service = makeService(*runner);
    runner->start();
    ASSERT_TRUE(announcements.waitFor(1));
    ASSERT_TRUE(jobReached(JobState::done));
    EXPECT_EQ(transcriptsOf(recording.id).size(), 1U);
    EXPECT_EQ(transcriptsOf(recording.id)[0].status, TranscriptStatus::done);
}

TEST_F(TranscriptionServiceTest, ADisarmedServiceQueuesNothingAndPutsClaimedJobsBack) {
    const Recording recording = recorded(2.0);
    {
        CapturedLog log;
        service->arm(false);
        service->arm(false);
        service->arm(true);
        service->arm(true);
        service->arm(false);
        EXPECT_EQ(log.messages("asr"), (std::vector<std::string>{"Transcription is off; nothing will be queued and nothing claimed will run",
                                                                 "Transcription is on",
                                                                 "Transcription is off; nothing will be queued and nothing claimed will run"}));
    }
    EXPECT_FALSE(service->armed());
    EXPECT_EQ(service->transcribe(recording.id, recognised.id, {}, 0, {}), StoreStatus::missing);

    Job job = jobFor(recording.id);
    ASSERT_EQ(runner->post(job), StoreStatus::ok);
    const JobOutcome waiting = service->run(job, {});
    EXPECT_TRUE(waiting.putBack);
    EXPECT_FALSE(waiting.done);
    EXPECT_EQ(waiting.error, "the transcription module is off");

    // While the module is off the runner takes none of its jobs, however long it waits.
    runner->start();
    for (int minute = 0; minute < 3; ++minute) {
        now += std::chrono::microseconds(60s).count();
        runner->wake();
        ASSERT_TRUE(runner->drain(20'000));
    }
    EXPECT_EQ(runner->tally().claimed, 0U);
    EXPECT_EQ(onlyJob().state, JobState::queued);
    EXPECT_EQ(onlyJob().attempts, 0U) << "no attempt is spent while the module is off";
    EXPECT_TRUE(provider->requests().empty());
    service->arm(true);
    ASSERT_TRUE(jobReached(JobState::done));
    EXPECT_EQ(transcriptsOf(recording.id).size(), 1U);
}

TEST_F(TranscriptionServiceTest, JobsThatCannotRunSayWhyAndSaveNothing) {
    const Recording recording = recorded(1.0);
    Recording deleted = recorded(1.0);
    deleted.deleted_at = kServiceEpoch;
    ASSERT_EQ(store.save(deleted), StoreStatus::ok);
    ProviderConfig off = recognised;
    off.id.clear();
    off.is_default = false;
    off.enabled = false;
    ASSERT_EQ(store.save(off), StoreStatus::ok);
    ProviderConfig stranger = recognised;
    stranger.id.clear();
    stranger.is_default = false;
    stranger.type = "martian";
    ASSERT_EQ(store.save(stranger), StoreStatus::ok);

    const auto jobWith = [&](std::string recordingId, std::string providerId) {
        Job job = jobFor(recordingId);
        job.providerId = std::move(providerId);
        return job;
    };
    const struct {
        Job job;
        std::string error;
    } rows[] = {
        {jobWith("no-such-recording", recognised.id), "the recording is no longer there"},
        {jobWith(deleted.id, recognised.id), "the recording no longer has any audio"},
        {jobWith(recording.id, "no-such-provider"), "the provider this job was for is no longer configured"},
        {jobWith(recording.id, off.id), "the provider this job was for is switched off"},
        {jobWith(recording.id, stranger.id), "nothing here knows how to speak to a martian provider"},
    };
    for (const auto& row : rows) {
        const JobOutcome outcome = service->run(row.job, {});
        EXPECT_EQ(outcome, (JobOutcome{false, false, row.error, 0, false})) << row.error;
    }
    service->setProviderMaker({});
    EXPECT_EQ(service->run(jobFor(recording.id), {}).error, "this build has no way to reach a provider");
    EXPECT_TRUE(transcriptsOf(recording.id).empty());
    EXPECT_TRUE(announcements.told().empty());

    // A store that refuses the transcript: no announcement, the reason, and no retry for a failure
    // that will not pass.
    service->setProviderMaker([this](const ProviderConfig&) { return provider; });
    storage::testing::RawDatabase raw(folder.path() / "tovalin.db");
    ASSERT_EQ(raw.run("CREATE TRIGGER refuse BEFORE INSERT ON transcripts BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
              SQLITE_OK) << raw.error();
    const JobOutcome unsaved = service->run(jobFor(recording.id), {});
    EXPECT_FALSE(unsaved.done);
    EXPECT_EQ(unsaved.error.rfind("the transcript could not be written: ", 0), 0U) << unsaved.error;
    EXPECT_TRUE(announcements.told().empty());
    EXPECT_TRUE(transcriptsOf(recording.id).empty());
}

TEST_F(TranscriptionServiceTest, TheLimitTheLanguageAndTheLogComeFromTheJobAndItsProvider) {
    struct Row {
        std::int64_t durationMs;
        std::int64_t readTimeout;
        std::string params;
        std::string language;
        std::int64_t timeout;
    };
    const Row rows[] = {
        {300'000, 0, R"({"language":"fr"})", "fr", 1200},
        {301'000, 0, R"({"language":""})", "de", 1204},
        {3 * 3'600'000, 0, "not json", "de", 14400},
        {3 * 3'600'000, 77, "", "de", 77},
        {1000, -5, R"({"language":5})", "de", 1200},
    };
    Recording recording = recorded(1.0);
    for (const Row& row : rows) {
        recording.duration_ms = row.durationMs;
        ASSERT_EQ(store.save(recording), StoreStatus::ok);
        recognised.read_timeout_seconds = row.readTimeout;
        ASSERT_EQ(store.save(recognised), StoreStatus::ok);
        const std::size_t before = provider->requests().size();
        const JobOutcome outcome = service->run(jobFor(recording.id, row.params), {});
        ASSERT_TRUE(outcome.done) << outcome.error;
        const auto requests = provider->requests();
        ASSERT_GT(requests.size(), before);
        EXPECT_EQ(requests.back().endpoint.timeout_seconds, row.timeout) << row.durationMs;
        EXPECT_EQ(requests.back().options.language, row.language) << row.params;
    }

    CapturedLog log;
    recognised.name.clear();
    recognised.model.clear();
    ASSERT_EQ(store.save(recognised), StoreStatus::ok);
    ASSERT_TRUE(service->run(jobFor(recording.id), {}).done);
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].message, "transcribing");
    EXPECT_EQ(lines[0].attributes.at("provider"), recognised.id);
    EXPECT_EQ(lines[0].attributes.at("model"), "none named");
    EXPECT_EQ(lines[0].attributes.at("type"), "scripted");
    EXPECT_EQ(lines[0].attributes.at("endpoint"), "ws://127.0.0.1:2700");
    EXPECT_EQ(lines[0].attributes.at("language"), "de");
    EXPECT_EQ(core::asMinutesAndSeconds(0), "0m0s");
    EXPECT_EQ(core::asMinutesAndSeconds(65), "1m5s");
    EXPECT_EQ(core::asMinutesAndSeconds(14400), "240m0s");
}

TEST_F(TranscriptionServiceTest, AutomaticTranscriptionQueuesEachNewRecordingForTheDefaultRecogniser) {
    const Recording recording = recorded(1.0);
    CapturedLog log;
    service->observe(recording);
    EXPECT_TRUE(allJobs().empty()) << "automatic transcription is off";

    service->setSettings({true, "ignored"});
    Recording unsaved = recording;
    unsaved.file_path.clear();
    service->observe(unsaved);
    service->observe(recording);
    const std::vector<Job> jobs = allJobs();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].providerId, recognised.id);
    EXPECT_EQ(jobs[0].params, "");

    service->arm(false);
    service->observe(recording);
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().message, "a recording could not be queued for transcription");
    EXPECT_EQ(lines.back().attributes.at("status"), "missing");
    EXPECT_EQ(lines.back().attributes.at("recording"), recording.id);

    // With no default recogniser nothing is queued and nothing is said.
    service->arm(true);
    recognised.is_default = false;
    ASSERT_EQ(store.save(recognised), StoreStatus::ok);
    CapturedLog quiet;
    service->observe(recording);
    EXPECT_TRUE(quiet.lines().empty());
    EXPECT_EQ(allJobs().size(), 1U);
    EXPECT_NE(service->transcribe(recording.id, "", {}, 0, {}), StoreStatus::ok);
}

TEST_F(TranscriptionServiceTest, RawAnswersAreFiledUnderTheRootOrNotAtAll) {
    Recording recording;
    recording.file_path = "call.mp3";
    Transcript transcript;
    transcript.id = "t-1";
    const std::vector<core::Transcriber::Outcome::Kept> kept{{"stem:call-7", 1500, "plain words, not JSON"},
                                                            {"near", 0, R"([1,2])"}};
    EXPECT_EQ(service->keepRaw(recording, transcript, kept), "transcripts/t-1.json");
    EXPECT_EQ(core::testing::readFile(root / "transcripts" / "t-1.json"),
              R"([{"voice":"stem:call-7","offset_ms":1500,"answer":"plain words, not JSON"},{"voice":"near","offset_ms":0,"answer":[1,2]}])");
    EXPECT_EQ(service->keepRaw(recording, transcript, {}), "");

    CapturedLog log;
    transcript.id.clear();
    EXPECT_EQ(service->keepRaw(recording, transcript, kept), "");
    transcript.id = "t-2";
    recording.file_path = "../outside/call.mp3";
    EXPECT_EQ(service->keepRaw(recording, transcript, kept), "");
    EXPECT_FALSE(fs::exists(folder.path() / "outside"));
    EXPECT_EQ(log.messages("asr"),
              (std::vector<std::string>{"a provider's answer could not be kept: the transcript has no name yet, so there "
                                        "is nothing to file it under",
                                        "the provider's own answer could not be kept"}));
}

// Every raw answer on disk belongs to a transcript row: one kept for a transcript whose save failed
// is deleted with it, and deleting the recording takes the raw answers of its transcripts.
TEST_F(TranscriptionServiceTest, RawAnswersNeverOutliveTheirTranscript) {
    const auto rawAnswers = [this] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".json") {
                found.push_back(entry.path());
            }
        }
        return found;
    };
    const Recording recording = recorded(2.0);
    storage::testing::RawDatabase raw(folder.path() / "tovalin.db");
    ASSERT_EQ(raw.run("CREATE TRIGGER refused BEFORE INSERT ON transcripts BEGIN SELECT RAISE(ABORT, 'no room'); END;"),
              SQLITE_OK)
        << raw.error();
    ASSERT_EQ(service->transcribe(recording.id, recognised.id, {}, 0, {}), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(jobReached(JobState::failed, "the transcript could not be written: failed"));
    EXPECT_FALSE(provider->requests().empty()) << "the recogniser answered";
    EXPECT_TRUE(transcriptsOf(recording.id).empty());
    EXPECT_EQ(rawAnswers(), std::vector<fs::path>{});

    ASSERT_EQ(raw.run("DROP TRIGGER refused;"), SQLITE_OK) << raw.error();
    ASSERT_EQ(service->transcribe(recording.id, recognised.id, {}, 0, {}), StoreStatus::ok);
    ASSERT_TRUE(jobReached(JobState::done));
    const std::vector<Transcript> kept = transcriptsOf(recording.id);
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(rawAnswers(), std::vector<fs::path>{root / kept[0].raw_path});

    core::RecordingLibrary library(&store, root);
    ASSERT_EQ(library.remove(recording.id), StoreStatus::ok);
    EXPECT_EQ(rawAnswers(), std::vector<fs::path>{});
    EXPECT_FALSE(fs::exists(root / recording.file_path));
}

TEST_F(TranscriptionServiceTest, TheSubjectIsTheRecordingsFilesUnderTheRoot) {
    Recording recording = recorded(1.0);
    recording.party_count = 3;
    core::RecordingStem kept;
    kept.id = "stem-a";
    kept.file_path = "2025/06/15/x/call-1.mp3";
    kept.offset_ms = 500;
    kept.duration_ms = 700;
    kept.bytes = 1234;
    core::RecordingStem dropped = kept;
    dropped.id = "stem-b";
    dropped.dropped_at = kServiceEpoch;
    core::RecordingStem escaping = kept;
    escaping.id = "stem-c";
    escaping.file_path = "../../etc/passwd";
    recording.stems = {kept, dropped, escaping};
    core::AsrSubject subject = service->subjectFor(recording);
    EXPECT_EQ(subject.file, root / recording.file_path);
    EXPECT_EQ(subject.content_type, "audio/mpeg");
    EXPECT_EQ(subject.channels, 2U);
    EXPECT_TRUE(subject.near_far);
    EXPECT_EQ(subject.duration_ms, 1000);
    EXPECT_EQ(subject.bytes, static_cast<std::uint64_t>(recording.bytes));
    EXPECT_EQ(subject.parties, 3U);
    EXPECT_EQ(subject.sample_rate, kServiceRate);
    ASSERT_EQ(subject.stems.size(), 3U);
    EXPECT_EQ(subject.stems[0].name, "stem-a");
    EXPECT_EQ(subject.stems[0].file, root / kept.file_path);
    EXPECT_EQ(subject.stems[0].offset_ms, 500);
    EXPECT_TRUE(subject.stems[0].usable);
    EXPECT_FALSE(subject.stems[1].usable);
    EXPECT_TRUE(subject.stems[2].file.empty()) << "a row's path never leads out of the root";
    EXPECT_TRUE(subject.spans.empty());

    recording.format = "wav";
    recording.channel_layout = "mixed";
    recording.file_path = "/etc/passwd";
    subject = service->subjectFor(recording);
    EXPECT_EQ(subject.content_type, "audio/wav");
    EXPECT_FALSE(subject.near_far);
    EXPECT_TRUE(subject.file.empty());
}

TEST_F(TranscriptionServiceTest, ALiveRecogniserTranscribesTheFileItHearsStreamedInOrder) {
    auto script = std::make_shared<core::testing::LiveScript>();
    streamed = std::make_shared<core::StreamedTranscription>(
        "vosk", [script] { return std::make_unique<core::testing::ScriptedLiveRecogniser>(script); }, makePcmReader());
    ProviderConfig local;
    local.type = "vosk";
    local.name = "Vosk here";
    local.endpoint = "ws://127.0.0.1:2700";
    ASSERT_EQ(store.save(local), StoreStatus::ok);
    // One mixed channel goes to the recogniser as it is, and is streamed whole.
    const Recording recording = recorded(3.0, 1);

    ASSERT_EQ(service->transcribe(recording.id, local.id, "en", 0, {}), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(announcements.waitFor(1));
    ASSERT_TRUE(jobReached(JobState::done));

    // The whole recording, mixed to one channel at the wire rate, in order and complete.
    std::vector<std::int16_t> expected;
    ASSERT_TRUE(readPcmForAsr(root / recording.file_path, 16000, expected));
    EXPECT_EQ(script->heard(), expected);
    {
        std::lock_guard lock(script->mutex);
        ASSERT_EQ(script->opened.size(), 1U);
        EXPECT_EQ(script->opened[0].wire.sample_rate, 16000U);
        EXPECT_EQ(script->opened[0].language, "en");
        for (std::size_t i = 0; i < script->chunks.size(); ++i) {
            EXPECT_EQ(script->chunks[i].at, static_cast<std::int64_t>(i) * 200);
        }
    }
    const std::vector<Transcript> stored = transcriptsOf(recording.id);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].provider_type, "vosk");
    ASSERT_EQ(stored[0].segments.size(), 3U);
    EXPECT_EQ(stored[0].segments[2].text, "second 2");
    EXPECT_EQ(stored[0].segments[2].start_ms, 2000);
    EXPECT_EQ(stored[0].audio_ms, 3000);
}

TEST_F(TranscriptionServiceTest, ACancelledJobEndsWithACancelledTranscript) {
    const Recording recording = recorded(1.0);
    provider->script(ScriptedAsrProvider::untilCancelled());
    ASSERT_EQ(service->transcribe(recording.id, recognised.id, {}, 0, {}), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(provider->waitForRequests(1));
    ASSERT_EQ(runner->cancel(onlyJob().id), StoreStatus::ok);
    ASSERT_TRUE(announcements.waitFor(1));
    ASSERT_TRUE(jobReached(JobState::cancelled));
    EXPECT_EQ(announcements.told()[0].status, TranscriptStatus::cancelled);
    EXPECT_EQ(transcriptsOf(recording.id).at(0).status, TranscriptStatus::cancelled);
    EXPECT_EQ(provider->requests().size(), 1U) << "nothing more is sent";
    ASSERT_TRUE(runner->drain(20'000));
    EXPECT_TRUE(workFiles().empty());
}

}  // namespace
}  // namespace tovalin::media
