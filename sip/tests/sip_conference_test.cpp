// A local conference of two far ends on 127.0.0.1, incoming invitations asking for an automatic
// answer in the other spellings, and a far end answering "temporarily unavailable". Every message
// and SDP stays on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "sip_peers.h"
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

// Stands in for a sound card that records only silence; counts the frames with sound it is played.
class SilentDesk final : public MediaPort {
public:
    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t> frame) override {
        std::fill(frame.begin(), frame.end(), int16_t{0});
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
};

class CallRecorder : public core::ICallBackend::Observer {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    void onCallProgress(const core::CallProgress& progress) override { progress_.push_back(progress); }
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    bool reached(const std::string& callId, core::CallStage stage) const {
        for (const auto& progress : progress_) {
            if (progress.callId == callId && progress.stage == stage) {
                return true;
            }
        }
        return false;
    }
    core::CallProgress last(const std::string& callId) const {
        core::CallProgress found;
        for (const auto& progress : progress_) {
            if (progress.callId == callId) {
                found = progress;
            }
        }
        return found;
    }

    std::vector<core::IncomingCall> incoming;
    std::vector<core::CallProgress> progress_;
};

// One G.711 mu-law byte for a linear sample.
std::uint8_t muLaw(int16_t sample) {
    constexpr int kBias = 0x84;
    constexpr int kClip = 32635;
    int value = sample;
    const int sign = value < 0 ? 0x80 : 0;
    if (value < 0) {
        value = -value;
    }
    value = std::min(value, kClip) + kBias;
    int exponent = 7;
    for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1) {
        --exponent;
    }
    const int mantissa = (value >> (exponent + 3)) & 0x0F;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

class ConferenceTest : public testing::RegisteredBackendTest<CallRecorder, SilentDesk> {
protected:
    core::CallEndReason endOf(const std::string& callId) const {
        const core::CallProgress end = calls.last(callId);
        return core::classifyCallEnd(end.sipCode, end.endedHere, end.completedElsewhere, end.localFailure);
    }

};

TEST_F(ConferenceTest, TwoFarEndsInALocalConferenceHearEachOther) {
    // Far end A speaks a 1 kHz tone; far end B only echoes what it gets; the desk is silent. So any
    // sound coming back from B is A's tone that crossed the bridge to B, and any sound the bridge
    // hands A's stream is B's echo crossing back.
    testing::TemporaryFolder folder;
    const auto sound = folder.path() / "tone.ulaw";
    {
        std::ofstream out(sound, std::ios::binary);
        for (int i = 0; i < 8000; ++i) {
            const double value = 12000.0 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 8000.0);
            out.put(static_cast<char>(muLaw(static_cast<int16_t>(value))));
        }
    }
    Sipp speaker;
    speaker.freeMediaPorts = true;
    ASSERT_TRUE(speaker.launch("uas_stream.xml", {{"SOUND", sound.string()}}, 0));
    Sipp echo;
    echo.extraArguments = {"-rtp_echo"};
    echo.freeMediaPorts = true;
    ASSERT_TRUE(echo.launch("uas_answer.xml", {}, 0));

    backend->placeCall("a", "a1", farEnd(speaker));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("a", core::CallStage::confirmed); }, 8s))
        << speaker.output();
    backend->placeCall("b", "a1", farEnd(echo));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("b", core::CallStage::confirmed); }, 8s))
        << echo.output();
    // The streams take the slots after the sound device in the order they came up.
    constexpr int kSlotA = 1;
    constexpr int kSlotB = 2;
    backend->routeAudioTo({"a", "b"});
    auto& bridge = backend->conferenceBridge();
    EXPECT_TRUE(testing::runUntil(loop, [&] { return bridge.isConnected(kSlotA, kSlotB); }, 2s));
    EXPECT_TRUE(testing::runUntil(loop, [&] { return bridge.isConnected(kSlotB, kSlotA); }, 2s));

    // A's tone reaches the bridge from A.
    EXPECT_TRUE(testing::runUntil(loop, [&] { return bridge.signalLevels(kSlotA).value_or(SignalLevels{}).received > 40; },
                                  5s));
    // It is handed to B's stream, B echoes it, and it comes back into B's slot: A -> B.
    EXPECT_TRUE(testing::runUntil(loop, [&] { return bridge.signalLevels(kSlotB).value_or(SignalLevels{}).received > 40; },
                                  5s))
        << echo.output();
    // What B sends is handed to A's stream: B -> A (the desk and A itself give silence to A).
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return bridge.signalLevels(kSlotA).value_or(SignalLevels{}).transmitted > 40; }, 5s));
    EXPECT_GT(desk->heard.load(), 0);

    backend->hangUpCall("a");
    backend->hangUpCall("b");
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        return calls.reached("a", core::CallStage::disconnected) && calls.reached("b", core::CallStage::disconnected);
    }, 5s));
    EXPECT_EQ(speaker.wait(10s), 0) << speaker.output();
    EXPECT_EQ(echo.wait(10s), 0) << echo.output();
    EXPECT_EQ(endOf("a"), core::CallEndReason::localHangup);
    EXPECT_EQ(endOf("b"), core::CallEndReason::localHangup);
}

TEST_F(ConferenceTest, InvitationsAskingForAnAutoAnswerInTheOtherSpellingsReachTheCoreAsSuch) {
    const std::vector<std::pair<std::string, core::AutoAnswerSpelling>> cases{
        {"Alert-Info: <http://127.0.0.1/ring>;info=alert-autoanswer", core::AutoAnswerSpelling::alertInfo},
        {"Alert-Info: <sip:127.0.0.1>;info=auto-answer", core::AutoAnswerSpelling::alertInfo},
        {"Answer-Mode: Auto", core::AutoAnswerSpelling::answerMode}};
    std::size_t seen = 0;
    for (const auto& [header, spelling] : cases) {
        Sipp sipp;
        ASSERT_TRUE(sipp.launch("uac_answered.xml", {{"HEADERS", header}, {"SEANCE", ".*"}}, backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.incoming.size() > seen; }, 8s)) << sipp.output();
        const core::IncomingCall call = calls.incoming[seen++];
        EXPECT_EQ(call.autoAnswer.askedBy, spelling) << header;
        EXPECT_EQ(call.autoAnswer.delaySeconds, 0) << header;
        EXPECT_EQ(call.refusedAs, core::CallEndReason::none) << header;
        backend->noteSeance(call.callId, "s-" + std::to_string(seen));
        backend->answerCall(call.callId);
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.reached(call.callId, core::CallStage::disconnected); }, 10s))
            << sipp.output();
        EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
        EXPECT_TRUE(calls.reached(call.callId, core::CallStage::confirmed)) << header;
        EXPECT_EQ(endOf(call.callId), core::CallEndReason::remoteHangup) << header;
    }
}

TEST_F(ConferenceTest, AFarEndAnsweringTemporarilyUnavailableEndsTheCallAsUnavailable) {
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_refuse.xml", {{"CODE", "480"}, {"REASON", "Temporarily Unavailable"}}, 0));
    backend->placeCall("u1", "a1", farEnd(sipp));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("u1", core::CallStage::disconnected); }, 8s))
        << sipp.output();
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_FALSE(calls.reached("u1", core::CallStage::confirmed));
    EXPECT_EQ(calls.last("u1").sipCode, 480);
    EXPECT_FALSE(calls.last("u1").endedHere);
    EXPECT_EQ(endOf("u1"), core::CallEndReason::unavailable);
}

}  // namespace
}  // namespace tovalin::sip
