// Hold and resume both ways, crossing offers and a far end that stays busy, and mute, against SIPp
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

TEST_F(CallMediaTest, HoldingStopsTheSoundBothWaysAndResumingBringsItBack) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_hold.xml", {{"HOLD_ANSWER_MS", "0"}}, media));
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
    EXPECT_TRUE(talksBothWays(media)) << sipp.output();
    EXPECT_EQ(seen(core::SipDirection::out, "a=sendonly", "INVITE").size(), 1U);
    hangUp("h1", sipp);
}

// A resume asked for while the hold's re-INVITE still awaits its answer is not lost: it goes as the
// next offer once that answer is in, and the sound comes back both ways.
TEST_F(CallMediaTest, AResumeAskedWhileTheHoldAwaitsItsAnswerIsOfferedOnceTheAnswerIsIn) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_hold.xml", {{"HOLD_ANSWER_MS", "800"}}, media));
    placeAndTalk("h1", sipp, media);

    backend->holdCall("h1");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !seen(core::SipDirection::out, "a=sendonly", "INVITE").empty(); }, 5s))
        << sipp.output();
    backend->resumeCall("h1");
    backend->routeAudioTo({"h1"});
    // The resume leaves after the hold's answer, not across it.
    const auto resumedAfterTheAnswer = [&] {
        const std::vector<core::SipMessage> answers = seen(core::SipDirection::in, "a=recvonly");
        const std::vector<core::SipMessage> offers = seen(core::SipDirection::out, "a=sendrecv", "INVITE");
        return !answers.empty() && !offers.empty() && offers.back().sequence > answers.front().sequence;
    };
    ASSERT_TRUE(testing::runUntil(loop, resumedAfterTheAnswer, 5s)) << sipp.output();
    EXPECT_TRUE(talksBothWays(media)) << sipp.output();
    EXPECT_TRUE(backend->conferenceBridge().isConnected(0, 1));
    hangUp("h1", sipp);
}

TEST_F(CallMediaTest, AFarEndHoldIsReportedAsRemoteHoldKeepsTheMicrophoneAwayAndItsResumeBringsItBack) {
    RtpPeer media(testing::kFarEndTone);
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

TEST_F(CallMediaTest, AnOfferCrossingTheHoldIsRefusedAndTheHoldIsRetriedInTheCallersWindow) {
    RtpPeer media(testing::kFarEndTone);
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

// A resume asked for while a refused hold waits to be sent again wins: the call is resumed and the
// hold is not sent again once its wait is over.
TEST_F(CallMediaTest, AResumeWhileARefusedHoldWaitsForItsRetryIsWhatTheCallKeeps) {
    RtpPeer media(testing::kFarEndTone);
    Sipp sipp;
    ASSERT_TRUE(serve(sipp, "uas_hold_refused.xml", {}, media));
    placeAndTalk("r1", sipp, media);
    backend->holdCall("r1");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return loggedDelays().size() == 1; }, 5s))
        << sipp.output();
    const std::chrono::milliseconds retryDue(loggedDelays().front());
    const auto refusedAt = std::chrono::steady_clock::now();

    backend->resumeCall("r1");
    backend->routeAudioTo({"r1"});
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return seen(core::SipDirection::in, "a=sendrecv").size() == 2; }, 5s))
        << sipp.output();
    // Past the refused hold's wait, and then some.
    testing::runUntil(
        loop, [&] { return std::chrono::steady_clock::now() >= refusedAt + retryDue + 800ms; }, 6s);
    EXPECT_EQ(seen(core::SipDirection::out, "a=sendonly", "INVITE").size(), 1U);
    EXPECT_TRUE(talksBothWays(media)) << sipp.output();
    EXPECT_TRUE(backend->conferenceBridge().isConnected(0, 1));
    hangUp("r1", sipp);
}

