#include "media/sine_port.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovalin::sip {

SinePort::SinePort(unsigned clockRate, double frequency, double amplitude)
    : rate_(clockRate),
      step_(2.0 * std::numbers::pi * frequency / static_cast<double>(clockRate == 0 ? 1 : clockRate)),
      amplitude_(std::clamp(amplitude, 0.0, 32767.0)) {}

bool SinePort::get(std::span<int16_t> frame) {
    if (!playing_.load(std::memory_order_relaxed)) {
        return false;
    }
    for (int16_t& sample : frame) {
        sample = static_cast<int16_t>(std::lrint(amplitude_ * std::sin(phase_)));
        // Kept within one turn so the phase loses no precision over a long run.
        phase_ = std::fmod(phase_ + step_, 2.0 * std::numbers::pi);
    }
    return true;
}

void SinePort::put(std::span<const int16_t>, bool) {}

}  // namespace tovalin::sip
