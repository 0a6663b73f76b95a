#include "media/stack_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "media/conference_bridge.h"
#include "signalling/libre.h"
#include "signalling/stack_thread.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

bool eventuallyTicks(const ConferenceBridge& bridge, std::uint64_t beyond, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (bridge.ticks() <= beyond) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A bridge ticked by a clock on a stack thread of the test's own.
class StackClockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(stack.start([] { return 0; }, [this] { clock.reset(); }, 5s), 0); }
    void TearDown() override {
        stack.stop([this] { clock.reset(); });
    }

    void make() {
        ASSERT_TRUE(stack.run(
            [this] {
                clock = std::make_unique<StackClock>(
                    bridge, [this] { before.fetch_add(1); },
                    [this] {
                        // Runs after the tick it follows.
                        inOrder = inOrder && after.load() + 1 == bridge.ticks();
                        after.fetch_add(1);
                        const std::lock_guard lock(tickTimesMutex);
                        tickTimes.push_back(std::chrono::steady_clock::now());
                    });
            },
            5s));
    }
    void start() { ASSERT_TRUE(stack.run([this] { clock->start(); }, 5s)); }
    void stop() { ASSERT_TRUE(stack.run([this] { clock->stop(); }, 5s)); }

    StackThread stack;
    ConferenceBridge bridge;
    std::unique_ptr<StackClock> clock;
    std::atomic<std::uint64_t> before{0};
    std::atomic<std::uint64_t> after{0};
    std::atomic<bool> inOrder{true};
    // When each tick ran, taken on the stack thread so that a busy machine delaying the test's
    // own thread does not show as the clock's error.
    std::mutex tickTimesMutex;
    std::vector<std::chrono::steady_clock::time_point> tickTimes;

    // The median time from one tick to the next over ticks `first` to `last`, in milliseconds: a
    // tick the machine ran late moves its neighbours' intervals, not the median.
    double medianInterval(std::uint64_t first, std::uint64_t last) {
        const std::lock_guard lock(tickTimesMutex);
        std::vector<double> intervals;
        for (std::uint64_t tick = first; tick < last; ++tick) {
            intervals.push_back(std::chrono::duration<double, std::milli>(tickTimes.at(tick) - tickTimes.at(tick - 1)).count());
        }
        std::sort(intervals.begin(), intervals.end());
        return intervals.at(intervals.size() / 2);
    }

    // The mean time from one tick to the next over ticks `first` to `last`, in milliseconds: ticks run
    // late and made up by the next leave it, and only the two ends' lateness moves it.
    double meanInterval(std::uint64_t first, std::uint64_t last) {
        const std::lock_guard lock(tickTimesMutex);
        return std::chrono::duration<double, std::milli>(tickTimes.at(last - 1) - tickTimes.at(first - 1)).count() /
               static_cast<double>(last - first);
    }
};

TEST_F(StackClockTest, TicksTheBridgeFiftyTimesASecondBetweenItsHooks) {
    ASSERT_NO_FATAL_FAILURE(make());
    ASSERT_NO_FATAL_FAILURE(start());
    // Measured from the first tick, so the start does not count: a tick every 20 ms.
    ASSERT_TRUE(eventuallyTicks(bridge, 0, 2s));
    const auto first = bridge.ticks();
    ASSERT_TRUE(eventuallyTicks(bridge, first + 24, 2s));
    ASSERT_NO_FATAL_FAILURE(stop());
    EXPECT_NEAR(medianInterval(first, first + 25), 20.0, 1.5);
    EXPECT_EQ(before.load(), bridge.ticks());
    EXPECT_EQ(after.load(), bridge.ticks());
    EXPECT_TRUE(inOrder.load());
}

TEST_F(StackClockTest, StopsTickingWhenStoppedAndStartsAgain) {
    ASSERT_NO_FATAL_FAILURE(make());
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(start());  // already running: nothing more
    ASSERT_TRUE(eventuallyTicks(bridge, 5, 2s));
    ASSERT_NO_FATAL_FAILURE(stop());
    ASSERT_NO_FATAL_FAILURE(stop());
    const auto stoppedAt = bridge.ticks();
    // A tick the stack thread had due is cancelled with it.
    EXPECT_FALSE(eventuallyTicks(bridge, stoppedAt, 3 * std::chrono::duration_cast<std::chrono::milliseconds>(
                                                            bridge.framePeriod())));

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(eventuallyTicks(bridge, stoppedAt, 2s));
}

