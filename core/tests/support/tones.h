// Tones made and measured by the speech tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace tovalin::core::testing {

// A sine of amplitude 12000 at the rate, from sample index `from` on, so pieces join seamlessly.
inline std::vector<std::int16_t> sine(std::size_t count, double hz, std::uint32_t rate, std::size_t from = 0) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(
            12000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(from + i) / rate)));
    }
    return samples;
}

// The frequency of a clean tone, from its sign changes.
inline double zeroCrossingFrequency(std::span<const std::int16_t> samples, double rate) {
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    return static_cast<double>(crossings) / 2.0 / (static_cast<double>(samples.size()) / rate);
}

}  // namespace tovalin::core::testing
