// The call view model's own rules over snapshots handed to apply as the wiring hands them: the
// call list, the call in front, lingering ended calls, transfers seen from here, names, tones,
// redial progress and recording consent. The telephone under it is built but not started.
#include <QSignalSpy>

#include "call_view_model_support.h"
#include "tovalin/core/foundation/logger.h"
#include "viewmodels/call_terms.h"

namespace tovalin::ui::testing {
namespace {

using State = CallViewModel::State;
using Tone = CallViewModel::Tone;
using core::CallDirection;
using core::CallEndReason;
using core::CallState;

TEST_F(CallViewModelTest, AnEndReportForACallNeverListedChangesNothing) {
    QSignalSpy changes(calls.get(), &CallViewModel::callChanged);
    QSignalSpy shown(calls.get(), &CallViewModel::hasCallChanged);
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    calls->apply(endedAs(answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now()),
                         CallEndReason::remoteHangup));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(tones.count(), 0);
    EXPECT_TRUE(calls->callList().isEmpty());
    EXPECT_FALSE(calls->hasCall());
}

// The appearance's seconds for an ended call: none takes it away at the next tick, ten keep it.
TEST_F(CallViewModelTest, AnEndedCallStaysAsLongAsTheAppearanceSays) {
    for (const auto& [shownFor, stillThere, gone] :
         {std::tuple{0ms, -1ms, 0ms}, std::tuple{10'000ms, 9'000ms, 10'000ms}}) {
        SCOPED_TRACE(shownFor.count());
        skew = 0ms;
        calls->setEndedShownFor(shownFor);
        const core::CallInfo call = answered(snapshot("call-9", CallState::active), std::chrono::steady_clock::now());
        calls->apply(call);
        calls->apply(endedAs(call, CallEndReason::remoteHangup));
        if (stillThere >= 0ms) {
            skew = stillThere;
            calls->tick();
            EXPECT_TRUE(calls->hasCall());
        }
        skew = gone;
        calls->tick();
        EXPECT_FALSE(calls->hasCall());
    }
}

TEST_F(CallViewModelTest, ACallThatIsReplacedLeavesAtOnceWithoutLingeringOrATone) {
    const core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    calls->apply(call);
    ASSERT_TRUE(calls->hasCall());
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    calls->apply(endedAs(call, CallEndReason::replaced));
    EXPECT_TRUE(calls->callList().isEmpty());
    EXPECT_FALSE(calls->hasCall());
    EXPECT_EQ(calls->endedAtMs(), 0);
    EXPECT_EQ(tones.count(), 0);
}

TEST_F(CallViewModelTest, AnEndedCallStaysInFrontForThreeSecondsAndLeavesOnTheNextTick) {
    const core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    calls->apply(call);
    QSignalSpy shown(calls.get(), &CallViewModel::hasCallChanged);
    QSignalSpy changes(calls.get(), &CallViewModel::callChanged);
    QSignalSpy ticks(calls.get(), &CallViewModel::nowMsChanged);
    calls->apply(endedAs(call, CallEndReason::remoteHangup));
    const qlonglong endedAt = calls->endedAtMs();
    EXPECT_TRUE(calls->ended());
    EXPECT_EQ(calls->ending(), CallViewModel::Ending::RemoteHangup);
    EXPECT_GT(endedAt, 0);
    EXPECT_LE(endedAt, calls->nowMs());
    EXPECT_EQ(rowOf(*calls, "call-1").value("endedAtMs").toLongLong(), endedAt);
    EXPECT_EQ(rowOf(*calls, "call-1").value("ending").value<CallViewModel::Ending>(),
              CallViewModel::Ending::RemoteHangup);

    skew = 2500ms;
    calls->tick();
    EXPECT_TRUE(calls->hasCall());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(ticks.count(), 1);

    skew = 3000ms;
    calls->tick();
    EXPECT_FALSE(calls->hasCall());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_TRUE(calls->callList().isEmpty());
}

// Behind a covered window the counters are not moved each second, which would draw the window for
// nobody; ended calls still leave on time, and the counters move at once when the window is seen.
TEST_F(CallViewModelTest, TheCountersStandStillWhileTheWindowIsUnseenAndEndedCallsStillLeave) {
    const core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    calls->apply(call);
    QSignalSpy ticks(calls.get(), &CallViewModel::nowMsChanged);
    calls->tick();
    EXPECT_EQ(ticks.count(), 1);

    calls->watchWindow(false);
    calls->tick();
    EXPECT_EQ(ticks.count(), 1);
    calls->apply(endedAs(call, CallEndReason::remoteHangup));
    skew = 3000ms;
    calls->tick();
    EXPECT_FALSE(calls->hasCall());
    EXPECT_EQ(ticks.count(), 1);

    calls->watchWindow(false);
    EXPECT_EQ(ticks.count(), 1);
    calls->watchWindow(true);
    EXPECT_EQ(ticks.count(), 2);
    calls->watchWindow(true);
    calls->tick();
    EXPECT_EQ(ticks.count(), 3);
}

TEST_F(CallViewModelTest, TheTalkingCallKeepsTheCardWhileAnotherRingsAndHoldingItBringsTheRingingOneForward) {
    const core::CallInfo talking =
        answered(snapshot("call-1", CallState::active, CallDirection::outgoing, "sip:300@127.0.0.1"),
                 std::chrono::steady_clock::now());
    core::CallInfo ringing = snapshot("call-2", CallState::ringingIn, CallDirection::incoming, "sip:400@127.0.0.1");
    ringing.remoteName = "Grace";
    calls->apply(talking);
    calls->apply(ringing);
    EXPECT_EQ(calls->currentCallId(), "call-1");
    EXPECT_TRUE(calls->offeringWhileBusy());
    EXPECT_EQ(calls->offeredCallId(), "call-2");
    EXPECT_EQ(calls->offeredLabel(), "Grace");
    EXPECT_EQ(calls->offeredDetail(), "400");
    EXPECT_TRUE(calls->moreThanTheCard());
    EXPECT_EQ(listedIds(*calls), (std::vector<std::string>{"call-1", "call-2"}));
    EXPECT_TRUE(rowOf(*calls, "call-1").value("current").toBool());
    EXPECT_TRUE(rowOf(*calls, "call-1").value("live").toBool());

    core::CallInfo holding = talking;
    holding.held = true;
    calls->apply(holding);
    EXPECT_EQ(calls->currentCallId(), "call-2");
    EXPECT_TRUE(calls->incoming());
    EXPECT_EQ(calls->direction(), CallViewModel::Direction::Incoming);
    EXPECT_FALSE(rowOf(*calls, "call-1").value("live").toBool());
    EXPECT_TRUE(rowOf(*calls, "call-1").value("held").toBool());
}

TEST_F(CallViewModelTest, AChosenCallComesInFrontUntilItEndsAndAChoiceMayNameACallStillToCome) {
    const auto now = std::chrono::steady_clock::now();
    calls->apply(answered(snapshot("call-1", CallState::active), now));
    core::CallInfo second = answered(snapshot("call-2", CallState::active), now);
    second.held = true;
    calls->apply(second);
    ASSERT_EQ(calls->currentCallId(), "call-1");

    calls->select("call-2");
    EXPECT_EQ(calls->currentCallId(), "call-2");
    calls->apply(endedAs(second, CallEndReason::localHangup));
    EXPECT_EQ(calls->currentCallId(), "call-1");

    // Chosen before it exists: nothing moves until it is reported.
    calls->select("call-3");
    EXPECT_EQ(calls->currentCallId(), "call-1");
    calls->apply(snapshot("call-3", CallState::ringingIn));
    EXPECT_EQ(calls->currentCallId(), "call-3");
    calls->select("");
    EXPECT_EQ(calls->currentCallId(), "call-1");
}

TEST_F(CallViewModelTest, OfTwoCallsTalkingTheFirstListedIsInFront) {
    const auto now = std::chrono::steady_clock::now();
    calls->apply(snapshot("call-1", CallState::ringingIn));
    calls->apply(answered(snapshot("call-2", CallState::active), now));
    calls->apply(answered(snapshot("call-3", CallState::active), now));
    EXPECT_EQ(calls->currentCallId(), "call-2");
    calls->apply(answered(snapshot("call-1", CallState::active), now));
    EXPECT_EQ(calls->currentCallId(), "call-1");
}

// A call being set up keeps the card it had over one listed earlier, and so does a held call over
// other held calls; the card it had is the one last worked out, here by a choice since withdrawn.
TEST_F(CallViewModelTest, ACallKeepsTheCardItHadOverCallsOfItsKindListedEarlier) {
    calls->apply(snapshot("call-1", CallState::ringingIn));
    calls->apply(snapshot("call-2", CallState::ringingOut, CallDirection::outgoing));
    EXPECT_EQ(calls->currentCallId(), "call-1");
    calls->select("call-2");
    calls->select("");
    EXPECT_EQ(calls->currentCallId(), "call-2");
    calls->apply(endedAs(snapshot("call-2", CallState::ringingOut, CallDirection::outgoing),
                         CallEndReason::cancelled));
    EXPECT_EQ(calls->currentCallId(), "call-1");

    const auto now = std::chrono::steady_clock::now();
    core::CallInfo third = answered(snapshot("call-3", CallState::active), now);
    third.held = true;
    core::CallInfo fourth = answered(snapshot("call-4", CallState::active), now);
    fourth.held = true;
    calls->apply(third);
    calls->apply(fourth);
    calls->apply(endedAs(snapshot("call-1", CallState::ringingIn), CallEndReason::cancelled));
    EXPECT_EQ(calls->currentCallId(), "call-3");
    calls->select("call-4");
    calls->select("");
    EXPECT_EQ(calls->currentCallId(), "call-4");
    // A call being set up still comes before a held one.
    calls->apply(snapshot("call-5", CallState::ringingIn));
    EXPECT_EQ(calls->currentCallId(), "call-5");
}

TEST_F(CallViewModelTest, ABlindTransferMadeHereKeepsTheCallOnTheCardUntilTheFarEndConfirmsIt) {
    core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    calls->apply(call);
    EXPECT_FALSE(calls->canTakeBackTransfer());
    call.held = true;
    call.transfer.state = core::TransferState::requested;
    call.transfer.target = "sip:carol@127.0.0.1";
    calls->apply(call);
    // Still up, so still the card's: it says where it is going and may be hung up or taken back.
    EXPECT_EQ(calls->currentCallId(), "call-1");
    EXPECT_TRUE(calls->busy());
    EXPECT_EQ(calls->callList().size(), 1);
    EXPECT_EQ(calls->transfer(), CallViewModel::Transfer::TransferRequested);
    EXPECT_EQ(calls->transferTarget(), "carol");
    EXPECT_TRUE(calls->canTakeBackTransfer());
    EXPECT_FALSE(calls->canTransfer());
    call.transfer.state = core::TransferState::ringing;
    calls->apply(call);
    EXPECT_EQ(calls->transfer(), CallViewModel::Transfer::TransferRinging);
    EXPECT_TRUE(calls->canTakeBackTransfer());

    call.transfer.state = core::TransferState::failed;
    call.transfer.code = 0;
    calls->apply(call);
    EXPECT_EQ(calls->currentCallId(), "call-1");
    EXPECT_TRUE(calls->busy());
    EXPECT_EQ(calls->transfer(), CallViewModel::Transfer::TransferFailed);
    EXPECT_EQ(calls->transferTarget(), "carol");
    EXPECT_TRUE(calls->transferUnanswered());
    EXPECT_FALSE(calls->canTakeBackTransfer());

    call.transfer.code = 603;
    calls->apply(call);
    EXPECT_EQ(calls->transferStatus(), 603);
    EXPECT_FALSE(calls->transferUnanswered());

    // Once the far end confirms it, the call is handed over and gone at once.
    call.transfer.state = core::TransferState::requested;
    calls->apply(call);
    call.transfer.state = core::TransferState::succeeded;
    calls->apply(endedAs(call, CallEndReason::transferred));
    EXPECT_FALSE(calls->hasCall());
    EXPECT_FALSE(calls->busy());
    EXPECT_TRUE(calls->callList().isEmpty());
}

// Answered here and waiting for the caller's ACK: not ringing, not offered, and said to be connecting.
TEST_F(CallViewModelTest, ACallAnsweredHereStopsRingingAndIsOfferedNoMoreWhileItConnects) {
    QSignalSpy stopped(calls.get(), &CallViewModel::ringingStopped);
    core::CallInfo ringing = snapshot("call-1", CallState::ringingIn);
    calls->apply(ringing);
    EXPECT_EQ(calls->offeredCallId(), "call-1");
    EXPECT_FALSE(calls->answering());
    ringing.answering = true;
    calls->apply(ringing);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_TRUE(calls->answering());
    EXPECT_TRUE(calls->incoming());
    EXPECT_EQ(calls->offeredCallId(), "");
    EXPECT_TRUE(rowOf(*calls, "call-1").value("answering").toBool());
    calls->apply(endedAs(ringing, CallEndReason::failed));
    EXPECT_FALSE(calls->answering());
    EXPECT_EQ(calls->ending(), CallViewModel::Ending::Failed);
}

TEST_F(CallViewModelTest, HasCallIsAnnouncedOnlyWhenItChangesAndTheCallsOnEveryChange) {
    QSignalSpy shown(calls.get(), &CallViewModel::hasCallChanged);
    QSignalSpy changes(calls.get(), &CallViewModel::callChanged);
    QSignalSpy recordings(calls.get(), &CallViewModel::recordingChanged);
    QSignalSpy ticks(calls.get(), &CallViewModel::nowMsChanged);
    const core::CallInfo ringing = snapshot("call-1", CallState::ringingIn);
    calls->apply(ringing);
    calls->apply(answered(ringing, std::chrono::steady_clock::now()));
    calls->select("call-1");
    calls->select("call-1");
    calls->setLines({alice});
    calls->setContacts({});
    calls->tick();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(changes.count(), 5);
    // Every announcement of the calls is followed by one of the recording.
    EXPECT_EQ(recordings.count(), 5);
    EXPECT_EQ(ticks.count(), 1);
}

TEST_F(CallViewModelTest, ANameFromTheBookGivesWayToTheNameTheFarEndSentWhenTheContactGoes) {
    core::CallInfo call = snapshot("call-1", CallState::ringingIn, CallDirection::incoming, "sip:0207946000@127.0.0.1");
    call.remoteName = "Switchboard";
    calls->apply(call);
    EXPECT_EQ(calls->remoteLabel(), "Switchboard");

    core::Contact ada;
    ada.id = "contact-1";
    ada.name = "Ada Lovelace";
    ada.number = "+44 20 7946 000";
    calls->setContacts({ada});
    EXPECT_EQ(calls->remoteLabel(), "Ada Lovelace");
    EXPECT_EQ(calls->offeredLabel(), "Ada Lovelace");
    // A later report keeps the book's name.
    calls->apply(answered(call, std::chrono::steady_clock::now()));
    EXPECT_EQ(calls->remoteLabel(), "Ada Lovelace");

    calls->setContacts({});
    EXPECT_EQ(calls->remoteLabel(), "Switchboard");
}

TEST_F(CallViewModelTest, EveryEndReasonReadsAsItsEnding) {
    using Ending = CallViewModel::Ending;
    const std::vector<std::pair<CallEndReason, Ending>> rows{
        {CallEndReason::none, Ending::None},
        {CallEndReason::localHangup, Ending::LocalHangup},
        {CallEndReason::remoteHangup, Ending::RemoteHangup},
        {CallEndReason::transferred, Ending::Transferred},
        {CallEndReason::busy, Ending::Busy},
        {CallEndReason::declined, Ending::Declined},
        {CallEndReason::doNotDisturb, Ending::Declined},
        {CallEndReason::tooManyCalls, Ending::Declined},
        {CallEndReason::callWaitingOff, Ending::Declined},
        {CallEndReason::pickedUpElsewhere, Ending::PickedUpElsewhere},
        {CallEndReason::noAnswer, Ending::NoAnswer},
        {CallEndReason::cancelled, Ending::Cancelled},
        {CallEndReason::unavailable, Ending::Unavailable},
        {CallEndReason::numberNotFound, Ending::NumberNotFound},
        {CallEndReason::notAllowed, Ending::NotAllowed},
        {CallEndReason::mediaMismatch, Ending::MediaMismatch},
        {CallEndReason::serverError, Ending::ServerError},
        {CallEndReason::unreachable, Ending::Unreachable},
        {CallEndReason::noNetwork, Ending::NoNetwork},
        {CallEndReason::noAudioDevice, Ending::NoAudioDevice},
        {CallEndReason::failed, Ending::Failed},
        {static_cast<CallEndReason>(99), Ending::Failed},
    };
    int number = 0;
    for (const auto& [reason, ending] : rows) {
        const std::string id = "call-" + std::to_string(++number);
        SCOPED_TRACE(id);
        const core::CallInfo call = snapshot(id, CallState::ringingOut, CallDirection::outgoing);
        calls->apply(call);
        EXPECT_EQ(calls->ending(), Ending::None);
        calls->apply(endedAs(call, reason));
        EXPECT_EQ(calls->currentCallId(), QString::fromStdString(id));
        EXPECT_EQ(calls->ending(), ending);
        EXPECT_EQ(rowOf(*calls, id).value("ending").value<Ending>(), ending);
    }
}

// What a caller calls itself reaches the interface as the text it is, never read as markup.
TEST_F(CallViewModelTest, HostileNamesPassThroughEveryListAsPlainData) {
    for (const std::string& name : {std::string("<img src=http://127.0.0.1:9/x.png>"), std::string("<b>x</b>")}) {
        SCOPED_TRACE(name);
        const auto now = std::chrono::steady_clock::now();
        core::CallInfo first = answered(snapshot("call-a", CallState::active), now);
        first.remoteName = name;
        first.held = true;
        core::CallInfo second = answered(snapshot("call-b", CallState::active), now);
        core::CallInfo third = snapshot("call-c", CallState::ringingIn);
        third.remoteName = name;
        calls->apply(first);
        calls->apply(second);
        calls->apply(third);
        const QString shown = QString::fromStdString(name);
        EXPECT_EQ(calls->offeredLabel(), shown);
        EXPECT_EQ(rowOf(*calls, "call-a").value("who").toString(), shown);
        EXPECT_EQ(calls->mergePartner(), shown);
        ASSERT_EQ(calls->transferTargets().size(), 1);
        EXPECT_EQ(calls->transferTargets().front().toMap().value("who").toString(), shown);
        calls->select("call-a");
        EXPECT_EQ(calls->remoteLabel(), shown);
        EXPECT_EQ(calls->remoteDetail(), "200");
        calls->select("");
        for (core::CallInfo call : {first, second, third}) {
            calls->apply(endedAs(call, CallEndReason::replaced));
        }
        ASSERT_TRUE(calls->callList().isEmpty());
    }
}

TEST_F(CallViewModelTest, MoreThanTheCardCountsEveryOtherLiveCallButFellowsOfTheConference) {
    const auto now = std::chrono::steady_clock::now();
    core::CallInfo first = answered(snapshot("call-1", CallState::active), now);
    EXPECT_FALSE(calls->moreThanTheCard());
    calls->apply(first);
    EXPECT_FALSE(calls->moreThanTheCard());

    core::CallInfo second = answered(snapshot("call-2", CallState::active), now);
    second.held = true;
    calls->apply(second);
    EXPECT_TRUE(calls->moreThanTheCard());

    first.inConference = true;
    second.held = false;
    second.inConference = true;
    calls->apply(first);
    calls->apply(second);
    EXPECT_TRUE(calls->inConference());
    EXPECT_FALSE(calls->moreThanTheCard());
    EXPECT_EQ(calls->conferenceList().size(), 2);

    calls->apply(snapshot("call-3", CallState::ringingIn));
    EXPECT_TRUE(calls->moreThanTheCard());
    calls->apply(endedAs(snapshot("call-3", CallState::ringingIn), CallEndReason::cancelled));
    EXPECT_FALSE(calls->moreThanTheCard());
}

TEST_F(CallViewModelTest, TheOldLegOfATransferThatGoesOnHereLeavesAtOnce) {
    const auto now = std::chrono::steady_clock::now();
    const core::CallInfo old = answered(snapshot("call-1", CallState::active), now);
    core::CallInfo fresh = answered(snapshot("call-2", CallState::active), now);
    fresh.transfer.newLeg = true;
    fresh.transfer.remoteInitiated = true;
    fresh.transfer.partner = "call-1";
    calls->apply(old);
    calls->apply(fresh);
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    calls->apply(endedAs(old, CallEndReason::transferred));
    EXPECT_EQ(listedIds(*calls), std::vector<std::string>{"call-2"});
    EXPECT_EQ(tones.count(), 0);
}

TEST_F(CallViewModelTest, ATransferTheFarEndAsksToOurOwnAddressIsNotShown) {
    const auto now = std::chrono::steady_clock::now();
    core::CallInfo old = answered(snapshot("call-1", CallState::active), now);
    old.transfer.state = core::TransferState::requested;
    old.transfer.remoteInitiated = true;
    calls->apply(old);
    EXPECT_EQ(calls->transfer(), CallViewModel::Transfer::TransferRequested);

    core::CallInfo toUs = snapshot("call-2", CallState::dialing, CallDirection::outgoing, "sip:alice@127.0.0.1");
    toUs.transfer.partner = "call-1";
    toUs.transfer.remoteInitiated = true;
    toUs.transfer.state = core::TransferState::requested;
    calls->apply(toUs);
    // The leg to ourselves is handed over and gone; the old leg stays, its transfer quiet.
    EXPECT_EQ(listedIds(*calls), std::vector<std::string>{"call-1"});
    EXPECT_EQ(calls->currentCallId(), "call-1");
    EXPECT_EQ(calls->transfer(), CallViewModel::Transfer::NoTransfer);
}

TEST_F(CallViewModelTest, TheReferrerIsNamedWhileTheCallRingsAndForThreeSecondsAfterItIsAnswered) {
    core::CallInfo call = snapshot("call-1", CallState::ringingIn);
    call.transfer.remoteInitiated = true;
    call.transfer.referredBy = "sip:bob@127.0.0.1";
    calls->apply(call);
    EXPECT_EQ(calls->referredBy(), "bob");
    calls->apply(answered(call, std::chrono::steady_clock::now()));
    skew = 2500ms;
    EXPECT_EQ(calls->referredBy(), "bob");
    QSignalSpy changes(calls.get(), &CallViewModel::callChanged);
    calls->tick();
    EXPECT_EQ(changes.count(), 0);
    skew = 3000ms;
    calls->tick();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(calls->referredBy(), "");

    // Our own account transferring the call here is no news.
    core::CallInfo own = snapshot("call-2", CallState::ringingIn);
    own.transfer.remoteInitiated = true;
    own.transfer.referredBy = "sip:alice@127.0.0.1";
    calls->apply(own);
    calls->select("call-2");
    EXPECT_EQ(calls->referredBy(), "");
}

TEST_F(CallViewModelTest, ThePhoneRingsForTheFirstCallThatRingsHereAndStopsWhenItIsAnswered) {
    auto log = std::make_shared<sip::testing::CapturedLog>();
    core::Logger::instance().setSink(log);
    QSignalSpy started(calls.get(), &CallViewModel::ringingStarted);
    QSignalSpy stopped(calls.get(), &CallViewModel::ringingStopped);

    // A call that answers itself at once does not ring.
    core::CallInfo itself = snapshot("call-1", CallState::ringingIn);
    itself.autoAnswer = core::AutoAnswer::invitation;
    calls->apply(itself);
    EXPECT_EQ(started.count(), 0);
    calls->apply(endedAs(itself, CallEndReason::cancelled));

    const core::CallInfo ringing = snapshot("call-2", CallState::ringingIn);
    calls->apply(ringing);
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(log->contains(core::LogLevel::debug, "the phone started ringing: call-2"));
    calls->apply(ringing);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(stopped.count(), 0);
    calls->apply(answered(ringing, std::chrono::steady_clock::now()));
    EXPECT_EQ(stopped.count(), 1);
    core::Logger::instance().setSink(nullptr);
}

// Tones.

TEST_F(CallViewModelTest, TheContinuousToneWinsAndShortTonesFollowTheCallJustReported) {
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    const auto now = std::chrono::steady_clock::now();
    const core::CallInfo talking = answered(snapshot("call-1", CallState::active), now);
    calls->apply(talking);
    const core::CallInfo ringing = snapshot("call-2", CallState::ringingIn);
    calls->apply(ringing);
    // Another call ends while one rings: only the ring is wished.
    calls->apply(endedAs(talking, CallEndReason::remoteHangup));
    EXPECT_EQ(tonesIn(tones), std::vector<Tone>{Tone::Ringtone});

    // Answering by a person is silent: the ring stops and nothing follows.
    calls->apply(answered(ringing, now));
    EXPECT_EQ(tonesIn(tones), (std::vector<Tone>{Tone::Ringtone, Tone::None}));
    calls->apply(endedAs(answered(ringing, now), CallEndReason::remoteHangup));
    EXPECT_EQ(tonesIn(tones), (std::vector<Tone>{Tone::Ringtone, Tone::None, Tone::Disconnect}));
}

TEST_F(CallViewModelTest, ACallThatAnswersItselfIsSoundedOnce) {
    QSignalSpy tones(calls.get(), &CallViewModel::toneWanted);
    core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    call.autoAnswer = core::AutoAnswer::invitation;
    calls->apply(call);
    call.muted = true;
    calls->apply(call);
    EXPECT_EQ(tonesIn(tones), std::vector<Tone>{Tone::AutoAnswered});
    EXPECT_EQ(toCoreTone(Tone::AutoAnswered), core::CallTone::autoAnswer);
    EXPECT_EQ(toCoreTone(static_cast<Tone>(7)), core::CallTone::none);
}

TEST_F(CallViewModelTest, OnlyAnOutgoingCallThatEndedWorthRedialingAndWithAnAddressOffersARedial) {
    struct Row {
        const char* name;
        CallDirection direction;
        CallEndReason reason;
        std::string address;
        bool offered;
    };
    const std::vector<Row> rows{
        {"busy", CallDirection::outgoing, CallEndReason::busy, "sip:300@127.0.0.1", true},
        {"no answer", CallDirection::outgoing, CallEndReason::noAnswer, "sip:300@127.0.0.1", true},
        {"unreachable", CallDirection::outgoing, CallEndReason::unreachable, "sip:300@127.0.0.1", true},
        {"incoming busy", CallDirection::incoming, CallEndReason::busy, "sip:300@127.0.0.1", false},
        {"hung up here", CallDirection::outgoing, CallEndReason::localHangup, "sip:300@127.0.0.1", false},
        {"declined", CallDirection::outgoing, CallEndReason::declined, "sip:300@127.0.0.1", false},
        {"no address", CallDirection::outgoing, CallEndReason::busy, "", false},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const core::CallInfo call = snapshot("call-" + std::to_string(++number), CallState::dialing, row.direction,
                                             row.address);
        calls->apply(call);
        EXPECT_FALSE(calls->canRedial());
        calls->apply(endedAs(call, row.reason));
        EXPECT_EQ(calls->canRedial(), row.offered);
    }
}

// Redial.

TEST_F(CallViewModelTest, ARedialDropsTheCallItStartedFromAndEachAttemptThePreviousOne) {
    core::CallInfo busy = snapshot("call-1", CallState::ringingOut, CallDirection::outgoing, "sip:300@127.0.0.1");
    busy.dialed = "300";
    calls->apply(busy);
    calls->apply(endedAs(busy, CallEndReason::busy));
    calls->startRedial();
    EXPECT_EQ(posted, 1);

    QSignalSpy redials(calls.get(), &CallViewModel::redialChanged);
    core::RedialController::State state;
    state.active = true;
    state.account = "a1";
    state.target = "sip:300@127.0.0.1";
    state.dialled = "300";
    state.attempt = 1;
    state.currentCall = "call-2";
    state.lastCall = "call-2";
    state.giveUpAt = std::chrono::steady_clock::now() + 1800s;
    calls->applyRedial(state);
    EXPECT_EQ(redials.count(), 1);
    EXPECT_TRUE(calls->redialling());
    EXPECT_EQ(calls->redialNumber(), "300");
    EXPECT_EQ(calls->redialAttempts(), 1);
    EXPECT_EQ(calls->redialEnded(), CallViewModel::Redial::Running);
    EXPECT_GT(calls->redialGiveUpAtMs(), calls->nowMs());
    EXPECT_TRUE(listedIds(*calls).empty());

    const core::CallInfo attempt = snapshot("call-2", CallState::ringingOut, CallDirection::outgoing, "sip:300@127.0.0.1");
    calls->apply(attempt);
    calls->apply(endedAs(attempt, CallEndReason::busy));
    state.currentCall.clear();
    state.nextAttemptAt = std::chrono::steady_clock::now() + 15s;
    calls->applyRedial(state);
    EXPECT_EQ(calls->redialNextAtMs(), steadyMs(*state.nextAttemptAt));
    // Between attempts the card keeps the last one, past the usual three seconds.
    skew = 10s;
    calls->tick();
    EXPECT_EQ(listedIds(*calls), std::vector<std::string>{"call-2"});

    state.attempt = 2;
    state.currentCall = "call-3";
    state.lastCall = "call-3";
    state.nextAttemptAt.reset();
    state.waitingForLine = true;
    calls->applyRedial(state);
    EXPECT_TRUE(calls->redialWaiting());
    EXPECT_EQ(calls->redialNextAtMs(), 0);
    EXPECT_TRUE(listedIds(*calls).empty());

    state.active = false;
    state.waitingForLine = false;
    state.outcome = core::RedialOutcome::gaveUp;
    calls->applyRedial(state);
    EXPECT_FALSE(calls->redialling());
    EXPECT_EQ(calls->redialEnded(), CallViewModel::Redial::Exhausted);
    EXPECT_EQ(calls->redialGiveUpAtMs(), 0);
}

TEST_F(CallViewModelTest, ARedialThatGetsThroughIsToldAfterItsState) {
    std::vector<std::string> heard;
    QObject::connect(calls.get(), &CallViewModel::redialChanged, [&] { heard.push_back("changed"); });
    QObject::connect(calls.get(), &CallViewModel::redialGotThrough, [&] { heard.push_back("got through"); });
    core::RedialController::State state;
    state.outcome = core::RedialOutcome::gotThrough;
    state.lastCall = "call-5";
    calls->applyRedial(state);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "got through"}));
    EXPECT_EQ(calls->redialEnded(), CallViewModel::Redial::Answered);
    state.outcome = core::RedialOutcome::cancelled;
    calls->applyRedial(state);
    EXPECT_EQ(calls->redialEnded(), CallViewModel::Redial::Stopped);
    EXPECT_EQ(heard.size(), 3U);
}

