#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovalin::core {

// How the other party of a recorded call is told that it is recorded.
enum class ConsentPosture : std::int32_t {
    announce = 0,
    tone = 1,
    confirm = 2,
    silent = 3,
};

// "tone", "confirm", "silent"; "announce" for announce and for any value outside the table.
std::string_view toString(ConsentPosture posture);
// Exactly the four texts, case-sensitive; anything else gives nothing.
std::optional<ConsentPosture> parseConsentPosture(std::string_view text);

}  // namespace tovalin::core
