#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ssl_ctx_st;
struct x509_store_ctx_st;

namespace tovalin::sip {

// The TLS implementation the stack is built with.
std::string tlsImplementation();
// Sets which certificate authorities the context trusts: only the CA file when one is given,
// else the system's anchors, which are read when the context's first connection is made. Returns
// the sentence that says which; a machine that offers no anchors is said to refuse every
// certificate.
std::string trustTheMachine(ssl_ctx_st* context, const std::string& caListFile);
// The number of trust anchors the system offers through OpenSSL's default file and directory.
std::size_t systemAnchorCount();
// Whether the system offers any: a default file that is not empty, or an anchor in a default
// directory. Nothing is parsed.
bool systemAnchorsOffered();

// What one TLS connection must prove: the trusted chain and the host name (a name or an address
// literal), or nothing when the line does not verify. The handshake writes what it found back.
struct TlsExpectation {
    bool verify = true;
    std::string host;
    bool refused = false;
    std::vector<std::string> reasons;
};

// Checks every TLS connection made from the context against its own expectation. libre makes a
// connection's TLS state (SSL_new) right after a request's send handler ran, after any name
// lookup, and checks no host name itself: the send handler names the expectation, the SSL takes
// it into its ex-data when it is made, and the verify callback checks the chain and the host
// from there. A connection made with no expectation is refused.
class TlsGuard {
public:
    explicit TlsGuard(ssl_ctx_st* context);
    ~TlsGuard();

    TlsGuard(const TlsGuard&) = delete;
    TlsGuard& operator=(const TlsGuard&) = delete;

    // The connection the stack makes next on this thread, if it makes one, must meet this.
    void expectNext(std::shared_ptr<TlsExpectation> expectation);
    // No connection is awaited any more (the request went over one already open).
    void expectNone();
    // "no reason given" when the list is empty, else the reasons joined with "; ".
    static std::string joined(const std::vector<std::string>& reasons);

private:
    static int onVerify(int preverified, ::x509_store_ctx_st* store);

    ssl_ctx_st* context_;
};

}  // namespace tovalin::sip
