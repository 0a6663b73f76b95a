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
//
// A conversation that comes in blocks is held in a window of bounded length (captures run for hours):
// the feeder is made to wait while it is far enough ahead of the playhead, and what lies well behind
// the playhead is let go. A jump back past what is still held is heard as silence up to it.
class RehearsalFeed {
public:
    // Which channels of interleaved audio make the conversation.
    enum class Sides : std::int32_t {
        both = 0,     // near from channel 0, far from channel 1
        farOnly = 1,  // channel 0 alone, heard as far (any other value too)
    };

    // A rate of 0 means 16000. The window holds that many seconds of a conversation fed in blocks; the
    // feeder runs at most half of it ahead of the playhead.
    explicit RehearsalFeed(std::uint32_t sampleRate = 0, std::uint32_t windowSeconds = 300);
    ~RehearsalFeed();

    RehearsalFeed(const RehearsalFeed&) = delete;
    RehearsalFeed& operator=(const RehearsalFeed&) = delete;

    // Valid for the feed's life.
    RealtimeRing& nearListening();
    RealtimeRing& farListening();

    // The following restart the rings: call them only while nobody reads from the rings.
    // A conversation of that length to come in blocks, as silence until the blocks arrive. Gives the
    // ticket its blocks are fed under; any feeding under an earlier ticket ends. When the window
    // cannot be had, nothing will be held.
    std::uint64_t expect(std::int64_t lengthMs, bool oneSide);
    // A whole conversation at once; an empty far side means the near samples are the far side.
    void loadSides(std::vector<std::int16_t> near, std::vector<std::int16_t> far);
    // A whole conversation from interleaved audio at its own rate (0: the feed's).
    void load(std::span<const std::int16_t> samples, std::uint32_t channels, std::uint32_t rate, Sides sides);
    // Back to the start; what is held stays, and the feeding under way ends.
    void rewind();
    // Empties the listening rings for a new listener; the position, what is held and the feeding
    // under way stay.
    void freshListening();

    // The next decoded block under the ticket; what does not fit the expected length is cut off. Waits
    // while the feeder is far enough ahead of the playhead. False when the ticket is no longer the
    // feed's (an expect, a load or a rewind came since) or nothing can be held: the block was dropped.
    bool feedSides(std::uint64_t ticket, std::span<const std::int16_t> near, std::span<const std::int16_t> far);
    // The same under the current ticket.
    void feedSides(std::span<const std::int16_t> near, std::span<const std::int16_t> far);
    // Writes everything up to the play position into the rings; a jump of more than two seconds
    // is skipped rather than burst into the listeners.
    void upTo(std::int64_t playMs);

    bool ready() const;
    // How much of the conversation has come, held or let go.
    std::int64_t length() const;
    std::uint64_t sentSamples() const;
    std::uint64_t skippedSamples() const;
    // The memory the held sides take.
    std::size_t heldBytes() const;
    std::uint32_t sampleRate() const { return rate_; }

private:
    struct Held;

    void startOver();
    void holdWhole(std::vector<std::int16_t> near, std::vector<std::int16_t> far);
    void copyIn(std::span<const std::int16_t> near, std::span<const std::int16_t> far);

    std::unique_ptr<Held> held_;
    const std::uint32_t rate_;
    const std::uint64_t window_;
};

}  // namespace tovalin::core
