// The recordings library's hooks as the tests give them: the facts of a sound file read through
// mpg123 (MP3) or from its header (16-bit WAV), and WAV files converted to MP3 through the encoder.
// Also writers of the WAV and MP3 files the tests bring in.
#pragma once

#include <mpg123.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "mp3_reading.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/media/mp3_encoder.h"

namespace tovalin::media::testing {

struct WavFile {
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

inline std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// A 16-bit PCM WAV file, or nothing.
inline std::optional<WavFile> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    WavFile wav;
    std::uint16_t bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            wav.channels = static_cast<std::uint16_t>(littleEndian(bytes, body + 2, 2));
            wav.rate = littleEndian(bytes, body + 4, 4);
            bits = static_cast<std::uint16_t>(littleEndian(bytes, body + 14, 2));
        } else if (id == "data" && bits == 16 && wav.channels > 0) {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);
            return wav;
        }
        at = body + size + (size & 1U);
    }
    return std::nullopt;
}

inline void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate,
                     std::uint16_t channels) {
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// What the library asks of a sound file.
inline core::RecordingLibrary::FileFacts soundFactsOf(const std::filesystem::path& path) {
    core::RecordingLibrary::FileFacts facts;
    if (const auto wav = readWav(path)) {
        facts.isSound = wav->rate > 0;
        facts.sampleRate = static_cast<std::int32_t>(wav->rate);
        facts.channels = wav->channels;
        facts.lengthMs = wav->rate == 0 ? 0 : static_cast<std::int64_t>(wav->samples.size() / wav->channels) * 1000 / wav->rate;
        return facts;
    }
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (handle == nullptr) {
        return facts;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(handle, path.c_str()) == MPG123_OK && mpg123_scan(handle) == MPG123_OK &&
        mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK && rate > 0) {
        const off_t length = mpg123_length(handle);
        facts.isSound = length > 0;
        facts.sampleRate = static_cast<std::int32_t>(rate);
        facts.channels = channels;
        facts.lengthMs = length > 0 ? static_cast<std::int64_t>(length) * 1000 / rate : 0;
    }
    mpg123_close(handle);
    mpg123_delete(handle);
    return facts;
}

// Writes the MP3 at the destination when the source is a WAV file; refuses everything else.
inline bool wavToMp3(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const auto wav = readWav(source);
    if (!wav || (wav->channels != 1 && wav->channels != 2)) {
        return false;
    }
    Mp3Encoder encoder;
    if (encoder.open(destination, {wav->rate, wav->channels, 32}) != core::EncoderStatus::ok) {
        return false;
    }
    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    for (std::size_t at = 0; at < wav->samples.size(); at += wav->channels) {
        near.push_back(wav->samples[at]);
        if (wav->channels == 2) {
            far.push_back(wav->samples[at + 1]);
        }
    }
    return encoder.write(near, far) == core::EncoderStatus::ok && encoder.finish() == core::EncoderStatus::ok;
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
