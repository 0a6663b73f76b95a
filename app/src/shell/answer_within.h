// Handing work to another thread and waiting only so long for its answer.
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace tovalin::shell {

// Hands a task to a thread with handOver and waits for its answer until the limit passes. A task
// that has not begun by then is abandoned and never runs; one that began in time is waited for.
template <typename Answer, typename... Args>
std::optional<Answer> answerWithin(const std::function<void(std::function<void(Args...)>)>& handOver,
                                   std::function<Answer(Args...)> work, std::chrono::nanoseconds limit) {
    enum Stage : int { waiting, running, abandoned };
    struct Handing {
        std::promise<Answer> answer;
        std::atomic<int> stage{waiting};
    };
    auto handing = std::make_shared<Handing>();
    std::future<Answer> answer = handing->answer.get_future();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    handOver([handing, work = std::move(work)](Args... args) {
        int expected = waiting;
        if (!handing->stage.compare_exchange_strong(expected, running)) {
            return;
        }
        // Nothing may leave a task: the thread that runs it has no one to catch it.
        try {
            handing->answer.set_value(work(args...));
        } catch (...) {
            handing->answer.set_exception(std::current_exception());
        }
    });
    if (answer.wait_until(deadline) != std::future_status::ready) {
        int expected = waiting;
        if (handing->stage.compare_exchange_strong(expected, abandoned)) {
            return std::nullopt;
        }
        // It began in time, so its change is being made: its answer is the truth.
        answer.wait();
    }
    return answer.get();
}

}  // namespace tovalin::shell
