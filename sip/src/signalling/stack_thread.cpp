#include "signalling/stack_thread.h"

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <memory>
#include <unistd.h>

#include "signalling/libre.h"
#include "signalling/thread_name.h"

namespace tovalin::sip {

StackThread::~StackThread() {
    stop([] {});
}

int StackThread::start(std::function<int()> init, std::function<void()> afterMain,
                       std::chrono::milliseconds limit) {
    if (thread_.joinable()) {
        return EALREADY;
    }
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return errno;
    }
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    {
        std::lock_guard lock(mutex_);
        abandoned_ = false;
    }
    auto ready = std::make_shared<std::promise<int>>();
    std::future<int> answer = ready->get_future();
    thread_ = std::thread([this, ready, init = std::move(init), afterMain = std::move(afterMain)] {
        int err = libre_init();
        if (err == 0) {
            err = fd_listen(wakeRead_, FD_READ, &StackThread::onWake, this);
        }
        if (err == 0) {
            err = init();
        }
        {
            // A caller that gave up waiting is not to be left joining a thread that runs on.
            std::lock_guard lock(mutex_);
            if (err == 0 && abandoned_) {
                err = ETIMEDOUT;
            }
            running_ = (err == 0);
        }
        ready->set_value(err);
        if (err == 0) {
            re_main(nullptr);
        }
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        if (afterMain) {
            afterMain();
        }
        {
            // Work handed over after the teardown would find the stack gone: drop it unrun.
            std::lock_guard lock(mutex_);
            queue_.clear();
        }
        fd_close(wakeRead_);
        libre_close();
    });
    nameThread(thread_, "tovalin-stack");
    if (answer.wait_for(limit) != std::future_status::ready) {
        // Too slow: the stack is not to run after all, unless it came up just now. Either way the
        // thread answers soon (or is stuck before re_main, and is waited out).
        std::lock_guard lock(mutex_);
        abandoned_ = !running_;
    }
    const int err = answer.get();
    if (err != 0) {
        thread_.join();
        ::close(wakeRead_);
        ::close(wakeWrite_);
        wakeRead_ = wakeWrite_ = -1;
    }
    return err;
}

bool StackThread::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (!running_) {
        return false;
    }
    queue_.push_back(std::move(task));
    const char byte = 1;
    // A full pipe already holds a wake-up, so a short write loses nothing.
    [[maybe_unused]] const auto written = ::write(wakeWrite_, &byte, 1);
    return true;
}

bool StackThread::run(std::function<void()> task, std::chrono::milliseconds limit) {
    if (onStackThread()) {
        task();
        return true;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    if (!post([task = std::move(task), done] {
            task();
            done->set_value();
        })) {
        return false;
    }
    return finished.wait_for(limit) == std::future_status::ready;
}

void StackThread::stop(std::function<void()> teardown) {
    if (!thread_.joinable()) {
        return;
    }
    const bool posted = post([teardown = std::move(teardown)] {
        teardown();
        re_cancel();
    });
    (void)posted;
    thread_.join();
    ::close(wakeRead_);
    ::close(wakeWrite_);
    wakeRead_ = wakeWrite_ = -1;
    std::lock_guard lock(mutex_);
    queue_.clear();
}

bool StackThread::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

bool StackThread::onStackThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void StackThread::onWake(int flags, void* arg) {
    (void)flags;
    auto* self = static_cast<StackThread*>(arg);
    char bytes[64];
    while (::read(self->wakeRead_, bytes, sizeof bytes) > 0) {
    }
    self->runQueued();
}

void StackThread::runQueued() {
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                return;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
}

}  // namespace tovalin::sip
