// Hold, resume, DTMF, mute and media statistics against SIPp far ends on 127.0.0.1, whose media is
// an RTP peer of the test's own: it counts the tone this side's microphone sends, reads telephone
// events, and sends a tone back (losing every Nth packet when asked).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cmath>
#include <netinet/in.h>
#include <numbers>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

#include "conference_bridge.h"
#include "media_port.h"
#include "rtp_peer.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/core/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::RtpPeer;
using testing::Sipp;

const std::map<std::string, std::string> kTakesEvents{{"EVENT_TYPE", "101"},
                                                      {"EVENT_LINE", "a=rtpmap:101 telephone-event/8000"}};
const std::map<std::string, std::string> kTakesNoEvents{{"EVENT_TYPE", ""}, {"EVENT_LINE", "a=ptime:20"}};
constexpr double kMicrophoneTone = 600.0;
constexpr double kFarEndTone = 1000.0;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);

// The sound card: speaks the microphone's tone into the bridge and counts the frames of the far
// end's tone the bridge plays.
class Desk final : public MediaPort {
public:
    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t> frame) override {
        for (int16_t& sample : frame) {
            sample = static_cast<int16_t>(8000.0 * std::sin(phase_));
            phase_ += 2.0 * std::numbers::pi * kMicrophoneTone / 16000.0;
        }
        return true;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        if (audio && testing::toneShare(frame, kFarEndTone, 16000.0) > 0.5) {
            heard.fetch_add(1);
        }
    }
    std::atomic<int> heard{0};

private:
    double phase_ = 0.0;
};

class HoldRecorder : public core::ICallBackend::Observer {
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
bool boundByAnother(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool taken = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
    ::close(fd);
    return taken;
}

class HoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        backend = std::make_unique<SipBackend>(loop, passwords, testing::loopbackWithoutSound());
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        ASSERT_EQ(testing::startWithAlice(*backend, loop, passwords, outcomes, testing::RegistrarEnvironment::peer().port), "");
        ASSERT_EQ(backend->conferenceBridge().attachSoundDevice(desk), 0);
    }

    void TearDown() override {
        EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // Starts SIPp as the far end the call goes to; true once it listens.
    bool serve(Sipp& sipp, const std::string& scenario, std::map<std::string, std::string> fill,
               const RtpPeer& media) {
        fill["RTP_PORT"] = std::to_string(media.port());
        return media.ready() && sipp.launch(scenario, fill, 0) &&
               testing::runUntil(loop, [&] { return boundByAnother(sipp.port); }, 5s);
    }

    std::string farEnd(const Sipp& sipp) const { return "sip:far@127.0.0.1:" + std::to_string(sipp.port); }

    void placeAndTalk(const std::string& callId, const Sipp& sipp, const RtpPeer& media) {
        backend->placeCall(callId, "a1", farEnd(sipp));
        backend->routeAudioTo({callId});
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(callId, core::CallStage::confirmed); }, 8s));
        ASSERT_TRUE(testing::runUntil(loop, [&] { return media.tonePackets() >= 25 && desk->heard.load() >= 25; }, 8s))
            << media.tonePackets() << " " << desk->heard.load();
    }

    void hangUp(const std::string& callId, Sipp& sipp) {
        backend->hangUpCall(callId);
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(callId, core::CallStage::disconnected); }, 5s));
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
        testing::runUntil(loop, [] { return false; }, span);
        return {media.tonePackets() - sent, desk->heard.load() - heard};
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

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    HoldRecorder calls;
    std::shared_ptr<Desk> desk = std::make_shared<Desk>();
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
};

TEST_F(HoldTest, HoldingStopsTheSoundBothWaysAndResumingBringsItBack) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_hold.xml", {}, media));
    placeAndTalk("h1", sipp, media);

    backend->holdCall("h1");
    // The far end's receive-only answer settles the hold.
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !seen(core::SipDirection::in, "a=recvonly").empty(); }, 5s))
        << sipp.output();
    EXPECT_FALSE(backend->conferenceBridge().isConnected(0, 1));
    EXPECT_FALSE(backend->conferenceBridge().isConnected(1, 0));
    testing::runUntil(loop, [] { return false; }, 200ms);  // what was on the way arrives
    const auto [sentHeld, heardHeld] = growthOver(1000ms, media);
    EXPECT_EQ(sentHeld, 0);
    EXPECT_EQ(heardHeld, 0);
    EXPECT_TRUE(backend->callMediaStats("h1").has_value());
    // Held send-only, this side still keeps the stream going, with silence.
    const int packetsHeld = media.audioPackets();
    testing::runUntil(loop, [&] { return media.audioPackets() >= packetsHeld + 10; }, 2s);
    EXPECT_GE(media.audioPackets(), packetsHeld + 10);

    backend->resumeCall("h1");
    backend->routeAudioTo({"h1"});
    const int sentBefore = media.tonePackets();
    const int heardBefore = desk->heard.load();
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return media.tonePackets() >= sentBefore + 25 && desk->heard.load() >= heardBefore + 25; }, 5s))
        << sipp.output();
    EXPECT_EQ(seen(core::SipDirection::out, "a=sendonly", "INVITE").size(), 1U);
    hangUp("h1", sipp);
}

