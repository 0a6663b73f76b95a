// Shared with the SIP backend, whose taps write these rings for the recorder to read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tovalin/core/speech/realtime_ring.h"

namespace tovalin::core {

// Timestamped blocks of 16-bit audio from one writer (an audio thread) to one reader (a recorder),
// without a lock. A block is stored whole or dropped and counted: the writer never waits.
class RecordingRing {
public:
    struct Slot {
        std::uint64_t at = 0;      // timestamp of the block's first sample
        std::uint64_t offset = 0;  // its place in the stream of stored samples
        std::uint64_t count = 0;
    };

    struct Frame {
        std::uint64_t at = 0;
        std::uint64_t count = 0;
    };

    static constexpr std::uint64_t kNone = ~std::uint64_t{0};

    // Each size is raised to a power of two, at least 1.
    RecordingRing(std::size_t sampleCapacity, std::size_t slotCount);

    RecordingRing(const RecordingRing&) = delete;
    RecordingRing& operator=(const RecordingRing&) = delete;

    // Writer only. Null samples or a count of 0 store nothing and only note that the side's clock
    // ran on to at + count.
    void write(std::uint64_t at, const std::int16_t* samples, std::size_t count);
    // Reader only. True when one block was copied and described; a block larger than the
    // destination is consumed, counted as dropped, and answers false.
    bool read(Frame& frame, std::span<std::int16_t> destination);
    // Neither side may be active.
    void restart();
    // Stored and not yet read.
    std::uint64_t waiting() const;

    std::size_t sampleCapacity() const { return samples_.size(); }
    std::size_t slotCount() const { return slots_.size(); }

    // Read by the recorder while the writer runs.
    std::atomic<std::uint64_t> first{kNone};   // timestamp of the first write since construction or restart
    std::atomic<std::uint64_t> lastEnd{0};     // at + count of the latest write, with or without samples
    std::atomic<std::uint64_t> dropped{0};     // both sides add

private:
    std::vector<std::int16_t> samples_;
    std::vector<Slot> slots_;
    std::uint64_t sampleMask_;
    std::uint64_t slotMask_;
    // The writer stores samples and slot before it publishes framesWritten_ (release); the reader
    // publishes readPosition_ and framesRead_ (release) only after copying, so the writer's
    // free-space test (acquire) never reuses samples still being copied.
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> readPosition_{0};
    std::atomic<std::uint64_t> framesWritten_{0};
    std::atomic<std::uint64_t> framesRead_{0};
};

// The rings one recording is fed through: near (this side's microphone), far (what the calls
// send), one stem ring per call, and on demand two live copies for a listener.
class RecordingFeed {
public:
    struct Slot {
        std::string name;
        std::unique_ptr<RecordingRing> ring;
    };

    struct Stem {
        std::string name;
        RecordingRing* ring = nullptr;
    };

    // A rate of 0 means 16000, a frame size of 0 the rate / 50, and fewer than 30 seconds 30.
    RecordingFeed(std::uint32_t sampleRate = 0, std::uint32_t frameSize = 0, std::uint32_t seconds = 0);

    RecordingFeed(const RecordingFeed&) = delete;
    RecordingFeed& operator=(const RecordingFeed&) = delete;

    // The ring of that stem, made on first use; valid until restart or destruction.
    RecordingRing* openStem(const std::string& name);
    // A copy of the list, in the order the stems were opened.
    std::vector<Stem> stems() const;
    // Makes the listening rings when missing and asks the writers to fill them.
    void openListening();
    // Before the taps are routed in and before the recorder reads: forgets what the rings hold,
    // closes the listening side and drops every stem.
    void restart();

    const std::uint32_t sampleRate;
    const std::uint32_t frameSize;
    const std::uint32_t seconds;
    RecordingRing near;
    RecordingRing far;

    // Guards the stem list and the making of the listening rings.
    mutable std::mutex stemsLock;
    std::vector<Slot> stemRings;
    std::unique_ptr<RealtimeRing> listeningNear;
    std::unique_ptr<RealtimeRing> listeningFar;
    // Read by the writers without the lock.
    std::atomic<bool> listening{false};

private:
    std::size_t ringSamples() const;
    std::size_t ringSlots() const;
};

}  // namespace tovalin::core
