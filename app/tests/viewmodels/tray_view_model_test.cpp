// The tray's one view of the phone: the reduction as a table, then over the real accounts and call
// view models with a registrar and a SIPp caller.
#include <QSignalSpy>

#include "call_view_model_support.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/tray_view_model.h"

namespace tovalin::ui::testing {
namespace {

using Status = TrayViewModel::Status;
using LineState = AccountsViewModel::State;
using core::CallState;

AccountsViewModel::Line trayLine(const char* label, bool enabled, LineState state) {
    return {label, enabled, state};
}

struct CallFacts {
    CallState state;
    const char* name;
    bool held = false;
    bool remoteHeld = false;
    bool muted = false;
    bool answering = false;
};

std::vector<core::CallInfo> callsOf(const std::vector<CallFacts>& facts) {
    std::vector<core::CallInfo> calls;
    for (const CallFacts& fact : facts) {
        core::CallInfo call;
        call.id = "c" + std::to_string(calls.size());
        call.state = fact.state;
        call.remoteName = fact.name;
        call.remoteUri = std::string("sip:") + fact.name + "@example.test";
        call.held = fact.held;
        call.remoteHeld = fact.remoteHeld;
        call.muted = fact.muted;
        call.answering = fact.answering;
        calls.push_back(call);
    }
    return calls;
}

TEST(TrayPresentation, CountsOnlySwitchedOnLinesAndNamesTheFirstThatFailed) {
    struct Row {
        const char* what;
        std::vector<AccountsViewModel::Line> lines;
        Status status;
        int lines_;
        int connected;
        int failed;
        const char* lineLabel;
    };
    const std::vector<Row> rows = {
        {"no lines", {}, Status::Offline, 0, 0, 0, ""},
        {"one still registering",
         {trayLine("a", true, LineState::Registering)},
         Status::Offline,
         1,
         0,
         0,
         ""},
        {"all registered, a switched-off one failed",
         {trayLine("a", true, LineState::Registered), trayLine("off", false, LineState::Failed)},
         Status::Connected,
         1,
         1,
         0,
         ""},
        {"none registered, two failed",
         {trayLine("first", true, LineState::Failed), trayLine("second", true, LineState::Failed)},
         Status::Failing,
         2,
         0,
         2,
         "first"},
        {"one of two registered, the other failed",
         {trayLine("up", true, LineState::Registered), trayLine("down", true, LineState::Failed)},
         Status::Degraded,
         2,
         1,
         1,
         "down"},
        {"one of two registered, the other on its way",
         {trayLine("up", true, LineState::Registered), trayLine("soon", true, LineState::Registering)},
         Status::Degraded,
         2,
         1,
         0,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const TrayPresentation shown = trayPresentation(row.lines, {}, 0, false);
        EXPECT_EQ(shown.status, static_cast<int>(row.status));
        EXPECT_EQ(shown.lines, row.lines_);
        EXPECT_EQ(shown.connected, row.connected);
        EXPECT_EQ(shown.failed, row.failed);
        EXPECT_EQ(shown.lineLabel, QString::fromUtf8(row.lineLabel));
        EXPECT_FALSE(shown.canHangUp);
        EXPECT_TRUE(shown.callLabel.isEmpty());
    }
}

TEST(TrayPresentation, PresentsTheTalkingCallBeforeAHeldOneAndAHeldOneBeforeOneGoingOut) {
    struct Row {
        const char* what;
        std::vector<CallFacts> calls;
        const char* callLabel;
        bool ringing;
        bool inCall;
        bool held;
        bool muted;
        bool canHangUp;
        bool canMute;
    };
    const std::vector<Row> rows = {
        {"no call", {}, "", false, false, false, false, false, false},
        {"an ended call is no call",
         {{CallState::ended, "gone"}},
         "",
         false,
         false,
         false,
         false,
         false,
         false},
        {"one going out", {{CallState::ringingOut, "out"}}, "out", false, false, false, false, true, false},
        {"held here, then one going out",
         {{CallState::ringingOut, "out"}, {CallState::active, "waiting", true}},
         "waiting",
         false,
         true,
         true,
         false,
         true,
         true},
        {"held by the far end is not held here",
         {{CallState::active, "parked", false, true}},
         "parked",
         false,
         true,
         false,
         false,
         true,
         true},
        {"the talking call wins over an earlier held one and keeps its mute",
         {{CallState::active, "waiting", true}, {CallState::active, "talking", false, false, true}},
         "talking",
         false,
         true,
         false,
         true,
         true,
         true},
        {"a ringing call names itself while another talks",
         {{CallState::active, "talking"}, {CallState::ringingIn, "caller"}},
         "caller",
         true,
         true,
         false,
         false,
         true,
         true},
        {"a call answered here and still connecting is hung up, not answered or refused",
         {{CallState::ringingIn, "connecting", false, false, false, true}},
         "connecting",
         false,
         false,
         false,
         false,
         true,
         false},
    };
    const std::vector<AccountsViewModel::Line> up = {trayLine("up", true, LineState::Registered)};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const TrayPresentation shown = trayPresentation(up, callsOf(row.calls), 0, false);
        EXPECT_EQ(shown.callLabel, QString::fromUtf8(row.callLabel));
        EXPECT_EQ(shown.ringing, row.ringing);
        EXPECT_EQ(shown.canAnswer, row.ringing);
        EXPECT_EQ(shown.canReject, row.ringing);
        EXPECT_EQ(shown.inCall, row.inCall);
        EXPECT_EQ(shown.held, row.held);
        EXPECT_EQ(shown.muted, row.muted);
        EXPECT_EQ(shown.canHangUp, row.canHangUp);
        EXPECT_EQ(shown.canMute, row.canMute);
        EXPECT_EQ(shown.status, static_cast<int>(row.ringing ? Status::Ringing : Status::Connected));
    }

    // A name of any length reaches the tray cut to 64 characters, never inside a character.
    const std::string longName = std::string(62, 'a') + "\xF0\x9F\x93\x9E" + std::string(300, 'b');
    const TrayPresentation shown = trayPresentation(up, callsOf({{CallState::ringingIn, longName.c_str()}}), 0, false);
    EXPECT_EQ(shown.callLabel, QString(62, QLatin1Char('a')) + QChar(0x2026));
    const std::string fits = std::string(61, 'a') + "\xF0\x9F\x93\x9E" + "b";
    EXPECT_EQ(trayPresentation(up, callsOf({{CallState::ringingIn, fits.c_str()}}), 0, false).callLabel,
              QString::fromStdString(fits));
}

// The caller chose the name: an escape is written out rather than drawn as a box, and a stranger's
// host follows a name it could have borrowed from the book.
TEST(TrayPresentation, ACallersControlsAreWrittenOutAndAStrangersNumberFollowsItsName) {
    const std::vector<AccountsViewModel::Line> up = {trayLine("up", true, LineState::Registered)};
    std::vector<core::CallInfo> calls = callsOf({{CallState::ringingIn, "Bob"}});
    calls[0].remoteName = "\x1b[31mBob\u202e";
    EXPECT_EQ(trayPresentation(up, calls, 0, false).callLabel, QString::fromUtf8("\\x1b[31mBob\\u202e"));
    calls[0].remoteName = "Bob Builder";
    calls[0].remoteUri = "sip:bob@evil.example";
    calls[0].remoteHost = "evil.example";
    EXPECT_EQ(trayPresentation(up, calls, 0, false).callLabel, "Bob Builder (bob@evil.example)");
}

// The tray over the real view models: a line that registers after the start is counted, a
// report that changes nothing says nothing, and a caller rings in the tray until answered.
class TrayOnTheLineTest : public CallViewModelTest {
protected:
    void SetUp() override {
        CallViewModelTest::SetUp();
        // Before the telephone starts: the engine takes its listener on this thread only then.
        accounts = std::make_unique<AccountsViewModel>(
            *host->engine, [this](std::function<void()> task) { host->post(std::move(task)); });
        accounts->applyAccounts({alice}, alice.id);
        tray = std::make_unique<TrayViewModel>(*accounts, *calls, nullptr);
    }

