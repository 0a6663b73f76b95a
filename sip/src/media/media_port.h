#pragma once

#include <cstdint>
#include <span>

namespace tovalin::sip {

// Anything the conference bridge exchanges audio with: a call's stream, the sound device, a tap, a
// tone. Each clock tick the bridge takes one frame from the port and hands it one frame, both 16-bit
// mono at the port's own clock rate and one frame period long; the bridge resamples to its own rate.
// Both run on the bridge's clock thread: they must not block, allocate or log.
class MediaPort {
public:
    virtual ~MediaPort() = default;

    virtual unsigned clockRate() const = 0;
    // Fills the frame; false when the port has nothing to give this tick (the bridge hears silence).
    virtual bool get(std::span<int16_t> frame) = 0;
    // The mix of the slots connected into this one; `audio` is false when none of them had sound
    // (the frame is then silence), so a stream may keep its timing without sending noise.
    virtual void put(std::span<const int16_t> frame, bool audio) = 0;
};

}  // namespace tovalin::sip
