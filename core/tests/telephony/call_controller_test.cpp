#include "tovalin/core/telephony/call_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/manual_scheduler.h"
#include "support/scripted_call_backend.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/call_tones.h"

namespace tovalin::core {
namespace {

using namespace std::chrono_literals;
using testing::ManualScheduler;
using testing::ScriptedCallBackend;

struct LoggedLine {
    LogLevel level = LogLevel::info;
    std::string component;
    std::string message;
    std::vector<std::pair<std::string, std::string>> attributes;
};

class CapturingSink final : public ILogSink {
public:
    void write(const LogRecord& record) override {
        LoggedLine line{record.level, std::string(record.component), std::string(record.message), {}};
        for (const LogAttribute& attribute : record.attributes) {
            line.attributes.emplace_back(std::string(attribute.key), std::string(attribute.value));
        }
        lines.push_back(std::move(line));
    }

    std::vector<LoggedLine> lines;
};

using Attributes = std::vector<std::pair<std::string, std::string>>;

class CallControllerTest : public ::testing::Test {
protected:
    CallControllerTest() { rebuild(CallPolicy{}); }

    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(sink);
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    void rebuild(CallPolicy policy) {
        controller.reset();
        controller = std::make_unique<CallController>(
            backend, scheduler, policy, [this](const CallInfo& info) { told.push_back(info); },
            [this] { return wallNow; });
        backend.setCallObserver(controller.get());
    }

    std::string place(const std::string& account = "account-1",
                      const std::string& target = "sip:bob@example.com", std::string dialed = "bob") {
        return controller->place(account, target, std::move(dialed), 0, {}, {});
    }

    static IncomingCall incoming(const std::string& id, const std::string& account = "account-1") {
        IncomingCall call;
        call.callId = id;
        call.accountId = account;
        call.remoteUri = "sip:carol@example.com";
        call.remoteName = "Carol";
        return call;
    }

    void progress(const std::string& id, CallStage stage, std::int32_t code = 0, bool endedHere = false,
                  bool completedElsewhere = false, LocalFailure failure = LocalFailure::none,
                  std::string reasonText = {}) {
        backend.observer->onCallProgress(
            {id, stage, code, std::move(reasonText), endedHere, failure, completedElsewhere});
    }

    std::vector<CallInfo> toldFor(const std::string& id) const {
        std::vector<CallInfo> found;
        std::copy_if(told.begin(), told.end(), std::back_inserter(found),
                     [&id](const CallInfo& info) { return info.id == id; });
        return found;
    }

    CallInfo last(const std::string& id) const {
        const std::vector<CallInfo> found = toldFor(id);
        return found.empty() ? CallInfo{} : found.back();
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> found;
        for (const LoggedLine& line : sink->lines) {
            if (line.component == "call") {
                found.push_back(line.message);
            }
        }
        return found;
    }

    const LoggedLine* logged(std::string_view message) const {
        for (const LoggedLine& line : sink->lines) {
            if (line.component == "call" && line.message == message) {
                return &line;
            }
        }
        return nullptr;
    }

    std::size_t countLogged(std::string_view message) const {
        const std::vector<std::string> all = messages();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), message));
    }

    std::int64_t wallMicroseconds() const { return wallNow.time_since_epoch().count(); }

    ManualScheduler scheduler;
    ScriptedCallBackend backend;
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
    std::vector<CallInfo> told;
    WallTime wallNow{std::chrono::microseconds(1'700'000'000'000'000)};
    std::unique_ptr<CallController> controller;
};

TEST_F(CallControllerTest, PlacesACallAndTellsItAsDialing) {
    const std::string id = place();
    ASSERT_EQ(id, "call-1");
    ASSERT_EQ(backend.requests, (std::vector<std::string>{"noteSeance call-1",
                                                          "placeCall call-1 account-1 sip:bob@example.com"}));
    ASSERT_EQ(told.size(), 1u);
    const CallInfo& call = told.front();
    EXPECT_EQ(call.state, CallState::dialing);
    EXPECT_EQ(call.direction, CallDirection::outgoing);
    EXPECT_EQ(call.accountId, "account-1");
    EXPECT_EQ(call.remoteUri, "sip:bob@example.com");
    EXPECT_EQ(call.dialed, "bob");
    EXPECT_TRUE(isUuid(call.uuid));
    EXPECT_TRUE(isUuid(call.seanceId));
    EXPECT_NE(call.uuid, call.seanceId);
    EXPECT_EQ(backend.seances.front().second, call.seanceId);
    EXPECT_EQ(call.createdAt, scheduler.now());
    EXPECT_EQ(call.startedAt, wallMicroseconds());
    EXPECT_EQ(call.standingSince, wallMicroseconds());
    EXPECT_EQ(controller->lastDialled(), "bob");

    const LoggedLine* line = logged("calling sip:bob@example.com");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->level, LogLevel::info);
    EXPECT_EQ(line->attributes, (Attributes{{"call", "call-1"}, {"line", "account-1"}}));

    EXPECT_EQ(place(), "call-2");
    const std::string seance = makeUuid();
    EXPECT_EQ(controller->place("account-1", "sip:x@y", "x", 0, {}, seance), "call-3");
    EXPECT_EQ(last("call-3").seanceId, seance);
}

TEST_F(CallControllerTest, EmptyDialledTextTakesTheTargetAndRedialsLeaveLastDialledAlone) {
    controller->place("account-1", "sip:5550100@example.com", "", 0, {}, {});
    EXPECT_EQ(last("call-1").dialed, "sip:5550100@example.com");
    EXPECT_EQ(controller->lastDialled(), "sip:5550100@example.com");

    controller->place("account-1", "sip:redial@example.com", "", 1, "call-1", {});
    EXPECT_EQ(last("call-2").dialed, "sip:redial@example.com");
    EXPECT_EQ(last("call-2").attempt, 1);
    EXPECT_EQ(last("call-2").redialOf, "call-1");
    EXPECT_EQ(controller->lastDialled(), "sip:5550100@example.com");
}

