// Names the step a test program's set-up hangs in. A set-up that starts sound servers, telephones
// and services has hung once in a while on a loaded machine, and CTest's time limit then ended it
// without a word. Past its limit the watch prints the step and every thread's stack (through gdb,
// where there is one) and ends the program.
#pragma once

#include <sys/prctl.h>
#include <unistd.h>

#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class SetUpWatch {
public:
    explicit SetUpWatch(std::chrono::seconds limit = std::chrono::seconds(150))
        : thread_([this, limit] { watch(limit); }) {}
    ~SetUpWatch() {
        done();
        thread_.join();
    }
    SetUpWatch(const SetUpWatch&) = delete;
    SetUpWatch& operator=(const SetUpWatch&) = delete;

    void step(const char* name) {
        const std::lock_guard lock(mutex_);
        step_ = name;
    }

    // The set-up is over once the event loop turns: the first QML file has loaded and its tests run.
    void doneWhenTheTestsRun() {
        step("loading the first QML file");
        QTimer::singleShot(0, [this] { done(); });
    }

    void done() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        over_.notify_all();
    }

private:
    void watch(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        if (over_.wait_for(lock, limit, [this] { return done_; })) {
            return;
        }
        std::fprintf(stderr, "the set-up has hung for %lld s at: %s; the threads' stacks follow\n",
                     static_cast<long long>(limit.count()), step_.c_str());
        std::fflush(stderr);
        // Yama lets only a process's declared tracer look into it.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        const std::string command = "timeout 60 gdb -p " + std::to_string(::getpid()) +
                                    " -batch -ex 'thread apply all bt 30' 1>&2 2>/dev/null </dev/null";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "(gdb could not print the stacks)\n");
        }
        std::_Exit(3);
    }

    std::mutex mutex_;
    std::condition_variable over_;
    bool done_ = false;
    std::string step_ = "starting";
    std::thread thread_;
};
