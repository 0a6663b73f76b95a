#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ssl_ctx_st;
struct x509_store_ctx_st;

namespace tovalin::sip {

// The TLS implementation the stack is built with.
std::string tlsImplementation();
// Sets which certificate authorities the context trusts: only the CA file when one is given,
// else the system's anchors. Returns the sentence that says which; a machine without anchors
// (an empty store) is said to refuse every certificate.
std::string trustTheMachine(ssl_ctx_st* context, const std::string& caListFile);
// The number of trust anchors the system offers through OpenSSL's default file and directory.
std::size_t systemAnchorCount();

// What a TLS connection made next must check. libre makes a connection's TLS state from the
// context when the request that needs it is sent, and checks no host name itself; so the context
// is set for each request right before it goes out, and left failing closed in between.
class TlsGuard {
public:
    explicit TlsGuard(ssl_ctx_st* context);
    ~TlsGuard();

    TlsGuard(const TlsGuard&) = delete;
    TlsGuard& operator=(const TlsGuard&) = delete;

    // The next connection verifies the server against the trust and the host name (a name or
    // an address literal), or, when verify is false, accepts any certificate.
    void expect(bool verify, const std::string& host);
    // Back to verifying against a name nothing matches.
    void failClosed();
    // Refusals counted since the guard was made; and the reasons of the latest ones.
    std::uint64_t refusals() const;
    std::string lastReasons() const;

private:
    static int onVerify(int preverified, ::x509_store_ctx_st* store);

    ssl_ctx_st* context_;
    std::uint64_t refusals_ = 0;
    std::vector<std::string> reasons_;
};

}  // namespace tovalin::sip
