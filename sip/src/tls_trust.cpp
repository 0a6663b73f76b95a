#include "tls_trust.h"

#include <cstdlib>
#include <filesystem>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>
#include <system_error>

namespace tovalin::sip {

namespace {

int guardIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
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

}  // namespace

std::string tlsImplementation() {
    return "openssl";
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
                if (isHashName(entry->path().filename().string())) {
                    ++count;
                }
            }
        }
        start = end + 1;
    }
    return count;
}

std::string trustTheMachine(ssl_ctx_st* context, const std::string& caListFile) {
    if (!caListFile.empty()) {
        SSL_CTX_load_verify_locations(context, caListFile.c_str(), nullptr);
        return "trusting only " + caListFile;
    }
    // Setting the default paths succeeds even where they hold nothing, so the anchors are counted.
    SSL_CTX_set_default_verify_paths(context);
    if (systemAnchorCount() == 0) {
        return "the system's anchors could not be read; every certificate will be refused";
    }
    return "trusting the system's anchors";
}

TlsGuard::TlsGuard(ssl_ctx_st* context) : context_(context) {
    SSL_CTX_set_ex_data(context_, guardIndex(), this);
    failClosed();
}

TlsGuard::~TlsGuard() {
    SSL_CTX_set_ex_data(context_, guardIndex(), nullptr);
}

void TlsGuard::expect(bool verify, const std::string& host) {
    X509_VERIFY_PARAM* parameters = SSL_CTX_get0_param(context_);
    if (!verify) {
        SSL_CTX_set_verify(context_, SSL_VERIFY_NONE, nullptr);
        X509_VERIFY_PARAM_set1_host(parameters, nullptr, 0);
        X509_VERIFY_PARAM_set1_ip(parameters, nullptr, 0);
        return;
    }
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, &TlsGuard::onVerify);
    X509_VERIFY_PARAM_set_hostflags(parameters, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    // An address literal is checked against the certificate's IP entries, a name against its DNS ones.
    if (X509_VERIFY_PARAM_set1_ip_asc(parameters, host.c_str()) == 1) {
        X509_VERIFY_PARAM_set1_host(parameters, nullptr, 0);
    } else {
        X509_VERIFY_PARAM_set1_ip(parameters, nullptr, 0);
        X509_VERIFY_PARAM_set1_host(parameters, host.c_str(), host.size());
    }
}

void TlsGuard::failClosed() {
    expect(true, "no-connection-expected.invalid");
}

std::uint64_t TlsGuard::refusals() const {
    return refusals_;
}

std::string TlsGuard::lastReasons() const {
    std::string joined;
    for (const std::string& reason : reasons_) {
        if (!joined.empty()) {
            joined += "; ";
        }
        joined += reason;
    }
    return joined.empty() ? "no reason given" : joined;
}

int TlsGuard::onVerify(int preverified, ::x509_store_ctx_st* store) {
    if (preverified == 1) {
        return 1;
    }
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    SSL_CTX* context = ssl != nullptr ? SSL_get_SSL_CTX(ssl) : nullptr;
    auto* guard = context != nullptr ? static_cast<TlsGuard*>(SSL_CTX_get_ex_data(context, guardIndex())) : nullptr;
    if (guard != nullptr) {
        // Refusing ends the handshake, so each refusal is one connection's.
        const char* why = X509_verify_cert_error_string(X509_STORE_CTX_get_error(store));
        ++guard->refusals_;
        guard->reasons_.assign(1, why != nullptr ? why : "unknown");
    }
    return 0;
}

}  // namespace tovalin::sip
