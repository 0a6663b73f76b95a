#pragma once

#include <atomic>

#include "media/media_port.h"

namespace tovalin::sip {

// A steady sine tone as a bridge port (for tests and checks); what is put into it is dropped.
class SinePort final : public MediaPort {
public:
    SinePort(unsigned clockRate, double frequency, double amplitude);

    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t> frame) override;
    void put(std::span<const int16_t> frame, bool audio) override;

    // Stops (false) or resumes (true) the tone; a stopped port gives no audio.
    void setPlaying(bool playing) { playing_.store(playing); }

private:
    const unsigned rate_;
    const double step_;
    const double amplitude_;
    double phase_ = 0.0;  // clock thread only
    std::atomic<bool> playing_{true};
};

}  // namespace tovalin::sip
