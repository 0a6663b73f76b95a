// Shared with the SIP backend, whose taps write these rings for live listeners to read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tovalin::core {

// Live audio from a real-time thread (the one writer) to a listener's thread (the one reader),
// without a lock. Every contiguous run of samples keeps its stream position on the writer's clock
// and the count of samples lost just before it; losses are counted, never waited out.
class RealtimeRing {
public:
    struct Run {
        std::uint64_t at = 0;                  // stream position of the run's first sample
        std::atomic<std::uint64_t> count{0};   // grows while the writer continues the run
        std::uint64_t lostBefore = 0;          // samples dropped between the previous run and this one
    };

    struct Frame {
        std::uint64_t at = 0;     // stream position of the first sample delivered
        std::uint64_t count = 0;
        std::uint64_t lost = 0;   // samples lost just before; non-zero only on a run's first piece
    };

    // Each capacity is raised to a power of two, at least 1.
    RealtimeRing(std::size_t sampleCapacity, std::size_t runCapacity);

    RealtimeRing(const RealtimeRing&) = delete;
    RealtimeRing& operator=(const RealtimeRing&) = delete;

    // Writer only. Null samples or a count of 0 only move the stream's end.
    void write(std::uint64_t position, const std::int16_t* samples, std::size_t count);
    // Reader only. True when a piece of a run was copied into the destination.
    bool read(Frame& frame, std::span<std::int16_t> destination);
    std::uint64_t waiting() const;
    // Neither side may be active.
    void restart();

    std::uint64_t lostTotal() const { return lostTotal_.load(std::memory_order_relaxed); }
    // All bits set until the first write.
    std::uint64_t firstPosition() const { return firstPosition_.load(std::memory_order_relaxed); }
    std::uint64_t nextPosition() const { return nextPosition_.load(std::memory_order_relaxed); }
    std::size_t sampleCapacity() const { return samples_.size(); }
    std::size_t runCapacity() const { return runs_.size(); }

private:
    std::vector<std::int16_t> samples_;
    std::vector<Run> runs_;
    std::uint64_t sampleMask_;
    std::uint64_t runMask_;
    // The writer publishes samples before it advances written_, runsWritten_ or a run's count
    // (release); the reader acquires those before it copies. The reader publishes read_ and
    // runsRead_ only after copying, so the writer never reuses space still being read.
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<std::uint64_t> runsWritten_{0};
    std::atomic<std::uint64_t> runsRead_{0};
    std::uint64_t offset_ = 0;        // reader: samples already taken from the current run
    std::uint64_t pendingLost_ = 0;   // writer: dropped since the last run began
    std::atomic<std::uint64_t> nextPosition_{0};
    std::atomic<std::uint64_t> lostTotal_{0};
    std::atomic<std::uint64_t> firstPosition_{~std::uint64_t{0}};
};

// The light linear resampler's carried state; a zero-filled state is a fresh one.
struct ResampleState {
    std::uint64_t position = 0;  // 32.32 fixed point, counted from the sample before the input
    std::int16_t last = 0;       // the previous input's final (smoothed) sample
    std::int32_t smoothed = 0;   // the down-sampling smoother's last output
    bool primed = false;
};

// Appends the input converted from one rate to the other. The output lags the input by one sample
// and joins seamlessly across calls with the same state. Rates of 0, or equal rates, copy.
void resample(ResampleState& state, std::span<const std::int16_t> input, std::uint32_t from, std::uint32_t to,
              std::vector<std::int16_t>& output);
// count × to / from when both rates are non-zero and differ, else count.
std::uint64_t resampledLength(std::uint64_t count, std::uint32_t from, std::uint32_t to);

// G.711 mu-law.
std::uint8_t asMulaw(std::int16_t sample);
void toMulaw(std::span<const std::int16_t> samples, std::vector<std::uint8_t>& output);

}  // namespace tovalin::core