// Recording consent.

core::RecordingController::State sessionOf(const std::string& key, std::vector<std::string> callIds) {
    core::RecordingController::State session;
    session.recordingId = key;
    session.calls = std::move(callIds);
    return session;
}

TEST_F(CallViewModelTest, RecordingStatesThatDifferOnlyInWhatIsNotShownChangeNothing) {
    calls->apply(answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now()));
    QSignalSpy recordings(calls.get(), &CallViewModel::recordingChanged);
    core::RecordingController::State session = sessionOf("rec-1", {"call-1"});
    calls->setRecordingStates({session});
    EXPECT_EQ(recordings.count(), 2);
    EXPECT_TRUE(calls->recording());
    EXPECT_TRUE(rowOf(*calls, "call-1").value("recording").toBool());

    session.startedAt = core::WallTime(std::chrono::seconds(5));
    session.consent = core::ConsentPosture::silent;
    calls->setRecordingStates({session});
    EXPECT_EQ(recordings.count(), 2);
    session.paused = true;
    calls->setRecordingStates({session});
    EXPECT_EQ(recordings.count(), 4);
    EXPECT_TRUE(calls->recordingPaused());
}

TEST_F(CallViewModelTest, AQuestionIsAskedOnlyAboutACallNoRecordingCoversAndGoesWhenOneDoes) {
    calls->apply(answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now()));
    calls->setRecordingStates({sessionOf("rec-1", {"call-9"})});
    QSignalSpy recordings(calls.get(), &CallViewModel::recordingChanged);
    calls->askAboutRecording("call-9");
    calls->askAboutRecording("");
    EXPECT_EQ(recordings.count(), 0);
    calls->askAboutRecording("call-1");
    calls->askAboutRecording("call-1");
    EXPECT_EQ(recordings.count(), 1);
    EXPECT_TRUE(calls->askingToRecord());

    calls->setRecordingStates({sessionOf("rec-1", {"call-9"}), sessionOf("rec-2", {"call-1"})});
    EXPECT_FALSE(calls->askingToRecord());
    EXPECT_TRUE(calls->recording());
}

