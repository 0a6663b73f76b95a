// The per-connection TLS check, with real handshakes in memory: each connection proves the trust and
// the host name its own request expected, whether that host is a name or an address.
#include "signalling/tls_trust.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <thread>

namespace tovalin::sip {
namespace {

// A self-signed certificate with the given subject alternative names (also its subject, so that
// each is its own issuer in a store of several), and its key.
struct Identity {
    explicit Identity(const char* alternatives) : key(EVP_EC_gen("P-256")), certificate(X509_new()) {
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(alternatives),
                                   -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternatives);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~Identity() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key;
    X509* certificate;
};

class TlsGuardTest : public ::testing::Test {
protected:
    TlsGuardTest()
        : server_(SSL_CTX_new(TLS_server_method())), client_(SSL_CTX_new(TLS_client_method())),
          named_("DNS:switch.tovalin.test"), addressed_("IP:127.0.0.1") {
        X509_STORE_add_cert(SSL_CTX_get_cert_store(client_), named_.certificate);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(client_), addressed_.certificate);
    }
    ~TlsGuardTest() override {
        SSL_CTX_free(client_);
        SSL_CTX_free(server_);
    }

    static std::shared_ptr<TlsExpectation> expecting(const std::string& host, bool verify = true) {
        auto expectation = std::make_shared<TlsExpectation>();
        expectation->host = host;
        expectation->verify = verify;
        return expectation;
    }

    // Handshakes the client connection with a server showing the identity; true when it completes.
    bool handshake(SSL* client, const Identity& identity) {
        SSL_CTX_use_certificate(server_, identity.certificate);
        SSL_CTX_use_PrivateKey(server_, identity.key);
        SSL* server = SSL_new(server_);
        BIO* clientEnd = nullptr;
        BIO* serverEnd = nullptr;
        BIO_new_bio_pair(&clientEnd, 0, &serverEnd, 0);
        SSL_set_bio(client, clientEnd, clientEnd);
        SSL_set_bio(server, serverEnd, serverEnd);
        SSL_set_connect_state(client);
        SSL_set_accept_state(server);
        bool clientDone = false;
        bool serverDone = false;
        for (int round = 0; round < 20 && !(clientDone && serverDone); ++round) {
            if (!clientDone) {
                const int result = SSL_do_handshake(client);
                clientDone = result == 1;
                if (result <= 0 && SSL_get_error(client, result) != SSL_ERROR_WANT_READ) {
                    break;
                }
            }
            if (!serverDone) {
                const int result = SSL_do_handshake(server);
                serverDone = result == 1;
                if (result <= 0 && SSL_get_error(server, result) != SSL_ERROR_WANT_READ) {
                    break;
                }
            }
        }
        SSL_free(server);
        return clientDone && serverDone;
    }

    // A connection made now from the guarded context, as libre makes one, handshaken with the identity.
    bool connect(const Identity& identity) {
        SSL* client = SSL_new(client_);
        const bool done = handshake(client, identity);
        SSL_free(client);
        return done;
    }

    SSL_CTX* server_;
    SSL_CTX* client_;
    Identity named_;
    Identity addressed_;
};

TEST_F(TlsGuardTest, ANameTheCertificateCarriesIsAcceptedAndAnotherRefused) {
    TlsGuard guard(client_);
    const auto right = expecting("switch.tovalin.test");
    guard.expectNext(right);
    EXPECT_TRUE(connect(named_));
    EXPECT_FALSE(right->refused);

    const auto wrong = expecting("other.tovalin.test");
    guard.expectNext(wrong);
    EXPECT_FALSE(connect(named_));
    EXPECT_TRUE(wrong->refused);
    EXPECT_EQ(TlsGuard::joined(wrong->reasons), "hostname mismatch");
}

TEST_F(TlsGuardTest, AnAddressIsCheckedAgainstTheAddressesOfTheCertificate) {
    TlsGuard guard(client_);
    const auto right = expecting("127.0.0.1");
    guard.expectNext(right);
    EXPECT_TRUE(connect(addressed_));

    const auto nameOnly = expecting("127.0.0.1");
    guard.expectNext(nameOnly);
    EXPECT_FALSE(connect(named_));
    EXPECT_EQ(TlsGuard::joined(nameOnly->reasons), "IP address mismatch");
}

TEST_F(TlsGuardTest, AnUntrustedCertificateIsRefusedUnlessTheLineDoesNotVerify) {
    Identity stranger("DNS:switch.tovalin.test,DNS:stranger.tovalin.test");
    TlsGuard guard(client_);
    const auto verifying = expecting("switch.tovalin.test");
    guard.expectNext(verifying);
    EXPECT_FALSE(connect(stranger));
    EXPECT_EQ(TlsGuard::joined(verifying->reasons), "self-signed certificate");

    const auto lenient = expecting("switch.tovalin.test", false);
    guard.expectNext(lenient);
    EXPECT_TRUE(connect(stranger));
    EXPECT_FALSE(lenient->refused);
}

TEST_F(TlsGuardTest, AnExpectationServesOneConnectionOnly) {
    TlsGuard guard(client_);
    guard.expectNext(expecting("switch.tovalin.test"));
    SSL* first = SSL_new(client_);
    SSL* second = SSL_new(client_);
    EXPECT_TRUE(handshake(first, named_));
    EXPECT_FALSE(handshake(second, named_)) << "a connection nobody expected proves nothing";
    SSL_free(second);
    SSL_free(first);
}

TEST_F(TlsGuardTest, NoConnectionAwaitsAnExpectationWithdrawnOrNamedOnAnotherThread) {
    TlsGuard guard(client_);
    guard.expectNext(expecting("switch.tovalin.test"));
    guard.expectNone();
    EXPECT_FALSE(connect(named_));

    guard.expectNext(expecting("switch.tovalin.test"));
    SSL* elsewhere = nullptr;
    std::thread([&] { elsewhere = SSL_new(client_); }).join();
    EXPECT_FALSE(handshake(elsewhere, named_));
    SSL_free(elsewhere);
    EXPECT_TRUE(connect(named_)) << "the expectation still waits for this thread's connection";
}

TEST(TlsReasons, NoReasonsSaySo) {
    EXPECT_EQ(TlsGuard::joined({}), "no reason given");
    EXPECT_EQ(TlsGuard::joined({"a", "b"}), "a; b");
}

}  // namespace
}  // namespace tovalin::sip
