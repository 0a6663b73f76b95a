#include "tovalin/core/telephony/redial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/memory_call_log.h"
#include "support/manual_scheduler.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/foundation/metrics.h"

namespace tovalin::core {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::ManualScheduler;
using testing::MemoryCallLog;

// Takes every request and answers nothing: the test reports each call's progress itself.
class ScriptedCallBackend final : public ICallBackend {
public:
    void setCallObserver(Observer*) override {}
    void placeCall(const std::string& callId, const std::string&, const std::string&) override {
        placed.push_back(callId);
    }
    void noteSeance(const std::string&, const std::string&) override {}
    void answerCall(const std::string&) override {}
    void rejectCall(const std::string&, std::int32_t) override {}
    void refuseIncomingCalls(bool) override {}
    void refuseSecondCalls(bool) override {}
    void hangUpCall(const std::string& callId) override { hungUp.push_back(callId); }
    void setCallMuted(const std::string&, bool) override {}
    void holdCall(const std::string&) override {}
    void resumeCall(const std::string&) override {}
    void routeAudioTo(const std::vector<std::string>&) override {}
    void reconnectAudio() override {}
    void transferCall(const std::string&, const std::string&) override {}
    void transferCallToCall(const std::string&, const std::string&) override {}
    void sendDtmf(const std::string&, char, DtmfTransport) override {}
    std::optional<CallMediaStats> callMediaStats(const std::string&) const override { return std::nullopt; }

    std::vector<std::string> placed;
    std::vector<std::string> hungUp;
};

constexpr char account[] = "account-1";
constexpr char target[] = "sip:201@pbx.example";

class RedialTest : public ::testing::Test {
protected:
    void SetUp() override { MetricRegistry::instance().reset(); }
    void TearDown() override { MetricRegistry::instance().reset(); }

    // Builds the controllers as the engine host wires them: redial hears every snapshot first.
    void build(CallPolicy callPolicy = noRingTimeout(), RedialPolicy policy = {}) {
        calls = std::make_unique<CallController>(
            backend, scheduler, callPolicy,
            [this](const CallInfo& call) {
                snapshots.push_back(call);
                if (redial) {
                    redial->onCallChanged(call);
                }
                historian.observe(call);
            },
            [this] { return wallNow; });
        redial = std::make_unique<RedialController>(*calls, scheduler, policy,
                                                    [this](const RedialController::State& state) { states.push_back(state); });
    }

    static CallPolicy noRingTimeout() {
        CallPolicy policy;
        policy.ringTimeout = 0;
        return policy;
    }

    void progress(const std::string& id, CallStage stage, std::int32_t code, bool endedHere = false) {
        CallProgress report;
        report.callId = id;
        report.stage = stage;
        report.sipCode = code;
        report.endedHere = endedHere;
        calls->onCallProgress(report);
    }
    void endLatest(std::int32_t code) { progress(backend.placed.back(), CallStage::disconnected, code); }

    const RedialController::State& state() const { return states.back(); }

    std::vector<std::string> redialMessages() const { return captured.messages("redial"); }

