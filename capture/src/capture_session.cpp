#include "tovalin/capture/capture_session.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/telephony/signal_meters.h"

namespace tovalin::capture {

namespace {

constexpr std::string_view component = "capture";
constexpr std::uint32_t kSoundLevel = 8;
constexpr std::uint32_t kImmediateSeconds = 30;

// The largest absolute sample scaled to 0-255.
std::uint32_t levelOf(std::span<const std::int16_t> samples) {
    std::uint32_t peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, static_cast<std::uint32_t>(std::abs(static_cast<std::int32_t>(sample))));
    }
    return peak * 255U / 32767U;
}

void raise(std::atomic<std::uint32_t>& peak, std::uint32_t level) {
    std::uint32_t seen = peak.load();
    while (level > seen && !peak.compare_exchange_weak(seen, level)) {
    }
}

std::int64_t ticksOf(CaptureSession::Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// Milliseconds from a stored time to now; 0 when never or not before now.
std::int64_t millisecondsSince(std::int64_t then, CaptureSession::Clock::time_point now) {
    const std::int64_t ticks = ticksOf(now);
    if (then == 0 || then >= ticks) {
        return 0;
    }
    return (ticks - then) / 1'000'000;
}

// Armed and recording nothing, the frames wait for the drawings alone, if any.
ReadingPace armedPace(const core::CallSignals* drawings) {
    return drawings != nullptr ? ReadingPace::drawing : ReadingPace::blocks;
}

std::size_t indexOf(Side side) {
    return side == Side::near ? 0 : 1;
}

}  // namespace

Ending endingFor(const Endings& endings, std::int64_t quietMs, std::int64_t lengthMs) {
    if (endings.ceiling > 0 && lengthMs >= endings.ceiling) {
        return Ending::ceiling;
    }
    if (endings.quietLimit > 0 && quietMs >= endings.quietLimit) {
        return Ending::quietLimit;
    }
    return Ending::none;
}

CaptureSession::CaptureSession(ISystemCapture& capture, core::ConversationRecorder::EncoderFactory encoders)
    : capture_(capture), encoders_(std::move(encoders)) {}

CaptureSession::~CaptureSession() {
    stop();
    std::lock_guard lock(mutex_);
    releaseRecorder();
}

std::pair<core::EncoderStatus, CaptureError> CaptureSession::start(const CaptureRequest& request) {
    std::lock_guard lock(mutex_);
    if (running_.load()) {
        return {core::EncoderStatus::ok, CaptureError::none};
    }
    rate_ = request.rate != 0 ? request.rate : kDefaultCaptureRate;
    resetMapping();
    shed_.store(0);
    last_ = core::RecordingOutcome{};
    stopped_ = false;
    releaseRecorder();
    feed_ = std::make_shared<core::RecordingFeed>(rate_, request.frameSamples, kImmediateSeconds);
    recorder_ = std::make_unique<core::ConversationRecorder>(*feed_, encoders_);
    if (const std::int32_t started = recorder_->start(); started != 0) {
        return {static_cast<core::EncoderStatus>(started), CaptureError::none};
    }
    capture_.readAt(ReadingPace::frames);
    const CaptureError error = capture_.start(
        request, [this](Side side, std::span<const std::int16_t> samples, Clock::time_point at) {
            deliverImmediate(side, samples, at);
        });
    if (error != CaptureError::none) {
        last_ = recorder_->stop();
        stopped_ = true;
        return {core::EncoderStatus::ok, error};
    }
    running_.store(true);
    return {core::EncoderStatus::ok, CaptureError::none};
}

core::RecordingOutcome CaptureSession::stop() {
    std::lock_guard lock(mutex_);
    if (stopped_) {
        return last_;
    }
    stopped_ = true;
    capture_.stop();
    quiesce();
    if (recorder_) {
        last_ = recorder_->stop();
    }
    running_.store(false);
    return last_;
}

