#include "tovalin/core/speech/realtime_reader.h"

#include <algorithm>

namespace tovalin::core {
namespace {

constexpr std::uint32_t kDefaultRate = 16000;
// Silence is fed in steps no longer than this, so a late clock catches up gently.
constexpr std::int64_t kLongestSilenceMs = 200;

std::uint64_t samplesToMs(std::uint64_t samples, std::uint32_t rate) {
    return rate == 0 ? 0 : samples * 1000 / rate;
}

}  // namespace

RealtimeReader::RealtimeReader(RealtimeRing& ring, std::uint32_t ringRate, AsrWireFormat wire,
                               std::int64_t minFrameMs)
    : ring_(ring),
      ringRate_(ringRate == 0 ? kDefaultRate : ringRate),
      wire_(wire),
      readBuffer_(ringRate_ >= 2 ? ringRate_ / 2 : 0),
      minFrameMs_(minFrameMs) {
    // Audio already waiting in the ring lands at session time 0.
    if (const std::uint64_t next = ring_.nextPosition(); next != 0) {
        origin_ = next;
    }
}

std::uint64_t RealtimeReader::sessionClock(std::uint64_t position) {
    if (origin_ == kUnset) {
        origin_ = position;
        return 0;
    }
    if (position < origin_) {
        return 0;
    }
    return samplesToMs(position - origin_, ringRate_);
}

PumpReport RealtimeReader::pump(IStreamingAsrSession& session) {
    PumpReport report;
    RealtimeRing::Frame frame;
    if (!ring_.read(frame, readBuffer_)) {
        return report;
    }
    if (frame.lost != 0) {
        lostSamples_ += frame.lost;
        report.lost_ms = samplesToMs(frame.lost, ringRate_);
        report.lost_at_ms = sessionClock(frame.at);
        // The first sample after the gap does not continue the one before it.
        state_ = ResampleState{};
    }
    if (frame.count == 0) {
        return report;
    }
    std::span<const std::int16_t> samples(readBuffer_.data(), frame.count);
    if (wire_.sample_rate != ringRate_) {
        converted_.clear();
        resample(state_, samples, ringRate_, wire_.sample_rate, converted_);
        samples = converted_;
    }
    if (samples.empty()) {
        return report;
    }
    const std::uint64_t at = sessionClock(frame.at);
    if (!offer(session, samples, at)) {
        report.failed = true;
        return report;
    }
    samplesOffered_ += samples.size();
    report.offered = samples.size();
    const auto end = static_cast<std::int64_t>(at + samplesToMs(samples.size(), wire_.sample_rate));
    offeredEnd_ = std::max(offeredEnd_, end);
    audioEnd_ = std::max(audioEnd_, end);
    heard_ = true;
    return report;
}

bool RealtimeReader::offer(IStreamingAsrSession& session, std::span<const std::int16_t> samples,
                           std::uint64_t atMs) {
    if (minFrameMs_ <= 0) {
        return session.send(static_cast<std::int64_t>(atMs), samples);
    }
    if (pending_.empty()) {
        pendingStart_ = atMs;
    }
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    if (wire_.sample_rate == 0 ||
        static_cast<std::int64_t>(samplesToMs(pending_.size(), wire_.sample_rate)) < minFrameMs_) {
        return true;
    }
    const bool taken = session.send(static_cast<std::int64_t>(pendingStart_), pending_);
    pending_.clear();
    return taken;
}

bool RealtimeReader::flush(IStreamingAsrSession& session) {
    if (pending_.empty()) {
        return false;
    }
    const auto frame = static_cast<std::uint64_t>(std::max<std::int64_t>(minFrameMs_, 0)) * wire_.sample_rate / 1000;
    if (pending_.size() < frame) {
        silenceSamples_ += frame - pending_.size();
        pending_.resize(frame, 0);
    }
    const bool taken = session.send(static_cast<std::int64_t>(pendingStart_), pending_);
    pending_.clear();
    return taken;
}

bool RealtimeReader::quiet(IStreamingAsrSession& session, std::int64_t nowMs) {
    if (ring_.firstPosition() == kUnset) {
        return false;
    }
    if (heard_) {
        heard_ = false;
        lag_ = std::max({lag_, nowMs - audioEnd_, std::int64_t{0}});
    }
    const std::int64_t need = std::max<std::int64_t>(nowMs - lag_, 0) - offeredEnd_;
    if (need <= 0) {
        return false;
    }
    const std::int64_t step = std::min(need, kLongestSilenceMs);
    if (step * wire_.sample_rate < 1000) {
        return false;
    }
    const auto count = static_cast<std::size_t>(step * wire_.sample_rate / 1000);
    silence_.assign(count, 0);
    if (!offer(session, silence_, static_cast<std::uint64_t>(offeredEnd_))) {
        return false;
    }
    silenceSamples_ += count;
    offeredEnd_ += step;
    return true;
}

std::uint64_t RealtimeReader::lostAltogether() const {
    return samplesToMs(lostSamples_, ringRate_);
}

}  // namespace tovalin::core
