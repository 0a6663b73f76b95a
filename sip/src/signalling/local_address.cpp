#include "tovalin/sip/local_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace tovalin::sip {

std::string localAddressToward(const std::string& host, std::uint16_t port) {
    if (host.empty()) {
        return {};
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port == 0 ? 5060 : port).c_str(), &hints, &found) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> results(found, &::freeaddrinfo);
    for (const addrinfo* candidate = found; candidate != nullptr; candidate = candidate->ai_next) {
        const int fd = ::socket(candidate->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            continue;
        }
        sockaddr_storage own{};
        socklen_t length = sizeof own;
        const bool routed = ::connect(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 &&
                            ::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) == 0;
        ::close(fd);
        if (!routed) {
            continue;
        }
        std::array<char, INET6_ADDRSTRLEN> text{};
        const void* address = own.ss_family == AF_INET6
                                  ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&own)->sin6_addr)
                                  : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&own)->sin_addr);
        if (::inet_ntop(own.ss_family, address, text.data(), text.size()) != nullptr) {
            return text.data();
        }
    }
    return {};
}

std::string localAddressFor(const core::AccountConfig& account) {
    return localAddressToward(core::switchHost(account), account.port);
}

}  // namespace tovalin::sip
