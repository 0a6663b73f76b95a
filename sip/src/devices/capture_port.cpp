#include "devices/capture_port.h"

#include <algorithm>

namespace tovalin::sip {

CapturePort::CapturePort(unsigned clockRate, std::size_t capacitySamples)
    : rate_(clockRate), capacitySamples_(capacitySamples) {
    samples_.reserve(capacitySamples_);
}

bool CapturePort::get(std::span<int16_t>) {
    return false;
}

void CapturePort::put(std::span<const int16_t> frame, bool audio) {
    std::lock_guard lock(mutex_);
    ++frames_;
    if (!audio) {
        return;
    }
    ++audioFrames_;
    const std::size_t room = capacitySamples_ - samples_.size();
    const std::size_t n = std::min(room, frame.size());
    samples_.insert(samples_.end(), frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n));
}

std::size_t CapturePort::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

std::size_t CapturePort::audioFrames() const {
    std::lock_guard lock(mutex_);
    return audioFrames_;
}

std::vector<int16_t> CapturePort::samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

void CapturePort::clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    frames_ = 0;
    audioFrames_ = 0;
}

}  // namespace tovalin::sip