CaptureError CaptureSession::arm(const CaptureRequest& request, std::int64_t preRollMs) {
    std::lock_guard lock(mutex_);
    if (armed_.load()) {
        return CaptureError::none;
    }
    rate_ = request.rate != 0 ? request.rate : kDefaultCaptureRate;
    armedRequest_ = request;
    preRollMs_ = std::max<std::int64_t>(preRollMs, 0);
    const std::uint32_t frameSamples = std::max<std::uint32_t>(request.frameSamples, 1);
    const auto held = static_cast<std::uint64_t>(preRollMs_) * rate_ / 1000 / frameSamples;
    const auto slots = static_cast<std::uint32_t>(std::max<std::uint64_t>(held, 1));
    for (Held& side : held_) {
        side.samples.assign(static_cast<std::size_t>(slots) * frameSamples, 0);
        side.times.assign(slots, Clock::time_point{});
        side.lengths.assign(slots, 0);
        side.written.store(0);
        side.slots = slots;
        side.frameSamples = frameSamples;
    }
    capture_.readAt(armedPace(signals.load()));
    const CaptureError error = capture_.start(
        request, [this](Side side, std::span<const std::int16_t> samples, Clock::time_point at) {
            deliverArmed(side, samples, at);
        });
    if (error != CaptureError::none) {
        return error;
    }
    const CaptureStatus status = capture_.status();
    core::Logger::instance().log(core::LogLevel::info, component, "listening to this machine",
                                 {{"microphone", status.microphone}, {"output", status.output}});
    armed_.store(true);
    return CaptureError::none;
}

core::EncoderStatus CaptureSession::beginRecording(Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (!armed_.load() || recording_.load()) {
        return core::EncoderStatus::failed;
    }
    resetMapping();
    shed_.store(0);
    for (auto& peak : recordingPeak_) {
        peak.store(0);
    }
    lastSound_.store(ticksOf(now));
    last_ = core::RecordingOutcome{};
    stopped_ = false;
    heldFrom_ = now - std::chrono::milliseconds(preRollMs_);
    releaseRecorder();
    feed_ = std::make_shared<core::RecordingFeed>(rate_, armedRequest_.frameSamples,
                                                  static_cast<std::uint32_t>(preRollMs_ / 1000 + 1));
    // What was still on its way in a larger block when the recording began comes that much late.
    recorder_ = std::make_unique<core::ConversationRecorder>(
        *feed_, encoders_, core::ConversationRecorder::kLag + kLargestBlock);
    if (const std::int32_t started = recorder_->start(); started != 0) {
        releaseRecorder();
        return static_cast<core::EncoderStatus>(started);
    }
    // What is due is kept before the held rings are read.
    capture_.readAt(ReadingPace::frames);
    {
        // A frame that comes while the held rings are read waits, and is recorded after them.
        std::lock_guard join(joining_);
        replayHeld();
        recording_.store(true);
    }
    running_.store(true);
    return core::EncoderStatus::ok;
}

core::RecordingOutcome CaptureSession::endRecording() {
    std::lock_guard lock(mutex_);
    if (!recording_.load()) {
        return last_;
    }
    recording_.store(false);
    capture_.readAt(armedPace(signals.load()));
    quiesce();
    if (recorder_) {
        last_ = recorder_->stop();
    }
    running_.store(false);

    const CaptureStatus status = capture_.status();
    const std::uint32_t nearPeak = recordingPeak_[0].load();
    const std::uint32_t farPeak = recordingPeak_[1].load();
    const std::string nearText = std::to_string(nearPeak);
    const std::string farText = std::to_string(farPeak);
    const std::string shedText = std::to_string(shed_.load());
    const std::initializer_list<core::LogAttribute> attributes = {{"near_peak", nearText},
                                                                  {"far_peak", farText},
                                                                  {"shed", shedText},
                                                                  {"microphone", status.microphone},
                                                                  {"output", status.output}};
    core::Logger& logger = core::Logger::instance();
    if (nearPeak != 0 && farPeak != 0) {
        logger.log(core::LogLevel::info, component, "the recording is finished", attributes);
    } else if (nearPeak != 0) {
        logger.log(core::LogLevel::warning, component, "this recording heard nothing from the machine's output",
                   attributes);
    } else if (farPeak != 0) {
        logger.log(core::LogLevel::warning, component, "this recording heard nothing from the microphone",
                   attributes);
    } else {
        logger.log(core::LogLevel::warning, component, "this recording is silent on both sides", attributes);
    }
    emptyHeld();
    return last_;
}

void CaptureSession::disarm() {
    endRecording();
    std::lock_guard lock(mutex_);
    if (armed_.load()) {
        capture_.stop();
        armed_.store(false);
    }
}

void CaptureSession::drawInto(core::CallSignals* drawings) {
    std::lock_guard lock(mutex_);
    signals.store(drawings);
    if (armed_.load() && !recording_.load()) {
        capture_.readAt(armedPace(drawings));
    }
}

std::int64_t CaptureSession::elapsed() const {
    std::lock_guard lock(mutex_);
    return recorder_ ? recorder_->elapsed() : 0;
}

