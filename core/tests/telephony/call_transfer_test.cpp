#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/call_controller_harness.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_tones.h"

namespace tovalin::core {
namespace {

using namespace std::chrono_literals;
using Requests = std::vector<std::string>;

constexpr const char* kDave = "sip:dave@example.com";
constexpr const char* kErin = "sip:erin@example.com";

class CallTransferTest : public testing::CallControllerHarness {
protected:
    void notifyTransfer(const std::string& id, std::int32_t code, bool final = false) {
        backend.observer->onTransferProgress({id, code, final, {}});
    }

    // call-1 to bob held by a begun transfer, call-2 to erin talking.
    void consulting() {
        connected();
        controller->beginTransfer("call-1");
        ASSERT_TRUE(kept("call-1").held);
        connected("account-1", kErin);
        ASSERT_TRUE(kept("call-2").inConference == false && !kept("call-2").held);
    }

    const testing::CapturingSink::Line* lineSaying(const std::string& message) {
        lines = log.lines();
        for (const auto& line : lines) {
            if (line.component == "call" && line.message == message) {
                return &line;
            }
        }
        return nullptr;
    }

    std::vector<testing::CapturingSink::Line> lines;
};

struct NotificationRow {
    const char* name;
    std::int32_t code;
    bool final;
    TransferState expected;  // succeeded means the call ended as transferred
};

void PrintTo(const NotificationRow& row, std::ostream* out) {
    *out << row.name;
}

class TransferNotificationTest : public CallTransferTest,
                                 public ::testing::WithParamInterface<NotificationRow> {};

TEST_P(TransferNotificationTest, BlindTransferFollowsItsNotifications) {
    const NotificationRow& row = GetParam();
    connected();
    controller->transferBlind("call-1", kDave);
    clearRecords();

    notifyTransfer("call-1", row.code, row.final);
    const CallInfo call = last("call-1");
    const std::string code = std::to_string(row.code);
    switch (row.expected) {
        case TransferState::succeeded:
            EXPECT_EQ(call.state, CallState::ended);
            EXPECT_EQ(call.end, (CallEndInfo{CallEndReason::transferred, 0, {}}));
            EXPECT_EQ(call.transfer.state, TransferState::succeeded);
            EXPECT_EQ(backend.named("hangUpCall"), Requests{"hangUpCall call-1"});
            EXPECT_TRUE(logged("transfer succeeded (" + code + "), ending it"));
            EXPECT_EQ(scheduler.pendingCount(), 0u);
            break;
        case TransferState::failed:
            EXPECT_EQ(call.state, CallState::active);
            EXPECT_EQ(call.transfer.state, TransferState::failed);
            EXPECT_EQ(call.transfer.code, row.code);
            EXPECT_TRUE(logged("transfer failed (" + code + "); giving the call back"));
            EXPECT_EQ(scheduler.pendingCount(), 0u);
            break;
        default:
            EXPECT_EQ(kept("call-1").transfer.state, row.expected);
            EXPECT_EQ(scheduler.pendingCount(), 1u);
            EXPECT_TRUE(backend.requests.empty());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TransferNotificationTest,
    ::testing::Values(NotificationRow{"Trying", 100, false, TransferState::requested},
                      NotificationRow{"Ringing", 180, false, TransferState::ringing},
                      NotificationRow{"SessionProgress", 183, false, TransferState::ringing},
                      NotificationRow{"FinalTrying", 100, true, TransferState::failed},
                      NotificationRow{"Accepted", 202, false, TransferState::succeeded},
                      NotificationRow{"LastSuccess", 299, true, TransferState::succeeded},
                      NotificationRow{"Redirect", 300, false, TransferState::failed},
                      NotificationRow{"Busy", 486, true, TransferState::failed}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CallTransferTest, BlindTransferStartsOnlyForAnActiveCallNotAlreadyHandedOn) {
    connected();
    ring("in-1");
    clearRecords();
    const std::size_t linesBefore = log.lines().size();
    controller->transferBlind("call-1", "");
    controller->transferBlind("in-1", kDave);
    controller->transferBlind("call-404", kDave);
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(log.lines().size(), linesBefore);

    controller->hold("call-1");  // a held call may be handed on
    clearRecords();
    controller->transferBlind("call-1", kDave);
    EXPECT_EQ(backend.requests, Requests{"transferCall call-1 sip:dave@example.com"});
    EXPECT_EQ(last("call-1").transfer,
              (TransferInfo{TransferState::requested, kDave, {}, 0, {}, false, false}));
    EXPECT_EQ(scheduler.scheduled().back().delayMs, 300000);

    controller->transferBlind("call-1", kErin);
    EXPECT_EQ(backend.named("transferCall").size(), 1u);

    // A failed transfer does not stop the next one.
    notifyTransfer("call-1", 486, true);
    controller->transferBlind("call-1", kErin);
    EXPECT_EQ(last("call-1").transfer,
              (TransferInfo{TransferState::requested, kErin, {}, 0, {}, false, false}));
}

TEST_F(CallTransferTest, ATransferThatHearsNothingFailsAfterTheTimeout) {
    connected();
    controller->transferBlind("call-1", kDave);
    scheduler.advanceMs(299999);
    EXPECT_EQ(kept("call-1").transfer.state, TransferState::requested);
    scheduler.advanceMs(1);
    const auto* warning = lineSaying("nothing came back about the transfer within 300000ms");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->level, LogLevel::warning);
    EXPECT_EQ(warning->attributes.at("call"), "call-1");
    const auto* failed = lineSaying("transfer failed (nothing came back); giving the call back");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->attributes.at("line"), "account-1");
    EXPECT_EQ(last("call-1").transfer.state, TransferState::failed);
    EXPECT_EQ(last("call-1").transfer.code, 0);
    EXPECT_EQ(last("call-1").state, CallState::active);
}

TEST_F(CallTransferTest, NoTimeoutWhenThePolicyHasNone) {
    CallPolicy policy;
    policy.transferTimeout = 0;
    rebuild(policy);
    connected();
    controller->transferBlind("call-1", kDave);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(24h);
    EXPECT_EQ(kept("call-1").transfer.state, TransferState::requested);
}

TEST_F(CallTransferTest, AttendedTransferHandsTheHeldCallToTheConsultation) {
    consulting();
    EXPECT_TRUE(backend.named("holdCall").size() == 1u);  // placing the consultation held nothing more
    clearRecords();

    controller->transferAttended("call-2", "call-1");
    EXPECT_EQ(backend.requests, Requests{"transferCallToCall call-1 call-2"});
    EXPECT_EQ(last("call-1").transfer,
              (TransferInfo{TransferState::requested, kErin, {}, 0, "call-2", false, false}));
    EXPECT_EQ(last("call-2").transfer,
              (TransferInfo{TransferState::requested, "sip:bob@example.com", {}, 0, "call-1", false, false}));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].id, "call-1");
    EXPECT_TRUE(controller->transferCandidates("call-2").empty());

