#include "media/sdes_keying.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>

#include "media/audio_sdp.h"
#include "signalling/stack_thread.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using core::MediaEncryption;

// 30 bytes of key and salt, base64.
const std::string kFarKey = "WVNfX19zZW1jdGwgKCkgewkyMjA7fQp9CnVubGVz";
const std::string kFarLine = "1 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey;

TEST(SrtpModeOf, FollowsTheAccountOnTlsOnly) {
    struct Row {
        core::SipTransport transport;
        std::int32_t asked;
        MediaEncryption mode;
    };
    const std::vector<Row> rows{
        {core::SipTransport::tls, 0, MediaEncryption::off},
        {core::SipTransport::tls, 1, MediaEncryption::offered},
        {core::SipTransport::tls, 2, MediaEncryption::required},
        {core::SipTransport::tls, 7, MediaEncryption::off},
        {core::SipTransport::udp, 2, MediaEncryption::off},
        {core::SipTransport::tcp, 2, MediaEncryption::off},
        {core::SipTransport::tcp, 1, MediaEncryption::off},
    };
    for (const Row& row : rows) {
        core::AccountConfig account;
        account.transport = row.transport;
        account.mediaEncryption = static_cast<MediaEncryption>(row.asked);
        EXPECT_EQ(srtpModeOf(account), row.mode) << core::toString(row.transport) << " " << row.asked;
    }
}

TEST(CryptoLine, ReadsWhatItWritesAndKeepsTheTag) {
    const std::optional<SrtpKey> key = freshSrtpKey();
    ASSERT_TRUE(key);
    const std::string value = cryptoValue(7, *key);
    EXPECT_TRUE(std::regex_match(value, std::regex("7 AES_CM_128_HMAC_SHA1_80 inline:[A-Za-z0-9+/]{40}"))) << value;
    const std::optional<CryptoLine> line = readCryptoLine(value);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->tag, 7U);
    EXPECT_EQ(line->key, *key);
    EXPECT_NE(freshSrtpKey(), key);
}

