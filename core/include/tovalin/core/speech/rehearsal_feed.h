#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "tovalin/core/speech/realtime_ring.h"

namespace tovalin::core {

// Replays a stored conversation to the prompter as if it were a live call: both sides are held in
// memory at the feed's rate and, as the replay advances, written up to the play position into two
// listening rings. The loader, the playback clock and the user's actions may call at once; one
// mutex serialises them. The rings' reader is the prompter's reading thread.
class RehearsalFeed {
public:
    // Which channels of interleaved audio make the conversation.
    enum class Sides : std::int32_t {
        both = 0,     // near from channel 0, far from channel 1
        farOnly = 1,  // channel 0 alone, heard as far (any other value too)
    };

    // A rate of 0 means 16000.
    explicit RehearsalFeed(std::uint32_t sampleRate = 0);
    ~RehearsalFeed();

    RehearsalFeed(const RehearsalFeed&) = delete;
    RehearsalFeed& operator=(const RehearsalFeed&) = delete;

    // Valid for the feed's life.
    RealtimeRing& nearListening();
    RealtimeRing& farListening();

    // The following restart the rings: call them only while nobody reads from the rings.
    // A conversation of that length to come in blocks, as silence until the blocks arrive.
    void expect(std::int64_t lengthMs, bool oneSide);
    // A whole conversation at once; an empty far side means the near samples are the far side.
    void loadSides(std::vector<std::int16_t> near, std::vector<std::int16_t> far);
    // A whole conversation from interleaved audio at its own rate (0: the feed's).
    void load(std::span<const std::int16_t> samples, std::uint32_t channels, std::uint32_t rate, Sides sides);
    // Back to the start; what is loaded stays.
    void rewind();

    // The next decoded block; what does not fit the expected length is cut off.
    void feedSides(std::span<const std::int16_t> near, std::span<const std::int16_t> far);
    // Writes everything up to the play position into the rings; a jump of more than two seconds
    // is skipped rather than burst into the listeners.
    void upTo(std::int64_t playMs);

    bool ready() const;
    std::int64_t length() const;
    std::uint64_t sentSamples() const;
    std::uint64_t skippedSamples() const;
    std::uint32_t sampleRate() const { return rate_; }

private:
    struct Held;

    void startOver();

    std::unique_ptr<Held> held_;
    const std::uint32_t rate_;
};

}  // namespace tovalin::core
