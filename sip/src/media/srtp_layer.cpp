#include "media/srtp_layer.h"

#include <cerrno>

#include "signalling/libre.h"

namespace tovalin::sip {

namespace {

// Above every other helper a socket may get, so SRTP is the last change on the way out.
constexpr int kSrtpLayer = 20;

}  // namespace

SrtpLayer::Made SrtpLayer::attach(struct rtp_sock* rtp, const SrtpKeys& keys) {
    if (rtp == nullptr) {
        return {nullptr, EINVAL};
    }
    std::unique_ptr<SrtpLayer> layer(new SrtpLayer());
    layer->keys_ = keys;
    int err = srtp_alloc(&layer->sending_, SRTP_AES_CM_128_HMAC_SHA1_80, keys.send.data(), keys.send.size(), 0);
    if (err == 0) {
        err = srtp_alloc(&layer->receiving_, SRTP_AES_CM_128_HMAC_SHA1_80, keys.receive.data(), keys.receive.size(),
                         0);
    }
    if (err == 0) {
        err = udp_register_helper(&layer->rtpHelper_, static_cast<struct udp_sock*>(rtp_sock(rtp)), kSrtpLayer,
                                  &SrtpLayer::onSendRtp, &SrtpLayer::onReceiveRtp, layer.get());
    }
    if (err == 0 && rtcp_sock(rtp) != nullptr) {
        err = udp_register_helper(&layer->rtcpHelper_, static_cast<struct udp_sock*>(rtcp_sock(rtp)), kSrtpLayer,
                                  &SrtpLayer::onSendRtcp, &SrtpLayer::onReceiveRtcp, layer.get());
    }
    if (err != 0) {
        return {nullptr, err};
    }
    return {std::move(layer), 0};
}

SrtpLayer::~SrtpLayer() {
    // The helpers first: no packet may reach this layer once it goes.
    rtcpHelper_ = static_cast<struct udp_helper*>(mem_deref(rtcpHelper_));
    rtpHelper_ = static_cast<struct udp_helper*>(mem_deref(rtpHelper_));
    receiving_ = static_cast<struct srtp*>(mem_deref(receiving_));
    sending_ = static_cast<struct srtp*>(mem_deref(sending_));
}

// A send helper that returns true, or sets an error, stops the packet; false lets it go on.

bool SrtpLayer::onSendRtp(int* err, struct sa* destination, struct mbuf* packet, void* arg) {
    (void)destination;
    *err = srtp_encrypt(static_cast<SrtpLayer*>(arg)->sending_, packet);
    return *err != 0;
}

bool SrtpLayer::onSendRtcp(int* err, struct sa* destination, struct mbuf* packet, void* arg) {
    (void)destination;
    *err = srtcp_encrypt(static_cast<SrtpLayer*>(arg)->sending_, packet);
    return *err != 0;
}

// A receive helper that returns true has taken the packet: it goes no further.

bool SrtpLayer::onReceiveRtp(struct sa* source, struct mbuf* packet, void* arg) {
    (void)source;
    auto* self = static_cast<SrtpLayer*>(arg);
    if (srtp_decrypt(self->receiving_, packet) != 0) {
        ++self->refused_;
        return true;
    }
    return false;
}

bool SrtpLayer::onReceiveRtcp(struct sa* source, struct mbuf* packet, void* arg) {
    (void)source;
    // A report that fails is dropped too; the count is of the audio packets.
    return srtcp_decrypt(static_cast<SrtpLayer*>(arg)->receiving_, packet) != 0;
}

}  // namespace tovalin::sip
