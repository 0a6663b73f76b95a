#pragma once

#include <functional>

#include "signalling/libre.h"

namespace tovalin::sip {

// The kernel's news of this machine's routes, addresses and links, heard on a netlink route socket:
// the handler is called once a burst of news has been quiet for a moment (a link coming up brings its
// address, its routes and its neighbours' in a row). Stack thread only; nothing is read of the news
// but that it came, and a socket the kernel refuses leaves the watch silent.
class RouteWatch {
public:
    RouteWatch() = default;
    ~RouteWatch();
    RouteWatch(const RouteWatch&) = delete;
    RouteWatch& operator=(const RouteWatch&) = delete;

    // 0, or the errno of the socket the kernel would not give.
    int open(std::function<void()> handler);
    void close();

private:
    static void onReadable(int flags, void* arg);
    static void onSettled(void* arg);

    int socket_ = -1;
    std::function<void()> handler_;
    struct tmr settle_ {};
};

}  // namespace tovalin::sip
