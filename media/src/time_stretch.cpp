#include "tovalin/media/time_stretch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovalin::media {
namespace {

constexpr std::uint32_t kDefaultRate = 16000;
constexpr double kSlowest = 0.25;
constexpr double kFastest = 4.0;
// Closer to 1 than this is speed 1: the samples pass straight through.
constexpr double kUnchanged = 0.001;

std::uint64_t windowOf(std::uint32_t rate) {
    const std::uint64_t c = std::uint64_t{rate} * 30 / 1000;
    return c < 3 ? 2 : c & ~std::uint64_t{1};
}

std::int16_t clipped(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

}  // namespace

TimeStretch::TimeStretch(std::uint32_t sampleRate)
    : rate_(sampleRate == 0 ? kDefaultRate : sampleRate),
      hop_(windowOf(rate_) / 2),
      radius_(std::max<std::uint64_t>(rate_ / 100, rate_ / 100 < 3 ? 2 : 0)),
      window_(windowOf(rate_)),
      template_(hop_, 0) {
    const auto length = static_cast<double>(window_.size());
    for (std::size_t i = 0; i < window_.size(); ++i) {
        window_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / length));
    }
}

void TimeStretch::setSpeed(double speed) {
    // Not a number means nothing sensible: play as recorded.
    speed_ = std::isnan(speed) ? 1.0 : std::clamp(speed, kSlowest, kFastest);
}

void TimeStretch::write(std::span<const std::int16_t> samples) {
    input_.insert(input_.end(), samples.begin(), samples.end());
    grind();
}

std::size_t TimeStretch::read(std::span<std::int16_t> samples) {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(ready_ - readAt_, samples.size()));
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = clipped(output_[readAt_ + i]);
    }
    readAt_ += count;
    if (readAt_ > 8 * hop_) {
        output_.erase(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(readAt_));
        writeAt_ -= readAt_;
        ready_ -= readAt_;
        readAt_ = 0;
    }
    return count;
}

std::size_t TimeStretch::finish() {
    finishing_ = true;
    grind();
    // The fading tail of the last window goes out too.
    ready_ = output_.size();
    return static_cast<std::size_t>(ready_ - readAt_);
}

void TimeStretch::reset() {
    input_.clear();
    output_.clear();
    nominal_ = 0;
    chosen_ = 0;
    readAt_ = 0;
    writeAt_ = 0;
    ready_ = 0;
    first_ = true;
    finishing_ = false;
    std::fill(template_.begin(), template_.end(), std::int16_t{0});
}

void TimeStretch::grind() {
    if (std::abs(speed_ - 1.0) < kUnchanged) {
        passThrough();
    } else {
        stretch();
    }
}

// Everything still held goes out as it is, after the tail of the last window, so a change to
// speed 1 hears again the little input the windows had kept for their search.
void TimeStretch::passThrough() {
    output_.insert(output_.end(), input_.begin(), input_.end());
    writeAt_ = output_.size();
    ready_ = writeAt_;
    input_.clear();
    nominal_ = 0;
    chosen_ = 0;
    first_ = true;
}

void TimeStretch::stretch() {
    const std::uint64_t length = window_.size();
    const auto analysisHop = static_cast<std::uint64_t>(std::llround(speed_ * static_cast<double>(hop_)));
    std::uint64_t at = nominal_;
    for (;;) {
        const std::uint64_t held = input_.size();
        if (held < at + radius_ + length && !(finishing_ && held >= at + length)) {
            break;
        }
        const std::uint64_t lowest = at > radius_ ? at - radius_ : 0;
        if (!first_ && lowest + length <= held) {
            at = bestPlaceNear(at);
        }
        if (held < at + length) {
            break;
        }
        if (output_.size() < writeAt_ + length) {
            output_.resize(writeAt_ + length, 0.0f);
        }
        for (std::uint64_t k = 0; k < length; ++k) {
            output_[writeAt_ + k] += static_cast<float>(input_[at + k]) * window_[k];
        }
        for (std::uint64_t i = 0; i < hop_; ++i) {
            template_[i] = at + hop_ + i < held ? input_[at + hop_ + i] : std::int16_t{0};
        }
        writeAt_ += hop_;
        ready_ = writeAt_;
        chosen_ = at;
        nominal_ += analysisHop;
        first_ = false;
        const std::uint64_t behind = std::min(nominal_, chosen_);
        const std::uint64_t drop = behind > radius_ ? behind - radius_ : 0;
        // Compacted rarely, so steady running seldom moves memory.
        if (drop > 4 * length) {
            input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(drop));
            nominal_ -= drop;
            chosen_ -= drop;
        }
        at = nominal_;
    }
}

// The candidate within the search radius whose first half window best matches the template
// (normalised cross-correlation); the earliest wins a tie.
std::uint64_t TimeStretch::bestPlaceNear(std::uint64_t nominal) const {
    const std::uint64_t length = window_.size();
    const std::uint64_t held = input_.size();
    const std::uint64_t lowest = nominal > radius_ ? nominal - radius_ : 0;
    double best = -1e30;
    std::uint64_t bestAt = nominal;
    // The energy slides along with the candidate: whole-number sums stay exact in doubles.
    double energy = 0.0;
    for (std::uint64_t k = 0; k < hop_; ++k) {
        const double x = input_[lowest + k];
        energy += x * x;
    }
    for (std::uint64_t j = lowest; j <= nominal + radius_ && j + length <= held; ++j) {
        if (j > lowest) {
            const double leaving = input_[j - 1];
            const double entering = input_[j + hop_ - 1];
            energy += entering * entering - leaving * leaving;
        }
        double cross = 0.0;
        for (std::uint64_t k = 0; k < hop_; ++k) {
            cross += static_cast<double>(input_[j + k]) * template_[k];
        }
        const double score = energy > 1.0 ? cross / std::sqrt(energy) : 0.0;
        if (score > best) {
            best = score;
            bestAt = j;
        }
    }
    return bestAt;
}

}  // namespace tovalin::media