    CapturedLog captured;
    ScriptedCallBackend backend;
    ManualScheduler scheduler;
    WallTime wallNow{std::chrono::seconds(1'700'000'000)};
    MemoryCallLog log;
    CallHistorian historian{log, scheduler, [this] { return wallNow; }};
    std::vector<CallInfo> snapshots;
    std::vector<RedialController::State> states;
    std::unique_ptr<CallController> calls;
    std::unique_ptr<RedialController> redial;
};

TEST(RedialTexts, OutcomeTextsAndWhichEndingsAreWorthAnotherTry) {
    EXPECT_EQ(toString(RedialOutcome::gotThrough), "got-through");
    EXPECT_EQ(toString(RedialOutcome::cancelled), "cancelled");
    EXPECT_EQ(toString(RedialOutcome::refused), "refused");
    EXPECT_EQ(toString(RedialOutcome::gaveUp), "gave-up");
    EXPECT_EQ(toString(static_cast<RedialOutcome>(4)), "unknown");

    for (std::int32_t value = 0; value <= 22; ++value) {
        const auto reason = static_cast<CallEndReason>(value);
        const bool expected = reason == CallEndReason::busy || reason == CallEndReason::noAnswer ||
                              reason == CallEndReason::unavailable || reason == CallEndReason::serverError ||
                              reason == CallEndReason::unreachable || reason == CallEndReason::noNetwork;
        EXPECT_EQ(RedialController::worthRedialling(reason), expected) << toString(reason);
    }
}

TEST_F(RedialTest, StartPlacesTheFirstAttemptAtOnce) {
    build();
    redial->start(account, target, "201", "call-origin");
    ASSERT_EQ(backend.placed.size(), 1U);
    const RedialController::State& now = state();
    EXPECT_TRUE(now.active);
    EXPECT_EQ(now.account, account);
    EXPECT_EQ(now.target, target);
    EXPECT_EQ(now.dialled, "201");
    EXPECT_EQ(now.origin, "call-origin");
    EXPECT_EQ(now.attempt, 1);
    EXPECT_EQ(now.currentCall, backend.placed[0]);
    EXPECT_EQ(now.lastCall, backend.placed[0]);
    EXPECT_FALSE(now.nextAttemptAt);
    EXPECT_FALSE(now.outcome);
    EXPECT_EQ(now.giveUpAt, scheduler.now() + 1800s);
    ASSERT_FALSE(redialMessages().empty());
    EXPECT_EQ(redialMessages().front(), "redialling sip:201@pbx.example until it gets through");
    EXPECT_EQ(captured.lines().front().attributes.at("line"), account);
}

TEST_F(RedialTest, EmptyDialledTextMeansTheTarget) {
    build();
    redial->start(account, target, "", "");
    EXPECT_EQ(state().dialled, target);
    EXPECT_EQ(snapshots.front().dialed, target);
}

TEST_F(RedialTest, AttemptsCarryTheirNumberAndOnlyTheFirstTheOrigin) {
    build();
    redial->start(account, target, "201", "call-origin");
    for (int n = 0; n < 2; ++n) {
        endLatest(486);
        scheduler.advance(15s);
    }
    ASSERT_EQ(backend.placed.size(), 3U);
    std::vector<std::pair<std::int32_t, std::string>> carried;
    for (const CallInfo& call : snapshots) {
        if (call.state == CallState::dialing) {
            carried.emplace_back(call.attempt, call.redialOf);
        }
    }
    EXPECT_EQ(carried, (std::vector<std::pair<std::int32_t, std::string>>{{1, "call-origin"}, {2, ""}, {3, ""}}));
}

// How each ending of an attempt is met.
struct EndingCase {
    const char* name;
    std::int32_t sipCode;
    bool rang;
    bool endedHere;
    bool triesAgain;
    const char* line;  // the stopping line, when it stops
};

class RedialEndingTest : public RedialTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RedialEndingTest, MeetsTheEndingOfAnAttempt) {
    const EndingCase& ending = GetParam();
    build();
    redial->start(account, target, "201", "");
    const std::string first = backend.placed.back();
    if (ending.rang) {
        progress(first, CallStage::early, 180);
        EXPECT_TRUE(state().rang);
    }
    const auto endedAt = scheduler.now();
    progress(first, CallStage::disconnected, ending.sipCode, ending.endedHere);

