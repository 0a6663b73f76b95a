// Shared with the media library, whose MP3 encoder implements the face for every file written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tovalin::core {

// What every encoder operation reports.
enum class EncoderStatus : std::int32_t {
    ok = 0,
    unwritable = 1,  // the file or its folder cannot be made
    failed = 2,
    noRoom = 3,      // the disk is full
};

// "ok", "unwritable", "failed", "no-room"; "failed" for any other value.
std::string_view toString(EncoderStatus status);

// What an encoder is opened with. A two-channel file carries the near side first, the far side second.
struct EncoderSettings {
    std::uint32_t sampleRate = 0;      // Hz
    std::uint32_t channels = 0;        // 2 for a conversation file, 1 for a stem
    std::uint32_t kbitPerChannel = 0;  // bit rate of each channel, kbit/s
    // Who the conversation is with, kept in the file's own tags, so that a recording found again
    // from its file alone has them; empty for none.
    std::string number{};
    std::string name{};
};

// A file writer fed with equal lengths of the channels it was opened with.
class IAudioEncoder {
public:
    virtual ~IAudioEncoder() = default;
    // Appends the two channels; a one-channel encoder gets an empty far span.
    virtual EncoderStatus write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) = 0;
    // Ends the file.
    virtual EncoderStatus finish() = 0;
    // Bytes of the file written so far.
    virtual std::uint64_t bytes() const = 0;
};

}  // namespace tovalin::core
