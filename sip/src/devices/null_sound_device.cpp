#include "devices/null_sound_device.h"

#include <algorithm>
#include <chrono>

#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "signalling/thread_name.h"

namespace tovalin::sip {

namespace {

class SilentPort final : public MediaPort {
public:
    explicit SilentPort(unsigned rate) : rate_(rate) {}
    unsigned clockRate() const override { return rate_; }
    bool get(std::span<int16_t> frame) override {
        std::fill(frame.begin(), frame.end(), int16_t{0});
        return true;
    }
    void put(std::span<const int16_t>, bool) override {}

private:
    const unsigned rate_;
};

}  // namespace

NullSoundDevice::NullSoundDevice(ConferenceBridge& bridge)
    : bridge_(bridge), port_(std::make_shared<SilentPort>(bridge.clockRate())) {}

NullSoundDevice::~NullSoundDevice() {
    stop();
}

int NullSoundDevice::start() {
    std::lock_guard lock(mutex_);
    if (clock_.joinable()) {
        return 0;
    }
    const int error = bridge_.attachSoundDevice(port_);
    if (error != 0) {
        return error;
    }
    stopping_ = false;
    clock_ = std::thread([this] { run(); });
    nameThread(clock_, "tovalin-clock");
    return 0;
}

void NullSoundDevice::stop() {
    std::thread clock;
    {
        std::lock_guard lock(mutex_);
        if (!clock_.joinable()) {
            return;
        }
        stopping_ = true;
        clock = std::move(clock_);
    }
    wake_.notify_all();
    clock.join();
}

bool NullSoundDevice::running() const {
    std::lock_guard lock(mutex_);
    return clock_.joinable();
}

void NullSoundDevice::run() {
    // Deadlines advance by whole periods from the start, so a late wake-up does not shift the
    // ticks that follow (no drift). After a long stall the clock catches up by at most a few frames
    // and then restarts its schedule rather than bursting.
    const auto period = bridge_.framePeriod();
    auto next = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        bridge_.tick();
        lock.lock();
        next += period;
        const auto now = std::chrono::steady_clock::now();
        if (now - next > 5 * period) {
            next = now;
        }
        wake_.wait_until(lock, next, [this] { return stopping_; });
    }
}

}  // namespace tovalin::sip
