#include "media/stack_clock.h"

#include <algorithm>

#include "media/conference_bridge.h"
#include "signalling/libre.h"

namespace tovalin::sip {

namespace {

// Beyond this many periods late, the clock takes up a new schedule from now.
constexpr int kMostPeriodsBehind = 5;

}  // namespace

struct StackClock::Timer {
    struct tmr timer {};
};

StackClock::StackClock(ConferenceBridge& bridge, std::function<void()> beforeTick, std::function<void()> afterTick)
    : bridge_(bridge),
      beforeTick_(std::move(beforeTick)),
      afterTick_(std::move(afterTick)),
      timer_(std::make_unique<Timer>()) {
    tmr_init(&timer_->timer);
}

StackClock::~StackClock() {
    stop();
}

void StackClock::start() {
    if (running_) {
        return;
    }
    running_ = true;
    next_ = std::chrono::steady_clock::now();
    tmr_start(&timer_->timer, 0, &StackClock::due, this);
}

void StackClock::stop() {
    tmr_cancel(&timer_->timer);
    if (running_) {
        // What the last tick heard is not heard still.
        bridge_.quietLevels();
    }
    running_ = false;
}

void StackClock::due(void* arg) {
    auto* self = static_cast<StackClock*>(arg);
    self->tick();
    // The hooks may have stopped the clock.
    if (self->running_) {
        self->next_ += self->bridge_.framePeriod();
        self->arm();
    }
}

void StackClock::arrived() {
    if (!running_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(bridge_.framePeriod());
    // How long before the nearest tick the packet came: negative when just after the last one.
    auto before = next_ - now;
    if (before > period / 2) {
        before -= period;
    }
    if (before >= std::chrono::steady_clock::duration::zero() && before <= kCatch && now - last_ >= period / 2) {
        ++ticksOnArrival_;
        due(this);
        return;
    }
    next_ -= std::clamp<std::chrono::steady_clock::duration>(before - kAim, -kStep, kStep);
    arm();
}

void StackClock::tick() {
    last_ = std::chrono::steady_clock::now();
    if (beforeTick_) {
        beforeTick_();
    }
    bridge_.tick();
    if (afterTick_) {
        afterTick_();
    }
}

void StackClock::arm() {
    const auto period = bridge_.framePeriod();
    const auto now = std::chrono::steady_clock::now();
    if (now - next_ > kMostPeriodsBehind * period) {
        next_ = now;
    }
    // libre's timers count whole milliseconds; rounding up never ticks early.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_ - now);
    tmr_start(&timer_->timer, wait.count() > 0 ? static_cast<std::uint64_t>(wait.count()) : 0, &StackClock::due,
              this);
}

}  // namespace tovalin::sip
