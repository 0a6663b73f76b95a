#include "tovalin/core/speech/realtime_ring.h"

#include <algorithm>
#include <limits>

#include "recording/ring_memory.h"

namespace tovalin::core {

namespace {

constexpr std::uint64_t kUnset = ~std::uint64_t{0};
constexpr std::uint64_t kOne = std::uint64_t{1} << 32;

std::int16_t clamped(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

RealtimeRing::RealtimeRing(std::size_t sampleCapacity, std::size_t runCapacity)
    : samples_(ringSize(sampleCapacity), 0),
      runs_(ringSize(runCapacity)),
      sampleMask_(samples_.size() - 1),
      runMask_(runs_.size() - 1) {}

void RealtimeRing::write(std::uint64_t position, const std::int16_t* samples, std::size_t count) {
    if (firstPosition_.load(std::memory_order_relaxed) == kUnset) {
        firstPosition_.store(position, std::memory_order_relaxed);
    }
    nextPosition_.store(position + count, std::memory_order_relaxed);
    if (samples == nullptr || count == 0) {
        return;
    }
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t used = written - read_.load(std::memory_order_acquire);
    const auto drop = [this, count] {
        lostTotal_.fetch_add(count, std::memory_order_relaxed);
        pendingLost_ += count;
    };
    if (count > samples_.size() - used) {
        drop();
        return;
    }
    const std::uint64_t runsWritten = runsWritten_.load(std::memory_order_relaxed);
    Run* last = runsWritten > 0 ? &runs_[(runsWritten - 1) & runMask_] : nullptr;
    const bool continues = last != nullptr && position == last->at + last->count.load(std::memory_order_relaxed);
    if (!continues && runsWritten - runsRead_.load(std::memory_order_acquire) >= runs_.size()) {
        drop();
        return;
    }
    copyIntoRing(samples_, sampleMask_, written, samples, count);
    written_.store(written + count, std::memory_order_release);
    if (continues) {
        last->count.fetch_add(count, std::memory_order_release);
        return;
    }
    Run& run = runs_[runsWritten & runMask_];
    run.at = position;
    run.count.store(count, std::memory_order_relaxed);
    run.lostBefore = pendingLost_;
    pendingLost_ = 0;
    runsWritten_.store(runsWritten + 1, std::memory_order_release);
}

bool RealtimeRing::read(Frame& frame, std::span<std::int16_t> destination) {
    if (destination.empty()) {
        return false;
    }
    for (;;) {
        const std::uint64_t runsRead = runsRead_.load(std::memory_order_relaxed);
        const std::uint64_t runsWritten = runsWritten_.load(std::memory_order_acquire);
        if (runsRead == runsWritten) {
            return false;
        }
        const Run& run = runs_[runsRead & runMask_];
        const std::uint64_t count = run.count.load(std::memory_order_acquire);
        if (offset_ < count) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count - offset_, destination.size()));
            const std::uint64_t read = read_.load(std::memory_order_relaxed);
            copyOutOfRing(samples_, sampleMask_, read, destination.data(), n);
            frame = Frame{run.at + offset_, n, offset_ == 0 ? run.lostBefore : 0};
            offset_ += n;
            read_.store(read + n, std::memory_order_release);
            return true;
        }
        // The writer may still extend the last run, so the reader never leaves it.
        if (runsRead + 1 == runsWritten) {
            return false;
        }
        runsRead_.store(runsRead + 1, std::memory_order_release);
        offset_ = 0;
    }
}

std::uint64_t RealtimeRing::waiting() const {
    // Read first: it never passes written, so the difference cannot wrap.
    const std::uint64_t read = read_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
}

void RealtimeRing::restart() {
    written_.store(0);
    read_.store(0);
    runsWritten_.store(0);
    runsRead_.store(0);
    offset_ = 0;
    pendingLost_ = 0;
    nextPosition_.store(0);
    lostTotal_.store(0);
    firstPosition_.store(kUnset);
}

void resample(ResampleState& state, std::span<const std::int16_t> input, std::uint32_t from, std::uint32_t to,
              std::vector<std::int16_t>& output) {
    if (input.empty()) {
        return;
    }
    if (from == 0 || to == 0 || from == to) {
        output.insert(output.end(), input.begin(), input.end());
        return;
    }
    if (!state.primed) {
        state.last = input[0];
        state.smoothed = input[0];
        state.position = 0;
        state.primed = true;
    }
    std::vector<std::int16_t> smoothed;
    if (to < from) {
        // A one-pole smoother takes the edge off what would fold back below the new Nyquist rate.
        smoothed.reserve(input.size());
        for (const std::int16_t x : input) {
            state.smoothed = (x + state.smoothed) / 2;
            smoothed.push_back(static_cast<std::int16_t>(state.smoothed));
        }
        input = smoothed;
    }
    const auto step = static_cast<std::uint64_t>(static_cast<double>(from) / to * static_cast<double>(kOne));
    const std::uint64_t end = static_cast<std::uint64_t>(input.size()) * kOne;
    output.reserve(output.size() + resampledLength(input.size(), from, to) + 1);
    while (state.position < end) {
        const std::size_t i = static_cast<std::size_t>(state.position >> 32);
        const std::int64_t fraction = static_cast<std::int64_t>(state.position & (kOne - 1));
        const std::int64_t previous = i == 0 ? state.last : input[i - 1];
        const std::int64_t next = input[i];
        // An arithmetic shift floors, also for a falling edge.
        output.push_back(clamped(previous + (((next - previous) * fraction) >> 32)));
        state.position += step;
    }
    state.last = input.back();
    state.position -= end;
}

std::uint64_t resampledLength(std::uint64_t count, std::uint32_t from, std::uint32_t to) {
    if (from == 0 || to == 0 || from == to) {
        return count;
    }
    return count * to / from;
}

std::uint8_t asMulaw(std::int16_t sample) {
    constexpr int kBias = 132;
    constexpr int kClip = 32635;
    const int sign = sample < 0 ? 1 : 0;
    const int magnitude = std::min(sample < 0 ? -static_cast<int>(sample) : static_cast<int>(sample), kClip) + kBias;
    int exponent = 7;
    while (exponent > 0 && (magnitude & (1 << (exponent + 7))) == 0) {
        --exponent;
    }
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<std::uint8_t>(~(sign * 128 + exponent * 16 + mantissa));
}

void toMulaw(std::span<const std::int16_t> samples, std::vector<std::uint8_t>& output) {
    output.reserve(output.size() + samples.size());
    for (const std::int16_t sample : samples) {
        output.push_back(asMulaw(sample));
    }
}

}  // namespace tovalin::core
