#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/scheduler.h"

namespace tovalin::core::testing {

// A scheduler whose clock moves only when the test advances it. Due timers run in deadline order,
// ties in scheduling order, each at its own deadline; a timer scheduled by a running task that falls
// due within the advanced span runs too.
class ManualScheduler final : public IScheduler {
public:
    using Clock = std::chrono::steady_clock;

    std::chrono::steady_clock::time_point now() const override { return now_; }

    std::uint64_t scheduleAfter(std::int64_t delayMs, std::function<void()> task) override {
        const std::uint64_t id = ++lastId_;
        const auto deadline = now_ + std::chrono::milliseconds(std::max<std::int64_t>(delayMs, 0));
        timers_.push_back({id, deadline, std::move(task)});
        scheduled_.push_back({id, delayMs});
        return id;
    }

    void cancel(std::uint64_t id) override {
        std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
    }

    // Moves the clock forward by the span, running every timer that falls due on the way.
    void advance(std::chrono::milliseconds span) { advanceTo(now_ + span); }
    void advanceMs(std::int64_t ms) { advance(std::chrono::milliseconds(ms)); }

    void advanceTo(Clock::time_point until) {
        while (true) {
            auto next = earliest();
            if (next == timers_.end() || next->deadline > until) {
                break;
            }
            Timer timer = std::move(*next);
            timers_.erase(next);
            now_ = std::max(now_, timer.deadline);
            timer.task();
        }
        now_ = std::max(now_, until);
    }

    // Runs the next pending timer, moving the clock to its deadline; false when none is pending.
    bool runNext() {
        auto next = earliest();
        if (next == timers_.end()) {
            return false;
        }
        advanceTo(next->deadline);
        return true;
    }

    std::size_t pendingCount() const { return timers_.size(); }
    bool isPending(std::uint64_t id) const {
        return std::any_of(timers_.begin(), timers_.end(),
                           [id](const Timer& timer) { return timer.id == id; });
    }
    // Milliseconds until the earliest pending timer; -1 when none is pending.
    std::int64_t msUntilNext() const {
        const auto next = earliestIn(timers_);
        if (next == timers_.end()) {
            return -1;
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(next->deadline - now_).count();
    }
    // Every delay asked for so far, with its timer id, in scheduling order.
    struct Scheduled {
        std::uint64_t id = 0;
        std::int64_t delayMs = 0;
    };
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }

private:
    struct Timer {
        std::uint64_t id = 0;
        Clock::time_point deadline;
        std::function<void()> task;
    };

    // Ids grow with scheduling order, so the lowest id wins a tie.
    template <typename Timers>
    static auto earliestIn(Timers& timers) -> decltype(timers.begin()) {
        return std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) {
            return a.deadline != b.deadline ? a.deadline < b.deadline : a.id < b.id;
        });
    }
    std::vector<Timer>::iterator earliest() { return earliestIn(timers_); }

    Clock::time_point now_{std::chrono::hours(1)};
    std::uint64_t lastId_ = 0;
    std::vector<Timer> timers_;
    std::vector<Scheduled> scheduled_;
};

}  // namespace tovalin::core::testing
