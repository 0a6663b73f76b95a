#include "tovalin/core/foundation/event_loop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

namespace tovalin::core {

namespace {

using Clock = std::chrono::steady_clock;

// The time point delayMs milliseconds after start, held to the clock's range instead of
// overflowing for absurd delays.
Clock::time_point later(Clock::time_point start, std::int64_t delayMs) {
    constexpr std::int64_t nanosPerMilli = 1'000'000;
    constexpr std::int64_t mostMillis = std::numeric_limits<std::int64_t>::max() / nanosPerMilli;
    const std::int64_t delta = std::clamp(delayMs, -mostMillis, mostMillis) * nanosPerMilli;
    const std::int64_t from = start.time_since_epoch().count();
    if (delta > 0 && from > std::numeric_limits<std::int64_t>::max() - delta) {
        return Clock::time_point::max();
    }
    if (delta < 0 && from < std::numeric_limits<std::int64_t>::min() - delta) {
        return Clock::time_point::min();
    }
    return start + std::chrono::nanoseconds(delta);
}

}  // namespace

EventLoop::EventLoop() = default;

EventLoop::~EventLoop() {
    std::vector<Timer> timers;
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(mutex_);
        timers.swap(timers_);
        posted.swap(posted_);
    }
    // Destroyed outside the lock: a captured object's destructor may still post to this loop, and
    // whatever it posts is dropped with the members below.
    timers.clear();
    posted.clear();
    if (wakeFd_ >= 0) {
        ::close(wakeFd_);
    }
}

Clock::time_point EventLoop::now() const {
    return Clock::now();
}

std::uint64_t EventLoop::scheduleAfter(std::int64_t delayMs, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    const Clock::time_point deadline = later(Clock::now(), delayMs);
    // The count moves on only once the timer is in: running out of memory leaves no trace.
    const std::uint64_t id = lastTimerId_ + 1;
    timers_.push_back(Timer{id, deadline, std::move(task)});
    lastTimerId_ = id;
    wake_.notify_all();
    wakeThePoll();
    return id;
}

void EventLoop::cancel(std::uint64_t id) {
    std::function<void()> dropped;
    {
        std::lock_guard lock(mutex_);
        auto found =
            std::find_if(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; });
        if (found == timers_.end()) {
            return;
        }
        dropped = std::move(found->task);
        timers_.erase(found);
    }
    // The task dies here, outside the lock, in case its captures use the loop.
}

void EventLoop::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
    // Notified under the lock: once a task that stops the loop can run, the poster no longer
    // touches the condition variable, so the owner may join and destroy the loop.
    wake_.notify_all();
    wakeThePoll();
}

void EventLoop::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    wake_.notify_all();
    wakeThePoll();
}

void EventLoop::restart() {
    std::lock_guard lock(mutex_);
    stopped_ = false;
}

bool EventLoop::stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::vector<std::function<void()>> EventLoop::collectRunnable() {
    std::vector<std::function<void()>> batch;
    std::lock_guard lock(mutex_);
    batch.swap(posted_);
    const Clock::time_point moment = Clock::now();
    const auto due = static_cast<std::size_t>(std::count_if(
        timers_.begin(), timers_.end(), [moment](const Timer& timer) { return timer.deadline <= moment; }));
    if (due == 0) {
        return batch;
    }
    try {
        batch.reserve(batch.size() + due);
    } catch (...) {
        // Nothing has left the loop yet: give the posted tasks back before the failure travels on.
        posted_.swap(batch);
        throw;
    }
    // Due timers move to the batch in scheduling order; the rest close up, keeping theirs.
    auto kept = timers_.begin();
    for (auto timer = timers_.begin(); timer != timers_.end(); ++timer) {
        if (timer->deadline <= moment) {
            batch.push_back(std::move(timer->task));
        } else {
            if (kept != timer) {
                *kept = std::move(*timer);
            }
            ++kept;
        }
    }
    timers_.erase(kept, timers_.end());
    return batch;
}

void EventLoop::runPending() {
    // An exception from a task leaves through here; the batch's unrun tasks die with the vector.
    for (auto& task : collectRunnable()) {
        task();
    }
}

void EventLoop::runFor(std::int64_t limitMs) {
    {
        std::unique_lock lock(mutex_);
        if (!stopped_ && posted_.empty()) {
            Clock::time_point end = later(Clock::now(), limitMs);
            if (!timers_.empty()) {
                end = std::min(end, earliestDeadline());
            }
            wake_.wait_until(lock, end, [this] { return stopped_ || !posted_.empty(); });
        }
    }
    runPending();
}

void EventLoop::runFor(std::int64_t limitMs, std::span<pollfd> descriptors) {
    std::vector<pollfd> watched(descriptors.begin(), descriptors.end());
    int timeout = 0;
    bool waited = false;
    {
        std::lock_guard lock(mutex_);
        if (!stopped_ && posted_.empty()) {
            timeout = pollTimeout(limitMs);
            if (wakeFd_ < 0) {
                wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
            }
            // Without a wake-up descriptor the wait is cut short instead, so that work is late
            // rather than missed.
            if (wakeFd_ < 0) {
                timeout = std::min(timeout, 50);
            }
            pollWaiting_ = true;
            waited = true;
        }
        watched.push_back(pollfd{waited ? wakeFd_ : -1, POLLIN, 0});
    }
    // An interrupted wait (EINTR) just ends early.
    const int ready = ::poll(watched.data(), watched.size(), timeout);
    {
        std::lock_guard lock(mutex_);
        pollWaiting_ = false;
        // Emptied whether or not this wait saw it: a wake-up written as the wait ended for
        // another reason would otherwise end the next wait at once.
        if (waited && wakeFd_ >= 0) {
            std::uint64_t count = 0;
            (void)!::read(wakeFd_, &count, sizeof count);
        }
    }
    for (std::size_t at = 0; at < descriptors.size(); ++at) {
        descriptors[at].revents = ready > 0 ? watched[at].revents : 0;
    }
    runPending();
}

void EventLoop::wakeThePoll() {
    if (pollWaiting_ && wakeFd_ >= 0) {
        const std::uint64_t one = 1;
        // A counter already raised (EAGAIN) wakes the wait just the same.
        (void)!::write(wakeFd_, &one, sizeof one);
    }
}

int EventLoop::pollTimeout(std::int64_t limitMs) const {
    const Clock::time_point start = Clock::now();
    Clock::time_point end = later(start, limitMs);
    if (!timers_.empty()) {
        end = std::min(end, earliestDeadline());
    }
    if (end <= start) {
        return 0;
    }
    // poll counts whole milliseconds: rounding up never wakes before a timer is due.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(end - start).count();
    return static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
}

void EventLoop::run() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            for (;;) {
                if (stopped_) {
                    return;
                }
                if (!posted_.empty()) {
                    break;
                }
                if (timers_.empty()) {
                    wake_.wait(lock);
                    continue;
                }
                // Re-read on every wake-up, so a timer scheduled or cancelled meanwhile counts.
                const Clock::time_point earliest = earliestDeadline();
                if (earliest <= Clock::now()) {
                    break;
                }
                wake_.wait_until(lock, earliest);
            }
        }
        runPending();
    }
}

Clock::time_point EventLoop::earliestDeadline() const {
    // min_element keeps the first of equal deadlines, which is the one scheduled first.
    return std::min_element(
               timers_.begin(), timers_.end(),
               [](const Timer& left, const Timer& right) { return left.deadline < right.deadline; })
        ->deadline;
}

}  // namespace tovalin::core