TEST_F(CallControllerTest, RefusesToPlaceOrTakeASeventeenthCall) {
    for (int i = 0; i < 16; ++i) {
        ASSERT_FALSE(place().empty());
    }
    const std::size_t requestsBefore = backend.requests.size();
    const std::size_t toldBefore = told.size();

    EXPECT_EQ(place("account-2"), "");
    EXPECT_EQ(backend.requests.size(), requestsBefore);
    EXPECT_EQ(told.size(), toldBefore);
    const LoggedLine* refusal = logged("not placing a call: 16 are already up");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->level, LogLevel::warning);
    EXPECT_EQ(refusal->attributes, (Attributes{{"line", "account-2"}}));

    backend.observer->onIncomingCall(incoming("in-17"));
    EXPECT_EQ(backend.requests.back(), "rejectCall in-17 486");
    const CallInfo ended = last("in-17");
    EXPECT_EQ(ended.state, CallState::ended);
    EXPECT_EQ(ended.end, (CallEndInfo{CallEndReason::tooManyCalls, 486, {}}));
    const LoggedLine* busy = logged("busy signal to an incoming call: 16 are already up");
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->level, LogLevel::warning);
    EXPECT_EQ(busy->attributes, (Attributes{{"call", "in-17"}, {"line", "account-1"}}));
}

TEST_F(CallControllerTest, WalksTheCallsInIdTextOrder) {
    for (int i = 0; i < 10; ++i) {
        place();
    }
    backend.observer->onIncomingCall(incoming("in-1"));
    backend.requests.clear();

    controller->answer("in-1", AnswerMode::endOthers);
    EXPECT_EQ(backend.requests, (std::vector<std::string>{
                                    "hangUpCall call-1", "routeAudioTo", "hangUpCall call-10", "routeAudioTo",
                                    "hangUpCall call-2", "routeAudioTo", "hangUpCall call-3",  "routeAudioTo",
                                    "hangUpCall call-4", "routeAudioTo", "hangUpCall call-5",  "routeAudioTo",
                                    "hangUpCall call-6", "routeAudioTo", "hangUpCall call-7",  "routeAudioTo",
                                    "hangUpCall call-8", "routeAudioTo", "hangUpCall call-9",  "routeAudioTo",
                                    "answerCall in-1"}));
    EXPECT_EQ(last("call-10").end, (CallEndInfo{CallEndReason::localHangup, 0, {}}));
}

TEST_F(CallControllerTest, DoNotDisturbAnswersBusy) {
    controller->setDoNotDisturb(true);
    EXPECT_TRUE(controller->doNotDisturb);
    EXPECT_EQ(backend.refusingIncoming, std::vector<bool>{true});

    IncomingCall call = incoming("in-1");
    call.seanceId = makeUuid();
    backend.observer->onIncomingCall(call);
    EXPECT_EQ(backend.requests, std::vector<std::string>{"rejectCall in-1 486"});
    ASSERT_EQ(told.size(), 1u);
    const CallInfo& ended = told.front();
    EXPECT_EQ(ended.state, CallState::ended);
    EXPECT_EQ(ended.direction, CallDirection::incoming);
    EXPECT_EQ(ended.remoteUri, "sip:carol@example.com");
    EXPECT_EQ(ended.remoteName, "Carol");
    EXPECT_EQ(ended.seanceId, call.seanceId);
    EXPECT_TRUE(isUuid(ended.uuid));
    EXPECT_EQ(ended.createdAt, scheduler.now());
    EXPECT_EQ(ended.end, (CallEndInfo{CallEndReason::doNotDisturb, 486, {}}));
    EXPECT_NE(logged("busy signal to an incoming call: do not disturb is on"), nullptr);

    // The refused call was never kept.
    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(backend.named("answerCall"), std::vector<std::string>{});

    controller->setDoNotDisturb(false);
    backend.observer->onIncomingCall(incoming("in-2"));
    EXPECT_EQ(last("in-2").state, CallState::ringingIn);
}

TEST_F(CallControllerTest, DoNotDisturbComesBeforeCallWaiting) {
    CallPolicy policy;
    policy.callWaiting = CallWaiting::busy;
    rebuild(policy);
    place();
    controller->setDoNotDisturb(true);
    backend.observer->onIncomingCall(incoming("in-1"));
    EXPECT_EQ(last("in-1").end.reason, CallEndReason::doNotDisturb);
}

TEST_F(CallControllerTest, CallWaitingOffRefusesASecondCallerOnly) {
    CallPolicy policy;
    policy.callWaiting = CallWaiting::busy;
    rebuild(policy);

    backend.observer->onIncomingCall(incoming("in-1"));
    EXPECT_EQ(last("in-1").state, CallState::ringingIn);
    ASSERT_FALSE(backend.refusingSecond.empty());
    EXPECT_TRUE(backend.refusingSecond.back());

    backend.observer->onIncomingCall(incoming("in-2", "account-2"));
    EXPECT_EQ(backend.requests.back(), "rejectCall in-2 486");
    EXPECT_EQ(last("in-2").end, (CallEndInfo{CallEndReason::callWaitingOff, 486, {}}));
    EXPECT_NE(logged("busy signal to an incoming call: call waiting is off and this phone is on a call"),
              nullptr);

    controller->hangUp("in-1");
    EXPECT_FALSE(backend.refusingSecond.back());
}

TEST_F(CallControllerTest, CallWaitingOffStillRingsForAnAutoAnswerRequest) {
    CallPolicy policy;
    policy.callWaiting = CallWaiting::busy;
    rebuild(policy);
    place();

    IncomingCall call = incoming("in-1");
    call.autoAnswer = {AutoAnswerSpelling::callInfo, 0};
    backend.observer->onIncomingCall(call);
    EXPECT_EQ(last("in-1").state, CallState::ringingIn);
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::invitation);
    EXPECT_TRUE(backend.named("rejectCall").empty());
}

TEST_F(CallControllerTest, SetCallWaitingTellsTheBackendAtOnce) {
    controller->setCallWaiting(CallWaiting::busy);
    EXPECT_EQ(backend.refusingSecond, std::vector<bool>{false});
    place();
    controller->setCallWaiting(CallWaiting::busy);
    EXPECT_TRUE(backend.refusingSecond.back());
    controller->setCallWaiting(CallWaiting::allowed);
    EXPECT_FALSE(backend.refusingSecond.back());

    // A new policy reaches the backend with the next notification only.
    CallPolicy busy;
    busy.callWaiting = CallWaiting::busy;
    const std::size_t before = backend.refusingSecond.size();
    controller->setPolicy(busy);
    EXPECT_EQ(backend.refusingSecond.size(), before);
    controller->setMuted("call-1", true);
    EXPECT_TRUE(backend.refusingSecond.back());
}

