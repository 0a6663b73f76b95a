#include "media/conference_bridge.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

#include <speex/speex_resampler.h>

namespace tovalin::sip {

namespace {

// Speex's "VoIP" quality: good enough for speech, cheap enough for many calls per tick.
constexpr int kResamplerQuality = SPEEX_RESAMPLER_QUALITY_VOIP;

// The mean magnitude on the mu-law scale (0..127): the scale the level meters read.
unsigned levelOf(std::span<const int16_t> frame) {
    if (frame.empty()) {
        return 0;
    }
    long long sum = 0;
    for (const int16_t sample : frame) {
        sum += std::abs(static_cast<int>(sample));
    }
    int magnitude = static_cast<int>(sum / static_cast<long long>(frame.size()));
    magnitude = std::min(magnitude, 32635) + 0x84;
    int exponent = 7;
    for (int mask = 0x4000; (magnitude & mask) == 0 && exponent > 0; mask >>= 1) {
        --exponent;
    }
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<unsigned>((exponent << 4) | mantissa);
}

int16_t saturate(float value) {
    return static_cast<int16_t>(std::lrint(std::clamp(value, -32768.0f, 32767.0f)));
}

int16_t saturate(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767));
}

void applyGain(std::span<int16_t> frame, float gain) {
    if (gain == 1.0f) {
        return;
    }
    for (int16_t& sample : frame) {
        sample = saturate(static_cast<float>(sample) * gain);
    }
}

// Resamples one frame; a resampler that gives fewer samples (its start-up delay) leaves silence.
void resample(SpeexResamplerState* resampler, std::span<const int16_t> in, std::span<int16_t> out) {
    if (resampler == nullptr) {
        const std::size_t n = std::min(in.size(), out.size());
        std::copy_n(in.begin(), n, out.begin());
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), int16_t{0});
        return;
    }
    auto inLength = static_cast<spx_uint32_t>(in.size());
    auto outLength = static_cast<spx_uint32_t>(out.size());
    speex_resampler_process_int(resampler, 0, in.data(), &inLength, out.data(), &outLength);
    std::fill(out.begin() + outLength, out.end(), int16_t{0});
}

}  // namespace

struct ConferenceBridge::Slot {
    std::shared_ptr<MediaPort> port;
    SpeexResamplerState* fromPort = nullptr;
    SpeexResamplerState* toPort = nullptr;
    std::vector<int16_t> portFrame;  // at the port's rate
    std::vector<int16_t> frame;      // at the bridge's rate: what the slot gave this tick
    bool hadAudio = false;           // clock thread only
    std::atomic<float> rxGain{1.0f};
    std::atomic<float> txGain{1.0f};
    std::atomic<unsigned> rxSignal{0};
    std::atomic<unsigned> txSignal{0};

    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
        if (fromPort != nullptr) {
            speex_resampler_destroy(fromPort);
        }
        if (toPort != nullptr) {
            speex_resampler_destroy(toPort);
        }
    }
};

ConferenceBridge::ConferenceBridge(unsigned clockRate, unsigned frameMilliseconds)
    : clockRate_(clockRate == 0 ? 16000 : clockRate),
      samplesPerFrame_(clockRate_ * (frameMilliseconds == 0 ? 20 : frameMilliseconds) / 1000),
      framePeriod_(std::chrono::microseconds(1000000ULL * samplesPerFrame_ / clockRate_)),
      mix_(samplesPerFrame_),
      out_(samplesPerFrame_) {
    retired_.reserve(kMaxSlots);
    int error = 0;
    std::lock_guard lock(mutex_);
    owned_[kSoundDeviceSlot] = makeSlot(nullptr, error);
    pending_.slots[kSoundDeviceSlot] = owned_[kSoundDeviceSlot].get();
    pending_.used = 1;
    publishLocked();
}

ConferenceBridge::~ConferenceBridge() = default;

std::shared_ptr<ConferenceBridge::Slot> ConferenceBridge::makeSlot(std::shared_ptr<MediaPort> port,
                                                                   int& error) const {
    auto slot = std::make_shared<Slot>();
    slot->frame.assign(samplesPerFrame_, 0);
    if (!port) {
        slot->portFrame.assign(samplesPerFrame_, 0);
        return slot;
    }
    const unsigned rate = port->clockRate();
    const unsigned long long scaled = 1ULL * rate * samplesPerFrame_;
    if (rate == 0 || scaled % clockRate_ != 0) {
        error = -EINVAL;
        return nullptr;
    }
    slot->portFrame.assign(scaled / clockRate_, 0);
    if (rate != clockRate_) {
        int status = 0;
        slot->fromPort = speex_resampler_init(1, rate, clockRate_, kResamplerQuality, &status);
        slot->toPort = speex_resampler_init(1, clockRate_, rate, kResamplerQuality, &status);
        if (slot->fromPort == nullptr || slot->toPort == nullptr) {
            error = -ENOMEM;
            return nullptr;
        }
    }
    slot->port = std::move(port);
    return slot;
}

