#pragma once

#include <cstdint>
#include <memory>

#include "media/sdes_keying.h"

struct rtp_sock;
struct srtp;
struct udp_helper;
struct sa;
struct mbuf;

namespace tovalin::sip {

// SRTP over one RTP socket and its RTCP socket: every packet sent is protected with this side's
// key and every packet received is checked and opened with the far end's; one that fails is
// dropped and counted. The layer sits in libre's UDP helpers, so RTP and RTCP pass through it on
// their way in and out. Stack thread only; it goes before the sockets it sits on.
class SrtpLayer {
public:
    struct Made;
    static Made attach(struct rtp_sock* rtp, const SrtpKeys& keys);
    ~SrtpLayer();
    SrtpLayer(const SrtpLayer&) = delete;
    SrtpLayer& operator=(const SrtpLayer&) = delete;

    const SrtpKeys& keys() const { return keys_; }
    // RTP packets dropped on the way in: failed authentication or replayed.
    std::uint32_t refused() const { return refused_; }

private:
    SrtpLayer() = default;
    static bool onSendRtp(int* err, struct sa* destination, struct mbuf* packet, void* arg);
    static bool onReceiveRtp(struct sa* source, struct mbuf* packet, void* arg);
    static bool onSendRtcp(int* err, struct sa* destination, struct mbuf* packet, void* arg);
    static bool onReceiveRtcp(struct sa* source, struct mbuf* packet, void* arg);

    SrtpKeys keys_;
    struct srtp* sending_ = nullptr;
    struct srtp* receiving_ = nullptr;
    struct udp_helper* rtpHelper_ = nullptr;
    struct udp_helper* rtcpHelper_ = nullptr;
    std::uint32_t refused_ = 0;
};

struct SrtpLayer::Made {
    std::unique_ptr<SrtpLayer> layer;
    int error = 0;
};

}  // namespace tovalin::sip