TEST_F(CallControllerTest, CallsTheBackendRefusedAreToldWithoutAskingItAgain) {
    IncomingCall call = incoming("in-1");
    call.refusedAs = CallEndReason::doNotDisturb;
    backend.observer->onIncomingCall(call);
    call.callId = "in-2";
    call.refusedAs = CallEndReason::callWaitingOff;
    backend.observer->onIncomingCall(call);

    EXPECT_TRUE(backend.requests.empty());
    EXPECT_EQ(last("in-1").end, (CallEndInfo{CallEndReason::doNotDisturb, 486, {}}));
    EXPECT_EQ(last("in-2").end, (CallEndInfo{CallEndReason::callWaitingOff, 486, {}}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "refused before it rang: do not disturb is on",
                              "refused before it rang: call waiting is off and this phone is on a call"}));
}

TEST_F(CallControllerTest, RefusedCallsGetAFreshSeanceUnlessTheirsIsWellFormed) {
    const std::string good = makeUuid();
    std::string upper = makeUuid();
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    const std::vector<std::pair<std::string, bool>> rows = {
        {good, true},   {"", false},         {"not-a-seance", false},
        {upper, false}, {good + "0", false}, {std::string(1 << 16, '\0'), false},
    };
    controller->setDoNotDisturb(true);
    int n = 0;
    for (const auto& [seance, kept] : rows) {
        IncomingCall call = incoming("in-" + std::to_string(++n));
        call.seanceId = seance;
        backend.observer->onIncomingCall(call);
        const CallInfo ended = last(call.callId);
        EXPECT_TRUE(isUuid(ended.seanceId));
        EXPECT_EQ(ended.seanceId == seance, kept) << n;
    }
}

TEST_F(CallControllerTest, AnIncomingCallRings) {
    IncomingCall call = incoming("in-1");
    call.referredBy = "sip:dave@example.com";
    call.fromOwnUser = true;
    backend.observer->onIncomingCall(call);

    ASSERT_EQ(told.size(), 1u);
    const CallInfo& ringing = told.front();
    EXPECT_EQ(ringing.state, CallState::ringingIn);
    EXPECT_EQ(ringing.direction, CallDirection::incoming);
    EXPECT_EQ(ringing.remoteName, "Carol");
    EXPECT_TRUE(ringing.fromOwnUser);
    EXPECT_EQ(ringing.dialed, "");
    EXPECT_EQ(ringing.transfer.referredBy, "sip:dave@example.com");
    EXPECT_TRUE(ringing.transfer.remoteInitiated);
    EXPECT_EQ(ringing.transfer.state, TransferState::none);
    EXPECT_EQ(ringing.autoAnswer, AutoAnswer::no);
    EXPECT_EQ(backend.requests, std::vector<std::string>{"noteSeance in-1"});
    EXPECT_EQ(backend.seances.front().second, ringing.seanceId);
    EXPECT_EQ(messages(), std::vector<std::string>{"ringing, from sip:carol@example.com"});
    // Its ring timeout.
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(CallControllerTest, AutoAnswerWithNoDelayStillGoesThroughTheLoop) {
    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 0}});
    backend.observer->onIncomingCall(incoming("in-1"));

    EXPECT_EQ(last("in-1").state, CallState::ringingIn);
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::accountSetting);
    EXPECT_EQ(last("in-1").autoAnswerDelay, 0);
    EXPECT_TRUE(backend.named("answerCall").empty());
    EXPECT_NE(logged("answering by itself after 0s (account-setting)"), nullptr);

    ASSERT_TRUE(scheduler.runNext());
    EXPECT_EQ(backend.named("answerCall"), std::vector<std::string>{"answerCall in-1"});
}

TEST_F(CallControllerTest, AnInvitationAnswersItselfAfterItsDelayHoldingTheOthers) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    IncomingCall call = incoming("in-1");
    call.autoAnswer = {AutoAnswerSpelling::alertInfo, 5};
    backend.observer->onIncomingCall(call);
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::invitation);
    EXPECT_EQ(last("in-1").autoAnswerDelay, 5);
    EXPECT_NE(logged("answering by itself after 5s (invitation)"), nullptr);
    backend.requests.clear();

    scheduler.advanceMs(4999);
    EXPECT_TRUE(backend.requests.empty());
    scheduler.advanceMs(1);
    EXPECT_EQ(backend.requests, (std::vector<std::string>{"holdCall call-1", "answerCall in-1"}));
    EXPECT_TRUE(last("call-1").held);
}

TEST_F(CallControllerTest, AutoAnswerStandsDownWhenSomethingElseIsUp) {
    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 3}});
    backend.observer->onIncomingCall(incoming("in-1"));
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::accountSetting);
    place("account-2");

    scheduler.advance(3s);
    EXPECT_TRUE(backend.named("answerCall").empty());
    EXPECT_EQ(last("in-1").state, CallState::ringingIn);
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::no);
    EXPECT_NE(logged("not answering by itself \u2014 something else is up"), nullptr);
}

TEST_F(CallControllerTest, AnsweringByHandCancelsThePendingAutoAnswer) {
    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 10}});
    backend.observer->onIncomingCall(incoming("in-1"));
    // The auto-answer and the ring timeout.
    ASSERT_EQ(scheduler.pendingCount(), 2u);

    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(20s);
    EXPECT_EQ(backend.named("answerCall"), std::vector<std::string>{"answerCall in-1"});

    progress("in-1", CallStage::confirmed, 200);
    EXPECT_EQ(last("in-1").state, CallState::active);
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::no);
}

TEST_F(CallControllerTest, RingTimeoutEndsAnUnansweredCall) {
    place();
    progress("call-1", CallStage::early, 180);
    scheduler.advanceMs(59999);
    EXPECT_TRUE(backend.named("hangUpCall").empty());
    scheduler.advanceMs(1);
    EXPECT_EQ(backend.named("hangUpCall"), std::vector<std::string>{"hangUpCall call-1"});
    EXPECT_EQ(last("call-1").state, CallState::ended);
    EXPECT_EQ(last("call-1").end, (CallEndInfo{CallEndReason::noAnswer, 0, {}}));
    EXPECT_NE(logged("ended: no-answer, after 0s"), nullptr);

    // Events for the ended call find nothing.
    const std::size_t toldBefore = told.size();
    progress("call-1", CallStage::confirmed, 200);
    EXPECT_EQ(told.size(), toldBefore);
}

