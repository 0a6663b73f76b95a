// Connections peers open to the TCP and TLS listeners. libre accepts them by itself and tells
// nobody, and keeps one that carries nothing for 32 s: a peer opening them by the hundred took
// every descriptor the stack can poll, and a call then could not open its media (500). They are
// capped per peer address and in all; past a cap the idlest are shut down, which libre reads as
// the peer's close and frees. Stack thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "signalling/libre.h"

namespace tovalin::sip {

struct AcceptedConnection {
    int descriptor = -1;
    std::string peer;          // its address, without the port
    bool carried = false;      // whether a byte ever came over it
    std::uint32_t idleMs = 0;  // since data last went either way
};

struct ConnectionLimits {
    // A switch keeps a few connections to a phone, a peer calling it directly one or two.
    std::size_t perPeer = 32;
    std::size_t inAll = 256;
};

enum class ConnectionCap { perPeer, inAll };

struct ConnectionToClose {
    std::size_t index;  // into the connections judged
    ConnectionCap cap;
};

// Which connections to close so that no peer keeps more than its cap and all of them no more than
// theirs: the idlest first, and one that never carried a byte before any that did.
std::vector<ConnectionToClose> connectionsToClose(const std::vector<AcceptedConnection>& connections,
                                                  const ConnectionLimits& limits = {});

class ConnectionCaps {
public:
    using Closed = std::function<void(const std::string& peer, ConnectionCap cap)>;

    ConnectionCaps(ConnectionLimits limits, Closed closed) : limits_(limits), closed_(std::move(closed)) {}
    ~ConnectionCaps() { forget(); }
    ConnectionCaps(const ConnectionCaps&) = delete;
    ConnectionCaps& operator=(const ConnectionCaps&) = delete;

    // Caps the connections accepted on the stack's listener bound to `local`; 0 or an errno.
    int watch(const struct sa& local);
    // Before the listeners close: a copy of a listener's descriptor would keep its port taken.
    void forget();
    const ConnectionLimits& limits() const { return limits_; }

private:
    void onWaiting();
    void tend();

    ConnectionLimits limits_;
    Closed closed_;
    std::vector<int> copies_;
    std::vector<struct sa> listeners_;
    std::size_t waiting_ = 0;
    struct tmr tending_ {};
};

}  // namespace tovalin::sip
