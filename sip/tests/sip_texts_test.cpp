#include "signalling/sip_texts.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "signalling/tls_trust.h"
#include "tovalin/sip/stack_logging.h"

namespace tovalin::sip {
namespace {

TEST(PortFrom, ReadsTheDigitsAfterTheLastColon) {
    EXPECT_EQ(portFrom("127.0.0.1:5060"), 5060);
    EXPECT_EQ(portFrom("[::1]:5070x"), 5070);
    EXPECT_EQ(portFrom("127.0.0.1"), 0);
    EXPECT_EQ(portFrom("host:"), 0);
    EXPECT_EQ(portFrom("host:99999999999"), 0);
    EXPECT_EQ(portFrom("host:65537"), 1);
}

TEST(Summarise, NamesResponsesByCodeAndMethodAndRequestsByUri) {
    EXPECT_EQ(summarise("SIP/2.0 180 Ringing\r\nCSeq: 1 INVITE\r\nCall-ID: x\r\n\r\n"), "180 Ringing (INVITE)");
    EXPECT_EQ(summarise("OPTIONS sip:alice@127.0.0.1 SIP/2.0\r\nCSeq: 2 OPTIONS\r\n\r\n"),
              "OPTIONS sip:alice@127.0.0.1");
    EXPECT_EQ(summarise("SIP/2.0 200 OK\r\n\r\n"), "200 OK");
    EXPECT_EQ(summarise(""), "");
}

TEST(CallIdIn, FindsTheLongAndTheCompactForm) {
    EXPECT_EQ(callIdIn("REGISTER sip:a SIP/2.0\r\nCall-ID:  abc@host \r\n\r\n"), "abc@host");
    EXPECT_EQ(callIdIn("REGISTER sip:a SIP/2.0\r\ni: short\r\n\r\n"), "short");
    EXPECT_EQ(callIdIn("REGISTER sip:a SIP/2.0\r\n\r\nCall-ID: in-the-body\r\n"), "");
}

TEST(MaskSrtpKeys, HidesTheKeyOfEveryCryptoLine) {
    const std::string sdp =
        "v=0\r\n"
        "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:WVNfX19zZW1jdGwgKCkgewkyMjA7fQp9CnVubGVz|2^20|1:4\r\n"
        "a=crypto:2 AES_CM_128_HMAC_SHA1_32 inline:NzB4d1BINUAvLEw6UzF3WSJ+PSdFcGdUJShpX1Zj\r\n"
        "a=sendrecv\r\n";
    const std::string masked = maskSrtpKeys(sdp);
    EXPECT_EQ(masked.find("WVNfX19z"), std::string::npos);
    EXPECT_EQ(masked.find("NzB4d1BI"), std::string::npos);
    EXPECT_NE(masked.find("inline:<masked>|2^20|1:4\r\n"), std::string::npos);
    EXPECT_NE(masked.find("AES_CM_128_HMAC_SHA1_32 inline:<masked>\r\n"), std::string::npos);
    EXPECT_NE(masked.find("a=sendrecv\r\n"), std::string::npos);
    EXPECT_EQ(maskSrtpKeys("a=rtpmap:0 PCMU/8000 inline:kept\r\n"), "a=rtpmap:0 PCMU/8000 inline:kept\r\n");
}

TEST(TraceText, ShowsNoDigestAnswerNorPassword) {
    const std::string text = traceText(
        "REGISTER sip:127.0.0.1 SIP/2.0\r\n"
        "Authorization: Digest username=\"alice\", realm=\"127.0.0.1\", nonce=\"abc\", "
        "uri=\"sip:127.0.0.1\", response=\"0123456789abcdef0123456789abcdef\"\r\n"
        "Proxy-Authorization: Digest username=\"alice\", response=\"fedcba9876543210fedcba9876543210\"\r\n"
        "X-Note: password=hunter2\r\n"
        "\r\n"
        "a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:SECRETKEYSECRETKEY\r\n");
    EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(text.find("fedcba9876543210"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("SECRETKEY"), std::string::npos);
    EXPECT_NE(text.find("REGISTER sip:127.0.0.1 SIP/2.0"), std::string::npos);
}

TEST(TransportFailureFor, MapsErrorsAndCodesOntoKinds) {
    using core::TransportFailure;
    struct Row {
        std::int32_t code;
        int err;
        bool refused;
        TransportFailure expected;
    };
    const Row rows[] = {
        {0, ECONNRESET, true, TransportFailure::untrusted},
        {0, ETIMEDOUT, false, TransportFailure::timedOut},
        {0, ENOENT, false, TransportFailure::unresolved},
        {0, ECONNREFUSED, false, TransportFailure::unreachable},
        {0, 0, false, TransportFailure::unreachable},
        {502, 0, false, TransportFailure::unreachable},
        {408, 0, false, TransportFailure::timedOut},
        {403, 0, false, TransportFailure::none},
        {401, 0, false, TransportFailure::none},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(transportFailureFor(row.code, row.err, row.refused), row.expected)
            << row.code << " " << row.err << " " << row.refused;
    }
}

TEST(NeverResolves, KnowsTheInvalidTopLevelName) {
    EXPECT_TRUE(neverResolves("switch.example.invalid"));
    EXPECT_TRUE(neverResolves("SWITCH.INVALID."));
    EXPECT_FALSE(neverResolves("invalid"));
    EXPECT_FALSE(neverResolves("switch.example.com"));
    EXPECT_FALSE(neverResolves("127.0.0.1"));
}

TEST(StackLogging, MapsTheStacksLevels) {
    EXPECT_EQ(logLevelForStack(0), core::LogLevel::error);
    EXPECT_EQ(logLevelForStack(1), core::LogLevel::error);
    EXPECT_EQ(logLevelForStack(2), core::LogLevel::warning);
    EXPECT_EQ(logLevelForStack(3), core::LogLevel::info);
    EXPECT_EQ(logLevelForStack(5), core::LogLevel::trace);
    EXPECT_EQ(logLevelForStack(-1), core::LogLevel::trace);
}

TEST(StackLogging, DropsLineEndsAndStrayCarriageReturns) {
    EXPECT_EQ(asLogText("line\r\n"), "line");
    EXPECT_EQ(asLogText("a\r\nb\r\n"), "a\nb");
    EXPECT_EQ(asLogText("\r\n\r\n"), "");
}

TEST(CancellerStarvation, SummarisesWithTheRateCutAfterOneDecimal) {
    EXPECT_EQ(CancellerStarvation::sentence(2, std::chrono::seconds(61)),
              "the echo canceller was starved 2 times in 61 s (0.0 a second): playback and capture are not "
              "reaching it one frame for one");
    EXPECT_EQ(CancellerStarvation::sentence(1, std::chrono::milliseconds(50)).find("(0.0 a second)") !=
                  std::string::npos,
              true);
    EXPECT_NE(CancellerStarvation::sentence(742, std::chrono::seconds(60)).find("(12.3 a second)"),
              std::string::npos);
    EXPECT_FALSE(CancellerStarvation::counted("an ordinary line"));
    EXPECT_TRUE(CancellerStarvation::counted("ec: (your application is buggy and/or got xruns)"));
    CancellerStarvation::flush();
}

class TrustTest : public ::testing::Test {
protected:
    void SetUp() override { context = SSL_CTX_new(TLS_client_method()); }
    void TearDown() override {
        SSL_CTX_free(context);
        ::unsetenv("SSL_CERT_FILE");
        ::unsetenv("SSL_CERT_DIR");
    }
    SSL_CTX* context = nullptr;
};

TEST_F(TrustTest, AGivenFileIsTheOnlyTrust) {
    EXPECT_EQ(trustTheMachine(context, "/some/ca.pem"), "trusting only /some/ca.pem");
}

TEST_F(TrustTest, AMachineWithoutAnchorsIsSaidToRefuseEveryCertificate) {
    ::setenv("SSL_CERT_FILE", "/nonexistent/anchors.pem", 1);
    ::setenv("SSL_CERT_DIR", "/nonexistent/anchors", 1);
    EXPECT_EQ(systemAnchorCount(), 0u);
    EXPECT_EQ(trustTheMachine(context, ""), "the system's anchors could not be read; every certificate will be refused");
}

TEST_F(TrustTest, TheSystemsAnchorsAreTrustedWhenThereAreSome) {
    if (systemAnchorCount() == 0) {
        GTEST_SKIP() << "this machine has no trust anchors";
    }
    EXPECT_EQ(trustTheMachine(context, ""), "trusting the system's anchors");
}

}  // namespace
}  // namespace tovalin::sip
