// Every form of the system trust against real TLS servers on 127.0.0.1, whose certificates come
// from a test authority that stands in for the system's anchors.
#include "tovalin/http/machine_trust.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/loopback.h"
#include "support/temporary_folder.h"
#include "support/trusted_fixture.h"

namespace tovalin::http {
namespace {

using testing::Leaf;
using testing::TestAuthority;
using testing::TestServer;

struct Judged {
    const char* label;
    Leaf TestAuthority::*leaf;
    std::string host;
    int reason;  // X509_V_OK when the peer is to be believed
};

const std::vector<Judged> judgements = {
    {"good-by-name", &TestAuthority::good, "localhost", X509_V_OK},
    {"good-by-address", &TestAuthority::good, "127.0.0.1", X509_V_OK},
    {"wrong-name-by-name", &TestAuthority::wrongName, "localhost", X509_V_ERR_HOSTNAME_MISMATCH},
    {"wrong-name-by-address", &TestAuthority::wrongName, "127.0.0.1", X509_V_ERR_IP_ADDRESS_MISMATCH},
    {"self-signed", &TestAuthority::selfSigned, "localhost", X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT},
    {"expired", &TestAuthority::expired, "127.0.0.1", X509_V_ERR_CERT_HAS_EXPIRED},
};

std::string refusal(const Judged& judged) {
    return "the system would not verify " + judged.host + ": " + X509_verify_cert_error_string(judged.reason);
}

// One TLS handshake of a context of ours with the server; the verify result it left.
struct Handshake {
    bool completed = false;
    long verifyResult = -1;
};

Handshake handshakeWith(SSL_CTX* context, std::uint16_t port, const std::string& host) {
    Handshake handshake;
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    timeval limit{5, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, connection);
        SSL_set_tlsext_host_name(ssl, host.c_str());
        handshake.completed = SSL_connect(ssl) == 1;
        handshake.verifyResult = SSL_get_verify_result(ssl);
        SSL_free(ssl);
    }
    ::close(connection);
    return handshake;
}

class MachineTrustTest : public testing::TrustedFixture, public ::testing::WithParamInterface<Judged> {};

TEST_P(MachineTrustTest, ClientFormJudgesThePeerForTheHostDialled) {
    const Judged& judged = GetParam();
    const Leaf& leaf = authority().*judged.leaf;
    TestServer server(leaf.certificate, leaf.key);
    ASSERT_TRUE(server.serving("/", "hello").start());

    httplib::Client client(server.url("", judged.host));
    trustTheMachine(client, judged.host);
    const httplib::Result result = client.Get("/");

    if (judged.reason == X509_V_OK) {
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->body, "hello");
        EXPECT_TRUE(httpWarnings().empty());
    } else {
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error(), httplib::Error::SSLServerVerification);
        EXPECT_EQ(httpWarnings(), std::vector<std::string>{refusal(judged)});
        EXPECT_EQ(server.requests(), 0);
    }
}

TEST_P(MachineTrustTest, ContextFormJudgesThePeerForTheHostDialled) {
    const Judged& judged = GetParam();
    const Leaf& leaf = authority().*judged.leaf;
    TestServer server(leaf.certificate, leaf.key);
    ASSERT_TRUE(server.start());

    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    EXPECT_EQ(trustTheMachine(context, judged.host), "asking this machine about every certificate");
    const Handshake handshake = handshakeWith(context, server.port(), judged.host);
    SSL_CTX_free(context);

    if (judged.reason == X509_V_OK) {
        EXPECT_TRUE(handshake.completed);
        EXPECT_EQ(handshake.verifyResult, X509_V_OK);
        EXPECT_TRUE(httpWarnings().empty());
    } else {
        EXPECT_FALSE(handshake.completed);
        EXPECT_EQ(handshake.verifyResult, X509_V_ERR_CERT_UNTRUSTED);
        EXPECT_EQ(httpWarnings(), std::vector<std::string>{refusal(judged)});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLeaf, MachineTrustTest, ::testing::ValuesIn(judgements),
                         [](const ::testing::TestParamInfo<Judged>& entry) {
                             std::string name = entry.param.label;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

class MachineTrustFormsTest : public testing::TrustedFixture {};

TEST_F(MachineTrustFormsTest, ContextWithoutAHostRefusesEveryPeer) {
    TestServer server(authority().good.certificate, authority().good.key);
    ASSERT_TRUE(server.start());
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    trustTheMachine(context, "");
    const Handshake handshake = handshakeWith(context, server.port(), "localhost");
    SSL_CTX_free(context);

    EXPECT_FALSE(handshake.completed);
    EXPECT_EQ(handshake.verifyResult, X509_V_ERR_UNSPECIFIED);
    EXPECT_EQ(log_.messages("http"),
              std::vector<std::string>{"this handshake carried no name to hold a certificate to, so it is refused"});
}

TEST_F(MachineTrustFormsTest, NullContextIsToldAndNothingChanges) {
    EXPECT_EQ(trustTheMachine(static_cast<ssl_ctx_st*>(nullptr), "localhost"),
              "there is no TLS context to tell about this machine's certificates");
}

TEST_F(MachineTrustFormsTest, PlainClientIsLeftAlone) {
    TestServer server;
    ASSERT_TRUE(server.serving("/", "plain").start());
    httplib::Client client(server.url(""));
    trustTheMachine(client, "127.0.0.1");
    const httplib::Result result = client.Get("/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "plain");
}

TEST_F(MachineTrustFormsTest, WebSocketsGetTheAnchorsAsOnePemText) {
    // A bundle with a block that does not parse between two good ones: the bad one is skipped.
    const std::string anchor = core::testing::readFile(authority().authority);
    const std::string leaf = core::testing::readFile(authority().good.certificate);
    const auto bundle = folder_.path() / "bundle.pem";
    core::testing::writeFile(bundle, anchor + "-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n"
                                                 "-----END CERTIFICATE-----\n" + leaf);
    ::setenv("SSL_CERT_FILE", bundle.c_str(), 1);

    EXPECT_EQ(trustStoreForWebSockets(), anchor + leaf);
    EXPECT_TRUE(log_.messages("websocket").empty());
}

TEST_F(MachineTrustFormsTest, WebSocketsGetSystemWhenTheAnchorsCannotBeRead) {
    for (const std::string& content : {std::string(), std::string("no certificates here\n")}) {
        const auto bundle = folder_.path() / "anchors.pem";
        if (!content.empty()) {
            core::testing::writeFile(bundle, content);
        }
        ::setenv("SSL_CERT_FILE", bundle.c_str(), 1);
        EXPECT_EQ(trustStoreForWebSockets(), "SYSTEM");
    }
    EXPECT_EQ(log_.messages("websocket"), std::vector<std::string>(2, "this machine would not hand over its trust anchors"));
}

}  // namespace
}  // namespace tovalin::http
