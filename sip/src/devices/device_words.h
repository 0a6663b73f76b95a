#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::sip {

// Words that tell apart devices sharing a name, for sound stacks that list ALSA PCMs or Windows
// endpoints under cut-off names. In an `AudioDeviceInfo` the capture words are `description` and
// the playback words `detail`. This build's own lists need none of it; the rules stand ready.

// One node of the machine's sound server: its ALSA card and device number, role and description.
struct SoundServerNode {
    std::string card;
    std::uint32_t device = 0;
    core::DeviceRole role = core::DeviceRole::capture;
    std::string description;
};

// One endpoint as the platform lists it: its whole name and role.
struct AudioEndpoint {
    std::string name;
    core::DeviceRole role = core::DeviceRole::capture;
};

// The description of the node for the card and device number a PCM name like
// "hw:CARD=Set,DEV=1" gives; empty when it is not told apart.
std::string wordsFor(const std::vector<SoundServerNode>& nodes, const std::string& deviceName, core::DeviceRole role);
// ALSA devices get their nodes' descriptions, or else the map's description of their name.
std::vector<core::AudioDeviceInfo> describedWith(std::vector<core::AudioDeviceInfo> devices,
                                                 const std::vector<SoundServerNode>& nodes,
                                                 const std::map<std::string, std::string>& descriptions);

// The whole name of the one endpoint a cut-off name (31 characters or more) begins; else empty.
std::string wholeNameFor(const std::vector<AudioEndpoint>& endpoints, const std::string& name, core::DeviceRole role);
// WMME devices get the whole names of their endpoints.
std::vector<core::AudioDeviceInfo> describedWithEndpoints(std::vector<core::AudioDeviceInfo> devices,
                                                          const std::vector<AudioEndpoint>& endpoints);

}  // namespace tovalin::sip
