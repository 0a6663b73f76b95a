#include "tovalin/core/telephony/signal_meters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tovalin::core {

namespace {

constexpr std::uint32_t kDefaultRate = 16000;
constexpr double kFullScale = 32768.0;
constexpr double kLowestBandHz = 120.0;
constexpr double kHighestBandHz = 7800.0;
constexpr std::size_t kUsefulBins = Spectrum::kSize / 2;

std::uint32_t rateOrDefault(std::uint32_t rate) {
    return rate == 0 ? kDefaultRate : rate;
}

// A whole bin index from a non-negative double, held within 0..limit so huge quotients cannot overflow.
std::size_t binIndex(double value, std::size_t limit) {
    if (!(value > 0.0)) {
        return 0;
    }
    return value >= static_cast<double>(limit) ? limit : static_cast<std::size_t>(value);
}

std::size_t bitReversed(std::size_t index, unsigned bits) {
    std::size_t reversed = 0;
    for (unsigned bit = 0; bit < bits; ++bit) {
        reversed = (reversed << 1) | ((index >> bit) & 1U);
    }
    return reversed;
}

struct Twiddles {
    std::array<float, Spectrum::kSize / 2> cosine{};
    std::array<float, Spectrum::kSize / 2> sine{};
    std::array<std::uint16_t, Spectrum::kSize> reversed{};

    Twiddles() {
        for (std::size_t k = 0; k < cosine.size(); ++k) {
            const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / Spectrum::kSize;
            cosine[k] = static_cast<float>(std::cos(angle));
            sine[k] = static_cast<float>(std::sin(angle));
        }
        for (std::size_t i = 0; i < reversed.size(); ++i) {
            reversed[i] = static_cast<std::uint16_t>(bitReversed(i, 9));
        }
    }
};

const Twiddles& twiddles() {
    static const Twiddles table;
    return table;
}

}  // namespace

void SignalRing::write(const std::int16_t* source, std::size_t count) {
    if (source == nullptr || count == 0) {
        return;
    }
    if (count > kCapacity) {
        source += count - kCapacity;
        count = kCapacity;
    }
    // Only this thread stores written_, so its own last value needs no ordering.
    const std::uint64_t start = written_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < count; ++i) {
        samples_[(start + i) % kCapacity].store(source[i], std::memory_order_relaxed);
    }
    written_.store(start + count, std::memory_order_release);
}

std::size_t SignalRing::read(std::int16_t* destination, std::size_t count) {
    if (destination == nullptr || count == 0) {
        return 0;
    }
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    std::uint64_t first = std::min(std::max(taken_, dropped_.load(std::memory_order_acquire)), written);
    if (written - first > kCapacity) {
        first = written - kCapacity;
    }
    if (written - first > count) {
        first = written - count;
    }
    const auto copied = static_cast<std::size_t>(written - first);
    for (std::size_t i = 0; i < copied; ++i) {
        destination[i] = samples_[(first + i) % kCapacity].load(std::memory_order_relaxed);
    }
    taken_ = written;
    return copied;
}

std::size_t SignalRing::waiting() const {
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    const std::uint64_t taken = std::max(taken_, dropped_.load(std::memory_order_acquire));
    if (taken >= written) {
        return 0;
    }
    return static_cast<std::size_t>(std::min<std::uint64_t>(written - taken, kCapacity));
}

void SignalRing::clear() {
    taken_ = written_.load(std::memory_order_acquire);
}

void SignalRing::dropWaiting() {
    const std::uint64_t written = written_.load(std::memory_order_acquire);
    // Two threads may drop at once; the higher mark wins.
    std::uint64_t mark = dropped_.load(std::memory_order_relaxed);
    while (mark < written && !dropped_.compare_exchange_weak(mark, written, std::memory_order_release,
                                                             std::memory_order_relaxed)) {
    }
}

double signalLevel(std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        const double value = sample;
        sum += value * value;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / kFullScale;
    if (rms <= 0.0) {
        return 0.0;
    }
    const double decibels = 20.0 * std::log10(rms);
    return std::clamp(1.0 + decibels / 60.0, 0.0, 1.0);
}

void LevelMeter::observe(std::uint32_t level) {
    const double scaled = static_cast<double>(std::min<std::uint32_t>(level, 255)) / 255.0;
    shown = std::max(scaled, shown - 0.06);
}

void SignalTrail::push(double level) {
    std::move(values.begin() + 1, values.end(), values.begin());
    // NaN fails both comparisons of clamp's bounds; show it as silence.
    values.back() = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0);
}

void SignalTrail::clear() {
    values.fill(0.0);
}

std::array<double, kSpectrumBands + 1> spectrumBandEdges(std::uint32_t rate) {
    const double half = static_cast<double>(rateOrDefault(rate)) / 2.0;
    const double base = half < kHighestBandHz ? half / kLowestBandHz : kHighestBandHz / kLowestBandHz;
    std::array<double, kSpectrumBands + 1> edges{};
    for (std::size_t j = 0; j < edges.size(); ++j) {
        edges[j] = kLowestBandHz * std::pow(base, static_cast<double>(j) / kSpectrumBands);
    }
    return edges;
}

