#pragma once

#include <cstdint>
#include <span>

namespace tovalin::core {

// Something a sound device pulls 16-bit mono samples from, at a fixed rate.
class IPlaybackSource {
public:
    virtual ~IPlaybackSource() = default;
    virtual std::uint32_t sampleRate() const = 0;
    // Fills what it can; fewer than asked when the audio runs out. Called on the audio thread.
    virtual std::uint64_t pull(std::span<std::int16_t> samples) = 0;
    virtual bool finished() const = 0;
};

// Plays audio pulled from a source through the sound device the calls use, never into a call.
class IPlaybackDevice {
public:
    virtual ~IPlaybackDevice() = default;
    // Replaces whatever plays; null stops. The caller keeps the source alive until it stops it.
    virtual void playFrom(IPlaybackSource* source) = 0;
    // The rate at which the device pulls.
    virtual std::uint32_t playbackRate() const = 0;
};

}  // namespace tovalin::core
