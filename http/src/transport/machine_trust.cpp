#include "tovalin/http/machine_trust.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "tovalin/core/foundation/logger.h"
#include "transport/host_names.h"

namespace tovalin::http {

namespace {

using core::Logger;
using core::LogLevel;

void forgetTheHost(void* parent, void* pointer, CRYPTO_EX_DATA* data, int index, long, void*) {
    (void)parent;
    (void)data;
    (void)index;
    delete static_cast<std::string*>(pointer);
}

// The host a context's handshakes are judged for travels as the context's extra data, freed with it.
int whereTheHostIs() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, &forgetTheHost);
    return index;
}

bool attachHost(SSL_CTX* context, const std::string& host) {
    const int index = whereTheHostIs();
    if (index < 0) {
        return false;
    }
    auto* earlier = static_cast<std::string*>(SSL_CTX_get_ex_data(context, index));
    auto* copy = new std::string(host);
    if (SSL_CTX_set_ex_data(context, index, copy) != 1) {
        delete copy;
        return false;
    }
    delete earlier;
    return true;
}

// The one judge of a peer: OpenSSL's chain verification against the store's anchors, with the
// validity dates and the name (or address) that was dialled.
bool systemBelieves(X509_STORE_CTX* store, const std::string& host) {
    if (X509_STORE_CTX_get0_cert(store) == nullptr) {
        Logger::instance().log(LogLevel::debug, "http", "the far end sent no certificate at all");
        return false;
    }
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(store);
    const std::string name = unbracketed(host);
    X509_VERIFY_PARAM_set_hostflags(parameters, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    const bool named = isAddressLiteral(name) ? X509_VERIFY_PARAM_set1_ip_asc(parameters, name.c_str()) == 1
                                              : X509_VERIFY_PARAM_set1_host(parameters, name.c_str(), name.size()) == 1;
    if (!named) {
        return false;
    }
    if (X509_verify_cert(store) == 1) {
        return true;
    }
    std::string message = "the system would not verify " + host;
    if (const char* reason = X509_verify_cert_error_string(X509_STORE_CTX_get_error(store)); reason != nullptr) {
        message += ": ";
        message += reason;
    }
    Logger::instance().log(LogLevel::warning, "http", message);
    return false;
}

// Replaces OpenSSL's whole chain verification for every handshake of a context that knows its host.
int askThisMachine(X509_STORE_CTX* store, void* unused) {
    (void)unused;
    auto* connection = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    SSL_CTX* context = connection != nullptr ? SSL_get_SSL_CTX(connection) : nullptr;
    const auto* host =
        context != nullptr ? static_cast<const std::string*>(SSL_CTX_get_ex_data(context, whereTheHostIs())) : nullptr;
    if (host == nullptr || host->empty()) {
        Logger::instance().log(LogLevel::debug, "http",
                               "this handshake carried no name to hold a certificate to, so it is refused");
        X509_STORE_CTX_set_error(store, X509_V_ERR_UNSPECIFIED);
        return 0;
    }
    const bool believed = systemBelieves(store, *host);
    X509_STORE_CTX_set_error(store, believed ? X509_V_OK : X509_V_ERR_CERT_UNTRUSTED);
    return believed ? 1 : 0;
}

void installTheJudge(SSL_CTX* context, const std::string& host) {
    // Without its host the judge refuses every peer, which is what a failed attachment must mean.
    attachHost(context, host);
    SSL_CTX_set_cert_verify_callback(context, &askThisMachine, nullptr);
}

std::string defaultBundlePath() {
    const char* fromEnvironment = std::getenv(X509_get_default_cert_file_env());
    return fromEnvironment != nullptr ? fromEnvironment : X509_get_default_cert_file();
}

// One certificate in PEM form as OpenSSL writes it; empty when the block does not parse.
std::string reissued(std::string_view block) {
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(block.data(), static_cast<int>(block.size())),
                                                &BIO_free);
    if (!in) {
        return {};
    }
    std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr),
                                                           &X509_free);
    if (!certificate) {
        return {};
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    if (!out || PEM_write_bio_X509(out.get(), certificate.get()) != 1) {
        return {};
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(out.get(), &data);
    return length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
}

// The library loads the anchors (the system's, or its CA file) and leaves the verdict to the
// judge, whose verify result fails the request with "SSL server verification failed".
template <typename LibraryClient>
void judgeThePeersOf(LibraryClient& client, const std::string& host) {
    client.enable_server_certificate_verification(true);
    if (SSL_CTX* context = client.ssl_context(); context != nullptr) {
        installTheJudge(context, host);
    }
}

}  // namespace

void trustTheMachine(httplib::Client& client, const std::string& host) {
    judgeThePeersOf(client, host);
}

void trustTheMachine(httplib::SSLClient& client, const std::string& host) {
    judgeThePeersOf(client, host);
}

std::string trustTheMachine(ssl_ctx_st* context, const std::string& host) {
    if (context == nullptr) {
        return "there is no TLS context to tell about this machine's certificates";
    }
    const bool attached = attachHost(context, host);
    SSL_CTX_set_default_verify_paths(context);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(context, &askThisMachine, nullptr);
    return attached ? "asking this machine about every certificate"
                    : "this machine could not be asked about certificates, so every one will be refused";
}

std::string trustStoreForWebSockets() {
    static constexpr std::string_view begin = "-----BEGIN CERTIFICATE-----";
    static constexpr std::string_view end = "-----END CERTIFICATE-----";
    std::ifstream in(defaultBundlePath(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string bundle;
    for (std::size_t at = text.find(begin); at != std::string::npos; at = text.find(begin, at + begin.size())) {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string::npos) {
            break;
        }
        bundle += reissued(std::string_view(text).substr(at, stop + end.size() - at));
    }
    if (bundle.empty()) {
        Logger::instance().log(LogLevel::warning, "websocket", "this machine would not hand over its trust anchors");
        return "SYSTEM";
    }
    return bundle;
}

}  // namespace tovalin::http
