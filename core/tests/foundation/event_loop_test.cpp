#include "tovalin/core/foundation/event_loop.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tovalin::core {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Timing bounds are generous: the tests run under sanitizers on a loaded machine.
constexpr auto kHangLimit = std::chrono::seconds(10);

std::int64_t millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
}

// Counts how often the object that a task captures is destroyed.
struct Probe {
    explicit Probe(std::atomic<int>& destroyedCount) : destroyed(destroyedCount) {}
    ~Probe() { destroyed.fetch_add(1); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    std::atomic<int>& destroyed;
};

// Runs loop.run() on a thread of its own; the destructor stops the loop if the test did not,
// so a broken loop fails the test instead of hanging it.
class LoopThread {
public:
    explicit LoopThread(EventLoop& loop) : loop_(loop) {
        std::packaged_task<void()> body([&loop] { loop.run(); });
        finished_ = body.get_future();
        thread_ = std::thread(std::move(body));
    }
    ~LoopThread() {
        loop_.stop();
        thread_.join();
    }
    // True when run() returned within the hang limit.
    bool returned() { return finished_.wait_for(kHangLimit) == std::future_status::ready; }

private:
    EventLoop& loop_;
    std::future<void> finished_;
    std::thread thread_;
};

TEST(EventLoop, NowReadsTheSteadyClock) {
    EventLoop loop;
    const auto before = Clock::now();
    const auto reading = loop.now();
    const auto after = Clock::now();
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
}

TEST(EventLoop, RunPendingOnAnEmptyLoopDoesNothing) {
    EventLoop loop;
    EXPECT_TRUE(loop.collectRunnable().empty());
    loop.runPending();
    EXPECT_FALSE(loop.stopped());
}

TEST(EventLoop, PostedTasksRunInPostingOrder) {
    EventLoop loop;
    std::vector<int> order;
    for (int i = 0; i < 10; ++i) {
        loop.post([&order, i] { order.push_back(i); });
    }
    loop.runPending();
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    loop.runPending();
    EXPECT_EQ(order.size(), 10u) << "a task ran twice";
}

TEST(EventLoop, PostsFromManyThreadsAreAllRunInEachProducersOrder) {
    constexpr int kProducers = 8;
    constexpr int kTasksEach = 5000;
    EventLoop loop;
    // Touched only on the loop thread.
    std::vector<std::pair<int, int>> seen;
    seen.reserve(kProducers * kTasksEach);
    {
        LoopThread running(loop);
        std::vector<std::thread> producers;
        for (int producer = 0; producer < kProducers; ++producer) {
            producers.emplace_back([&loop, &seen, producer] {
                for (int sequence = 0; sequence < kTasksEach; ++sequence) {
                    loop.post([&seen, producer, sequence] { seen.emplace_back(producer, sequence); });
                }
            });
        }
        for (auto& producer : producers) {
            producer.join();
        }
        loop.post([&loop] { loop.stop(); });
        ASSERT_TRUE(running.returned());
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kProducers * kTasksEach));
    std::vector<int> next(kProducers, 0);
    for (const auto& [producer, sequence] : seen) {
        ASSERT_EQ(sequence, next[producer]) << "producer " << producer << " out of order";
        ++next[producer];
    }
}

