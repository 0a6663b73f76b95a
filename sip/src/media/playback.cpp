// Playback through the sound device: the port the bridge pulls a source through, and the backend's
// face for it.
#include "media/playback.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "signalling/backend_impl.h"
#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "devices/sound_device_rules.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

// Pulls the source on the bridge's clock thread, one frame a tick at the source's own rate; what
// the source no longer fills is silence until the playback is stopped.
class PlaybackPort final : public MediaPort {
public:
    PlaybackPort(unsigned rate, core::IPlaybackSource* source) : rate_(rate), source_(source) {}

    unsigned clockRate() const override { return rate_; }

    bool get(std::span<int16_t> frame) override {
        const auto given = static_cast<std::size_t>(std::min<std::uint64_t>(source_->pull(frame), frame.size()));
        std::fill(frame.begin() + static_cast<std::ptrdiff_t>(given), frame.end(), int16_t{0});
        return true;
    }

    void put(std::span<const int16_t>, bool) override {}

private:
    const unsigned rate_;
    core::IPlaybackSource* const source_;
};

namespace {

void refused(const char* what, int error) {
    core::Logger::instance().log(core::LogLevel::warning, "sip",
                                 std::string("the recording will not play: ") + what + " " +
                                     std::to_string(error < 0 ? -error : error));
}

}  // namespace

Playback::Playback(ConferenceBridge& bridge) : bridge_(bridge) {}

Playback::~Playback() {
    close();
}

void Playback::setReasons(SoundDeviceRules* rules) {
    rules_ = rules;
}

void Playback::playFrom(core::IPlaybackSource* source, bool devicePlays) {
    const bool plays = source != nullptr && devicePlays;
    // Counted before the old playback goes, so replacing one never tells the device it is unwanted
    // in between; only stopping counts nothing, so it never tells the device it is wanted either.
    std::optional<SoundDeviceRules::OneReason> reason;
    if (plays && rules_ != nullptr) {
        reason.emplace(*rules_);
    }
    close();
    if (!plays) {
        return;
    }
    const unsigned rate = source->sampleRate() != 0 ? source->sampleRate() : bridge_.clockRate();
    auto port = std::make_shared<PlaybackPort>(rate, source);
    const int slot = bridge_.addPort(port);
    if (slot < 0) {
        refused("addPort", slot);
        return;
    }
    if (const int error = bridge_.connect(slot, ConferenceBridge::kSoundDeviceSlot); error != 0) {
        refused("connect", error);
        bridge_.removePort(slot);
        return;
    }
    port_ = std::move(port);
    slot_ = slot;
    if (reason) {
        reason->handOver();
        reasonHeldOn_ = rules_;
    }
}

void Playback::close() {
    if (!port_) {
        return;
    }
    bridge_.removePort(slot_);
    // The source must not be pulled once its owner was told the playback stopped.
    bridge_.settle();
    port_.reset();
    slot_ = -1;
    if (SoundDeviceRules* rules = std::exchange(reasonHeldOn_, nullptr)) {
        rules->releaseReason();
    }
}

void SipBackend::playFrom(core::IPlaybackSource* source) {
    // The null device plays nothing, so a playback there would only hold the device for nothing.
    impl_->playback.playFrom(source, impl_->started.load() && !impl_->nullDevice.load());
}

std::uint32_t SipBackend::playbackRate() const {
    return impl_->bridge.clockRate();
}

}  // namespace tovalin::sip
