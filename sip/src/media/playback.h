#pragma once

#include <memory>

#include "tovalin/core/recording/playback_device.h"

namespace tovalin::sip {

class ConferenceBridge;
class SoundDeviceRules;
class PlaybackPort;

// Plays what a source gives through the sound device: a port of its own in the bridge, connected
// into slot 0 alone, so nothing of it reaches a call. One playback at a time; a new one replaces the
// old. The bridge resamples a source whose rate is not its own. Engine loop only.
class Playback {
public:
    explicit Playback(ConferenceBridge& bridge);
    ~Playback();

    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Where the running playback counts its reason to want the sound device; null counts none.
    void setReasons(SoundDeviceRules* rules);

    // Stops what plays; then, when `devicePlays` and the source is not null, plays the source.
    void playFrom(core::IPlaybackSource* source, bool devicePlays);
    // Stops what plays. Once it returns the source is no longer pulled and may go.
    void close();

    // The playback's bridge slot, -1 when nothing plays.
    int slot() const { return slot_; }

private:
    ConferenceBridge& bridge_;
    SoundDeviceRules* rules_ = nullptr;
    std::shared_ptr<PlaybackPort> port_;
    int slot_ = -1;
    // The rules the running playback counts its reason with; null when it counts none.
    SoundDeviceRules* reasonHeldOn_ = nullptr;
};

}  // namespace tovalin::sip
