#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tovalin/core/speech/realtime_ring.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::core {

// What one pump moved.
struct PumpReport {
    std::uint64_t offered = 0;     // samples handed on by this call (sent or held back)
    std::uint64_t lost_ms = 0;     // lost on the way into the ring just before this audio
    std::uint64_t lost_at_ms = 0;  // session time of the first sample after the loss
    bool failed = false;           // the session refused audio
};

// Moves one side's live audio from its ring into a recogniser session at the session's wire rate,
// on a session clock in milliseconds anchored at the first audio read. Audio is held back until it
// fills the recogniser's shortest frame, and silence is fed while no audio comes, so the
// recogniser's clock keeps pace with the call's. The ring's single reader; one thread, no lock.
class RealtimeReader {
public:
    // A ring rate of 0 means 16000. Only the wire format's rate is used; the session encodes.
    RealtimeReader(RealtimeRing& ring, std::uint32_t ringRate, AsrWireFormat wire, std::int64_t minFrameMs);

    RealtimeReader(const RealtimeReader&) = delete;
    RealtimeReader& operator=(const RealtimeReader&) = delete;

    // Reads one frame (at most half a second) from the ring and offers it.
    PumpReport pump(IStreamingAsrSession& session);
    // Sends, or holds back until the shortest frame is reached. False when the session refused.
    bool offer(IStreamingAsrSession& session, std::span<const std::int16_t> samples, std::uint64_t atMs);
    // Sends what is held back, padded with silence to the shortest frame. False when nothing was held
    // or the session refused.
    bool flush(IStreamingAsrSession& session);
    // Feeds up to 200 ms of silence when the session clock has fallen behind the caller's clock by
    // more than it was when the audio stopped. True when silence was taken.
    bool quiet(IStreamingAsrSession& session, std::int64_t nowMs);
    // The session time of a ring position; the first position asked about becomes time 0.
    std::uint64_t sessionClock(std::uint64_t position);
    // Everything the ring lost, in ms.
    std::uint64_t lostAltogether() const;

    std::uint64_t samplesOffered() const { return samplesOffered_; }
    std::uint64_t silenceSamples() const { return silenceSamples_; }
    std::uint64_t lostSamples() const { return lostSamples_; }
    std::int64_t offeredEnd() const { return offeredEnd_; }
    std::int64_t audioEnd() const { return audioEnd_; }

private:
    static constexpr std::uint64_t kUnset = ~std::uint64_t{0};

    RealtimeRing& ring_;
    const std::uint32_t ringRate_;
    const AsrWireFormat wire_;
    ResampleState state_;
    std::vector<std::int16_t> readBuffer_;
    std::vector<std::int16_t> converted_;
    std::vector<std::int16_t> silence_;
    const std::int64_t minFrameMs_;
    std::vector<std::int16_t> pending_;
    std::uint64_t pendingStart_ = 0;
    std::int64_t offeredEnd_ = 0;
    std::int64_t audioEnd_ = 0;
    bool heard_ = false;
    std::int64_t lag_ = 0;
    std::uint64_t origin_ = kUnset;
    std::uint64_t samplesOffered_ = 0;
    std::uint64_t silenceSamples_ = 0;
    std::uint64_t lostSamples_ = 0;
};

}  // namespace tovalin::core