void CaptureSession::keepAudio(bool keep) {
    std::lock_guard lock(mutex_);
    if (recorder_) {
        recorder_->keepAudio(keep);
    }
}

CaptureStatus CaptureSession::captureStatus() const {
    std::lock_guard lock(mutex_);
    return capture_.status();
}

std::int64_t CaptureSession::quietFor(Clock::time_point now) const {
    return millisecondsSince(lastSound_.load(), now);
}

std::int64_t CaptureSession::sinceDelivery(Side side, Clock::time_point now) const {
    return millisecondsSince(lastDelivery_[indexOf(side)].load(), now);
}

std::pair<std::uint32_t, std::uint32_t> CaptureSession::peaksSinceLastAsked() {
    return {peakSinceAsked_[0].exchange(0), peakSinceAsked_[1].exchange(0)};
}

std::shared_ptr<core::RecordingFeed> CaptureSession::listenTo() {
    std::lock_guard lock(mutex_);
    if (!feed_) {
        return nullptr;
    }
    feed_->openListening();
    return feed_;
}

void CaptureSession::deliverArmed(Side side, std::span<const std::int16_t> samples, Clock::time_point at) {
    delivering_.fetch_add(1);
    const std::size_t which = indexOf(side);
    const std::int64_t ticks = ticksOf(at);
    if (!samples.empty()) {
        const std::uint32_t level = levelOf(samples);
        raise(peakSinceAsked_[which], level);
        raise(recordingPeak_[which], level);
        if (level >= kSoundLevel) {
            lastSound_.store(ticks);
        }
    }
    lastDelivery_[which].store(ticks);
    if (core::CallSignals* drawings = signals.load(); drawings != nullptr) {
        core::SignalChannel& channel = side == Side::near ? drawings->near : drawings->far;
        channel.ring.write(samples.data(), samples.size());
    }
    {
        std::lock_guard join(joining_);
        if (recording_.load() && feed_) {
            if (const auto position = positionFor(side, at, samples.size())) {
                handOver(side, *position, samples);
            }
        } else {
            keep(held_[which], samples, at);
        }
    }
    delivering_.fetch_sub(1);
}

void CaptureSession::deliverImmediate(Side side, std::span<const std::int16_t> samples, Clock::time_point at) {
    delivering_.fetch_add(1);
    if (feed_) {
        if (const auto position = positionFor(side, at, samples.size())) {
            handOver(side, *position, samples);
        }
    }
    delivering_.fetch_sub(1);
}

std::optional<std::uint64_t> CaptureSession::positionFor(Side side, Clock::time_point at, std::size_t count) {
    std::uint64_t ideal = 0;
    if (!mapping_.hasOrigin) {
        mapping_.hasOrigin = true;
        mapping_.origin = at;
    } else if (at > mapping_.origin) {
        // Whole seconds and the rest apart, so that a long recording cannot overflow.
        const auto nanoseconds = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(at - mapping_.origin).count());
        ideal = nanoseconds / 1'000'000'000 * rate_ + nanoseconds % 1'000'000'000 * rate_ / 1'000'000'000;
    }
    const std::size_t which = indexOf(side);
    std::uint64_t& next = mapping_.next[which];
    const auto slack = static_cast<std::uint64_t>(rate_) * 60 / 1000;
    std::uint64_t position = ideal;
    if (next > ideal) {
        // A side a little ahead stays contiguous; one far ahead waits for the clock to catch up.
        if (next - ideal > slack) {
            shed_.fetch_add(1);
            return std::nullopt;
        }
        position = next;
    } else if (mapping_.begun[which] && ideal - next <= static_cast<std::uint64_t>(rate_) * 10 / 1000) {
        // So does one a little behind: its dates jitter and are steered by milliseconds, and a hole of
        // a few samples in sound that came whole would be a click. Within half a frame, so the two
        // sides never drift a frame apart; farther behind is a gap in the source.
        position = next;
    }
    mapping_.begun[which] = true;
    next = position + count;
    return position;
}

void CaptureSession::handOver(Side side, std::uint64_t position, std::span<const std::int16_t> samples) {
    core::RecordingFeed& feed = *feed_;
    (side == Side::near ? feed.near : feed.far).write(position, samples.data(), samples.size());
    if (feed.listening.load()) {
        core::RealtimeRing* live = side == Side::near ? feed.listeningNear.get() : feed.listeningFar.get();
        if (live != nullptr) {
            live->write(position, samples.data(), samples.size());
        }
    }
}

