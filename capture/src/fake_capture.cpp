#include "tovalin/capture/fake_capture.h"

#include <utility>

namespace tovalin::capture {

CaptureError FakeCapture::start(const CaptureRequest& request, Delivery deliver) {
    std::lock_guard lock(mutex_);
    if (refusal_ != CaptureError::none) {
        return refusal_;
    }
    request_ = request;
    deliver_ = std::move(deliver);
    running_ = true;
    nearDelivered_ = 0;
    farDelivered_ = 0;
    dropped_ = 0;
    // Names given by resolveTo stand whatever the request says.
    if (output_.empty()) {
        output_ = request.output.empty() ? "fake-output" : request.output;
        microphone_ = request.microphone.empty() ? "fake-input" : request.microphone;
    }
    return CaptureError::none;
}

void FakeCapture::stop() {
    std::lock_guard lock(mutex_);
    deliver_ = nullptr;
    running_ = false;
}

CaptureStatus FakeCapture::status() const {
    std::lock_guard lock(mutex_);
    return CaptureStatus{running_, output_, microphone_, nearDelivered_, farDelivered_, dropped_};
}

void FakeCapture::readAt(ReadingPace pace) {
    std::lock_guard lock(mutex_);
    pace_ = pace;
}

ReadingPace FakeCapture::pace() const {
    std::lock_guard lock(mutex_);
    return pace_;
}

ISystemCapture::Yields FakeCapture::mustYieldTheSoundCard() const {
    std::lock_guard lock(mutex_);
    return yields_;
}

void FakeCapture::holdOffWhatTheMachinePlays(bool hold) {
    std::lock_guard lock(mutex_);
    heldOff_ = hold;
}

void FakeCapture::refuseWith(CaptureError error) {
    std::lock_guard lock(mutex_);
    refusal_ = error;
}

void FakeCapture::resolveTo(std::string output, std::string microphone) {
    std::lock_guard lock(mutex_);
    output_ = std::move(output);
    microphone_ = std::move(microphone);
}

void FakeCapture::yieldsTheSoundCard(Yields yields) {
    std::lock_guard lock(mutex_);
    yields_ = yields;
}

bool FakeCapture::whatTheMachinePlaysIsHeldOff() const {
    std::lock_guard lock(mutex_);
    return heldOff_;
}

void FakeCapture::deliver(Side side, std::span<const std::int16_t> samples, std::chrono::steady_clock::time_point at) {
    Delivery deliver;
    {
        std::lock_guard lock(mutex_);
        if (!running_ || !deliver_ || samples.size() > request_.frameSamples) {
            ++dropped_;
            return;
        }
        ++(side == Side::near ? nearDelivered_ : farDelivered_);
        deliver = deliver_;
    }
    deliver(side, samples, at);
}

void FakeCapture::deliverSilence(Side side, std::size_t count, std::chrono::steady_clock::time_point at) {
    std::span<const std::int16_t> zeros;
    {
        std::lock_guard lock(mutex_);
        if (silence_.size() < count) {
            silence_.resize(count, 0);
        }
        zeros = std::span<const std::int16_t>(silence_.data(), count);
    }
    deliver(side, zeros, at);
}

}  // namespace tovalin::capture
