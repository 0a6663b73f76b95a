// What the call view model's actions check on the GUI thread before they post anything, and the
// state that is the view model's own: the dial field, the dial line and the keys' sounds.
#include <QSignalSpy>

#include "call_view_model_support.h"

namespace tovalin::ui::testing {
namespace {

using core::CallDirection;
using core::CallEndReason;
using core::CallState;

// Calls set up for the guard table: nothing, a call ringing in, or one talking.
enum class Scene { none, ringing, talking, ended };

void setUpScene(CallViewModel& calls, Scene scene) {
    switch (scene) {
        case Scene::none:
            return;
        case Scene::ringing:
            calls.apply(snapshot("call-1", CallState::ringingIn));
            return;
        case Scene::talking:
            calls.apply(answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now()));
            return;
        case Scene::ended: {
            const core::CallInfo call = snapshot("call-1", CallState::ringingOut, CallDirection::outgoing);
            calls.apply(call);
            calls.apply(endedAs(call, CallEndReason::localHangup));
            return;
        }
    }
}

TEST_F(CallViewModelTest, AnActionPostsOnlyWhenItsCheckHolds) {
    struct Row {
        const char* name;
        Scene scene;
        std::function<void(CallViewModel&)> act;
        int posts;
    };
    const std::vector<Row> rows{
        {"dial without text", Scene::none, [](CallViewModel& c) { c.dial(); }, 0},
        {"dial blanks", Scene::none, [](CallViewModel& c) { c.setDialText("   "); c.dial(); }, 0},
        {"answer without a ringing call", Scene::talking, [](CallViewModel& c) { c.answer(); }, 0},
        {"answer ending others without one", Scene::talking, [](CallViewModel& c) { c.answerEndingOthers(); }, 0},
        {"reject without one", Scene::talking, [](CallViewModel& c) { c.reject(); }, 0},
        {"answer a ringing call", Scene::ringing, [](CallViewModel& c) { c.answer(); }, 1},
        {"answer a call that is not ringing", Scene::talking, [](CallViewModel& c) { c.answerCall("call-1"); }, 0},
        {"answer a call not listed", Scene::ringing, [](CallViewModel& c) { c.answerCall("call-2"); }, 0},
        {"answer the ringing call by id", Scene::ringing, [](CallViewModel& c) { c.answerCall("call-1"); }, 1},
        {"hang up nothing", Scene::none, [](CallViewModel& c) { c.hangUp(); }, 0},
        {"hang up a ringing call", Scene::ringing, [](CallViewModel& c) { c.hangUp(); }, 1},
        {"hang up an ended call", Scene::ended, [](CallViewModel& c) { c.hangUp(); }, 1},
        {"mute a ringing call", Scene::ringing, [](CallViewModel& c) { c.toggleMute(); }, 0},
        {"mute a talking call", Scene::talking, [](CallViewModel& c) { c.toggleMute(); }, 1},
        {"hold a ringing call", Scene::ringing, [](CallViewModel& c) { c.toggleHold(); }, 0},
        {"hold an unknown call", Scene::talking, [](CallViewModel& c) { c.toggleHoldCall("call-7"); }, 0},
        {"hold a talking call", Scene::talking, [](CallViewModel& c) { c.toggleHoldCall("call-1"); }, 1},
        {"an empty key", Scene::talking, [](CallViewModel& c) { c.sendDtmf(""); }, 0},
        {"a key without a call", Scene::none, [](CallViewModel& c) { c.sendDtmf("5"); }, 0},
        {"split outside a conference", Scene::talking, [](CallViewModel& c) { c.split(); }, 0},
        {"end a conference there is not", Scene::talking, [](CallViewModel& c) { c.hangUpConference(); }, 0},
        {"transfer to blanks", Scene::talking, [](CallViewModel& c) { c.transferNow("  \t"); }, 0},
        {"transfer without a call", Scene::none, [](CallViewModel& c) { c.transferNow("carol"); }, 0},
        {"ask blanks first", Scene::talking, [](CallViewModel& c) { c.askFirst("   "); }, 0},
        {"transfer to no call", Scene::talking, [](CallViewModel& c) { c.transferToCall(""); }, 0},
        {"begin a transfer without a call", Scene::none, [](CallViewModel& c) { c.beginTransfer(); }, 0},
        {"cancel a transfer without a call", Scene::none, [](CallViewModel& c) { c.cancelTransfer(); }, 0},
        {"redial a call not worth it", Scene::ended, [](CallViewModel& c) { c.startRedial(); }, 0},
        {"cancel a redial", Scene::none, [](CallViewModel& c) { c.cancelRedial(); }, 1},
        {"reject by id", Scene::none, [](CallViewModel& c) { c.rejectCall("call-9"); }, 1},
        {"hang up by id", Scene::none, [](CallViewModel& c) { c.hangUpCall("call-9"); }, 1},
        {"merge with nobody", Scene::none, [](CallViewModel& c) { c.merge(); }, 1},
        {"ask first without a call", Scene::none, [](CallViewModel& c) { c.askFirst("carol"); }, 1},
        {"record without actions", Scene::talking, [](CallViewModel& c) { c.toggleRecording(); }, 0},
        {"begin a transfer of a call not listed", Scene::talking, [](CallViewModel& c) { c.beginTransferOf("call-2"); }, 0},
        {"begin a transfer of the call by id", Scene::talking, [](CallViewModel& c) { c.beginTransferOf("call-1"); }, 1},
        {"give back a call not listed", Scene::talking, [](CallViewModel& c) { c.cancelTransferOf("call-2"); }, 0},
        {"give back the call by id", Scene::talking, [](CallViewModel& c) { c.cancelTransferOf("call-1"); }, 1},
        {"transfer a call not listed", Scene::talking, [](CallViewModel& c) { c.transferNowOf("call-2", "carol"); }, 0},
        {"transfer the call by id to blanks", Scene::talking, [](CallViewModel& c) { c.transferNowOf("call-1", " "); }, 0},
        {"transfer the call by id", Scene::talking, [](CallViewModel& c) { c.transferNowOf("call-1", "carol"); }, 1},
        {"ask blanks first about the call", Scene::talking, [](CallViewModel& c) { c.askFirstAbout("call-1", " "); }, 0},
        {"ask first about the call", Scene::talking, [](CallViewModel& c) { c.askFirstAbout("call-1", "carol"); }, 1},
        {"hand a call not listed on", Scene::talking, [](CallViewModel& c) { c.transferToCallOf("call-2", "call-1"); }, 0},
        {"hand the call to no call", Scene::talking, [](CallViewModel& c) { c.transferToCallOf("call-1", ""); }, 0},
        {"hand the call to a call", Scene::talking, [](CallViewModel& c) { c.transferToCallOf("call-1", "call-3"); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls = std::make_unique<CallViewModel>(
            *host->calls, *host->redial, [this](std::function<void()>) { ++posted; }, nullptr);
        calls->setLines({alice});
        calls->setAccount(alice);
        setUpScene(*calls, row.scene);
        posted = 0;
        row.act(*calls);
        EXPECT_EQ(posted, row.posts);
    }
}

TEST_F(CallViewModelTest, OnlyASwitchedOnLineThatIsStillConfiguredIsDialledFrom) {
    QSignalSpy dialTexts(calls.get(), &CallViewModel::dialTextChanged);
    calls->setDialText("200");
    EXPECT_TRUE(calls->canDial());
    EXPECT_EQ(calls->dialable("Reception <sip:200@127.0.0.1>"), "sip:200@127.0.0.1");

    // The line is removed: the dial line is cleared and nothing can be dialled from it.
    calls->setLines({});
    EXPECT_FALSE(calls->canDial());
    EXPECT_EQ(dialTexts.count(), 2);
    posted = 0;
    calls->dial();
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(calls->dialText(), "200");

    // Handed back switched off, it is no better.
    core::AccountConfig off = alice;
    off.enabled = false;
    calls->setLines({off});
    calls->setAccount(off);
    EXPECT_FALSE(calls->canDial());
    calls->dial();
    EXPECT_EQ(posted, 0);

    // A line the account list no longer holds as switched on is cleared when the lines arrive.
    calls->setLines({alice});
    calls->setAccount(alice);
    EXPECT_TRUE(calls->canDial());
    calls->setLines({off});
    EXPECT_FALSE(calls->canDial());
    calls->setLines({alice});
    EXPECT_FALSE(calls->canDial());
}

TEST_F(CallViewModelTest, TheDialFieldIsEmptiedByDiallingAndAnEqualTextSaysNothing) {
    QSignalSpy dialTexts(calls.get(), &CallViewModel::dialTextChanged);
    calls->setDialText("200");
    calls->setDialText("200");
    EXPECT_EQ(dialTexts.count(), 1);
    posted = 0;
    calls->dial();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(calls->dialText(), "");
    EXPECT_EQ(dialTexts.count(), 2);
    // Nothing is listed before the controller reports the call.
    EXPECT_TRUE(calls->callList().isEmpty());
}

TEST_F(CallViewModelTest, AKeySoundIsAskedForOnlyWhileNoRingOrRingbackPlays) {
    QSignalSpy keys(calls.get(), &CallViewModel::dtmfPressed);
    calls->apply(answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now()));
    posted = 0;
    calls->sendDtmf("5");
    calls->sendDtmf("#");
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).toString(), "5");
    EXPECT_EQ(keys.at(1).at(0).toString(), "#");

