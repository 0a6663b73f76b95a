#pragma once

#include <memory>
#include <optional>
#include <string>

#include "devices/sound_devices.h"

namespace tovalin::sip {

class AlsaSoundDevice;
class ConferenceBridge;
class PulseSoundDevice;

// The separate ringer: a second sound device that only plays, with a bridge slot of its own that a
// tone is connected to. Its capture side is never opened.
class RingerDevice {
public:
    // The device by its name in the sound system's list.
    RingerDevice(ConferenceBridge& bridge, SoundSystem system, std::string device);
    ~RingerDevice();

    RingerDevice(const RingerDevice&) = delete;
    RingerDevice& operator=(const RingerDevice&) = delete;

    // Opens the device and gives it a bridge slot; nothing when open (also before), else why not.
    std::optional<std::string> openForPlayback();
    // Frees the slot and closes the device; safe twice.
    void close();
    // The bridge slot while open; -1 otherwise.
    int slot() const { return slot_; }

private:
    ConferenceBridge& bridge_;
    const SoundSystem system_;
    const std::string device_;
    std::unique_ptr<PulseSoundDevice> pulse_;
    std::unique_ptr<AlsaSoundDevice> alsa_;
    int slot_ = -1;
};

}  // namespace tovalin::sip
