#include "rtp_peer.h"

#include <arpa/inet.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <netinet/in.h>
#include <numbers>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tone_analysis.h"

namespace tovalin::sip::testing {

namespace {

constexpr std::size_t kHeader = 12;
constexpr std::size_t kSamples = 160;

// G.711 mu-law, written out here so the test does not lean on the code it checks.
std::uint8_t toUlaw(int16_t sample) {
    constexpr int bias = 0x84;
    int value = sample;
    const int sign = value < 0 ? 0x80 : 0;
    if (value < 0) {
        value = -value;
    }
    value = std::min(value, 32635) + bias;
    int exponent = 7;
    for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1) {
        --exponent;
    }
    const int mantissa = (value >> (exponent + 3)) & 0x0F;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

int16_t fromUlaw(std::uint8_t byte) {
    const int value = ~byte & 0xFF;
    const int exponent = (value >> 4) & 0x07;
    const int magnitude = (((value & 0x0F) << 3) + 0x84) << exponent;
    return static_cast<int16_t>((value & 0x80) != 0 ? 0x84 - magnitude : magnitude - 0x84);
}

}  // namespace

RtpPeer::RtpPeer(double sendFrequency, double listenFrequency)
    : sendFrequency_(sendFrequency), listenFrequency_(listenFrequency) {
    // RTP on a free port and RTCP on the one above it, as a far end without "a=rtcp" has them.
    for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int rtcp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd >= 0 && rtcp >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && ntohs(address.sin_port) < 65535) {
            const std::uint16_t port = ntohs(address.sin_port);
            address.sin_port = htons(static_cast<std::uint16_t>(port + 1));
            if (::bind(rtcp, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                fd_ = fd;
                rtcpFd_ = rtcp;
                port_ = port;
                break;
            }
        }
        if (fd >= 0) {
            ::close(fd);
        }
        if (rtcp >= 0) {
            ::close(rtcp);
        }
    }
    if (fd_ >= 0) {
        receiver_ = std::thread([this] { receive(); });
        sender_ = std::thread([this] { send(); });
        reporter_ = std::thread([this] { answerReports(); });
    }
}

