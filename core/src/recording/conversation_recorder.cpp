#include "tovalin/core/recording/conversation_recorder.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {

namespace {

constexpr std::string_view component = "recording";
constexpr auto kWakeEvery = std::chrono::milliseconds(200);
constexpr std::int32_t kNear = 0;
constexpr std::int32_t kFar = 1;
constexpr std::int32_t kBoth = 2;

// A feed timestamp as a position on the timeline that begins at start; 0 before it.
std::uint64_t since(std::uint64_t timestamp, std::uint64_t start) {
    return timestamp > start ? timestamp - start : 0;
}

}  // namespace

ConversationRecorder::ConversationRecorder(RecordingFeed& feed, EncoderFactory encoders,
                                           std::chrono::milliseconds lag)
    : feed_(feed),
      encoders_(std::move(encoders)),
      lag_(lag),
      scratch_(static_cast<std::size_t>(feed.frameSize) * 2) {}

ConversationRecorder::~ConversationRecorder() {
    stop();
}

std::int32_t ConversationRecorder::start() {
    if (running_) {
        return 0;
    }
    std::unique_ptr<IAudioEncoder> encoder = encoders_ ? encoders_("") : nullptr;
    // The writer refers to the encoder, so it goes first.
    writer_.reset();
    encoder_ = std::move(encoder);
    if (!encoder_) {
        outcome_ = RecordingOutcome{};
        return 1;
    }
    writer_ = std::make_unique<TimelineWriter>(2, *encoder_, 0);
    feed_.restart();
    start_ = 0;
    started_ = false;
    stems_.clear();
    keepingNear_ = true;
    keepingFar_ = true;
    {
        std::lock_guard lock(switchesLock_);
        switches_.clear();
    }
    stopAsked_ = false;
    stopped_ = false;
    cutShortTold_ = false;
    outcome_ = RecordingOutcome{};
    elapsed_.store(0);
    // A thread that cannot be made throws before the recorder counts as running.
    thread_ = std::thread([this] { run(); });
    running_ = true;
    return 0;
}

RecordingOutcome ConversationRecorder::stop() {
    if (running_) {
        {
            std::lock_guard lock(wakeLock_);
            stopAsked_ = true;
        }
        wake_.notify_all();
        thread_.join();
        running_ = false;
        stopped_ = true;
    }
    return outcome_;
}

void ConversationRecorder::keepAudio(bool keep) {
    ask(kBoth, keep);
}

void ConversationRecorder::keepNearSide(bool keep) {
    ask(kNear, keep);
}

void ConversationRecorder::keepFarSide(bool keep) {
    ask(kFar, keep);
}

std::int64_t ConversationRecorder::elapsed() const {
    return millisecondsOf(elapsed_.load());
}

void ConversationRecorder::whenCutShort(std::function<void(EncoderStatus)> told) {
    cutShort_ = std::move(told);
}

void ConversationRecorder::ask(std::int32_t which, bool keep) {
    const Switch change{feed_.near.lastEnd.load(), keep, which};
    std::lock_guard lock(switchesLock_);
    switches_.push_back(change);
}

void ConversationRecorder::findTheStart() {
    if (started_) {
        return;
    }
    const std::uint64_t near = feed_.near.first.load();
    const std::uint64_t far = feed_.far.first.load();
    // A ring never written reads as none, which is larger than any timestamp.
    if (near == RecordingRing::kNone && far == RecordingRing::kNone) {
        return;
    }
    start_ = std::min(near, far);
    started_ = true;
}

void ConversationRecorder::openStems() {
    for (const RecordingFeed::Stem& each : feed_.stems()) {
        const bool known = std::any_of(stems_.begin(), stems_.end(),
                                       [&](const Stem& stem) { return stem.name == each.name; });
        const std::uint64_t first = each.ring->first.load();
        if (known || first == RecordingRing::kNone) {
            continue;
        }
        Stem stem{each.name, each.ring, encoders_ ? encoders_(each.name) : nullptr, nullptr, 0};
        if (stem.encoder) {
            stem.offset = since(first, start_);
            stem.writer = std::make_unique<TimelineWriter>(1, *stem.encoder, stem.offset);
            if (!keepingFar_) {
                stem.writer->mute(stem.offset, true);
            }
        } else {
            Logger::instance().log(LogLevel::warning, component, "no stem for this leg: the file would not open",
                                   {{"call", each.name}});
        }
        // Kept also without a file, so that it is not tried again.
        stems_.push_back(std::move(stem));
    }
}

void ConversationRecorder::applySwitch(const Switch& change) {
    const std::uint64_t position = since(change.at, start_);
    if (change.which == kNear || change.which == kBoth) {
        writer_->mute(0, position, !change.keep);
        keepingNear_ = change.keep;
    }
    if (change.which == kFar || change.which == kBoth) {
        writer_->mute(1, position, !change.keep);
        for (Stem& stem : stems_) {
            if (stem.writer) {
                stem.writer->mute(position, !change.keep);
            }
        }
        keepingFar_ = change.keep;
    }
}