    core::CallInfo ringback = snapshot("call-2", CallState::ringingOut, CallDirection::outgoing);
    ringback.heardRinging = true;
    calls->apply(ringback);
    calls->sendDtmf("7");
    EXPECT_EQ(keys.count(), 2);
    EXPECT_EQ(posted, 3);
}

TEST_F(CallViewModelTest, ASecondCallCanBeMergedWithTheHeldOneNamedAsThePartner) {
    const auto now = std::chrono::steady_clock::now();
    core::CallInfo first = answered(snapshot("call-1", CallState::active, CallDirection::outgoing, "sip:300@127.0.0.1"), now);
    calls->apply(first);
    EXPECT_FALSE(calls->canMerge());
    first.held = true;
    calls->apply(first);
    calls->apply(answered(snapshot("call-2", CallState::active, CallDirection::outgoing, "sip:400@127.0.0.1"), now));
    EXPECT_TRUE(calls->canMerge());
    EXPECT_EQ(calls->mergePartner(), "300");
    EXPECT_TRUE(calls->canTransfer());
    EXPECT_TRUE(calls->canSendDtmf());
    // With three candidates there is no one partner.
    calls->apply(answered(snapshot("call-3", CallState::active, CallDirection::outgoing, "sip:500@127.0.0.1"), now));
    EXPECT_EQ(calls->mergePartner(), "");
}

