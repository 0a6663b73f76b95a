#include "tovalin/core/speech/rehearsal_feed.h"

#include <algorithm>
#include <condition_variable>
#include <new>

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

    // The held sides: the sample at position p of the conversation sits at p modulo their size, for p
    // from `base` up to `loaded`.
    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    RealtimeRing nearRing;
    RealtimeRing farRing;
    std::uint64_t played = 0;   // passed to the rings or skipped
    std::uint64_t sent = 0;     // written to the rings: the ring position of the next write
    std::uint64_t skipped = 0;
    std::uint64_t base = 0;     // the oldest sample still held
    std::uint64_t loaded = 0;   // samples come so far
    std::uint64_t limit = 0;    // samples the conversation has
    std::uint64_t ticket = 0;   // whose blocks are taken
    bool oneSide = false;
    mutable std::mutex mutex;
    std::condition_variable moved;  // the playhead moved on, or the feeding ended
};

namespace {

void letGo(std::vector<std::int16_t>& samples) {
    std::vector<std::int16_t>().swap(samples);
}

}  // namespace

RehearsalFeed::RehearsalFeed(std::uint32_t sampleRate, std::uint32_t windowSeconds)
    : held_(std::make_unique<Held>(sampleRate == 0 ? kDefaultRate : sampleRate)),
      rate_(sampleRate == 0 ? kDefaultRate : sampleRate),
      window_(std::max<std::uint64_t>(std::uint64_t{windowSeconds} * rate_, 2)) {}

RehearsalFeed::~RehearsalFeed() {
    std::lock_guard lock(held_->mutex);
    ++held_->ticket;
    held_->moved.notify_all();
}

RealtimeRing& RehearsalFeed::nearListening() {
    return held_->nearRing;
}

RealtimeRing& RehearsalFeed::farListening() {
    return held_->farRing;
}

// Under the mutex: the playhead back at the start, and whoever feeds told to stop.
void RehearsalFeed::startOver() {
    held_->played = 0;
    held_->sent = 0;
    held_->skipped = 0;
    held_->nearRing.restart();
    held_->farRing.restart();
    ++held_->ticket;
    held_->moved.notify_all();
}

std::uint64_t RehearsalFeed::expect(std::int64_t lengthMs, bool oneSide) {
    std::lock_guard lock(held_->mutex);
    Held& held = *held_;
    startOver();
    held.oneSide = oneSide;
    held.base = 0;
    held.loaded = 0;
    held.limit = lengthMs <= 0 ? 0 : static_cast<std::uint64_t>(lengthMs) * rate_ / 1000;
    letGo(held.near);
    letGo(held.far);
    const std::uint64_t room = std::min(held.limit, window_);
    try {
        held.near.assign(room, 0);
        held.far.assign(room, 0);
    } catch (const std::bad_alloc&) {
        // Nothing held: the feeding is refused rather than the program ended.
        letGo(held.near);
        letGo(held.far);
        held.limit = 0;
    }
    return held.ticket;
}

// Under the mutex: the next samples of the block at `loaded`, in place of what lies a window behind.
void RehearsalFeed::copyIn(std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
    Held& held = *held_;
    const std::size_t room = held.far.size();
    for (std::size_t at = 0; at < far.size(); ++at) {
        const std::size_t slot = (held.loaded + at) % room;
        held.far[slot] = far[at];
        held.near[slot] = at < near.size() ? near[at] : 0;
    }
    held.loaded += far.size();
    held.base = held.loaded > room ? held.loaded - room : 0;
}

