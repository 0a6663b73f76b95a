#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "job_tables.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::Job;
using core::JobKind;
using core::JobState;
using core::StoreStatus;
using testing::at;
using testing::kBase;
using testing::kJobTables;
using testing::RawDatabase;

class JobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("transcription", 1, kJobTables), StoreStatus::ok) << store_.lastError();
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    Job saved(const std::string& id, std::int64_t created, std::int64_t priority = 0,
              JobState state = JobState::queued) {
        Job job;
        job.id = id;
        job.recordingId = "rec-" + id;
        job.state = state;
        job.priority = priority;
        job.createdAt = at(created);
        job.updatedAt = at(created);
        EXPECT_EQ(store_.save(job), StoreStatus::ok) << store_.lastError();
        return job;
    }

    std::string claimedId(std::int64_t now) {
        Job job;
        const StoreStatus status = store_.claim(at(now), job);
        return status == StoreStatus::ok ? job.id : std::string(core::toString(status));
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(JobsTest, SavingWithoutAnIdGivesAUuidAndEveryFieldComesBack) {
    Job job;
    job.kind = JobKind::generate;
    job.recordingId = "r";
    job.transcriptId = "t";
    job.providerId = "p";
    job.templateId = "tp";
    job.automationId = "a";
    job.state = JobState::failed;
    job.attempts = 4'000'000'000u;
    job.nextAttemptAt = at(kBase + 9);
    job.error = "it's \"broken\"; DROP TABLE jobs;";
    job.priority = -7;
    job.params = R"({"language":"de"})";
    job.costMicros = 1'234'567'890'123;
    job.createdAt = at(kBase);
    job.updatedAt = at(kBase + 1);
    ASSERT_EQ(store_.save(job), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(job.id.size(), 36u);

    Job read;
    ASSERT_EQ(store_.job(job.id, read), StoreStatus::ok);
    EXPECT_EQ(read, job);
}

TEST_F(JobsTest, TimesAreKeptAsWholeSeconds) {
    Job job = saved("a", kBase);
    job.createdAt = at(kBase, 0);
    job.updatedAt = at(kBase + 3, 999'999);
    job.nextAttemptAt = at(kBase + 5, 500'000);
    ASSERT_EQ(store_.save(job), StoreStatus::ok);
    Job read;
    ASSERT_EQ(store_.job("a", read), StoreStatus::ok);
    EXPECT_EQ(read.updatedAt, at(kBase + 3));
    EXPECT_EQ(read.nextAttemptAt, at(kBase + 5));
}

TEST_F(JobsTest, SavingAgainReplacesEverythingButTheFirstCreationTime) {
    Job job = saved("", kBase);
    const std::string id = job.id;
    job.state = JobState::done;
    job.createdAt = at(kBase + 50);
    job.updatedAt = at(kBase + 60);
    job.error = "later";
    ASSERT_EQ(store_.save(job), StoreStatus::ok);
    EXPECT_EQ(job.id, id);

    Job read;
    ASSERT_EQ(store_.job(id, read), StoreStatus::ok);
    EXPECT_EQ(read.state, JobState::done);
    EXPECT_EQ(read.error, "later");
    EXPECT_EQ(read.updatedAt, at(kBase + 60));
    EXPECT_EQ(read.createdAt, at(kBase));
}

TEST_F(JobsTest, AMissingJobLeavesTheRecordAsItWas) {
    Job out;
    out.error = "untouched";
    EXPECT_EQ(store_.job("nobody", out), StoreStatus::missing);
    EXPECT_EQ(out.error, "untouched");
}

TEST_F(JobsTest, UnknownTextsReadAsTheFirstKindAndState) {
    saved("a", kBase, 0, JobState::done);
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("UPDATE jobs SET kind = 'juggle', state = 'sleeping' WHERE id = 'a';"), SQLITE_OK);
    Job read;
    ASSERT_EQ(store_.job("a", read), StoreStatus::ok);
    EXPECT_EQ(read.kind, JobKind::transcribe);
    EXPECT_EQ(read.state, JobState::queued);
}

TEST_F(JobsTest, TheDeleteKindIsStoredAsItsText) {
    Job job;
    job.kind = JobKind::remove;
    ASSERT_EQ(store_.save(job), StoreStatus::ok);
    RawDatabase raw(file());
    EXPECT_EQ(raw.text("SELECT kind FROM jobs;"), "delete");
    Job read;
    ASSERT_EQ(store_.job(job.id, read), StoreStatus::ok);
    EXPECT_EQ(read.kind, JobKind::remove);
}

struct ClaimOrderCase {
    const char* name;
    struct Queued {
        const char* id;
        std::int64_t created;
        std::int64_t priority;
    };
    std::vector<Queued> queued;
    std::vector<std::string> order;
};

class ClaimOrderTest : public JobsTest, public ::testing::WithParamInterface<ClaimOrderCase> {};

TEST_P(ClaimOrderTest, ClaimsInPriorityThenAgeThenIdOrder) {
    for (const auto& queued : GetParam().queued) {
        saved(queued.id, queued.created, queued.priority);
    }
    std::vector<std::string> order;
    for (std::size_t i = 0; i <= GetParam().queued.size(); ++i) {
        order.push_back(claimedId(kBase + 1000));
    }
    auto expected = GetParam().order;
    expected.emplace_back("missing");
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimOrderTest,
    ::testing::Values(ClaimOrderCase{"TiesGoByIds", {{"b", kBase, 0}, {"c", kBase, 0}, {"a", kBase, 0}}, {"a", "b", "c"}},
                      ClaimOrderCase{"HigherPriorityFirst", {{"old", kBase, 0}, {"new", kBase + 5, 5}}, {"new", "old"}},
                      ClaimOrderCase{"OlderFirst", {{"z", kBase + 1, 1}, {"y", kBase + 2, 1}, {"x", kBase + 3, 1}},
                                     {"z", "y", "x"}},
                      ClaimOrderCase{"NegativePriorityLast", {{"low", kBase, -3}, {"mid", kBase + 9, 0}},
                                     {"mid", "low"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(JobsTest, AJobIsNotClaimedBeforeItsNextAttemptTime) {
    Job job = saved("a", kBase);
    job.nextAttemptAt = at(kBase + 11);
    ASSERT_EQ(store_.save(job), StoreStatus::ok);
    EXPECT_EQ(claimedId(kBase + 10), "missing");
    EXPECT_EQ(claimedId(kBase + 11), "a");
}

// Idle workers look every few seconds; a look that finds nothing due must not queue behind another
// program's write, which would stall the worker for the whole busy timeout.
TEST_F(JobsTest, ALookThatFindsNothingDueDoesNotWaitForAnotherWriter) {
    Job later = saved("later", kBase);
    later.nextAttemptAt = at(kBase + 60);
    ASSERT_EQ(store_.save(later), StoreStatus::ok);
    RawDatabase other(file());
    ASSERT_EQ(other.run("BEGIN IMMEDIATE;"), SQLITE_OK) << other.error();

    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(claimedId(kBase + 10), "missing");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));

    ASSERT_EQ(other.run("COMMIT;"), SQLITE_OK) << other.error();
    EXPECT_EQ(claimedId(kBase + 60), "later");
}

TEST_F(JobsTest, ClaimingSetsRunningCountsTheAttemptAndHandsBackTheStoredRow) {
    saved("a", kBase);
    Job claimed;
    ASSERT_EQ(store_.claim(at(kBase + 20, 700'000), claimed), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(claimed.state, JobState::running);
    EXPECT_EQ(claimed.attempts, 1u);
    EXPECT_EQ(claimed.updatedAt, at(kBase + 20));
    EXPECT_EQ(claimed.recordingId, "rec-a");
    Job stored;
    ASSERT_EQ(store_.job("a", stored), StoreStatus::ok);
    EXPECT_EQ(stored, claimed);
}

TEST_F(JobsTest, OnlyQueuedJobsAreClaimed) {
    for (const JobState state : {JobState::running, JobState::done, JobState::failed, JobState::cancelled}) {
        saved(std::string(core::toString(state)), kBase, 9, state);
    }
    EXPECT_EQ(claimedId(kBase + 1000), "missing");
}

TEST_F(JobsTest, AnEmptyQueueGivesMissingAndLeavesNoTransactionOpen) {
    Job out;
    out.id = "untouched";
    EXPECT_EQ(store_.claim(at(kBase), out), StoreStatus::missing);
    EXPECT_EQ(out.id, "untouched");
    // A second connection that does not wait can take the write lock at once.
    RawDatabase raw(file());
    EXPECT_EQ(raw.run("BEGIN IMMEDIATE; COMMIT;"), SQLITE_OK) << raw.error();
}

TEST_F(JobsTest, AFinishedClaimLeavesNoTransactionOpen) {
    saved("a", kBase);
    EXPECT_EQ(claimedId(kBase), "a");
    RawDatabase raw(file());
    EXPECT_EQ(raw.run("BEGIN IMMEDIATE; COMMIT;"), SQLITE_OK) << raw.error();
}

TEST_F(JobsTest, RevivedJobsAreClaimableAtOnceAndKeepTheirAttempts) {
    Job job = saved("a", kBase);
    job.nextAttemptAt = at(kBase + 500);
    job.attempts = 2;
    ASSERT_EQ(store_.save(job), StoreStatus::ok);
    ASSERT_EQ(claimedId(kBase + 500), "a");
    saved("done", kBase, 0, JobState::done);

    std::int64_t count = -1;
    ASSERT_EQ(store_.reviveRunning(count), StoreStatus::ok);
    EXPECT_EQ(count, 1);
    Job claimed;
    ASSERT_EQ(store_.claim(at(kBase), claimed), StoreStatus::ok);
    EXPECT_EQ(claimed.id, "a");
    EXPECT_EQ(claimed.attempts, 4u);

    Job done;
    ASSERT_EQ(store_.job("done", done), StoreStatus::ok);
    EXPECT_EQ(done.state, JobState::done);
}

TEST_F(JobsTest, CancellingTouchesOnlyQueuedAndRunningJobs) {
    struct Case {
        JobState state;
        StoreStatus expected;
        JobState after;
    };
    const Case cases[] = {
        {JobState::queued, StoreStatus::ok, JobState::cancelled},
        {JobState::running, StoreStatus::ok, JobState::cancelled},
        {JobState::done, StoreStatus::missing, JobState::done},
        {JobState::failed, StoreStatus::missing, JobState::failed},
        {JobState::cancelled, StoreStatus::missing, JobState::cancelled},
    };
    for (const Case& c : cases) {
        const std::string id(core::toString(c.state));
        saved(id, kBase, 0, c.state);
        EXPECT_EQ(store_.cancelJob(id), c.expected) << id;
        Job read;
        ASSERT_EQ(store_.job(id, read), StoreStatus::ok);
        EXPECT_EQ(read.state, c.after) << id;
    }
    EXPECT_EQ(store_.cancelJob("nobody"), StoreStatus::missing);
}

TEST_F(JobsTest, ACancelledJobIsKeptForTheWholeTimeAfterItsCancellation) {
    saved("a", kBase);
    const auto before = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    ASSERT_EQ(store_.cancelJob("a"), StoreStatus::ok);
    Job read;
    ASSERT_EQ(store_.job("a", read), StoreStatus::ok);
    EXPECT_GE(read.updatedAt, before);

    std::int64_t count = -1;
    ASSERT_EQ(store_.forgetDone(at(kBase + 1000), count), StoreStatus::ok);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(store_.job("a", read), StoreStatus::ok);
}

TEST_F(JobsTest, ForgettingDoneJobsLeavesFailedRunningAndRecentOnes) {
    saved("done-old", kBase, 0, JobState::done);
    saved("cancelled-old", kBase, 0, JobState::cancelled);
    saved("done-at-limit", kBase + 100, 0, JobState::done);
    saved("failed-old", kBase, 0, JobState::failed);
    saved("running-old", kBase, 0, JobState::running);
    saved("queued-old", kBase, 0, JobState::queued);

    std::int64_t count = -1;
    ASSERT_EQ(store_.forgetDone(at(kBase + 100, 900'000), count), StoreStatus::ok);
    EXPECT_EQ(count, 2);
    RawDatabase raw(file());
    EXPECT_EQ(raw.column("SELECT id FROM jobs ORDER BY id;"),
              (std::vector<std::string>{"done-at-limit", "failed-old", "queued-old", "running-old"}));
}

TEST_F(JobsTest, ForgettingOneJobRemovesItWhateverItsState) {
    saved("a", kBase, 0, JobState::running);
    EXPECT_EQ(store_.forgetJob("a"), StoreStatus::ok);
    EXPECT_EQ(store_.forgetJob("a"), StoreStatus::missing);
}

TEST_F(JobsTest, ListingNewestFirstWithALimitAppendsToTheList) {
    saved("a", kBase);
    saved("b", kBase + 2);
    saved("c", kBase + 2);
    saved("d", kBase + 1);
    std::vector<Job> found(1);
    core::JobQuery query;
    query.newestFirst = true;
    query.limit = 2;
    ASSERT_EQ(store_.jobs(query, found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(found[0].id.empty());
    EXPECT_EQ(found[1].id, "c");
    EXPECT_EQ(found[2].id, "b");
}

TEST_F(JobsTest, ListingFiltersByKindStateAndRecording) {
    Job generate = saved("g", kBase);
    generate.kind = JobKind::generate;
    ASSERT_EQ(store_.save(generate), StoreStatus::ok);
    saved("done", kBase + 1, 0, JobState::done);
    saved("q1", kBase + 2);
    saved("q2", kBase + 3);

    const auto ids = [this](const core::JobQuery& query) {
        std::vector<Job> found;
        EXPECT_EQ(store_.jobs(query, found), StoreStatus::ok);
        std::vector<std::string> result;
        for (const auto& job : found) {
            result.push_back(job.id);
        }
        return result;
    };
    core::JobQuery query;
    query.limit = -1;
    EXPECT_EQ(ids(query), (std::vector<std::string>{"g", "done", "q1", "q2"}));
    query.kind = JobKind::transcribe;
    EXPECT_EQ(ids(query), (std::vector<std::string>{"done", "q1", "q2"}));
    query.state = JobState::queued;
    EXPECT_EQ(ids(query), (std::vector<std::string>{"q1", "q2"}));
    query.recordingId = "rec-q2";
    EXPECT_EQ(ids(query), (std::vector<std::string>{"q2"}));
    query.recordingId = "' OR 1 = 1 --";
    EXPECT_TRUE(ids(query).empty());
}

TEST_F(JobsTest, AClosedStoreIsUnavailableAndCountsNothing) {
    store_.close();
    Job job;
    std::vector<Job> list;
    std::int64_t count = -1;
    EXPECT_EQ(store_.save(job), StoreStatus::unavailable);
    EXPECT_EQ(store_.job("a", job), StoreStatus::unavailable);
    EXPECT_EQ(store_.jobs({}, list), StoreStatus::unavailable);
    EXPECT_EQ(store_.claim(at(kBase), job), StoreStatus::unavailable);
    EXPECT_EQ(store_.reviveRunning(count), StoreStatus::unavailable);
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(store_.forgetDone(at(kBase), count), StoreStatus::unavailable);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(store_.cancelJob("a"), StoreStatus::unavailable);
    EXPECT_EQ(store_.forgetJob("a"), StoreStatus::unavailable);
}

TEST_F(JobsTest, SeveralConnectionsClaimingAtOnceHandEachJobToExactlyOneWorker) {
    constexpr int kJobs = 80;
    constexpr int kConnections = 4;
    {
        // Filled in one transaction beside the store: quicker than one commit per job.
        RawDatabase raw(file());
        std::string sql = "BEGIN;";
        for (int i = 0; i < kJobs; ++i) {
            sql += "INSERT INTO jobs (id, created_at, priority) VALUES ('job-" + std::to_string(i) + "', " +
                   std::to_string(kBase + i % 7) + ", " + std::to_string(i % 3) + ");";
        }
        ASSERT_EQ(raw.run(sql + "COMMIT;"), SQLITE_OK) << raw.error();
    }
    std::vector<std::unique_ptr<SqliteStore>> stores;
    for (int i = 0; i < kConnections; ++i) {
        stores.push_back(std::make_unique<SqliteStore>());
        ASSERT_EQ(stores.back()->open(file()), StoreStatus::ok) << stores.back()->lastError();
    }

    std::mutex mutex;
    std::map<std::string, int> claims;
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    // Two threads share each connection, so the connection's own lock is exercised too.
    for (int i = 0; i < kConnections * 2; ++i) {
        workers.emplace_back([&, store = stores[static_cast<std::size_t>(i % kConnections)].get()] {
            for (;;) {
                Job job;
                const StoreStatus status = store->claim(at(kBase + 100), job);
                if (status == StoreStatus::missing) {
                    return;
                }
                if (status != StoreStatus::ok) {
                    ++failures;
                    continue;  // busy: try again
                }
                std::lock_guard lock(mutex);
                ++claims[job.id];
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(static_cast<int>(claims.size()), kJobs);
    for (const auto& [id, times] : claims) {
        EXPECT_EQ(times, 1) << id;
    }
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM jobs WHERE state = 'running' AND attempts = 1;"), kJobs);
}

TEST_F(JobsTest, TheFirstStoreToOwnTheQueueKeepsItUntilItCloses) {
    bool owned = false;
    ASSERT_EQ(store_.ownQueue(owned), StoreStatus::ok) << store_.lastError();
    EXPECT_TRUE(owned);
    owned = false;
    EXPECT_EQ(store_.ownQueue(owned), StoreStatus::ok);
    EXPECT_TRUE(owned) << "asking again while owning";

    SqliteStore second;
    ASSERT_EQ(second.open(file()), StoreStatus::ok);
    owned = true;
    EXPECT_EQ(second.ownQueue(owned), StoreStatus::ok);
    EXPECT_FALSE(owned) << "a second connection, even in the same process";
    EXPECT_EQ(testing::permissionBits(file().string() + "-jobs.lock"), 0600u);

    store_.close();
    EXPECT_EQ(second.ownQueue(owned), StoreStatus::ok);
    EXPECT_TRUE(owned);
    EXPECT_EQ(store_.ownQueue(owned), StoreStatus::unavailable);
    EXPECT_FALSE(owned);

    SqliteStore memory;
    ASSERT_EQ(memory.open(":memory:"), StoreStatus::ok);
    EXPECT_EQ(memory.ownQueue(owned), StoreStatus::ok);
    EXPECT_TRUE(owned);
}

}  // namespace
}  // namespace tovalin::storage
