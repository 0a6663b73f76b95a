// Shared by the telephony controllers and every later engine object; the event loop implements it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace tovalin::core {

// The scheduling face the core controllers take: the steady clock and one-shot timers.
// Timer ids count from 1; 0 is never an id, so callers keep 0 to mean "no timer".
class IScheduler {
public:
    virtual ~IScheduler() = default;

    // The monotonic clock, at nanosecond resolution.
    virtual std::chrono::steady_clock::time_point now() const = 0;
    // Runs the task once, on the scheduler's thread, when delayMs milliseconds have passed on the
    // steady clock; a zero or negative delay makes it due at once. Returns the timer's id.
    virtual std::uint64_t scheduleAfter(std::int64_t delayMs, std::function<void()> task) = 0;
    // Drops the timer unrun; an id that is not pending changes nothing.
    virtual void cancel(std::uint64_t id) = 0;
};

static_assert(std::is_same_v<std::chrono::steady_clock::duration, std::chrono::nanoseconds>,
              "the steady clock is expected to count nanoseconds");

}  // namespace tovalin::core
