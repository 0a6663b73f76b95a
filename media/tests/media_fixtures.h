// Sound files made at test time: MP3 through our own encoder, WAV of any shape written byte by byte.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "tovalin/media/mp3_encoder.h"

namespace tovalin::media::testing {

// A tone of the amplitude (a share of full scale) at the rate.
inline std::vector<std::int16_t> toneOf(double hz, double amplitude, std::uint32_t rate, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    }
    return samples;
}

// Speech-like bursts: the tone for `on` ms, then silence for `off` ms, repeated.
inline std::vector<std::int16_t> burstsOf(double hz, std::uint32_t rate, std::size_t count, std::uint32_t onMs,
                                          std::uint32_t offMs, std::uint32_t delayMs = 0) {
    std::vector<std::int16_t> samples = toneOf(hz, 0.5, rate, count);
    const std::uint64_t period = onMs + offMs;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t ms = static_cast<std::uint64_t>(i) * 1000 / rate;
        if (ms < delayMs || (ms - delayMs) % period >= onMs) {
            samples[i] = 0;
        }
    }
    return samples;
}

// Samples that differ from the expected by more than a rounding step, counted: mpg123's synthesis
// filter may round one step differently after a seek, while a seek one sample off would differ by
// far more on a tone. Length differences count in full.
inline std::size_t offByMoreThanRounding(std::span<const std::int16_t> got, std::span<const std::int16_t> expected) {
    std::size_t off = got.size() > expected.size() ? got.size() - expected.size() : expected.size() - got.size();
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
        off += std::abs(got[i] - expected[i]) > 1 ? 1 : 0;
    }
    return off;
}

// An MP3 file of the samples, written by our encoder at 32 kbit/s per channel; mono when far is empty.
inline void writeMp3(const std::filesystem::path& path, std::uint32_t rate, const std::vector<std::int16_t>& near,
                     const std::vector<std::int16_t>& far = {}) {
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {rate, far.empty() ? 1U : 2U, 32}), core::EncoderStatus::ok) << path;
    ASSERT_EQ(encoder.write(near, far), core::EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
}

inline void appendLittleEndian(std::string& bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The shape of a WAV file to write by hand.
struct WavShape {
    std::uint16_t tag = 1;  // 1 integer PCM, 3 float, 6 A-law, 7 mu-law, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t rate = 16000;
    std::uint16_t bits = 16;
    std::uint16_t subformat = 1;  // the sub-format of an extensible file
};

// The "fmt " chunk of the shape, extensible when its tag says so.
inline std::string formatChunk(const WavShape& shape) {
    std::string chunk = "fmt ";
    const bool extensible = shape.tag == 0xFFFE;
    appendLittleEndian(chunk, extensible ? 40 : 16, 4);
    appendLittleEndian(chunk, shape.tag, 2);
    appendLittleEndian(chunk, shape.channels, 2);
    appendLittleEndian(chunk, shape.rate, 4);
    const std::uint32_t block = shape.channels * ((shape.bits + 7u) / 8u);
    appendLittleEndian(chunk, std::uint64_t{shape.rate} * block, 4);
    appendLittleEndian(chunk, block, 2);
    appendLittleEndian(chunk, shape.bits, 2);
    if (extensible) {
        appendLittleEndian(chunk, 22, 2);
        appendLittleEndian(chunk, shape.bits, 2);
        appendLittleEndian(chunk, 3, 4);
        appendLittleEndian(chunk, shape.subformat, 2);
        chunk.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return chunk;
}

// A whole WAV file: RIFF header, the chunks given before the format, "fmt ", then "data" announcing
// `announced` bytes (the data's own size when negative) followed by the data.
inline std::string wavBytes(const WavShape& shape, const std::string& data, std::int64_t announced = -1,
                            const std::string& before = {}) {
    std::string body = "WAVE" + before + formatChunk(shape) + "data";
    appendLittleEndian(body, announced < 0 ? data.size() : static_cast<std::uint64_t>(announced), 4);
    body += data;
    std::string file = "RIFF";
    appendLittleEndian(file, body.size(), 4);
    return file + body;
}

// 16-bit samples as little-endian bytes.
inline std::string pcm16Bytes(const std::vector<std::int16_t>& samples) {
    std::string bytes;
    for (const std::int16_t sample : samples) {
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// The disk fills up: a file-size limit stands in for it (with SIGXFSZ ignored, the write fails with EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool set() const { return set_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool set_ = false;
};

}  // namespace tovalin::media::testing