TEST_F(HoldTest, AFarEndHoldIsReportedAsRemoteHoldKeepsTheMicrophoneAwayAndItsResumeBringsItBack) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(media.ready());
    ASSERT_TRUE(sipp.launch("uac_hold.xml", {{"RTP_PORT", std::to_string(media.port())}, {"HOLD_MS", "2000"}},
                            backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    const std::string id = calls.incoming.front().callId;
    backend->answerCall(id);
    backend->routeAudioTo({id});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return media.tonePackets() >= 25; }, 8s)) << sipp.output();

    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.remoteHolds.empty(); }, 5s)) << sipp.output();
    EXPECT_EQ(calls.remoteHolds.front(), std::make_pair(id, true));
    EXPECT_FALSE(backend->conferenceBridge().isConnected(0, 1));
    // The far end's music still plays here; nothing goes back to it.
    testing::runUntil(loop, [] { return false; }, 200ms);
    const auto [sentHeld, heardHeld] = growthOver(1000ms, media);
    EXPECT_EQ(sentHeld, 0);
    EXPECT_GT(heardHeld, 25);

    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.remoteHolds.size() >= 2; }, 5s)) << sipp.output();
    EXPECT_EQ(calls.remoteHolds[1], std::make_pair(id, false));
    const int sentBefore = media.tonePackets();
    EXPECT_TRUE(testing::runUntil(loop, [&] { return media.tonePackets() >= sentBefore + 25; }, 3s));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::disconnected); }, 8s));
    EXPECT_EQ(sipp.wait(10s), 0) << sipp.output();
    EXPECT_EQ(calls.remoteHolds.size(), 2U);
}

TEST_F(HoldTest, DigitsSentAsTelephoneEventsReachTheFarEndEachLasting160Ms) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", kTakesEvents, media));
    placeAndTalk("d1", sipp, media);
    for (const char digit : std::string("4*#D")) {
        backend->sendDtmf("d1", digit, core::DtmfTransport::rfc2833);
    }
    // Eight packets as each tone grows, then three that end it.
    ASSERT_TRUE(testing::runUntil(loop, [&] { return media.events().size() >= 4 * 10; }, 5s)) << media.digits();
    EXPECT_EQ(media.digits(), "4*#D");
    const auto events = media.events();
    for (const auto& event : events) {
        EXPECT_EQ(event.payloadType, 101);
        EXPECT_LE(event.duration, 1280);
    }
    // Each digit: one marked start, a growing duration, and three ends at exactly 160 ms.
    std::map<std::uint32_t, std::vector<RtpPeer::Event>> byDigit;
    for (const auto& event : events) {
        byDigit[event.timestamp].push_back(event);
    }
    ASSERT_EQ(byDigit.size(), 4U);
    for (const auto& [timestamp, packets] : byDigit) {
        EXPECT_TRUE(packets.front().marker);
        EXPECT_EQ(std::count_if(packets.begin(), packets.end(), [](const auto& e) { return e.marker; }), 1);
        EXPECT_EQ(std::count_if(packets.begin(), packets.end(), [](const auto& e) { return e.end; }), 3);
        EXPECT_EQ(packets.back().duration, 1280);
        EXPECT_TRUE(std::is_sorted(packets.begin(), packets.end(),
                                   [](const auto& a, const auto& b) { return a.duration < b.duration; }));
    }
    hangUp("d1", sipp);
}

TEST_F(HoldTest, TelephoneEventsToAFarEndThatTakesNoneAreRefusedWithAWarning) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", kTakesNoEvents, media));
    placeAndTalk("d2", sipp, media);
    backend->sendDtmf("d2", '5', core::DtmfTransport::rfc2833);
    EXPECT_TRUE(testing::runUntil(loop, [&] {
        return log->contains(core::LogLevel::warning,
                             "could not send a tone via rfc2833: the far end takes no telephone events");
    }, 3s));
    EXPECT_TRUE(media.events().empty());
    hangUp("d2", sipp);
}

