#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::core {

// The sounds the phone ships (rings, call-progress tones, the speaker test, the recording notice and
// beep, the dial keys' feedback), made here so that the desktop program and the command-line phone
// play the same bytes: 16-bit PCM WAVE, one channel, 16 kHz, a "fmt " and a "data" chunk only.
inline constexpr std::string_view kShippedNotice = "recording-notice.wav";
inline constexpr std::string_view kShippedBeep = "recording-tone.wav";

std::vector<std::string> shippedSoundNames();
// The file's bytes; empty for a name that is not shipped.
std::string shippedSoundBytes(std::string_view name);

// `bytes` as <folder>/<name>: left untouched when it already holds exactly them, else written to a
// temporary neighbour, its length checked and renamed over, so that a player reading the old copy
// never sees half a file. The folder is made when missing. Empty on any failure.
std::filesystem::path keptCopy(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
// The shipped sound's copy in the cache folder; empty when it cannot be made.
std::filesystem::path shippedSoundCopy(std::string_view name);

}  // namespace tovalin::core
