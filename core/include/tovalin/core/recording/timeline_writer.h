#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tovalin/core/recording/audio_encoder.h"

namespace tovalin::core {

// Puts timestamped blocks of one or two channels back on one timeline and hands equal lengths of
// them to an encoder once the owner says a stretch is final. What never arrived is silence, and so
// is every stretch in which a channel is switched off. Positions are sample indices on the
// recording's timeline. Belongs to one thread.
class TimelineWriter {
public:
    struct Mute {
        std::uint64_t at = 0;  // the position from which it holds
        bool muted = false;
    };

    struct Channel {
        std::vector<std::int16_t> samples;  // index 0 is the writer's position
        std::vector<Mute> mutes;            // pending changes, in the order they were made
        bool muted = false;                 // in force at the writer's position
    };

    // Fewer than 2 channels give one, more give two.
    TimelineWriter(std::size_t channelCount, IAudioEncoder& encoder, std::uint64_t start);

    TimelineWriter(const TimelineWriter&) = delete;
    TimelineWriter& operator=(const TimelineWriter&) = delete;

    // Places audio; what lies before the position is dropped, and a later offer of a stretch
    // replaces an earlier one.
    void offer(std::size_t channel, std::uint64_t at, std::span<const std::int16_t> samples);
    // How far the writer's clock is known to have run.
    void settled(std::uint64_t position);
    void mute(std::size_t channel, std::uint64_t at, bool muted);
    void mute(std::uint64_t at, bool muted);
    bool mutedAt(std::size_t channel, std::uint64_t position) const;
    // The position from which every channel stays muted, when that is so.
    std::optional<std::uint64_t> quietFrom() const;
    // Hands everything before the position to the encoder, at most a second at a time.
    EncoderStatus advance(std::uint64_t to);
    // Hands over what is left, except a trailing stretch in which every channel is muted, and ends the file.
    EncoderStatus finish();
    // Samples the encoder took: after its first failure, those before the write it refused.
    std::uint64_t written() const { return (stoppedAt_ ? *stoppedAt_ : position_) - start_; }
    std::uint64_t position() const { return position_; }
    EncoderStatus status() const { return status_; }
    std::size_t channelCount() const { return channels_.size(); }

private:
    // Hands the next n samples of every channel to the encoder (while it has not failed) and moves on.
    EncoderStatus writeThrough(std::size_t count);
    // Grows a channel's held samples with silence to the count.
    void reserve(std::size_t channel, std::size_t count);

    IAudioEncoder& encoder_;
    std::vector<Channel> channels_;
    std::uint64_t start_;
    std::uint64_t position_;
    std::uint64_t settled_ = 0;
    EncoderStatus status_ = EncoderStatus::ok;
    std::optional<std::uint64_t> stoppedAt_;
};

}  // namespace tovalin::core
