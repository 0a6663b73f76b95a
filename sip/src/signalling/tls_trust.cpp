#include "signalling/tls_trust.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>
#include <system_error>

namespace tovalin::sip {

namespace {

using Held = std::shared_ptr<TlsExpectation>;

// What the send handler asked of the next connection on this thread; only the stack thread sets it.
struct Awaited {
    SSL_CTX* context = nullptr;
    Held expectation;
};
thread_local Awaited awaited;

// Contexts whose system anchors are read when their first connection is made rather than at once:
// parsing the system's bundle is most of the memory a phone's TLS takes, and a phone without a
// TLS line never needs it. The mark is the context's own address.
int deferredAnchorsIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

void onSslMade(void* parent, void* pointer, CRYPTO_EX_DATA* data, int index, long, void*) {
    (void)pointer;
    auto* ssl = static_cast<SSL*>(parent);
    if (SSL_CTX* context = SSL_get_SSL_CTX(ssl);
        context != nullptr && SSL_CTX_get_ex_data(context, deferredAnchorsIndex()) != nullptr) {
        SSL_CTX_set_ex_data(context, deferredAnchorsIndex(), nullptr);
        SSL_CTX_set_default_verify_paths(context);
    }
    if (awaited.context == nullptr || !awaited.expectation || SSL_get_SSL_CTX(ssl) != awaited.context) {
        return;
    }
    // One expectation, one connection.
    CRYPTO_set_ex_data(data, index, new Held(std::move(awaited.expectation)));
    awaited.context = nullptr;
}

int onSslCopied(CRYPTO_EX_DATA* to, const CRYPTO_EX_DATA* from, void** fromData, int index, long, void*) {
    (void)to;
    (void)from;
    (void)index;
    if (*fromData != nullptr) {
        *fromData = new Held(*static_cast<Held*>(*fromData));
    }
    return 1;
}

void onSslFreed(void* parent, void* pointer, CRYPTO_EX_DATA* data, int index, long, void*) {
    (void)parent;
    (void)data;
    (void)index;
    delete static_cast<Held*>(pointer);
}

int expectationIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, &onSslMade, &onSslCopied, &onSslFreed);
    return index;
}

bool isAddressLiteral(const std::string& host) {
    unsigned char bytes[16];
    return host.find(':') != std::string::npos ? inet_pton(AF_INET6, host.c_str(), bytes) == 1
                                               : inet_pton(AF_INET, host.c_str(), bytes) == 1;
}

void refuse(TlsExpectation& expectation, ::x509_store_ctx_st* store, int error) {
    X509_STORE_CTX_set_error(store, error);
    const char* why = X509_verify_cert_error_string(error);
    expectation.refused = true;
    expectation.reasons.emplace_back(why != nullptr ? why : "unknown");
}

bool isHashName(const std::string& name) {
    // The directory form of a trust store names each anchor by its subject hash: 8 hex digits,
    // a dot and a number.
    if (name.size() < 10 || name[8] != '.') {
        return false;
    }
    for (std::size_t index = 0; index < 8; ++index) {
        if (!std::isxdigit(static_cast<unsigned char>(name[index]))) {
            return false;
        }
    }
    return true;
}

std::string fromEnvironmentOr(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : (fallback != nullptr ? fallback : "");
}

// Every entry of OpenSSL's default anchor directories.
void forEachAnchorDirectory(const std::function<void(const std::filesystem::path&)>& visit) {
    const std::string directories = fromEnvironmentOr(X509_get_default_cert_dir_env(), X509_get_default_cert_dir());
    std::size_t start = 0;
    while (start <= directories.size()) {
        std::size_t end = directories.find(':', start);
        if (end == std::string::npos) {
            end = directories.size();
        }
        const std::string directory = directories.substr(start, end - start);
        std::error_code error;
        if (!directory.empty()) {
            for (std::filesystem::directory_iterator entry(directory, error), last; !error && entry != last;
                 entry.increment(error)) {
                visit(entry->path());
            }
        }
        start = end + 1;
    }
}

}  // namespace

