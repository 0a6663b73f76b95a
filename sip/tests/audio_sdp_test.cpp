#include "media/audio_sdp.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <regex>
#include <string>

#include "sdp_payload_types.h"
#include "signalling/stack_thread.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

class AudioSdpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(stack.start([] { return 0; }, [this] { drop(); }, 5s), 0); }
    void TearDown() override {
        stack.stop([this] { drop(); });
    }
    void drop() {
        caller.reset();
        callee.reset();
    }
    // libre runs on its own thread only.
    void onStack(const std::function<void()>& task) { ASSERT_TRUE(stack.run(task, 5s)); }

    void make(const std::vector<std::uint8_t>& callerCodecs = {0, 8},
              const std::vector<std::uint8_t>& calleeCodecs = {0, 8}) {
        int errors[2] = {-1, -1};
        onStack([&] {
            auto one = AudioSdp::create("127.0.0.1", 40000, codecsOf(callerCodecs));
            auto two = AudioSdp::create("127.0.0.1", 40002, codecsOf(calleeCodecs));
            errors[0] = one.error;
            errors[1] = two.error;
            caller = std::move(one.sdp);
            callee = std::move(two.sdp);
        });
        ASSERT_EQ(errors[0], 0);
        ASSERT_EQ(errors[1], 0);
    }

    static std::vector<const CodecSpec*> codecsOf(const std::vector<std::uint8_t>& payloadTypes) {
        std::vector<const CodecSpec*> codecs;
        for (const std::uint8_t payloadType : payloadTypes) {
            codecs.push_back(codecWithPayloadType(payloadType));
        }
        return codecs;
    }

    // One offer/answer round; the texts are kept for the checks.
    void exchange() {
        int errors[3] = {-1, -1, -1};
        onStack([&] {
            errors[0] = caller->makeOffer(offer);
            if (errors[0] == 0) {
                errors[1] = callee->answerOffer(offer, answer);
            }
            if (errors[1] == 0) {
                errors[2] = caller->takeAnswer(answer);
            }
        });
        ASSERT_EQ(errors[0], 0);
        ASSERT_EQ(errors[1], 0);
        ASSERT_EQ(errors[2], 0);
    }

    std::optional<NegotiatedAudio> negotiatedBy(const std::unique_ptr<AudioSdp>& side) {
        std::optional<NegotiatedAudio> result;
        onStack([&] { result = side->negotiated(); });
        return result;
    }

    StackThread stack;
    std::unique_ptr<AudioSdp> caller;
    std::unique_ptr<AudioSdp> callee;
    std::string offer;
    std::string answer;
};

bool mentionsOnlyLoopback(const std::string& sdp) {
    const std::regex address(R"((\d+\.\d+\.\d+\.\d+))");
    bool any = false;
    for (auto it = std::sregex_iterator(sdp.begin(), sdp.end(), address); it != std::sregex_iterator(); ++it) {
        any = true;
        if ((*it)[1].str() != "127.0.0.1") {
            return false;
        }
    }
    return any;
}

TEST_F(AudioSdpTest, OfferAnnouncesTheLocalAddressTheCodecsAndThePacketTime) {
    make();
    exchange();
    EXPECT_NE(offer.find("c=IN IP4 127.0.0.1"), std::string::npos) << offer;
    EXPECT_NE(offer.find("m=audio 40000 RTP/AVP 0 8"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=rtpmap:0 PCMU/8000"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=rtpmap:8 PCMA/8000"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=ptime:20"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=sendrecv"), std::string::npos) << offer;
    EXPECT_TRUE(mentionsOnlyLoopback(offer)) << offer;
    EXPECT_TRUE(mentionsOnlyLoopback(answer)) << answer;
    EXPECT_NE(answer.find("m=audio 40002 RTP/AVP"), std::string::npos) << answer;
}

TEST_F(AudioSdpTest, EveryDescriptionSentNamesThisProgramOnce) {
    make();
    exchange();
    std::string again;
    onStack([&] { caller->makeOffer(again); });
    const std::string tool = "a=tool:" + std::string(core::userAgent()) + "\r\n";
    for (const std::string* sdp : {&offer, &answer, &again}) {
        EXPECT_NE(sdp->find("\r\ns=tovalin\r\n"), std::string::npos) << *sdp;
        EXPECT_EQ(sdp->find("s=-"), std::string::npos) << *sdp;
        // One session-level attribute, before the media.
        const std::size_t at = sdp->find(tool);
        EXPECT_LT(at, sdp->find("m=audio")) << *sdp;
        EXPECT_EQ(at, sdp->rfind("a=tool:")) << *sdp;
    }
}

