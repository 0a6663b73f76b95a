#include "devices/device_port.h"

#include <algorithm>

namespace tovalin::sip {

DevicePort::DevicePort(unsigned clockRate, std::size_t frameSamples)
    : rate_(clockRate),
      frameSamples_(frameSamples),
      capturedFrames_(frameSamples, kCaptureRingFrames),
      playedFrames_(frameSamples, kPlaybackRingFrames),
      staging_(frameSamples, 0),
      discard_(frameSamples, 0) {}

bool DevicePort::get(std::span<int16_t> frame) {
    const auto now = std::chrono::steady_clock::now();
    if (lastTaken_ != std::chrono::steady_clock::time_point{} && now - lastTaken_ > kPause) {
        // A call starting now is not to hear what the microphone took before it.
        while (capturedFrames_.size() > kSettledFrames && capturedFrames_.pop(frame)) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
        }
        windowTicks_ = 0;
        leastFill_ = SIZE_MAX;
    }
    lastTaken_ = now;
    leastFill_ = std::min(leastFill_, capturedFrames_.size());
    if (++windowTicks_ == kDriftWindowTicks) {
        // The source ran ahead of our clock by the backlog that never drained: drop it.
        for (std::size_t excess = leastFill_ > kSettledFrames ? leastFill_ - kSettledFrames : 0;
             excess > 0 && capturedFrames_.pop(frame); --excess) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
        }
        windowTicks_ = 0;
        leastFill_ = SIZE_MAX;
    }
    if (capturedFrames_.pop(frame)) {
        capturing_ = true;
        return true;
    }
    std::fill(frame.begin(), frame.end(), int16_t{0});
    if (capturing_) {
        inserted_.fetch_add(1, std::memory_order_relaxed);
    }
    return false;
}

void DevicePort::put(std::span<const int16_t> frame, bool) {
    if (!playedFrames_.push(frame)) {
        dropped_.fetch_add(1, std::memory_order_relaxed);
    }
}

void DevicePort::stage(int16_t sample) {
    staging_[staged_++] = sample;
    if (staged_ == frameSamples_) {
        staged_ = 0;
        if (!capturedFrames_.push(staging_)) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
        }
    }
}

void DevicePort::captured(std::span<const int16_t> samples) {
    capturedSamples_.fetch_add(samples.size(), std::memory_order_relaxed);
    for (const int16_t sample : samples) {
        stage(sample);
    }
}

void DevicePort::capturedSilence(std::size_t samples) {
    capturedSamples_.fetch_add(samples, std::memory_order_relaxed);
    for (std::size_t i = 0; i < samples; ++i) {
        stage(0);
    }
}

bool DevicePort::nextPlayback(std::span<int16_t> frame) {
    if (playedFrames_.size() > kRunawayFrames) {
        while (playedFrames_.size() > kSettledFrames && playedFrames_.pop(discard_)) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    if (!playedFrames_.pop(frame)) {
        return false;
    }
    playedSamples_.fetch_add(frameSamples_, std::memory_order_relaxed);
    return true;
}

}  // namespace tovalin::sip
