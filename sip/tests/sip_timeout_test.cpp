// A registrar that takes REGISTERs and never answers: the line's outcome says the request timed
// out. libre ends an unanswered transaction after 64 * T1 = 32 s, a constant of its build, so this
// program has the wait to itself and runs beside the others.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sip_peers.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::OutcomeRecorder;

// A socket of the given type bound to 127.0.0.1 on a free port; -1 when none could be had.
int silentPeer(int type, std::uint16_t& port) {
    const int fd = ::socket(AF_INET, type | SOCK_NONBLOCK, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof where;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        (type == SOCK_STREAM && ::listen(fd, 4) != 0) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    port = ntohs(where.sin_port);
    return fd;
}

// Everything that can be read from the socket now, without waiting.
std::string drain(int fd) {
    std::string taken;
    char buffer[4096];
    for (ssize_t got = ::recv(fd, buffer, sizeof buffer, 0); got > 0; got = ::recv(fd, buffer, sizeof buffer, 0)) {
        taken.append(buffer, static_cast<std::size_t>(got));
    }
    return taken;
}

core::AccountConfig line(std::string id, core::SipTransport transport, std::uint16_t port) {
    core::AccountConfig config;
    config.id = std::move(id);
    config.username = "alice";
    config.domain = "127.0.0.1";
    config.port = port;
    config.transport = transport;
    config.expirySeconds = 120;
    return config;
}

TEST(RegistrarTimeout, ARegistrarThatNeverAnswersGivesTimedOut) {
    std::uint16_t udpPort = 0;
    std::uint16_t tcpPort = 0;
    const int udp = silentPeer(SOCK_DGRAM, udpPort);
    const int tcp = silentPeer(SOCK_STREAM, tcpPort);
    ASSERT_GE(udp, 0);
    ASSERT_GE(tcp, 0);

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace(1000, 10'000'000);
    OutcomeRecorder outcomes;
    SipOptions options;
    options.localAddress = "127.0.0.1";
    options.noSound = true;
    SipBackend backend(loop, passwords, options);
    backend.setObserver(&outcomes);
    backend.setTraceSink(&trace);
    ASSERT_EQ(backend.start(), std::nullopt);

    // Both transports wait out the same timer, side by side.
    backend.requestRegistration(line("over-udp", core::SipTransport::udp, udpPort));
    backend.requestRegistration(line("over-tcp", core::SipTransport::tcp, tcpPort));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() == 2; }, 45s));
    for (const auto& seen : outcomes.seen) {
        EXPECT_FALSE(seen.outcome.succeeded) << seen.accountId;
        EXPECT_EQ(seen.outcome.code, 0) << seen.accountId;
        EXPECT_EQ(seen.outcome.failure, core::TransportFailure::timedOut) << seen.accountId << ": " << seen.outcome.reason;
    }

    // The requests did arrive: over UDP, sent again and again while unanswered.
    int datagrams = 0;
    char buffer[4096];
    while (::recv(udp, buffer, sizeof buffer, 0) > 0) {
        ++datagrams;
    }
    EXPECT_GE(datagrams, 2);
    const int accepted = ::accept4(tcp, nullptr, nullptr, SOCK_NONBLOCK);
    ASSERT_GE(accepted, 0);
    EXPECT_TRUE(drain(accepted).starts_with("REGISTER sip:127.0.0.1:" + std::to_string(tcpPort) + ";transport=tcp"));
    EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});

    backend.stop();
    ::close(accepted);
    ::close(tcp);
    ::close(udp);
}

}  // namespace
}  // namespace tovalin::sip
