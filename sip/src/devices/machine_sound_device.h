#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "devices/sound_devices.h"

namespace tovalin::sip {

class ConferenceBridge;
class AlsaSoundDevice;
class NullSoundDevice;
class PulseSoundDevice;

// Slot 0's device as the machine allows: the sound server's sink and source when a server answers,
// else ALSA's PCMs when ALSA lists any, else the null device (calls then are silent). A device that
// will not open also leaves the null device in its place.
class MachineSoundDevice {
public:
    enum class Kind { none, pulse, alsa, null };

    explicit MachineSoundDevice(ConferenceBridge& bridge);
    ~MachineSoundDevice();

    MachineSoundDevice(const MachineSoundDevice&) = delete;
    MachineSoundDevice& operator=(const MachineSoundDevice&) = delete;

    // Set before `start`; see PulseSoundDevice.
    void setLostCallback(std::function<void(core::DeviceRole)> callback);

    // Stops what runs and starts the device for the names (empty: the server's defaults); with
    // `withoutSound` the null device whatever the machine has. Always ends on some device: the kind
    // started, `none` only when even the null device would not attach to the bridge.
    Kind start(const std::string& sink, const std::string& source, bool withoutSound);
    // The same on a sound system already chosen (`none`: the null device).
    Kind startOn(SoundSystem system, const std::string& sink, const std::string& source);
    void stop();

    Kind kind() const { return kind_; }
    // Some device runs and none of its streams has died since it started.
    bool working() const { return kind_ != Kind::none && !failed_.load(); }
    // Why the null device was taken when sound was wanted; empty otherwise.
    const std::string& fallbackReason() const { return fallbackReason_; }

private:
    Kind startNull();

    ConferenceBridge& bridge_;
    std::function<void(core::DeviceRole)> lost_;
    std::unique_ptr<PulseSoundDevice> pulse_;
    std::unique_ptr<AlsaSoundDevice> alsa_;
    std::unique_ptr<NullSoundDevice> null_;
    Kind kind_ = Kind::none;
    std::string fallbackReason_;
    std::atomic<bool> failed_{false};  // set on the device's own thread when a stream dies
};

}  // namespace tovalin::sip
