// Shared with the media library, which makes these functions over its decoders and encoders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// Makes the file one request sends (a piece of the recording, or the recording itself).
using AsrPreparer = std::function<PreparedAudio(const AsrInput& input)>;
// The spans of speech in a file of that length in milliseconds.
using SpeechFinder = std::function<std::vector<SpeechSpan>(const std::filesystem::path& file, std::int64_t lengthMs)>;
// Decodes a whole file into mono 16-bit samples at the given rate; false when it cannot.
using PcmReader =
    std::function<bool(const std::filesystem::path& file, std::uint32_t sampleRate, std::vector<std::int16_t>& out)>;

}  // namespace tovalin::core
