// A far end's media of our own on 127.0.0.1: it receives a call's RTP (counting the packets that
// carry a tone and reading the telephone events), and sends a tone back, skipping every Nth packet
// when asked so that the call sees loss.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::sip::testing {

class RtpPeer {
public:
    struct Event {
        std::uint8_t code = 0;
        bool end = false;
        std::uint16_t duration = 0;
        std::uint32_t timestamp = 0;
        bool marker = false;
        std::uint8_t payloadType = 0;
    };

    // Binds a free port on 127.0.0.1; sends a tone of the given frequency once it knows where to.
    explicit RtpPeer(double sendFrequency = 1000.0, double listenFrequency = 600.0);
    ~RtpPeer();
    RtpPeer(const RtpPeer&) = delete;
    RtpPeer& operator=(const RtpPeer&) = delete;

    bool ready() const { return fd_ >= 0; }
    std::uint16_t port() const { return port_; }

    // What arrived: audio packets (payload type 0), those carrying the tone it listens for (a good
    // share of their sound, also when mixed with another), and every telephone-event packet in order.
    int audioPackets() const { return audio_.load(); }
    int tonePackets() const { return tone_.load(); }
    std::vector<Event> events() const;
    // Every digit whose event ended, once each, in order.
    std::string digits() const;

    // Every Nth packet is not sent (its sequence number is skipped); 0 sends all.
    void dropEvery(int n) { dropEvery_.store(n); }
    // Answers every sender report that reaches the RTCP port (the port above) with a receiver
    // report saying this many packets were lost, at this jitter in samples.
    void reportReception(std::uint32_t lost, std::uint32_t jitterSamples) {
        reportedLost_.store(lost);
        reportedJitter_.store(jitterSamples);
    }
    int senderReports() const { return senderReports_.load(); }

private:
    void receive();
    void send();
    void answerReports();

    int fd_ = -1;
    int rtcpFd_ = -1;
    std::atomic<std::uint32_t> reportedLost_{0};
    std::atomic<std::uint32_t> reportedJitter_{0};
    std::atomic<int> senderReports_{0};
    std::uint16_t port_ = 0;
    const double sendFrequency_;
    const double listenFrequency_;
    std::atomic<int> dropEvery_{0};
    std::atomic<int> audio_{0};
    std::atomic<int> tone_{0};
    std::atomic<bool> running_{true};
    std::atomic<bool> haveTarget_{false};
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::vector<std::uint8_t> target_;  // the sender's sockaddr, once learnt
    std::thread receiver_;
    std::thread sender_;
    std::thread reporter_;
};

}  // namespace tovalin::sip::testing
