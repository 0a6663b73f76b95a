#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "tovalin/core/recording/recording_library.h"
#include "tovalin/media/mp3_decoder.h"

namespace tovalin::media {

struct WavInfo {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::uint64_t frames = 0;  // samples per channel

    friend bool operator==(const WavInfo&, const WavInfo&) = default;
};

// Reads the header only: integer PCM of 8, 16, 24 or 32 bits, float of 32 or 64 bits, A-law and
// mu-law; frames count what the file really holds of its data chunk. Missing when the file cannot be
// opened, malformed for anything wrong with its content.
DecoderStatus inspectWav(const std::filesystem::path& path, WavInfo& info);
// The whole file as interleaved 16-bit samples (at most twelve hours at 16 kHz). Failed when the
// samples do not fit in memory.
DecoderStatus decodeWav(const std::filesystem::path& path, std::vector<std::int16_t>& samples, WavInfo& info);
// What the recordings library learns of a sound file: a WAV file's facts from its header, else an
// MP3 file's from mpg123; not recognised (all zero) when it is neither or holds no frame.
core::RecordingLibrary::FileFacts inspectSoundFile(const std::filesystem::path& path);
// A readable WAV file with at least one frame.
bool needsConvertingToMp3(const std::filesystem::path& path);
// Writes the WAV file's first two channels as MP3, block by block however long the file; a rate no
// MPEG layer 3 stream can carry is resampled to one that can. False, with no target left, when the
// source is not a usable WAV file or the MP3 could not be written.
bool convertToMp3(const std::filesystem::path& source, const std::filesystem::path& target);
// The same, given up between two blocks once `stop` says so: false then too, with no target left.
bool convertToMp3Until(const std::filesystem::path& source, const std::filesystem::path& target,
                       const std::function<bool()>& stop);
// The rate an MP3 of audio at that rate is written at: the rate itself when MPEG allows it; above
// 48 kHz the highest MPEG rate that divides it, else 48 kHz; otherwise the next MPEG rate up.
std::uint32_t mp3RateFor(std::uint32_t sampleRate);

}  // namespace tovalin::media
