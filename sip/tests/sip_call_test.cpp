// Calls against SIPp on 127.0.0.1: placed to a far end that answers with RTP (echoed back into the
// bridge), refused by the far end, ended by either side; incoming invitations asking for an
// automatic answer, and the busy answer under do not disturb. Every message and SDP stays on
// loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <numbers>

#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "sip_peers.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::Registrar;
using testing::Sipp;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);
Registrar* const registrar = &testing::RegistrarEnvironment::peer();

// Stands in for the sound card: speaks a tone into the bridge and counts the frames with sound
// that the bridge plays to it.
class DeskPort final : public MediaPort {
public:
    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t> frame) override {
        for (int16_t& sample : frame) {
            sample = static_cast<int16_t>(8000.0 * std::sin(phase_));
            phase_ += 2.0 * std::numbers::pi * 440.0 / 16000.0;
        }
        return true;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        if (!audio) {
            return;
        }
        for (const int16_t sample : frame) {
            if (sample > 200 || sample < -200) {
                heard.fetch_add(1);
                return;
            }
        }
    }
    std::atomic<int> heard{0};

private:
    double phase_ = 0.0;
};

class CallRecorder : public core::ICallBackend::Observer {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    void onCallProgress(const core::CallProgress& progress) override {
        progress_.push_back(progress);
        events.push_back(progress.callId + " stage " + std::to_string(static_cast<int>(progress.stage)));
    }
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string& callId, bool on) override {
        early.emplace_back(callId, on);
        events.push_back(callId + (on ? " early media on" : " early media off"));
    }
    void onRemoteIdentityChanged(const std::string& callId, const core::SipAddress& address) override {
        identities.emplace_back(callId, address);
    }
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    std::vector<core::CallProgress> of(const std::string& callId) const {
        std::vector<core::CallProgress> found;
        for (const auto& progress : progress_) {
            if (progress.callId == callId) {
                found.push_back(progress);
            }
        }
        return found;
    }
    bool reached(const std::string& callId, core::CallStage stage) const {
        for (const auto& progress : progress_) {
            if (progress.callId == callId && progress.stage == stage) {
                return true;
            }
        }
        return false;
    }
    core::CallProgress last(const std::string& callId) const {
        const auto all = of(callId);
        return all.empty() ? core::CallProgress{} : all.back();
    }

    std::vector<core::IncomingCall> incoming;
    std::vector<core::CallProgress> progress_;
    std::vector<std::pair<std::string, bool>> early;
    std::vector<std::string> events;  // progress and early media, in the order they came
    std::vector<std::pair<std::string, core::SipAddress>> identities;
};

class CallTest : public testing::RegisteredBackendTest<CallRecorder, DeskPort> {
protected:
    core::CallEndReason endOf(const std::string& callId) const {
        const core::CallProgress end = calls.last(callId);
        return core::classifyCallEnd(end.sipCode, end.endedHere, end.completedElsewhere, end.localFailure);
    }

    // Every message the backend sent in the trace whose text has the given fragment.
    bool sentWith(const std::string& fragment) const {
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == core::SipDirection::out && message.text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

};

TEST_F(CallTest, APlacedCallRingsIsAnsweredCarriesAudioBothWaysAndHangsUpHere) {
    Sipp sipp;
    sipp.extraArguments = {"-rtp_echo"};
    sipp.freeMediaPorts = true;
    ASSERT_TRUE(sipp.launch("uas_answer.xml", {}, 0));
    backend->noteSeance("c1", "seance-17");
    backend->placeCall("c1", "a1", farEnd(sipp));
    backend->routeAudioTo({"c1"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("c1", core::CallStage::confirmed); }, 8s))
        << sipp.output();
    // The tone goes out, SIPp sends it back, and the bridge plays it on the desk.
    EXPECT_TRUE(testing::runUntil(loop, [&] { return desk->heard.load() >= 25; }, 8s)) << desk->heard.load();
    backend->hangUpCall("c1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("c1", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();

    const auto seen = calls.of("c1");
    ASSERT_GE(seen.size(), 4U);
    EXPECT_EQ(seen.front().stage, core::CallStage::calling);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const core::CallProgress& p) {
        return p.stage == core::CallStage::early && p.sipCode == 180;
    }));
    EXPECT_EQ(seen.back().stage, core::CallStage::disconnected);
    EXPECT_TRUE(seen.back().endedHere);
    EXPECT_EQ(endOf("c1"), core::CallEndReason::localHangup);
    EXPECT_TRUE(calls.early.empty());
    EXPECT_TRUE(sentWith("X-Seance-Id: seance-17"));
    EXPECT_TRUE(sentWith("c=IN IP4 127.0.0.1"));
}

