// What the capture tests share: an encoder that keeps what it is given, and frames made to order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "tovalin/core/recording/audio_encoder.h"

namespace tovalin::capture::testing {

// What one file received, read by the test after the recorder stopped.
struct Written {
    std::mutex mutex;
    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    int writes = 0;
    bool finished = false;
    // The n-th write fails with no room and keeps nothing (0: none).
    int failAt = 0;
};

class KeepingEncoder final : public core::IAudioEncoder {
public:
    explicit KeepingEncoder(std::shared_ptr<Written> into) : into_(std::move(into)) {}

    core::EncoderStatus write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) override {
        std::lock_guard lock(into_->mutex);
        ++into_->writes;
        if (into_->writes == into_->failAt) {
            return core::EncoderStatus::noRoom;
        }
        into_->near.insert(into_->near.end(), near.begin(), near.end());
        into_->far.insert(into_->far.end(), far.begin(), far.end());
        return core::EncoderStatus::ok;
    }
    core::EncoderStatus finish() override {
        std::lock_guard lock(into_->mutex);
        into_->finished = true;
        return core::EncoderStatus::ok;
    }
    std::uint64_t bytes() const override {
        std::lock_guard lock(into_->mutex);
        return (into_->near.size() + into_->far.size()) * sizeof(std::int16_t);
    }

private:
    std::shared_ptr<Written> into_;
};

inline std::vector<std::int16_t> filled(std::size_t count, std::int16_t value) {
    return std::vector<std::int16_t>(count, value);
}

// How many samples of the span equal the value.
inline std::size_t countOf(std::span<const std::int16_t> samples, std::int16_t value) {
    return static_cast<std::size_t>(std::count(samples.begin(), samples.end(), value));
}

}  // namespace tovalin::capture::testing
