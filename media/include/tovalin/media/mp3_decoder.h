#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace tovalin::media {

// The result of every media reader.
enum class DecoderStatus : std::int32_t {
    ok = 0,
    missing = 1,    // the file does not exist
    malformed = 2,  // the file exists but is not usable audio
    failed = 3,     // a request the open stream cannot serve (seek, channel)
};

// "ok", "missing", "malformed", "failed"; "failed" for any other value.
std::string_view toString(DecoderStatus status);

struct Mp3Info {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::uint64_t frames = 0;  // samples per channel

    friend bool operator==(const Mp3Info&, const Mp3Info&) = default;
};

// Reads an MP3 file as interleaved signed 16-bit samples at the file's own rate, through mpg123 in
// gapless mode. Opening scans the whole file, so the frame count is exact and seeks land on the
// sample. One thread at a time.
class Mp3Decoder {
public:
    Mp3Decoder();
    ~Mp3Decoder();

    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Reopens when open.
    DecoderStatus open(const std::filesystem::path& path);
    // Samples (not frames) written from the current position; 0 at the end of the stream.
    std::size_t read(std::span<std::int16_t> samples);
    // The next read starts at that frame (one sample of every channel).
    DecoderStatus seek(std::uint64_t frame);
    bool isOpen() const;
    void close();

    std::uint32_t sampleRate() const { return sampleRate_; }
    std::uint32_t channels() const { return channels_; }
    std::uint64_t frames() const { return frames_; }

private:
    struct Stream;

    std::unique_ptr<Stream> stream_;
    std::uint32_t sampleRate_ = 0;
    std::uint32_t channels_ = 0;
    std::uint64_t frames_ = 0;
};

// The whole file, interleaved; on a stream that ends early, what was decoded with the smaller count.
DecoderStatus decodeMp3(const std::filesystem::path& path, std::vector<std::int16_t>& samples, Mp3Info& info);
// One channel of the whole file, in time order.
DecoderStatus decodeMp3Channel(const std::filesystem::path& path, std::uint32_t channel,
                               std::vector<std::int16_t>& samples, Mp3Info& info);

}  // namespace tovalin::media