TEST_F(CallViewModelTest, AnsweringTheQuestionStartsTheRecordingOfTheCallInFrontOnlyOnYes) {
    std::vector<QString> started;
    calls->setRecordingActions([&](const QString& callId) { started.push_back(callId); }, {});
    const core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    calls->apply(call);
    calls->askAboutRecording("call-1");
    calls->answerRecording(false);
    EXPECT_FALSE(calls->askingToRecord());
    EXPECT_TRUE(started.empty());
    calls->answerRecording(true);
    EXPECT_TRUE(started.empty());

    calls->askAboutRecording("call-1");
    calls->answerRecording(true);
    EXPECT_EQ(started, std::vector<QString>{"call-1"});
    EXPECT_FALSE(calls->askingToRecord());

    // The question goes with the call.
    calls->askAboutRecording("call-1");
    calls->apply(endedAs(call, CallEndReason::remoteHangup));
    EXPECT_FALSE(calls->askingToRecord());
}

TEST_F(CallViewModelTest, TheRecordingButtonStartsPausesAndResumesTheRecordingOfTheCard) {
    std::vector<std::string> done;
    const core::CallInfo call = answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now());
    calls->apply(call);
    EXPECT_FALSE(calls->canRecord());
    calls->setRecordingActions([&](const QString& callId) { done.push_back("start " + callId.toStdString()); },
                               [&](const QString& callId, bool paused) {
                                   done.push_back((paused ? "pause " : "resume ") + callId.toStdString());
                               });
    EXPECT_TRUE(calls->canRecord());
    calls->toggleRecording();
    core::RecordingController::State alone = sessionOf("rec-1", {"call-1"});
    core::RecordingController::State room = sessionOf("rec-2", {"call-1", "call-2"});
    room.conference = true;
    room.paused = true;
    calls->setRecordingStates({alone, room});
    // The room's recording is the card's when there is one.
    EXPECT_TRUE(calls->recordingPaused());
    calls->toggleRecording();
    calls->setRecordingStates({alone});
    calls->toggleRecording();
    EXPECT_EQ(done, (std::vector<std::string>{"start call-1", "resume call-1", "pause call-1"}));

    // A held call shows its recording button only while it is recorded.
    core::CallInfo held = call;
    held.held = true;
    calls->apply(held);
    EXPECT_TRUE(calls->canStartRecording());
    calls->setRecordingStates({});
    EXPECT_FALSE(calls->canStartRecording());
}

