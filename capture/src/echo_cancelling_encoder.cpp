#include "tovalin/capture/echo_cancelling_encoder.h"

#include <algorithm>
#include <utility>

namespace tovalin::capture {

EchoCancellingEncoder::EchoCancellingEncoder(std::unique_ptr<core::IAudioEncoder> inner,
                                             std::unique_ptr<IEchoCanceller> canceller)
    : inner_(std::move(inner)), canceller_(std::move(canceller)) {
    frameNear_.resize(frameSize());
    frameFar_.resize(frameSize());
}

std::uint32_t EchoCancellingEncoder::frameSize() const {
    return canceller_ ? canceller_->samplesPerFrame() : 0;
}

core::EncoderStatus EchoCancellingEncoder::write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
    if (!inner_) {
        return core::EncoderStatus::failed;
    }
    if (frameSize() != 0 && near.size() == far.size()) {
        pendingNear_.insert(pendingNear_.end(), near.begin(), near.end());
        pendingFar_.insert(pendingFar_.end(), far.begin(), far.end());
        return drain(false);
    }
    return inner_->write(near, far);
}

core::EncoderStatus EchoCancellingEncoder::drain(bool final) {
    const std::size_t n = frameSize();
    if (n == 0) {
        return core::EncoderStatus::ok;
    }
    std::size_t handled = 0;
    core::EncoderStatus status = core::EncoderStatus::ok;
    while (pendingNear_.size() - handled >= n) {
        std::copy_n(pendingNear_.begin() + static_cast<std::ptrdiff_t>(handled), n, frameNear_.begin());
        std::copy_n(pendingFar_.begin() + static_cast<std::ptrdiff_t>(handled), n, frameFar_.begin());
        canceller_->cancel(frameNear_, frameFar_);
        handled += n;
        status = inner_->write(frameNear_, frameFar_);
        if (status != core::EncoderStatus::ok) {
            break;
        }
    }
    // Frames taken in this drain are gone, the failing one too.
    pendingNear_.erase(pendingNear_.begin(), pendingNear_.begin() + static_cast<std::ptrdiff_t>(handled));
    pendingFar_.erase(pendingFar_.begin(), pendingFar_.begin() + static_cast<std::ptrdiff_t>(handled));
    if (status != core::EncoderStatus::ok) {
        return status;
    }
    if (final && !pendingNear_.empty()) {
        status = inner_->write(pendingNear_, pendingFar_);
        pendingNear_.clear();
        pendingFar_.clear();
    }
    return status;
}

core::EncoderStatus EchoCancellingEncoder::finish() {
    if (!inner_) {
        return core::EncoderStatus::failed;
    }
    const core::EncoderStatus drained = drain(true);
    const core::EncoderStatus finished = inner_->finish();
    return drained != core::EncoderStatus::ok ? drained : finished;
}

std::uint64_t EchoCancellingEncoder::bytes() const {
    return inner_ ? inner_->bytes() : 0;
}

std::string_view EchoCancellingEncoder::canceller() const {
    return canceller_ ? canceller_->name() : std::string_view("none");
}

}  // namespace tovalin::capture
