// Writers of the WAV and MP3 files the recordings tests bring in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "media_fixtures.h"
#include "mp3_reading.h"
#include "tovalin/media/mp3_encoder.h"

namespace tovalin::media::testing {

// A 16-bit PCM WAV file of the interleaved samples.
inline void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate,
                     std::uint16_t channels) {
    writeBytes(path, wavBytes({1, channels, rate, 16}, pcm16Bytes(samples)));
}

// Writes seconds of a tone at the path through the encoder; unfinished, the file keeps its partial
// name as a run that died would leave it.
inline core::EncoderStatus writeToneMp3(const std::filesystem::path& path, double seconds, std::uint32_t channels,
                                        bool finished = true, std::uint32_t rate = 16000) {
    Mp3Encoder encoder;
    if (const auto opened = encoder.open(path, {rate, channels, 32}); opened != core::EncoderStatus::ok) {
        return opened;
    }
    const auto count = static_cast<std::size_t>(seconds * rate);
    const std::vector<std::int16_t> near = sine(440.0, rate, count);
    const std::vector<std::int16_t> far = channels == 2 ? sine(1000.0, rate, count) : std::vector<std::int16_t>{};
    if (const auto written = encoder.write(near, far); written != core::EncoderStatus::ok) {
        return written;
    }
    return finished ? encoder.finish() : core::EncoderStatus::ok;
}

}  // namespace tovalin::media::testing