TEST_F(CallTest, AFarEndHangingUpEndsTheCallAsItsHangUp) {
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_bye.xml", {{"PAUSE", "500"}}, 0));
    backend->placeCall("c2", "a1", farEnd(sipp));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("c2", core::CallStage::disconnected); }, 10s))
        << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_TRUE(calls.reached("c2", core::CallStage::confirmed));
    EXPECT_FALSE(calls.last("c2").endedHere);
    EXPECT_EQ(endOf("c2"), core::CallEndReason::remoteHangup);
    EXPECT_FALSE(sentWith("X-Seance-Id"));
}

TEST_F(CallTest, AFarEndRefusingEndsTheCallAsTheCodeSays) {
    const std::vector<std::tuple<int, std::string, core::CallEndReason>> cases{
        {486, "Busy Here", core::CallEndReason::busy},
        {404, "Not Found", core::CallEndReason::numberNotFound},
        {603, "Decline", core::CallEndReason::declined}};
    int n = 0;
    for (const auto& [code, reason, expected] : cases) {
        Sipp sipp;
        ASSERT_TRUE(sipp.launch("uas_refuse.xml", {{"CODE", std::to_string(code)}, {"REASON", reason}}, 0));
        const std::string id = "r" + std::to_string(++n);
        backend->placeCall(id, "a1", farEnd(sipp));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::disconnected); }, 8s))
            << sipp.output();
        EXPECT_EQ(calls.last(id).sipCode, code);
        EXPECT_FALSE(calls.last(id).endedHere);
        EXPECT_EQ(endOf(id), expected) << code;
        // The 100 Trying before it made no dialog: the call never rang.
        EXPECT_FALSE(calls.reached(id, core::CallStage::early));
        EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    }
}

// Quotes and backslashes in the line's name stay inside From's quoted string; a target holding a
// line break never becomes a request line.
TEST_F(CallTest, TheLinesNameIsQuotedInFromAndATargetWithALineBreakIsNotDialled) {
    core::AccountConfig named =
        testing::registrarLine("a1", "alice", testing::RegistrarEnvironment::peer().port);
    named.displayName = R"(Front "Desk" \ 2)";
    const std::size_t registered = outcomes.seen.size();
    backend->requestRegistration(named);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return outcomes.seen.size() > registered; }, 10s));
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, 0));
    backend->placeCall("q1", "a1", farEnd(sipp));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.reached("q1", core::CallStage::disconnected); }, 8s))
        << sipp.output();
    EXPECT_EQ(calls.last("q1").sipCode, 486);
    EXPECT_TRUE(sentWith("\r\nFrom: \"Front \\\"Desk\\\" \\\\ 2\" <sip:alice@127.0.0.1>")) << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();

    backend->placeCall("q2", "a1", farEnd(sipp) + "\r\nX-Injected: yes");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.reached("q2", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(calls.last("q2").reasonText, "not an address this phone can dial");
    EXPECT_FALSE(sentWith("X-Injected"));
}

TEST_F(CallTest, PlacingOnAnUnknownLineEndsAtOnceWithoutARegisteredAccount) {
    backend->placeCall("c3", "nobody", "sip:far@127.0.0.1:5999");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("c3", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(calls.last("c3").sipCode, 0);
    EXPECT_EQ(calls.last("c3").reasonText, "no registered account");
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "cannot place it: this line is not registered"));
}