void CaptureSession::keep(Held& held, std::span<const std::int16_t> samples, Clock::time_point at) {
    if (held.slots == 0 || samples.size() > held.frameSamples) {
        return;
    }
    const std::uint64_t written = held.written.load(std::memory_order_relaxed);
    // While another application plays, the sound server hands the monitor over in pieces of a few
    // samples: a piece that follows the last one without a gap joins its slot, so that the ring
    // holds the pre-roll's length in time and not only in pieces. That slot was published already,
    // but the held rings are read only while no delivery keeps frames.
    if (written > 0) {
        const auto last = static_cast<std::size_t>((written - 1) % held.slots);
        const std::uint32_t length = held.lengths[last];
        const auto follows =
            held.times[last] + std::chrono::nanoseconds(std::uint64_t{length} * 1'000'000'000ULL / rate_);
        const auto apart = at > follows ? at - follows : follows - at;
        if (length != 0 && length < held.frameSamples && apart <= std::chrono::milliseconds(1)) {
            // As much as the slot has room for; the rest begins the next one, or pieces whose sum
            // runs across a frame's end would leave every slot part empty.
            const std::size_t joined = std::min<std::size_t>(held.frameSamples - length, samples.size());
            std::copy_n(samples.begin(), joined,
                        held.samples.begin() + static_cast<std::ptrdiff_t>(last * held.frameSamples + length));
            held.lengths[last] = length + static_cast<std::uint32_t>(joined);
            samples = samples.subspan(joined);
            if (samples.empty()) {
                return;
            }
            at = follows + std::chrono::nanoseconds(std::uint64_t{joined} * 1'000'000'000ULL / rate_);
        }
    }
    const auto slot = static_cast<std::size_t>(written % held.slots);
    std::copy(samples.begin(), samples.end(), held.samples.begin() + static_cast<std::ptrdiff_t>(slot * held.frameSamples));
    held.lengths[slot] = static_cast<std::uint32_t>(samples.size());
    held.times[slot] = at;
    // The slot is filled before the count that makes it part of the ring is published.
    held.written.store(written + 1, std::memory_order_release);
}

std::uint64_t CaptureSession::surviving(const Held& held, std::uint64_t first, std::uint64_t end) const {
    for (std::uint64_t index = first; index < end; ++index) {
        const auto slot = static_cast<std::size_t>(index % held.slots);
        if (held.lengths[slot] != 0 && held.times[slot] >= heldFrom_) {
            return index;
        }
    }
    return end;
}

void CaptureSession::replayHeld() {
    if (!feed_) {
        return;
    }
    std::uint64_t at[2];
    std::uint64_t end[2];
    for (std::size_t which = 0; which < 2; ++which) {
        const Held& held = held_[which];
        if (held.slots == 0) {
            at[which] = end[which] = 0;
            continue;
        }
        end[which] = held.written.load(std::memory_order_acquire);
        at[which] = surviving(held, end[which] > held.slots ? end[which] - held.slots : 0, end[which]);
    }
    auto timeOf = [this](std::size_t which, std::uint64_t index) {
        return held_[which].times[static_cast<std::size_t>(index % held_[which].slots)];
    };
    while (at[0] < end[0] || at[1] < end[1]) {
        // In time order; on equal times the far frame first.
        const std::size_t which = at[1] < end[1] && (at[0] >= end[0] || timeOf(1, at[1]) <= timeOf(0, at[0])) ? 1 : 0;
        const Held& held = held_[which];
        const auto slot = static_cast<std::size_t>(at[which] % held.slots);
        const Side side = which == 0 ? Side::near : Side::far;
        const std::span<const std::int16_t> samples(held.samples.data() + slot * held.frameSamples, held.lengths[slot]);
        if (const auto position = positionFor(side, held.times[slot], samples.size())) {
            (side == Side::near ? feed_->near : feed_->far).write(*position, samples.data(), samples.size());
        }
        at[which] = surviving(held, at[which] + 1, end[which]);
    }
}

void CaptureSession::emptyHeld() {
    std::lock_guard join(joining_);
    for (Held& held : held_) {
        held.written.store(0);
        std::fill(held.lengths.begin(), held.lengths.end(), 0U);
    }
}

void CaptureSession::resetMapping() {
    mapping_ = Mapping{};
}

void CaptureSession::quiesce() const {
    while (delivering_.load() != 0) {
        std::this_thread::yield();
    }
}

void CaptureSession::releaseRecorder() {
    quiesce();
    // The recorder reads the feed, so it goes first.
    recorder_.reset();
    feed_.reset();
}

}  // namespace tovalin::capture
