#include "devices/device_diagnostics.h"

#include <mutex>
#include <thread>

#include "devices/alsa_sound_device.h"
#include "media/conference_bridge.h"
#include "devices/device_port.h"
#include "devices/pulse_sound_device.h"
#include "media/sine_port.h"
#include "devices/sound_device_rules.h"
#include "devices/sound_devices.h"

namespace tovalin::sip {

namespace {

AudioDeviceFacts factsOf(const core::AudioDeviceInfo& device) {
    return {asText(device.name), device.inputs, device.outputs};
}

std::mutex oneAtATime;

template <typename Device>
std::optional<std::pair<std::uint64_t, std::uint64_t>> probe(Device& device, std::chrono::milliseconds time) {
    if (device.start() != 0) {
        return std::nullopt;
    }
    if (time.count() > 0) {
        std::this_thread::sleep_for(time);
    }
    device.stop();
    const auto port = device.port();
    return std::pair{port->samplesCaptured() * sizeof(int16_t), port->samplesPlayed() * sizeof(int16_t)};
}

}  // namespace

std::vector<AudioDeviceFacts> devicesInTheStack() {
    std::vector<AudioDeviceFacts> facts;
    for (const auto& device : machineDevices().devices) {
        facts.push_back(factsOf(device));
    }
    return facts;
}

std::optional<AudioDeviceFacts> deviceInTheStack(std::size_t index) {
    const auto devices = machineDevices().devices;
    if (index >= devices.size()) {
        return std::nullopt;
    }
    return factsOf(devices[index]);
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> bytesThrough(std::size_t captureIndex,
                                                                    std::size_t playbackIndex,
                                                                    std::chrono::milliseconds time) {
    std::lock_guard lock(oneAtATime);
    const auto machine = machineDevices();
    if (captureIndex >= machine.devices.size() || playbackIndex >= machine.devices.size() ||
        machine.devices[captureIndex].inputs == 0 || machine.devices[playbackIndex].outputs == 0) {
        return std::nullopt;
    }
    const std::string& source = machine.devices[captureIndex].name;
    const std::string& sink = machine.devices[playbackIndex].name;
    ConferenceBridge bridge(16000, 20);
    // Silence into slot 0, so the playback side is handed a frame every tick as during a call.
    const int silence = bridge.addPort(std::make_shared<SinePort>(bridge.clockRate(), 0.0, 0.0));
    if (silence < 0 || bridge.connect(silence, ConferenceBridge::kSoundDeviceSlot) != 0) {
        return std::nullopt;
    }
    if (machine.system == SoundSystem::pulse) {
        PulseSoundDevice device(bridge, sink, source);
        return probe(device, time);
    }
    if (machine.system == SoundSystem::alsa) {
        AlsaSoundDevice device(bridge, sink, source);
        return probe(device, time);
    }
    return std::nullopt;
}

}  // namespace tovalin::sip
