#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "media/media_port.h"

namespace tovalin::sip {

// A sound file played into the bridge as a port, once or looping. The file is read whole when it
// opens (tones and notices are short) and converted to the bridge's rate, so the clock thread only
// copies samples.
class TonePlayer final : public MediaPort {
public:
    // Runs on the clock thread each time the file reaches its end (a looping file then starts
    // again); it must only post.
    explicit TonePlayer(std::function<void()> endOfFile);

    // Reads a WAV file of 8- or 16-bit PCM, any rate and channel count (mixed down to one). Nothing
    // when it opened, else why not.
    std::optional<std::string> open(const std::filesystem::path& file, bool loop, unsigned clockRate);

    unsigned clockRate() const override { return rate_; }
    // Clock thread. After the end of a file played once it gives nothing.
    bool get(std::span<int16_t> frame) override;
    void put(std::span<const int16_t> frame, bool audio) override;

    bool finished() const { return finished_.load(); }

private:
    std::function<void()> endOfFile_;
    std::vector<int16_t> samples_;
    unsigned rate_ = 16000;
    bool loop_ = false;
    std::size_t position_ = 0;  // clock thread only
    std::atomic<bool> finished_{false};
};

}  // namespace tovalin::sip