// A caller that never cancels, nor its switch, would otherwise hold its slot for ever.
TEST_F(CallControllerTest, AnIncomingCallNobodyAnswersEndsUnansweredAtTheRingTimeout) {
    backend.observer->onIncomingCall(incoming("in-1"));
    scheduler.advanceMs(59999);
    EXPECT_TRUE(backend.named("rejectCall").empty());
    scheduler.advanceMs(1);
    EXPECT_EQ(backend.named("rejectCall"), std::vector<std::string>{"rejectCall in-1 480"});
    EXPECT_EQ(last("in-1").state, CallState::ended);
    EXPECT_EQ(last("in-1").end, (CallEndInfo{CallEndReason::noAnswer, 480, {}}));
    EXPECT_NE(logged("nobody answered it"), nullptr);

    // One answered in time is left to ring through to its confirmation.
    backend.observer->onIncomingCall(incoming("in-2"));
    scheduler.advance(59s);
    controller->answer("in-2", AnswerMode::holdOthers);
    scheduler.advance(5s);
    EXPECT_EQ(backend.named("rejectCall").size(), 1u);
    progress("in-2", CallStage::confirmed, 200);
    EXPECT_EQ(last("in-2").state, CallState::active);
}

// Sixteen invitations from one host that never cancel would leave no slot for anyone else.
TEST_F(CallControllerTest, OneSourceRingsAtMostHalfTheSlots) {
    const auto from = [this](const std::string& id, const std::string& host) {
        IncomingCall call = incoming(id);
        call.sourceHost = host;
        backend.observer->onIncomingCall(call);
        return last(id);
    };
    for (int i = 1; i <= 8; ++i) {
        ASSERT_EQ(from("in-" + std::to_string(i), "192.0.2.7").state, CallState::ringingIn) << i;
    }
    const CallInfo ninth = from("in-9", "192.0.2.7");
    EXPECT_EQ(ninth.end, (CallEndInfo{CallEndReason::tooManyCalls, 486, {}}));
    EXPECT_EQ(backend.named("rejectCall"), std::vector<std::string>{"rejectCall in-9 486"});
    EXPECT_NE(logged("busy signal to an incoming call: 8 from 192.0.2.7 are already ringing"), nullptr);

    EXPECT_EQ(from("in-10", "198.51.100.2").state, CallState::ringingIn);
    EXPECT_FALSE(place().empty());
    // An answered call no longer rings: its slot counts for the source no more.
    controller->answer("in-1", AnswerMode::holdOthers);
    progress("in-1", CallStage::confirmed, 200);
    EXPECT_EQ(from("in-11", "192.0.2.7").state, CallState::ringingIn);
}

// Every refused invitation was told as an ended call, so that a flood wrote thousands of rows.
TEST_F(CallControllerTest, RefusalsBeyondTenAMinuteFromOneSourceAreNotTold) {
    controller->setDoNotDisturb(true);
    const auto refuse = [this](const std::string& id, const std::string& host) {
        IncomingCall call = incoming(id);
        call.sourceHost = host;
        backend.observer->onIncomingCall(call);
    };
    for (int i = 1; i <= 30; ++i) {
        refuse("in-" + std::to_string(i), "192.0.2.7");
    }
    EXPECT_EQ(backend.named("rejectCall").size(), 30u);
    EXPECT_EQ(told.size(), 10u);
    EXPECT_EQ(
        countLogged("more than 10 refused calls from 192.0.2.7 within a minute: the rest of them are left "
                    "out of the history"),
        1u);
    refuse("other", "198.51.100.2");
    EXPECT_EQ(last("other").end.reason, CallEndReason::doNotDisturb);

    scheduler.advance(60s);
    refuse("later", "192.0.2.7");
    EXPECT_EQ(last("later").end.reason, CallEndReason::doNotDisturb);
}

// Behind a switch every caller comes from the switch's address: the backend names the caller, and
// a flood of one leaves the others ringing and leaves each known refused caller a row every minute;
// the unknown ones are summed up by the address too.
TEST_F(CallControllerTest, CallersThroughOneSwitchAreCountedEachByThemselves) {
    const auto from = [this](const std::string& id, const std::string& caller, CallEndReason refusedAs,
                             bool known = false) {
        IncomingCall call = incoming(id);
        call.sourceHost = "192.0.2.7";
        call.caller = caller;
        call.refusedAs = refusedAs;
        call.knownCaller = known;
        backend.observer->onIncomingCall(call);
        return last(id);
    };
    for (int i = 1; i <= 8; ++i) {
        ASSERT_EQ(from("in-" + std::to_string(i), "sip:flood@192.0.2.7", CallEndReason::none).state,
                  CallState::ringingIn)
            << i;
    }
    EXPECT_EQ(from("in-9", "sip:flood@192.0.2.7", CallEndReason::none).end.reason,
              CallEndReason::tooManyCalls);
    EXPECT_NE(logged("busy signal to an incoming call: 8 from sip:flood@192.0.2.7 are already ringing"),
              nullptr);
    EXPECT_EQ(from("carol", "sip:carol@example.com", CallEndReason::none).state, CallState::ringingIn);

    // Refused by the backend before they rang: thirty of the flood, of which nine more are told
    // (in-9 was the first of its ten), then one of another caller.
    const std::size_t toldBefore = told.size();
    for (int i = 1; i <= 30; ++i) {
        from("out-" + std::to_string(i), "sip:flood@192.0.2.7", CallEndReason::tooManyCalls);
    }
    EXPECT_EQ(told.size() - toldBefore, 9u);
    EXPECT_EQ(countLogged("refused before it rang: too many calls from this caller or in all"), 9u);
    const CallInfo dave = from("dave", "sip:dave@example.com", CallEndReason::tooManyCalls, true);
    EXPECT_EQ(dave.id, "dave");
    EXPECT_EQ(dave.end, (CallEndInfo{CallEndReason::tooManyCalls, 486, {}}));
    EXPECT_EQ(told.size() - toldBefore, 10u);
    // The address had its ten unknown callers' rows this minute: erin's is left out, and said once.
    from("erin", "sip:erin@example.com", CallEndReason::tooManyCalls);
    from("frank", "sip:frank@example.com", CallEndReason::tooManyCalls);
    EXPECT_EQ(told.size() - toldBefore, 10u);
    EXPECT_EQ(countLogged("more than 10 refused calls from callers this phone does not know through 192.0.2.7 "
                          "within a minute: the rest of them are left out of the history"),
              1u);
    // A minute on (the flood's calls ring out meanwhile), the address has room again.
    scheduler.advance(60s);
    const std::size_t toldThen = told.size();
    EXPECT_EQ(from("erin-later", "sip:erin@example.com", CallEndReason::tooManyCalls).end.reason,
              CallEndReason::tooManyCalls);
    EXPECT_EQ(told.size() - toldThen, 1u);
}