TEST_F(CallViewModelTest, ARefusalToRecordIsShownOnlyForTheCallInFront) {
    calls->apply(answered(snapshot("call-1", CallState::active), std::chrono::steady_clock::now()));
    QSignalSpy refusals(calls.get(), &CallViewModel::recordingRefused);
    calls->refuseRecording("call-2", core::EncoderStatus::noRoom);
    EXPECT_EQ(refusals.count(), 0);
    calls->refuseRecording("call-1", core::EncoderStatus::noRoom, 314572800, 500);
    calls->refuseRecording("call-1", core::EncoderStatus::unwritable, 314572800, 500);
    ASSERT_EQ(refusals.count(), 2);
    EXPECT_EQ(refusals.at(0).at(0).value<CallViewModel::Refusal>(), CallViewModel::Refusal::NoRoom);
    EXPECT_EQ(refusals.at(1).at(0).value<CallViewModel::Refusal>(), CallViewModel::Refusal::Unknown);
    // The room the disk had and its floor go with a refusal for room, for the sentence that tells it.
    EXPECT_EQ(refusals.at(0).at(1).toLongLong(), 314572800);
    EXPECT_EQ(refusals.at(0).at(2).toInt(), 500);
    EXPECT_EQ(refusals.at(1).at(1).toLongLong(), 0);
}

}  // namespace
}  // namespace tovalin::ui::testing
