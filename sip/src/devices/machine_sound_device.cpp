#include "devices/machine_sound_device.h"

#include <cerrno>
#include <cstring>

#include "devices/alsa_sound_device.h"
#include "media/conference_bridge.h"
#include "devices/null_sound_device.h"
#include "devices/pulse_sound_device.h"

namespace tovalin::sip {

MachineSoundDevice::MachineSoundDevice(ConferenceBridge& bridge) : bridge_(bridge) {}

namespace {

// The lost callback as the device calls it, noting first that it no longer works.
std::function<void(core::DeviceRole)> noting(std::atomic<bool>& failed, std::function<void(core::DeviceRole)> lost) {
    return [&failed, lost = std::move(lost)](core::DeviceRole role) {
        failed.store(true);
        if (lost) {
            lost(role);
        }
    };
}

}  // namespace

MachineSoundDevice::~MachineSoundDevice() {
    stop();
}

void MachineSoundDevice::setLostCallback(std::function<void(core::DeviceRole)> callback) {
    lost_ = std::move(callback);
}

MachineSoundDevice::Kind MachineSoundDevice::start(const std::string& sink, const std::string& source,
                                                   bool withoutSound) {
    if (withoutSound) {
        stop();
        fallbackReason_.clear();
        return startNull();
    }
    const auto machine = machineDevices();
    const Kind kind = startOn(machine.system, sink, source);
    if (machine.system == SoundSystem::none) {
        fallbackReason_ = "this machine has no sound device";
    }
    return kind;
}

MachineSoundDevice::Kind MachineSoundDevice::startOn(SoundSystem system, const std::string& sink,
                                                     const std::string& source) {
    stop();
    fallbackReason_.clear();
    failed_ = false;
    int error = 0;
    if (system == SoundSystem::pulse) {
        auto pulse = std::make_unique<PulseSoundDevice>(bridge_, sink, source);
        pulse->setLostCallback(noting(failed_, lost_));
        error = pulse->start();
        if (error == 0) {
            pulse_ = std::move(pulse);
            kind_ = Kind::pulse;
            return kind_;
        }
    } else if (system == SoundSystem::alsa) {
        auto alsa = std::make_unique<AlsaSoundDevice>(bridge_, sink, source);
        alsa->setLostCallback(noting(failed_, lost_));
        error = alsa->start();
        if (error == 0) {
            alsa_ = std::move(alsa);
            kind_ = Kind::alsa;
            return kind_;
        }
    }
    if (error != 0) {
        fallbackReason_ = error == -EHOSTDOWN ? std::string("no sound server answers")
                          : error == -ENODEV  ? std::string("the devices would not open")
                                              : std::string(std::strerror(-error));
    }
    return startNull();
}

MachineSoundDevice::Kind MachineSoundDevice::startNull() {
    failed_ = false;
    null_ = std::make_unique<NullSoundDevice>(bridge_);
    kind_ = null_->start() == 0 ? Kind::null : Kind::none;
    return kind_;
}

void MachineSoundDevice::stop() {
    pulse_.reset();
    alsa_.reset();
    null_.reset();
    kind_ = Kind::none;
}

}  // namespace tovalin::sip
