// Reads back what the encoder wrote, through mpg123 (gapless, with a full scan for the exact length).
#pragma once

#include <mpg123.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace tovalin::media::testing {

struct DecodedMp3 {
    std::string error;                 // empty when the file decoded
    long rate = 0;
    int channels = 0;
    int mode = -1;                     // MPG123_M_STEREO, _JOINT, _DUAL or _MONO of the first frame
    int vbr = -1;                      // MPG123_CBR, _VBR or _ABR
    int abrKbps = 0;                   // the average rate the header announces
    off_t scannedLength = 0;           // samples per channel as the scan counts them
    std::vector<std::int16_t> samples; // interleaved

    std::size_t length() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    std::vector<std::int16_t> channel(int which) const {
        std::vector<std::int16_t> one;
        for (std::size_t at = static_cast<std::size_t>(which); at < samples.size(); at += static_cast<std::size_t>(channels)) {
            one.push_back(samples[at]);
        }
        return one;
    }
};

inline DecodedMp3 decodeMp3(const std::filesystem::path& path) {
    DecodedMp3 decoded;
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (handle == nullptr) {
        decoded.error = "mpg123_new failed";
        return decoded;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(handle, path.c_str()) != MPG123_OK || mpg123_scan(handle) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) {
        decoded.error = mpg123_strerror(handle);
        mpg123_delete(handle);
        return decoded;
    }
    mpg123_format_none(handle);
    mpg123_format(handle, rate, channels, MPG123_ENC_SIGNED_16);
    decoded.rate = rate;
    decoded.channels = channels;
    decoded.scannedLength = mpg123_length(handle);
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle, buffer.data(), buffer.size(), &done);
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer.data());
        decoded.samples.insert(decoded.samples.end(), samples, samples + done / 2);
        if (result == MPG123_DONE) {
            break;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            decoded.error = mpg123_strerror(handle);
            break;
        }
    }
    mpg123_frameinfo info{};
    if (mpg123_info(handle, &info) == MPG123_OK) {
        decoded.mode = info.mode;
        decoded.vbr = info.vbr;
        decoded.abrKbps = info.abr_rate;
    }
    mpg123_close(handle);
    mpg123_delete(handle);
    return decoded;
}

// Whether the file begins with a LAME/Xing header frame (a VBR or ABR stream's "Xing", a CBR one's "Info").
inline bool hasXingHeader(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto tag = head.find("Xing") != std::string::npos ? head.find("Xing") : head.find("Info");
    return tag != std::string::npos && head.find("LAME", tag) != std::string::npos;
}

// A sine of the frequency at the rate, amplitude 10000.
inline std::vector<std::int16_t> sine(double hz, std::uint32_t rate, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(10000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    }
    return samples;
}

inline double rms(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace tovalin::media::testing
