// Local tones: one sound file at a time played to our own side, on the speakers or on the
// separate ringer device, at one of the stored volumes.
#include <chrono>
#include <cstring>

#include "signalling/backend_impl.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {

namespace {

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "sip", message);
}

}  // namespace

float SipBackend::Impl::toneGain(core::ToneLevel level) const {
    const core::Volumes now = currentVolumes();
    switch (level) {
        case core::ToneLevel::speaker:
            return core::volumeGain(now.speakers);
        case core::ToneLevel::ring:
            return core::volumeGain(now.ring);
        default:
            return core::volumeGain(now.notifications);
    }
}

void SipBackend::Impl::applyToneVolume() {
    if (!started || !tonePlayer || !lastTone) {
        return;
    }
    if (const int error = bridge.adjustRxLevel(toneSlot, toneGain(lastTone->level)); error != 0) {
        log(core::LogLevel::warning, "could not set the tone volume: " + std::string(std::strerror(-error)));
    }
}

void SipBackend::Impl::startTone(const Tone& tone) {
    if (!started || nullDevice) {
        return;
    }
    stopTone();
    SoundDeviceRules::OneReason reason(rules);
    if (tone.loop) {
        onEndAction = nullptr;
    } else {
        onEndAction = [this] {
            stopTone();
            if (toneEnded) {
                toneEnded();
            }
        };
    }
    // The end is heard on the clock thread; the action in force when the task runs is the one
    // taken, so the end of a file replaced meanwhile acts on the tone playing then.
    auto player = std::make_shared<TonePlayer>([this] {
        loop.post([this] {
            if (onEndAction) {
                const auto action = onEndAction;  // stopping the tone clears the member
                action();
            }
        });
    });
    std::optional<std::string> failure = player->open(core::fromUtf8(tone.file), tone.loop, bridge.clockRate());
    int slot = -1;
    if (!failure) {
        slot = bridge.addPort(player);
        if (slot < 0) {
            failure = std::strerror(-slot);
        }
    }
    int sink = -1;
    if (!failure) {
        bridge.adjustRxLevel(slot, toneGain(tone.level));
        sink = toneDestination(tone.output);
        if (const int error = bridge.connect(slot, sink); error != 0) {
            failure = std::strerror(-error);
        }
    }
    if (failure) {
        log(core::LogLevel::warning, "could not play a tone: " + *failure);
        closeRinger();
        if (slot >= 0) {
            bridge.removePort(slot);
        }
        onEndAction = nullptr;
        return;
    }
    tonePlayer = std::move(player);
    toneSlot = slot;
    toneSink = sink;
    lastTone = tone;
    reason.handOver();
    log(core::LogLevel::info,
        "playing tone " + tone.file + " on the " + (ringer != nullptr ? "ringer" : "speakers"));
}

void SipBackend::Impl::stopTone() {
    if (!tonePlayer) {
        closeRinger();
        return;
    }
    bridge.disconnect(toneSlot, toneSink);
    bridge.removePort(toneSlot);
    tonePlayer.reset();
    toneSlot = -1;
    toneSink = -1;
    onEndAction = nullptr;
    lastTone.reset();
    closeRinger();
    rules.releaseReason();
    log(core::LogLevel::info, "stopped the tone");
}

int SipBackend::Impl::toneDestination(core::ToneOutput output) {
    const int index = rules.ringerIndex();
    if (output != core::ToneOutput::ringer || index < 0) {
        return ConferenceBridge::kSoundDeviceSlot;
    }
    if (ringer != nullptr) {
        return ringer->slot();
    }
    const auto from = std::chrono::steady_clock::now();
    const auto& seen = rules.lastSeen();
    std::optional<std::string> failure;
    if (static_cast<std::size_t>(index) >= seen.size()) {
        failure = "the device is no longer listed";
    } else {
        auto fresh = std::make_unique<RingerDevice>(bridge, listedSystem, seen[static_cast<std::size_t>(index)].name);
        failure = fresh->openForPlayback();
        if (!failure) {
            ringer = std::move(fresh);
        }
    }
    if (failure) {
        log(core::LogLevel::warning,
            "the ringer device would not open, ringing through the speakers instead: " + *failure);
        return ConferenceBridge::kSoundDeviceSlot;
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from).count();
    log(core::LogLevel::info, "opened the ringer device in " + std::to_string(took) + " ms");
    return ringer->slot();
}

void SipBackend::Impl::closeRinger() {
    if (ringer != nullptr) {
        ringer->close();
        ringer.reset();
    }
}

void SipBackend::startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level) {
    impl_->startTone(Impl::Tone{file, loop, output, level});
}

void SipBackend::stopTone() {
    impl_->stopTone();
}

void SipBackend::replayTone() {
    if (impl_->lastTone && impl_->lastTone->loop) {
        const Impl::Tone tone = *impl_->lastTone;
        impl_->startTone(tone);
    }
}

void SipBackend::setToneEndedCallback(std::function<void()> callback) {
    impl_->toneEnded = std::move(callback);
}

bool SipBackend::ringerOpen() const {
    return impl_->ringer != nullptr;
}

}  // namespace tovalin::sip