TEST(CryptoLine, TakesOnlyWhatItSpeaks) {
    struct Row {
        std::string value;
        bool usable;
    };
    const std::vector<Row> rows{
        {kFarLine, true},
        {kFarLine + "|2^31", true},
        {kFarLine + "|1048576", true},
        {"  3   AES_CM_128_HMAC_SHA1_80  inline:" + kFarKey, true},
        {"1 AES_CM_128_HMAC_SHA1_32 inline:" + kFarKey, false},     // another suite
        {"1 F8_128_HMAC_SHA1_80 inline:" + kFarKey, false},         // an unknown one
        {kFarLine + "|2^20|1:4", false},                           // an MKI
        {kFarLine + " UNENCRYPTED_SRTP", false},                   // a session parameter
        {kFarLine + ";inline:" + kFarKey, false},                  // two keys
        {"1 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey.substr(4), false},  // too short
        {"1 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey + "AAAA", false},   // too long
        {"1 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey.substr(0, 39) + "*", false},
        {"1 AES_CM_128_HMAC_SHA1_80 " + kFarKey, false},            // no inline:
        {"x AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey, false},
        {"1234567890 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey, false},  // a tag of ten digits
        {"1 AES_CM_128_HMAC_SHA1_80", false},
        {"", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(readCryptoLine(row.value).has_value(), row.usable) << row.value;
    }
}

TEST(SrtpJudgement, OffersAndAnswersByTheLinesMode) {
    const std::string unknownSuite = "2 AES_CM_128_HMAC_SHA1_32 inline:" + kFarKey;
    const std::string malformed = "1 AES_CM_128_HMAC_SHA1_80 inline:short";
    struct Row {
        MediaEncryption mode;
        std::string profile;
        std::vector<std::string> crypto;
        SrtpVerdict offer;   // as this side answers it
        SrtpVerdict answer;  // as this side takes it after offering tag 1
    };
    const auto plain = SrtpVerdict::plain;
    const auto encrypted = SrtpVerdict::encrypted;
    const auto refused = SrtpVerdict::refused;
    const std::vector<Row> rows{
        {MediaEncryption::off, "RTP/AVP", {}, plain, plain},
        {MediaEncryption::off, "RTP/AVP", {kFarLine}, plain, plain},
        {MediaEncryption::off, "RTP/SAVP", {kFarLine}, refused, plain},
        {MediaEncryption::offered, "RTP/AVP", {}, plain, plain},
        {MediaEncryption::offered, "RTP/AVP", {kFarLine}, encrypted, encrypted},
        {MediaEncryption::offered, "RTP/SAVP", {kFarLine}, encrypted, encrypted},
        {MediaEncryption::offered, "RTP/SAVP", {}, refused, plain},
        {MediaEncryption::offered, "RTP/AVP", {malformed}, plain, refused},
        {MediaEncryption::offered, "RTP/AVP", {unknownSuite}, plain, refused},
        {MediaEncryption::offered, "RTP/SAVP", {unknownSuite}, refused, refused},
        {MediaEncryption::required, "RTP/SAVP", {kFarLine}, encrypted, encrypted},
        {MediaEncryption::required, "RTP/AVP", {kFarLine}, encrypted, encrypted},
        {MediaEncryption::required, "RTP/SAVP", {unknownSuite, kFarLine}, encrypted, encrypted},
        {MediaEncryption::required, "RTP/AVP", {}, refused, refused},
        {MediaEncryption::required, "RTP/SAVP", {}, refused, refused},
        {MediaEncryption::required, "RTP/SAVP", {malformed}, refused, refused},
        {MediaEncryption::required, "RTP/SAVP", {unknownSuite}, refused, refused},
    };
    for (const Row& row : rows) {
        const std::string name = std::string(core::toString(row.mode)) + " " + row.profile + " with " +
                                 std::to_string(row.crypto.size()) + " line(s)";
        const SrtpChoice offer = judgeOffer(row.mode, row.profile, row.crypto);
        EXPECT_EQ(offer.verdict, row.offer) << name;
        EXPECT_EQ(judgeAnswer(row.mode, 1, row.crypto).verdict, row.answer) << name;
        if (offer.verdict == encrypted) {
            EXPECT_EQ(offer.line.tag, 1U) << name;
            EXPECT_EQ(offer.line.key, readCryptoLine(kFarLine)->key) << name;
        }
    }
    // An answer must name the offer's tag.
    EXPECT_EQ(judgeAnswer(MediaEncryption::offered, 2, {kFarLine}).verdict, refused);
}

TEST(AudioMediaIn, ReadsTheAudioStreamsProfileAndKeys) {
    const std::string sdp =
        "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
        "a=crypto:9 AES_CM_128_HMAC_SHA1_80 inline:session-level-is-ignored\r\n"
        "m=audio 4000 RTP/SAVP 0\r\n"
        "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey + "\r\n"
        "a=crypto:2 AES_CM_128_HMAC_SHA1_32 inline:" + kFarKey + "\n"
        "m=video 4002 RTP/SAVP 96\r\n"
        "a=crypto:3 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey + "\r\n";
    const std::optional<OfferedMedia> media = audioMediaIn(sdp);
    ASSERT_TRUE(media);
    EXPECT_EQ(media->profile, "RTP/SAVP");
    ASSERT_EQ(media->crypto.size(), 2U);
    EXPECT_EQ(media->crypto[0], "1 AES_CM_128_HMAC_SHA1_80 inline:" + kFarKey);
    EXPECT_EQ(media->crypto[1], "2 AES_CM_128_HMAC_SHA1_32 inline:" + kFarKey);
    EXPECT_FALSE(audioMediaIn("v=0\r\nm=video 4002 RTP/AVP 96\r\n"));
    EXPECT_FALSE(audioMediaIn(""));
}

std::vector<const CodecSpec*> g711() {
    return {codecWithPayloadType(0), codecWithPayloadType(8)};
}

// Two call SDPs over libre, one per side, exchanging offers and answers in each pair of modes.
class SrtpSdpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(stack.start([] { return 0; }, [this] { drop(); }, 5s), 0); }
    void TearDown() override {
        stack.stop([this] { drop(); });
    }
    void drop() {
        caller.reset();
        callee.reset();
    }
    void onStack(const std::function<void()>& task) { ASSERT_TRUE(stack.run(task, 5s)); }

    void make(MediaEncryption callerMode, MediaEncryption calleeMode) {
        int errors[2] = {-1, -1};
        onStack([&] {
            auto one = AudioSdp::create("127.0.0.1", 40000, g711(), callerMode);
            auto two = AudioSdp::create("127.0.0.1", 40002, g711(), calleeMode);
            errors[0] = one.error;
            errors[1] = two.error;
            caller = std::move(one.sdp);
            callee = std::move(two.sdp);
        });
        ASSERT_EQ(errors[0], 0);
        ASSERT_EQ(errors[1], 0);
    }

    StackThread stack;
    std::unique_ptr<AudioSdp> caller;
    std::unique_ptr<AudioSdp> callee;
};

TEST_F(SrtpSdpTest, EveryPairOfModesSettlesAsTheRulesSay) {
    struct Row {
        MediaEncryption caller;
        MediaEncryption callee;
        std::string profile;       // of the offer
        bool offerHasCrypto;
        int answerError;           // 0, or EPROTO when the callee refuses the offer
        SrtpVerdict callerVerdict;  // after the answer
    };
    const std::vector<Row> rows{
        {MediaEncryption::off, MediaEncryption::off, "RTP/AVP", false, 0, SrtpVerdict::plain},
        {MediaEncryption::off, MediaEncryption::offered, "RTP/AVP", false, 0, SrtpVerdict::plain},
        {MediaEncryption::off, MediaEncryption::required, "RTP/AVP", false, EPROTO, SrtpVerdict::plain},
        {MediaEncryption::offered, MediaEncryption::off, "RTP/AVP", true, 0, SrtpVerdict::plain},
        {MediaEncryption::offered, MediaEncryption::offered, "RTP/AVP", true, 0, SrtpVerdict::encrypted},
        {MediaEncryption::offered, MediaEncryption::required, "RTP/AVP", true, 0, SrtpVerdict::encrypted},
        {MediaEncryption::required, MediaEncryption::off, "RTP/SAVP", true, EPROTO, SrtpVerdict::plain},
        {MediaEncryption::required, MediaEncryption::offered, "RTP/SAVP", true, 0, SrtpVerdict::encrypted},
        {MediaEncryption::required, MediaEncryption::required, "RTP/SAVP", true, 0, SrtpVerdict::encrypted},
    };
    for (const Row& row : rows) {
        const std::string name =
            std::string(core::toString(row.caller)) + " calling " + std::string(core::toString(row.callee));
        make(row.caller, row.callee);
        std::string offer;
        std::string answer;
        int errors[3] = {-1, -1, -1};
        std::optional<NegotiatedAudio> atCaller;
        std::optional<NegotiatedAudio> atCallee;
        onStack([&] {
            errors[0] = caller->makeOffer(offer);
            errors[1] = callee->answerOffer(offer, answer);
            if (errors[1] == 0) {
                errors[2] = caller->takeAnswer(answer);
            }
            atCaller = caller->negotiated();
            atCallee = callee->negotiated();
        });
        ASSERT_EQ(errors[0], 0) << name;
        EXPECT_NE(offer.find("m=audio 40000 " + row.profile + " "), std::string::npos) << name << "\n" << offer;
        EXPECT_EQ(offer.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:") != std::string::npos, row.offerHasCrypto)
            << name << "\n" << offer;
        ASSERT_EQ(errors[1], row.answerError) << name;
        if (row.answerError != 0) {
            continue;
        }
        ASSERT_EQ(errors[2], 0) << name;
        ASSERT_TRUE(atCaller && atCallee) << name;
        // The answer keeps the offer's profile whatever the callee would offer itself.
        EXPECT_NE(answer.find("m=audio 40002 " + row.profile + " "), std::string::npos) << name << "\n" << answer;
        EXPECT_EQ(atCaller->srtp, row.callerVerdict) << name;
        // An off callee ignores the keys of a best-effort offer; a refused RTP/SAVP never gets here.
        const bool encrypted = row.callerVerdict == SrtpVerdict::encrypted;
        EXPECT_EQ(atCallee->srtp == SrtpVerdict::encrypted, encrypted) << name;
        EXPECT_EQ(answer.find("a=crypto:") != std::string::npos, encrypted) << name << "\n" << answer;
        if (encrypted) {
            ASSERT_TRUE(atCaller->srtpKeys && atCallee->srtpKeys) << name;
            // Each side receives with the key the other sends with, and the two differ.
            EXPECT_EQ(atCaller->srtpKeys->send, atCallee->srtpKeys->receive) << name;
            EXPECT_EQ(atCaller->srtpKeys->receive, atCallee->srtpKeys->send) << name;
            EXPECT_NE(atCaller->srtpKeys->send, atCaller->srtpKeys->receive) << name;
        } else {
            EXPECT_FALSE(atCaller->srtpKeys) << name;
        }
    }
}

// Far ends written by hand: what a real one might say that this side's own SDP never would.
TEST_F(SrtpSdpTest, FarEndsAnswersAndOffersBeyondOwnSdp) {
    const std::string head = "v=0\r\no=- 7 7 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n";
    const auto media = [&](const std::string& profile, const std::string& crypto) {
        return head + "m=audio 50000 " + profile + " 0\r\na=rtpmap:0 PCMU/8000\r\n" +
               (crypto.empty() ? std::string() : "a=crypto:" + crypto + "\r\n") + "a=sendrecv\r\n";
    };
    struct Row {
        std::string name;
        MediaEncryption mode;
        std::string farSdp;
        bool asAnswer;
        int error;
        SrtpVerdict verdict;
    };
    const std::vector<Row> rows{
        {"required, answer without crypto", MediaEncryption::required, media("RTP/SAVP", ""), true, 0,
         SrtpVerdict::refused},
        {"offered, answer without crypto", MediaEncryption::offered, media("RTP/AVP", ""), true, 0, SrtpVerdict::plain},
        {"offered, malformed answer", MediaEncryption::offered,
         media("RTP/AVP", "1 AES_CM_128_HMAC_SHA1_80 inline:@@@"), true, 0, SrtpVerdict::refused},
        {"offered, answer with another tag", MediaEncryption::offered, media("RTP/AVP", "5 " + kFarLine.substr(2)),
         true, 0, SrtpVerdict::refused},
        {"offered, answer with a usable key", MediaEncryption::offered, media("RTP/AVP", kFarLine), true, 0,
         SrtpVerdict::encrypted},
        {"required, offer in an unknown suite", MediaEncryption::required,
         media("RTP/SAVP", "1 AES_256_CM_HMAC_SHA1_80 inline:" + kFarKey), false, EPROTO, SrtpVerdict::plain},
        {"offered, best-effort offer in an unknown suite", MediaEncryption::offered,
         media("RTP/AVP", "1 AES_256_CM_HMAC_SHA1_80 inline:" + kFarKey), false, 0, SrtpVerdict::plain},
        {"required, best-effort offer with a key", MediaEncryption::required, media("RTP/AVP", kFarLine), false, 0,
         SrtpVerdict::encrypted},
    };
    for (const Row& row : rows) {
        make(row.mode, MediaEncryption::off);
        int error = -1;
        std::string answer;
        std::optional<NegotiatedAudio> settled;
        onStack([&] {
            if (row.asAnswer) {
                std::string offer;
                error = caller->makeOffer(offer);
                if (error == 0) {
                    error = caller->takeAnswer(row.farSdp);
                }
            } else {
                error = caller->answerOffer(row.farSdp, answer);
            }
            settled = caller->negotiated();
        });
        EXPECT_EQ(error, row.error) << row.name;
        if (row.error != 0) {
            EXPECT_TRUE(answer.empty()) << row.name;
            continue;
        }
        ASSERT_TRUE(settled) << row.name;
        EXPECT_EQ(settled->srtp, row.verdict) << row.name;
        if (!row.asAnswer && row.verdict == SrtpVerdict::encrypted) {
            // The answer names the offer's tag with this side's own key, never the far end's.
            EXPECT_NE(answer.find("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:"), std::string::npos) << answer;
            EXPECT_EQ(answer.find(kFarKey), std::string::npos) << answer;
            ASSERT_TRUE(settled->srtpKeys);
            EXPECT_EQ(settled->srtpKeys->receive, readCryptoLine(kFarLine)->key);
        }
    }
}

}  // namespace
}  // namespace tovalin::sip
