#include "media/audio_stream.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <netinet/in.h>

#include "media/frame_ring.h"
#include "signalling/libre.h"
#include "media/srtp_layer.h"
#include "media/telephone_events.h"

#include <speex/speex_resampler.h>

namespace tovalin::sip {

namespace {

// The port runs at the bridge's own rate, so the bridge never resamples a call; the codec's rate
// is reached here on the stack thread.
constexpr unsigned kPortRate = 16000;
constexpr std::size_t kFrameSamples = kPortRate * kCodecFrameMilliseconds / 1000;
constexpr int kResamplerQuality = SPEEX_RESAMPLER_QUALITY_VOIP;
constexpr std::size_t kRingFrames = 8;
// Received frames waiting for the bridge beyond this are not queued: late audio is worse than a gap.
constexpr std::size_t kMostQueuedFrames = 4;
// Jitter buffer depth in packets: it starts playing after the minimum and drops beyond the maximum.
constexpr std::uint32_t kJitterMin = 2;
constexpr std::uint32_t kJitterMax = 10;

}  // namespace

// The bridge's side of a stream. The bridge holding it is ticked on the stack thread, where the
// stream lives (StackClock), so frames pass between the two without locks. Its buffers belong to
// it, not to the stream, so the bridge may keep ticking it after the stream is closed.
class StreamPort final : public MediaPort {
public:
    StreamPort() : received(kFrameSamples, kRingFrames) {}

    unsigned clockRate() const override { return kPortRate; }

    bool get(std::span<int16_t> frame) override {
        // A held call's frames are taken and dropped, so none is old when it comes back.
        return receiving.load(std::memory_order_relaxed) && received.pop(frame) &&
               !held.load(std::memory_order_relaxed);
    }

    void put(std::span<const int16_t> frame, bool audio) override {
        // Silence is sent too while sending: the far end keeps its timing and its NAT binding.
        if (!sending.load(std::memory_order_relaxed)) {
            return;
        }
        if (pending) {
            // The last frame was never sent: the stream is behind, and that frame is lost.
            ++notSent;
        }
        pending = true;
        // A held call hears silence; silence is no audio, so nothing is copied or resampled for it.
        outgoingAudio = audio && !held.load(std::memory_order_relaxed);
        if (outgoingAudio) {
            std::copy_n(frame.begin(), std::min(frame.size(), outgoing.size()), outgoing.begin());
        }
    }