TEST_F(CallTest, TheRingTimeoutCancelsACallTheFarEndLetsRingAndEndsItUnanswered) {
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_ring_forever.xml", {}, 0));
    core::CallPolicy policy;
    policy.ringTimeout = 1500;
    std::vector<core::CallInfo> changes;
    core::CallController controller(*backend, loop, policy,
                                    [&](const core::CallInfo& call) { changes.push_back(call); }, {});
    backend->setCallObserver(&controller);
    const auto state = [&] { return changes.empty() ? core::CallState::idle : changes.back().state; };

    const auto placed = std::chrono::steady_clock::now();
    const std::string id = controller.place("a1", farEnd(sipp), {}, 0, {}, {});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return state() == core::CallState::ringingOut; }, 8s))
        << sipp.output();
    ASSERT_TRUE(testing::runUntil(loop, [&] { return state() == core::CallState::ended; }, 8s)) << sipp.output();
    EXPECT_GE(std::chrono::steady_clock::now() - placed, 1500ms);
    EXPECT_EQ(changes.back().id, id);
    EXPECT_EQ(changes.back().end.reason, core::CallEndReason::noAnswer);
    EXPECT_TRUE(changes.back().heardRinging);
    // The far end saw the CANCEL, answered it and had its 487 acknowledged.
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_TRUE(sentWith("CANCEL sip:far@127.0.0.1"));
    backend->setCallObserver(&calls);
}

TEST_F(CallTest, AnInvitationFromTheSwitchAskingForAnAutoAnswerRingsAndIsAnsweredWithTheSeance) {
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uac_answered.xml",
                            {{"HEADERS", "Call-Info: <sip:127.0.0.1>;answer-after=0\r\nX-Seance-Id: s-in\r\n"
                                         "Referred-By: \"Carol\" <sip:carol@127.0.0.1>"},
                             {"SEANCE", "s-answered"}},
                            backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    const core::IncomingCall call = calls.incoming.front();
    EXPECT_EQ(call.callId.rfind("in-", 0), 0U);
    EXPECT_EQ(call.accountId, "a1");
    EXPECT_EQ(call.remoteName, "Far End");
    EXPECT_EQ(call.remoteUri.rfind("sip:bob@127.0.0.1", 0), 0U) << call.remoteUri;
    EXPECT_EQ(call.seanceId, "s-in");
    EXPECT_EQ(call.referredBy, "sip:carol@127.0.0.1");
    EXPECT_EQ(call.autoAnswer.askedBy, core::AutoAnswerSpelling::callInfo);
    EXPECT_EQ(call.autoAnswer.delaySeconds, 0);
    EXPECT_EQ(call.refusedAs, core::CallEndReason::none);
    EXPECT_FALSE(call.fromOwnUser);

    backend->noteSeance(call.callId, "s-answered");
    backend->answerCall(call.callId);
    backend->answerCall(call.callId);  // a second answer changes nothing
    backend->routeAudioTo({call.callId});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(call.callId, core::CallStage::disconnected); },
                                  10s))
        << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_TRUE(calls.reached(call.callId, core::CallStage::confirmed));
    EXPECT_EQ(endOf(call.callId), core::CallEndReason::remoteHangup);
    EXPECT_TRUE(sentWith("SIP/2.0 180 Ringing"));
    const auto lines = log->lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.message == "answering"; }),
              1);
}

TEST_F(CallTest, DoNotDisturbAnswersBusyByItselfAndTellsTheCoreWhy) {
    backend->refuseIncomingCalls(true);
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uac_refused.xml", {{"ANSWER", "486"}}, backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_EQ(calls.incoming.front().refusedAs, core::CallEndReason::doNotDisturb);
    EXPECT_EQ(calls.incoming.front().callId, "in-1");
    EXPECT_TRUE(calls.of("in-1").empty());
    EXPECT_FALSE(sentWith("SIP/2.0 180"));
}

TEST_F(CallTest, WithCallWaitingOffAnInvitationWithoutAutoAnswerIsBusy) {
    backend->refuseSecondCalls(true);
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uac_refused.xml", {{"ANSWER", "486"}}, backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_EQ(calls.incoming.front().refusedAs, core::CallEndReason::callWaitingOff);
}

