#include "devices/device_words.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

namespace tovalin::sip {

namespace {

std::string& wordsOf(core::AudioDeviceInfo& device, core::DeviceRole role) {
    return role == core::DeviceRole::capture ? device.description : device.detail;
}

// Words that two devices worth offering share tell nothing apart: both lose them.
void dropSharedWords(std::vector<core::AudioDeviceInfo>& devices, core::DeviceRole role) {
    std::set<std::string> offered;
    for (const auto& device : core::devicesWorthOffering(devices)) {
        offered.insert(device.name);
    }
    std::map<std::string, int> counts;
    for (auto& device : devices) {
        if (offered.count(device.name) != 0 && !wordsOf(device, role).empty()) {
            ++counts[wordsOf(device, role)];
        }
    }
    for (auto& device : devices) {
        const auto found = counts.find(wordsOf(device, role));
        if (found != counts.end() && found->second >= 2) {
            wordsOf(device, role).clear();
        }
    }
}

// UTF-8 code points: the bytes that do not continue a character.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Each device of the driver gets the words the rule finds for its name, per role it has channels
// for; then the words that tell nothing apart go.
void giveWords(std::vector<core::AudioDeviceInfo>& devices, std::string_view driver,
               const std::function<std::string(const std::string&, core::DeviceRole)>& rule) {
    for (auto& device : devices) {
        if (device.driver != driver) {
            continue;
        }
        if (device.inputs > 0) {
            device.description = rule(device.name, core::DeviceRole::capture);
        }
        if (device.outputs > 0) {
            device.detail = rule(device.name, core::DeviceRole::playback);
        }
    }
    dropSharedWords(devices, core::DeviceRole::capture);
    dropSharedWords(devices, core::DeviceRole::playback);
}

}  // namespace

std::string wordsFor(const std::vector<SoundServerNode>& nodes, const std::string& deviceName, core::DeviceRole role) {
    const auto cardAt = deviceName.find("CARD=");
    if (cardAt == std::string::npos) {
        return {};
    }
    const auto from = cardAt + 5;
    const auto to = deviceName.find(',', from);
    const std::string card = deviceName.substr(from, to == std::string::npos ? std::string::npos : to - from);
    if (card.empty()) {
        return {};
    }
    std::vector<const SoundServerNode*> kept;
    for (const auto& node : nodes) {
        if (node.card == card && node.role == role) {
            kept.push_back(&node);
        }
    }
    std::uint32_t number = 0;
    if (const auto devAt = deviceName.find("DEV="); devAt != std::string::npos) {
        for (auto at = devAt + 4; at < deviceName.size() && deviceName[at] >= '0' && deviceName[at] <= '9'; ++at) {
            number = number * 10 + static_cast<std::uint32_t>(deviceName[at] - '0');
        }
    }
    for (const auto* node : kept) {
        if (node->device == number) {
            return node->description;
        }
    }
    return kept.size() == 1 ? kept.front()->description : std::string();
}

std::vector<core::AudioDeviceInfo> describedWith(std::vector<core::AudioDeviceInfo> devices,
                                                 const std::vector<SoundServerNode>& nodes,
                                                 const std::map<std::string, std::string>& descriptions) {
    giveWords(devices, "ALSA",
              [&nodes](const std::string& name, core::DeviceRole role) { return wordsFor(nodes, name, role); });
    for (auto& device : devices) {
        const auto found = descriptions.find(device.name);
        if (device.driver != "ALSA" || found == descriptions.end()) {
            continue;
        }
        if (device.inputs > 0 && device.description.empty()) {
            device.description = found->second;
        }
        if (device.outputs > 0 && device.detail.empty()) {
            device.detail = found->second;
        }
    }
    return devices;
}

std::string wholeNameFor(const std::vector<AudioEndpoint>& endpoints, const std::string& name, core::DeviceRole role) {
    if (name.empty() || characters(name) < 31 || endpoints.empty()) {
        return {};
    }
    const AudioEndpoint* only = nullptr;
    int beginning = 0;
    for (const auto& endpoint : endpoints) {
        if (endpoint.role != role) {
            continue;
        }
        if (endpoint.name == name) {
            return {};
        }
        if (endpoint.name.starts_with(name)) {
            only = &endpoint;
            ++beginning;
        }
    }
    return beginning == 1 ? only->name : std::string();
}

std::vector<core::AudioDeviceInfo> describedWithEndpoints(std::vector<core::AudioDeviceInfo> devices,
                                                          const std::vector<AudioEndpoint>& endpoints) {
    giveWords(devices, "WMME", [&endpoints](const std::string& name, core::DeviceRole role) {
        return wholeNameFor(endpoints, name, role);
    });
    return devices;
}

}  // namespace tovalin::sip
