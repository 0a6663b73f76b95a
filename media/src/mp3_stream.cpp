#include "tovalin/media/mp3_stream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "tovalin/media/mp3_decoder.h"

namespace tovalin::media {
namespace {

constexpr std::uint32_t kDefaultRate = 16000;
constexpr std::size_t kBlock = 320;
constexpr auto kIdleWait = std::chrono::milliseconds(20);
// Frames asked of the decoder at a time.
constexpr std::size_t kDecodeFrames = 1152;

double limitedSpeed(double speed) {
    return std::isnan(speed) ? 1.0 : std::clamp(speed, 0.25, 4.0);
}

}  // namespace

class Mp3Stream::Reader {
public:
    Mp3Decoder decoder;
    std::vector<std::int16_t> chunk;
};

Mp3Stream::Mp3Stream(std::filesystem::path path, std::uint32_t outputRate)
    : path_(std::move(path)),
      rate_(outputRate == 0 ? kDefaultRate : outputRate),
      reader_(std::make_unique<Reader>()),
      ring_(std::size_t{rate_} * 2, rate_ / 160 + 8),
      stretch_(rate_) {}

Mp3Stream::~Mp3Stream() {
    stop();
}

bool Mp3Stream::start() {
    if (worker_.joinable()) {
        return true;
    }
    if (reader_->decoder.open(path_) != DecoderStatus::ok) {
        return false;
    }
    fileRate_ = reader_->decoder.sampleRate();
    fileChannels_ = reader_->decoder.channels();
    if (fileRate_ == 0 || fileChannels_ == 0) {
        reader_->decoder.close();
        return false;
    }
    lengthMs_ = reader_->decoder.frames() * 1000 / fileRate_;
    {
        std::lock_guard lock(mutex_);
        position_ = 0.0;
        played_.store(0);
        ended_.store(false);
        stopping_ = false;
        discardQueued();
        decoded_.clear();
        deliveryFill_ = 0;
        stretch_.reset();
        stretch_.setSpeed(speed_.load());
    }
    worker_ = std::thread([this] { run(); });
    return true;
}

void Mp3Stream::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    reader_->decoder.close();
}

// Under the mutex, so the worker is not writing. A ring that holds nothing needs no emptying.
void Mp3Stream::discardQueued() {
    if (ring_.waiting() == 0 &&
        appliedGeneration_.load(std::memory_order_acquire) == wantedGeneration_.load(std::memory_order_relaxed)) {
        return;
    }
    wantedGeneration_.fetch_add(1, std::memory_order_release);
}

void Mp3Stream::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const bool seekPending =
            appliedGeneration_.load(std::memory_order_acquire) != wantedGeneration_.load(std::memory_order_relaxed);
        if (seekPending || ended_.load() || ring_.waiting() >= rate_) {
            wake_.wait_for(lock, kIdleWait, [this] { return stopping_; });
            continue;
        }
        if (fill()) {
            queueStretched(false);
        } else {
            stretch_.finish();
            queueStretched(true);
            ended_.store(true);
        }
    }
}