TEST_F(AudioSdpTest, BothSidesAgreeOnTheAddressesAndTheFirstSharedCodec) {
    make({8, 0}, {0, 8});
    exchange();
    const auto atCaller = negotiatedBy(caller);
    const auto atCallee = negotiatedBy(callee);
    ASSERT_TRUE(atCaller.has_value());
    ASSERT_TRUE(atCallee.has_value());
    EXPECT_EQ(atCaller->remoteHost, "127.0.0.1");
    EXPECT_EQ(atCaller->remoteRtpPort, 40002);
    EXPECT_EQ(atCaller->remoteRtcpPort, 40003);
    EXPECT_EQ(atCallee->remoteHost, "127.0.0.1");
    EXPECT_EQ(atCallee->remoteRtpPort, 40000);
    EXPECT_EQ(atCallee->payloadType, atCaller->payloadType);
    EXPECT_EQ(atCaller->clockRate, 8000U);
    EXPECT_TRUE(atCaller->codec == "PCMU" || atCaller->codec == "PCMA") << atCaller->codec;
}

TEST_F(AudioSdpTest, NoSharedCodecMeansNoAudio) {
    make({0}, {8});
    int error = -1;
    onStack([&] {
        error = caller->makeOffer(offer);
        if (error == 0) {
            error = callee->answerOffer(offer, answer);
        }
    });
    ASSERT_EQ(error, 0);
    EXPECT_FALSE(negotiatedBy(callee).has_value());
}

struct DirectionCase {
    std::string name;
    MediaDirection offered;          // what the caller asks for
    MediaDirection calleeWants;      // what the callee would like
    MediaDirection callerFlow;       // what flows at the caller after the round
    MediaDirection calleeFlow;       // and at the callee
    bool calleeSeesHold;             // the callee learns it is held
};

class SdpDirections : public AudioSdpTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SdpDirections, RoundTrip) {
    const DirectionCase& round = GetParam();
    make();
    onStack([&] {
        caller->setLocalDirection(round.offered);
        callee->setLocalDirection(round.calleeWants);
    });
    exchange();
    EXPECT_NE(offer.find("a=" + std::string(sdpName(round.offered))), std::string::npos) << offer;
    EXPECT_NE(answer.find("a=" + std::string(sdpName(round.calleeFlow))), std::string::npos) << answer;
    const auto atCaller = negotiatedBy(caller);
    const auto atCallee = negotiatedBy(callee);
    ASSERT_TRUE(atCaller && atCallee);
    EXPECT_EQ(atCaller->direction, round.callerFlow);
    EXPECT_EQ(atCallee->direction, round.calleeFlow);
    EXPECT_EQ(atCallee->remoteDirection, round.offered);
    EXPECT_EQ(atCaller->remoteDirection, round.calleeFlow);
    EXPECT_EQ(heldByFarEnd(atCallee->remoteDirection), round.calleeSeesHold);
}

using D = MediaDirection;
INSTANTIATE_TEST_SUITE_P(
    Table, SdpDirections,
    ::testing::Values(
        DirectionCase{"talking", D::SendReceive, D::SendReceive, D::SendReceive, D::SendReceive, false},
        DirectionCase{"hold", D::SendOnly, D::SendReceive, D::SendOnly, D::ReceiveOnly, true},
        DirectionCase{"hold_while_held", D::Inactive, D::SendReceive, D::Inactive, D::Inactive, true},
        DirectionCase{"receive_only", D::ReceiveOnly, D::SendReceive, D::ReceiveOnly, D::SendOnly, false},
        DirectionCase{"callee_holds_in_answer", D::SendReceive, D::SendOnly, D::ReceiveOnly, D::SendOnly, false},
        DirectionCase{"both_hold", D::SendOnly, D::SendOnly, D::Inactive, D::Inactive, true}),
    [](const auto& each) { return each.param.name; });

TEST_F(AudioSdpTest, HoldThenResume) {
    make();
    exchange();
    std::optional<NegotiatedAudio> flowing = negotiatedBy(caller);
    ASSERT_TRUE(flowing.has_value());
    const MediaDirection hold = holdDirection(flowing->direction);
    EXPECT_EQ(hold, MediaDirection::SendOnly);
    onStack([&] { caller->setLocalDirection(hold); });
    exchange();
    EXPECT_EQ(negotiatedBy(callee)->direction, MediaDirection::ReceiveOnly);
    EXPECT_TRUE(heldByFarEnd(negotiatedBy(callee)->remoteDirection));

    onStack([&] { caller->setLocalDirection(MediaDirection::SendReceive); });
    exchange();
    EXPECT_EQ(negotiatedBy(callee)->direction, MediaDirection::SendReceive);
    EXPECT_EQ(negotiatedBy(caller)->direction, MediaDirection::SendReceive);
    EXPECT_FALSE(heldByFarEnd(negotiatedBy(callee)->remoteDirection));
}

