#include "devices/machine_sound_device.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "devices/alsa_sound_device.h"
#include "devices/pulse_sound_device.h"
#include "devices/device_port.h"
#include "media/conference_bridge.h"
#include "signalling/thread_name.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

std::string reasonOf(int error) {
    return error == -EHOSTDOWN ? std::string("no sound server answers")
           : error == -ENODEV  ? std::string("the devices would not open")
                               : std::string(std::strerror(-error));
}

bool onHardware(MachineSoundDevice::Kind kind) {
    return kind == MachineSoundDevice::Kind::pulse || kind == MachineSoundDevice::Kind::alsa;
}

}  // namespace

MachineSoundDevice::MachineSoundDevice(ConferenceBridge& bridge) : bridge_(bridge) {}

MachineSoundDevice::~MachineSoundDevice() {
    stop();
}

void MachineSoundDevice::setLostCallback(std::function<void(core::DeviceRole)> callback) {
    lost_ = std::move(callback);
}

void MachineSoundDevice::noteLost(core::DeviceRole role) {
    // A device notes first that it no longer works.
    failed_.store(true);
    if (lost_) {
        lost_(role);
    }
}

MachineSoundDevice::Kind MachineSoundDevice::start(const std::string& sink, const std::string& source,
                                                   bool withoutSound) {
    if (withoutSound) {
        return startOn(SoundSystem::none, "", "");
    }
    const auto machine = machineDevices();
    const Kind kind = startOn(machine.system, sink, source);
    if (machine.system == SoundSystem::none) {
        std::lock_guard lock(deviceMutex_);
        fallbackReason_ = "this machine has no sound device";
    }
    return kind;
}

MachineSoundDevice::Kind MachineSoundDevice::startOn(SoundSystem system, const std::string& sink,
                                                     const std::string& source) {
    Kind kind = Kind::none;
    {
        std::lock_guard lock(deviceMutex_);
        closeLocked();
        system_ = system;
        sink_ = sink;
        source_ = source;
        fallbackReason_.clear();
        failed_ = false;
        if (system == SoundSystem::none) {
            kind = startNull();
        } else if (const int error = openLocked(); error != 0) {
            fallbackReason_ = reasonOf(error);
            kind = startNull();
        } else {
            kind = system == SoundSystem::pulse ? Kind::pulse : Kind::alsa;
            kind_ = kind;
        }
    }
    if (onHardware(kind)) {
        std::lock_guard lock(keeperMutex_);
        if (!keeper_.joinable()) {
            keeping_ = true;
            keeper_ = std::thread([this] { keep(); });
            nameThread(keeper_, "tovalin-sound");
        }
    }
    // Opened now to see that it works: it closes after the linger unless the bridge wants it.
    wakeKeeper();
    return kind;
}

MachineSoundDevice::Kind MachineSoundDevice::startNull() {
    // Slot 0 without a port is the null device: it records silence and plays nothing, and since
    // its silence is no audio, nothing is mixed, resampled or copied for it.
    kind_ = bridge_.attachSoundDevice(nullptr) == 0 ? Kind::null : Kind::none;
    return kind_;
}

void MachineSoundDevice::stop() {
    std::thread keeper;
    {
        std::lock_guard lock(keeperMutex_);
        keeping_ = false;
        keeper = std::move(keeper_);
    }
    wake_.notify_all();
    if (keeper.joinable()) {
        keeper.join();
    }
    std::lock_guard lock(deviceMutex_);
    closeLocked();
    kind_ = Kind::none;
}

void MachineSoundDevice::follow() {
    wakeKeeper();
}

std::string MachineSoundDevice::fallbackReason() const {
    std::lock_guard lock(deviceMutex_);
    return fallbackReason_;
}

int MachineSoundDevice::openLocked() {
    int error = -ENODEV;
    failedRole_ = core::DeviceRole::playback;
    if (system_ == SoundSystem::pulse) {
        auto pulse = std::make_unique<PulseSoundDevice>(bridge_, sink_, source_);
        pulse->setLostCallback([this](core::DeviceRole role) { noteLost(role); });
        error = pulse->start();
        if (error == 0) {
            pulse_ = std::move(pulse);
        } else {
            failedRole_ = pulse->failedRole();
        }
    } else if (system_ == SoundSystem::alsa) {
        auto alsa = std::make_unique<AlsaSoundDevice>(bridge_, sink_, source_);
        alsa->setLostCallback([this](core::DeviceRole role) { noteLost(role); });
        error = alsa->start();
        if (error == 0) {
            alsa_ = std::move(alsa);
        } else {
            failedRole_ = alsa->failedRole();
        }
    }
    open_ = error == 0;
    return error;
}

void MachineSoundDevice::closeLocked() {
    const auto ours = pulse_ ? std::static_pointer_cast<MediaPort>(pulse_->port())
                      : alsa_ ? std::static_pointer_cast<MediaPort>(alsa_->port())
                              : nullptr;
    if (ours && bridge_.soundDevicePort() == ours) {
        // Slot 0 falls silent before the streams go, so no tick hands them a frame after.
        bridge_.attachSoundDevice(nullptr);
    }
    pulse_.reset();
    alsa_.reset();
    open_ = false;
}

void MachineSoundDevice::wakeKeeper() {
    {
        std::lock_guard lock(keeperMutex_);
        poked_ = true;
    }
    wake_.notify_all();
}

void MachineSoundDevice::keep() {
    using Clock = std::chrono::steady_clock;
    constexpr Clock::time_point never = Clock::time_point::max();
    Clock::time_point closeAt = never;
    std::unique_lock lock(keeperMutex_);
    while (keeping_) {
        poked_ = false;
        if (bridge_.demand().soundDevice) {
            closeAt = never;
            if (!open_ && onHardware(kind_) && !failed_ && !bridge_.soundDevicePort()) {
                lock.unlock();
                openForTheBridge();
                lock.lock();
                continue;
            }
        } else if (open_) {
            const auto now = Clock::now();
            if (closeAt == never) {
                closeAt = now + kLinger;
            }
            if (now >= closeAt) {
                closeAt = never;
                lock.unlock();
                closeUnlessWanted();
                lock.lock();
                continue;
            }
            wake_.wait_until(lock, closeAt, [this] { return poked_ || !keeping_; });
            continue;
        }
        wake_.wait(lock, [this] { return poked_ || !keeping_; });
    }
}

void MachineSoundDevice::openForTheBridge() {
    const auto began = std::chrono::steady_clock::now();
    core::DeviceRole role = core::DeviceRole::playback;
    std::string reason;
    {
        std::lock_guard lock(deviceMutex_);
        // A port put behind slot 0 from outside (a diagnostic, a test's stand-in) stays there.
        if (open_ || !onHardware(kind_) || failed_ || !bridge_.demand().soundDevice || bridge_.soundDevicePort()) {
            return;
        }
        const int error = openLocked();
        if (error == 0) {
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - began);
            core::Logger::instance().log(core::LogLevel::debug, "sip",
                                         "opened the sound device in " + std::to_string(took.count()) + " ms");
            return;
        }
        role = failedRole_;
        reason = reasonOf(error);
        fallbackReason_ = reason;
    }
    // Gone since it was chosen: the calls go on silent, and the core hears that it was lost.
    core::Logger::instance().log(core::LogLevel::warning, "sip", "the sound device would not open again: " + reason);
    noteLost(role);
}

void MachineSoundDevice::closeUnlessWanted() {
    std::lock_guard lock(deviceMutex_);
    if (!bridge_.demand().soundDevice) {
        closeLocked();
    }
}

}  // namespace tovalin::sip