bool RehearsalFeed::feedSides(std::uint64_t ticket, std::span<const std::int16_t> near,
                              std::span<const std::int16_t> far) {
    std::unique_lock lock(held_->mutex);
    Held& held = *held_;
    const std::span<const std::int16_t> farSide = held.oneSide || far.empty() ? near : far;
    const std::span<const std::int16_t> nearSide = held.oneSide ? std::span<const std::int16_t>() : near;
    const std::uint64_t ahead = window_ / 2;
    std::size_t done = 0;
    while (done < farSide.size()) {
        held.moved.wait(lock, [&] {
            return held.ticket != ticket || held.far.empty() || held.loaded >= held.limit ||
                   held.loaded < held.played + ahead;
        });
        if (held.ticket != ticket || held.far.empty()) {
            return false;
        }
        if (held.loaded >= held.limit) {
            return true;
        }
        const std::size_t taken = std::min<std::uint64_t>(
            {farSide.size() - done, held.limit - held.loaded, held.played + ahead - held.loaded});
        copyIn(nearSide.size() > done ? nearSide.subspan(done) : std::span<const std::int16_t>(),
               farSide.subspan(done, taken));
        done += taken;
    }
    return true;
}

void RehearsalFeed::feedSides(std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(held_->mutex);
        ticket = held_->ticket;
    }
    (void)feedSides(ticket, near, far);
}

// Under the mutex: a whole conversation, held at once.
void RehearsalFeed::holdWhole(std::vector<std::int16_t> near, std::vector<std::int16_t> far) {
    Held& held = *held_;
    startOver();
    near.resize(far.size(), 0);
    held.near = std::move(near);
    held.far = std::move(far);
    held.base = 0;
    held.loaded = held.far.size();
    held.limit = held.loaded;
}

void RehearsalFeed::loadSides(std::vector<std::int16_t> near, std::vector<std::int16_t> far) {
    std::lock_guard lock(held_->mutex);
    letGo(held_->near);
    letGo(held_->far);
    if (far.empty()) {
        holdWhole({}, std::move(near));
    } else {
        holdWhole(std::move(near), std::move(far));
    }
}

void RehearsalFeed::load(std::span<const std::int16_t> samples, std::uint32_t channels, std::uint32_t rate,
                         Sides sides) {
    std::lock_guard lock(held_->mutex);
    letGo(held_->near);
    letGo(held_->far);
    if (channels == 0 || samples.empty()) {
        holdWhole({}, {});
        return;
    }
    const std::uint32_t from = rate == 0 ? rate_ : rate;
    if (channels == 1 || sides != Sides::both) {
        holdWhole({}, channelAt(samples, channels, 0, from, rate_));
    } else {
        holdWhole(channelAt(samples, channels, 0, from, rate_), channelAt(samples, channels, 1, from, rate_));
    }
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
        held.moved.notify_all();
        return;
    }
    // The ring position follows what was sent, not the recording's time, so skips and jumps back
    // leave no gap in the listeners' stream: their clock counts audio heard.
    const std::size_t room = held.far.size();
    for (std::uint64_t at = held.played; at < target;) {
        std::uint64_t count = 0;
        if (at < held.base) {
            // Let go already: heard as silence.
            static const std::vector<std::int16_t> silence(4096, 0);
            count = std::min<std::uint64_t>(std::min(target, held.base) - at, silence.size());
            held.farRing.write(held.sent, silence.data(), count);
            held.nearRing.write(held.sent, silence.data(), count);
        } else {
            const std::size_t slot = at % room;
            count = std::min<std::uint64_t>(target - at, room - slot);
            held.farRing.write(held.sent, held.far.data() + slot, count);
            held.nearRing.write(held.sent, held.near.data() + slot, count);
        }
        held.sent += count;
        at += count;
    }
    held.played = target;
    held.moved.notify_all();
}

void RehearsalFeed::rewind() {
    std::lock_guard lock(held_->mutex);
    startOver();
}

void RehearsalFeed::freshListening() {
    std::lock_guard lock(held_->mutex);
    held_->nearRing.restart();
    held_->farRing.restart();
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

std::size_t RehearsalFeed::heldBytes() const {
    std::lock_guard lock(held_->mutex);
    return (held_->near.capacity() + held_->far.capacity()) * sizeof(std::int16_t);
}

}  // namespace tovalin::core
