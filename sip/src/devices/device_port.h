#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "media/frame_ring.h"
#include "media/media_port.h"

namespace tovalin::sip {

// Slot 0's port for a sound device with a clock of its own: the bridge's clock thread on one side,
// the device's thread on the other, a lock-free ring each way. The two clocks drift apart, so a
// backlog that never drains is dropped and a ring that runs dry gives silence.
class DevicePort final : public MediaPort {
public:
    // Some sources hand over seconds at once (a fixed-latency source does 2 s), so the capture side
    // holds a few seconds; playback is paced by our clock and needs little.
    static constexpr std::size_t kCaptureRingFrames = 160;
    static constexpr std::size_t kPlaybackRingFrames = 16;
    // Playback: beyond this many frames waiting, the device's clock is slower than ours.
    static constexpr std::size_t kRunawayFrames = 6;
    static constexpr std::size_t kSettledFrames = 3;
    // Capture: the least fill over this many ticks is the backlog drift built up; a window longer
    // than a source's bursts keeps the bursts themselves from counting.
    static constexpr unsigned kDriftWindowTicks = 250;
    // Capture: after the bridge took nothing for this long (nothing was connected to slot 0), what
    // waits is old, and only the settled backlog is kept.
    static constexpr std::chrono::milliseconds kPause{100};

    DevicePort(unsigned clockRate, std::size_t frameSamples);

    unsigned clockRate() const override { return rate_; }
    std::size_t frameSamples() const { return frameSamples_; }

    // Clock thread.
    bool get(std::span<int16_t> frame) override;
    void put(std::span<const int16_t> frame, bool audio) override;

    // Device thread: recorded samples, in chunks of any length; a gap in the recording is silence.
    void captured(std::span<const int16_t> samples);
    void capturedSilence(std::size_t samples);
    // Device thread: the next frame to play; false (and the frame untouched) when none waits.
    bool nextPlayback(std::span<int16_t> frame);
    // Device thread: a frame of silence was played because none waited.
    void insertedPlayback() {
        inserted_.fetch_add(1, std::memory_order_relaxed);
        playedSamples_.fetch_add(frameSamples_, std::memory_order_relaxed);
    }

    std::uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }
    std::uint64_t inserted() const { return inserted_.load(std::memory_order_relaxed); }
    // Samples the device recorded and played (silence it played for want of frames included).
    std::uint64_t samplesCaptured() const { return capturedSamples_.load(std::memory_order_relaxed); }
    std::uint64_t samplesPlayed() const { return playedSamples_.load(std::memory_order_relaxed); }

private:
    void stage(int16_t sample);

    const unsigned rate_;
    const std::size_t frameSamples_;
    FrameRing capturedFrames_;  // device thread → clock thread
    FrameRing playedFrames_;    // clock thread → device thread
    std::atomic<std::uint64_t> dropped_{0};
    std::atomic<std::uint64_t> inserted_{0};
    std::atomic<std::uint64_t> capturedSamples_{0};
    std::atomic<std::uint64_t> playedSamples_{0};
    // Device thread only.
    std::vector<int16_t> staging_;
    std::size_t staged_ = 0;
    std::vector<int16_t> discard_;
    // Clock thread only.
    bool capturing_ = false;
    std::chrono::steady_clock::time_point lastTaken_{};
    std::size_t leastFill_ = SIZE_MAX;
    unsigned windowTicks_ = 0;
};

}  // namespace tovalin::sip
