#include "tovalin/core/recording/recording_rings.h"

#include <algorithm>

#include "recording/ring_memory.h"

namespace tovalin::core {

namespace {

constexpr std::uint32_t kDefaultRate = 16000;
constexpr std::uint32_t kLeastSeconds = 30;
constexpr std::size_t kLeastSlots = 256;
constexpr std::uint32_t kListeningSeconds = 4;
constexpr std::size_t kListeningRuns = 64;

std::uint32_t rateOrDefault(std::uint32_t rate) {
    return rate == 0 ? kDefaultRate : rate;
}

// A rate below 50 Hz would give frames of 0 samples and a division by zero in the slot count.
std::uint32_t frameOrDefault(std::uint32_t frame, std::uint32_t rate) {
    return frame != 0 ? frame : std::max<std::uint32_t>(1, rate / 50);
}

}  // namespace

RecordingRing::RecordingRing(std::size_t sampleCapacity, std::size_t slotCount)
    : samples_(ringSize(sampleCapacity), 0),
      slots_(ringSize(slotCount)),
      sampleMask_(samples_.size() - 1),
      slotMask_(slots_.size() - 1) {}

void RecordingRing::write(std::uint64_t at, const std::int16_t* samples, std::size_t count) {
    if (first.load(std::memory_order_relaxed) == kNone) {
        first.store(at, std::memory_order_relaxed);
    }
    lastEnd.store(at + count, std::memory_order_relaxed);
    if (samples == nullptr || count == 0) {
        return;
    }
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t framesWritten = framesWritten_.load(std::memory_order_relaxed);
    const std::uint64_t used = written - readPosition_.load(std::memory_order_acquire);
    const bool slotsFull = framesWritten - framesRead_.load(std::memory_order_acquire) >= slots_.size();
    if (count > samples_.size() - used || slotsFull) {
        dropped.fetch_add(count, std::memory_order_relaxed);
        return;
    }
    copyIntoRing(samples_, sampleMask_, written, samples, count);
    slots_[framesWritten & slotMask_] = Slot{at, written, count};
    written_.store(written + count, std::memory_order_release);
    framesWritten_.store(framesWritten + 1, std::memory_order_release);
}

bool RecordingRing::read(Frame& frame, std::span<std::int16_t> destination) {
    const std::uint64_t framesRead = framesRead_.load(std::memory_order_relaxed);
    if (framesRead == framesWritten_.load(std::memory_order_acquire)) {
        return false;
    }
    const Slot slot = slots_[framesRead & slotMask_];
    bool copied = false;
    if (slot.count > destination.size()) {
        dropped.fetch_add(slot.count, std::memory_order_relaxed);
    } else {
        copyOutOfRing(samples_, sampleMask_, slot.offset, destination.data(), static_cast<std::size_t>(slot.count));
        frame = Frame{slot.at, slot.count};
        copied = true;
    }
    readPosition_.store(slot.offset + slot.count, std::memory_order_release);
    framesRead_.store(framesRead + 1, std::memory_order_release);
    return copied;
}

void RecordingRing::restart() {
    written_.store(0);
    readPosition_.store(0);
    framesWritten_.store(0);
    framesRead_.store(0);
    lastEnd.store(0);
    dropped.store(0);
    first.store(kNone);
}

std::uint64_t RecordingRing::waiting() const {
    // Read first: it never passes written, so the difference cannot wrap.
    const std::uint64_t read = readPosition_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
}

RecordingFeed::RecordingFeed(std::uint32_t rate, std::uint32_t frame, std::uint32_t buffered)
    : sampleRate(rateOrDefault(rate)),
      frameSize(frameOrDefault(frame, rateOrDefault(rate))),
      seconds(std::max(buffered, kLeastSeconds)),
      near(ringSamples(), ringSlots()),
      far(ringSamples(), ringSlots()) {}

std::size_t RecordingFeed::ringSamples() const {
    return static_cast<std::size_t>(sampleRate) * seconds;
}

std::size_t RecordingFeed::ringSlots() const {
    return std::max(kLeastSlots, ringSamples() / frameSize);
}

RecordingRing* RecordingFeed::openStem(const std::string& name) {
    std::lock_guard lock(stemsLock);
    for (const Slot& slot : stemRings) {
        if (slot.name == name) {
            return slot.ring.get();
        }
    }
    stemRings.push_back(Slot{name, std::make_unique<RecordingRing>(ringSamples(), ringSlots())});
    return stemRings.back().ring.get();
}

std::vector<RecordingFeed::Stem> RecordingFeed::stems() const {
    std::lock_guard lock(stemsLock);
    std::vector<Stem> copy;
    copy.reserve(stemRings.size());
    for (const Slot& slot : stemRings) {
        copy.push_back(Stem{slot.name, slot.ring.get()});
    }
    return copy;
}

void RecordingFeed::openListening() {
    std::lock_guard lock(stemsLock);
    if (!listeningNear) {
        listeningNear = std::make_unique<RealtimeRing>(static_cast<std::size_t>(sampleRate) * kListeningSeconds,
                                                       kListeningRuns);
    }
    if (!listeningFar) {
        listeningFar = std::make_unique<RealtimeRing>(static_cast<std::size_t>(sampleRate) * kListeningSeconds,
                                                      kListeningRuns);
    }
    listening.store(true);
}

void RecordingFeed::restart() {
    near.restart();
    far.restart();
    listening.store(false);
    std::lock_guard lock(stemsLock);
    if (listeningNear) {
        listeningNear->restart();
    }
    if (listeningFar) {
        listeningFar->restart();
    }
    stemRings.clear();
}

}  // namespace tovalin::core
