#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "media/media_port.h"

namespace tovalin::sip {

// Keeps what the bridge hands it, up to a capacity fixed at construction (so the clock thread never
// allocates); gives nothing back. A tap for tests and checks.
class CapturePort final : public MediaPort {
public:
    CapturePort(unsigned clockRate, std::size_t capacitySamples);

    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t> frame) override;
    void put(std::span<const int16_t> frame, bool audio) override;

    // Frames handed over so far, those that carried audio, and the samples kept (audio frames only,
    // in order, until the capacity is reached).
    std::size_t frames() const;
    std::size_t audioFrames() const;
    std::vector<int16_t> samples() const;
    void clear();

private:
    const unsigned rate_;
    const std::size_t capacitySamples_;
    mutable std::mutex mutex_;  // held only to hand one frame over
    std::vector<int16_t> samples_;
    std::size_t frames_ = 0;
    std::size_t audioFrames_ = 0;
};

}  // namespace tovalin::sip
