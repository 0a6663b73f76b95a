#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>

namespace tovalin::sip::testing {

// The share (0..1) of the signal's energy at one frequency: about 1 for a pure tone at it, near 0 for
// a tone elsewhere or for noise (Goertzel).
inline double toneShare(std::span<const int16_t> samples, double frequency, double rate) {
    if (samples.empty()) {
        return 0.0;
    }
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / rate);
    double q1 = 0.0;
    double q2 = 0.0;
    double energy = 0.0;
    for (const int16_t sample : samples) {
        const double x = sample;
        const double q0 = coefficient * q1 - q2 + x;
        q2 = q1;
        q1 = q0;
        energy += x * x;
    }
    if (energy == 0.0) {
        return 0.0;
    }
    const double power = q1 * q1 + q2 * q2 - coefficient * q1 * q2;
    return 2.0 * power / (static_cast<double>(samples.size()) * energy);
}

// The frequency estimated from sign changes.
inline double zeroCrossingFrequency(std::span<const int16_t> samples, double rate) {
    if (samples.size() < 2) {
        return 0.0;
    }
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    return static_cast<double>(crossings) / 2.0 / (static_cast<double>(samples.size()) / rate);
}

}  // namespace tovalin::sip::testing