std::string tlsImplementation() {
    return "openssl";
}

bool systemAnchorsOffered() {
    std::error_code ignored;
    const std::string file = fromEnvironmentOr(X509_get_default_cert_file_env(), X509_get_default_cert_file());
    if (!file.empty() && std::filesystem::is_regular_file(file, ignored) &&
        std::filesystem::file_size(file, ignored) > 0) {
        return true;
    }
    bool found = false;
    forEachAnchorDirectory([&found](const std::filesystem::path& name) {
        found = found || isHashName(name.filename().string());
    });
    return found;
}

std::size_t systemAnchorCount() {
    std::size_t count = 0;
    X509_STORE* store = X509_STORE_new();
    if (store != nullptr) {
        const std::string file = fromEnvironmentOr(X509_get_default_cert_file_env(), X509_get_default_cert_file());
        if (!file.empty() && X509_STORE_load_file(store, file.c_str()) == 1) {
            count += static_cast<std::size_t>(sk_X509_OBJECT_num(X509_STORE_get0_objects(store)));
        }
        X509_STORE_free(store);
    }
    forEachAnchorDirectory([&count](const std::filesystem::path& name) {
        if (isHashName(name.filename().string())) {
            ++count;
        }
    });
    return count;
}

std::string trustTheMachine(ssl_ctx_st* context, const std::string& caListFile) {
    if (!caListFile.empty()) {
        SSL_CTX_load_verify_locations(context, caListFile.c_str(), nullptr);
        return "trusting only " + caListFile;
    }
    // Read when the context's first connection is made (onSslMade); what the system offers is
    // only looked at here, not parsed.
    expectationIndex();
    SSL_CTX_set_ex_data(context, deferredAnchorsIndex(), context);
    if (!systemAnchorsOffered()) {
        return "the system's anchors could not be read; every certificate will be refused";
    }
    return "trusting the system's anchors";
}

TlsGuard::TlsGuard(ssl_ctx_st* context) : context_(context) {
    expectationIndex();
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, &TlsGuard::onVerify);
}

TlsGuard::~TlsGuard() {
    if (awaited.context == context_) {
        expectNone();
    }
}

void TlsGuard::expectNext(std::shared_ptr<TlsExpectation> expectation) {
    awaited.context = context_;
    awaited.expectation = std::move(expectation);
}

void TlsGuard::expectNone() {
    awaited.context = nullptr;
    awaited.expectation.reset();
}

std::string TlsGuard::joined(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& reason : reasons) {
        if (!text.empty()) {
            text += "; ";
        }
        text += reason;
    }
    return text.empty() ? "no reason given" : text;
}

int TlsGuard::onVerify(int preverified, ::x509_store_ctx_st* store) {
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* held = ssl != nullptr ? static_cast<Held*>(SSL_get_ex_data(ssl, expectationIndex())) : nullptr;
    if (held == nullptr || !*held) {
        // Nobody said what this connection must prove, so it proves nothing.
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    TlsExpectation& expectation = **held;
    if (!expectation.verify) {
        return 1;
    }
    if (preverified != 1) {
        refuse(expectation, store, X509_STORE_CTX_get_error(store));
        return 0;
    }
    if (X509_STORE_CTX_get_error_depth(store) != 0) {
        return 1;
    }
    // The chain is trusted; the server's own certificate must name the host the request went to.
    X509* leaf = X509_STORE_CTX_get_current_cert(store);
    const std::string& host = expectation.host;
    if (isAddressLiteral(host)) {
        if (X509_check_ip_asc(leaf, host.c_str(), 0) != 1) {
            refuse(expectation, store, X509_V_ERR_IP_ADDRESS_MISMATCH);
            return 0;
        }
    } else if (host.empty() ||
               X509_check_host(leaf, host.c_str(), host.size(), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) != 1) {
        refuse(expectation, store, X509_V_ERR_HOSTNAME_MISMATCH);
        return 0;
    }
    return 1;
}

}  // namespace tovalin::sip
