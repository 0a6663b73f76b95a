// Every TLS peer is judged by one function: the chain must lead to an anchor of the system's
// (OpenSSL's default verify paths), be valid now and name the host that was dialled.
#pragma once

#include <string>

namespace httplib {
class Client;
class SSLClient;
}
struct ssl_ctx_st;

namespace tovalin::http {

// Makes the client's TLS handshakes answer to the judge for `host`, with the client's anchors:
// the system's, or the CA file the client was given. Nothing happens for a plain-HTTP client.
void trustTheMachine(httplib::Client& client, const std::string& host);
void trustTheMachine(httplib::SSLClient& client, const std::string& host);

// Makes every handshake of the context answer to the judge for `host`, with the system's anchors.
// Returns a sentence for the caller's log.
std::string trustTheMachine(ssl_ctx_st* context, const std::string& host);

// The system's anchors as one PEM text, or "SYSTEM" when it gives none.
std::string trustStoreForWebSockets();

}  // namespace tovalin::http
