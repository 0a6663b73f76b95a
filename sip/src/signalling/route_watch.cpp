#include "signalling/route_watch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace tovalin::sip {

namespace {

// How long news must be quiet before the routes are looked at: a link's address, routes and
// duplicate address detection come within a few hundred milliseconds of one another.
constexpr std::uint64_t kSettleMs = 300;

}  // namespace

RouteWatch::~RouteWatch() {
    close();
}

int RouteWatch::open(std::function<void()> handler) {
    close();
    const int made = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (made < 0) {
        return errno;
    }
    sockaddr_nl own{};
    own.nl_family = AF_NETLINK;
    own.nl_groups =
        RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_IFADDR | RTMGRP_IPV6_ROUTE;
    if (::bind(made, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
        const int err = errno;
        ::close(made);
        return err;
    }
    if (const int err = fd_listen(made, FD_READ, &RouteWatch::onReadable, this); err != 0) {
        ::close(made);
        return err;
    }
    socket_ = made;
    handler_ = std::move(handler);
    return 0;
}

void RouteWatch::close() {
    tmr_cancel(&settle_);
    if (socket_ >= 0) {
        fd_close(socket_);
        ::close(socket_);
        socket_ = -1;
    }
    handler_ = nullptr;
}

void RouteWatch::onReadable(int flags, void* arg) {
    (void)flags;
    auto* watch = static_cast<RouteWatch*>(arg);
    // Only that news came matters; a full socket (ENOBUFS) is news too.
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::recv(watch->socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got <= 0 && !(got < 0 && errno == ENOBUFS)) {
            break;
        }
    }
    tmr_start(&watch->settle_, kSettleMs, &RouteWatch::onSettled, watch);
}

void RouteWatch::onSettled(void* arg) {
    auto* watch = static_cast<RouteWatch*>(arg);
    if (watch->handler_) {
        watch->handler_();
    }
}

}  // namespace tovalin::sip
