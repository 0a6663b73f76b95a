#include "tovalin/core/recording/timeline_writer.h"

#include <algorithm>
#include <array>

#include "foundation/enum_fallback.h"

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 4> kEncoderStatusTexts{"ok", "unwritable", "failed", "no-room"};
// One second at 16 kHz: what an encoder is handed at most in one call.
constexpr std::uint64_t kLargestPiece = 16000;

}  // namespace

std::string_view toString(EncoderStatus status) {
    return enum_texts::textOr(status, kEncoderStatusTexts, 2);
}

TimelineWriter::TimelineWriter(std::size_t channelCount, IAudioEncoder& encoder, std::uint64_t start)
    : encoder_(encoder), channels_(channelCount < 2 ? 1 : 2), start_(start), position_(start) {}

void TimelineWriter::offer(std::size_t channel, std::uint64_t at, std::span<const std::int16_t> samples) {
    if (channel >= channels_.size() || samples.empty()) {
        return;
    }
    if (at + samples.size() <= position_) {
        return;
    }
    if (at < position_) {
        samples = samples.subspan(static_cast<std::size_t>(position_ - at));
        at = position_;
    }
    // A block known to lie in a switched-off stretch is not kept; one that may still be switched
    // back on is, and writeThrough silences whatever stays off.
    if (at + samples.size() <= settled_ && mutedAt(channel, at)) {
        return;
    }
    const auto index = static_cast<std::size_t>(at - position_);
    reserve(channel, index + samples.size());
    std::copy(samples.begin(), samples.end(), channels_[channel].samples.begin() + static_cast<std::ptrdiff_t>(index));
}

void TimelineWriter::settled(std::uint64_t position) {
    settled_ = std::max(settled_, position);
}

void TimelineWriter::mute(std::size_t channel, std::uint64_t at, bool muted) {
    if (channel >= channels_.size()) {
        return;
    }
    at = std::max(at, position_);
    std::vector<Mute>& mutes = channels_[channel].mutes;
    if (!mutes.empty() && mutes.back().at >= at) {
        mutes.back().muted = muted;
        return;
    }
    mutes.push_back(Mute{at, muted});
}

void TimelineWriter::mute(std::uint64_t at, bool muted) {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        mute(channel, at, muted);
    }
}

bool TimelineWriter::mutedAt(std::size_t channel, std::uint64_t position) const {
    if (channel >= channels_.size()) {
        return false;
    }
    bool muted = channels_[channel].muted;
    for (const Mute& change : channels_[channel].mutes) {
        if (change.at <= position) {
            muted = change.muted;
        }
    }
    return muted;
}

std::optional<std::uint64_t> TimelineWriter::quietFrom() const {
    std::uint64_t quiet = position_;
    for (const Channel& channel : channels_) {
        bool muted = channel.muted;
        std::uint64_t from = position_;
        for (const Mute& change : channel.mutes) {
            if (change.muted != muted) {
                muted = change.muted;
                from = change.at;
            }
        }
        if (!muted) {
            return std::nullopt;
        }
        quiet = std::max(quiet, from);
    }
    return quiet;
}

EncoderStatus TimelineWriter::advance(std::uint64_t to) {
    while (position_ < to) {
        writeThrough(static_cast<std::size_t>(std::min(to - position_, kLargestPiece)));
    }
    return status_;
}

EncoderStatus TimelineWriter::finish() {
    std::size_t held = 0;
    for (const Channel& channel : channels_) {
        held = std::max(held, channel.samples.size());
    }
    std::uint64_t left = held;
    if (const auto quiet = quietFrom()) {
        left = std::min(left, *quiet > position_ ? *quiet - position_ : 0);
    }
    while (left > 0) {
        const std::uint64_t piece = std::min(left, kLargestPiece);
        writeThrough(static_cast<std::size_t>(piece));
        left -= piece;
    }
    const EncoderStatus ended = encoder_.finish();
    if (status_ == EncoderStatus::ok) {
        status_ = ended;
    }
    return status_;
}

EncoderStatus TimelineWriter::writeThrough(std::size_t count) {
    // After the encoder's first error the timeline still moves, but nothing is prepared for it.
    const bool writing = status_ == EncoderStatus::ok;
    for (std::size_t index = 0; index < channels_.size(); ++index) {
        if (writing) {
            reserve(index, count);
        }
        Channel& channel = channels_[index];
        std::size_t cursor = 0;
        while (cursor < count) {
            const auto due = std::find_if(channel.mutes.begin(), channel.mutes.end(),
                                          [&](const Mute& change) { return change.at > position_ + cursor; });
            if (due != channel.mutes.begin()) {
                channel.muted = std::prev(due)->muted;
                channel.mutes.erase(channel.mutes.begin(), due);
            }
            std::size_t end = count;
            if (!channel.mutes.empty() && channel.mutes.front().at < position_ + count) {
                end = static_cast<std::size_t>(channel.mutes.front().at - position_);
            }
            if (channel.muted && writing) {
                std::fill(channel.samples.begin() + static_cast<std::ptrdiff_t>(cursor),
                          channel.samples.begin() + static_cast<std::ptrdiff_t>(end), std::int16_t{0});
            }
            cursor = end;
        }
    }
    if (writing) {
        const std::span<const std::int16_t> near(channels_[0].samples.data(), count);
        const std::span<const std::int16_t> far =
            channels_.size() == 2 ? std::span<const std::int16_t>(channels_[1].samples.data(), count)
                                  : std::span<const std::int16_t>();
        status_ = encoder_.write(near, far);
        if (status_ != EncoderStatus::ok) {
            stoppedAt_ = position_;
        }
    }
    for (Channel& channel : channels_) {
        channel.samples.erase(channel.samples.begin(),
                              channel.samples.begin() + static_cast<std::ptrdiff_t>(std::min(count, channel.samples.size())));
    }
    position_ += count;
    return status_;
}

void TimelineWriter::reserve(std::size_t channel, std::size_t count) {
    std::vector<std::int16_t>& samples = channels_[channel].samples;
    if (samples.size() < count) {
        samples.resize(count, 0);
    }
}

}  // namespace tovalin::core
