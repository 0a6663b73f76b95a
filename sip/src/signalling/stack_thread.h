#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tovalin::sip {

// The one thread that runs libre. libre is single-threaded: every libre object is made, used and
// freed here. Other threads hand work over through a queue and a pipe that re_main watches, so no
// libre call (not even its allocator) crosses threads.
class StackThread {
public:
    StackThread() = default;
    ~StackThread();

    StackThread(const StackThread&) = delete;
    StackThread& operator=(const StackThread&) = delete;

    // Starts the thread and runs `init` on it; returns init's error (0 when the stack runs), or
    // ETIMEDOUT when the thread does not answer within the limit. `afterMain` runs on the thread
    // once re_main has returned, before libre is closed.
    int start(std::function<int()> init, std::function<void()> afterMain, std::chrono::milliseconds limit);
    // Runs the task on the stack thread later; false when the stack is not running.
    bool post(std::function<void()> task);
    // Runs the task on the stack thread and waits for it, at most the limit; false when it did
    // not run within it.
    bool run(std::function<void()> task, std::chrono::milliseconds limit);
    // Runs `teardown` on the stack thread, ends re_main and joins the thread.
    void stop(std::function<void()> teardown);
    bool running() const;
    bool onStackThread() const;

private:
    static void onWake(int flags, void* arg);
    void runQueued();

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    bool running_ = false;
    bool abandoned_ = false;  // start gave up waiting for the thread's init
    std::thread thread_;
};

}  // namespace tovalin::sip
