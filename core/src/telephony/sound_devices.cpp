#include "tovalin/core/telephony/sound_devices.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 13> kPlumbingPrefixes = {
    "hw:",   "plughw:",     "dmix:",    "dsnoop:", "front:",     "rear:", "side:",
    "center_lfe:", "surround", "iec958:", "usbstream:", "null", "hdmi:",
};

constexpr std::array<std::string_view, 6> kPlumbingNames = {
    "oss", "jack", "pulse", "default", "pipewire", "sysdefault",
};

bool hasChannelsFor(const AudioDeviceInfo& device, DeviceRole role) {
    return role == DeviceRole::capture ? device.inputs > 0 : device.outputs > 0;
}

bool isPlumbing(const AudioDeviceInfo& device) {
    const std::string_view name = device.name;
    return std::any_of(kPlumbingPrefixes.begin(), kPlumbingPrefixes.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); }) ||
           std::find(kPlumbingNames.begin(), kPlumbingNames.end(), name) != kPlumbingNames.end();
}

}  // namespace

std::string_view toString(DeviceRole role) {
    switch (role) {
        case DeviceRole::capture:
            return "capture";
        case DeviceRole::playback:
            return "playback";
    }
    return "unknown";
}

std::optional<DeviceRole> parseDeviceRole(std::string_view text) {
    if (text == "capture") {
        return DeviceRole::capture;
    }
    if (text == "playback") {
        return DeviceRole::playback;
    }
    return std::nullopt;
}

std::string_view toString(DeviceUse use) {
    switch (use) {
        case DeviceUse::systemDefault:
            return "system-default";
        case DeviceUse::chosen:
            return "chosen";
        case DeviceUse::missing:
            return "missing";
    }
    return "unknown";
}

std::optional<DeviceUse> parseDeviceUse(std::string_view text) {
    if (text == "system-default") {
        return DeviceUse::systemDefault;
    }
    if (text == "chosen") {
        return DeviceUse::chosen;
    }
    if (text == "missing") {
        return DeviceUse::missing;
    }
    return std::nullopt;
}

DeviceSelection chooseDevice(const AudioDevice& stored, std::span<const AudioDeviceInfo> present,
                             DeviceRole role) {
    if (stored.name.empty()) {
        return {DeviceUse::systemDefault, stored, std::nullopt};
    }
    for (std::size_t i = 0; i < present.size(); ++i) {
        const AudioDeviceInfo& device = present[i];
        if (hasChannelsFor(device, role) && device.name == stored.name &&
            (stored.driver.empty() || device.driver == stored.driver)) {
            return {DeviceUse::chosen, stored, static_cast<std::uint64_t>(i)};
        }
    }
    // No looser search: a device of that name under another driver is a different device.
    return {DeviceUse::missing, stored, std::nullopt};
}

AudioApplyResult planRinger(const AudioDevice& stored, std::span<const AudioDeviceInfo> present,
                            AudioApplyResult result) {
    result.ringer = chooseDevice(stored, present, DeviceRole::playback);
    result.separateRinger = result.ringer.use == DeviceUse::chosen &&
                            (!result.speakers.index || *result.speakers.index != *result.ringer.index);
    return result;
}

std::vector<AudioDeviceInfo> devicesWorthOffering(std::span<const AudioDeviceInfo> present) {
    std::vector<AudioDeviceInfo> offered;
    std::copy_if(present.begin(), present.end(), std::back_inserter(offered),
                 [](const AudioDeviceInfo& device) { return !isPlumbing(device); });
    if (offered.empty()) {
        return {present.begin(), present.end()};
    }
    return offered;
}

}  // namespace tovalin::core