    notifyTransfer("call-1", 200, true);
    EXPECT_EQ(backend.named("hangUpCall"), (Requests{"hangUpCall call-1", "hangUpCall call-2"}));
    for (const std::string id : {"call-1", "call-2"}) {
        EXPECT_EQ(last(id).end.reason, CallEndReason::transferred) << id;
        EXPECT_EQ(last(id).transfer.state, TransferState::succeeded) << id;
    }
    EXPECT_TRUE(controller->calls().empty());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(CallTransferTest, ConsultationCallThatFailsLeavesTheFirstCallToTakeBack) {
    connected();
    controller->beginTransfer("call-1");
    place("account-1", kErin);
    progress("call-2", CallStage::disconnected, 486);
    EXPECT_EQ(last("call-2").end.reason, CallEndReason::busy);
    EXPECT_TRUE(kept("call-1").held);
    EXPECT_TRUE(controller->transferCandidates("call-1").empty());
    clearRecords();

    controller->cancelTransfer("call-1");
    EXPECT_EQ(backend.requests, (Requests{"resumeCall call-1", "routeAudioTo call-1"}));
    EXPECT_FALSE(last("call-1").held);
    controller->cancelTransfer("call-1");
    EXPECT_EQ(backend.requests.size(), 2u);
}

TEST_F(CallTransferTest, AFailedAttendedTransferLeavesBothCallsAsTheyWere) {
    consulting();
    controller->transferAttended("call-1", "call-2");
    clearRecords();

    notifyTransfer("call-1", 603, true);
    const auto* failed = lineSaying("transfer failed (603); giving the call back");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->attributes.at("line"), "account-1");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_EQ(last("call-1").transfer.state, TransferState::failed);
    EXPECT_EQ(last("call-2").transfer.state, TransferState::failed);
    EXPECT_EQ(last("call-2").transfer.code, 603);
    EXPECT_TRUE(kept("call-1").held);
    EXPECT_FALSE(kept("call-2").held);
    EXPECT_EQ(controller->transferCandidates("call-2").size(), 1u);

    // The transfer was handed on, so there is nothing begun to cancel; the user resumes by hand.
    controller->cancelTransfer("call-1");
    EXPECT_TRUE(kept("call-1").held);
}

