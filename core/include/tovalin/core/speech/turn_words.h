#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::core {

// What the turn engine does with replies that arrive while an ask is out.
enum class Backlog : std::int32_t {
    queue = 0,     // one at a time, oldest first
    newest = 1,    // only the newest; the others are dropped
    coalesce = 2,  // all together
};

// "queue", "newest"; "coalesce" for every other value.
std::string_view toString(Backlog backlog);
std::optional<Backlog> parseBacklog(std::string_view text);

// What the turn engine decided about a reply.
enum class TurnVerdict : std::int32_t {
    asked = 0,
    tooShort = 1,
    noModel = 2,
    pending = 3,
    revised = 4,
    ourSide = 5,
    echo = 6,
    waiting = 7,
    joined = 8,
    marked = 9,
    copied = 10,
};

// The code the log shows: "asked", "too-short" ...; "unknown" outside the table.
std::string_view toString(TurnVerdict verdict);

// One decision of the turn engine.
struct TurnReading {
    TurnVerdict verdict = TurnVerdict::asked;
    TurnBoundary boundary = TurnBoundary::provider;
    Voice voice = Voice::far;
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::int64_t at_ms = 0;  // engine time of the decision
    std::uint64_t words = 0;
    std::int64_t quiet_ms = 0;
    std::uint64_t pending = 0;  // replies waiting to be asked about then

    // The decision told as one sentence.
    std::string said() const;

    friend bool operator==(const TurnReading&, const TurnReading&) = default;
};

// Runs of bytes other than space, tab, line feed and carriage return.
std::uint64_t wordsIn(std::string_view text);
// At least `fewest` words; a text written without spaces counts when it is at least 12 bytes long.
bool longEnoughToAsk(std::string_view text, std::uint64_t fewest);
// The case-folded words alone, one space between them, for comparing texts.
std::string bareWords(std::string_view text);
// The non-empty turn texts separated by an empty line, each after its speaker word when asked for.
std::string joined(const std::vector<AsrTurn>& turns, std::string_view language, bool withSpeakerWords);

}  // namespace tovalin::core