// A flood that writes a new name into every invitation through one address is one source: ten
// rows a minute, however many names.
TEST_F(CallControllerTest, RefusedCallersOfMadeUpNamesAreSummedUpByTheirAddress) {
    for (int i = 1; i <= 40; ++i) {
        IncomingCall call = incoming("flood-" + std::to_string(i));
        call.sourceHost = "192.0.2.7";
        call.caller = "sip:flood" + std::to_string(i) + "@192.0.2.7";
        call.refusedAs = CallEndReason::tooManyCalls;
        backend.observer->onIncomingCall(call);
    }
    EXPECT_EQ(told.size(), 10u);
    EXPECT_EQ(countLogged("refused before it rang: too many calls from this caller or in all"), 10u);
    EXPECT_EQ(countLogged("more than 10 refused calls from callers this phone does not know through 192.0.2.7 "
                          "within a minute: the rest of them are left out of the history"),
              1u);
}

TEST_F(CallControllerTest, RingTimeoutSparesAConnectedCall) {
    place();
    scheduler.advance(30s);
    progress("call-1", CallStage::confirmed, 200);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(120s);
    EXPECT_TRUE(backend.named("hangUpCall").empty());
    EXPECT_EQ(last("call-1").state, CallState::active);
}

TEST_F(CallControllerTest, NoRingTimeoutWhenThePolicyHasNone) {
    CallPolicy policy;
    policy.ringTimeout = 0;
    rebuild(policy);
    place();
    EXPECT_TRUE(scheduler.scheduled().empty());
    scheduler.advance(24h);
    EXPECT_EQ(last("call-1").state, CallState::dialing);
}

TEST_F(CallControllerTest, FarEndCancelBeatsTheAnswer) {
    backend.observer->onIncomingCall(incoming("in-1"));
    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(backend.named("answerCall"), std::vector<std::string>{"answerCall in-1"});

    progress("in-1", CallStage::disconnected, 487, false, false, LocalFailure::none, "Request Terminated");
    EXPECT_EQ(last("in-1").end, (CallEndInfo{CallEndReason::cancelled, 487, "Request Terminated"}));
    EXPECT_NE(logged("ended: cancelled (487), after 0s"), nullptr);

    // The 200 crossed the CANCEL on the wire; the call is gone here.
    const std::size_t toldBefore = told.size();
    const std::size_t requestsBefore = backend.requests.size();
    progress("in-1", CallStage::confirmed, 200);
    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(told.size(), toldBefore);
    EXPECT_EQ(backend.requests.size(), requestsBefore);
}

// The answer went out and the caller's ACK never came: the call stops ringing at the answer, shows as
// connecting, and ends as a call that failed, not one that was missed.
TEST_F(CallControllerTest, AnAnswerTheCallerNeverConfirmsStopsTheRingAndEndsAsFailed) {
    backend.observer->onIncomingCall(incoming("in-1"));
    EXPECT_TRUE(ringsHere(last("in-1")));
    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(last("in-1").state, CallState::ringingIn);
    EXPECT_TRUE(last("in-1").answering);
    EXPECT_FALSE(ringsHere(last("in-1")));
    // Asked again (a second key, the API) it is not answered twice.
    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(backend.named("answerCall").size(), 1u);

    progress("in-1", CallStage::disconnected, 408, false, false, LocalFailure::none, "Request Timeout");
    EXPECT_EQ(last("in-1").end, (CallEndInfo{CallEndReason::failed, 408, "Request Timeout"}));
    EXPECT_NE(logged("answered, but the caller never confirmed the answer"), nullptr);
    CallRecordContext context;
    context.endedAt = scheduler.now();
    EXPECT_EQ(outcome(callRecord(last("in-1"), context)), CallOutcome::failed);

    // Refused while it connects, it is hung up: the answer went out already.
    backend.observer->onIncomingCall(incoming("in-3"));
    controller->answer("in-3", AnswerMode::holdOthers);
    controller->reject("in-3");
    EXPECT_EQ(last("in-3").end.reason, CallEndReason::localHangup);
    EXPECT_EQ(backend.named("rejectCall"), std::vector<std::string>{});
    EXPECT_EQ(backend.named("hangUpCall"), std::vector<std::string>{"hangUpCall in-3"});

    // Confirmed, the call talks and is connecting no more.
    backend.observer->onIncomingCall(incoming("in-2"));
    controller->answer("in-2", AnswerMode::holdOthers);
    progress("in-2", CallStage::confirmed, 200);
    EXPECT_EQ(last("in-2").state, CallState::active);
    EXPECT_FALSE(last("in-2").answering);
}

TEST_F(CallControllerTest, FarEndCancelStopsAPendingAutoAnswer) {
    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 2}});
    backend.observer->onIncomingCall(incoming("in-1"));
    progress("in-1", CallStage::disconnected, 487);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(5s);
    EXPECT_TRUE(backend.named("answerCall").empty());
    EXPECT_EQ(last("in-1").end.reason, CallEndReason::cancelled);
}

TEST_F(CallControllerTest, ConnectingHoldsTheOthersAndRoutesTheAudio) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    EXPECT_EQ(last("call-1").state, CallState::active);
    EXPECT_EQ(last("call-1").answeredAt, scheduler.now());
    EXPECT_EQ(backend.requests.back(), "routeAudioTo call-1");
    EXPECT_EQ(countLogged("connected"), 1u);

    backend.observer->onIncomingCall(incoming("in-1"));
    backend.requests.clear();
    controller->answer("in-1", AnswerMode::holdOthers);
    EXPECT_EQ(backend.requests, (std::vector<std::string>{"holdCall call-1", "answerCall in-1"}));
    EXPECT_TRUE(last("call-1").held);
    EXPECT_EQ(standingOf(last("call-1")), "hold");
    EXPECT_NE(logged("held, to make room for another call"), nullptr);

    progress("in-1", CallStage::confirmed, 200);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo in-1");
    EXPECT_EQ(last("in-1").state, CallState::active);
    EXPECT_FALSE(last("in-1").inConference);
}

