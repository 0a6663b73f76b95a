#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tovalin::core {

// Carries one direction's samples from the media thread (the one writer) to the interface thread
// (the one reader) without a lock. Sample n lives at position n modulo the capacity. Only the reader
// moves its own place; any other thread that wants the waiting sound gone asks with dropWaiting.
class SignalRing {
public:
    static constexpr std::size_t kCapacity = 8192;

    SignalRing() = default;
    SignalRing(const SignalRing&) = delete;
    SignalRing& operator=(const SignalRing&) = delete;

    // Writer side; never blocks or allocates. Of a longer write only the newest kCapacity stay.
    void write(const std::int16_t* source, std::size_t count);

    // Reader side. Copies the newest waiting samples, at most count, and returns how many.
    std::size_t read(std::int16_t* destination, std::size_t count);
    // At most kCapacity.
    std::size_t waiting() const;
    void clear();

    // Any thread: what has been written so far is not to be read. The reader honours it on its next
    // read or waiting, so a drop cannot be undone by a read that was already under way.
    void dropWaiting();

private:
    // Relaxed atomics only so that a writer lapping a slow reader is a tolerated mix of old and
    // new sound rather than a data race; they cost nothing over plain stores on this hardware.
    std::array<std::atomic<std::int16_t>, kCapacity> samples_{};
    // The writer stores the samples first and then publishes their count here with release; the
    // reader loads it with acquire, so every sample it counts is already in the ring.
    std::atomic<std::uint64_t> written_{0};
    std::uint64_t taken_ = 0;  // the reader's own
    // Raised (never lowered) by dropWaiting; the reader skips everything below it.
    std::atomic<std::uint64_t> dropped_{0};

    static_assert(std::atomic<std::int16_t>::is_always_lock_free);
    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
};

// 0 for -60 dB of full scale and below, 1 for full scale; 0 for no samples or silence.
double signalLevel(std::span<const std::int16_t> samples);

// Rises at once and falls by 0.06 a step.
struct LevelMeter {
    double shown = 0.0;

    // Takes a level from 0 to 255.
    void observe(std::uint32_t level);
};

// Recent levels, oldest first.
struct SignalTrail {
    static constexpr std::size_t kLength = 140;

    std::array<double, kLength> values{};

    void push(double level);
    void clear();
};

inline constexpr std::size_t kSpectrumBands = 22;

// The band edges in Hz (band j runs from edge j to edge j + 1): logarithmic from 120 Hz up to half
// the rate, but never past 7800 Hz.
std::array<double, kSpectrumBands + 1> spectrumBandEdges(std::uint32_t rate);

// A 22-band spectrum of the most recent 512 samples.
class Spectrum {
public:
    static constexpr std::size_t kSize = 512;

    // A rate of 0 stands for 16000.
    explicit Spectrum(std::uint32_t rate);

    std::uint32_t rate() const { return rate_; }
    const std::array<float, kSpectrumBands>& bands() const { return bands_; }

    void observe(std::span<const std::int16_t> samples);
    void refresh();
    void clear();

private:
    struct BinRange {
        std::size_t first = 0;
        std::size_t end = 0;  // past the last bin
    };

    void transform();

    std::uint32_t rate_;
    std::array<float, kSize> samples_{};
    std::uint64_t next_ = 0;
    std::array<float, kSize> real_{};
    std::array<float, kSize> imaginary_{};
    std::array<float, kSpectrumBands> bands_{};
    // Fixed for the rate, worked out once.
    std::array<BinRange, kSpectrumBands> binRanges_{};
    std::array<float, kSize> window_{};
};

// One direction of a call as the interface reads it: the ring, and the meter, trail, peak and
// spectrum measured from it in 50-millisecond steps. Everything but ring.write is the reader's.
struct SignalChannel {
    static constexpr std::int64_t kStepMs = 50;
    static constexpr std::int64_t kMostOwedMs = 500;

    // A rate of 0 stands for 16000.
    explicit SignalChannel(std::uint32_t sampleRate);

    SignalChannel(const SignalChannel&) = delete;
    SignalChannel& operator=(const SignalChannel&) = delete;

    // Takes what waits in the ring and makes the steps that elapsedMs pays for; returns how many.
    // Starts afresh first when startAfresh was asked since the last poll.
    int poll(std::int64_t elapsedMs, bool wantSpectrum);
    // Starts afresh: waiting sound is dropped and every measure is zeroed. The reader's thread only.
    void clear();
    // Any thread: the sound written so far is dropped now, and the reader zeroes its measures at its
    // next poll, so another call's sound is never drawn as this one's and the reader's state is
    // touched by the reader alone.
    void startAfresh();

    std::uint32_t rate;
    SignalRing ring;
    LevelMeter meter;
    SignalTrail trail;
    Spectrum spectrum;
    std::vector<std::int16_t> pending;
    std::int64_t owedMs = 0;
    double peak = 0.0;
    std::int32_t peakAge = 0;
    std::vector<std::int16_t> scratch;

private:
    std::size_t samplesPerStep() const { return rate / 20; }
    // Raised by startAfresh; the reader compares it with the last one it honoured.
    std::atomic<std::uint64_t> generation_{0};
    std::uint64_t honoured_ = 0;
    void step(bool wantSpectrum);
};

struct CallSignals {
    explicit CallSignals(std::uint32_t sampleRate) : near(sampleRate), far(sampleRate) {}

    SignalChannel near;  // what this side's microphone sends
    SignalChannel far;   // what comes from the other side
};

// Offered by whatever carries a call's sound: the SIP backend and the capture sources.
class ISignalTaps {
public:
    virtual ~ISignalTaps() = default;
    // Watching another call than before clears both channels first, so the old call's sound is
    // not drawn as the new one's.
    virtual void watchSignals(const std::string& callId) = 0;
    // Made on first use with the implementer's rate; the reader polls it.
    virtual CallSignals& feed() = 0;
};

}  // namespace tovalin::core
