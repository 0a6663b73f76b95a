#include "tovalin/core/processing/job_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "job_tables.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

extern char** environ;

namespace tovalin::storage {
namespace {

using core::Job;
using core::JobKind;
using core::JobOutcome;
using core::JobPolicy;
using core::JobRunner;
using core::JobState;
using core::StoreStatus;
using core::WallTime;
using testing::at;
using testing::kBase;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

JobOutcome finished(std::int64_t costMicros = 0) {
    JobOutcome outcome;
    outcome.done = true;
    outcome.costMicros = costMicros;
    return outcome;
}

// The shell's policy, except that an idle worker sleeps until it is woken: the tests move the clock by
// hand and wake the workers themselves.
JobPolicy policyWith(std::uint32_t workers, std::uint32_t attempts) {
    JobPolicy policy;
    policy.workers = workers;
    policy.attempts = attempts;
    policy.backoff = {30'000, 900'000, 3.0, 0.2};
    policy.idleWaitMs = 60'000;
    return policy;
}

// One mutex and condition for everything the handlers, the watcher and the test wait on.
class Signals {
public:
    template <typename Change>
    void note(Change change) {
        {
            const std::lock_guard lock(mutex_);
            change();
        }
        changed_.notify_all();
    }
    // Waits for the condition, looking again at every change and at least every few milliseconds
    // (some conditions, like a runner's cancellation check, change without telling).
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::unique_lock lock(mutex_);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            changed_.wait_for(lock, 2ms);
        }
        return true;
    }
    template <typename Read>
    auto read(Read reading) {
        const std::lock_guard lock(mutex_);
        return reading();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

class JobRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("transcription", 1, testing::kJobTables), StoreStatus::ok)
            << store_.lastError();
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    std::unique_ptr<JobRunner> makeRunner(JobPolicy policy, double jitter = 0.5, core::IJobStore* store = nullptr) {
        auto runner = std::make_unique<JobRunner>(
            store != nullptr ? *store : store_, policy, [this] { return WallTime(std::chrono::microseconds(now_.load())); },
            [jitter] { return jitter; });
        runner->watch([this](const Job& job) { signals_.note([&] { watched_.push_back(job); }); });
        return runner;
    }

    void advance(std::chrono::seconds by) { now_ += std::chrono::microseconds(by).count(); }

    Job posted(JobRunner& runner, const std::string& id, std::int64_t priority = 0, JobKind kind = JobKind::transcribe) {
        Job job;
        job.id = id;
        job.kind = kind;
        job.recordingId = "rec-" + id;
        job.priority = priority;
        EXPECT_EQ(runner.post(job), StoreStatus::ok) << store_.lastError();
        return job;
    }

    Job stored(const std::string& id) {
        Job job;
        EXPECT_EQ(store_.job(id, job), StoreStatus::ok) << id;
        return job;
    }

    // Waits until the watcher has been told of the job in a state that passes the test.
    bool watchedUntil(const std::string& id, const std::function<bool(const Job&)>& test) {
        return signals_.waitUntil([&] {
            for (const Job& job : watched_) {
                if (job.id == id && test(job)) {
                    return true;
                }
            }
            return false;
        });
    }
    bool watchedIn(const std::string& id, JobState state) {
        return watchedUntil(id, [state](const Job& job) { return job.state == state; });
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
    std::atomic<std::int64_t> now_{std::chrono::microseconds(std::chrono::seconds(kBase)).count()};
    Signals signals_;
    std::vector<Job> watched_;  // under the signals' mutex
};

// The store as the runner reaches it through a double that changes one of its calls.
class StoreBetween : public core::IJobStore {
public:
    explicit StoreBetween(core::IJobStore& store) : store_(store) {}

    StoreStatus save(Job& job) override { return store_.save(job); }
    StoreStatus job(const std::string& id, Job& out) override { return store_.job(id, out); }
    StoreStatus jobs(const core::JobQuery& query, std::vector<Job>& out) override { return store_.jobs(query, out); }
    StoreStatus claim(WallTime now, Job& out, std::span<const JobKind> skipped) override {
        return store_.claim(now, out, skipped);
    }
    StoreStatus reviveRunning(std::int64_t& count) override { return store_.reviveRunning(count); }
    StoreStatus cancelJob(const std::string& id) override { return store_.cancelJob(id); }
    StoreStatus forgetDone(WallTime before, std::int64_t& count) override { return store_.forgetDone(before, count); }
    StoreStatus forgetJob(const std::string& id) override { return store_.forgetJob(id); }
    StoreStatus ownQueue(bool& owned) override { return store_.ownQueue(owned); }

protected:
    core::IJobStore& store_;
};

// The store, except that a cancellation reaches it only once something else has happened.
class LateCancellingStore final : public StoreBetween {
public:
    LateCancellingStore(core::IJobStore& store, std::function<void(const std::string&)> before)
        : StoreBetween(store), before_(std::move(before)) {}