int ConferenceBridge::addPort(std::shared_ptr<MediaPort> port) {
    if (!port) {
        return -EINVAL;
    }
    int error = 0;
    auto slot = makeSlot(std::move(port), error);  // allocates outside the lock
    if (!slot) {
        return error;
    }
    int index = 1;
    bool moved = false;
    {
        std::lock_guard lock(mutex_);
        releaseRetiredLocked();
        while (index < kMaxSlots && owned_[index]) {
            ++index;
        }
        if (index == kMaxSlots) {
            return -ENOSPC;
        }
        pending_.slots[index] = slot.get();
        owned_[index] = std::move(slot);
        pending_.used = std::max(pending_.used, index + 1);
        publishLocked();
        moved = demandMovedLocked();
    }
    tellDemand(moved);
    return index;
}

int ConferenceBridge::attachSoundDevice(std::shared_ptr<MediaPort> port) {
    int error = 0;
    auto slot = makeSlot(std::move(port), error);
    if (!slot) {
        return error;
    }
    std::lock_guard lock(mutex_);
    releaseRetiredLocked();
    auto& previous = owned_[kSoundDeviceSlot];
    slot->rxGain.store(previous->rxGain.load());
    slot->txGain.store(previous->txGain.load());
    pending_.slots[kSoundDeviceSlot] = slot.get();
    std::shared_ptr<Slot> old = std::exchange(previous, std::move(slot));
    publishLocked();
    retired_.emplace_back(version_.load(), std::move(old));
    return 0;
}

std::shared_ptr<MediaPort> ConferenceBridge::soundDevicePort() const {
    std::lock_guard lock(mutex_);
    return owned_[kSoundDeviceSlot]->port;
}

int ConferenceBridge::removePort(int slot) {
    bool moved = false;
    {
        std::lock_guard lock(mutex_);
        releaseRetiredLocked();
        if (slot == kSoundDeviceSlot || !validLocked(slot)) {
            return -EINVAL;
        }
        pending_.slots[slot] = nullptr;
        pending_.sourcesOf[slot].reset();
        for (auto& sources : pending_.sourcesOf) {
            sources.reset(slot);
        }
        recomputeFeedsLocked();
        while (pending_.used > 1 && pending_.slots[pending_.used - 1] == nullptr) {
            --pending_.used;
        }
        publishLocked();
        retired_.emplace_back(version_.load(), std::move(owned_[slot]));
        moved = demandMovedLocked();
    }
    tellDemand(moved);
    return 0;
}

int ConferenceBridge::connect(int source, int sink) {
    bool moved = false;
    {
        std::lock_guard lock(mutex_);
        if (!validLocked(source) || !validLocked(sink)) {
            return -EINVAL;
        }
        if (pending_.sourcesOf[sink].test(source)) {
            return 0;
        }
        pending_.sourcesOf[sink].set(source);
        pending_.feedsSomeone.set(source);
        publishLocked();
        moved = demandMovedLocked();
    }
    tellDemand(moved);
    return 0;
}

int ConferenceBridge::disconnect(int source, int sink) {
    bool moved = false;
    {
        std::lock_guard lock(mutex_);
        if (!validLocked(source) || !validLocked(sink)) {
            return -EINVAL;
        }
        if (!pending_.sourcesOf[sink].test(source)) {
            return 0;
        }
        pending_.sourcesOf[sink].reset(source);
        recomputeFeedsLocked();
        publishLocked();
        moved = demandMovedLocked();
    }
    tellDemand(moved);
    return 0;
}

ConferenceBridge::Demand ConferenceBridge::demand() const {
    const unsigned bits = demand_.load(std::memory_order_acquire);
    return Demand{(bits & 1U) != 0, (bits & 2U) != 0};
}

void ConferenceBridge::setDemandListener(std::function<void()> listener) {
    demandListener_ = std::move(listener);
}

bool ConferenceBridge::demandMovedLocked() {
    const bool clock = pending_.used > 1;
    const bool soundDevice =
        pending_.sourcesOf[kSoundDeviceSlot].any() || pending_.feedsSomeone.test(kSoundDeviceSlot);
    const unsigned bits = (clock ? 1U : 0U) | (soundDevice ? 2U : 0U);
    return demand_.exchange(bits, std::memory_order_acq_rel) != bits;
}

void ConferenceBridge::tellDemand(bool moved) const {
    if (moved && demandListener_) {
        demandListener_();
    }
}

bool ConferenceBridge::isConnected(int source, int sink) const {
    std::lock_guard lock(mutex_);
    return validLocked(source) && validLocked(sink) && pending_.sourcesOf[sink].test(source);
}

int ConferenceBridge::adjustRxLevel(int slot, float gain) {
    std::lock_guard lock(mutex_);
    if (!validLocked(slot) || !(gain >= 0.0f)) {
        return -EINVAL;
    }
    owned_[slot]->rxGain.store(gain);
    return 0;
}

int ConferenceBridge::adjustTxLevel(int slot, float gain) {
    std::lock_guard lock(mutex_);
    if (!validLocked(slot) || !(gain >= 0.0f)) {
        return -EINVAL;
    }
    owned_[slot]->txGain.store(gain);
    return 0;
}