TEST_F(HoldTest, DigitsSentAsInfoCarryTheSignalAndItsDuration) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_info.xml", {{"D1", "7"}, {"D2", "#"}, {"D3", "D"}}, media));
    placeAndTalk("i1", sipp, media);
    for (const char digit : std::string("7#D")) {
        backend->sendDtmf("i1", digit, core::DtmfTransport::sipInfo);
    }
    EXPECT_TRUE(testing::runUntil(loop, [&] { return seen(core::SipDirection::in, " INFO\r\n", "SIP/2.0 200").size() == 3; },
                                  5s))
        << sipp.output();
    EXPECT_TRUE(media.events().empty());
    hangUp("i1", sipp);
}

TEST_F(HoldTest, AnOfferCrossingTheHoldIsRefusedAndTheHoldIsRetriedInTheCallersWindow) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_glare.xml", {}, media));
    placeAndTalk("g1", sipp, media);
    backend->holdCall("g1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return seen(core::SipDirection::in, "a=recvonly").size() == 1; }, 8s))
        << sipp.output();
    // The crossing offer got 491; the one that came while this side waited got 200.
    EXPECT_EQ(seen(core::SipDirection::out, "SIP/2.0 491 Request Pending").size(), 1U);
    const std::vector<std::uint64_t> delays = loggedDelays();
    ASSERT_EQ(delays.size(), 1U);
    // This side placed the call and owns its Call-ID: it waits 2.1 to 4 s.
    EXPECT_GE(delays[0], 2100U);
    EXPECT_LT(delays[0], 4000U);
    const auto refused = seen(core::SipDirection::in, "SIP/2.0 491");
    const auto holds = seen(core::SipDirection::out, "a=sendonly", "INVITE");
    ASSERT_EQ(refused.size(), 1U);
    ASSERT_GE(holds.size(), 2U);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(holds.back().at - refused.front().at);
    EXPECT_GE(waited.count() + 20, static_cast<std::int64_t>(delays[0]));
    EXPECT_FALSE(backend->conferenceBridge().isConnected(0, 1));
    hangUp("g1", sipp);
}

TEST_F(HoldTest, AFarEndStayingBusyGetsFourRetriesWithGrowingDelaysAndThenTheHoldIsGivenUp) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    sipp.extraArguments = {"-timeout", "40s"};
    ASSERT_TRUE(media.ready());
    ASSERT_TRUE(sipp.launch("uac_busy.xml", {{"RTP_PORT", std::to_string(media.port())}}, backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !calls.incoming.empty(); }, 8s)) << sipp.output();
    const std::string id = calls.incoming.front().callId;
    backend->answerCall(id);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::confirmed); }, 8s));
    backend->holdCall(id);
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        return log->contains(core::LogLevel::warning, "gave up holding it after 4 attempts; the far end stayed busy");
    }, 20s)) << sipp.output();
    const std::vector<std::uint64_t> delays = loggedDelays();
    ASSERT_EQ(delays.size(), 4U);
    // The far end placed the call: 0 to 2 s, half a second more for every earlier retry.
    for (std::size_t n = 0; n < delays.size(); ++n) {
        EXPECT_GE(delays[n], 500U * n) << n;
        EXPECT_LT(delays[n], 2000U + 500U * n) << n;
    }
    const auto refused = seen(core::SipDirection::in, "SIP/2.0 491");
    const auto attempts = seen(core::SipDirection::out, "a=sendonly", "INVITE");
    ASSERT_EQ(refused.size(), 5U);
    ASSERT_EQ(attempts.size(), 5U);
    for (std::size_t n = 0; n < delays.size(); ++n) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(attempts[n + 1].at - refused[n].at);
        EXPECT_GE(waited.count() + 20, static_cast<std::int64_t>(delays[n])) << n;
    }
    hangUp(id, sipp);
}