TEST_F(CallTest, ARingingInvitationRejectedOrHungUpHereEndsWithThatCode) {
    const std::vector<std::pair<int, bool>> cases{{486, true}, {603, false}};
    std::size_t seen = 0;
    for (const auto& [code, reject] : cases) {
        Sipp sipp;
        ASSERT_TRUE(sipp.launch("uac_refused.xml", {{"ANSWER", std::to_string(code)}}, backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.incoming.size() > seen; }, 8s)) << sipp.output();
        const std::string id = calls.incoming[seen++].callId;
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::early); }, 5s));
        if (reject) {
            backend->rejectCall(id, code);
        } else {
            backend->hangUpCall(id);
        }
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::disconnected); }, 5s));
        EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
        EXPECT_EQ(calls.last(id).sipCode, code);
        EXPECT_TRUE(calls.last(id).endedHere);
        EXPECT_EQ(endOf(id), core::CallEndReason::localHangup);
    }
}

TEST_F(CallTest, AMutedCallDoesNotGetTheMicrophoneUntilUnmuted) {
    Sipp sipp;
    sipp.extraArguments = {"-rtp_echo"};
    sipp.freeMediaPorts = true;
    ASSERT_TRUE(sipp.launch("uas_answer.xml", {}, 0));
    backend->placeCall("m1", "a1", farEnd(sipp));
    backend->setCallMuted("m1", true);
    backend->routeAudioTo({"m1"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("m1", core::CallStage::confirmed); }, 8s))
        << sipp.output();
    // Nothing is sent, so the echo brings nothing back.
    testing::runUntil(loop, [] { return false; }, 1000ms);
    EXPECT_EQ(desk->heard.load(), 0);
    EXPECT_TRUE(backend->conferenceBridge().isConnected(1, 0));
    EXPECT_FALSE(backend->conferenceBridge().isConnected(0, 1));
    backend->setCallMuted("m1", false);
    EXPECT_TRUE(testing::runUntil(loop, [&] { return desk->heard.load() >= 25; }, 8s)) << desk->heard.load();
    backend->hangUpCall("m1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("m1", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
}

TEST_F(CallTest, EarlyMediaIsHeardButNotSentToUntilTheAnswer) {
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_early.xml", {}, 0));
    backend->placeCall("e1", "a1", farEnd(sipp));
    backend->routeAudioTo({"e1"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.early.empty(); }, 8s)) << sipp.output();
    EXPECT_EQ(calls.early.front(), std::make_pair(std::string("e1"), true));
    // The call's stream is the bridge's first slot after the sound device.
    EXPECT_TRUE(testing::runUntil(loop, [&] { return backend->conferenceBridge().isConnected(1, 0); }, 2s));
    EXPECT_FALSE(backend->conferenceBridge().isConnected(0, 1));
    EXPECT_FALSE(calls.reached("e1", core::CallStage::confirmed));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("e1", core::CallStage::confirmed); }, 8s))
        << sipp.output();
    ASSERT_EQ(calls.early.size(), 2U);
    EXPECT_EQ(calls.early.back(), std::make_pair(std::string("e1"), false));
    EXPECT_TRUE(testing::runUntil(loop, [&] { return backend->conferenceBridge().isConnected(0, 1); }, 2s));
    // Early media is off before the core hears of the answer and routes the call's audio.
    const auto off = std::find(calls.events.begin(), calls.events.end(), "e1 early media off");
    const auto confirmed = std::find(calls.events.begin(), calls.events.end(),
                                     "e1 stage " + std::to_string(static_cast<int>(core::CallStage::confirmed)));
    EXPECT_LT(off, confirmed);
    const auto seen = calls.of("e1");
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const core::CallProgress& p) {
        return p.stage == core::CallStage::early && p.sipCode == 183;
    }));
    backend->hangUpCall("e1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("e1", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
}