TEST_F(CallControllerTest, ConfirmedTwiceLogsConnectedOnceAndTellsNothingNew) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    const std::size_t toldBefore = told.size();
    const std::size_t refusalsBefore = backend.refusingSecond.size();
    scheduler.advance(1s);

    progress("call-1", CallStage::confirmed, 200);
    EXPECT_EQ(countLogged("connected"), 1u);
    EXPECT_EQ(backend.named("routeAudioTo").size(), 2u);
    EXPECT_EQ(told.size(), toldBefore);
    EXPECT_EQ(backend.refusingSecond.size(), refusalsBefore + 1);
}

TEST_F(CallControllerTest, OutgoingProgressMovesThroughDialingAndRingingOut) {
    place();
    progress("call-1", CallStage::calling, 100);
    EXPECT_EQ(last("call-1").state, CallState::dialing);
    progress("call-1", CallStage::early, 183);
    EXPECT_EQ(last("call-1").state, CallState::ringingOut);
    EXPECT_FALSE(last("call-1").heardRinging);
    progress("call-1", CallStage::early, 180);
    EXPECT_TRUE(last("call-1").heardRinging);
    EXPECT_EQ(messages(), (std::vector<std::string>{"calling sip:bob@example.com", "dialling",
                                                    "ringing at the far end", "ringing at the far end"}));

    backend.observer->onIncomingCall(incoming("in-1"));
    const std::size_t toldBefore = told.size();
    progress("in-1", CallStage::calling);
    progress("in-1", CallStage::early, 180);
    EXPECT_EQ(told.size(), toldBefore);
    EXPECT_EQ(last("in-1").state, CallState::ringingIn);
}

struct DisconnectRow {
    std::int32_t sipCode;
    bool endedHere;
    bool completedElsewhere;
    LocalFailure failure;
    CallEndReason expected;
};

void PrintTo(const DisconnectRow& row, std::ostream* out) {
    *out << row.sipCode << (row.endedHere ? " here" : "") << (row.completedElsewhere ? " elsewhere" : "")
         << (row.failure == LocalFailure::audioDevice ? " audio-device" : "") << " -> " << toString(row.expected);
}

class CallEndingTest : public CallControllerTest, public ::testing::WithParamInterface<DisconnectRow> {};

TEST_P(CallEndingTest, DisconnectedProgressIsClassified) {
    const DisconnectRow& row = GetParam();
    place();
    progress("call-1", CallStage::early, 180);
    progress("call-1", CallStage::disconnected, row.sipCode, row.endedHere, row.completedElsewhere,
             row.failure, "words");
    const CallInfo ended = last("call-1");
    EXPECT_EQ(ended.state, CallState::ended);
    EXPECT_EQ(ended.end, (CallEndInfo{row.expected, row.sipCode, "words"}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(toldFor("call-1").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CallEndingTest,
    ::testing::Values(DisconnectRow{0, false, false, LocalFailure::none, CallEndReason::unreachable},
                      DisconnectRow{0, false, false, LocalFailure::audioDevice, CallEndReason::noAudioDevice},
                      DisconnectRow{0, false, false, LocalFailure::noNetwork, CallEndReason::noNetwork},
                      DisconnectRow{486, false, false, LocalFailure::none, CallEndReason::busy},
                      DisconnectRow{600, false, false, LocalFailure::none, CallEndReason::busy},
                      DisconnectRow{603, false, false, LocalFailure::none, CallEndReason::declined},
                      DisconnectRow{404, false, false, LocalFailure::none, CallEndReason::numberNotFound},
                      DisconnectRow{408, false, false, LocalFailure::none, CallEndReason::noAnswer},
                      DisconnectRow{480, false, false, LocalFailure::none, CallEndReason::unavailable},
                      DisconnectRow{487, false, false, LocalFailure::none, CallEndReason::cancelled},
                      DisconnectRow{487, true, false, LocalFailure::none, CallEndReason::localHangup},
                      DisconnectRow{487, false, true, LocalFailure::none, CallEndReason::pickedUpElsewhere},
                      DisconnectRow{403, false, false, LocalFailure::none, CallEndReason::notAllowed},
                      DisconnectRow{488, false, false, LocalFailure::none, CallEndReason::mediaMismatch},
                      DisconnectRow{503, false, false, LocalFailure::none, CallEndReason::serverError},
                      DisconnectRow{200, false, false, LocalFailure::none, CallEndReason::remoteHangup},
                      DisconnectRow{302, false, false, LocalFailure::none, CallEndReason::failed}));

TEST_F(CallControllerTest, TheEndedLineCountsWholeSecondsOfTalk) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    scheduler.advanceMs(2999);
    progress("call-1", CallStage::disconnected, 200);
    const LoggedLine* line = logged("ended: remote-hangup (200), after 2s");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->attributes, (Attributes{{"call", "call-1"}, {"line", "account-1"}}));
    EXPECT_EQ(backend.requests.back(), "routeAudioTo");
}

TEST_F(CallControllerTest, RejectAnswers603AndHangUpEndsAnyCall) {
    backend.observer->onIncomingCall(incoming("in-1"));
    controller->reject("in-1");
    EXPECT_EQ(backend.named("rejectCall"), std::vector<std::string>{"rejectCall in-1 603"});
    EXPECT_EQ(last("in-1").end, (CallEndInfo{CallEndReason::localHangup, 603, {}}));
    EXPECT_NE(logged("declined here"), nullptr);
    EXPECT_NE(logged("ended: local-hangup (603), after 0s"), nullptr);

    place();
    progress("call-1", CallStage::confirmed, 200);
    controller->reject("call-1");
    EXPECT_EQ(backend.named("rejectCall").size(), 1u);
    EXPECT_EQ(last("call-1").state, CallState::active);

    backend.observer->onIncomingCall(incoming("in-2"));
    controller->hangUp("in-2");
    EXPECT_EQ(backend.named("hangUpCall"), std::vector<std::string>{"hangUpCall in-2"});
    EXPECT_EQ(last("in-2").end, (CallEndInfo{CallEndReason::localHangup, 0, {}}));
    EXPECT_NE(logged("hung up here"), nullptr);
}

TEST_F(CallControllerTest, AnswerEndingTheOthersHangsUpEveryOtherCallFirst) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    place();
    backend.observer->onIncomingCall(incoming("in-1"));
    backend.observer->onIncomingCall(incoming("in-2"));
    backend.requests.clear();

    controller->answer("in-2", AnswerMode::endOthers);
    EXPECT_EQ(backend.named("hangUpCall"),
              (std::vector<std::string>{"hangUpCall call-1", "hangUpCall call-2", "hangUpCall in-1"}));
    EXPECT_EQ(backend.requests.back(), "answerCall in-2");
    EXPECT_EQ(last("in-1").state, CallState::ended);
    EXPECT_EQ(last("in-2").state, CallState::ringingIn);
}

