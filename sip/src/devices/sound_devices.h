#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::sip {

using core::AudioDeviceInfo;
using core::DeviceRole;

inline constexpr const char* kPulseDriver = "PulseAudio";
inline constexpr const char* kAlsaDriver = "ALSA";

// What the sound server offers now: its sinks and sources in its own order (a monitor source is
// not a microphone and is left out), and the names of its two defaults (empty when it has none).
struct PulseDevices {
    std::vector<AudioDeviceInfo> devices;
    std::string defaultSink;
    std::string defaultSource;
};

// Null when no sound server answers within the timeout.
std::optional<PulseDevices> pulseDevices(std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
// ALSA's own list, for machines without a sound server: "default" and the PCMs of the cards.
std::vector<AudioDeviceInfo> alsaDevices();

// Where the machine's devices come from: the sound server when one answers, else ALSA, else none
// (the null device is the only one; the list is then empty).
enum class SoundSystem { pulse, alsa, none };
struct MachineDevices {
    SoundSystem system = SoundSystem::none;
    std::vector<AudioDeviceInfo> devices;
};
MachineDevices machineDevices();

// The name of the system's default device for the role, when it is known.
std::optional<std::string> systemDefaultDeviceName(DeviceRole role);
// The first device with exactly that name and channels for the role.
std::optional<std::size_t> positionOfDefault(const std::vector<AudioDeviceInfo>& devices,
                                             const std::string& name, DeviceRole role);
std::optional<std::size_t> systemDefaultPosition(const std::vector<AudioDeviceInfo>& devices,
                                                 DeviceRole role);

// Watches the machine's devices; destroying it stops the watching. Its callback runs on the watch's
// own thread, once for each burst of changes after a quiet time.
class DeviceWatch {
public:
    virtual ~DeviceWatch() = default;
};

// No watcher (null) when the callback is empty. Sinks and sources coming and going and the two
// defaults changing are heard; a server that goes away or comes (back) counts as a change too, and
// so does a sound card appearing or going in /dev/snd.
std::unique_ptr<DeviceWatch> watchTheMachinesDevices(std::function<void()> callback);
// The same with ALSA's card nodes looked for in another folder than /dev/snd.
std::unique_ptr<DeviceWatch> watchTheMachinesDevices(std::function<void()> callback,
                                                     const std::filesystem::path& cardNodes);

}  // namespace tovalin::sip

extern "C" {
// The PulseAudio device factory's entry points: 1 when a sound server answers, else 0.
int tovalin_pulse_aud_available(void);
// Writes the server's default source and sink names (truncated, always terminated) into the buffers
// that are present and not empty; 1 when a server answered, else 0 (the buffers then hold "").
int tovalin_pulse_aud_default_names(char* capture, unsigned long captureSize, char* playback,
                                    unsigned long playbackSize);
}