    EXPECT_EQ(state().currentCall, "");
    EXPECT_EQ(state().lastCall, first);
    if (ending.triesAgain) {
        EXPECT_TRUE(state().active);
        EXPECT_FALSE(state().outcome);
        ASSERT_TRUE(state().nextAttemptAt);
        EXPECT_EQ(*state().nextAttemptAt, endedAt + 15s);
        scheduler.advance(14'999ms);
        EXPECT_EQ(backend.placed.size(), 1U);
        scheduler.advance(1ms);
        ASSERT_EQ(backend.placed.size(), 2U);
        EXPECT_EQ(state().attempt, 2);
        EXPECT_FALSE(state().rang) << "a new attempt has not rung yet";
    } else {
        EXPECT_FALSE(state().active);
        EXPECT_EQ(state().outcome, RedialOutcome::refused);
        EXPECT_EQ(redialMessages().back(), ending.line);
        EXPECT_EQ(captured.lines().back().attributes.at("call"), first);
        EXPECT_EQ(scheduler.pendingCount(), 0U);
        scheduler.advance(1h);
        EXPECT_EQ(backend.placed.size(), 1U);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfEnding, RedialEndingTest,
    ::testing::Values(
        EndingCase{"busy", 486, true, false, true, ""},
        EndingCase{"unavailable", 480, false, false, true, ""},
        EndingCase{"serverError", 503, true, false, true, ""},
        EndingCase{"unreachable", 0, false, false, true, ""},
        EndingCase{"noAnswerWithoutRinging", 408, false, false, true, ""},
        EndingCase{"noAnswerAfterRinging", 408, true, false, false, "stopping: it rang and nobody picked up"},
        EndingCase{"declined", 603, true, false, false,
                   "stopping: declined is not an outcome another call would change"},
        EndingCase{"numberNotFound", 404, false, false, false,
                   "stopping: number-not-found is not an outcome another call would change"},
        EndingCase{"hungUpHere", 0, true, true, false,
                   "stopping: local-hangup is not an outcome another call would change"},
        EndingCase{"remoteHangup", 200, false, false, false,
                   "stopping: remote-hangup is not an outcome another call would change"}),
    [](const ::testing::TestParamInfo<EndingCase>& row) { return std::string(row.param.name); });

TEST_F(RedialTest, RingTimeoutAfterRingingIsRefusedButWithoutRingingIsTriedAgain) {
    CallPolicy withTimeout;
    withTimeout.ringTimeout = 60000;
    build(withTimeout);
    redial->start(account, target, "201", "");
    scheduler.advance(60s);  // never rang: no-answer is worth another try
    EXPECT_TRUE(state().active);
    scheduler.advance(15s);
    ASSERT_EQ(backend.placed.size(), 2U);
    progress(backend.placed.back(), CallStage::early, 180);
    scheduler.advance(60s);
    EXPECT_EQ(state().outcome, RedialOutcome::refused);
    EXPECT_EQ(redialMessages().back(), "stopping: it rang and nobody picked up");
}

TEST_F(RedialTest, AnsweredAttemptGetsThrough) {
    build();
    redial->start(account, target, "201", "");
    endLatest(486);
    scheduler.advance(15s);
    progress(backend.placed.back(), CallStage::early, 180);
    progress(backend.placed.back(), CallStage::confirmed, 200);
    EXPECT_FALSE(state().active);
    EXPECT_EQ(state().outcome, RedialOutcome::gotThrough);
    EXPECT_EQ(redialMessages().back(), "got through to sip:201@pbx.example on attempt 2");
    EXPECT_EQ(captured.lines().back().attributes.at("call"), backend.placed.back());
    // The call that got through ending later starts nothing.
    endLatest(200);
    scheduler.advance(1h);
    EXPECT_EQ(backend.placed.size(), 2U);
}

TEST_F(RedialTest, BusyTargetIsTriedEveryIntervalUntilItGivesUpAndHistoryKeepsOneRow) {
    build();
    // The user's own call ends busy; the run starts from it.
    const std::string own = calls->place(account, target, "201", 0, "", "");
    const WallTime ownSeen = wallNow;
    progress(own, CallStage::disconnected, 486);
    ASSERT_EQ(log.rows.size(), 1U);

    const auto started = scheduler.now();
    redial->start(account, target, "201", own);
    while (state().active) {
        ASSERT_LT(backend.placed.size(), 200U);
        wallNow += 15s;
        endLatest(486);
        scheduler.advance(15s);
    }
    EXPECT_EQ(state().outcome, RedialOutcome::gaveUp);
    EXPECT_EQ(scheduler.now(), started + 1800s) << "given up at the first due attempt at the give-up time";
    const std::int32_t attempts = state().attempt;
    EXPECT_EQ(attempts, 120);
    EXPECT_EQ(backend.placed.size(), 121U);
    EXPECT_EQ(redialMessages().back(), "giving up on sip:201@pbx.example after 120 attempts");
    for (const auto& scheduled : scheduler.scheduled()) {
        EXPECT_EQ(scheduled.delayMs, 15000);
    }

    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(log.rows[0].attempts, 121);
    EXPECT_EQ(log.rows[0].startedAt, ownSeen);
    EXPECT_EQ(log.rows[0].endReason, CallEndReason::busy);
    EXPECT_EQ(log.rows[0].callId, snapshots.back().uuid);
}

TEST_F(RedialTest, WaitsForTheLineAndTriesTheMomentTheOtherCallEnds) {
    build();
    const std::string other = calls->place(account, "sip:300@pbx.example", "300", 0, "", "");
    progress(other, CallStage::confirmed, 200);

    redial->start(account, target, "201", "");
    EXPECT_EQ(backend.placed.size(), 1U) << "only the user's own call";
    EXPECT_TRUE(state().waitingForLine);
    EXPECT_EQ(state().attempt, 0);
    ASSERT_TRUE(state().nextAttemptAt);
    EXPECT_EQ(*state().nextAttemptAt, scheduler.now() + 15s);

    // A look at the line while it is still taken waits again.
    scheduler.advance(15s);
    EXPECT_EQ(backend.placed.size(), 1U);
    EXPECT_TRUE(state().waitingForLine);

    scheduler.advance(4s);
    progress(other, CallStage::disconnected, 200);
    ASSERT_EQ(backend.placed.size(), 2U) << "placed at once, not at the next timer";
    EXPECT_FALSE(state().waitingForLine);
    EXPECT_FALSE(state().nextAttemptAt);
    EXPECT_EQ(state().attempt, 1);
    scheduler.advance(11s);
    EXPECT_EQ(backend.placed.size(), 2U) << "the waiting timer was dropped";
}

TEST_F(RedialTest, AttemptThatCannotBePlacedWaitsAndTriesAgain) {
    CallPolicy noRoom = noRingTimeout();
    noRoom.callLimit = 0;
    build(noRoom, RedialPolicy{1000, 2500});
    redial->start(account, target, "201", "");
    EXPECT_TRUE(state().active);
    EXPECT_TRUE(state().waitingForLine);
    EXPECT_EQ(state().currentCall, "");
    EXPECT_EQ(state().lastCall, "");
    const auto messages = redialMessages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[1], "attempt 1 could not be placed; waiting for the line");
    EXPECT_EQ(captured.lines().back().level, LogLevel::warning);

    scheduler.advance(1s);
    EXPECT_EQ(state().attempt, 2);
    scheduler.advance(2s);
    EXPECT_EQ(state().outcome, RedialOutcome::gaveUp);
    EXPECT_EQ(redialMessages().back(), "giving up on sip:201@pbx.example after 3 attempts");
}

TEST_F(RedialTest, CancelStopsARunAndDoesNothingWhenIdle) {
    build();
    redial->cancel();
    EXPECT_TRUE(states.empty()) << "nothing to report";

    redial->start(account, target, "201", "");
    endLatest(486);
    ASSERT_EQ(scheduler.pendingCount(), 1U);
    redial->cancel();
    EXPECT_FALSE(state().active);
    EXPECT_EQ(state().outcome, RedialOutcome::cancelled);
    EXPECT_FALSE(state().nextAttemptAt);
    EXPECT_EQ(scheduler.pendingCount(), 0U);

    const std::size_t reported = states.size();
    redial->cancel();
    EXPECT_EQ(states.size(), reported);
    scheduler.advance(1h);
    EXPECT_EQ(backend.placed.size(), 1U);
}

TEST_F(RedialTest, LengtheningTheGiveUpTimeMovesItAndKeepsTheArmedTimer) {
    build();
    redial->start(account, target, "201", "");
    const auto giveUpAt = state().giveUpAt;
    endLatest(486);
    const auto due = *state().nextAttemptAt;

    redial->setPolicy(RedialPolicy{60000, 1800000 + 600000});
    scheduler.advanceTo(due);
    EXPECT_EQ(backend.placed.size(), 2U) << "the armed timer kept its time";
    EXPECT_EQ(state().giveUpAt, giveUpAt + 10min);
    endLatest(486);
    EXPECT_EQ(*state().nextAttemptAt, scheduler.now() + 60s) << "the new interval from the next arming";
}

TEST_F(RedialTest, PolicyChangeWhileIdleMovesNothing) {
    build();
    redial->setPolicy(RedialPolicy{1000, 5000});
    redial->start(account, target, "201", "");
    EXPECT_EQ(state().giveUpAt, scheduler.now() + 5s);
}

TEST_F(RedialTest, StartDuringARunReplacesItUnreported) {
    build();
    redial->start(account, target, "201", "");
    endLatest(486);
    redial->start(account, "sip:202@pbx.example", "202", "");
    EXPECT_FALSE(std::any_of(states.begin(), states.end(), [](const auto& s) { return s.outcome.has_value(); }));
    EXPECT_EQ(state().attempt, 1);
    EXPECT_EQ(state().target, "sip:202@pbx.example");
    scheduler.advance(15s);
    EXPECT_EQ(backend.placed.size(), 2U) << "the old run's timer is gone";
}

TEST_F(RedialTest, DestroyingTheControllerCancelsItsTimer) {
    build();
    redial->start(account, target, "201", "");
    endLatest(486);
    const std::size_t reported = states.size();
    redial.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    scheduler.advance(1h);
    EXPECT_EQ(backend.placed.size(), 1U);
    EXPECT_EQ(states.size(), reported);
}

}  // namespace
}  // namespace tovalin::core
