#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "tovalin/core/recording/audio_encoder.h"

namespace tovalin::media {

// The one writer of MP3 files: average bit rate over LAME, with a LAME/Xing header frame, mono or
// two independent channels (never joint stereo, so the near and far sides stay apart), at the
// rate it is given. The file is written under a partial name beside the final one and takes the
// final name when it is finished: whole, or cut short by a full disk at its last whole frame; a
// crash or any other failure never leaves a cut-off file under the final name. Each frame is
// written as LAME gives it, so a kill loses only what LAME still holds. Folders it makes are 0700,
// the file 0600. One thread at a time.
class Mp3Encoder final : public core::IAudioEncoder {
public:
    Mp3Encoder();
    ~Mp3Encoder() override;

    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;

    // Before the first write. Opening again drops the file being written, unfinished, once the new
    // one is open; an open that fails leaves it being written.
    core::EncoderStatus open(const std::filesystem::path& path, const core::EncoderSettings& settings);
    // A far span shorter than the near one is silence for that call; a mono file ignores it.
    core::EncoderStatus write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) override;
    // Safe to call more than once; after a full disk it answers no-room, the file under its name.
    core::EncoderStatus finish() override;
    // Bytes written so far; after finish, the file's size on disk.
    std::uint64_t bytes() const override;

    // Where the file stands until it is finished: the final name followed by ".partial".
    static std::filesystem::path partialPathOf(const std::filesystem::path& path);

private:
    struct Codec;

    // Appends encoded bytes to the file; the status of the write.
    core::EncoderStatus append(std::size_t count);
    // Remembers the first failure, which keeps the file from its final name.
    core::EncoderStatus failWith(core::EncoderStatus status);
    // Whether the descriptor is the file being written.
    bool holds(int descriptor) const;

    std::unique_ptr<Codec> codec_;
    std::filesystem::path path_;
    std::uint64_t bytes_ = 0;
    std::vector<unsigned char> output_;
    std::vector<std::int16_t> silence_;
    bool finished_ = false;
    core::EncoderStatus firstFailure_ = core::EncoderStatus::ok;
};

}  // namespace tovalin::media
