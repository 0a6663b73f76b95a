#include "signalling/connection_caps.h"

// The kernel's tcp_info, which tells the bytes a connection received; glibc's copy stops short of it.
#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <numeric>
#include <optional>

namespace tovalin::sip {

namespace {

// libre accepts one connection a round of its loop: they are judged every few accepted, and a
// moment after the last, so that a burst cannot run past the caps by more than a few descriptors.
constexpr std::size_t kJudgeEvery = 16;
constexpr std::uint64_t kJudgeAfterMs = 2;
// The kernel's TCP_ESTABLISHED (include/net/tcp_states.h, which no public header carries).
constexpr std::uint8_t kEstablished = 1;

// libre polls descriptors below FD_SETSIZE only and closes a connection accepted on one above at
// once, so every connection it keeps is found below that.
int descriptorBound() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < FD_SETSIZE) {
        return static_cast<int>(limit.rlim_cur);
    }
    return FD_SETSIZE;
}

std::optional<struct sa> localOf(int descriptor) {
    struct sa local;
    sa_init(&local, AF_UNSPEC);
    local.len = sizeof local.u;
    if (::getsockname(descriptor, &local.u.sa, &local.len) != 0) {
        return std::nullopt;
    }
    return local;
}

bool listening(int descriptor) {
    int accepting = 0;
    socklen_t length = sizeof accepting;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &length) == 0 && accepting != 0;
}

// A connection accepted on a listener has the listener's port and, unless the listener took every
// address, its address.
bool acceptedBy(const struct sa& local, const std::vector<struct sa>& listeners) {
    return std::any_of(listeners.begin(), listeners.end(), [&](const struct sa& listener) {
        return sa_af(&local) == sa_af(&listener) && sa_port(&local) == sa_port(&listener) &&
               (sa_is_any(&listener) || sa_cmp(&local, &listener, SA_ADDR));
    });
}

std::optional<AcceptedConnection> acceptedOn(int descriptor, const std::vector<struct sa>& listeners) {
    const std::optional<struct sa> local = localOf(descriptor);
    if (!local || !acceptedBy(*local, listeners)) {
        return std::nullopt;
    }
    // The listener itself, the UDP socket on the same port and a connection already closing are
    // left out: no TCP state, or another one.
    struct tcp_info info {};
    socklen_t length = sizeof info;
    if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
        info.tcpi_state != kEstablished) {
        return std::nullopt;
    }
    struct sa peer;
    sa_init(&peer, AF_UNSPEC);
    peer.len = sizeof peer.u;
    char host[64] = {};
    if (::getpeername(descriptor, &peer.u.sa, &peer.len) != 0 || sa_ntop(&peer, host, sizeof host) != 0) {
        return std::nullopt;
    }
    return AcceptedConnection{descriptor, host, info.tcpi_bytes_received > 0,
                              std::min(info.tcpi_last_data_recv, info.tcpi_last_data_sent)};
}

bool idler(const AcceptedConnection& one, const AcceptedConnection& other) {
    if (one.carried != other.carried) {
        return !one.carried;
    }
    return one.idleMs > other.idleMs;
}

}  // namespace

std::vector<ConnectionToClose> connectionsToClose(const std::vector<AcceptedConnection>& connections,
                                                  const ConnectionLimits& limits) {
    std::vector<std::size_t> idlestFirst(connections.size());
    std::iota(idlestFirst.begin(), idlestFirst.end(), std::size_t{0});
    std::stable_sort(idlestFirst.begin(), idlestFirst.end(), [&](std::size_t one, std::size_t other) {
        return idler(connections[one], connections[other]);
    });
    std::map<std::string, std::size_t> kept;
    for (const AcceptedConnection& connection : connections) {
        ++kept[connection.peer];
    }
    std::size_t keptInAll = connections.size();
    std::vector<bool> closing(connections.size(), false);
    std::vector<ConnectionToClose> closed;
    for (const std::size_t at : idlestFirst) {
        if (std::size_t& ofPeer = kept[connections[at].peer]; ofPeer > limits.perPeer) {
            --ofPeer;
            --keptInAll;
            closing[at] = true;
            closed.push_back({at, ConnectionCap::perPeer});
        }
    }
    for (const std::size_t at : idlestFirst) {
        if (keptInAll <= limits.inAll) {
            break;
        }
        if (!closing[at]) {
            --keptInAll;
            closed.push_back({at, ConnectionCap::inAll});
        }
    }
    return closed;
}

int ConnectionCaps::watch(const struct sa& local) {
    int listener = -1;
    const int bound = descriptorBound();
    for (int descriptor = 0; descriptor < bound && listener < 0; ++descriptor) {
        const std::optional<struct sa> address = localOf(descriptor);
        if (address && sa_cmp(&*address, &local, SA_ALL) && listening(descriptor) &&
            std::find(copies_.begin(), copies_.end(), descriptor) == copies_.end()) {
            listener = descriptor;
        }
    }
    if (listener < 0) {
        return ENOENT;
    }
    // libre listens with a backlog of 5: past it the kernel dropped a burst's connections and their
    // peers tried again a second later, and later again, a real peer's among a flood's.
    if (::listen(listener, SOMAXCONN) != 0) {
        return errno;
    }
    // The copy shares the listener's queue, so it is ready in every round where a connection waits.
    const int copy = ::fcntl(listener, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        return errno;
    }
    if (const int err = fd_listen(
            copy, FD_READ, [](int, void* arg) { static_cast<ConnectionCaps*>(arg)->onWaiting(); }, this);
        err != 0) {
        ::close(copy);
        return err;
    }
    copies_.push_back(copy);
    listeners_.push_back(local);
    return 0;
}

void ConnectionCaps::forget() {
    tmr_cancel(&tending_);
    for (const int copy : copies_) {
        fd_close(copy);
        ::close(copy);
    }
    copies_.clear();
    listeners_.clear();
    waiting_ = 0;
}

void ConnectionCaps::onWaiting() {
    if (++waiting_ >= kJudgeEvery) {
        tend();
    }
    // libre may accept the connection waiting now after this in the same round, and none may wait
    // after it: it is looked at in a moment either way.
    if (!tmr_isrunning(&tending_)) {
        tmr_start(
            &tending_, kJudgeAfterMs, [](void* arg) { static_cast<ConnectionCaps*>(arg)->tend(); }, this);
    }
}

void ConnectionCaps::tend() {
    tmr_cancel(&tending_);
    waiting_ = 0;
    std::vector<AcceptedConnection> connections;
    const int bound = descriptorBound();
    for (int descriptor = 0; descriptor < bound; ++descriptor) {
        if (std::optional<AcceptedConnection> connection = acceptedOn(descriptor, listeners_)) {
            connections.push_back(std::move(*connection));
        }
    }
    for (const ConnectionToClose& closing : connectionsToClose(connections, limits_)) {
        const AcceptedConnection& connection = connections[closing.index];
        // libre reads the end of the stream as the peer's close and frees the connection itself.
        (void)::shutdown(connection.descriptor, SHUT_RDWR);
        closed_(connection.peer, closing.cap);
    }
}

}  // namespace tovalin::sip