TEST_F(CallTransferTest, AttendedTransferWithBothCallsHeldHandsOverTheFirstIdGiven) {
    connected();
    connected();
    controller->hold("call-2");
    clearRecords();
    controller->transferAttended("call-2", "call-1");
    EXPECT_EQ(backend.requests, Requests{"transferCallToCall call-2 call-1"});
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(CallTransferTest, AttendedTransferNeedsTwoCallsOfOneAccountOutsideAConference) {
    connected("account-1");
    connected("account-2");
    controller->transferAttended("call-1", "call-2");
    controller->transferAttended("call-1", "call-1");
    connected("account-1");
    controller->merge({"call-1"});  // call-1 and call-3 talk together
    ASSERT_TRUE(kept("call-3").inConference);
    controller->transferAttended("call-1", "call-3");
    controller->transferBlind("call-3", kDave);
    controller->beginTransfer("call-3");
    EXPECT_TRUE(backend.named("transfer").empty());
    EXPECT_TRUE(controller->transferCandidates("call-1").empty());
    EXPECT_FALSE(kept("call-3").held);
}

TEST_F(CallTransferTest, CancelTransferWithoutBeginningChangesNothing) {
    connected();
    controller->hold("call-1");
    controller->beginTransfer("call-1");  // already held: not begun
    ring("in-1");
    controller->beginTransfer("in-1");
    clearRecords();
    controller->cancelTransfer("call-1");
    controller->cancelTransfer("in-1");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(kept("call-1").held);
}

// A blind transfer still waiting for the far end's word is taken back: the call is off hold, its
// transfer forgotten, the timer gone, and a late word from the far end changes nothing.
TEST_F(CallTransferTest, ABlindTransferUnderWayIsTakenBackAndLateNewsOfItIsNotHeard) {
    connected();
    controller->beginTransfer("call-1");
    controller->transferBlind("call-1", kDave);
    notifyTransfer("call-1", 100);
    ASSERT_TRUE(kept("call-1").held);
    clearRecords();
    controller->cancelTransfer("call-1");
    EXPECT_EQ(backend.requests, (Requests{"resumeCall call-1", "routeAudioTo call-1"}));
    EXPECT_FALSE(last("call-1").held);
    EXPECT_EQ(last("call-1").transfer, TransferInfo{});
    EXPECT_TRUE(logged("transfer taken back"));
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    notifyTransfer("call-1", 200, true);
    EXPECT_EQ(kept("call-1").state, CallState::active);
    EXPECT_EQ(kept("call-1").transfer, TransferInfo{});

    // One handed on unheld is taken back as it stands, and told.
    connected();
    controller->transferBlind("call-2", kErin);
    clearRecords();
    controller->cancelTransfer("call-2");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_EQ(last("call-2").transfer, TransferInfo{});
}

// An attended transfer is the two calls' business: one of them is not taken back alone.
TEST_F(CallTransferTest, AnAttendedTransferUnderWayIsNotTakenBackFromOneCall) {
    consulting();
    controller->transferAttended("call-1", "call-2");
    clearRecords();
    controller->cancelTransfer("call-1");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_EQ(kept("call-1").transfer.state, TransferState::requested);
    EXPECT_EQ(kept("call-2").transfer.state, TransferState::requested);
}

struct UnderWayRow {
    const char* name;
    std::int32_t notification;  // 0: none
    std::int32_t sipCode;
};

void PrintTo(const UnderWayRow& row, std::ostream* out) {
    *out << row.name;
}

class EndingWhileUnderWayTest : public CallTransferTest, public ::testing::WithParamInterface<UnderWayRow> {};

TEST_P(EndingWhileUnderWayTest, ACallEndingDuringItsOwnTransferEndsAsTransferred) {
    const UnderWayRow& row = GetParam();
    connected();
    controller->transferBlind("call-1", kDave);
    if (row.notification != 0) {
        notifyTransfer("call-1", row.notification);
    }
    progress("call-1", CallStage::disconnected, row.sipCode);
    EXPECT_EQ(last("call-1").end, (CallEndInfo{CallEndReason::transferred, row.sipCode, {}}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, EndingWhileUnderWayTest,
                         ::testing::Values(UnderWayRow{"RequestedByeOk", 0, 200},
                                           UnderWayRow{"RequestedNoStatus", 0, 0},
                                           UnderWayRow{"RingingBusy", 183, 486}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CallTransferTest, TheFarEndAsksForATransfer) {
    connected();
    const std::string seance = kept("call-1").seanceId;
    clearRecords();

    backend.observer->onTransferRequested("call-1", "leg-1", kErin, kDave);
    EXPECT_EQ(backend.requests, Requests{"noteSeance leg-1"});
    EXPECT_EQ(backend.seances.back().second, seance);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].id, "call-1");
    const CallInfo leg = told[1];
    EXPECT_EQ(leg.id, "leg-1");
    EXPECT_EQ(leg.accountId, "account-1");
    EXPECT_EQ(leg.seanceId, seance);
    EXPECT_EQ(leg.direction, CallDirection::outgoing);
    EXPECT_EQ(leg.remoteUri, kErin);
    EXPECT_EQ(leg.dialed, kErin);
    EXPECT_EQ(leg.state, CallState::dialing);
    // Its own id, as the history and the local API know every call by one.
    EXPECT_TRUE(isUuid(leg.uuid)) << leg.uuid;
    EXPECT_NE(leg.uuid, told[0].uuid);
    EXPECT_FALSE(leg.createdAt.has_value());
    EXPECT_EQ(leg.transfer, (TransferInfo{TransferState::requested, kErin, kDave, 0, "call-1", true, true}));
    EXPECT_EQ(told[0].transfer, (TransferInfo{TransferState::requested, kErin, {}, 0, "leg-1", true, false}));
    EXPECT_EQ(scheduler.scheduled().back().delayMs, 60000);

    // Neither a second leg of the same id nor a request about an unknown call changes anything.
    clearRecords();
    backend.observer->onTransferRequested("call-1", "leg-1", kDave, kDave);
    backend.observer->onTransferRequested("call-404", "leg-2", kDave, kDave);
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(told.empty());
}

enum class LegEvent : std::int32_t { answers, busy, farEndHangsUpFirst, ringsOut, hungUpHere };

struct LegRow {
    const char* name;
    LegEvent event;
    CallEndReason firstCallEnd;   // none: the first call stays up
    TransferState firstTransfer;  // of the first call, when it stays up
    std::int32_t failureCode;
};

void PrintTo(const LegRow& row, std::ostream* out) {
    *out << row.name;
}

class NewLegTest : public CallTransferTest, public ::testing::WithParamInterface<LegRow> {};

TEST_P(NewLegTest, TheNewLegDecidesTheFirstCallsFate) {
    const LegRow& row = GetParam();
    connected();
    backend.observer->onTransferRequested("call-1", "leg-1", kErin, kDave);
    switch (row.event) {
        case LegEvent::answers:
            progress("leg-1", CallStage::confirmed, 200);
            EXPECT_EQ(last("leg-1").state, CallState::active);
            EXPECT_EQ(last("leg-1").transfer.state, TransferState::succeeded);
            EXPECT_EQ(backend.named("hangUpCall"), Requests{"hangUpCall call-1"});
            EXPECT_EQ(backend.requests.back(), "routeAudioTo leg-1");
            break;
        case LegEvent::busy:
            progress("leg-1", CallStage::disconnected, 486);
            EXPECT_EQ(last("leg-1").end.reason, CallEndReason::busy);
            break;
        case LegEvent::farEndHangsUpFirst:
            progress("call-1", CallStage::disconnected, 200);
            EXPECT_EQ(last("leg-1").state, CallState::dialing);
            break;
        case LegEvent::ringsOut:
            scheduler.advance(60s);
            EXPECT_EQ(last("leg-1").end.reason, CallEndReason::noAnswer);
            break;
        case LegEvent::hungUpHere:
            controller->hangUp("leg-1");
            EXPECT_EQ(last("leg-1").end.reason, CallEndReason::localHangup);
            break;
    }
    const CallInfo first = last("call-1");
    if (row.firstCallEnd != CallEndReason::none) {
        EXPECT_EQ(first.state, CallState::ended);
        EXPECT_EQ(first.end.reason, row.firstCallEnd);
    } else {
        EXPECT_EQ(first.state, CallState::active);
        EXPECT_EQ(first.transfer.state, row.firstTransfer);
        EXPECT_EQ(first.transfer.code, row.failureCode);
        const std::string what = row.failureCode == 0 ? "nothing came back" : std::to_string(row.failureCode);
        EXPECT_TRUE(logged("transfer failed (" + what + "); giving the call back"));
        EXPECT_TRUE(controller->transferCandidates("call-1").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NewLegTest,
    ::testing::Values(
        LegRow{"Answers", LegEvent::answers, CallEndReason::transferred, TransferState::none, 0},
        LegRow{"Busy", LegEvent::busy, CallEndReason::none, TransferState::failed, 486},
        LegRow{"FarEndHangsUpFirst", LegEvent::farEndHangsUpFirst, CallEndReason::transferred,
               TransferState::none, 0},
        LegRow{"RingsOut", LegEvent::ringsOut, CallEndReason::none, TransferState::failed, 0},
        LegRow{"HungUpHere", LegEvent::hungUpHere, CallEndReason::none, TransferState::failed, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CallTransferTest, TheNewLegsEarlyMediaReplacesOurOwnUsersCall) {
    for (const bool ownUser : {true, false}) {
        const std::string id = ownUser ? "in-own" : "in-other";
        IncomingCall call;
        call.callId = id;
        call.accountId = "account-1";
        call.remoteUri = "sip:alice@example.com";
        call.fromOwnUser = ownUser;
        backend.observer->onIncomingCall(call);
        controller->answer(id, AnswerMode::endOthers);
        progress(id, CallStage::confirmed, 200);
        const std::string leg = "leg-" + id;
        backend.observer->onTransferRequested(id, leg, kErin, {});
        backend.observer->onEarlyMediaChanged(leg, true);
        EXPECT_EQ(backend.requests.back(), "routeAudioTo " + (ownUser ? leg : id)) << id;
    }
}

TEST_F(CallTransferTest, AReplacingCallTakesOverAHeldCall) {
    connected();
    connected();  // holds call-1
    const CallInfo old = kept("call-1");
    scheduler.advance(5s);
    ring("in-1");
    clearRecords();

    backend.observer->onCallReplaced("call-1", "in-1");
    EXPECT_EQ(backend.requests, (Requests{"noteSeance in-1", "routeAudioTo call-2", "routeAudioTo call-2"}));
    EXPECT_EQ(last("call-1").end, (CallEndInfo{CallEndReason::replaced, 0, {}}));
    const CallInfo replacing = last("in-1");
    EXPECT_EQ(replacing.state, CallState::active);
    EXPECT_TRUE(replacing.held);
    EXPECT_EQ(standingOf(replacing), "hold");
    EXPECT_EQ(replacing.seanceId, old.seanceId);
    EXPECT_EQ(replacing.answeredAt, old.answeredAt);
    EXPECT_EQ(replacing.transfer, (TransferInfo{TransferState::succeeded, {}, {}, 0, "call-1", true, true}));

    progress("in-1", CallStage::confirmed, 200);
    EXPECT_EQ(backend.requests.back(), "holdCall in-1");
}

struct ReplacedRow {
    const char* name;
    bool oldAnswered;
    bool expectHeld;
};

void PrintTo(const ReplacedRow& row, std::ostream* out) {
    *out << row.name;
}

class ReplacedStateTest : public CallTransferTest, public ::testing::WithParamInterface<ReplacedRow> {};

TEST_P(ReplacedStateTest, TheReplacingCallTakesTheOldCallsPlace) {
    const ReplacedRow& row = GetParam();
    if (row.oldAnswered) {
        connected();
    } else {
        place();
    }
    scheduler.advance(3s);
    ring("in-1");
    backend.observer->onCallReplaced("call-1", "in-1");
    const CallInfo replacing = last("in-1");
    EXPECT_EQ(replacing.state, CallState::active);
    EXPECT_EQ(replacing.held, row.expectHeld);
    EXPECT_EQ(backend.requests.back(), row.expectHeld ? "routeAudioTo" : "routeAudioTo in-1");
    ASSERT_TRUE(replacing.answeredAt.has_value());
    EXPECT_EQ(*replacing.answeredAt, row.oldAnswered ? scheduler.now() - 3s : scheduler.now());
}

INSTANTIATE_TEST_SUITE_P(Rows, ReplacedStateTest,
                         ::testing::Values(ReplacedRow{"TalkingCall", true, false},
                                           ReplacedRow{"UnansweredCall", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CallTransferTest, WithTheReplacedCallGoneTheReplacingCallRingsLikeAnyOther) {
    ring("in-1");
    clearRecords();
    backend.observer->onCallReplaced("call-404", "in-1");
    EXPECT_TRUE(backend.requests.empty());  // nothing reaches the microphone
    const CallInfo call = last("in-1");
    EXPECT_EQ(call.state, CallState::ringingIn);
    EXPECT_FALSE(call.answeredAt.has_value());
    EXPECT_TRUE(ringsHere(call));
    EXPECT_EQ(call.transfer, (TransferInfo{TransferState::succeeded, {}, {}, 0, "call-404", true, true}));

    controller->answer("in-1", AnswerMode::holdOthers);
    progress("in-1", CallStage::confirmed, 200);
    EXPECT_EQ(last("in-1").state, CallState::active);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo in-1");

    clearRecords();
    backend.observer->onCallReplaced("in-1", "in-404");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace tovalin::core
