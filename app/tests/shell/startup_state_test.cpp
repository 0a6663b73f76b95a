// The start-up thread and the state it moves on the GUI thread: a stack that starts, one that will
// not, and a telephone that is off.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "start_milestones.h"
#include "startup_state.h"
#include "support/captured_log.h"

namespace tovalin::ui {
namespace {

bool logged(const core::testing::CapturedLog& log, core::LogLevel level, const std::string& message) {
    for (const auto& line : log.lines()) {
        if (line.component == "ui" && line.level == level && line.message == message) {
            return true;
        }
    }
    return false;
}

TEST(StartupThreadAndState, AStartedStackMakesTheStateReadyOnceOnTheGuiThread) {
    shell::StartMilestones milestones;
    StartupState state(&milestones);
    QSignalSpy changed(&state, &StartupState::changed);
    std::atomic<bool> startedElsewhere = false;
    const std::thread::id gui = std::this_thread::get_id();
    StartupThread thread(
        [&] {
            startedElsewhere = std::this_thread::get_id() != gui;
            return std::optional<std::string>();
        },
        state, true);
    EXPECT_FALSE(state.ready());
    ASSERT_TRUE(changed.wait(5000));
    thread.join();
    EXPECT_TRUE(startedElsewhere);
    EXPECT_TRUE(state.ready());
    EXPECT_EQ(state.problem(), "");
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(milestones.held().size(), 1u);
    EXPECT_TRUE(milestones.held()[0].starts_with("start: the sip stack at ")) << milestones.held()[0];
}

TEST(StartupThreadAndState, AStackThatWillNotStartLeavesTheStateNotReadyWithTheProblem) {
    core::testing::CapturedLog log;
    StartupState state;
    QSignalSpy changed(&state, &StartupState::changed);
    StartupThread thread([] { return std::optional<std::string>("no sound device would open"); }, state, true);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(state.ready());
    EXPECT_EQ(state.problem(), "no sound device would open");
    EXPECT_TRUE(logged(log, core::LogLevel::error, "the sip stack would not start: no sound device would open"));
}

TEST(StartupThreadAndState, WithTheTelephoneOffNothingStartsAndTheStateIsReady) {
    core::testing::CapturedLog log;
    StartupState state;
    QSignalSpy changed(&state, &StartupState::changed);
    std::atomic<bool> started = false;
    StartupThread thread(
        [&] {
            started = true;
            return std::optional<std::string>();
        },
        state, false);
    ASSERT_TRUE(changed.wait(5000));
    thread.join();
    EXPECT_FALSE(started);
    EXPECT_TRUE(state.ready());
    EXPECT_TRUE(logged(log, core::LogLevel::info, "the telephone is off: the stack is not started"));
}

TEST(StartupThreadAndState, AnAnswerThatChangesNothingIsNotAnnounced) {
    StartupState state;
    QSignalSpy changed(&state, &StartupState::changed);
    state.theStackStarted(std::string("down"));
    state.theStackStarted(std::string("down"));
    EXPECT_EQ(changed.count(), 1);
    state.theTelephoneIsOff();
    state.theStackStarted(std::nullopt);
    EXPECT_EQ(changed.count(), 2);
}

// The engine loop's probes ask whether the stack runs: only an answer that it started says so, while
// ready also holds with the telephone off.
TEST(StartupThreadAndState, TheStackCountsAsRunningOnlyAfterAStartThatWorked) {
    struct Row {
        const char* answer;
        std::function<void(StartupState&)> give;
        bool ready;
        bool running;
    };
    const std::vector<Row> rows = {
        {"started", [](StartupState& state) { state.theStackStarted(std::nullopt); }, true, true},
        {"would not start", [](StartupState& state) { state.theStackStarted(std::string("down")); }, false,
         false},
        {"off at the start", [](StartupState& state) { state.theTelephoneIsOff(); }, true, false},
        {"switched off", [](StartupState& state) { state.theTelephoneWasSwitchedOff(); }, true, false},
        {"starting again", [](StartupState& state) { state.theStackIsStarting(); }, false, false},
        {"started again", [](StartupState& state) { state.theStackStartedAgain(std::nullopt); }, true, true},
        {"would not start again",
         [](StartupState& state) { state.theStackStartedAgain(std::string("down")); }, false, false},
    };
    const core::testing::CapturedLog quiet;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // From a stack that ran, and from one that never did.
        for (const bool ranBefore : {true, false}) {
            StartupState state;
            if (ranBefore) {
                state.theStackStarted(std::nullopt);
            }
            row.give(state);
            EXPECT_EQ(state.ready(), row.ready);
            EXPECT_EQ(state.stackRunning(), row.running);
        }
    }
}

TEST(StartupThreadAndState, AnAnswerStillQueuedWhenTheStateGoesIsNeverRun) {
    core::testing::CapturedLog log;
    auto state = std::make_unique<StartupState>();
    {
        StartupThread thread([] { return std::optional<std::string>("late"); }, *state, true);
    }
    // The thread has ended and its answer waits in the queue; the state goes before it runs.
    state.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.messages("ui").empty());
}

}  // namespace
}  // namespace tovalin::ui
