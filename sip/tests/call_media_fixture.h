// The fixture of the call media tests: a backend registered on the program's registrar, a desk
// port standing for the sound card, and SIPp far ends whose media is an RTP peer of the test's own
// (it counts the tone this side's microphone sends, reads telephone events, sends a tone back and
// answers sender reports).
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cmath>
#include <map>
#include <netinet/in.h>
#include <numbers>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "rtp_peer.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip::testing {

using namespace std::chrono_literals;

inline const std::map<std::string, std::string> kTakesEvents{
    {"EVENT_TYPE", "101"}, {"EVENT_LINE", "a=rtpmap:101 telephone-event/8000"}};
inline const std::map<std::string, std::string> kTakesNoEvents{{"EVENT_TYPE", ""}, {"EVENT_LINE", "a=ptime:20"}};
constexpr double kMicrophoneTone = 600.0;
constexpr double kFarEndTone = 1000.0;

// The sound card: speaks the microphone's tone into the bridge and counts the frames of the far
// end's tone the bridge plays.
class Desk final : public MediaPort {
public:
    explicit Desk(double speaks = kMicrophoneTone, double listensFor = kFarEndTone)
        : speaks_(speaks), listensFor_(listensFor) {}
    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t> frame) override {
        for (int16_t& sample : frame) {
            sample = static_cast<int16_t>(8000.0 * std::sin(phase_));
            phase_ += 2.0 * std::numbers::pi * speaks_ / 16000.0;
        }
        return true;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        if (audio && toneShare(frame, listensFor_, 16000.0) > 0.5) {
            heard.fetch_add(1);
        }
    }
    std::atomic<int> heard{0};

private:
    double speaks_;
    double listensFor_;
    double phase_ = 0.0;
};

class CallEventRecorder : public core::ICallBackend::Observer {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    void onCallProgress(const core::CallProgress& progress) override { progress_.push_back(progress); }
    void onRemoteHoldChanged(const std::string& callId, bool held) override { remoteHolds.emplace_back(callId, held); }
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    bool reached(const std::string& callId, core::CallStage stage) const {
        return std::any_of(progress_.begin(), progress_.end(), [&](const core::CallProgress& progress) {
            return progress.callId == callId && progress.stage == stage;
        });
    }

    std::vector<core::IncomingCall> incoming;
    std::vector<core::CallProgress> progress_;
    std::vector<std::pair<std::string, bool>> remoteHolds;
};

// SIPp binds its port a moment after it starts: a bind of our own fails once it has.
inline bool boundByAnother(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool taken = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
    ::close(fd);
    return taken;
}

class CallMediaTest : public RegisteredBackendTest<CallEventRecorder, Desk> {
protected:
    // Starts SIPp as the far end the call goes to; true once it listens.
    bool serve(Sipp& sipp, const std::string& scenario, std::map<std::string, std::string> fill,
               const RtpPeer& media) {
        fill["RTP_PORT"] = std::to_string(media.port());
        return media.ready() && sipp.launch(scenario, fill, 0) &&
               runUntil(loop, [&] { return boundByAnother(sipp.port); }, 5s);
    }


    void placeAndTalk(const std::string& callId, const Sipp& sipp, const RtpPeer& media) {
        backend->placeCall(callId, "a1", farEnd(sipp));
        backend->routeAudioTo({callId});
        ASSERT_TRUE(runUntil(loop, [&] { return calls.reached(callId, core::CallStage::confirmed); }, 8s));
        ASSERT_TRUE(runUntil(loop, [&] { return media.tonePackets() >= 25 && desk->heard.load() >= 25; }, 8s))
            << media.tonePackets() << " " << desk->heard.load();
    }

    // Places a call to each far end, routes them all to the sound device as one conference and
    // waits until every one is answered.
    void placeConference(const std::vector<std::string>& callIds, const std::vector<const Sipp*>& farEnds) {
        for (std::size_t n = 0; n < callIds.size(); ++n) {
            backend->placeCall(callIds[n], "a1", farEnd(*farEnds[n]));
        }
        backend->routeAudioTo(callIds);
        ASSERT_TRUE(testing::runUntil(loop, [&] {
            return std::all_of(callIds.begin(), callIds.end(),
                               [&](const std::string& id) { return calls.reached(id, core::CallStage::confirmed); });
        }, 8s));
    }

    void hangUp(const std::string& callId, Sipp& sipp) {
        backend->hangUpCall(callId);
        ASSERT_TRUE(runUntil(loop, [&] { return calls.reached(callId, core::CallStage::disconnected); }, 5s));
        EXPECT_EQ(sipp.wait(15s), 0) << sipp.output();
    }

    // The messages of the trace in one direction that start with the given text and have the fragment.
    std::vector<core::SipMessage> seen(core::SipDirection direction, const std::string& fragment,
                                       const std::string& start = {}) const {
        std::vector<core::SipMessage> found;
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == direction && message.text.rfind(start, 0) == 0 &&
                message.text.find(fragment) != std::string::npos) {
                found.push_back(message);
            }
        }
        return found;
    }

    // Runs the loop for a while and says how much each counter grew meanwhile.
    std::pair<int, int> growthOver(std::chrono::milliseconds span, const RtpPeer& media) {
        const int sent = media.tonePackets();
        const int heard = desk->heard.load();
        runUntil(loop, [] { return false; }, span);
        return {media.tonePackets() - sent, desk->heard.load() - heard};
    }

    // Whether sound comes both ways within the time: 25 more packets each way from now.
    bool talksBothWays(const RtpPeer& media, std::chrono::milliseconds within = 5s) {
        const int sent = media.tonePackets();
        const int heard = desk->heard.load();
        return runUntil(
            loop, [&] { return media.tonePackets() >= sent + 25 && desk->heard.load() >= heard + 25; },
            within);
    }

    std::vector<std::uint64_t> loggedDelays() const {
        static const std::regex pattern(R"(retrying the hold in (\d+)ms \(attempt (\d) of 5\))");
        std::vector<std::uint64_t> delays;
        for (const CapturedLog::Line& line : log->lines()) {
            std::smatch match;
            if (line.level == core::LogLevel::info && std::regex_search(line.message, match, pattern)) {
                EXPECT_EQ(std::stoul(match[2].str()), delays.size() + 2) << line.message;
                delays.push_back(std::stoull(match[1].str()));
            }
        }
        return delays;
    }
};

}  // namespace tovalin::sip::testing