TEST(HoldDirection, IsInactiveWhenTheFarEndHoldsAlready) {
    EXPECT_EQ(holdDirection(MediaDirection::SendReceive), MediaDirection::SendOnly);
    EXPECT_EQ(holdDirection(MediaDirection::SendOnly), MediaDirection::SendOnly);
    EXPECT_EQ(holdDirection(MediaDirection::ReceiveOnly), MediaDirection::Inactive);
    EXPECT_EQ(holdDirection(MediaDirection::Inactive), MediaDirection::Inactive);
}

// The stack copies a transport it does not know into the answer's refused stream: a far end's
// control bytes would leave in this side's own description.
TEST_F(AudioSdpTest, ADescriptionWithControlBytesIsNeitherAnsweredNorTaken) {
    make();
    const std::string refusedStream =
        "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
        "m=audio 5004 RTP/S\x01VP 0\r\na=rtpmap:0 PCMU/8000\r\n";
    const std::string bareReturn =
        "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=-\rX\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
        "m=audio 5004 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\n";
    int answered[2] = {-1, -1};
    int taken = -1;
    onStack([&] {
        answered[0] = callee->answerOffer(refusedStream, answer);
        answered[1] = callee->answerOffer(bareReturn, answer);
        if (caller->makeOffer(offer) == 0) {
            taken = caller->takeAnswer(refusedStream);
        }
    });
    EXPECT_NE(answered[0], 0);
    EXPECT_NE(answered[1], 0);
    EXPECT_NE(taken, 0);
    EXPECT_TRUE(answer.empty()) << answer;
    // The same description without them is answered.
    std::string clean = refusedStream;
    clean.replace(clean.find("S\x01VP"), 4, "AVP");
    onStack([&] { answered[0] = callee->answerOffer(clean, answer); });
    EXPECT_EQ(answered[0], 0);
}

TEST_F(AudioSdpTest, RefusesWhatItCannotDescribe) {
    int badAddress = 0;
    int badCodec = 0;
    int noCodec = 0;
    int noPort = 0;
    onStack([&] {
        badAddress = AudioSdp::create("not an address", 40000, codecsOf({0})).error;
        badCodec = AudioSdp::create("127.0.0.1", 40000, codecsOf({18})).error;
        noCodec = AudioSdp::create("127.0.0.1", 40000, {}).error;
        noPort = AudioSdp::create("127.0.0.1", 0, codecsOf({0})).error;
    });
    EXPECT_NE(badAddress, 0);
    EXPECT_NE(badCodec, 0);
    EXPECT_NE(noCodec, 0);
    EXPECT_NE(noPort, 0);
}

}  // namespace
}  // namespace tovalin::sip

// Telephone events for DTMF: offered as 101, and taken in whatever payload type the far end chose.
namespace tovalin::sip {
namespace {

TEST_F(AudioSdpTest, TheOfferCarriesTelephoneEventsAfterTheCodecs) {
    make();
    exchange();
    EXPECT_NE(offer.find("m=audio 40000 RTP/AVP 0 8 101\r\n"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=rtpmap:101 telephone-event/8000"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=fmtp:101 0-15"), std::string::npos) << offer;
    const auto audio = negotiatedBy(caller);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->payloadType, 0);
    EXPECT_EQ(audio->telephoneEventType, std::optional<std::uint8_t>(101));
}

TEST_F(AudioSdpTest, TelephoneEventsAreOfferedAtEveryClockOfTheCodecsOffered) {
    // Opus (48 kHz clock), G.722 (8 kHz clock, like G.711) and wideband Speex (16 kHz).
    make({96, 9, 0, 97}, {96, 0});
    exchange();
    EXPECT_NE(offer.find("m=audio 40000 RTP/AVP 96 9 0 97 103 101 102\r\n"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=rtpmap:103 telephone-event/48000"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=rtpmap:101 telephone-event/8000"), std::string::npos) << offer;
    EXPECT_NE(offer.find("a=rtpmap:102 telephone-event/16000"), std::string::npos) << offer;
    const auto audio = negotiatedBy(caller);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->payloadType, 96);
    EXPECT_EQ(audio->telephoneEventType, std::optional<std::uint8_t>(103));
    EXPECT_EQ(audio->telephoneEventRate, 48000U);
}

