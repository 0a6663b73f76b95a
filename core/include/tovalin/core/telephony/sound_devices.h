#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::core {

// One sound device present now.
struct AudioDeviceInfo {
    std::string driver;
    std::string name;  // what a stored choice is matched on
    std::uint32_t inputs = 0;
    std::uint32_t outputs = 0;
    std::string description;
    std::string detail;

    friend bool operator==(const AudioDeviceInfo&, const AudioDeviceInfo&) = default;
};

enum class DeviceRole : std::int32_t {
    capture = 0,
    playback = 1,
};

std::string_view toString(DeviceRole role);
std::optional<DeviceRole> parseDeviceRole(std::string_view text);

enum class DeviceUse : std::int32_t {
    systemDefault = 0,
    chosen = 1,
    missing = 2,  // chosen but not present; the system's default stands in
};

std::string_view toString(DeviceUse use);
std::optional<DeviceUse> parseDeviceUse(std::string_view text);

// How one stored choice resolved against the devices present.
struct DeviceSelection {
    DeviceUse use = DeviceUse::systemDefault;
    AudioDevice device;                 // the stored choice, unchanged
    std::optional<std::uint64_t> index;  // only when chosen

    friend bool operator==(const DeviceSelection&, const DeviceSelection&) = default;
};

struct AudioApplyResult {
    DeviceSelection microphone;
    DeviceSelection speakers;
    DeviceSelection ringer;
    bool separateRinger = false;  // the ringer is opened apart from the call's playback device
    // No sound device could be opened although one was wanted: calls are silent both ways.
    bool silent = false;

    friend bool operator==(const AudioApplyResult&, const AudioApplyResult&) = default;
};

// The sound side of the SIP backend.
class IAudioDeviceBackend {
public:
    virtual ~IAudioDeviceBackend() = default;

    // In the sound system's order.
    virtual std::vector<AudioDeviceInfo> devices() = 0;
    virtual AudioApplyResult applyAudio(const AudioSettings& settings) = 0;
    virtual void applyVolumes(const Volumes& volumes) = 0;
    virtual void setDeviceLostCallback(std::function<void(DeviceRole)> callback) = 0;
    virtual void setDevicesChangedCallback(std::function<void()> callback) = 0;
    // Empty when none is known.
    virtual std::string systemDefaultDevice(DeviceRole role) = 0;
    virtual void startMetering() = 0;
    virtual void stopMetering() = 0;
    // Microphone then speakers, 0 to 255 each; nothing while the sound device is closed.
    virtual std::optional<std::pair<std::uint32_t, std::uint32_t>> audioLevels() = 0;
};

// Exact name (and driver, when one was stored) among the devices with channels for the role.
DeviceSelection chooseDevice(const AudioDevice& stored, std::span<const AudioDeviceInfo> present,
                             DeviceRole role);
// Fills in the ringer; a ringer that is not chosen rings with the conversation on the speakers.
AudioApplyResult planRinger(const AudioDevice& stored, std::span<const AudioDeviceInfo> present,
                            AudioApplyResult result);
// Leaves out the sound system's plumbing and raw hardware, unless nothing else would be left.
std::vector<AudioDeviceInfo> devicesWorthOffering(std::span<const AudioDeviceInfo> present);

}  // namespace tovalin::core
