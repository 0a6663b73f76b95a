#include "devices/ringer_device.h"

#include <cstring>

#include "devices/alsa_sound_device.h"
#include "media/conference_bridge.h"
#include "devices/device_port.h"
#include "devices/pulse_sound_device.h"

namespace tovalin::sip {

RingerDevice::RingerDevice(ConferenceBridge& bridge, SoundSystem system, std::string device)
    : bridge_(bridge), system_(system), device_(std::move(device)) {}

RingerDevice::~RingerDevice() {
    close();
}

std::optional<std::string> RingerDevice::openForPlayback() {
    if (slot_ >= 0) {
        return std::nullopt;
    }
    std::shared_ptr<MediaPort> port;
    int error = -ENODEV;
    if (system_ == SoundSystem::pulse) {
        pulse_ = std::make_unique<PulseSoundDevice>(bridge_, device_, "");
        error = pulse_->startPlaybackOnly();
        port = pulse_->port();
    } else if (system_ == SoundSystem::alsa) {
        alsa_ = std::make_unique<AlsaSoundDevice>(bridge_, device_, "");
        error = alsa_->startPlaybackOnly();
        port = alsa_->port();
    }
    if (error == 0) {
        error = bridge_.addPort(port);
        if (error >= 0) {
            slot_ = error;
            return std::nullopt;
        }
    }
    close();
    if (system_ == SoundSystem::none) {
        return "no sound system lists the device " + device_;
    }
    return error == -EHOSTDOWN ? "no sound server answers"
           : error == -ENODEV  ? "the device " + device_ + " would not open"
                               : std::string(std::strerror(-error));
}

void RingerDevice::close() {
    if (slot_ >= 0) {
        bridge_.removePort(slot_);
        slot_ = -1;
    }
    pulse_.reset();
    alsa_.reset();
}

}  // namespace tovalin::sip