TEST(EventLoop, TimerIdsHandedOutConcurrentlyAreUniqueAndCountFromOne) {
    constexpr int kThreads = 8;
    constexpr int kTimersEach = 500;
    EventLoop loop;
    std::vector<std::vector<std::uint64_t>> ids(kThreads);
    std::vector<std::thread> schedulers;
    for (int t = 0; t < kThreads; ++t) {
        schedulers.emplace_back([&loop, &ids, t] {
            for (int i = 0; i < kTimersEach; ++i) {
                ids[t].push_back(loop.scheduleAfter(60'000, [] {}));
            }
        });
    }
    for (auto& thread : schedulers) {
        thread.join();
    }
    std::vector<std::uint64_t> all;
    for (const auto& some : ids) {
        EXPECT_TRUE(std::is_sorted(some.begin(), some.end()));
        all.insert(all.end(), some.begin(), some.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<std::uint64_t> expected(kThreads * kTimersEach);
    std::iota(expected.begin(), expected.end(), 1u);
    EXPECT_EQ(all, expected);
}

TEST(EventLoop, TimersDueInOneBatchRunInSchedulingOrderNotDeadlineOrder) {
    EventLoop loop;
    std::vector<std::string> order;
    // Negative delays make both due at once, the later-scheduled one with the earlier deadline.
    loop.scheduleAfter(-1, [&order] { order.push_back("scheduled first, due last"); });
    loop.scheduleAfter(-50, [&order] { order.push_back("scheduled second, due first"); });
    loop.scheduleAfter(0, [&order] { order.push_back("scheduled third, due now"); });
    loop.runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"scheduled first, due last", "scheduled second, due first",
                                               "scheduled third, due now"}));
}

TEST(EventLoop, ABatchIsThePostedTasksFollowedByTheDueTimers) {
    EventLoop loop;
    std::vector<std::string> order;
    loop.scheduleAfter(0, [&order] { order.push_back("timer"); });
    loop.post([&order] { order.push_back("first post"); });
    loop.scheduleAfter(60'000, [&order] { order.push_back("timer not due"); });
    loop.post([&order] { order.push_back("second post"); });
    auto batch = loop.collectRunnable();
    ASSERT_EQ(batch.size(), 3u);
    for (auto& task : batch) {
        task();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first post", "second post", "timer"}));
    EXPECT_TRUE(loop.collectRunnable().empty()) << "the batch did not leave the loop";
}

TEST(EventLoop, WorkAddedByATaskWaitsForTheNextBatch) {
    EventLoop loop;
    std::vector<std::string> order;
    loop.post([&] {
        order.push_back("first");
        loop.scheduleAfter(0, [&order] { order.push_back("zero-delay timer"); });
        loop.post([&order] { order.push_back("posted by the task"); });
    });
    loop.runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));

    loop.post([&order] { order.push_back("posted between batches"); });
    loop.runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "posted by the task", "posted between batches",
                                               "zero-delay timer"}));
}

TEST(EventLoop, ATimerNotYetDueStaysForALaterBatch) {
    EventLoop loop;
    bool ran = false;
    loop.scheduleAfter(60'000, [&ran] { ran = true; });
    loop.runPending();
    EXPECT_FALSE(ran);
}

TEST(EventLoop, CancelDropsThePendingTimerAndDestroysItsTaskAtOnce) {
    EventLoop loop;
    std::atomic<int> destroyed{0};
    std::vector<std::string> order;
    loop.scheduleAfter(0, [&order] { order.push_back("a"); });
    const auto doomed = loop.scheduleAfter(
        0, [&order, probe = std::make_shared<Probe>(destroyed)] { order.push_back("cancelled"); });
    loop.scheduleAfter(0, [&order] { order.push_back("c"); });
    loop.cancel(doomed);
    EXPECT_EQ(destroyed.load(), 1);
    loop.runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(destroyed.load(), 1);
}

TEST(EventLoop, CancelOfAnIdThatIsNotPendingChangesNothing) {
    EventLoop loop;
    int ran = 0;
    const auto first = loop.scheduleAfter(0, [&ran] { ++ran; });
    loop.runPending();
    ASSERT_EQ(ran, 1);
    const auto pending = loop.scheduleAfter(0, [&ran] { ++ran; });
    ASSERT_NE(pending, first);

    loop.cancel(0);
    loop.cancel(first);          // already ran
    loop.cancel(pending + 100);  // never handed out
    loop.runPending();
    EXPECT_EQ(ran, 2) << "cancelling an id that is not pending removed another timer";

    loop.cancel(pending);  // already ran
    loop.cancel(pending);
    loop.runPending();
    EXPECT_EQ(ran, 2);
}

TEST(EventLoop, CancelledIdsAreNotHandedOutAgain) {
    EventLoop loop;
    const auto first = loop.scheduleAfter(10, [] {});
    loop.cancel(first);
    EXPECT_EQ(loop.scheduleAfter(10, [] {}), first + 1);
}

TEST(EventLoop, TimerIdsStartAtOneAndGoOnCountingAfterStopAndRestart) {
    EventLoop loop;
    EXPECT_EQ(loop.scheduleAfter(0, [] {}), 1u);
    EXPECT_EQ(loop.scheduleAfter(0, [] {}), 2u);
    loop.runPending();
    loop.stop();
    loop.restart();
    EXPECT_EQ(loop.scheduleAfter(0, [] {}), 3u);
    loop.stop();
    loop.runPending();
    loop.restart();
    EXPECT_EQ(loop.scheduleAfter(0, [] {}), 4u);

    EventLoop another;
    EXPECT_EQ(another.scheduleAfter(0, [] {}), 1u);
}

TEST(EventLoop, StopAndRestartSetAndClearTheFlag) {
    EventLoop loop;
    EXPECT_FALSE(loop.stopped());
    loop.stop();
    EXPECT_TRUE(loop.stopped());
    loop.stop();
    EXPECT_TRUE(loop.stopped());
    loop.restart();
    EXPECT_FALSE(loop.stopped());
}

TEST(EventLoop, RunAfterStopReturnsAtOnceAndRunsNothingButRunPendingStillRuns) {
    EventLoop loop;
    std::vector<std::string> order;
    loop.post([&order] { order.push_back("posted"); });
    loop.scheduleAfter(0, [&order] { order.push_back("timer"); });
    loop.stop();

    auto running = std::async(std::launch::async, [&loop] { loop.run(); });
    ASSERT_EQ(running.wait_for(kHangLimit), std::future_status::ready);
    running.get();
    EXPECT_TRUE(order.empty());

    loop.runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "timer"}));
    EXPECT_TRUE(loop.stopped());
}