// A far end's packets, every frame period from a start 7 ms off the clock's, on the stack thread; each
// one the stack thread woke for within a millisecond of its time is counted punctual.
struct PacketsEvery20Ms {
    StackClock* clock = nullptr;
    std::chrono::steady_clock::time_point next;
    struct tmr timer {};
    std::uint64_t sent = 0;
    std::uint64_t punctual = 0;

    static void due(void* arg) {
        auto* self = static_cast<PacketsEvery20Ms*>(arg);
        ++self->sent;
        self->punctual += std::chrono::steady_clock::now() - self->next <= 1ms ? 1 : 0;
        self->clock->arrived();
        self->next += 20ms;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(self->next - std::chrono::steady_clock::now());
        tmr_start(&self->timer, static_cast<std::uint64_t>(std::max<std::int64_t>(wait.count(), 0)), &due, self);
    }
};

TEST_F(StackClockTest, ComesToTickWhenTheFarEndsPacketsArriveAndKeepsItsRate) {
    ASSERT_NO_FATAL_FAILURE(make());
    PacketsEvery20Ms packets;
    ASSERT_TRUE(stack.run(
        [&] {
            clock->start();
            packets.clock = clock.get();
            packets.next = std::chrono::steady_clock::now() + 7ms;
            tmr_start(&packets.timer, 7, &PacketsEvery20Ms::due, &packets);
        },
        5s));
    // Drawn a quarter of a millisecond a packet towards them, it meets them within a second.
    ASSERT_TRUE(eventuallyTicks(bridge, 50, 3s));
    // Judged over a second in which the machine woke the stack thread on time for most packets: a loaded
    // one wakes it late, and a late packet finds its tick already due, so it neither runs it nor tells
    // whether the clock met the packets. Windows the machine spoiled are measured again.
    struct Window {
        std::uint64_t onArrival = 0;
        std::uint64_t sent = 0;
        std::uint64_t punctual = 0;
        double period = 0;
    };
    std::optional<Window> judged;
    Window last;
    for (int attempt = 0; attempt < 30 && !judged; ++attempt) {
        Window window;
        std::uint64_t onArrivalFrom = 0;
        ASSERT_TRUE(stack.run(
            [&] {
                onArrivalFrom = clock->ticksOnArrival();
                window.sent = packets.sent;
                window.punctual = packets.punctual;
            },
            5s));
        const auto from = bridge.ticks();
        ASSERT_TRUE(eventuallyTicks(bridge, from + 50, 5s));
        ASSERT_TRUE(stack.run(
            [&] {
                window.onArrival = clock->ticksOnArrival() - onArrivalFrom;
                window.sent = packets.sent - window.sent;
                window.punctual = packets.punctual - window.punctual;
            },
            5s));
        window.period = meanInterval(from, from + 50);
        last = window;
        // Without being drawn to them the ticks would stay 7 ms off the packets and none would run on
        // arrival; drawn to them, a packet the thread woke for on time runs its tick, bar the odd one.
        // A machine that spoiled a second the clock then takes to be drawn back again is measured again.
        if (window.punctual * 2 >= window.sent &&
            window.onArrival * 3 >= window.punctual * 2 / TOVALIN_TEST_TIME_SCALE) {
            judged = window;
        }
    }
    ASSERT_TRUE(stack.run(
        [&] {
            tmr_cancel(&packets.timer);
            clock->stop();
        },
        5s));
    ASSERT_TRUE(judged) << "in no second of 30 did the ticks meet the packets the stack thread woke for on "
                           "time; the last: "
                        << last.onArrival << " ticks on arrival; " << last.punctual << " of " << last.sent
                        << " packets on time";
    // A tick run late is made up by the next, so the rate holds over the second however the machine woke.
    EXPECT_NEAR(judged->period, 20.0, 1.5);
    EXPECT_EQ(before.load(), after.load());
    EXPECT_TRUE(inOrder.load());
}

TEST_F(StackClockTest, AClockNeverStartedNeverTicks) {
    ASSERT_NO_FATAL_FAILURE(make());
    ASSERT_NO_FATAL_FAILURE(stop());
    EXPECT_FALSE(eventuallyTicks(bridge, 0, 3 * std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   bridge.framePeriod())));
    EXPECT_EQ(before.load(), 0U);
}

}  // namespace
}  // namespace tovalin::sip