TEST_F(AudioSdpTest, AFarEndsOfferDecidesTheEventTypeAndNeverMakesEventsTheCodec) {
    struct EventCase {
        std::string formats;
        std::string maps;
        std::uint8_t codec;
        std::optional<std::uint8_t> events;
    };
    const std::vector<EventCase> cases{
        {"0 101", "a=rtpmap:0 PCMU/8000\r\na=rtpmap:101 telephone-event/8000\r\n", 0, 101},
        {"96 8", "a=rtpmap:96 telephone-event/8000\r\na=rtpmap:8 PCMA/8000\r\n", 8, 96},
        {"0", "a=rtpmap:0 PCMU/8000\r\n", 0, std::nullopt},
        // Events at the sound's own clock are taken before those at another.
        {"96 101 110", "a=rtpmap:96 opus/48000/2\r\na=rtpmap:101 telephone-event/8000\r\n"
                       "a=rtpmap:110 telephone-event/48000\r\n", 96, 110}};
    for (const EventCase& item : cases) {
        make({0, 8}, {0, 8, 96});
        const std::string far = "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                                "m=audio 41000 RTP/AVP " +
                                item.formats + "\r\n" + item.maps + "a=sendrecv\r\n";
        int error = -1;
        onStack([&] { error = callee->answerOffer(far, answer); });
        ASSERT_EQ(error, 0) << item.formats;
        const auto audio = negotiatedBy(callee);
        ASSERT_TRUE(audio.has_value()) << item.formats;
        EXPECT_EQ(audio->payloadType, item.codec) << item.formats;
        EXPECT_EQ(audio->telephoneEventType, item.events) << item.formats;
        EXPECT_EQ(answer.find("telephone-event") != std::string::npos, item.events.has_value()) << answer;
    }
}

// An RTP header carries the payload type in 7 bits: a codec offered under a greater number is left
// out, and an offer with nothing else is refused rather than answered.
TEST_F(AudioSdpTest, LeavesOutPayloadTypesAboveOneHundredTwentySeven) {
    struct TypeCase {
        std::string formats;
        std::string maps;
        int error;
        std::optional<std::uint8_t> codec;
    };
    const std::vector<TypeCase> cases{
        {"222 0", "a=rtpmap:222 PCMU/8000\r\na=rtpmap:0 PCMU/8000\r\n", 0, 0},
        {"128 8", "a=rtpmap:128 PCMU/8000\r\na=fmtp:128 x=1\r\na=rtpmap:8 PCMA/8000\r\n", 0, 8},
        {"127", "a=rtpmap:127 PCMU/8000\r\n", 0, 127},
        {"222", "a=rtpmap:222 PCMU/8000\r\n", EPROTO, std::nullopt},
        {"1000 0222", "a=rtpmap:1000 PCMU/8000\r\n", EPROTO, std::nullopt}};
    for (const TypeCase& item : cases) {
        make({0, 8}, {0, 8});
        const std::string far =
            "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
            "m=audio 41000 RTP/AVP " +
            item.formats + "\r\n" + item.maps + "a=sendrecv\r\n";
        EXPECT_EQ(audioWithoutPayloadTypes(far), item.error != 0) << item.formats;
        int error = -1;
        answer.clear();
        onStack([&] { error = callee->answerOffer(far, answer); });
        EXPECT_EQ(error, item.error) << item.formats;
        if (!item.codec) {
            EXPECT_EQ(answer, "") << item.formats;
            continue;
        }
        const auto audio = negotiatedBy(callee);
        ASSERT_TRUE(audio.has_value()) << item.formats;
        EXPECT_EQ(audio->payloadType, *item.codec) << item.formats;
        EXPECT_FALSE(testing::namesPayloadType(answer, 222)) << answer;
        EXPECT_FALSE(testing::namesPayloadType(answer, 128)) << answer;
    }
}

