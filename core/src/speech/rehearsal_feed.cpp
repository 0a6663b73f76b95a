#include "tovalin/core/speech/rehearsal_feed.h"

#include <algorithm>

namespace tovalin::core {
namespace {

constexpr std::uint32_t kDefaultRate = 16000;
constexpr std::size_t kRingSeconds = 4;
constexpr std::size_t kRingRuns = 64;
// No listener is handed a burst longer than this; a longer jump is skipped.
constexpr std::uint64_t kLongestBurstSeconds = 2;

// One channel of interleaved audio at the feed's rate.
std::vector<std::int16_t> channelAt(std::span<const std::int16_t> samples, std::uint32_t channels,
                                    std::uint32_t channel, std::uint32_t from, std::uint32_t to) {
    if (channel >= channels) {
        return {};
    }
    const std::size_t frames = samples.size() / channels;
    std::vector<std::int16_t> picked(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        picked[frame] = samples[frame * channels + channel];
    }
    if (from == 0 || to == 0 || from == to) {
        return picked;
    }
    std::vector<std::int16_t> converted;
    converted.reserve(resampledLength(picked.size(), from, to));
    ResampleState state;
    resample(state, picked, from, to, converted);
    return converted;
}

}  // namespace

struct RehearsalFeed::Held {
    explicit Held(std::uint32_t rate)
        : nearRing(std::size_t{rate} * kRingSeconds, kRingRuns), farRing(std::size_t{rate} * kRingSeconds, kRingRuns) {}

    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    RealtimeRing nearRing;
    RealtimeRing farRing;
    std::uint64_t played = 0;   // passed to the rings or skipped
    std::uint64_t sent = 0;     // written to the rings: the ring position of the next write
    std::uint64_t skipped = 0;
    std::uint64_t loaded = 0;
    bool oneSide = false;
    mutable std::mutex mutex;
};

RehearsalFeed::RehearsalFeed(std::uint32_t sampleRate)
    : held_(std::make_unique<Held>(sampleRate == 0 ? kDefaultRate : sampleRate)),
      rate_(sampleRate == 0 ? kDefaultRate : sampleRate) {}

RehearsalFeed::~RehearsalFeed() = default;

RealtimeRing& RehearsalFeed::nearListening() {
    return held_->nearRing;
}

RealtimeRing& RehearsalFeed::farListening() {
    return held_->farRing;
}

// Under the mutex.
void RehearsalFeed::startOver() {
    held_->played = 0;
    held_->sent = 0;
    held_->skipped = 0;
    held_->nearRing.restart();
    held_->farRing.restart();
}

void RehearsalFeed::expect(std::int64_t lengthMs, bool oneSide) {
    std::lock_guard lock(held_->mutex);
    startOver();
    held_->loaded = 0;
    held_->oneSide = oneSide;
    const std::uint64_t samples = lengthMs <= 0 ? 0 : static_cast<std::uint64_t>(lengthMs) * rate_ / 1000;
    held_->near.assign(samples, 0);
    held_->far.assign(samples, 0);
}

void RehearsalFeed::feedSides(std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
    std::lock_guard lock(held_->mutex);
    Held& held = *held_;
    const std::uint64_t room = held.far.size() - held.loaded;
    if (room == 0) {
        return;
    }
    const auto at = static_cast<std::ptrdiff_t>(held.loaded);
    std::uint64_t taken = 0;
    if (held.oneSide) {
        taken = std::min<std::uint64_t>(near.size(), room);
        std::copy_n(near.begin(), taken, held.far.begin() + at);
    } else {
        const std::span<const std::int16_t> farSide = far.empty() ? near : far;
        taken = std::min<std::uint64_t>(farSide.size(), room);
        std::copy_n(farSide.begin(), taken, held.far.begin() + at);
        const std::uint64_t nearRoom = held.near.size() > held.loaded ? held.near.size() - held.loaded : 0;
        std::copy_n(near.begin(), std::min({std::uint64_t{near.size()}, taken, nearRoom}), held.near.begin() + at);
    }
    held.loaded += taken;
}

void RehearsalFeed::loadSides(std::vector<std::int16_t> near, std::vector<std::int16_t> far) {
    std::lock_guard lock(held_->mutex);
    Held& held = *held_;
    held.near.clear();
    held.far.clear();
    startOver();
    if (far.empty()) {
        held.far = std::move(near);
        held.near.assign(held.far.size(), 0);
    } else {
        held.near = std::move(near);
        held.far = std::move(far);
    }
    held.loaded = held.far.size();
}

void RehearsalFeed::load(std::span<const std::int16_t> samples, std::uint32_t channels, std::uint32_t rate,
                         Sides sides) {
    std::lock_guard lock(held_->mutex);
    Held& held = *held_;
    held.near.clear();
    held.far.clear();
    startOver();
    held.loaded = 0;
    if (channels == 0 || samples.empty()) {
        return;
    }
    const std::uint32_t from = rate == 0 ? rate_ : rate;
    if (channels == 1 || sides != Sides::both) {
        held.far = channelAt(samples, channels, 0, from, rate_);
        held.near.assign(held.far.size(), 0);
    } else {
        held.near = channelAt(samples, channels, 0, from, rate_);
        held.far = channelAt(samples, channels, 1, from, rate_);
    }
    held.loaded = held.far.size();
}

void RehearsalFeed::upTo(std::int64_t playMs) {
    std::lock_guard lock(held_->mutex);
    Held& held = *held_;
    if (held.loaded == 0 || playMs < 0) {
        return;
    }
    const std::uint64_t target = std::min<std::uint64_t>(static_cast<std::uint64_t>(playMs) * rate_ / 1000, held.loaded);
    if (target <= held.played) {
        // A jump back: the next call continues from there.
        held.played = target;
        return;
    }
    const std::uint64_t step = target - held.played;
    if (step > kLongestBurstSeconds * rate_) {
        held.played = target;
        held.skipped += step;
        return;
    }
    // The ring position follows what was sent, not the recording's time, so skips and jumps back
    // leave no gap in the listeners' stream: their clock counts audio heard.
    held.farRing.write(held.sent, held.far.data() + held.played, step);
    if (held.near.size() >= target) {
        held.nearRing.write(held.sent, held.near.data() + held.played, step);
    } else {
        held.nearRing.write(held.sent, nullptr, step);
    }
    held.played = target;
    held.sent += step;
}

void RehearsalFeed::rewind() {
    std::lock_guard lock(held_->mutex);
    startOver();
}

bool RehearsalFeed::ready() const {
    std::lock_guard lock(held_->mutex);
    return held_->loaded > 0;
}

std::int64_t RehearsalFeed::length() const {
    std::lock_guard lock(held_->mutex);
    return static_cast<std::int64_t>(held_->loaded * 1000 / rate_);
}

std::uint64_t RehearsalFeed::sentSamples() const {
    std::lock_guard lock(held_->mutex);
    return held_->sent;
}

std::uint64_t RehearsalFeed::skippedSamples() const {
    std::lock_guard lock(held_->mutex);
    return held_->skipped;
}

}  // namespace tovalin::core