TEST_F(CallControllerTest, SnapshotsCarryWhenTheyStartedAndWhenTheirStandingChanged) {
    const std::int64_t placedAt = wallMicroseconds();
    place();
    wallNow += 2s;
    progress("call-1", CallStage::early, 180);
    EXPECT_EQ(last("call-1").startedAt, placedAt);
    EXPECT_EQ(last("call-1").standingSince, placedAt + 2'000'000);

    wallNow += 1s;
    backend.observer->onEarlyMediaChanged("call-1", true);
    EXPECT_TRUE(last("call-1").earlyMedia);
    EXPECT_EQ(last("call-1").standingSince, placedAt + 2'000'000);

    wallNow += 1s;
    controller->hangUp("call-1");
    const std::vector<CallInfo> all = toldFor("call-1");
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const CallInfo& c) { return c.state == CallState::ended; }),
        1);
    EXPECT_EQ(all.back().startedAt, placedAt);
    EXPECT_EQ(all.back().standingSince, placedAt + 4'000'000);
}

TEST_F(CallControllerTest, MutingAndTones) {
    controller->setAccountPolicy("account-2", {DtmfTransport::sipInfo, {}});
    place();
    place("account-2");
    progress("call-1", CallStage::confirmed, 200);

    controller->setMuted("call-1", true);
    controller->setMuted("call-1", true);
    EXPECT_EQ(backend.named("setCallMuted"), std::vector<std::string>{"setCallMuted call-1 on"});
    EXPECT_TRUE(last("call-1").muted);
    controller->setMuted("call-1", false);
    EXPECT_EQ(messages().back(), "microphone on");
    EXPECT_EQ(countLogged("microphone off"), 1u);

    controller->sendDtmf("call-1", '5');
    controller->sendDtmf("call-1", 'a');
    controller->sendDtmf("call-2", '5');  // still dialing
    EXPECT_EQ(backend.named("sendDtmf"), std::vector<std::string>{"sendDtmf call-1 5 rfc2833"});
    EXPECT_EQ(countLogged("a tone sent down the line"), 1u);

    progress("call-2", CallStage::confirmed, 200);  // holds call-1
    controller->sendDtmf("call-1", '#');
    controller->sendDtmf("call-2", '#');
    EXPECT_EQ(backend.named("sendDtmf").back(), "sendDtmf call-2 # sip-info");
    EXPECT_EQ(backend.named("sendDtmf").size(), 2u);

    backend.observer->onRemoteHoldChanged("call-2", true);
    controller->sendDtmf("call-2", '1');
    EXPECT_EQ(backend.named("sendDtmf").size(), 2u);
    EXPECT_EQ(countLogged("a tone sent down the line"), 2u);
}

TEST_F(CallControllerTest, TheFarEndsHoldShowsInTheStanding) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    backend.observer->onRemoteHoldChanged("call-1", true);
    EXPECT_EQ(standingOf(last("call-1")), "onhold");
    EXPECT_NE(logged("the far end put us on hold"), nullptr);
    const std::size_t toldBefore = told.size();
    const std::size_t linesBefore = sink->lines.size();
    backend.observer->onRemoteHoldChanged("call-1", true);
    EXPECT_EQ(told.size(), toldBefore);
    EXPECT_EQ(sink->lines.size(), linesBefore);
    backend.observer->onRemoteHoldChanged("call-1", false);
    EXPECT_EQ(standingOf(last("call-1")), "active");
    EXPECT_NE(logged("the far end took us off hold"), nullptr);
}

// The line's own hosts come with its policy; every snapshot names a far end of any other host.
TEST_F(CallControllerTest, ACallerOfAnotherDomainIsToldWithItsHost) {
    AccountConfig line;
    line.domain = "pbx.example";
    controller->setAccountPolicy("account-1", callPolicyFor(line));
    IncomingCall own = incoming("in-1");
    own.remoteUri = "sip:bob@PBX.example";
    backend.observer->onIncomingCall(own);
    EXPECT_EQ(last("in-1").remoteHost, "");
    IncomingCall stranger = incoming("in-2");
    stranger.remoteUri = "sip:bob@evil.example";
    backend.observer->onIncomingCall(stranger);
    EXPECT_EQ(last("in-2").remoteHost, "evil.example");
    EXPECT_EQ(last("in-2").remoteDetail(), "bob@evil.example");

    // An identity asserted later moves the call to that host.
    backend.observer->onRemoteIdentityChanged("in-2", {"Front Desk", "sip:201@pbx.example"});
    EXPECT_EQ(last("in-2").remoteHost, "");
    // A line without a policy knows no host of its own.
    backend.observer->onIncomingCall(incoming("in-3", "account-2"));
    EXPECT_EQ(last("in-3").remoteHost, "example.com");
}

TEST_F(CallControllerTest, SwitchRequestsHoldResumeAndAnswer) {
    place();
    progress("call-1", CallStage::confirmed, 200);
    backend.observer->onSwitchRequest("account-1", SwitchRequest::hold, "");
    EXPECT_TRUE(last("call-1").held);
    EXPECT_NE(logged("the switch asked for hold"), nullptr);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo");

    backend.observer->onSwitchRequest("account-1", SwitchRequest::talk, "call-1");
    EXPECT_FALSE(last("call-1").held);
    EXPECT_EQ(backend.named("resumeCall"), std::vector<std::string>{"resumeCall call-1"});
    EXPECT_NE(logged("the switch asked us to resume"), nullptr);

    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 30}});
    backend.observer->onIncomingCall(incoming("in-1"));
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::no);  // a call is up, so the setting does not answer
    backend.requests.clear();
    // The id names a call of another account: the account-wide choice is the ringing call.
    backend.observer->onSwitchRequest("account-1", SwitchRequest::talk, "call-9");
    EXPECT_EQ(backend.requests, (std::vector<std::string>{"holdCall call-1", "answerCall in-1"}));
    EXPECT_NE(logged("the switch asked us to answer"), nullptr);
    progress("in-1", CallStage::confirmed, 200);
    EXPECT_EQ(last("in-1").autoAnswer, AutoAnswer::switchRequest);

    backend.requests.clear();
    backend.observer->onSwitchRequest("account-2", SwitchRequest::hold, "");
    backend.observer->onSwitchRequest("account-1", SwitchRequest::talk, "in-1");
    EXPECT_TRUE(backend.requests.empty());
}

