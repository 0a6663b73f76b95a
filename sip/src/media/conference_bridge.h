#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "media/media_port.h"

namespace tovalin::sip {

// The levels of a slot's last frame, 0 (silence) to 127 (full scale), on the logarithmic scale of a
// mu-law byte: what the slot gave the bridge and what the bridge gave it.
struct SignalLevels {
    unsigned received = 0;
    unsigned transmitted = 0;
};

// The conference bridge: numbered slots, each holding a port; audio flows only along the one-way
// connections made from a source slot to a sink slot. Each tick every slot that feeds someone gives
// one frame (scaled by its receive level), and every slot is handed the saturated sum of the slots
// connected into it (scaled by its transmit level). Slot 0 is the sound device; it records and plays
// silence until a device port is attached.
class ConferenceBridge {
public:
    static constexpr int kMaxSlots = 256;
    static constexpr int kSoundDeviceSlot = 0;

    explicit ConferenceBridge(unsigned clockRate = 16000, unsigned frameMilliseconds = 20);
    ~ConferenceBridge();

    ConferenceBridge(const ConferenceBridge&) = delete;
    ConferenceBridge& operator=(const ConferenceBridge&) = delete;

    unsigned clockRate() const { return clockRate_; }
    unsigned samplesPerFrame() const { return samplesPerFrame_; }
    std::chrono::microseconds framePeriod() const { return framePeriod_; }

    // The new port's slot, or a negative errno: -EINVAL (no port, or a rate whose frame is not a
    // whole number of samples), -ENOSPC (every slot taken), -ENOMEM (no resampler).
    int addPort(std::shared_ptr<MediaPort> port);
    // Puts the port (null: silence) behind slot 0; its connections stay. 0 or a negative errno.
    int attachSoundDevice(std::shared_ptr<MediaPort> port);
    // The port behind slot 0; null while it is silent.
    std::shared_ptr<MediaPort> soundDevicePort() const;
    // Frees the slot and every connection to or from it; 0 or -EINVAL (slot 0 or no such slot).
    int removePort(int slot);

    // 0 or -EINVAL when either slot is empty. Connecting twice is harmless; a slot may feed itself.
    int connect(int source, int sink);
    int disconnect(int source, int sink);
    bool isConnected(int source, int sink) const;

    // Gain of the slot's signal into the bridge (receive) and of the mix handed to it (transmit):
    // 1.0 leaves it unchanged, 0 silences it. 0 or -EINVAL.
    int adjustRxLevel(int slot, float gain);
    int adjustTxLevel(int slot, float gain);
    std::optional<float> rxLevel(int slot) const;
    std::optional<SignalLevels> signalLevels(int slot) const;
    // Every level back to silence, when the clock stops and no tick will.
    void quietLevels();

    // What the bridge needs from outside now: a clock while it holds any port besides slot 0's,
    // and the sound device while anything is connected to or from slot 0.
    struct Demand {
        bool clock = false;
        bool soundDevice = false;
        friend bool operator==(const Demand&, const Demand&) = default;
    };
    Demand demand() const;
    // Told after a change that moved the demand, on the thread that made it and outside the
    // bridge's lock; it reads demand() for the answer, so a late call never acts on a stale one.
    // Set before the bridge is shared.
    void setDemandListener(std::function<void()> listener);

    // One frame period. Only one thread at a time ticks a bridge (its clock).
    void tick();
    std::uint64_t ticks() const { return ticks_.load(std::memory_order_relaxed); }
    // Returns once no tick still runs on wiring older than the latest change, so whatever a removed
    // port wrote into may be freed. Never call it from the clock thread.
    void settle() const;

private:
    struct Slot;
    using SourceSet = std::bitset<kMaxSlots>;
    // What one tick needs to know about the wiring; plain data, copied without allocating.
    struct Wiring {
        std::array<Slot*, kMaxSlots> slots{};
        std::array<SourceSet, kMaxSlots> sourcesOf{};  // per sink: the slots connected into it
        SourceSet feedsSomeone;
        int used = 0;                                  // one past the highest occupied slot
    };

    std::shared_ptr<Slot> makeSlot(std::shared_ptr<MediaPort> port, int& error) const;
    bool validLocked(int slot) const;
    void recomputeFeedsLocked();
    void publishLocked();
    void releaseRetiredLocked();
    // Notes the demand of the pending wiring; true when it moved.
    bool demandMovedLocked();
    void tellDemand(bool moved) const;
    void pullWiringIfChanged();

    const unsigned clockRate_;
    const unsigned samplesPerFrame_;
    const std::chrono::microseconds framePeriod_;

    // Wiring changes are made under `mutex_` in `pending_` and published by bumping `version_`; the
    // tick copies them under the same lock only when the version moved, so a tick takes the lock
    // once per change and never waits on a caller otherwise. A lock rather than a pointer swap keeps
    // every byte preallocated: no snapshot is made or freed on the clock thread.
    mutable std::mutex mutex_;
    Wiring pending_;
    std::array<std::shared_ptr<Slot>, kMaxSlots> owned_;
    // Slots removed while a tick may still use them; freed once the tick has taken a later wiring.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Slot>>> retired_;
    std::atomic<std::uint64_t> version_{1};
    std::atomic<std::uint64_t> applied_{0};
    std::atomic<unsigned> demand_{0};  // bits: 1 clock, 2 sound device
    std::function<void()> demandListener_;

    // Clock thread only.
    Wiring live_;
    std::uint64_t liveVersion_ = 0;
    std::vector<int32_t> mix_;
    std::vector<int16_t> out_;
    std::atomic<std::uint64_t> ticks_{0};
    std::atomic<bool> ticking_{false};
};

}  // namespace tovalin::sip