std::optional<float> ConferenceBridge::rxLevel(int slot) const {
    std::lock_guard lock(mutex_);
    if (!validLocked(slot)) {
        return std::nullopt;
    }
    return owned_[slot]->rxGain.load();
}

std::optional<SignalLevels> ConferenceBridge::signalLevels(int slot) const {
    std::lock_guard lock(mutex_);
    if (!validLocked(slot)) {
        return std::nullopt;
    }
    return SignalLevels{owned_[slot]->rxSignal.load(std::memory_order_relaxed),
                        owned_[slot]->txSignal.load(std::memory_order_relaxed)};
}

void ConferenceBridge::quietLevels() {
    std::lock_guard lock(mutex_);
    for (const auto& slot : owned_) {
        if (slot) {
            slot->rxSignal.store(0, std::memory_order_relaxed);
            slot->txSignal.store(0, std::memory_order_relaxed);
        }
    }
}

bool ConferenceBridge::validLocked(int slot) const {
    return slot >= 0 && slot < kMaxSlots && owned_[slot] != nullptr;
}

void ConferenceBridge::recomputeFeedsLocked() {
    pending_.feedsSomeone.reset();
    for (const SourceSet& sources : pending_.sourcesOf) {
        pending_.feedsSomeone |= sources;
    }
}

void ConferenceBridge::publishLocked() {
    version_.fetch_add(1, std::memory_order_release);
}

void ConferenceBridge::releaseRetiredLocked() {
    const std::uint64_t applied = applied_.load(std::memory_order_acquire);
    std::erase_if(retired_, [applied](const auto& entry) { return entry.first <= applied; });
}

void ConferenceBridge::pullWiringIfChanged() {
    if (version_.load(std::memory_order_acquire) == liveVersion_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        live_ = pending_;
        liveVersion_ = version_.load(std::memory_order_relaxed);
    }
    applied_.store(liveVersion_, std::memory_order_release);
}

void ConferenceBridge::settle() const {
    const std::uint64_t wanted = version_.load();
    while (ticking_.load() && applied_.load() < wanted) {
        std::this_thread::yield();
    }
}

void ConferenceBridge::tick() {
    // Raised before the wiring is read, so settle() cannot miss a tick that took the old one.
    ticking_.store(true);
    pullWiringIfChanged();
    const int used = live_.used;
    const std::size_t frameLength = samplesPerFrame_;

    for (int index = 0; index < used; ++index) {
        Slot* slot = live_.slots[index];
        if (slot == nullptr) {
            continue;
        }
        slot->hadAudio = false;
        // A slot nobody listens to is not read: a player does not run ahead unheard.
        if (!slot->port || !live_.feedsSomeone.test(index) || !slot->port->get(slot->portFrame)) {
            slot->rxSignal.store(0, std::memory_order_relaxed);
            continue;
        }
        resample(slot->fromPort, slot->portFrame, slot->frame);
        applyGain(slot->frame, slot->rxGain.load(std::memory_order_relaxed));
        slot->rxSignal.store(levelOf(slot->frame), std::memory_order_relaxed);
        slot->hadAudio = true;
    }

    for (int sink = 0; sink < used; ++sink) {
        Slot* slot = live_.slots[sink];
        if (slot == nullptr) {
            continue;
        }
        const SourceSet& sources = live_.sourcesOf[sink];
        bool audio = false;
        if (sources.any()) {
            // Plain locals: the compiler may then assume the buffers do not overlap and vectorise.
            int32_t* mix = mix_.data();
            std::fill_n(mix, frameLength, 0);
            for (int source = 0; source < used; ++source) {
                const Slot* from = live_.slots[source];
                if (!sources.test(source) || from == nullptr || !from->hadAudio) {
                    continue;
                }
                audio = true;
                const int16_t* in = from->frame.data();
                for (std::size_t k = 0; k < frameLength; ++k) {
                    mix[k] += in[k];
                }
            }
        }
        if (!audio) {
            slot->txSignal.store(0, std::memory_order_relaxed);
            if (slot->port) {
                // Every port still gets its tick, so a stream keeps its timing while unheard.
                std::fill(slot->portFrame.begin(), slot->portFrame.end(), int16_t{0});
                slot->port->put(slot->portFrame, false);
            }
            continue;
        }
        const float gain = slot->txGain.load(std::memory_order_relaxed);
        const int32_t* mix = mix_.data();
        int16_t* out = out_.data();
        if (gain == 1.0f) {
            for (std::size_t k = 0; k < frameLength; ++k) {
                out[k] = saturate(mix[k]);
            }
        } else {
            for (std::size_t k = 0; k < frameLength; ++k) {
                out[k] = saturate(static_cast<float>(mix[k]) * gain);
            }
        }
        slot->txSignal.store(levelOf(out_), std::memory_order_relaxed);
        if (slot->port) {
            resample(slot->toPort, out_, slot->portFrame);
            slot->port->put(slot->portFrame, true);
        }
    }
    ticks_.fetch_add(1, std::memory_order_relaxed);
    ticking_.store(false);
}

}  // namespace tovalin::sip