// An offer whose answer would carry no sound is told as such before anything rings: what plays is
// what the stack's own decoder matches with a codec of this side, at a port the far end named.
TEST_F(AudioSdpTest, TellsAnOfferThatWouldPlayNothing) {
    struct OfferCase {
        std::string media;
        bool plays;
    };
    const std::vector<OfferCase> cases{
        {"m=audio 41000 RTP/AVP 0\r\n", true},
        {"m=audio 41000 RTP/AVP 00 8\r\n", true},
        {"m=audio 41000 RTP/AVP 97 8\r\na=rtpmap:97 PCMU/8000\r\n", true},
        {"m=audio 65535 RTP/AVP 0\r\n", true},
        // The decoder matches a static type by its token: "00" is not "0", whatever its rtpmap says.
        {"m=audio 41000 RTP/AVP 00 000 0x0\r\n", false},
        {"m=audio 41000 RTP/AVP 00\r\na=rtpmap:00 PCMU/8000\r\n", false},
        {"m=audio 41000 RTP/AVP 35 72 95\r\n", false},
        {"m=audio 41000 RTP/AVP 9\r\n", false},
        {"m=video 41000 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n", false},
        {"m=audio 70000 RTP/AVP 0\r\n", false},
        {"m=audio 65536 RTP/AVP 0\r\n", false},
        {"m=audio 0 RTP/AVP 0\r\n", false},
        // The decoder reads no port from "<port>/<count>": the stream would be answered declined.
        {"m=audio 41000/2 RTP/AVP 0\r\n", false},
        {"m=audio 41000 RTP/AVP 222\r\na=rtpmap:222 PCMU/8000\r\n", false},
    };
    for (const OfferCase& item : cases) {
        const std::string offer =
            "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n" + item.media;
        std::string why = "unread";
        onStack([&] { why = unplayableOffer(offer, "127.0.0.1", codecsOf({0, 8}), core::MediaEncryption::off); });
        EXPECT_EQ(why.empty(), item.plays) << item.media << ": " << why;
        if (item.plays) {
            // What is let through is answered with a codec this side plays.
            make({0, 8}, {0, 8});
            int error = -1;
            onStack([&] { error = callee->answerOffer(offer, answer); });
            EXPECT_EQ(error, 0) << item.media;
            const auto audio = negotiatedBy(callee);
            ASSERT_TRUE(audio.has_value()) << item.media;
            EXPECT_NE(audio->spec, nullptr) << item.media;
        }
    }
    std::string why;
    onStack([&] {
        why = unplayableOffer("v=0\r\nc=IN IP4 127.0.0.1\r\nm=audio 70000 RTP/AVP 0\r\n", "127.0.0.1",
                              codecsOf({0}), core::MediaEncryption::off);
    });
    EXPECT_EQ(why, "its audio names port 70000, past the last port 65535");
}

// An answer naming a payload type above 127 for the codec is read without it.
TEST_F(AudioSdpTest, AnAnswerWithAPayloadTypeAboveOneHundredTwentySevenKeepsItOut) {
    make({0, 8}, {0, 8});
    int error = -1;
    onStack([&] {
        error = caller->makeOffer(offer);
        if (error == 0) {
            error = caller->takeAnswer(
                "v=0\r\no=far 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\n"
                "t=0 0\r\nm=audio 41000 RTP/AVP 200 8\r\na=rtpmap:200 PCMU/8000\r\n"
                "a=rtpmap:8 PCMA/8000\r\na=sendrecv\r\n");
        }
    });
    ASSERT_EQ(error, 0);
    const auto audio = negotiatedBy(caller);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->payloadType, 8);
    EXPECT_EQ(audio->codec, "PCMA");
}

TEST(PayloadTypes, OnlyTheTypesAboveOneHundredTwentySevenAndTheirLinesGo) {
    const std::string sdp =
        "v=0\r\nm=audio 4000 RTP/AVP 0 300 96\r\na=rtpmap:300 opus/48000/2\r\n"
        "a=fmtp:300 useinbandfec=1\r\na=rtpmap:96 speex/16000\r\na=rtpmap:0 PCMU/8000\r\n"
        "m=video 0 RTP/AVP 300\r\na=rtpmap:300 H264/90000\r\n"
        "m=application 5000 TCP/BFCP *\r\n";
    EXPECT_EQ(withoutUnsendablePayloadTypes(sdp),
              "v=0\r\nm=audio 4000 RTP/AVP 0 96\r\na=rtpmap:96 speex/16000\r\na=rtpmap:0 PCMU/8000\r\n"
              "m=video 0 RTP/AVP 300\r\na=rtpmap:300 H264/90000\r\nm=application 5000 TCP/BFCP *\r\n");
    EXPECT_FALSE(audioWithoutPayloadTypes(sdp));
    // A stream refused with port 0 asks for nothing.
    EXPECT_FALSE(audioWithoutPayloadTypes("v=0\nm=audio 0 RTP/AVP 200\n"));
    EXPECT_TRUE(audioWithoutPayloadTypes("v=0\nm=audio 4000 RTP/SAVP 200\n"));
}

}  // namespace
}  // namespace tovalin::sip
