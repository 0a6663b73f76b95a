// The sound-device face of the backend: listing the machine's devices, pointing slot 0 at the
// chosen microphone and speakers, placing the separate ringer, and telling the core when devices
// stop working or change.
#include <chrono>

#include "signalling/backend_impl.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {

namespace {

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "sip", message);
}

bool onHardware(MachineSoundDevice::Kind kind) {
    return kind == MachineSoundDevice::Kind::pulse || kind == MachineSoundDevice::Kind::alsa;
}

std::string inUseName(const std::string& name, core::DeviceRole role) {
    if (!name.empty()) {
        return name;
    }
    return systemDefaultDeviceName(role).value_or("default");
}

}  // namespace

std::vector<core::AudioDeviceInfo> machineSoundDevices() {
    return machineDevices().devices;
}

void SipBackend::Impl::startSoundDevice() {
    deviceWatch = watchTheMachinesDevices([this] { rules.machineDevicesChanged(); });
    // Runs on the device's own thread: the rules only log, flip an atomic and post.
    device.setLostCallback([this](core::DeviceRole role) { rules.deviceStoppedWorking(role); });
    playback.setReasons(&rules);
    sourceInUse.clear();
    sinkInUse.clear();
    if (options.noSound) {
        nullDevice = true;
        device.start("", "", true);
        log(core::LogLevel::info, "audio: null device (no hardware in use)");
        return;
    }
    const MachineDevices machine = machineDevices();
    listedSystem = machine.system;
    const auto kind = device.startOn(machine.system, "", "");
    if (machine.system == SoundSystem::none) {
        nullDevice = true;
        log(core::LogLevel::warning,
            "audio: this machine has no sound device; the null device is in use and calls will be silent");
        return;
    }
    if (!onHardware(kind)) {
        nullDevice = true;
        log(core::LogLevel::warning, "audio: no usable device (" + device.fallbackReason() +
                                         "); the null device is in use and calls will be silent");
        return;
    }
    nullDevice = false;
    const std::string driver = kind == MachineSoundDevice::Kind::pulse ? kPulseDriver : kAlsaDriver;
    log(core::LogLevel::info, "audio: capture '" + inUseName({}, core::DeviceRole::capture) + "' (" + driver +
                                  "), playback '" + inUseName({}, core::DeviceRole::playback) + "' (" + driver +
                                  ")");
}

void SipBackend::Impl::stopSoundDevice() {
    deviceWatch.reset();
    stopTone();
    closeRinger();
    device.stop();
}

bool SipBackend::Impl::anyCall() {
    bool any = false;
    if (stack.onStackThread()) {
        return !calls.empty();
    }
    stack.run([this, &any] { any = !calls.empty(); }, std::chrono::seconds(2));
    return any;
}

bool SipBackend::Impl::soundDeviceHeld() {
    // Open, and used by something other than the level meter. A device open only for the second
    // after its last use is not held, so a change deferred meanwhile is delivered at the next
    // release of a reason.
    return started && (nullDevice || device.open()) &&
           (lastTone.has_value() || ringer != nullptr || playback.slot() >= 0 || anyCall());
}

bool SipBackend::Impl::soundDeviceWorks() {
    if (nullDevice || (onHardware(device.kind()) && device.working())) {
        return true;
    }
    // It stopped working since it was opened: a call's media opens it again, as its start would.
    if (onHardware(device.startOn(listedSystem, sinkInUse, sourceInUse))) {
        return true;
    }
    log(core::LogLevel::warning, "the sound device would not open again: " + device.fallbackReason());
    return false;
}

std::optional<std::string> SipBackend::Impl::openSoundDevice(const std::string& source, const std::string& sink) {
    // A device that stopped working is opened again even on the same names.
    if (onHardware(device.kind()) && device.working() && source == sourceInUse && sink == sinkInUse) {
        return std::nullopt;
    }
    if (onHardware(device.startOn(listedSystem, sink, source))) {
        sourceInUse = source;
        sinkInUse = sink;
        return std::nullopt;
    }
    return device.fallbackReason().empty() ? std::string("no sound system is there") : device.fallbackReason();
}

std::vector<core::AudioDeviceInfo> SipBackend::devices() {
    if (!impl_->started) {
        return {};
    }
    Impl* impl = impl_.get();
    return impl->rules.devices([impl](std::string&) -> std::optional<std::vector<core::AudioDeviceInfo>> {
        MachineDevices machine = machineDevices();
        impl->listedSystem = machine.system;
        return std::move(machine.devices);
    });
}

core::AudioApplyResult SipBackend::applyAudio(const core::AudioSettings& settings) {
    Impl& impl = *impl_;
    SoundDeviceRules::OneReason reason(impl.rules);
    const std::vector<core::AudioDeviceInfo> present = devices();
    core::AudioApplyResult result;
    result.microphone = core::chooseDevice(settings.microphone, present, core::DeviceRole::capture);
    result.speakers = core::chooseDevice(settings.speakers, present, core::DeviceRole::playback);
    result = core::planRinger(settings.ringer, present, result);
    if (!impl.started) {
        return result;
    }
    if (impl.nullDevice) {
        log(core::LogLevel::info, "sound device choice ignored: the null device is in use");
        result.silent = !impl.options.noSound;
        return result;
    }
    for (const core::DeviceRole role : {core::DeviceRole::capture, core::DeviceRole::playback}) {
        const bool capture = role == core::DeviceRole::capture;
        core::DeviceSelection& selection = capture ? result.microphone : result.speakers;
        // Without the system's default in the list, the sound system's own default (an empty name).
        const auto fallbackAt = systemDefaultPosition(present, role);
        const std::string fallback = fallbackAt ? present[*fallbackAt].name : std::string();
        const int fallbackIndex = fallbackAt ? static_cast<int>(*fallbackAt) : (capture ? -1 : -2);
        const int index = SoundDeviceRules::deviceToSet(selection, present.size(), fallbackIndex);
        const std::string name = index >= 0 ? present[static_cast<std::size_t>(index)].name : std::string();
        const auto open = [&impl, capture](const std::string& device) {
            return capture ? impl.openSoundDevice(device, impl.sinkInUse) : impl.openSoundDevice(impl.sourceInUse, device);
        };
        if (const auto failure = open(name)) {
            log(core::LogLevel::warning,
                "could not open the " + std::string(core::toString(role)) + " device: " + *failure);
            if (SoundDeviceRules::openFailed(selection)) {
                open(fallback);
            }
        }
    }
    if (impl.rules.placeRinger(result, present.size())) {
        impl.closeRinger();
    }
    log(core::LogLevel::info, SoundDeviceRules::appliedLine(result));
    if (impl.lastTone && impl.lastTone->loop) {
        replayTone();
    }
    return result;
}

void SipBackend::setDeviceLostCallback(std::function<void(core::DeviceRole)> callback) {
    impl_->rules.setDeviceLostCallback(std::move(callback));
}

void SipBackend::setDevicesChangedCallback(std::function<void()> callback) {
    impl_->rules.setDevicesChangedCallback(std::move(callback));
}

std::string SipBackend::systemDefaultDevice(core::DeviceRole role) {
    return systemDefaultDeviceName(role).value_or("");
}

void SipBackend::setSoundDeviceWantedCallback(std::function<void(bool)> callback) {
    impl_->rules.setSoundDeviceWantedCallback(std::move(callback));
}

bool SipBackend::onNullDevice() const {
    return impl_->nullDevice;
}

}  // namespace tovalin::sip