TEST(EventLoop, ATaskThatStopsMidBatchLetsTheBatchFinishThenRunReturns) {
    EventLoop loop;
    std::vector<std::string> order;
    loop.post([&order] { order.push_back("before"); });
    loop.post([&] {
        order.push_back("stopper");
        loop.stop();
        loop.post([&order] { order.push_back("posted after stop"); });
    });
    loop.post([&order] { order.push_back("after"); });
    loop.scheduleAfter(0, [&order] { order.push_back("due timer"); });

    auto running = std::async(std::launch::async, [&loop] { loop.run(); });
    if (running.wait_for(kHangLimit) != std::future_status::ready) {
        loop.stop();
        FAIL() << "run() did not return after a task stopped the loop";
    }
    running.get();
    EXPECT_EQ(order, (std::vector<std::string>{"before", "stopper", "after", "due timer"}));
    EXPECT_TRUE(loop.stopped());

    // The work posted after stop is still queued, and runs once the loop is restarted and run.
    loop.restart();
    loop.post([&loop] { loop.stop(); });
    running = std::async(std::launch::async, [&loop] { loop.run(); });
    if (running.wait_for(kHangLimit) != std::future_status::ready) {
        loop.stop();
        FAIL() << "run() did not return";
    }
    running.get();
    EXPECT_EQ(order.back(), "posted after stop");
}

TEST(EventLoop, WorkPostedToAStoppedLoopStaysQueued) {
    EventLoop loop;
    loop.stop();
    bool ran = false;
    loop.post([&ran] { ran = true; });
    loop.post([&loop] { loop.stop(); });
    EXPECT_FALSE(ran);
    loop.restart();
    {
        LoopThread running(loop);
        ASSERT_TRUE(running.returned());
    }
    EXPECT_TRUE(ran);
}

TEST(EventLoop, RunWakesForADueTimerWithNothingPosted) {
    EventLoop loop;
    int ran = 0;
    loop.scheduleAfter(5, [&ran] { ++ran; });
    loop.scheduleAfter(15, [&] {
        ++ran;
        loop.stop();
    });
    LoopThread running(loop);
    ASSERT_TRUE(running.returned());
    EXPECT_EQ(ran, 2);
}