TEST_F(CallTest, AFarEndCancellingARingingCallEndsItAndSaysWhenItWasAnsweredElsewhere) {
    const std::vector<std::pair<std::string, core::CallEndReason>> cases{
        {"Reason: SIP;cause=200;text=\"Call completed elsewhere\"", core::CallEndReason::pickedUpElsewhere},
        {"Subject: no reason given", core::CallEndReason::cancelled}};
    std::size_t seen = 0;
    for (const auto& [headers, expected] : cases) {
        Sipp sipp;
        ASSERT_TRUE(sipp.launch("uac_cancelled.xml",
                                {{"HEADERS", headers}, {"REQUEST_USER", "alice"}, {"TO_USER", "alice"}},
                                backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.incoming.size() > seen; }, 8s)) << sipp.output();
        const std::string id = calls.incoming[seen++].callId;
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::disconnected); }, 8s))
            << sipp.output();
        EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
        EXPECT_FALSE(calls.last(id).endedHere);
        EXPECT_EQ(endOf(id), expected) << headers;
    }
}

// A call ringing at a far end through a switch over TCP: the switch goes, its connection closes,
// and the call ends a second later as unreachable instead of ringing out.
TEST_F(CallTest, ACallBeingSetUpOnAConnectionThatWentAwayEndsAsUnreachable) {
    Registrar own;
    ASSERT_TRUE(own.start()) << own.log();
    passwords.set("bob@127.0.0.1", "bob-secret");
    core::AccountConfig line;
    line.id = "t1";
    line.username = "bob";
    line.domain = "127.0.0.1";
    line.port = own.port;
    line.transport = core::SipTransport::tcp;
    line.outboundProxy = "sip:127.0.0.1:" + std::to_string(own.port) + ";transport=tcp";
    line.expirySeconds = 120;
    backend->requestRegistration(line);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.back().accountId == "t1"; }, 10s));
    ASSERT_TRUE(outcomes.seen.back().outcome.succeeded) << outcomes.seen.back().outcome.reason;
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_ring_forever.xml", {}, 0));
    backend->placeCall("lost", "t1", farEnd(sipp));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("lost", core::CallStage::early); }, 8s))
        << sipp.output() << own.log();

    const auto gone = std::chrono::steady_clock::now();
    own.stop();
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("lost", core::CallStage::disconnected); }, 5s));
    EXPECT_GE(std::chrono::steady_clock::now() - gone, 900ms) << "a second for the connection's own news";
    const core::CallProgress end = calls.last("lost");
    EXPECT_EQ(end.sipCode, 0);
    EXPECT_EQ(end.reasonText, "the signalling connection went away");
    EXPECT_FALSE(end.endedHere);
    EXPECT_EQ(endOf("lost"), core::CallEndReason::unreachable);
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the TCP connection to 127.0.0.1:" + std::to_string(own.port) +
                                                           " went away; a call still being set up on it will not "
                                                           "complete"));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the connection it was being set up on went away; ending it "
                                                       "rather than waiting out the ring timeout"));
    // Told once.
    loop.runFor(300);
    const auto seen = calls.of("lost");
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const auto& p) { return p.stage == core::CallStage::disconnected; }),
              1);
}

// Stopping with a call up sends its BYE and waits for the answer, a bounded while; a far end that
// never answers holds the stop up no longer than the bound.
TEST_F(CallTest, StoppingWithACallUpWaitsForTheAnswerToItsByeABoundedWhile) {
    const std::vector<std::tuple<std::string, std::chrono::milliseconds, std::chrono::milliseconds>> rows{
        {"700", 650ms, 1500ms}, {"6000", 1900ms, 3000ms}};
    for (const auto& [delay, least, most] : rows) {
        if (!backend->running()) {
            ASSERT_EQ(testing::startWithAlice(*backend, loop, passwords, outcomes, testing::RegistrarEnvironment::peer().port), "");
        }
        Sipp sipp;
        ASSERT_TRUE(sipp.launch("uas_slow_bye.xml", {{"DELAY", delay}}, 0));
        backend->placeCall("up" + delay, "a1", farEnd(sipp));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("up" + delay, core::CallStage::confirmed); }, 8s))
            << sipp.output();
        const auto stopping = std::chrono::steady_clock::now();
        backend->stop();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stopping);
        EXPECT_GE(took, least) << delay;
        EXPECT_LT(took, most) << delay;
    }
}