Spectrum::Spectrum(std::uint32_t rate) : rate_(rateOrDefault(rate)) {
    const auto edges = spectrumBandEdges(rate_);
    const double width = static_cast<double>(rate_) / kSize;
    for (std::size_t j = 0; j < kSpectrumBands; ++j) {
        const std::size_t first = std::max<std::size_t>(binIndex(std::floor(edges[j] / width), kSize), 1);
        std::size_t end = binIndex(std::ceil(edges[j + 1] / width), kSize);
        end = std::min(std::max(end, first + 1), kUsefulBins);
        // Below a rate of 240 the edges run backwards and the band covers no bin.
        binRanges_[j] = {first, std::max(first, end)};
    }
    for (std::size_t i = 0; i < kSize; ++i) {
        window_[i] = static_cast<float>(
            (1.0 - std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (kSize - 1))) / 2.0);
    }
}

void Spectrum::observe(std::span<const std::int16_t> samples) {
    for (const std::int16_t sample : samples) {
        samples_[next_] = static_cast<float>(sample / kFullScale);
        next_ = (next_ + 1) % kSize;
    }
}

void Spectrum::refresh() {
    for (std::size_t i = 0; i < kSize; ++i) {
        real_[i] = samples_[(next_ + i) % kSize] * window_[i];
    }
    imaginary_.fill(0.0F);
    transform();
    for (std::size_t j = 0; j < kSpectrumBands; ++j) {
        float squared = 0.0F;
        for (std::size_t bin = binRanges_[j].first; bin < binRanges_[j].end; ++bin) {
            squared = std::max(squared, real_[bin] * real_[bin] + imaginary_[bin] * imaginary_[bin]);
        }
        const double magnitude = std::sqrt(static_cast<double>(squared));
        double level = 0.0;
        if (magnitude > 0.0) {
            level = std::clamp(1.0 + 20.0 * std::log10(4.0 * magnitude / kSize) / 70.0, 0.0, 1.0);
        }
        bands_[j] = std::max(static_cast<float>(level), bands_[j] * 0.72F);
    }
}

void Spectrum::clear() {
    samples_.fill(0.0F);
    next_ = 0;
    bands_.fill(0.0F);
}

void Spectrum::transform() {
    const Twiddles& table = twiddles();
    for (std::size_t i = 0; i < kSize; ++i) {
        const std::size_t j = table.reversed[i];
        if (i < j) {
            std::swap(real_[i], real_[j]);
            std::swap(imaginary_[i], imaginary_[j]);
        }
    }
    for (std::size_t length = 2; length <= kSize; length *= 2) {
        const std::size_t half = length / 2;
        const std::size_t stride = kSize / length;
        for (std::size_t start = 0; start < kSize; start += length) {
            for (std::size_t k = 0; k < half; ++k) {
                const float wr = table.cosine[k * stride];
                const float wi = table.sine[k * stride];
                const std::size_t top = start + k;
                const std::size_t bottom = top + half;
                const float br = real_[bottom] * wr - imaginary_[bottom] * wi;
                const float bi = real_[bottom] * wi + imaginary_[bottom] * wr;
                real_[bottom] = real_[top] - br;
                imaginary_[bottom] = imaginary_[top] - bi;
                real_[top] += br;
                imaginary_[top] += bi;
            }
        }
    }
}

SignalChannel::SignalChannel(std::uint32_t sampleRate)
    : rate(rateOrDefault(sampleRate)), spectrum(rate), scratch(SignalRing::kCapacity) {
    pending.reserve(2 * samplesPerStep());
}

int SignalChannel::poll(std::int64_t elapsedMs, bool wantSpectrum) {
    if (const std::uint64_t asked = generation_.load(std::memory_order_acquire); asked != honoured_) {
        honoured_ = asked;
        clear();
    }
    const std::size_t copied = ring.read(scratch.data(), scratch.size());
    pending.insert(pending.end(), scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(copied));
    if (rate < 20) {
        // No step can measure anything; keeping the sound would only let it pile up poll after poll.
        pending.clear();
        return 0;
    }
    // Written so that a huge elapsed time cannot overflow; time running backwards owes nothing.
    const std::int64_t elapsed = std::max<std::int64_t>(elapsedMs, 0);
    owedMs = elapsed >= kMostOwedMs - owedMs ? kMostOwedMs : owedMs + elapsed;
    int steps = 0;
    while (owedMs >= kStepMs) {
        owedMs -= kStepMs;
        step(wantSpectrum);
        ++steps;
    }
    const std::size_t keep = 2 * samplesPerStep();
    if (pending.size() > keep) {
        pending.erase(pending.begin(), pending.end() - static_cast<std::ptrdiff_t>(keep));
    }
    return steps;
}

void SignalChannel::step(bool wantSpectrum) {
    const std::size_t count = std::min(samplesPerStep(), pending.size());
    const std::span<const std::int16_t> used(pending.data(), count);
    const double level = signalLevel(used);
    meter.observe(static_cast<std::uint32_t>(level * 255.0));
    trail.push(level);
    if (meter.shown >= peak) {
        peak = meter.shown;
        peakAge = 0;
    } else {
        if (peakAge < std::numeric_limits<std::int32_t>::max()) {
            ++peakAge;
        }
        if (peakAge >= 19) {
            peak = std::max(peak - 0.02, meter.shown);
        }
    }
    if (wantSpectrum) {
        spectrum.observe(used);
        spectrum.refresh();
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
}

void SignalChannel::startAfresh() {
    ring.dropWaiting();
    generation_.fetch_add(1, std::memory_order_release);
}

void SignalChannel::clear() {
    ring.clear();
    pending.clear();
    spectrum.clear();
    meter.shown = 0.0;
    trail.clear();
    owedMs = 0;
    peak = 0.0;
    peakAge = 0;
}

}  // namespace tovalin::core
