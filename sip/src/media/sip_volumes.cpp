// Volumes and the level meter over the conference bridge. The microphone volume is slot 0's
// level into the bridge; the speaker volume is each call's level into the bridge, so it reaches
// the speakers and every other call of a conference alike.
#include <chrono>

#include "signalling/backend_impl.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, component, message);
}

// Takes slot 0's frames so the bridge reads the microphone, and gives nothing back.
class MeterPort final : public MediaPort {
public:
    explicit MeterPort(unsigned rate) : rate_(rate) {}
    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t>) override { return false; }
    void put(std::span<const int16_t>, bool) override {}

private:
    unsigned rate_;
};

}  // namespace

core::Volumes SipBackend::Impl::currentVolumes() const {
    std::lock_guard lock(volumesLock);
    return volumes;
}

void SipBackend::Impl::applyConversationLevel(Call& call) {
    const int slot = call.conferenceSlot();
    if (slot < 0) {
        return;
    }
    if (const int err = bridge.adjustRxLevel(slot, core::volumeGain(currentVolumes().speakers)); err != 0) {
        log(core::LogLevel::warning, "could not set the call volume: " + std::to_string(-err));
    }
}

void SipBackend::Impl::openMeter() {
    if (meterSlot >= 0 || !started) {
        return;
    }
    if (nullDevice.load()) {
        log(core::LogLevel::debug, "no level to meter: the null audio device is in use");
        return;
    }
    SoundDeviceRules::OneReason reason(rules);
    const auto began = std::chrono::steady_clock::now();
    auto meter = std::make_shared<MeterPort>(bridge.clockRate());
    const int slot = bridge.addPort(meter);
    if (slot < 0) {
        log(core::LogLevel::warning, "the level meter would not start: addPort " + std::to_string(-slot));
        return;
    }
    if (const int err = bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot); err != 0) {
        bridge.removePort(slot);
        log(core::LogLevel::warning, "the level meter would not start: connect " + std::to_string(-err));
        return;
    }
    meterPort = std::move(meter);
    meterSlot = slot;
    reason.handOver();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    log(core::LogLevel::info,
        "opened the sound device for the level meter in " + std::to_string(took.count()) + " ms");
}

void SipBackend::Impl::closeMeter() {
    if (meterSlot < 0) {
        return;
    }
    bridge.disconnect(ConferenceBridge::kSoundDeviceSlot, meterSlot);
    bridge.removePort(meterSlot);
    meterSlot = -1;
    meterPort.reset();
    rules.releaseReason();
}

void SipBackend::applyVolumes(const core::Volumes& volumes) {
    Impl* impl = impl_.get();
    {
        std::lock_guard lock(impl->volumesLock);
        impl->volumes = volumes;
    }
    if (!impl->started || impl->nullDevice.load()) {
        return;
    }
    if (const int err = impl->bridge.adjustRxLevel(ConferenceBridge::kSoundDeviceSlot,
                                                   core::volumeGain(volumes.microphone));
        err != 0) {
        log(core::LogLevel::warning, "could not set the microphone volume: " + std::to_string(-err));
    }
    // The calls and the taps live on the stack thread; the taps undo the new levels.
    impl->stack.post([impl] {
        for (auto& [id, call] : impl->calls) {
            impl->applyConversationLevel(*call);
        }
        impl->refreshSignalTaps();
        impl->refreshRecordingTaps();
    });
    impl->applyToneVolume();
    log(core::LogLevel::debug, "volumes: microphone " + std::to_string(volumes.microphone) + ", speakers " +
                                   std::to_string(volumes.speakers) + ", ring " + std::to_string(volumes.ring) +
                                   ", other " + std::to_string(volumes.notifications));
}

void SipBackend::startMetering() {
    impl_->openMeter();
}

void SipBackend::stopMetering() {
    impl_->closeMeter();
}

bool SipBackend::metering() const {
    return impl_->meterSlot >= 0;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> SipBackend::audioLevels() {
    if (!impl_->started || impl_->nullDevice.load()) {
        return std::nullopt;
    }
    const std::optional<SignalLevels> levels = impl_->bridge.signalLevels(ConferenceBridge::kSoundDeviceSlot);
    if (!levels) {
        return std::nullopt;
    }
    return std::make_pair(levels->received, levels->transmitted);
}

std::optional<float> SipBackend::microphoneLevelOnThePort() const {
    if (!impl_->started || impl_->nullDevice.load()) {
        return std::nullopt;
    }
    return impl_->bridge.rxLevel(ConferenceBridge::kSoundDeviceSlot);
}

}  // namespace tovalin::sip