TEST_F(CallViewModelTest, ACallIsTransferableByItsIdWhateverIsInFront) {
    const auto now = std::chrono::steady_clock::now();
    core::CallInfo first = answered(snapshot("call-1", CallState::active), now);
    calls->apply(first);
    EXPECT_TRUE(calls->canTransferCall("call-1"));
    EXPECT_FALSE(calls->canTransferCall("call-2"));
    EXPECT_FALSE(calls->canTransferCall(""));
    EXPECT_FALSE(calls->transferMovedOn("call-1"));
    EXPECT_TRUE(calls->transferMovedOn("call-2"));
    // Parked for its transfer, a second caller rings in front of it: the transfer has not moved on.
    first.held = true;
    calls->apply(first);
    calls->apply(snapshot("call-2", CallState::ringingIn, CallDirection::incoming, "sip:300@127.0.0.1"));
    EXPECT_EQ(calls->currentCallId(), "call-2");
    EXPECT_FALSE(calls->transferMovedOn("call-1"));
    EXPECT_FALSE(calls->canTransferCall("call-2"));
    EXPECT_EQ(calls->offeredCallId(), "call-2");
    EXPECT_EQ(calls->offeredAccountId(), "a1");
    calls->apply(answered(snapshot("call-2", CallState::active, CallDirection::incoming, "sip:300@127.0.0.1"), now));
    EXPECT_EQ(calls->currentCallId(), "call-2");
    EXPECT_EQ(calls->offeredAccountId(), "");
    EXPECT_TRUE(calls->canTransferCall("call-1"));
    // Answering the second moved the phone on from the first.
    EXPECT_TRUE(calls->transferMovedOn("call-1"));
    EXPECT_FALSE(calls->transferMovedOn("call-2"));
    ASSERT_EQ(calls->transferTargetsOf("call-1").size(), 1);
    EXPECT_EQ(calls->transferTargetsOf("call-1").front().toMap().value("callId"), "call-2");
    EXPECT_EQ(calls->transferTargetsOf("call-2").front().toMap().value("callId"), "call-1");
    EXPECT_EQ(calls->transferTargets(), calls->transferTargetsOf("call-2"));
    EXPECT_TRUE(calls->transferTargetsOf("call-9").isEmpty());
    // Once its transfer is asked for, or it is in a conference, it is not free to be handed on.
    first.transfer.state = core::TransferState::requested;
    calls->apply(first);
    EXPECT_FALSE(calls->canTransferCall("call-1"));
    first.transfer.state = core::TransferState::failed;
    first.inConference = true;
    calls->apply(first);
    EXPECT_FALSE(calls->canTransferCall("call-1"));
    calls->apply(endedAs(first, CallEndReason::remoteHangup));
    EXPECT_FALSE(calls->canTransferCall("call-1"));
}

TEST_F(CallViewModelTest, ALinkDialsOnlyItsDialablePartAndNothingWhenThatIsTooLong) {
    const struct {
        const char* link;
        std::string target;
    } rows[] = {
        {"tel:+49 (30) 123-456", "+4930123456"},
        {"Reception <sip:200@127.0.0.1>", "sip:200@127.0.0.1"},
        {"  ", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        EXPECT_EQ(calls->linkTarget(row.link).toStdString(), row.target);
    }
    const QString longest = "sip:" + QString(118, 'a') + "@b.org";
    ASSERT_EQ(calls->dialable(longest).size(), 128);
    EXPECT_EQ(calls->linkTarget(longest), longest);
    EXPECT_EQ(calls->linkTarget("sip:" + QString(119, 'a') + "@b.org"), "");
    EXPECT_EQ(calls->linkTarget("tel:" + QString(129, '5')), "");
}

}  // namespace
}  // namespace tovalin::ui::testing
