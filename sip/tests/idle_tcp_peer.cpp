// A peer that opens TCP connections to 127.0.0.1 and sends nothing on them, as a flood of idle
// connections would: idle_tcp_peer PORT COUNT [SOURCE...]. The connections are spread over the
// loopback source addresses given (127.0.0.1 when none) and opened non-blocking, a few dozen at a
// time. It prints "opened N of COUNT" once every connect has ended, then "open K" each time the far
// end has closed some, and ends by itself after a minute.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kInFlight = 64;
constexpr auto kConnectingLimit = std::chrono::seconds(20);
constexpr auto kLife = std::chrono::seconds(60);

int connectFrom(const in_addr& source, const sockaddr_in& target) {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return -1;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr = source;
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        (::connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0 &&
         errno != EINPROGRESS)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int milliseconds(Clock::duration duration) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: idle_tcp_peer PORT COUNT [SOURCE...]\n");
        return 2;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[1])));
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::size_t count = static_cast<std::size_t>(std::atol(argv[2]));
    std::vector<in_addr> sources;
    for (int at = 3; at < argc; ++at) {
        in_addr source{};
        if (::inet_pton(AF_INET, argv[at], &source) != 1 || (ntohl(source.s_addr) >> 24) != 127) {
            std::fprintf(stderr, "not a loopback address: %s\n", argv[at]);
            return 2;
        }
        sources.push_back(source);
    }
    if (sources.empty()) {
        sources.push_back(target.sin_addr);
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        (void)::setrlimit(RLIMIT_NOFILE, &limit);
    }

    const Clock::time_point start = Clock::now();
    std::vector<pollfd> connecting;
    std::vector<int> open;
    std::size_t begun = 0;
    while ((begun < count || !connecting.empty()) && Clock::now() - start < kConnectingLimit) {
        while (begun < count && connecting.size() < kInFlight) {
            const int descriptor = connectFrom(sources[begun % sources.size()], target);
            ++begun;
            if (descriptor >= 0) {
                connecting.push_back({descriptor, POLLOUT, 0});
            }
        }
        if (::poll(connecting.data(), connecting.size(), 100) < 0 && errno != EINTR) {
            break;
        }
        for (std::size_t at = connecting.size(); at-- > 0;) {
            if (connecting[at].revents == 0) {
                continue;
            }
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(connecting[at].fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
                open.push_back(connecting[at].fd);
            } else {
                ::close(connecting[at].fd);
            }
            connecting.erase(connecting.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    for (const pollfd& unfinished : connecting) {
        ::close(unfinished.fd);
    }
    std::printf("opened %zu of %zu\n", open.size(), count);
    std::fflush(stdout);

    std::vector<pollfd> held;
    for (const int descriptor : open) {
        held.push_back({descriptor, POLLIN | POLLRDHUP, 0});
    }
    std::size_t told = held.size();
    for (int left = milliseconds(kLife - (Clock::now() - start)); left > 0;
         left = milliseconds(kLife - (Clock::now() - start))) {
        if (::poll(held.data(), held.size(), left) < 0 && errno != EINTR) {
            break;
        }
        for (std::size_t at = held.size(); at-- > 0;) {
            if (held[at].revents == 0) {
                continue;
            }
            char discard[512];
            if (::recv(held[at].fd, discard, sizeof discard, 0) > 0 && (held[at].revents & POLLRDHUP) == 0) {
                continue;
            }
            ::close(held[at].fd);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (held.size() != told) {
            told = held.size();
            std::printf("open %zu\n", told);
            std::fflush(stdout);
        }
    }
    return 0;
}