TEST_F(CallControllerTest, SwitchRequestForACallOfAnotherAccountFallsBackToTheGivenAccount) {
    place("account-1");
    progress("call-1", CallStage::confirmed, 200);
    place("account-2");
    progress("call-2", CallStage::confirmed, 200);  // holds call-1
    backend.requests.clear();

    backend.observer->onSwitchRequest("account-2", SwitchRequest::talk, "call-1");
    EXPECT_TRUE(backend.requests.empty());  // account-2 has no held or ringing call
    backend.observer->onSwitchRequest("account-1", SwitchRequest::talk, "call-2");
    EXPECT_EQ(backend.requests.front(), "holdCall call-2");
    EXPECT_EQ(backend.named("resumeCall"), std::vector<std::string>{"resumeCall call-1"});
}

TEST_F(CallControllerTest, EarlyMediaIsHeardWhileNothingTalks) {
    place();
    backend.observer->onEarlyMediaChanged("call-1", true);
    EXPECT_EQ(backend.requests.back(), "routeAudioTo call-1");
    EXPECT_TRUE(last("call-1").earlyMedia);
    EXPECT_NE(logged("early media: the far end is playing us something"), nullptr);
    const std::size_t toldBefore = told.size();
    backend.observer->onEarlyMediaChanged("call-1", true);
    EXPECT_EQ(told.size(), toldBefore);
    backend.observer->onEarlyMediaChanged("call-1", false);
    EXPECT_FALSE(last("call-1").earlyMedia);
    EXPECT_NE(logged("early media has stopped"), nullptr);
}

TEST_F(CallControllerTest, TheFarEndsIdentityUpdatesTheCall) {
    backend.observer->onIncomingCall(incoming("in-1"));
    backend.observer->onRemoteIdentityChanged("in-1", {"Carol Smith", "sip:+15550100@example.com"});
    EXPECT_EQ(last("in-1").remoteName, "Carol Smith");
    EXPECT_EQ(last("in-1").remoteUri, "sip:+15550100@example.com");
    const std::size_t toldBefore = told.size();
    backend.observer->onRemoteIdentityChanged("in-1", {"Carol Smith", "sip:+15550100@example.com"});
    backend.observer->onRemoteIdentityChanged("in-1", {"Nobody", ""});
    EXPECT_EQ(told.size(), toldBefore);
    backend.observer->onRemoteIdentityChanged("in-1", {"", "sip:+15550100@example.com"});
    EXPECT_EQ(last("in-1").remoteName, "");
    EXPECT_EQ(messages(), std::vector<std::string>{"ringing, from sip:carol@example.com"});
}

TEST_F(CallControllerTest, UnknownCallIdsChangeNothing) {
    controller->answer("call-404", AnswerMode::endOthers);
    controller->reject("call-404");
    controller->hangUp("call-404");
    controller->setMuted("call-404", true);
    controller->sendDtmf("call-404", '1');
    progress("call-404", CallStage::confirmed, 200);
    progress("call-404", CallStage::disconnected, 486);
    backend.observer->onRemoteHoldChanged("call-404", true);
    backend.observer->onEarlyMediaChanged("call-404", true);
    backend.observer->onRemoteIdentityChanged("call-404", {"X", "sip:x@y"});
    backend.observer->onSwitchRequest("account-1", SwitchRequest::talk, "call-404");
    backend.observer->onSwitchRequest("account-1", SwitchRequest::hold, "call-404");
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(CallControllerTest, AccountPoliciesFallBackToTheControllersDtmf) {
    CallPolicy policy;
    policy.dtmf = DtmfTransport::sipInfo;
    rebuild(policy);
    EXPECT_EQ(controller->accountPolicy("account-1"),
              (AccountCallPolicy{DtmfTransport::sipInfo, {false, 0}}));
    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 4}});
    EXPECT_EQ(controller->accountPolicy("account-1"), (AccountCallPolicy{DtmfTransport::rfc2833, {true, 4}}));
    controller->forgetAccountPolicy("account-1");
    controller->forgetAccountPolicy("account-1");
    EXPECT_EQ(controller->accountPolicy("account-1").dtmf, DtmfTransport::sipInfo);

    AccountConfig account;
    account.dtmfTransport = DtmfTransport::sipInfo;
    account.autoAnswer = true;
    account.autoAnswerAfterSeconds = 7;
    EXPECT_EQ(callPolicyFor(account), (AccountCallPolicy{DtmfTransport::sipInfo, {true, 7}}));
}

TEST_F(CallControllerTest, BusyBecauseCallWaitingIsOffNeedsAllThree) {
    const AutoAnswerRequest silent{};
    const AutoAnswerRequest asks{AutoAnswerSpelling::answerMode, 0};
    EXPECT_TRUE(busyBecauseCallWaitingIsOff(CallWaiting::busy, silent, {true, false}));
    EXPECT_FALSE(busyBecauseCallWaitingIsOff(CallWaiting::allowed, silent, {true, true}));
    EXPECT_FALSE(busyBecauseCallWaitingIsOff(CallWaiting::busy, silent, {false, false}));
    EXPECT_FALSE(busyBecauseCallWaitingIsOff(CallWaiting::busy, asks, {true, true}));
}

TEST_F(CallControllerTest, DestroyingTheControllerCancelsItsTimers) {
    controller->setAccountPolicy("account-1", {DtmfTransport::rfc2833, {true, 10}});
    backend.observer->onIncomingCall(incoming("in-1"));
    place("account-2");
    // The auto-answer and both ring timeouts.
    EXPECT_EQ(scheduler.pendingCount(), 3u);
    backend.setCallObserver(nullptr);
    controller.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

}  // namespace
}  // namespace tovalin::core
