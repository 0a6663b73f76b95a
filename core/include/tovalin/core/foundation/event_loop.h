#pragma once

#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "tovalin/core/foundation/scheduler.h"

namespace tovalin::core {

// A single-threaded scheduler of posted tasks and one-shot timers, run on whichever thread calls
// run, runFor or runPending (one such thread at a time). Any thread may post, schedule, cancel or
// stop. Tasks run with the lock released, so a task may use its own loop. No exception is caught:
// one thrown by a task leaves the run function, and the rest of its batch is destroyed unrun.
class EventLoop : public IScheduler {
public:
    struct Timer {
        std::uint64_t id = 0;
        std::chrono::steady_clock::time_point deadline;
        std::function<void()> task;
    };

    EventLoop();
    // Destroys every pending timer task and posted task without running it. The owner joins the
    // thread that runs the loop first.
    ~EventLoop() override;

    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    std::chrono::steady_clock::time_point now() const override;
    std::uint64_t scheduleAfter(std::int64_t delayMs, std::function<void()> task) override;
    void cancel(std::uint64_t id) override;

    // Queues the task for the next batch, also on a stopped loop.
    void post(std::function<void()> task);
    void stop();
    // Clears the stopped flag; queued tasks and timers stay.
    void restart();
    bool stopped() const;

    // One batch: every task posted so far in posting order, then every timer due now in
    // scheduling order. Both leave the loop.
    std::vector<std::function<void()>> collectRunnable();
    // Runs one batch on the calling thread; never waits, ignores the stopped flag.
    void runPending();
    // Waits at most limitMs milliseconds (less when a timer falls due sooner) for a posted task or
    // stop, then runs one batch whatever happened.
    void runFor(std::int64_t limitMs);
    // The same, and the wait also ends when one of the descriptors is ready (their revents say
    // which; a negative fd is left out, as poll does): a thread that waits for the loop and for
    // a terminal or a pipe together sleeps until either has something.
    void runFor(std::int64_t limitMs, std::span<pollfd> descriptors);
    // Runs batches until the loop is stopped, waiting for tasks and timers in between.
    void run();

private:
    // The earliest deadline of the timers, which must not be empty; the first scheduled wins a tie.
    std::chrono::steady_clock::time_point earliestDeadline() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> posted_;
    std::vector<Timer> timers_;
    std::uint64_t lastTimerId_ = 0;
    bool stopped_ = false;
    // Made by the first wait on descriptors; written while such a wait is under way, so that
    // posting, scheduling and stopping end it as they end a wait on the condition variable.
    int wakeFd_ = -1;
    bool pollWaiting_ = false;

    // With the lock held.
    void wakeThePoll();
    // How long a wait may last from now, held to a range poll takes; with the lock held.
    int pollTimeout(std::int64_t limitMs) const;
};

}  // namespace tovalin::core
