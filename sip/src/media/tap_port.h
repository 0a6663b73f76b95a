#pragma once

#include <atomic>
#include <cstdint>

#include "media/media_port.h"
#include "tovalin/core/speech/realtime_ring.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/telephony/signal_meters.h"

namespace tovalin::sip {

class ConferenceBridge;

// A bridge port that takes the mix of the slots connected into it and copies it, once per clock
// tick, into up to three rings: a signal ring for drawing, a recording ring for the recorder and a
// live ring for a listener. It gives the bridge nothing. The rings' one writer is the clock thread.
class TapPort final : public MediaPort {
public:
    // Any ring may be null. `listening` is the flag that says whether the live ring is wanted now
    // (a feed's listening side); null means always.
    TapPort(const ConferenceBridge& bridge, core::SignalRing* signal, core::RecordingRing* recording,
            const std::atomic<bool>* listening);

    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t> frame) override;
    void put(std::span<const int16_t> frame, bool audio) override;

    // Replaced at each rewiring while the clock thread may be writing; null stops the live copy.
    void setRealtimeRing(core::RealtimeRing* ring) { realtime_.store(ring, std::memory_order_release); }

private:
    const ConferenceBridge& bridge_;
    const unsigned rate_;
    const std::uint64_t frameLength_;
    core::SignalRing* const signal_;
    core::RecordingRing* const recording_;
    const std::atomic<bool>* const listening_;
    std::atomic<core::RealtimeRing*> realtime_{nullptr};
};

}  // namespace tovalin::sip