// The far end asserts who it is while it rings and again, as someone else, when it answers; the
// 200's identity is read twice (answer and confirmation) but told once.
TEST_F(CallTest, EachNewIdentityTheFarEndAssertsIsLoggedAndPublishedOnce) {
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_identity.xml",
                            {{"FIRST", "\"Front Desk\" <sip:desk@127.0.0.1>"}, {"SECOND", "<sip:bob@127.0.0.1>"}}, 0));
    backend->placeCall("id1", "a1", farEnd(sipp));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("id1", core::CallStage::confirmed); }, 8s))
        << sipp.output();
    loop.runFor(200);
    ASSERT_EQ(calls.identities.size(), 2U);
    EXPECT_EQ(calls.identities[0].first, "id1");
    EXPECT_EQ(calls.identities[0].second.displayName, "Front Desk");
    EXPECT_EQ(calls.identities[0].second.uri, "sip:desk@127.0.0.1");
    EXPECT_EQ(calls.identities[1].second.displayName, "");
    EXPECT_EQ(calls.identities[1].second.uri, "sip:bob@127.0.0.1");
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the far end is now Front Desk <sip:desk@127.0.0.1>"));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the far end is now sip:bob@127.0.0.1"));
    backend->hangUpCall("id1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("id1", core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
}

// Two lines on one switch: an invitation goes to the line its To names, even when the Request-URI
// names the other; when neither user is a line's, the line the Request-URI picks (else the first).
TEST_F(CallTest, AnInvitationGoesToTheLineItsToHeaderNames) {
    passwords.set("bob@127.0.0.1", "bob-secret");
    backend->requestRegistration(
        testing::registrarLine("b1", "bob", testing::RegistrarEnvironment::peer().port));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.back().accountId == "b1"; }, 10s));
    ASSERT_TRUE(outcomes.seen.back().outcome.succeeded) << outcomes.seen.back().outcome.reason;
    struct Row {
        std::string requestUser;
        std::string toUser;
        std::string line;
        bool moved;
    };
    const std::vector<Row> rows{{"alice", "alice", "a1", false},
                                {"bob", "bob", "b1", false},
                                {"alice", "bob", "b1", true},
                                {"carol", "carol", "a1", false}};
    for (const Row& row : rows) {
        const std::size_t before = calls.incoming.size();
        const std::size_t logged = log->lines().size();
        Sipp sipp;
        ASSERT_TRUE(sipp.launch("uac_cancelled.xml",
                                {{"HEADERS", "Subject: which line"},
                                 {"REQUEST_USER", row.requestUser},
                                 {"TO_USER", row.toUser}},
                                backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.incoming.size() > before; }, 8s)) << sipp.output();
        EXPECT_EQ(calls.incoming.back().accountId, row.line) << row.requestUser << " / " << row.toUser;
        const auto lines = log->lines();
        const bool moved = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end(), [&](const auto& line) {
            return line.message == "the invitation from 127.0.0.1 belongs to " + row.line +
                                       " rather than the line the address named";
        });
        EXPECT_EQ(moved, row.moved) << row.requestUser << " / " << row.toUser;
        EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    }
}

// An auto-answer request counts only from the switch the line is registered to.
TEST_F(CallTest, AnAutoAnswerRequestFromAHostThatIsNotTheSwitchIsIgnored) {
    Sipp sipp;
    sipp.address = "127.0.0.2";
    ASSERT_TRUE(sipp.launch("uac_answered.xml",
                            {{"HEADERS", "Call-Info: <sip:127.0.0.2>;answer-after=0"}, {"SEANCE", "s-not-auto"}},
                            backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    const core::IncomingCall call = calls.incoming.front();
    EXPECT_EQ(call.autoAnswer.askedBy, core::AutoAnswerSpelling::none);
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "call-info asked for an auto-answer, ignored \xE2\x80\x94 127.0.0.2 is not the switch this "
                              "line is registered to"));
    backend->noteSeance(call.callId, "s-not-auto");
    backend->answerCall(call.callId);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(call.callId, core::CallStage::disconnected); }, 10s))
        << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
}

}  // namespace
}  // namespace tovalin::sip
