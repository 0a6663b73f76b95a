#include "devices/sound_device_rules.h"

#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "sip", message);
}

}  // namespace

SoundDeviceRules::SoundDeviceRules(std::function<void(std::function<void()>)> post,
                                   std::function<bool()> held)
    : post_(std::move(post)), held_(std::move(held)) {}

void SoundDeviceRules::setSoundDeviceWantedCallback(std::function<void(bool)> callback) {
    wanted_ = std::move(callback);
}

void SoundDeviceRules::setDeviceLostCallback(std::function<void(core::DeviceRole)> callback) {
    lost_ = std::move(callback);
}

void SoundDeviceRules::setDevicesChangedCallback(std::function<void()> callback) {
    changed_ = std::move(callback);
}

void SoundDeviceRules::addReason() {
    if (reasons_ < 0) {
        reasons_ = 0;
    }
    if (reasons_++ == 0 && wanted_) {
        wanted_(true);
    }
}

void SoundDeviceRules::releaseReason() {
    if (reasons_ <= 0) {
        reasons_ = 0;
        return;
    }
    if (--reasons_ != 0) {
        return;
    }
    if (wanted_) {
        wanted_(false);
    }
    if (changeDeferred_ && !held_()) {
        changeDeferred_ = false;
        if (changed_) {
            changed_();
        }
    }
}

std::vector<core::AudioDeviceInfo> SoundDeviceRules::devices(const Reader& read) {
    if (held_()) {
        log(core::LogLevel::info,
            "not re-reading the sound devices while a call has one open; offering the " +
                std::to_string(lastSeen_.size()) + " last seen");
        return lastSeen_;
    }
    std::string error;
    auto list = read(error);
    if (!list) {
        log(core::LogLevel::warning, "could not enumerate the sound devices: " + error);
        return lastSeen_;
    }
    lastSeen_ = described(std::move(*list));
    return lastSeen_;
}

void SoundDeviceRules::deviceStoppedWorking(core::DeviceRole role) {
    log(core::LogLevel::warning, "the " + std::string(core::toString(role)) + " device stopped working");
    if (lostPending_.exchange(true)) {
        return;
    }
    post_([this, role] {
        lostPending_.exchange(false);
        if (lost_) {
            lost_(role);
        }
    });
}

void SoundDeviceRules::machineDevicesChanged() {
    post_([this] {
        if (held_()) {
            changeDeferred_ = true;
            return;
        }
        changeDeferred_ = false;
        if (changed_) {
            changed_();
        }
    });
}

int SoundDeviceRules::deviceToSet(core::DeviceSelection& selection, std::size_t deviceCount, int fallback) {
    if (selection.index && *selection.index < deviceCount) {
        return static_cast<int>(*selection.index);
    }
    if (selection.index) {
        selection.use = core::DeviceUse::missing;
        selection.index.reset();
    }
    return fallback;
}

bool SoundDeviceRules::openFailed(core::DeviceSelection& selection) {
    if (!selection.index) {
        return false;
    }
    selection.use = core::DeviceUse::missing;
    selection.index.reset();
    return true;
}

bool SoundDeviceRules::placeRinger(core::AudioApplyResult& result, std::size_t deviceCount) {
    if (result.separateRinger && result.ringer.index && *result.ringer.index < deviceCount) {
        const auto index = static_cast<int>(*result.ringer.index);
        if (index == ringerIndex_) {
            return false;
        }
        ringerIndex_ = index;
        return true;
    }
    if (result.separateRinger) {
        // Its device is gone: the ringer rings with the conversation.
        result.separateRinger = false;
        result.ringer.use = core::DeviceUse::missing;
        result.ringer.index.reset();
    }
    ringerIndex_ = -1;
    return true;
}

std::string SoundDeviceRules::appliedLine(const core::AudioApplyResult& result) {
    std::string line = "microphone " + std::string(core::toString(result.microphone.use)) + ", speakers " +
                       std::string(core::toString(result.speakers.use)) + ", ringer " +
                       std::string(core::toString(result.ringer.use));
    if (result.separateRinger) {
        line += " on its own device";
    }
    return line;
}

std::vector<core::AudioDeviceInfo> described(std::vector<core::AudioDeviceInfo> devices) {
    return devices;
}

std::string asText(std::string text) {
    return text;
}

}  // namespace tovalin::sip