    StoreStatus cancelJob(const std::string& id) override {
        before_(id);
        return store_.cancelJob(id);
    }

private:
    std::function<void(const std::string&)> before_;
};

// The store on a loaded machine: each look for a job takes longer than the runner's settle.
class SlowClaimingStore final : public StoreBetween {
public:
    using StoreBetween::StoreBetween;

    StoreStatus claim(WallTime now, Job& out, std::span<const JobKind> skipped) override {
        std::this_thread::sleep_for(20ms);
        return store_.claim(now, out, skipped);
    }
};

TEST_F(JobRunnerTest, SeveralWorkersHandleEachOfManyJobsExactlyOnce) {
    constexpr int kJobs = 60;
    auto runner = makeRunner(policyWith(4, 3));
    std::map<std::string, int> runs;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    runner->handle(JobKind::transcribe, [&](const Job& job, const std::function<bool()>&) {
        const int now = ++inside;
        int seen = mostInside.load();
        while (now > seen && !mostInside.compare_exchange_weak(seen, now)) {
        }
        signals_.note([&] { ++runs[job.id]; });
        --inside;
        return finished(5);
    });
    for (int i = 0; i < kJobs / 2; ++i) {
        posted(*runner, "before-" + std::to_string(i), i % 3);
    }
    runner->start();
    for (int i = 0; i < kJobs / 2; ++i) {
        posted(*runner, "after-" + std::to_string(i));
    }
    ASSERT_TRUE(signals_.waitUntil([&] { return runs.size() == static_cast<std::size_t>(kJobs); }));
    ASSERT_TRUE(runner->drain(20'000));

    EXPECT_LE(mostInside.load(), 4);
    std::map<std::string, int> changes;
    signals_.read([&] {
        for (const auto& [id, times] : runs) {
            EXPECT_EQ(times, 1) << id;
        }
        for (const Job& job : watched_) {
            ++changes[job.id];
        }
    });
    for (const auto& [id, count] : changes) {
        EXPECT_EQ(count, 3) << id << ": queued, claimed and done";
    }
    std::vector<Job> all;
    core::JobQuery query;
    query.limit = -1;
    ASSERT_EQ(store_.jobs(query, all), StoreStatus::ok);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kJobs));
    for (const Job& job : all) {
        EXPECT_EQ(job.state, JobState::done) << job.id;
        EXPECT_EQ(job.attempts, 1u) << job.id;
        EXPECT_EQ(job.costMicros, 5) << job.id;
    }
    runner->stop();
    const core::JobTally tally = runner->tally();
    EXPECT_EQ(tally.claimed, static_cast<std::uint64_t>(kJobs));
    EXPECT_EQ(tally.done, static_cast<std::uint64_t>(kJobs));
    EXPECT_EQ(tally.running, 0u);
    EXPECT_EQ(tally.failed + tally.retried + tally.cancelled + tally.unhandled + tally.crashed, 0u);
}

struct BackoffCase {
    const char* name;
    double jitter;
    std::vector<std::int64_t> waits;  // seconds after each failed run
};

void PrintTo(const BackoffCase& backoff, std::ostream* out) { *out << backoff.name; }

class JobRunnerBackoffTest : public JobRunnerTest, public ::testing::WithParamInterface<BackoffCase> {};


// With every look for a job slower than the drain's wake-ups, the workers still come to rest and the
// drain sees the queue quiet, where it once kept them looking until its limit.
TEST_F(JobRunnerTest, ADrainEndsThoughEachLookForAJobIsSlow) {
    SlowClaimingStore slow(store_);
    auto runner = makeRunner(policyWith(4, 3), 0.5, &slow);
    std::atomic<int> handled{0};
    runner->handle(JobKind::transcribe, [&](const Job&, const std::function<bool()>&) {
        signals_.note([&] { ++handled; });
        return finished(5);
    });
    for (int i = 0; i < 8; ++i) {
        posted(*runner, "slow-" + std::to_string(i));
    }
    runner->start();
    ASSERT_TRUE(signals_.waitUntil([&] { return handled.load() == 8; }));
    EXPECT_TRUE(runner->drain(20'000)) << "the drain kept the workers looking";
}
TEST_P(JobRunnerBackoffTest, RetriesAfterGrowingDelaysAndFailsForGoodOnTheLastAttempt) {
    auto runner = makeRunner(policyWith(2, 3), GetParam().jitter);
    int runs = 0;
    runner->handle(JobKind::transcribe, [&](const Job&, const std::function<bool()>&) {
        signals_.note([&] { ++runs; });
        return JobOutcome{.retry = true, .error = "the recogniser is busy", .costMicros = 10};
    });
    posted(*runner, "a");
    runner->start();

    for (std::size_t attempt = 1; attempt <= GetParam().waits.size(); ++attempt) {
        ASSERT_TRUE(watchedUntil("a", [attempt](const Job& job) {
            return job.state == JobState::queued && job.attempts == attempt;
        })) << "attempt " << attempt;
        const Job waiting = stored("a");
        const std::int64_t wait = GetParam().waits[attempt - 1];
        EXPECT_EQ(waiting.nextAttemptAt, WallTime(now_.load() * 1us + std::chrono::seconds(wait)));
        EXPECT_EQ(waiting.error, "the recogniser is busy");

        // One second early nothing runs; on time it runs again.
        advance(std::chrono::seconds(wait - 1));
        runner->wake();
        ASSERT_TRUE(runner->drain(20'000));
        EXPECT_EQ(signals_.read([&] { return runs; }), static_cast<int>(attempt));
        advance(1s);
        runner->wake();
        ASSERT_TRUE(signals_.waitUntil([&] { return runs == static_cast<int>(attempt) + 1; }));
    }
    ASSERT_TRUE(watchedIn("a", JobState::failed));
    const Job failed = stored("a");
    EXPECT_EQ(failed.attempts, 3u);
    EXPECT_EQ(failed.error, "the recogniser is busy");
    EXPECT_EQ(failed.costMicros, 30);
    const core::JobTally tally = runner->tally();
    EXPECT_EQ(tally.retried, 2u);
    EXPECT_EQ(tally.failed, 1u);
}

INSTANTIATE_TEST_SUITE_P(Jitter, JobRunnerBackoffTest,
                         ::testing::Values(BackoffCase{"Middle", 0.5, {30, 90}}, BackoffCase{"Lowest", 0.0, {24, 72}},
                                           BackoffCase{"Highest", 1.0, {36, 108}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(JobRunnerTest, ACancelledQueuedJobNeverRuns) {
    auto runner = makeRunner(policyWith(2, 3));
    std::vector<std::string> runs;
    runner->handle(JobKind::transcribe, [&](const Job& job, const std::function<bool()>&) {
        signals_.note([&] { runs.push_back(job.id); });
        return finished();
    });
    posted(*runner, "cancelled", 5);
    posted(*runner, "kept");
    EXPECT_EQ(runner->cancel("cancelled"), StoreStatus::ok);
    EXPECT_EQ(runner->cancel("nobody"), StoreStatus::missing);
    runner->start();
    ASSERT_TRUE(watchedIn("kept", JobState::done));
    ASSERT_TRUE(runner->drain(20'000));
    EXPECT_EQ(signals_.read([&] { return runs; }), std::vector<std::string>{"kept"});
    EXPECT_EQ(stored("cancelled").state, JobState::cancelled);
    EXPECT_EQ(stored("cancelled").attempts, 0u);
}

// Nobody runs a job that waited in the queue, so the cancellation itself tells the watcher of its end,
// once, whether the workers run or not.
TEST_F(JobRunnerTest, CancellingAQueuedJobTellsTheWatcherOnce) {
    auto runner = makeRunner(policyWith(2, 3));
    runner->handle(JobKind::transcribe, [](const Job&, const std::function<bool()>&) {
        return JobOutcome{.retry = true, .error = "try later"};
    });
    posted(*runner, "before-start");
    EXPECT_EQ(runner->cancel("before-start"), StoreStatus::ok);
    runner->start();
    // One that waits for its next attempt while the workers run.
    posted(*runner, "waiting");
    ASSERT_TRUE(watchedUntil("waiting", [](const Job& job) { return job.state == JobState::queued && job.attempts == 1; }));
    EXPECT_EQ(runner->cancel("waiting"), StoreStatus::ok);
    EXPECT_EQ(runner->cancel("waiting"), StoreStatus::missing);
    ASSERT_TRUE(runner->drain(20'000));
    for (const char* id : {"before-start", "waiting"}) {
        const auto told = signals_.read([&] {
            return std::count_if(watched_.begin(), watched_.end(),
                                 [&](const Job& job) { return job.id == id && job.state == JobState::cancelled; });
        });
        EXPECT_EQ(told, 1) << id;
        EXPECT_TRUE(watchedUntil(id, [&](const Job& job) {
            return job.state == JobState::cancelled && job.recordingId == std::string("rec-") + id;
        })) << id;
    }
    EXPECT_EQ(runner->tally().cancelled, 2u);
}

// The watcher hears of the retry while the worker is still ending its attempt: a cancellation asked
// from that telling ends the job once, and leaves nothing behind for a job posted again under its id.
TEST_F(JobRunnerTest, CancellingAJobFromTheTellingOfItsRetryEndsItOnce) {
    auto runner = makeRunner(policyWith(1, 3));
    std::vector<bool> cancelledAtStart;
    runner->handle(JobKind::transcribe, [&](const Job&, const std::function<bool()>& cancelled) {
        const bool asked = cancelled();
        std::size_t runs = 0;
        signals_.note([&] {
            cancelledAtStart.push_back(asked);
            runs = cancelledAtStart.size();
        });
        return asked || runs == 1 ? JobOutcome{.retry = true, .error = "try later"} : finished();
    });
    std::optional<StoreStatus> cancelling;
    runner->watch([&](const Job& job) {
        signals_.note([&] { watched_.push_back(job); });
        if (job.state == JobState::queued && job.attempts == 1 && !cancelling) {
            const StoreStatus status = runner->cancel(job.id);
            signals_.note([&] { cancelling = status; });
        }
    });
    posted(*runner, "a");
    runner->start();
    ASSERT_TRUE(signals_.waitUntil([&] { return cancelling.has_value(); }));
    EXPECT_EQ(signals_.read([&] { return *cancelling; }), StoreStatus::ok);
    ASSERT_TRUE(runner->drain(20'000));
    EXPECT_EQ(stored("a").state, JobState::cancelled);
    const auto toldCancelled = signals_.read([&] {
        return std::count_if(watched_.begin(), watched_.end(),
                             [](const Job& job) { return job.state == JobState::cancelled; });
    });
    EXPECT_EQ(toldCancelled, 1);
    EXPECT_EQ(runner->tally().cancelled, 1u);

    // Due again by the clock, the cancelled job still does not run; posted anew it runs unhindered.
    advance(1h);
    runner->wake();
    ASSERT_TRUE(runner->drain(20'000));
    EXPECT_EQ(signals_.read([&] { return cancelledAtStart.size(); }), 1u);
    posted(*runner, "a");
    ASSERT_TRUE(signals_.waitUntil([&] { return cancelledAtStart.size() == 2; }));
    ASSERT_TRUE(runner->drain(20'000));
    EXPECT_EQ(signals_.read([&] { return cancelledAtStart; }), (std::vector<bool>{false, false}));
    EXPECT_EQ(stored("a").state, JobState::done);
    EXPECT_EQ(runner->tally().cancelled, 1u);
}

struct RunningCancelCase {
    const char* name;
    bool finishesAnyway;
    JobState state;
    std::string error;
    // The worker writes the job's end before the store hears of the cancellation.
    bool storeHearsLate = false;
};

void PrintTo(const RunningCancelCase& outcome, std::ostream* out) { *out << outcome.name; }

class JobRunnerCancelTest : public JobRunnerTest, public ::testing::WithParamInterface<RunningCancelCase> {};

TEST_P(JobRunnerCancelTest, ARunningHandlerLearnsOfItsCancellation) {
    LateCancellingStore late(store_, [this](const std::string& id) {
        EXPECT_TRUE(watchedIn(id, GetParam().state)) << "the worker never wrote the job's end";
    });
    auto runner = makeRunner(policyWith(2, 3), 0.5, GetParam().storeHearsLate ? &late : nullptr);
    bool started = false;
    runner->handle(JobKind::transcribe, [&](const Job&, const std::function<bool()>& cancelled) {
        signals_.note([&] { started = true; });
        if (!signals_.waitUntil(cancelled)) {
            return JobOutcome{.error = "never cancelled"};
        }
        return JobOutcome{.done = GetParam().finishesAnyway, .retry = true, .error = "stopped on request"};
    });
    posted(*runner, "a");
    runner->start();
    ASSERT_TRUE(signals_.waitUntil([&] { return started; }));
    EXPECT_EQ(runner->cancel("a"), StoreStatus::ok);
    ASSERT_TRUE(watchedIn("a", GetParam().state));
    const Job job = stored("a");
    EXPECT_EQ(job.state, GetParam().state);
    EXPECT_EQ(job.error, GetParam().error);
    EXPECT_EQ(runner->tally().cancelled, GetParam().state == JobState::cancelled ? 1u : 0u);
    EXPECT_EQ(runner->tally().retried, 0u) << "a cancelled job is not tried again";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, JobRunnerCancelTest,
                         ::testing::Values(RunningCancelCase{"StopsThere", false, JobState::cancelled, "stopped on request"},
                                           RunningCancelCase{"FinishedAnyway", true, JobState::done, ""},
                                           RunningCancelCase{"StopsBeforeTheStoreHears", false, JobState::cancelled,
                                                             "stopped on request", true},
                                           RunningCancelCase{"FinishesBeforeTheStoreHears", true, JobState::done, "",
                                                             true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(JobRunnerTest, StoppingPutsJobsInFlightBackWithoutLosingOrRepeatingAny) {
    auto runner = makeRunner(policyWith(2, 3));
    std::atomic<bool> stopped{false};
    std::map<std::string, int> runs;
    std::set<std::string> waiting;
    runner->handle(JobKind::transcribe, [&](const Job& job, const std::function<bool()>& cancelled) {
        signals_.note([&] { ++runs[job.id]; });
        if (stopped || job.id == "quick") {
            return finished();
        }
        signals_.note([&] { waiting.insert(job.id); });
        EXPECT_TRUE(signals_.waitUntil(cancelled));
        // One of the two finishes its work just as the stop comes: that result stands.
        return JobOutcome{.done = job.id == "finishes", .retry = true, .error = "interrupted"};
    });
    posted(*runner, "quick", 10);
    posted(*runner, "finishes", 5);
    posted(*runner, "interrupted", 5);
    posted(*runner, "later-1");
    posted(*runner, "later-2");
    runner->start();
    ASSERT_TRUE(signals_.waitUntil([&] { return waiting.size() == 2; }));
    runner->stop();

    EXPECT_EQ(stored("quick").state, JobState::done);
    EXPECT_EQ(stored("finishes").state, JobState::done);
    const Job interrupted = stored("interrupted");
    EXPECT_EQ(interrupted.state, JobState::queued);
    EXPECT_EQ(interrupted.attempts, 0u) << "the interrupted attempt is given back";
    EXPECT_EQ(interrupted.nextAttemptAt, WallTime{});
    EXPECT_EQ(interrupted.error, "");
    for (const char* id : {"later-1", "later-2"}) {
        EXPECT_EQ(stored(id).state, JobState::queued) << id;
        EXPECT_EQ(stored(id).attempts, 0u) << id;
    }
    core::JobTally tally = runner->tally();
    EXPECT_EQ(tally.claimed, 3u);
    EXPECT_EQ(tally.done, 2u);
    EXPECT_EQ(tally.retried + tally.failed + tally.running, 0u);

    stopped = true;
    runner->start();
    ASSERT_TRUE(watchedIn("later-2", JobState::done));
    ASSERT_TRUE(watchedIn("later-1", JobState::done));
    ASSERT_TRUE(watchedIn("interrupted", JobState::done));
    ASSERT_TRUE(runner->drain(20'000));
    const std::map<std::string, int> expected{
        {"quick", 1}, {"finishes", 1}, {"interrupted", 2}, {"later-1", 1}, {"later-2", 1}};
    EXPECT_EQ(signals_.read([&] { return runs; }), expected);
    EXPECT_EQ(stored("interrupted").attempts, 1u);
}

TEST_F(JobRunnerTest, AJobWhoseServiceIsNotArmedIsPutBackOnceAndItsKindWaitsUntilResumed) {
    auto runner = makeRunner(policyWith(1, 1));
    std::atomic<bool> armed{false};
    std::atomic<int> generateRuns{0};
    runner->handle(JobKind::generate, [&](const Job&, const std::function<bool()>&) {
        ++generateRuns;
        if (!armed) {
            return JobOutcome{.error = "the processing module is off", .putBack = true};
        }
        return finished();
    });
    runner->handle(JobKind::transcribe, [](const Job&, const std::function<bool()>&) { return finished(); });
    posted(*runner, "a", 5, JobKind::generate);
    posted(*runner, "b", 0, JobKind::generate);
    runner->start();
    ASSERT_TRUE(watchedUntil("a", [](const Job& job) {
        return job.state == JobState::queued && job.error == "the processing module is off";
    }));
    EXPECT_TRUE(runner->paused(JobKind::generate));

    // However long the service stays off, no job of its kind is taken again; other kinds go on.
    posted(*runner, "other", 0, JobKind::transcribe);
    ASSERT_TRUE(watchedIn("other", JobState::done));
    for (int minute = 0; minute < 3; ++minute) {
        advance(60s);
        runner->wake();
        ASSERT_TRUE(runner->drain(20'000));
    }
    EXPECT_EQ(generateRuns.load(), 1);
    EXPECT_EQ(runner->tally().claimed, 2u);
    for (const char* id : {"a", "b"}) {
        EXPECT_EQ(stored(id).state, JobState::queued) << id;
        EXPECT_EQ(stored(id).attempts, 0u) << id << ": no attempt is spent while the service is off";
    }

    armed = true;
    runner->resume(JobKind::generate);
    ASSERT_TRUE(watchedIn("a", JobState::done));
    ASSERT_TRUE(watchedIn("b", JobState::done));
    EXPECT_EQ(generateRuns.load(), 3);
    EXPECT_EQ(stored("a").attempts, 1u);
    EXPECT_EQ(runner->tally().failed, 0u);
    EXPECT_FALSE(runner->paused(JobKind::generate));
}

// The service came on while its job was being put back: the kind goes on, and the job runs at once.
TEST_F(JobRunnerTest, AJobPutBackWhileItsKindIsResumedRunsAgainAtOnce) {
    auto runner = makeRunner(policyWith(1, 1));
    std::atomic<bool> resumed{false};
    std::atomic<int> runs{0};
    runner->handle(JobKind::generate, [&](const Job&, const std::function<bool()>&) {
        if (++runs == 1) {
            // Read the switch as off, then the service came on before the answer.
            EXPECT_TRUE(signals_.waitUntil([&] { return resumed.load(); }));
            return JobOutcome{.error = "the processing module is off", .putBack = true};
        }
        return finished();
    });
    runner->pause(JobKind::generate);
    posted(*runner, "a", 0, JobKind::generate);
    runner->start();
    ASSERT_TRUE(runner->drain(20'000));
    EXPECT_EQ(runs.load(), 0) << "a paused kind is not claimed";
    runner->resume(JobKind::generate);
    ASSERT_TRUE(signals_.waitUntil([&] { return runs.load() == 1; }));
    runner->resume(JobKind::generate);
    resumed = true;
    ASSERT_TRUE(watchedIn("a", JobState::done));
    EXPECT_EQ(runs.load(), 2);
    EXPECT_FALSE(runner->paused(JobKind::generate));
}

TEST_F(JobRunnerTest, FailuresOfTheHandlerEndTheJobWithTheirSentence) {
    struct Case {
        const char* id;
        JobKind kind;
        std::string error;
        bool loggedAsError;
    };
    const std::vector<Case> cases = {
        {"plain", JobKind::transcribe, "the recording is no longer there", false},
        {"thrown", JobKind::generate, "this job stopped with an error nobody expected: out of cheese", true},
        {"odd", JobKind::generate, "this job stopped with an error nobody expected", true},
        {"nobody", JobKind::remove, "no handler for this kind of job", false},
    };
    testing::LogCapture log;
    auto runner = makeRunner(policyWith(1, 3));
    runner->handle(JobKind::transcribe, [](const Job&, const std::function<bool()>&) {
        return JobOutcome{.error = "the recording is no longer there"};
    });
    runner->handle(JobKind::generate, [](const Job& job, const std::function<bool()>&) -> JobOutcome {
        if (job.id == "thrown") {
            throw std::runtime_error("out of cheese");
        }
        throw 42;
    });
    for (const Case& c : cases) {
        posted(*runner, c.id, 0, c.kind);
    }
    runner->start();
    for (const Case& c : cases) {
        ASSERT_TRUE(watchedIn(c.id, JobState::failed)) << c.id;
        EXPECT_EQ(stored(c.id).error, c.error) << c.id;
        EXPECT_EQ(stored(c.id).attempts, 1u) << c.id << ": never retried";
        bool logged = false;
        for (const auto& line : log.lines()) {
            logged = logged || (line.level == core::LogLevel::error && line.message == c.error);
        }
        EXPECT_EQ(logged, c.loggedAsError) << c.id;
    }
    const core::JobTally tally = runner->tally();
    EXPECT_EQ(tally.failed, 4u);
    EXPECT_EQ(tally.crashed, 2u);
    EXPECT_EQ(tally.unhandled, 1u);
}

TEST_F(JobRunnerTest, AtStartAJobThatUsedEveryAttemptFailsAndTheOthersRunAgain) {
    for (const auto& [id, attempts] : {std::pair{"spent", 3u}, std::pair{"fresh", 1u}}) {
        Job job;
        job.id = id;
        job.state = JobState::running;
        job.attempts = attempts;
        job.createdAt = at(kBase - 100);
        ASSERT_EQ(store_.save(job), StoreStatus::ok);
    }
    testing::LogCapture log;
    auto runner = makeRunner(policyWith(1, 3));
    std::vector<std::pair<std::string, std::uint32_t>> runs;
    runner->handle(JobKind::transcribe, [&](const Job& job, const std::function<bool()>&) {
        signals_.note([&] { runs.emplace_back(job.id, job.attempts); });
        return finished();
    });
    runner->start();
    ASSERT_TRUE(watchedIn("fresh", JobState::done));
    ASSERT_TRUE(runner->drain(20'000));

    const Job spent = stored("spent");
    EXPECT_EQ(spent.state, JobState::failed);
    EXPECT_EQ(spent.error, "the program stopped while this job ran, and it has no attempts left");
    EXPECT_EQ(spent.attempts, 3u);
    EXPECT_TRUE(watchedIn("spent", JobState::failed));
    EXPECT_EQ(signals_.read([&] { return runs; }), (std::vector<std::pair<std::string, std::uint32_t>>{{"fresh", 2u}}));
    EXPECT_EQ(runner->tally().failed, 1u);
    std::vector<std::string> messages;
    for (const auto& line : log.lines()) {
        if (line.component == "jobs" && line.level <= core::LogLevel::info) {
            messages.push_back(line.message);
        }
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"the program stopped while this job ran, and it has no attempts left",
                                                  "jobs left running by a previous start are queued again"}));
}

TEST_F(JobRunnerTest, DrainingWithoutWorkersLooksForDueJobs) {
    auto runner = makeRunner(policyWith(1, 3));
    EXPECT_TRUE(runner->drain(0)) << "an empty queue";
    Job later;
    later.id = "later";
    later.nextAttemptAt = at(kBase + 10);
    ASSERT_EQ(store_.save(later), StoreStatus::ok);
    EXPECT_TRUE(runner->drain(0)) << "nothing due yet";
    advance(10s);
    EXPECT_FALSE(runner->drain(0)) << "due now";
}

TEST_F(JobRunnerTest, OnlyTheFirstRunnerOnADatabaseRunsItsJobsAndTheOtherMayStillPost) {
    SqliteStore secondStore;
    ASSERT_EQ(secondStore.open(file()), StoreStatus::ok);
    JobRunner second(secondStore, policyWith(2, 3), [this] { return WallTime(std::chrono::microseconds(now_.load())); });
    second.handle(JobKind::transcribe, [](const Job&, const std::function<bool()>&) -> JobOutcome {
        ADD_FAILURE() << "the second runner ran a job";
        return finished();
    });

    auto first = makeRunner(policyWith(2, 3));
    first->handle(JobKind::transcribe, [](const Job&, const std::function<bool()>&) { return finished(); });
    first->start();

    testing::LogCapture log;
    second.start();
    bool said = false;
    for (const auto& line : log.lines()) {
        said = said || (line.component == "jobs" && line.level == core::LogLevel::warning &&
                        line.message == "another program runs the jobs of this database, so this one runs none");
    }
    EXPECT_TRUE(said);

    Job job;
    job.id = "from-the-second";
    ASSERT_EQ(second.post(job), StoreStatus::ok);
    first->wake();
    ASSERT_TRUE(first->drain(20'000));
    EXPECT_EQ(stored("from-the-second").state, JobState::done);
    EXPECT_EQ(second.tally().claimed, 0u);
}

// The child program beside this one: a runner in a process of its own.
class ChildRunner {
public:
    ChildRunner() = default;
    ~ChildRunner() {
        closeInput();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }
    ChildRunner(const ChildRunner&) = delete;
    ChildRunner& operator=(const ChildRunner&) = delete;

    bool launch(const std::filesystem::path& database, const std::string& mode) {
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                     "job_runner_child").string();
        int out[2];
        int in[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        std::string path = database.string();
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), path.data(), const_cast<char*>(mode.c_str()),
                                     nullptr};
        const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        output_ = out[0];
        input_ = in[1];
        if (spawned != 0) {
            pid_ = -1;
            return false;
        }
        return true;
    }

    // The first line the child printed that begins with the prefix; empty when none came in time.
    std::string lineStartingWith(const std::string& prefix) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (std::size_t from = 0;;) {
            for (std::size_t end; (end = text_.find('\n', from)) != std::string::npos; from = end + 1) {
                if (text_.compare(from, prefix.size(), prefix) == 0) {
                    return text_.substr(from, end - from);
                }
            }
            if (!readMore(deadline)) {
                return {};
            }
        }
    }

    // The wait status once the child has ended, or -1 when it does not end in time.
    int ended() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (readMore(deadline)) {
        }
        if (pid_ <= 0 || !eof_) {
            return -1;
        }
        int status = -1;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    void kill() const { ::kill(pid_, SIGKILL); }
    const std::string& output() const { return text_; }

private:
    void closeInput() {
        if (input_ >= 0) {
            ::close(input_);
            input_ = -1;
        }
    }

    // Reads what the child printed; false at the end of its output or once the deadline passes.
    bool readMore(std::chrono::steady_clock::time_point deadline) {
        if (eof_ || output_ < 0) {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{output_, POLLIN, 0};
        if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[512];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got <= 0) {
            eof_ = true;
            return false;
        }
        text_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    int input_ = -1;
    bool eof_ = false;
    std::string text_;
};

bool killedBySigkill(int status) { return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

TEST_F(JobRunnerTest, AJobWhoseProcessWasKilledRunsAgainUnderTheNextOwner) {
    auto runner = makeRunner(policyWith(2, 3));
    std::vector<std::uint32_t> runs;
    runner->handle(JobKind::transcribe, [&](const Job& job, const std::function<bool()>&) {
        signals_.note([&] { runs.push_back(job.attempts); });
        return finished();
    });
    posted(*runner, "a");

    ChildRunner child;
    ASSERT_TRUE(child.launch(file(), "hang"));
    ASSERT_EQ(child.lineStartingWith("running "), "running a 1") << child.output();

    // While the child owns the queue, its running job is not taken from it.
    {
        testing::LogCapture log;
        runner->start();
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().back().message, "another program runs the jobs of this database, so this one runs none");
    }
    EXPECT_EQ(stored("a").state, JobState::running);

    child.kill();
    ASSERT_TRUE(killedBySigkill(child.ended())) << child.output();
    EXPECT_EQ(stored("a").state, JobState::running) << "nobody finished it";

    testing::LogCapture log;
    runner->start();
    ASSERT_TRUE(watchedIn("a", JobState::done));
    EXPECT_EQ(signals_.read([&] { return runs; }), std::vector<std::uint32_t>{2}) << "the killed run counts";
    bool revived = false;
    for (const auto& line : log.lines()) {
        revived = revived || line.message == "jobs left running by a previous start are queued again";
    }
    EXPECT_TRUE(revived);
}

TEST_F(JobRunnerTest, AJobThatKillsItsProcessEveryTimeFailsAfterItsAttempts) {
    auto runner = makeRunner(policyWith(1, 3));
    posted(*runner, "deadly");
    runner.reset();

    for (int attempt = 1; attempt <= 3; ++attempt) {
        ChildRunner child;
        ASSERT_TRUE(child.launch(file(), "crash"));
        EXPECT_EQ(child.lineStartingWith("running "), "running deadly " + std::to_string(attempt)) << child.output();
        ASSERT_TRUE(killedBySigkill(child.ended())) << child.output();
    }
    ChildRunner last;
    ASSERT_TRUE(last.launch(file(), "crash"));
    EXPECT_EQ(last.lineStartingWith("idle"), "idle") << last.output();
    EXPECT_EQ(last.ended(), 0) << last.output();
    EXPECT_EQ(last.output().find("running "), std::string::npos) << last.output();
    EXPECT_NE(last.output().find("log the program stopped while this job ran, and it has no attempts left"),
              std::string::npos)
        << last.output();

    const Job job = stored("deadly");
    EXPECT_EQ(job.state, JobState::failed);
    EXPECT_EQ(job.attempts, 3u);
    EXPECT_EQ(job.error, "the program stopped while this job ran, and it has no attempts left");
}

}  // namespace
}  // namespace tovalin::storage
