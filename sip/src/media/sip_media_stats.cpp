// The media statistics of every call: a sampler on the stack's timer reads each call's audio
// stream every 500 ms while some call has media (and at once when a call's media changes) into a
// table that any thread may read under its lock. The readings are taken on the stack thread, where the calls live, so a
// reading never overlaps a call's end.
#include "signalling/backend_impl.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

constexpr std::uint64_t kSamplePeriodMs = 500;
// As many calls as the stack lists for one sample; the rest keep their single-call refreshes.
constexpr std::size_t kMostSampledCalls = 16;

std::int32_t micros(std::uint32_t value) {
    return value > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(value);
}

void onSample(void* arg) {
    auto* impl = static_cast<SipBackend::Impl*>(arg);
    if (impl == nullptr || !impl->samplerArmed.load()) {
        return;
    }
    // Idle while no call has media; the next one's start arms it again.
    if (impl->sampleEveryCallsMedia()) {
        impl->armTheMediaSampler();
    }
}

}  // namespace

std::optional<core::CallMediaStats> SipBackend::Impl::readMediaOf(const Call& call) const {
    const std::optional<NegotiatedAudio> audio = call.sdp ? call.sdp->negotiated() : std::nullopt;
    if (!call.stream || !call.mediaStarted || !audio) {
        return std::nullopt;
    }
    const AudioStreamStats stream = call.stream->stats();
    core::CallMediaStats stats;
    stats.sentPackets = stream.packetsSent;
    stats.sentBytes = stream.bytesSent;
    stats.sentLost = stream.sentLost;
    stats.sentDiscarded = stream.sentDiscarded;
    stats.sentJitterUs = micros(stream.sentJitterMicros);
    stats.sentJitterMaxUs = micros(stream.sentJitterMaxMicros);
    stats.receivedPackets = stream.packetsReceived;
    stats.receivedBytes = stream.bytesReceived;
    stats.receivedLost = stream.packetsLost;
    stats.receivedDiscarded = stream.packetsDiscarded;
    stats.receivedJitterUs = micros(stream.receivedJitterMicros);
    stats.receivedJitterMaxUs = micros(stream.receivedJitterMaxMicros);
    stats.roundTripUs = micros(stream.roundTripMicros);
    stats.roundTripMaxUs = micros(stream.roundTripMaxMicros);
    stats.codec = audio->codec;
    stats.clockRate = audio->clockRate;
    stats.sentPayload = audio->payloadType;
    // The far end numbers what it sends as this side announced it.
    stats.receivedPayload = audio->localPayloadType;
    stats.localAddress = stream.localAddress;
    stats.remoteAddress = !stream.sourceAddress.empty()
                              ? stream.sourceAddress
                              : audio->remoteHost + ":" + std::to_string(audio->remoteRtpPort);
    stats.encrypted = stream.encrypted;
    return stats;
}

void SipBackend::Impl::armTheMediaSampler() {
    if (!samplerArmed.load()) {
        return;
    }
    tmr_start(&sampler, kSamplePeriodMs, &onSample, this);
}

bool SipBackend::Impl::sampleEveryCallsMedia() {
    std::map<std::string, core::CallMediaStats> readings;
    std::size_t listed = 0;
    for (const auto& [id, call] : calls) {
        if (listed++ == kMostSampledCalls) {
            break;
        }
        if (std::optional<core::CallMediaStats> reading = readMediaOf(*call)) {
            readings.emplace(call->callId, std::move(*reading));
        }
    }
    const bool any = !readings.empty();
    std::lock_guard guard(mediaLock);
    mediaTable = std::move(readings);
    return any;
}

void SipBackend::Impl::sampleTheMediaOf(const std::string& callId, const Call& call) {
    std::optional<core::CallMediaStats> reading = readMediaOf(call);
    if (reading && !tmr_isrunning(&sampler)) {
        armTheMediaSampler();
    }
    std::lock_guard guard(mediaLock);
    if (reading) {
        mediaTable[callId] = std::move(*reading);
    } else {
        mediaTable.erase(callId);
    }
}

void SipBackend::Impl::forgetMediaOf(const std::string& callId) {
    std::lock_guard guard(mediaLock);
    mediaTable.erase(callId);
}

std::optional<core::CallMediaStats> SipBackend::callMediaStats(const std::string& callId) const {
    std::lock_guard guard(impl_->mediaLock);
    const auto found = impl_->mediaTable.find(callId);
    if (found == impl_->mediaTable.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace tovalin::sip