    void TearDown() override {
        host->stop();
        tray.reset();
        accounts.reset();
        CallViewModelTest::TearDown();
    }

    std::unique_ptr<AccountsViewModel> accounts;
    std::unique_ptr<TrayViewModel> tray;
};

TEST_F(TrayOnTheLineTest, FollowsTheLineAsItRegistersAndACallerUntilAnswered) {
    EXPECT_EQ(tray->status(), Status::Offline);
    EXPECT_EQ(tray->lines(), 1);
    EXPECT_EQ(tray->icon(), "qrc:/icons/tray-offline.svg");
    QSignalSpy changed(tray.get(), &TrayViewModel::changed);

    startWithAlice();
    ASSERT_TRUE(waitFor([&] { return tray->status() == Status::Connected; }));
    EXPECT_EQ(tray->connected(), 1);
    EXPECT_EQ(tray->icon(), "qrc:/icons/tray-connected.svg");
    const int told = changed.count();
    EXPECT_GE(told, 1);
    accounts->applyAccounts({alice}, alice.id);
    tray->refresh();
    EXPECT_EQ(changed.count(), told);

    sip::testing::Sipp caller;
    ASSERT_TRUE(
        caller.launch("uac_answered_then_bye.xml",
                      {{"USER", "carol"}, {"TAG", "carol-tray"}, {"HEADERS", "Subject: a call for the tray"}},
                      host->backend->boundPort()));
    ASSERT_TRUE(waitFor([&] { return tray->ringing(); })) << caller.output();
    EXPECT_EQ(tray->status(), Status::Ringing);
    EXPECT_EQ(tray->callLabel(), "carol");
    EXPECT_TRUE(tray->canAnswer());
    EXPECT_FALSE(tray->canHangUp());
    calls->answerCall(calls->offeredCallId());
    ASSERT_TRUE(waitFor([&] { return tray->inCall() && !tray->ringing(); })) << caller.output();
    EXPECT_EQ(tray->status(), Status::Connected);
    EXPECT_TRUE(tray->canHangUp());
    EXPECT_TRUE(tray->canMute());
    calls->hangUp();
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();
    ASSERT_TRUE(waitFor([&] { return !tray->inCall() && !tray->canHangUp(); }));
}

// Every recording that runs is counted, whichever call the card shows; one that has ended is not.
TEST_F(TrayOnTheLineTest, CountsEveryRecordingThatRuns) {
    core::RecordingController::State first;
    first.recordingId = "recording-1";
    first.calls = {"call-1"};
    core::RecordingController::State second = first;
    second.recordingId = "recording-2";
    second.calls = {"call-2"};
    core::RecordingController::State over = first;
    over.recordingId = "recording-3";
    over.recording = false;
    calls->setRecordingStates({first, second, over});
    EXPECT_EQ(tray->recordings(), 2);
    EXPECT_TRUE(tray->recording());
    calls->setRecordingStates({second});
    EXPECT_EQ(tray->recordings(), 1);
    calls->setRecordingStates({});
    EXPECT_EQ(tray->recordings(), 0);
    EXPECT_FALSE(tray->recording());
}

}  // namespace
}  // namespace tovalin::ui::testing