// Under the mutex: up to one block of mixed, resampled audio into the stretcher; false at the end
// of the file.
bool Mp3Stream::fill() {
    stretch_.setSpeed(speed_.load());
    const std::size_t channels = fileChannels_;
    const double ratio = static_cast<double>(fileRate_) / rate_;
    const auto wanted = static_cast<std::size_t>(std::ceil(kBlock * ratio)) + 2;
    std::vector<std::int16_t>& chunk = reader_->chunk;
    chunk.resize(kDecodeFrames * channels);
    while (decoded_.size() / channels < wanted) {
        const std::size_t got = reader_->decoder.read(chunk);
        if (got == 0) {
            break;
        }
        decoded_.insert(decoded_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    }
    const std::size_t frames = decoded_.size() / channels;
    if (frames < 2) {
        return false;
    }
    const bool near = nearAudible_.load();
    const bool far = farAudible_.load();
    const auto at = [this, channels](std::size_t frame, std::size_t channel, double t) {
        const double first = decoded_[frame * channels + channel];
        const double second = decoded_[(frame + 1) * channels + channel];
        return first + (second - first) * t;
    };
    std::size_t made = 0;
    while (made < kBlock && static_cast<std::size_t>(position_) + 1 < frames) {
        const auto i = static_cast<std::size_t>(position_);
        const double t = position_ - static_cast<double>(i);
        double x = 0.0;
        if (channels == 1) {
            x = at(i, 0, t);
        } else {
            x = (near ? at(i, 0, t) : 0.0) + (far ? at(i, 1, t) : 0.0);
            if (near && far) {
                x /= 2.0;
            }
        }
        resampled_[made++] = static_cast<std::int16_t>(std::clamp(x, -32768.0, 32767.0));
        position_ += ratio;
    }
    // Frames the position has passed, but never more than are held: a position beyond them
    // skips that much of what the decoder gives next.
    const auto passed = std::min(static_cast<std::size_t>(position_), frames);
    decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(passed * channels));
    position_ -= static_cast<double>(passed);
    if (made == 0) {
        return false;
    }
    stretch_.write(std::span<const std::int16_t>(resampled_.data(), made));
    return true;
}

// Under the mutex: what the stretcher has ready goes to the ring in full blocks; at the end the
// last, shorter block too.
void Mp3Stream::queueStretched(bool last) {
    for (;;) {
        const std::size_t got =
            stretch_.read(std::span<std::int16_t>(delivery_.data() + deliveryFill_, kBlock - deliveryFill_));
        deliveryFill_ += got;
        if (deliveryFill_ == kBlock) {
            ring_.write(0, delivery_.data(), kBlock);
            deliveryFill_ = 0;
            continue;
        }
        if (got == 0) {
            break;
        }
    }
    if (last && deliveryFill_ > 0) {
        ring_.write(0, delivery_.data(), deliveryFill_);
        deliveryFill_ = 0;
    }
}

std::uint64_t Mp3Stream::pull(std::span<std::int16_t> samples) {
    // A seek is applied here, by the ring's reader, while the worker waits for it.
    const std::uint64_t wanted = wantedGeneration_.load(std::memory_order_acquire);
    if (wanted != appliedGeneration_.load(std::memory_order_relaxed)) {
        core::RecordingRing::Frame stale;
        while (ring_.read(stale, discarded_)) {
        }
        appliedGeneration_.store(wanted, std::memory_order_release);
        return 0;
    }
    core::RecordingRing::Frame frame;
    if (!ring_.read(frame, samples)) {
        return 0;
    }
    played_.fetch_add(static_cast<std::uint64_t>(std::llround(static_cast<double>(frame.count) * speed_.load())));
    return frame.count;
}

bool Mp3Stream::finished() const {
    return ended_.load() && ring_.waiting() == 0;
}

std::uint64_t Mp3Stream::positionMs() const {
    return played_.load() * 1000 / rate_;
}

void Mp3Stream::seek(std::uint64_t ms) {
    std::lock_guard lock(mutex_);
    if (fileRate_ != 0) {
        reader_->decoder.seek(std::min(ms, lengthMs_) * fileRate_ / 1000);
    }
    position_ = 0.0;
    decoded_.clear();
    deliveryFill_ = 0;
    discardQueued();
    stretch_.reset();
    stretch_.setSpeed(speed_.load());
    played_.store(ms * rate_ / 1000);
    ended_.store(false);
}

void Mp3Stream::setSpeed(double speed) {
    speed_.store(limitedSpeed(speed));
}

void Mp3Stream::setChannels(bool near, bool far) {
    nearAudible_.store(near || !far);
    farAudible_.store(far || !near);
}

}  // namespace tovalin::media