TEST(EventLoop, RunForRunsATimerDueBeforeTheLimitAndReturnsThen) {
    EventLoop loop;
    bool ran = false;
    // Timed from before the timer is set: a pause between the two would read as a timer run early.
    const auto start = Clock::now();
    loop.scheduleAfter(10, [&ran] { ran = true; });
    // A long limit keeps a loaded machine's late wake-up apart from waiting out the limit.
    loop.runFor(2000);
    const auto elapsed = millisecondsSince(start);
    EXPECT_TRUE(ran);
    EXPECT_GE(elapsed, 8);
    EXPECT_LT(elapsed, 1000);
}

TEST(EventLoop, RunForWithNothingToDoWaitsTheWholeLimit) {
    EventLoop loop;
    const auto start = Clock::now();
    loop.runFor(50);
    const auto elapsed = millisecondsSince(start);
    EXPECT_GE(elapsed, 49);
    EXPECT_LT(elapsed, 500);
}

TEST(EventLoop, RunForWithATaskAlreadyPostedDoesNotWait) {
    EventLoop loop;
    bool ran = false;
    loop.post([&ran] { ran = true; });
    loop.scheduleAfter(60'000, [] {});
    const auto start = Clock::now();
    loop.runFor(5'000);
    EXPECT_LT(millisecondsSince(start), 1'000);
    EXPECT_TRUE(ran);
}

TEST(EventLoop, RunForOnAStoppedLoopDoesNotWaitButRunsTheBatch) {
    EventLoop loop;
    bool ran = false;
    loop.scheduleAfter(0, [&ran] { ran = true; });
    loop.scheduleAfter(60'000, [] {});
    loop.stop();
    const auto start = Clock::now();
    loop.runFor(5'000);
    EXPECT_LT(millisecondsSince(start), 1'000);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(loop.stopped());
}

TEST(EventLoop, RunForReturnsWhenAnotherThreadPosts) {
    EventLoop loop;
    std::atomic<bool> ran{false};
    std::thread poster([&] {
        std::this_thread::sleep_for(milliseconds(20));
        loop.post([&ran] { ran = true; });
    });
    const auto start = Clock::now();
    loop.runFor(5'000);
    const auto elapsed = millisecondsSince(start);
    poster.join();
    EXPECT_LT(elapsed, 1'000);
    if (!ran) {
        // The post can only have come before runFor waited at all, never after it returned empty.
        loop.runPending();
        FAIL() << "runFor returned before the task was posted, after " << elapsed << " ms";
    }
}

TEST(EventLoop, RunForReturnsWhenAnotherThreadStopsTheLoop) {
    EventLoop loop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(milliseconds(20));
        loop.stop();
    });
    const auto start = Clock::now();
    loop.runFor(5'000);
    const auto elapsed = millisecondsSince(start);
    stopper.join();
    EXPECT_LT(elapsed, 1'000);
    EXPECT_TRUE(loop.stopped());
}

// A pipe whose read end a loop watches, closed with the test.
class WatchedPipe {
public:
    WatchedPipe() { EXPECT_EQ(::pipe2(ends_, O_CLOEXEC), 0); }
    ~WatchedPipe() {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;
    int readEnd() const { return ends_[0]; }
    void write() const { EXPECT_EQ(::write(ends_[1], "x", 1), 1); }

private:
    int ends_[2] = {-1, -1};
};

TEST(EventLoop, RunForWatchingADescriptorReturnsForWhateverComesFirst) {
    struct Row {
        std::string what;
        std::function<void(EventLoop&, const WatchedPipe&, std::atomic<bool>&)> wake;
        bool descriptorReady;
    };
    const std::vector<Row> rows = {
        {"the descriptor", [](EventLoop&, const WatchedPipe& pipe, std::atomic<bool>&) { pipe.write(); }, true},
        {"a post",
         [](EventLoop& loop, const WatchedPipe&, std::atomic<bool>& ran) { loop.post([&ran] { ran = true; }); },
         false},
        {"a timer due sooner", [](EventLoop& loop, const WatchedPipe&, std::atomic<bool>& ran) {
             loop.scheduleAfter(10, [&ran] { ran = true; });
         }, false},
        {"stop", [](EventLoop& loop, const WatchedPipe&, std::atomic<bool>&) { loop.stop(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EventLoop loop;
        WatchedPipe pipe;
        std::atomic<bool> ran{false};
        // A timer far away, which the wait must not take for the next thing to do.
        loop.scheduleAfter(60'000, [] {});
        std::thread waker([&] {
            std::this_thread::sleep_for(milliseconds(20));
            row.wake(loop, pipe, ran);
        });
        std::array<pollfd, 2> watched{{{-1, POLLIN, 0}, {pipe.readEnd(), POLLIN, 0}}};
        const auto start = Clock::now();
        // A timer due sooner may need a second wait: the first can end with its scheduling.
        for (int waits = 0; waits < 2 && millisecondsSince(start) < 5'000; ++waits) {
            loop.runFor(5'000, watched);
            if (row.descriptorReady || ran || loop.stopped()) {
                break;
            }
        }
        const auto elapsed = millisecondsSince(start);
        waker.join();
        EXPECT_LT(elapsed, 1'000);
        EXPECT_EQ((watched[1].revents & POLLIN) != 0, row.descriptorReady);
        EXPECT_EQ(watched[0].revents, 0);
        EXPECT_EQ(ran || loop.stopped() || row.descriptorReady, true);
    }
}

TEST(EventLoop, RunForWatchingADescriptorWaitsTheWholeLimitWhenNothingComes) {
    EventLoop loop;
    WatchedPipe pipe;
    std::array<pollfd, 1> watched{{{pipe.readEnd(), POLLIN, 0}}};
    const auto start = Clock::now();
    loop.runFor(50, watched);
    const auto elapsed = millisecondsSince(start);
    EXPECT_GE(elapsed, 49);
    EXPECT_LT(elapsed, 500);
    EXPECT_EQ(watched[0].revents, 0);
    // A post that came while nothing waited ends no later wait early, and neither does its wake-up.
    bool ran = false;
    loop.post([&ran] { ran = true; });
    loop.runFor(5'000, watched);
    EXPECT_TRUE(ran);
    const auto again = Clock::now();
    loop.runFor(50, watched);
    EXPECT_GE(millisecondsSince(again), 49);
}

TEST(EventLoop, ATimerScheduledFromAnotherThreadWhileRunWaitsRunsAfterItsDelay) {
    EventLoop loop;
    std::promise<void> waiting;
    std::promise<Clock::time_point> fired;
    LoopThread running(loop);
    loop.post([&waiting] { waiting.set_value(); });
    waiting.get_future().wait();
    // Give the loop time to go back to waiting with nothing to do.
    std::this_thread::sleep_for(milliseconds(5));

    const auto scheduledAt = Clock::now();
    loop.scheduleAfter(20, [&] {
        fired.set_value(Clock::now());
        loop.stop();
    });
    auto firedAt = fired.get_future();
    ASSERT_EQ(firedAt.wait_for(kHangLimit), std::future_status::ready) << "the timer never ran";
    const auto delay = std::chrono::duration_cast<milliseconds>(firedAt.get() - scheduledAt).count();
    EXPECT_GE(delay, 19);
    EXPECT_LT(delay, 150);
    EXPECT_TRUE(running.returned());
}

TEST(EventLoop, AnEarlierTimerScheduledWhileRunWaitsForALaterOneTakesEffectAtOnce) {
    EventLoop loop;
    std::promise<void> waiting;
    std::promise<Clock::time_point> fired;
    loop.scheduleAfter(60'000, [] {});
    LoopThread running(loop);
    loop.post([&waiting] { waiting.set_value(); });
    waiting.get_future().wait();
    std::this_thread::sleep_for(milliseconds(5));

    const auto scheduledAt = Clock::now();
    loop.scheduleAfter(20, [&] {
        fired.set_value(Clock::now());
        loop.stop();
    });
    auto firedAt = fired.get_future();
    ASSERT_EQ(firedAt.wait_for(kHangLimit), std::future_status::ready) << "the timer never ran";
    const auto delay = std::chrono::duration_cast<milliseconds>(firedAt.get() - scheduledAt).count();
    EXPECT_GE(delay, 19);
    EXPECT_LT(delay, 150);
}

TEST(EventLoop, ATimerCancelledWhileRunWaitsNeverRuns) {
    EventLoop loop;
    std::atomic<bool> cancelledRan{false};
    std::promise<void> waiting;
    std::promise<void> laterRan;
    LoopThread running(loop);
    const auto scheduledAt = Clock::now();
    const auto doomed = loop.scheduleAfter(200, [&cancelledRan] { cancelledRan = true; });
    loop.post([&waiting] { waiting.set_value(); });
    waiting.get_future().wait();
    loop.cancel(doomed);
    const bool cancelledInTime = Clock::now() - scheduledAt < milliseconds(180);
    loop.scheduleAfter(250, [&] {
        laterRan.set_value();
        loop.stop();
    });
    ASSERT_EQ(laterRan.get_future().wait_for(kHangLimit), std::future_status::ready);
    EXPECT_TRUE(running.returned());
    if (!cancelledInTime) {
        GTEST_SKIP() << "the machine was too busy to cancel the timer before it fell due";
    }
    EXPECT_FALSE(cancelledRan);
}

TEST(EventLoop, DestroyingALoopDestroysEveryPendingTaskOnceWithoutRunningIt) {
    std::atomic<int> destroyed{0};
    std::atomic<int> ran{0};
    {
        EventLoop loop;
        for (int i = 0; i < 3; ++i) {
            loop.post([&ran, probe = std::make_shared<Probe>(destroyed)] { ran.fetch_add(1); });
        }
        loop.scheduleAfter(0, [&ran, probe = std::make_shared<Probe>(destroyed)] { ran.fetch_add(1); });
        loop.scheduleAfter(60'000, [&ran, probe = std::make_shared<Probe>(destroyed)] { ran.fetch_add(1); });
        loop.stop();
        loop.post([&ran, probe = std::make_shared<Probe>(destroyed)] { ran.fetch_add(1); });
        EXPECT_EQ(destroyed.load(), 0) << "the loop let go of a task it still holds";
    }
    EXPECT_EQ(destroyed.load(), 6);
    EXPECT_EQ(ran.load(), 0);
}

TEST(EventLoop, ATaskDestroyedWithTheLoopMayPostToItWithoutHarm) {
    struct PostsWhenDestroyed {
        EventLoop* loop;
        ~PostsWhenDestroyed() {
            loop->post([] {});
        }
    };
    EventLoop* raw = nullptr;
    {
        auto loop = std::make_unique<EventLoop>();
        raw = loop.get();
        loop->post([guard = std::make_shared<PostsWhenDestroyed>(PostsWhenDestroyed{raw})] {});
    }
    SUCCEED();
}

TEST(EventLoop, AnExceptionFromATaskLeavesRunPendingAndDropsTheRestOfItsBatch) {
    EventLoop loop;
    std::atomic<int> destroyed{0};
    bool restRan = false;
    loop.post([] { throw std::runtime_error("task failed"); });
    loop.post([&restRan, probe = std::make_shared<Probe>(destroyed)] { restRan = true; });
    EXPECT_THROW(loop.runPending(), std::runtime_error);
    EXPECT_FALSE(restRan);
    EXPECT_EQ(destroyed.load(), 1);

    // The loop itself is unharmed.
    bool laterRan = false;
    loop.post([&laterRan] { laterRan = true; });
    loop.runPending();
    EXPECT_TRUE(laterRan);
    EXPECT_FALSE(restRan);
}

TEST(EventLoop, AnEmptyTaskThrowsBadFunctionCallFromRunPending) {
    EventLoop loop;
    loop.post(std::function<void()>());
    EXPECT_THROW(loop.runPending(), std::bad_function_call);
}

TEST(EventLoop, WorksThroughTheSchedulerInterface) {
    EventLoop loop;
    IScheduler& scheduler = loop;
    bool ran = false;
    const auto id = scheduler.scheduleAfter(0, [&ran] { ran = true; });
    EXPECT_EQ(id, 1u);
    const auto cancelled = scheduler.scheduleAfter(0, [] { FAIL() << "a cancelled timer ran"; });
    scheduler.cancel(cancelled);
    loop.runPending();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tovalin::core