TEST_F(CallMediaTest, AFarEndStayingBusyGetsFourRetriesWithGrowingDelaysAndThenTheHoldIsGivenUp) {
    RtpPeer media(testing::kFarEndTone);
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

TEST_F(CallMediaTest, MutingOneCallOfAConferenceKeepsTheMicrophoneFromThatCallOnly) {
    RtpPeer firstMedia(testing::kFarEndTone);
    RtpPeer secondMedia(testing::kFarEndTone);
    Sipp first;
    Sipp second;
    ASSERT_TRUE(serve(first, "uas_media.xml", testing::kTakesNoEvents, firstMedia));
    ASSERT_TRUE(serve(second, "uas_media.xml", testing::kTakesNoEvents, secondMedia));
    placeConference({"m1", "m2"}, {&first, &second});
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

TEST_F(CallMediaTest, RoutingTwoCallsThenOneUnwiresTheOneThatLeftAndKeepsTheOther) {
    RtpPeer firstMedia(testing::kFarEndTone);
    RtpPeer secondMedia(testing::kFarEndTone);
    Sipp first;
    Sipp second;
    ASSERT_TRUE(serve(first, "uas_media.xml", testing::kTakesNoEvents, firstMedia));
    ASSERT_TRUE(serve(second, "uas_media.xml", testing::kTakesNoEvents, secondMedia));
    placeConference({"r1", "r2"}, {&first, &second});
    auto& bridge = backend->conferenceBridge();
    ASSERT_TRUE(testing::runUntil(loop, [&] { return bridge.isConnected(1, 2) && bridge.isConnected(2, 1); }, 2s));
    backend->routeAudioTo({"r2"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !bridge.isConnected(1, 0); }, 2s));
    EXPECT_FALSE(bridge.isConnected(0, 1));
    EXPECT_FALSE(bridge.isConnected(1, 2));
    EXPECT_FALSE(bridge.isConnected(2, 1));
    EXPECT_TRUE(bridge.isConnected(2, 0));
    EXPECT_TRUE(bridge.isConnected(0, 2));
    hangUp("r1", first);
    hangUp("r2", second);
}

TEST_F(CallMediaTest, HoldingOneCallOfAThreeWayConferenceLeavesTheOthersTalkingAndTheHeldOneHearsNothing) {
    RtpPeer firstMedia(testing::kFarEndTone);
    RtpPeer secondMedia(testing::kFarEndTone);
    // The third far end listens for the others' tone, which reaches it only across the bridge.
    RtpPeer thirdMedia(800.0, testing::kFarEndTone);
    Sipp first;
    Sipp second;
    Sipp third;
    ASSERT_TRUE(serve(first, "uas_media.xml", testing::kTakesNoEvents, firstMedia));
    ASSERT_TRUE(serve(second, "uas_media.xml", testing::kTakesNoEvents, secondMedia));
    ASSERT_TRUE(serve(third, "uas_hold.xml", {{"HOLD_ANSWER_MS", "0"}}, thirdMedia));
    placeConference({"k1", "k2", "k3"}, {&first, &second, &third});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return thirdMedia.tonePackets() >= 25; }, 8s)) << third.output();

    backend->holdCall("k3");
    // The core routes what still talks; the group it gives is the one the hold left.
    backend->routeAudioTo({"k1", "k2"});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !seen(core::SipDirection::in, "a=recvonly").empty(); }, 5s))
        << third.output();
    auto& bridge = backend->conferenceBridge();
    EXPECT_FALSE(bridge.isConnected(0, 3));
    EXPECT_FALSE(bridge.isConnected(3, 0));
    for (const auto& [source, sink] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {0, 1}, {1, 0}, {0, 2}, {2, 0}}) {
        EXPECT_TRUE(bridge.isConnected(source, sink)) << source << " -> " << sink;
    }
    // The held call keeps its links with the others, but nothing of theirs reaches its far end.
    EXPECT_TRUE(bridge.isConnected(1, 3));
    testing::runUntil(loop, [] { return false; }, 200ms);
    const int heardByThird = thirdMedia.tonePackets();
    const int firstHeard = firstMedia.tonePackets();
    testing::runUntil(loop, [] { return false; }, 1000ms);
    EXPECT_EQ(thirdMedia.tonePackets(), heardByThird);
    EXPECT_GE(firstMedia.tonePackets(), firstHeard + 25) << "the other two still hear the desk";

    backend->resumeCall("k3");
    backend->routeAudioTo({"k1", "k2", "k3"});
    EXPECT_TRUE(testing::runUntil(loop, [&] { return thirdMedia.tonePackets() >= heardByThird + 25; }, 5s));
    hangUp("k1", first);
    hangUp("k2", second);
    hangUp("k3", third);
}

}  // namespace
}  // namespace tovalin::sip