RtpPeer::~RtpPeer() {
    running_.store(false);
    if (receiver_.joinable()) {
        receiver_.join();
    }
    if (sender_.joinable()) {
        sender_.join();
    }
    if (reporter_.joinable()) {
        reporter_.join();
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (rtcpFd_ >= 0) {
        ::close(rtcpFd_);
    }
}

std::vector<RtpPeer::Event> RtpPeer::events() const {
    std::lock_guard guard(mutex_);
    return events_;
}

std::string RtpPeer::digits() const {
    static constexpr char names[] = "0123456789*#ABCD";
    std::string found;
    std::vector<std::uint32_t> ended;
    for (const Event& event : events()) {
        if (event.end && event.code < 16 &&
            std::find(ended.begin(), ended.end(), event.timestamp) == ended.end()) {
            ended.push_back(event.timestamp);
            found += names[event.code];
        }
    }
    return found;
}

void RtpPeer::receive() {
    std::array<std::uint8_t, 1500> packet{};
    while (running_.load()) {
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n =
            ::recvfrom(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n < static_cast<ssize_t>(kHeader) || (packet[0] >> 6) != 2) {
            continue;
        }
        if (!haveTarget_.load()) {
            std::lock_guard guard(mutex_);
            target_.assign(reinterpret_cast<std::uint8_t*>(&from), reinterpret_cast<std::uint8_t*>(&from) + length);
            haveTarget_.store(true);
        }
        const std::uint8_t payloadType = packet[1] & 0x7F;
        const std::size_t size = static_cast<std::size_t>(n) - kHeader;
        const std::uint8_t* payload = packet.data() + kHeader;
        if (payloadType == 0) {
            audio_.fetch_add(1);
            std::vector<int16_t> samples(size);
            for (std::size_t i = 0; i < size; ++i) {
                samples[i] = fromUlaw(payload[i]);
            }
            if (toneShare(samples, listenFrequency_, 8000.0) > 0.3) {
                tone_.fetch_add(1);
            }
        } else if (size >= 4) {
            Event event;
            event.payloadType = payloadType;
            event.marker = (packet[1] & 0x80) != 0;
            event.timestamp = static_cast<std::uint32_t>(packet[4]) << 24 | static_cast<std::uint32_t>(packet[5]) << 16 |
                              static_cast<std::uint32_t>(packet[6]) << 8 | packet[7];
            event.code = payload[0];
            event.end = (payload[1] & 0x80) != 0;
            event.duration = static_cast<std::uint16_t>(payload[2] << 8 | payload[3]);
            std::lock_guard guard(mutex_);
            events_.push_back(event);
        }
    }
}

void RtpPeer::answerReports() {
    std::array<std::uint8_t, 1500> packet{};
    while (running_.load()) {
        pollfd waiting{rtcpFd_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n =
            ::recvfrom(rtcpFd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        // A sender report (type 200) leads a compound packet: SSRC, then the 64-bit NTP time.
        if (n < 28 || (packet[0] >> 6) != 2 || packet[1] != 200) {
            continue;
        }
        senderReports_.fetch_add(1);
        const std::uint32_t lost = reportedLost_.load();
        const std::uint32_t jitter = reportedJitter_.load();
        std::array<std::uint8_t, 32> report{};
        auto put = [&](std::size_t at, std::uint32_t value) {
            for (int i = 0; i < 4; ++i) {
                report[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
            }
        };
        report[0] = 0x81;  // version 2, one report block
        report[1] = 201;   // receiver report
        report[3] = 7;     // eight words in all
        put(4, 0x5EED0000U);
        std::memcpy(&report[8], &packet[4], 4);  // about the sender's SSRC
        put(12, lost & 0xFFFFFFU);               // fraction 0, cumulative lost
        put(16, 0);                              // highest sequence: not looked at here
        put(20, jitter);
        std::memcpy(&report[24], &packet[10], 4);  // LSR: the middle of the report's NTP time
        put(28, 1);  // answered at once: the least delay there is (a zero one would count as none)
        ::sendto(rtcpFd_, report.data(), report.size(), 0, reinterpret_cast<const sockaddr*>(&from), length);
    }
}

void RtpPeer::send() {
    std::uint16_t sequence = 1000;
    std::uint32_t timestamp = 0;
    double phase = 0.0;
    auto next = std::chrono::steady_clock::now();
    std::array<std::uint8_t, kHeader + kSamples> packet{};
    int counted = 0;
    while (running_.load()) {
        // Paced by the clock, as a phone's sound card would.
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
        for (std::size_t i = 0; i < kSamples; ++i) {
            packet[kHeader + i] = toUlaw(static_cast<int16_t>(8000.0 * std::sin(phase)));
            phase += 2.0 * std::numbers::pi * sendFrequency_ / 8000.0;
        }
        packet[0] = 0x80;
        packet[1] = 0;
        packet[2] = static_cast<std::uint8_t>(sequence >> 8);
        packet[3] = static_cast<std::uint8_t>(sequence);
        for (int i = 0; i < 4; ++i) {
            packet[4 + i] = static_cast<std::uint8_t>(timestamp >> (24 - 8 * i));
            packet[8 + i] = static_cast<std::uint8_t>(0x5EED0000U >> (24 - 8 * i));
        }
        ++sequence;
        timestamp += kSamples;
        if (!haveTarget_.load()) {
            continue;
        }
        const int every = dropEvery_.load();
        if (every > 0 && ++counted % every == 0) {
            continue;
        }
        std::lock_guard guard(mutex_);
        ::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(target_.data()),
                 static_cast<socklen_t>(target_.size()));
    }
}

}  // namespace tovalin::sip::testing