void ConversationRecorder::readInto(RecordingRing& ring, TimelineWriter& writer, std::size_t channel) {
    RecordingRing::Frame frame;
    // A block too large for the scratch buffer answers false but is consumed and counted; the
    // blocks behind it are read now, before the position passes them.
    for (;;) {
        if (ring.read(frame, scratch_)) {
            if (frame.at >= start_) {
                writer.offer(channel, frame.at - start_,
                             std::span<const std::int16_t>(scratch_.data(), static_cast<std::size_t>(frame.count)));
            }
        } else if (ring.waiting() == 0) {
            return;
        }
    }
}

void ConversationRecorder::drain() {
    const std::uint64_t nearEnd = feed_.near.lastEnd.load();
    const std::uint64_t newest = std::max(nearEnd, feed_.far.lastEnd.load());
    findTheStart();
    if (!started_) {
        return;
    }
    writer_->settled(since(nearEnd, start_));
    openStems();

    std::vector<Switch> pending;
    {
        std::lock_guard lock(switchesLock_);
        pending.swap(switches_);
    }
    for (const Switch& change : pending) {
        applySwitch(change);
    }

    readInto(feed_.near, *writer_, 0);
    readInto(feed_.far, *writer_, 1);
    for (Stem& stem : stems_) {
        if (stem.writer) {
            readInto(*stem.ring, *stem.writer, 0);
        }
    }

    const auto lag =
        static_cast<std::uint64_t>(feed_.sampleRate) * static_cast<std::uint64_t>(lag_.count()) / 1000;
    const std::uint64_t heard = since(newest, start_);
    if (heard > lag) {
        advanceTo(upTo(heard - lag));
    }
}

std::uint64_t ConversationRecorder::upTo(std::uint64_t position) const {
    // A stretch in which every side is switched off to the end is not written yet, and perhaps never.
    if (const auto quiet = writer_->quietFrom(); quiet && *quiet < position) {
        return *quiet;
    }
    return position;
}

void ConversationRecorder::advanceTo(std::uint64_t position) {
    const EncoderStatus status = writer_->advance(position);
    elapsed_.store(writer_->written());
    if (status != EncoderStatus::ok && !cutShortTold_) {
        cutShortTold_ = true;
        if (cutShort_) {
            cutShort_(status);
        }
    }
    for (Stem& stem : stems_) {
        if (stem.writer && stem.offset < position) {
            stem.writer->advance(position);
        }
    }
}

void ConversationRecorder::run() {
    for (;;) {
        drain();
        std::unique_lock lock(wakeLock_);
        if (stopAsked_) {
            break;
        }
        wake_.wait_for(lock, kWakeEvery, [this] { return stopAsked_; });
    }
    drain();
    if (started_) {
        const std::uint64_t newest = std::max(feed_.near.lastEnd.load(), feed_.far.lastEnd.load());
        advanceTo(upTo(since(newest, start_)));
    }
    for (Stem& stem : stems_) {
        if (!stem.writer) {
            continue;
        }
        StemOutcome ended;
        ended.name = stem.name;
        ended.status = stem.writer->finish();
        ended.offsetMs = millisecondsOf(stem.offset);
        ended.lengthMs = millisecondsOf(stem.writer->written());
        ended.bytes = static_cast<std::int64_t>(stem.encoder->bytes());
        outcome_.stems.push_back(std::move(ended));
    }
    outcome_.status = writer_->finish();
    outcome_.bytes = static_cast<std::int64_t>(encoder_->bytes());
    outcome_.lengthMs = millisecondsOf(writer_->written());
    std::uint64_t missing = feed_.near.dropped.load() + feed_.far.dropped.load();
    for (const Stem& stem : stems_) {
        missing += stem.ring->dropped.load();
    }
    outcome_.missingSamples = static_cast<std::int64_t>(missing);
    elapsed_.store(writer_->written());

    Logger& logger = Logger::instance();
    if (outcome_.status != EncoderStatus::ok) {
        logger.log(LogLevel::warning, component,
                   "the recording stopped early: " + std::string(toString(outcome_.status)));
    } else if (missing > 0) {
        logger.log(LogLevel::warning, component,
                   "the recording has gaps in it: " + std::to_string(missing) + " samples");
    }
}

std::int64_t ConversationRecorder::millisecondsOf(std::uint64_t samples) const {
    if (feed_.sampleRate == 0) {
        return 0;
    }
    return static_cast<std::int64_t>(samples * 1000 / feed_.sampleRate);
}

}  // namespace tovalin::core
