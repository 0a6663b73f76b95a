#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "tovalin/core/telephony/call_info.h"

namespace tovalin::core {

// The local sounds around calls. Playing them is the desktop's business; these are the decisions.
enum class CallTone : std::int32_t {
    none = 0,        // stop the tone
    ringing = 1,     // the chosen ring tone, looping
    ringback = 2,    // looping while the far end rings
    disconnect = 3,  // once, when an answered call ends
    autoAnswer = 4,  // once, when a call answers itself
    busy = 5,        // once, when an outgoing call fails
};

// Where a tone plays.
enum class ToneOutput : std::int32_t {
    speakers = 0,  // the call's playback device
    ringer = 1,    // the separate ringer device, when one is chosen
};

// Which stored volume scales a tone.
enum class ToneLevel : std::int32_t {
    speaker = 0,
    ring = 1,
    notice = 2,
};

std::string_view toString(CallTone tone);
std::string_view toString(ToneOutput output);
std::string_view toString(ToneLevel level);
std::optional<CallTone> parseCallTone(std::string_view text);
std::optional<ToneOutput> parseToneOutput(std::string_view text);
std::optional<ToneLevel> parseToneLevel(std::string_view text);

// Ringing in, not answered here yet, and not answering itself at once.
bool ringsHere(const CallInfo& call);
// The looping tone the calls want: ringing beats ringback whatever the order.
CallTone continuousTone(std::span<const CallInfo> calls);
ToneOutput toneOutput(CallTone tone);
ToneLevel toneLevel(CallTone tone);
// No call is dialing, ringing or active.
bool testSoundAllowed(std::span<const CallInfo> calls);
// The call answered itself, and not for our own user.
bool answerIsAudible(const CallInfo& call);
// An outgoing call that ended unanswered for a reason the user should hear.
bool failureIsAudible(const CallInfo& call);
// An answered call that ended other than by our hand or by going on elsewhere.
bool endingIsAudible(const CallInfo& call);

}  // namespace tovalin::core
