// What the generation and road tests stand on: a scripted model on 127.0.0.1 configured as the
// default language model of a real database, a recording with its transcript, the road wired as the
// program wires it, a clock the test moves and a captured log.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/processing_road.h"
#include "support/captured_log.h"
#include "support/scripted_service.h"
#include "support/processing_database.h"
#include "tovalin/core/processing/exchange_log.h"

namespace tovalin::http::testing {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class RoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::exchange::forgetAll();
        ASSERT_TRUE(chat_.start());
        model_ = configured(chat_, "openai", {}, true);
    }
    void TearDown() override {
        chat_.release();
        road_.runner.stop();
        core::exchange::forgetAll();
    }

    // A language model at the scripted service, priced in millionths per million tokens.
    core::ProviderConfig configured(const ScriptedService& service, const std::string& type, Pairs params,
                                    bool isDefault, std::int64_t inPrice = 2'000'000,
                                    std::int64_t outPrice = 10'000'000) {
        core::ProviderConfig provider;
        provider.kind = core::ProviderKind::llm;
        provider.type = type;
        provider.name = "Scripted " + type;
        provider.endpoint = service.address();
        provider.model = type == "anthropic" ? "claude-haiku-4-5" : "gpt-4o-mini";
        provider.params = std::move(params);
        provider.in_price_micros = inPrice;
        provider.out_price_micros = outPrice;
        provider.currency = "EUR";
        provider.has_secret = true;
        provider.is_default = isDefault;
        EXPECT_EQ(db_.store.save(provider), core::StoreStatus::ok) << db_.store.lastError();
        return provider;
    }

    // The one job of the recording that the action queued.
    core::Job jobQueuedBy(const std::string& recordingId, const std::function<void()>& action) {
        std::set<std::string> before;
        for (const core::Job& job : jobsOf(recordingId)) {
            before.insert(job.id);
        }
        action();
        std::vector<core::Job> added;
        for (const core::Job& job : jobsOf(recordingId)) {
            if (!before.contains(job.id)) {
                added.push_back(job);
            }
        }
        EXPECT_EQ(added.size(), 1U);
        return added.empty() ? core::Job{} : added.front();
    }
    std::vector<core::Job> jobsOf(const std::string& recordingId) {
        core::JobQuery query;
        query.recordingId = recordingId;
        query.limit = -1;
        std::vector<core::Job> jobs;
        EXPECT_EQ(db_.store.jobs(query, jobs), core::StoreStatus::ok);
        return jobs;
    }
    std::vector<core::Artifact> artifactsOf(const std::string& recordingId) {
        core::ArtifactQuery query;
        query.recordingId = recordingId;
        std::vector<core::Artifact> artifacts;
        EXPECT_EQ(db_.store.artifacts(query, artifacts), core::StoreStatus::ok);
        return artifacts;
    }
    core::Artifact artifact(const std::string& id) {
        core::Artifact read;
        EXPECT_EQ(db_.store.artifact(id, read), core::StoreStatus::ok) << id;
        return read;
    }
    // What a program stopped in the middle of the job's answer leaves: its artifact, still running.
    void artifactLeftRunning(const core::Job& job, core::ArtifactKind kind) {
        core::Artifact left;
        left.id = job.id;
        left.recordingId = job.recordingId;
        left.kind = kind;
        left.status = core::ArtifactStatus::running;
        ASSERT_EQ(db_.store.save(left), core::StoreStatus::ok);
    }
    core::Recording stored(const std::string& id) {
        core::Recording read;
        EXPECT_EQ(db_.store.recording(id, read), core::StoreStatus::ok);
        return read;
    }
    core::UsageTotals usageOf(const std::string& recordingId) {
        core::UsageTotals totals;
        EXPECT_EQ(db_.store.usageFor(recordingId, totals), core::StoreStatus::ok);
        return totals;
    }
    // The codes of the rules noted as fired for the recording, sorted.
    std::vector<std::string> rulesThatRan(const std::string& recordingId) {
        std::vector<core::AutomationRun> runs;
        EXPECT_EQ(db_.store.runsFor(recordingId, runs), core::StoreStatus::ok);
        std::vector<std::string> codes;
        for (const core::AutomationRun& run : runs) {
            core::Automation rule;
            EXPECT_EQ(db_.store.automation(run.automationId, rule), core::StoreStatus::ok);
            codes.push_back(rule.code);
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    // A line of the log with that message; the first one, or an empty line.
    core::testing::CapturingSink::Line logLine(const std::string& message) const {
        for (const auto& line : log_.lines()) {
            if (line.message == message) {
                return line;
            }
        }
        return {};
    }
    std::size_t logCount(const std::string& message) const {
        std::size_t count = 0;
        for (const auto& line : log_.lines()) {
            count += line.message == message ? 1 : 0;
        }
        return count;
    }
    // Waits (bounded) for the runner to have nothing left to do.
    void settle() { ASSERT_TRUE(road_.runner.drain(20'000)); }

    // Mid-May 2024 when the test starts, running on with the steady clock, moved on by `later`.
    core::WallTime now() const {
        return core::WallTime{std::chrono::seconds(1'715'774'400)} + later_.load() +
               std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     started_);
    }
    // Polls (bounded) until the job satisfies the test; the job as last read.
    core::Job waitForJob(const std::string& id, const std::function<bool(const core::Job&)>& test) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        core::Job job;
        while (db_.store.job(id, job) != core::StoreStatus::ok || !test(job)) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "job " << id << " stayed " << core::toString(job.state);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return job;
    }

    core::testing::CapturedLog log_;
    ScriptedService chat_;
    core::testing::ProcessingDatabase db_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::atomic<std::chrono::microseconds> later_{std::chrono::microseconds{0}};
    ProcessingRoad road_{db_.store, roadPolicy(2, 3), [this] { return now(); }};
    core::ProviderConfig model_;
    core::Recording recording_ = db_.recording();
    core::Transcript transcript_ = db_.transcript(
        recording_.id, {"Hello, this is support, how can I help?", "I was charged twice and want a refund."});
};

}  // namespace tovalin::http::testing