TEST_F(HoldTest, MediaStatisticsOfALossyStreamCountItsPacketsLossJitterAndWhatTheFarEndReports) {
    RtpPeer media(kFarEndTone);
    media.dropEvery(10);
    media.reportReception(7, 24);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", kTakesEvents, media));
    EXPECT_EQ(backend->callMediaStats("s1"), std::nullopt);
    placeAndTalk("s1", sipp, media);
    // The sampler refreshes the reading every 500 ms.
    std::optional<core::CallMediaStats> first = backend->callMediaStats("s1");
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        const auto now = backend->callMediaStats("s1");
        return now && now->receivedPackets >= 150;
    }, 6s));
    const core::CallMediaStats stats = *backend->callMediaStats("s1");
    EXPECT_GT(stats.receivedPackets, first->receivedPackets);
    EXPECT_EQ(stats.receivedBytes, 160ULL * stats.receivedPackets);
    EXPECT_GE(stats.sentPackets, 150U);
    EXPECT_EQ(stats.sentBytes, 160ULL * stats.sentPackets);
    // One in ten never came.
    const double lost = static_cast<double>(stats.receivedLost) / (stats.receivedPackets + stats.receivedLost);
    EXPECT_GT(lost, 0.07) << stats.receivedLost << " of " << stats.receivedPackets;
    EXPECT_LT(lost, 0.13) << stats.receivedLost << " of " << stats.receivedPackets;
    // Loopback with a clock-paced sender: a few milliseconds at most, the peak above the mean.
    EXPECT_GT(stats.receivedJitterMaxUs, 0);
    EXPECT_GE(stats.receivedJitterMaxUs, stats.receivedJitterUs);
    EXPECT_LT(stats.receivedJitterUs, 20'000);
    EXPECT_EQ(stats.codec, "PCMU");
    EXPECT_EQ(stats.clockRate, 8000U);
    EXPECT_EQ(stats.sentPayload, 0U);
    EXPECT_EQ(stats.receivedPayload, 0U);
    EXPECT_EQ(stats.localAddress.rfind("127.0.0.1:", 0), 0U) << stats.localAddress;
    EXPECT_EQ(stats.remoteAddress, "127.0.0.1:" + std::to_string(media.port()));
    EXPECT_FALSE(stats.encrypted);
    EXPECT_EQ(backend->callMediaStats("nobody"), std::nullopt);

    // The far end's receiver reports tell of the sent stream and the round trip.
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        const auto now = backend->callMediaStats("s1");
        return now && now->roundTripUs > 0;
    }, 12s)) << media.senderReports() << " sender reports reached the far end";
    const core::CallMediaStats reported = *backend->callMediaStats("s1");
    EXPECT_EQ(reported.sentLost, 7U);
    EXPECT_EQ(reported.sentJitterUs, 3000);  // 24 samples at 8 kHz
    EXPECT_EQ(reported.sentJitterMaxUs, 3000);
    EXPECT_LT(reported.roundTripUs, 100'000);
    EXPECT_GE(reported.roundTripMaxUs, reported.roundTripUs);

    hangUp("s1", sipp);
    EXPECT_TRUE(testing::runUntil(loop, [&] { return !backend->callMediaStats("s1").has_value(); }, 2s));
}

TEST_F(HoldTest, MutingOneCallOfAConferenceKeepsTheMicrophoneFromThatCallOnly) {
    RtpPeer firstMedia(kFarEndTone);
    RtpPeer secondMedia(kFarEndTone);
    Sipp first;
    Sipp second;
    ASSERT_TRUE(serve(first, "uas_media.xml", kTakesNoEvents, firstMedia));
    ASSERT_TRUE(serve(second, "uas_media.xml", kTakesNoEvents, secondMedia));
    backend->placeCall("m1", "a1", farEnd(first));
    backend->placeCall("m2", "a1", farEnd(second));
    backend->routeAudioTo({"m1", "m2"});
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        return calls.reached("m1", core::CallStage::confirmed) && calls.reached("m2", core::CallStage::confirmed);
    }, 8s));
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        return firstMedia.tonePackets() >= 25 && secondMedia.tonePackets() >= 25;
    }, 8s));
    backend->setCallMuted("m1", true);
    testing::runUntil(loop, [] { return false; }, 300ms);
    const int firstBefore = firstMedia.tonePackets();
    const int secondBefore = secondMedia.tonePackets();
    testing::runUntil(loop, [] { return false; }, 1000ms);
    EXPECT_EQ(firstMedia.tonePackets(), firstBefore);
    EXPECT_GE(secondMedia.tonePackets(), secondBefore + 25);
    backend->setCallMuted("m1", false);
    EXPECT_TRUE(testing::runUntil(loop, [&] { return firstMedia.tonePackets() >= firstBefore + 25; }, 3s));
    hangUp("m1", first);
    hangUp("m2", second);
}

TEST_F(HoldTest, AfterStopNoCallHasMediaStatistics) {
    RtpPeer media(kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", kTakesNoEvents, media));
    placeAndTalk("x1", sipp, media);
    ASSERT_TRUE(backend->callMediaStats("x1").has_value());
    backend->stop();
    EXPECT_EQ(backend->callMediaStats("x1"), std::nullopt);
    EXPECT_EQ(sipp.wait(15s), 0) << sipp.output();
}

}  // namespace
}  // namespace tovalin::sip