    FrameRing received;  // stream -> bridge
    // Bridge -> stream: the frame of the last tick, until sent.
    std::array<int16_t, kFrameSamples> outgoing{};
    bool pending = false;
    bool outgoingAudio = false;
    std::uint32_t notSent = 0;
    std::atomic<bool> sending{false};
    std::atomic<bool> receiving{false};
    std::atomic<bool> held{false};
};

struct AudioStream::Remote {
    struct sa rtp;
    struct sa rtcp;
};

AudioStream::Opened AudioStream::open(const std::string& localAddress, std::uint16_t minPort,
                                      std::uint16_t maxPort) {
    std::unique_ptr<AudioStream> stream(new AudioStream());
    stream->port_ = std::make_shared<StreamPort>();
    stream->remote_ = std::make_unique<Remote>();
    struct sa local;
    int err = sa_set_str(&local, localAddress.c_str(), 0);
    if (err == 0) {
        err = rtp_listen(&stream->rtp_, IPPROTO_UDP, &local, minPort, maxPort, true, &AudioStream::onRtp,
                         &AudioStream::onRtcp, stream.get());
    }
    if (err == 0) {
        err = jbuf_alloc(&stream->jitter_, kJitterMin, kJitterMax);
    }
    if (err == 0) {
        stream->packet_ = mbuf_alloc(RTP_HEADER_SIZE + kMostPayloadBytes);
        err = stream->packet_ == nullptr ? ENOMEM : 0;
    }
    if (err != 0) {
        return {nullptr, err};
    }
    stream->localPort_ = sa_port(rtp_local(stream->rtp_));
    return {std::move(stream), 0};
}

AudioStream::~AudioStream() {
    close();
}

std::shared_ptr<MediaPort> AudioStream::port() const {
    return port_;
}

int AudioStream::start(const std::string& remoteHost, std::uint16_t remoteRtpPort, std::uint16_t remoteRtcpPort,
                       std::uint8_t payloadType, MediaDirection direction) {
    return start(remoteHost, remoteRtpPort, remoteRtcpPort,
                 StreamCodec{codecWithPayloadType(payloadType), payloadType, payloadType}, direction);
}

int AudioStream::start(const std::string& remoteHost, std::uint16_t remoteRtpPort, std::uint16_t remoteRtcpPort,
                       const StreamCodec& codec, MediaDirection direction) {
    if (rtp_ == nullptr) {
        return ENOTCONN;
    }
    if (codec.spec == nullptr || remoteRtpPort == 0) {
        return EINVAL;
    }
    Remote remote;
    int err = sa_set_str(&remote.rtp, remoteHost.c_str(), remoteRtpPort);
    if (err == 0) {
        const auto rtcpPort = remoteRtcpPort != 0 ? remoteRtcpPort : static_cast<std::uint16_t>(remoteRtpPort + 1);
        err = sa_set_str(&remote.rtcp, remoteHost.c_str(), rtcpPort);
    }
    if (err != 0) {
        return err;
    }
    if (codec.spec != codec_.spec || codec.sendPayloadType != codec_.sendPayloadType ||
        codec.receivePayloadType != codec_.receivePayloadType) {
        if (const int codecErr = useCodec(codec); codecErr != 0) {
            return codecErr;
        }
    }
    *remote_ = remote;
    if (!started_) {
        rtcp_start(rtp_, "tovalin", &remote_->rtcp);
        started_ = true;
    }
    setDirection(direction);
    return 0;
}

int AudioStream::useCodec(const StreamCodec& codec) {
    std::unique_ptr<AudioCodec> coder = codec.spec->make();
    if (!coder) {
        return ENOMEM;
    }
    SpeexResamplerState* toCodec = nullptr;
    SpeexResamplerState* fromCodec = nullptr;
    if (codec.spec->sampleRate != kPortRate) {
        int status = 0;
        toCodec = speex_resampler_init(1, kPortRate, codec.spec->sampleRate, kResamplerQuality, &status);
        fromCodec = speex_resampler_init(1, codec.spec->sampleRate, kPortRate, kResamplerQuality, &status);
        if (toCodec == nullptr || fromCodec == nullptr) {
            if (toCodec != nullptr) {
                speex_resampler_destroy(toCodec);
            }
            if (fromCodec != nullptr) {
                speex_resampler_destroy(fromCodec);
            }
            return ENOMEM;
        }
    }
    dropCodec();
    codec_ = codec;
    coder_ = std::move(coder);
    toCodec_ = toCodec;
    fromCodec_ = fromCodec;
    // What waits was coded in the old codec.
    if (jitter_ != nullptr) {
        jbuf_flush(jitter_);
    }
    rtcp_set_srate(rtp_, codec.spec->clockRate, codec.spec->clockRate);
    marker_ = true;
    return 0;
}

void AudioStream::dropCodec() {
    coder_.reset();
    if (toCodec_ != nullptr) {
        speex_resampler_destroy(toCodec_);
        toCodec_ = nullptr;
    }
    if (fromCodec_ != nullptr) {
        speex_resampler_destroy(fromCodec_);
        fromCodec_ = nullptr;
    }
}

void AudioStream::setDirection(MediaDirection direction) {
    direction_ = direction;
    const bool send = started_ && sends(direction);
    if (send && !port_->sending.load()) {
        marker_ = true;  // a new talk spurt after a pause
    }
    port_->sending.store(send);
    const bool receive = receives(direction);
    if (!receive && jitter_ != nullptr) {
        jbuf_flush(jitter_);
    }
    port_->receiving.store(receive);
}

void AudioStream::setHeld(bool held) {
    port_->held.store(held);
}

AudioStreamStats AudioStream::stats() const {
    AudioStreamStats stats = counters_;
    stats.sentDiscarded += port_->notSent;
    struct jbuf_stat jitter {};
    if (jitter_ != nullptr && jbuf_stats(jitter_, &jitter) == 0) {
        stats.packetsLost = jitter.n_lost;
        stats.packetsDiscarded = jitter.n_late + jitter.n_dups + jitter.n_overflow;
    }
    // RFC 3550 A.3: lost is what the sequence numbers promised less what came.
    if (haveSequence_) {
        const std::uint32_t expected = highestSequence_ - firstSequence_ + 1;
        stats.packetsLost = std::max(stats.packetsLost, expected > inSequence_ ? expected - inSequence_ : 0U);
    }
    if (jitterCount_ > 0) {
        stats.receivedJitterMicros = static_cast<std::uint32_t>(jitterSum_ / static_cast<double>(jitterCount_));
    }
    if (reports_ > 0) {
        stats.sentJitterMicros = static_cast<std::uint32_t>(sentJitterSum_ / static_cast<double>(reports_));
    }
    if (roundTrips_ > 0) {
        stats.roundTripMicros = static_cast<std::uint32_t>(roundTripSum_ / static_cast<double>(roundTrips_));
    }
    char text[80] = {};
    if (rtp_ != nullptr && re_snprintf(text, sizeof text, "%J", rtp_local(rtp_)) > 0) {
        stats.localAddress = text;
    }
    if (source_ && re_snprintf(text, sizeof text, "%J", source_.get()) > 0) {
        stats.sourceAddress = text;
    }
    if (srtp_) {
        stats.encrypted = true;
        stats.packetsRefused = srtp_->refused();
        stats.packetsDiscarded += stats.packetsRefused;
    }
    return stats;
}

int AudioStream::secure(const SrtpKeys* keys) {
    if (keys == nullptr) {
        srtp_.reset();
        return 0;
    }
    if (srtp_ && srtp_->keys() == *keys) {
        return 0;
    }
    srtp_.reset();
    SrtpLayer::Made made = SrtpLayer::attach(rtp_, *keys);
    srtp_ = std::move(made.layer);
    return made.error;
}

void AudioStream::close() {
    if (port_) {
        port_->sending.store(false);
        port_->receiving.store(false);
    }
    srtp_.reset();  // before the sockets it sits on
    rtp_ = static_cast<struct rtp_sock*>(mem_deref(rtp_));
    jitter_ = static_cast<struct jbuf*>(mem_deref(jitter_));
    packet_ = static_cast<struct mbuf*>(mem_deref(packet_));
    dropCodec();
    codec_ = {};
    started_ = false;
}

void AudioStream::beforeTick() {
    if (jitter_ != nullptr && port_->receiving.load(std::memory_order_relaxed)) {
        receiveFrame();
    }
}

void AudioStream::afterTick() {
    if (!port_->pending) {
        // Time runs on while nothing is sent (on hold), so the far end sees the gap in the timestamps.
        if (codec_.spec != nullptr) {
            timestamp_ += codec_.spec->timestampStep();
        }
        return;
    }
    port_->pending = false;
    if (!sendEventPacket()) {
        sendFrame(port_->outgoingAudio ? std::span<const int16_t>(port_->outgoing) : std::span<const int16_t>());
    }
}

void AudioStream::sendFrame(std::span<const int16_t> frame) {
    if (rtp_ == nullptr || !started_ || !coder_) {
        return;
    }
    const CodecSpec& spec = *codec_.spec;
    // No audio is silence at the codec's own rate: nothing to resample.
    static constexpr std::array<int16_t, kFrameSamples> kSilence{};
    std::array<int16_t, kFrameSamples> resampled;
    std::span<const int16_t> samples(kSilence.data(), spec.frameSamples());
    if (!frame.empty() && toCodec_ == nullptr) {
        samples = frame;
    } else if (!frame.empty()) {
        if (resamplerIdle_) {
            // What it last held came before the silence.
            speex_resampler_reset_mem(toCodec_);
        }
        auto inLength = static_cast<spx_uint32_t>(frame.size());
        auto outLength = static_cast<spx_uint32_t>(spec.frameSamples());
        speex_resampler_process_int(toCodec_, 0, frame.data(), &inLength, resampled.data(), &outLength);
        samples = std::span<const int16_t>(resampled.data(), spec.frameSamples());
    }
    resamplerIdle_ = frame.empty();
    // Encoded straight into the packet, after the room libre keeps there for the RTP header.
    const std::size_t length =
        coder_->encode(samples, std::span<std::uint8_t>(packet_->buf + RTP_HEADER_SIZE, kMostPayloadBytes));
    if (length > 0) {
        packet_->pos = RTP_HEADER_SIZE;
        packet_->end = RTP_HEADER_SIZE + length;
        if (rtp_send(rtp_, &remote_->rtp, false, marker_, codec_.sendPayloadType, timestamp_, packet_) == 0) {
            ++counters_.packetsSent;
            counters_.bytesSent += length;
            marker_ = false;
        } else {
            ++counters_.sentDiscarded;
        }
    }
    timestamp_ += spec.timestampStep();
}

void AudioStream::receiveFrame() {
    struct rtp_header header {};
    void* mem = nullptr;
    (void)jbuf_get(jitter_, &header, &mem);
    if (mem == nullptr) {
        return;  // nothing due yet: the bridge hears a gap
    }
    auto* payload = static_cast<struct mbuf*>(mem);
    std::array<int16_t, kFrameSamples> decoded;
    std::size_t n = 0;
    if (coder_) {
        const std::size_t wanted = codec_.spec->frameSamples();
        n = coder_->decode(std::span<const std::uint8_t>(mbuf_buf(payload), mbuf_get_left(payload)),
                           std::span<int16_t>(decoded.data(), wanted));
    }
    mem_deref(mem);
    if (n == 0 || port_->received.size() >= kMostQueuedFrames) {
        return;
    }
    if (fromCodec_ == nullptr) {
        (void)port_->received.push(std::span<const int16_t>(decoded.data(), n));
        return;
    }
    std::array<int16_t, kFrameSamples> frame;
    auto inLength = static_cast<spx_uint32_t>(n);
    auto outLength = static_cast<spx_uint32_t>(frame.size());
    speex_resampler_process_int(fromCodec_, 0, decoded.data(), &inLength, frame.data(), &outLength);
    (void)port_->received.push(std::span<const int16_t>(frame.data(), outLength));
}

void AudioStream::onRtp(const struct sa* source, const struct rtp_header* header, struct mbuf* payload, void* arg) {
    (void)source;
    auto* self = static_cast<AudioStream*>(arg);
    if (self->codec_.spec == nullptr || header->pt != self->codec_.receivePayloadType) {
        return;  // not audio we decode (telephone events and the like)
    }
    ++self->counters_.packetsReceived;
    self->counters_.bytesReceived += mbuf_get_left(payload);
    if (!self->port_->receiving.load() || self->jitter_ == nullptr) {
        return;
    }
    self->remoteSsrc_ = header->ssrc;
    if (!self->source_) {
        self->source_ = std::make_unique<struct sa>();
    }
    *self->source_ = *source;
    self->noteArrival(header);
    (void)jbuf_put(self->jitter_, header, payload);  // refusals show in the jitter buffer's counts
    if (self->arrived_) {
        self->arrived_();
    }
}

void AudioStream::onRtcp(const struct sa* source, struct rtcp_msg* message, void* arg) {
    // libre folds the reports into its own statistics; the running figures are read from there.
    (void)source;
    if (message->hdr.pt == RTCP_SR || message->hdr.pt == RTCP_RR) {
        static_cast<AudioStream*>(arg)->noteReport();
    }
}

// Telephone events and the running figures of the statistics.

int AudioStream::sendDigit(char digit, std::uint8_t payloadType, std::uint32_t clockRate) {
    const std::optional<std::uint8_t> code = eventCodeOf(digit);
    if (!code) {
        return EINVAL;
    }
    if (!started_ || !port_->sending.load()) {
        return ENOTCONN;
    }
    if (clockRate == 0 || clockRate * kDigitMilliseconds / 1000 > 0xFFFF) {
        return EINVAL;
    }
    events_.push_back({*code, payloadType, clockRate});
    return 0;
}

bool AudioStream::sendEventPacket() {
    if (events_.empty() || rtp_ == nullptr || !started_) {
        return false;
    }
    const Event event = events_.front();
    // Every packet of one event carries the timestamp of its start and the duration so far.
    const bool first = eventDuration_ == 0;
    if (first) {
        eventTimestamp_ = timestamp_;
    }
    const std::uint32_t whole = event.clockRate * kDigitMilliseconds / 1000;
    const std::uint32_t step = event.clockRate * kEventStepMilliseconds / 1000;
    if (eventDuration_ < whole) {
        eventDuration_ = static_cast<std::uint16_t>(std::min(eventDuration_ + step, whole));
    }
    const bool end = eventDuration_ >= whole;
    const std::array<std::uint8_t, 4> payload = eventPayload(event.code, end, eventDuration_);
    packet_->pos = RTP_HEADER_SIZE;
    packet_->end = RTP_HEADER_SIZE;
    if (mbuf_write_mem(packet_, payload.data(), payload.size()) == 0) {
        packet_->pos = RTP_HEADER_SIZE;
        if (rtp_send(rtp_, &remote_->rtp, false, first, event.payloadType, eventTimestamp_, packet_) == 0) {
            ++counters_.packetsSent;
            counters_.bytesSent += payload.size();
        }
    }
    timestamp_ += codec_.spec != nullptr ? codec_.spec->timestampStep() : step;
    if (end && ++eventEndsSent_ >= kEventEndRepeats) {
        events_.pop_front();
        eventDuration_ = 0;
        eventEndsSent_ = 0;
        marker_ = true;  // the sound after the tone starts a new talk spurt
    }
    return true;
}

void AudioStream::noteArrival(const struct rtp_header* header) {
    if (!haveSequence_) {
        firstSequence_ = header->seq;
        highestSequence_ = header->seq;
        haveSequence_ = true;
    } else {
        const auto ahead = static_cast<std::uint16_t>(header->seq - static_cast<std::uint16_t>(highestSequence_));
        if (ahead != 0 && ahead < 0x8000) {
            highestSequence_ += ahead;
        }
    }
    ++inSequence_;
    // RFC 3550 A.8: the transit time's change from packet to packet, smoothed by 1/16, in samples.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // In the units of the codec's RTP clock, as the timestamps count.
    const std::int64_t rate = codec_.spec != nullptr ? codec_.spec->clockRate : 8000;
    const auto arrival = static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count() *
                                                   rate / 1'000'000);
    const std::int64_t transit = arrival - static_cast<std::int64_t>(header->ts);
    if (haveTransit_) {
        const double change = std::fabs(static_cast<double>(transit - lastTransit_));
        jitterEstimate_ += (change - jitterEstimate_) / 16.0;
        const double micros = jitterEstimate_ * 1'000'000.0 / static_cast<double>(rate);
        jitterSum_ += micros;
        ++jitterCount_;
        counters_.receivedJitterMaxMicros =
            std::max(counters_.receivedJitterMaxMicros, static_cast<std::uint32_t>(micros));
    }
    lastTransit_ = transit;
    haveTransit_ = true;
}

void AudioStream::noteReport() {
    struct rtcp_stats rtcp {};
    if (rtp_ == nullptr || remoteSsrc_ == 0 || rtcp_stats(rtp_, remoteSsrc_, &rtcp) != 0) {
        return;
    }
    counters_.sentLost = rtcp.tx.lost > 0 ? static_cast<std::uint32_t>(rtcp.tx.lost) : 0U;
    sentJitterSum_ += rtcp.tx.jit;
    ++reports_;
    counters_.sentJitterMaxMicros = std::max(counters_.sentJitterMaxMicros, rtcp.tx.jit);
    if (rtcp.rtt > 0) {
        roundTripSum_ += rtcp.rtt;
        ++roundTrips_;
        counters_.roundTripMaxMicros = std::max(counters_.roundTripMaxMicros, rtcp.rtt);
    }
}

}  // namespace tovalin::sip
