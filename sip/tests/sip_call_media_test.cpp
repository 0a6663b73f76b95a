// DTMF by telephone events and by INFO, and the media statistics of a lossy stream, against SIPp
// far ends on 127.0.0.1 with the test's own RTP peer as their media.
#include <gtest/gtest.h>

#include "call_media_fixture.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CallMediaTest;
using testing::RtpPeer;
using testing::Sipp;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);

TEST_F(CallMediaTest, DigitsSentAsTelephoneEventsReachTheFarEndEachLasting160Ms) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", testing::kTakesEvents, media));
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

TEST_F(CallMediaTest, TelephoneEventsCountTheirDurationInTheClockTheFarEndTakesThemIn) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml",
                      {{"EVENT_TYPE", "110"}, {"EVENT_LINE", "a=rtpmap:110 telephone-event/16000"}}, media));
    placeAndTalk("d3", sipp, media);
    backend->sendDtmf("d3", '9', core::DtmfTransport::rfc2833);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return media.events().size() >= 10; }, 5s)) << media.digits();
    EXPECT_EQ(media.digits(), "9");
    const auto events = media.events();
    EXPECT_EQ(events.front().payloadType, 110);
    EXPECT_EQ(events.front().duration, 320);  // 20 ms at 16 kHz
    EXPECT_EQ(events.back().duration, 2560);  // 160 ms at 16 kHz
    hangUp("d3", sipp);
}

TEST_F(CallMediaTest, TelephoneEventsToAFarEndThatTakesNoneAreRefusedWithAWarning) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", testing::kTakesNoEvents, media));
    placeAndTalk("d2", sipp, media);
    backend->sendDtmf("d2", '5', core::DtmfTransport::rfc2833);
    EXPECT_TRUE(testing::runUntil(loop, [&] {
        return log->contains(core::LogLevel::warning,
                             "could not send a tone via rfc2833: the far end takes no telephone events");
    }, 3s));
    EXPECT_TRUE(media.events().empty());
    hangUp("d2", sipp);
}

TEST_F(CallMediaTest, DigitsSentAsInfoCarryTheSignalAndItsDuration) {
    RtpPeer media(testing::kFarEndTone);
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

TEST_F(CallMediaTest, MediaStatisticsOfALossyStreamCountItsPacketsLossJitterAndWhatTheFarEndReports) {
    RtpPeer media(testing::kFarEndTone);
    media.dropEvery(10);
    media.reportReception(7, 24);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", testing::kTakesEvents, media));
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

TEST_F(CallMediaTest, StatisticsTellTheSentPayloadTypeFromTheOneThisSideAnnounced) {
    // Opus is offered as 96 here; the far end numbers it 111 in its answer and takes it so.
    Sipp sipp;
    ASSERT_TRUE(sipp.launch("uas_codec.xml", {{"PT", "111"}, {"RTPMAP", "opus/48000/2"}}, 0));
    backend->placeCall("p1", "a1", farEnd(sipp));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("p1", core::CallStage::confirmed); }, 8s))
        << sipp.output();
    ASSERT_TRUE(testing::runUntil(loop, [&] { return backend->callMediaStats("p1").has_value(); }, 3s));
    const core::CallMediaStats stats = *backend->callMediaStats("p1");
    EXPECT_EQ(stats.codec, "opus");
    EXPECT_EQ(stats.clockRate, 48000U);
    EXPECT_EQ(stats.sentPayload, 111U);
    EXPECT_EQ(stats.receivedPayload, 96U);
    EXPECT_FALSE(seen(core::SipDirection::out, "a=rtpmap:96 opus/48000/2", "INVITE").empty());
    hangUp("p1", sipp);
}

TEST_F(CallMediaTest, AfterStopNoCallHasMediaStatistics) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_media.xml", testing::kTakesNoEvents, media));
    placeAndTalk("x1", sipp, media);
    ASSERT_TRUE(backend->callMediaStats("x1").has_value());
    backend->stop();
    EXPECT_EQ(backend->callMediaStats("x1"), std::nullopt);
    EXPECT_EQ(sipp.wait(15s), 0) << sipp.output();
}

}  // namespace
}  // namespace tovalin::sip
