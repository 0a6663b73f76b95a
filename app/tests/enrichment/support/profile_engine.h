// The telephone's engine host over a test profile's settings, as the program starts it, and sound files
// as another program leaves them on the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "../../support/sounding_engine.h"
#include "tovalin/container/settings.h"

namespace tovalin::shell::testing {

// Saves empty stored settings under the profile's "config", then starts an engine host on them keeping
// its data (and its database file) in `dataDir`; with sound, it plays to the sound server's speakers.
// Null, with a test failure, when it does not start.
std::unique_ptr<plugins::tovalin::EngineHost> startTheEngine(const std::filesystem::path& profile,
                                                             const std::filesystem::path& dataDir, bool withSound,
                                                             std::unique_ptr<container::Settings>& document);

// A stereo MP3 as the recorder writes a conversation: our side at 440 Hz throughout, the far side at
// 1 kHz answering after a second.
void writeDuet(const std::filesystem::path& file, int seconds, std::uint32_t rate = 16000);

// A 16-bit mono PCM WAV file of the samples.
void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate);

}  // namespace tovalin::shell::testing
