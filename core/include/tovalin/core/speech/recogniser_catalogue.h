#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// One regional live address of a vendor.
struct LiveRegion {
    std::string_view code;
    std::string_view address;    // "wss://" and the region's host, no path
    std::string_view countries;  // two-letter codes in capitals, one space apart; empty for the catch-all

    friend bool operator==(const LiveRegion&, const LiveRegion&) = default;
};

// The recogniser types that listen live, in the order the providers screen lists them.
const std::vector<std::string>& streamingTypes();
// The recogniser types that transcribe recorded files, in their listing order.
const std::vector<std::string>& transcribingTypes();
// Type names match exactly: no folding of case, no trimming.
bool canStreamType(std::string_view type);
bool canTranscribeType(std::string_view type);
// "vosk", "whisper-live" and "riva": recognisers running on the user's own machine.
bool runsOnThisMachine(std::string_view type);
// The live address a new configuration starts from; empty for a type without one.
std::string_view liveAddressFor(std::string_view type);
std::string_view liveModelFor(std::string_view type);
// The models offered for live or for file use; empty for a type with none.
std::vector<std::string> knownModels(std::string_view type, bool live);
// The model a new configuration starts with.
std::string preferredModelFor(std::string_view type, bool live);
std::vector<LiveRegion> liveRegionsFor(std::string_view type);
// The regional live address for a user in that country; the catch-all region's when none serves it.
std::string_view liveAddressHere(std::string_view type, std::string_view country);
// The model's name marks it as a live model ("realtime" or "live" in it, in any case).
bool listensLive(std::string_view model);

// Why no recogniser was picked for the prompter.
inline constexpr int kPromptRecogniserPicked = 0;
inline constexpr int kPromptRecogniserChosenUnusable = 1;  // the chosen one cannot be used
inline constexpr int kPromptRecogniserNoneUsable = 2;      // none was chosen and none can be used

// The configuration the live prompter opens: the chosen id when it is set, else the first usable one
// of the live defaults, the defaults and then any, each enabled. The pointer is into the vector.
std::pair<const ProviderConfig*, int> recogniserForPrompter(const std::vector<ProviderConfig>& configurations,
                                                            std::string_view chosen,
                                                            const std::function<bool(const ProviderConfig&)>& usable);

}  // namespace tovalin::core
