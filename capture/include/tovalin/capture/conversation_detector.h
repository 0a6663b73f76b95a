#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/capture/system_capture.h"

namespace tovalin::capture {

struct DetectorSettings {
    std::int64_t settle = 3000;   // ms the begin condition must hold before a conversation begins
    std::int64_t holdOff = 6000;  // ms it must be absent before the conversation ends
    bool startTalking = false;    // the gate starts talking: the ongoing conversation's end is reported
    std::vector<std::string> neverReport;  // process names that never count, byte for byte
    std::uint32_t ownProcess = 0;          // a process id that never counts
};

struct Conversation {
    std::string process;  // the process holding the microphone
    std::string title;    // its application's name; may be empty
};

// One moment of what the detector saw.
struct Reading {
    std::int64_t at = 0;        // ms since the detector started
    bool held = false;          // H: some counted process holds the microphone
    bool playing = false;       // P: some counted process plays
    bool holderPlays = false;   // D: the holder plays too
    bool talking = false;       // T: the gate's state after this moment

    bool sameFlags(const Reading& other) const {
        return held == other.held && playing == other.playing && holderPlays == other.holderPlays &&
               talking == other.talking;
    }
};

// The last readings that changed something, oldest first.
struct SignalTrail {
    std::uint64_t capacity = 200;
    std::vector<Reading> readings;

    // Added unless its flags equal the last reading's; the oldest goes beyond the capacity.
    void saw(const Reading& reading);
    // A header line with the times, then "<at> HPDT" per reading ("." for a flag not set).
    std::string render(std::int64_t settle, std::int64_t holdOff) const;
    static std::vector<Reading> parse(std::string_view text);
};

enum class GateTurn : std::int32_t {
    stays = 0,
    begins = 1,
    ends = 2,
};

// Turns polls into beginnings and ends: a change must hold at every poll for the wait of the current
// state (the settle while quiet, the hold-off while talking); one poll back starts the wait over.
class ConversationGate {
public:
    explicit ConversationGate(DetectorSettings settings);
    // The state and any pending change stay.
    void setSettings(DetectorSettings settings);
    GateTurn saw(bool held, bool holderPlays, bool playing, std::chrono::steady_clock::time_point now);
    bool talking() const { return talking_; }

private:
    DetectorSettings settings_;
    bool talking_;
    bool confirmed_ = false;
    bool pending_ = false;
    std::chrono::steady_clock::time_point pendingSince_;
};

// The trail as a gate with these times would have seen it, asked every step ms.
std::vector<Reading> replay(const std::vector<Reading>& readings, std::int64_t settle, std::int64_t holdOff,
                            std::int64_t step);

// Notices conversations held in other applications on this machine by who holds the microphone and
// who plays, about four times a second; the callbacks run on the detector's own thread.
class IConversationDetector {
public:
    virtual ~IConversationDetector() = default;
    // Restarts with these settings. noServer when the sound system cannot be asked (nothing runs then).
    virtual CaptureError start(const DetectorSettings& settings, std::function<void(const Conversation&)> begins,
                               std::function<void()> ends) = 0;
    virtual void stop() = 0;
    virtual bool talking() const = 0;
    virtual bool available() const = 0;
    // The rendered trail with the detector's settle and hold-off.
    virtual std::string trail() const = 0;
};

// This machine's detector, over the sound server's streams; 3000 ms settle, 6000 ms hold-off.
std::unique_ptr<IConversationDetector> makeConversationDetector();

// A device as the pickers rank it.
struct Device {
    std::string name;
    std::string description;
    bool rankLow = false;
    bool rankMid = false;
    bool rankHigh = false;
    float level = 0.0F;
};

// The index of the device chosen, or -1 for none: a high-ranked audible device first, then any
// high-ranked one, then an audible one; among equals the louder, then the earlier.
std::int64_t theOneCarryingSound(std::span<const Device> devices);
std::int64_t theOneBeingListenedTo(std::span<const Device> devices);

}  // namespace tovalin::capture
