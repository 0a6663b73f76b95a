#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tovalin/core/telephony/sound_devices.h"

typedef struct _snd_pcm snd_pcm_t;

namespace tovalin::sip {

class ConferenceBridge;
class DevicePort;

// The sound device straight over ALSA, for machines where no sound server answers: slot 0's mix
// plays to one PCM and another is recorded into slot 0, at the bridge's rate (ALSA converts). The
// bridge's own clock ticks it; each PCM has a thread of its own, and the drift between the clocks
// is handled by the port's rings.
class AlsaSoundDevice {
public:
    // Empty names: "default".
    AlsaSoundDevice(ConferenceBridge& bridge, std::string playback, std::string capture);
    ~AlsaSoundDevice();

    AlsaSoundDevice(const AlsaSoundDevice&) = delete;
    AlsaSoundDevice& operator=(const AlsaSoundDevice&) = delete;

    // Called on a PCM's thread when it fails for good (its device went away); set before `start`.
    void setLostCallback(std::function<void(core::DeviceRole)> callback);

    // 0, -ENODEV when a PCM will not open at the bridge's format (`failedRole` tells which), or the
    // bridge's error.
    int start();
    // Only the playback PCM, fed by `port()` as an ordinary bridge port (the caller adds it) and
    // paced by the bridge's clock: a second device that only plays, such as a separate ringer.
    int startPlaybackOnly();
    void stop();
    bool running() const;
    core::DeviceRole failedRole() const;
    std::shared_ptr<DevicePort> port() const;

    std::uint64_t framesDropped() const;
    std::uint64_t framesInserted() const;

private:
    int open(bool withCapture);
    void play();
    void record();
    void closePcms();

    ConferenceBridge& bridge_;
    const std::string playbackName_;
    const std::string captureName_;
    std::function<void(core::DeviceRole)> lost_;
    std::shared_ptr<DevicePort> port_;
    snd_pcm_t* playback_ = nullptr;
    snd_pcm_t* capture_ = nullptr;
    mutable std::mutex mutex_;
    std::atomic<bool> stopping_{false};
    core::DeviceRole failedRole_ = core::DeviceRole::playback;
    std::thread player_;
    std::thread recorder_;
};

}  // namespace tovalin::sip
