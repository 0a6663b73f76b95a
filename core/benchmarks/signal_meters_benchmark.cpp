#include "tovalin/core/telephony/signal_meters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

using tovalin::core::LevelMeter;
using tovalin::core::signalLevel;
using tovalin::core::Spectrum;

// One 20 ms frame of speech-like sound: two tones and a little noise, at the given rate.
std::vector<std::int16_t> frameAt(std::uint32_t rate) {
    std::vector<std::int16_t> frame(rate / 50);
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        noise = noise * 1664525U + 1013904223U;
        const double value = 9000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * t) +
                             4000.0 * std::sin(2.0 * std::numbers::pi * 2300.0 * t) +
                             static_cast<double>(static_cast<std::int32_t>(noise >> 20) - 2048);
        frame[i] = static_cast<std::int16_t>(value);
    }
    return frame;
}

// What the meter does for one frame when the spectrum is shown: its level, the meter and the 22 bands.
void levelAndSpectrumPerFrame(benchmark::State& state) {
    const auto rate = static_cast<std::uint32_t>(state.range(0));
    const auto frame = frameAt(rate);
    Spectrum spectrum(rate);
    LevelMeter meter;
    for (auto _ : state) {
        const double level = signalLevel(frame);
        meter.observe(static_cast<std::uint32_t>(level * 255.0));
        spectrum.observe(frame);
        spectrum.refresh();
        benchmark::DoNotOptimize(meter.shown);
        benchmark::DoNotOptimize(spectrum.bands().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(levelAndSpectrumPerFrame)->Arg(16000)->Arg(48000);

void levelPerFrame(benchmark::State& state) {
    const auto frame = frameAt(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(signalLevel(frame));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(levelPerFrame)->Arg(16000)->Arg(48000);

void spectrumPerFrame(benchmark::State& state) {
    const auto rate = static_cast<std::uint32_t>(state.range(0));
    const auto frame = frameAt(rate);
    Spectrum spectrum(rate);
    for (auto _ : state) {
        spectrum.observe(frame);
        spectrum.refresh();
        benchmark::DoNotOptimize(spectrum.bands().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(spectrumPerFrame)->Arg(16000)->Arg(48000);

}  // namespace
