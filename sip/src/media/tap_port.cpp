#include "media/tap_port.h"

#include "media/conference_bridge.h"

namespace tovalin::sip {

TapPort::TapPort(const ConferenceBridge& bridge, core::SignalRing* signal, core::RecordingRing* recording,
                 const std::atomic<bool>* listening)
    : bridge_(bridge),
      rate_(bridge.clockRate()),
      frameLength_(bridge.samplesPerFrame()),
      signal_(signal),
      recording_(recording),
      listening_(listening) {}

bool TapPort::get(std::span<int16_t>) {
    return false;
}

void TapPort::put(std::span<const int16_t> frame, bool audio) {
    // Every tap of the bridge is handed the same tick, so all rings of a recording share one clock.
    const std::uint64_t at = bridge_.ticks() * frameLength_;
    core::RealtimeRing* realtime = realtime_.load(std::memory_order_acquire);
    if (realtime != nullptr && listening_ != nullptr && !listening_->load(std::memory_order_relaxed)) {
        realtime = nullptr;
    }
    if (!audio || frame.empty()) {
        // Only the clock runs on: the reader takes the stretch as silence.
        if (recording_ != nullptr) {
            recording_->write(at, nullptr, frameLength_);
        }
        if (realtime != nullptr) {
            realtime->write(at, nullptr, frameLength_);
        }
        return;
    }
    if (signal_ != nullptr) {
        signal_->write(frame.data(), frame.size());
    }
    if (recording_ != nullptr) {
        recording_->write(at, frame.data(), frame.size());
    }
    if (realtime != nullptr) {
        realtime->write(at, frame.data(), frame.size());
    }
}

}  // namespace tovalin::sip
