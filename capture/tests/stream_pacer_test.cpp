#include "stream_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "capture_test_support.h"

namespace tovalin::capture {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const Clock::time_point kStart = Clock::time_point{} + 10s;

TEST(StreamClockTest, SamplesAreDatedByTheirCountAndFollowTheEarliestReports) {
    StreamClock clock(16000);
    EXPECT_EQ(clock.date(kStart, 320), kStart);
    EXPECT_EQ(clock.date(kStart + 20ms, 320), kStart + 20ms);
    // A read 16 ms late moves the count by a quarter of a millisecond only, one 8 ms early by half of that.
    EXPECT_EQ(clock.date(kStart + 40ms + 16ms, 320), kStart + 40ms + 250us);
    EXPECT_EQ(clock.date(kStart + 60ms + 250us - 8ms, 320), kStart + 60ms + 250us - 4ms);
}

// Two readers of one sound, one handled promptly and one often kept waiting: dated alike.
TEST(StreamClockTest, AReaderOftenKeptWaitingIsDatedLikeAPromptOne) {
    StreamClock prompt(16000);
    StreamClock busy(16000);
    Clock::time_point promptDate;
    Clock::time_point busyDate;
    for (int n = 0; n < 500; ++n) {
        const Clock::time_point taken = kStart + 20ms * n;
        promptDate = prompt.date(taken + 1ms, 320);
        // Three reads in four are handled 5 to 20 ms late.
        const auto waited = n % 4 == 0 ? 1ms : std::chrono::milliseconds(5 + (n * 7) % 16);
        busyDate = busy.date(taken + waited, 320);
    }
    const auto apart = std::chrono::duration_cast<std::chrono::microseconds>(busyDate - promptDate);
    EXPECT_LE(std::abs(apart.count()), 2000) << apart.count() << " us";
}

TEST(StreamClockTest, AGapStartsTheCountOverAndABurstLeavesItStanding) {
    StreamClock clock(16000);
    clock.date(kStart, 320);
    // Far later than the count: the source stopped for a while.
    EXPECT_EQ(clock.date(kStart + 20ms + 150ms, 320), kStart + 170ms);
    // Far earlier: the source hands over what it has not played yet.
    EXPECT_EQ(clock.date(kStart + 190ms - 300ms, 320), kStart + 190ms);
    EXPECT_EQ(clock.date(kStart + 210ms - 60ms, 320), kStart + 210ms);
    clock.reset();
    EXPECT_EQ(clock.date(kStart + 500ms, 320), kStart + 500ms);
}

struct Released {
    std::vector<std::size_t> sizes;
    std::vector<Clock::time_point> times;
    std::vector<std::int16_t> samples;
};

void releaseInto(StreamPacer& pacer, Clock::time_point now, Released& released) {
    pacer.release(now, [&](std::span<const std::int16_t> frame, Clock::time_point taken) {
        released.sizes.push_back(frame.size());
        released.times.push_back(taken);
        released.samples.insert(released.samples.end(), frame.begin(), frame.end());
    });
}

TEST(StreamPacerTest, ASourceThatKeepsTimePassesStraightThroughInFrames) {
    StreamPacer pacer;
    pacer.open(16000, 320, 16000);
    Released released;
    ASSERT_TRUE(pacer.take(testing::filled(800, 3), kStart));
    releaseInto(pacer, kStart + 50ms, released);
    EXPECT_EQ(released.sizes, (std::vector<std::size_t>{320, 320, 160}));
    EXPECT_EQ(released.times, (std::vector<Clock::time_point>{kStart, kStart + 20ms, kStart + 40ms}));
    EXPECT_EQ(pacer.held(), 0U);
}

TEST(StreamPacerTest, SecondsHandedOverAtOnceAreReleasedAsTheirTimeComes) {
    StreamPacer pacer;
    pacer.open(16000, 320, 64000);
    Released released;
    // Two seconds at once, read in two pieces, the second seeming to be older than the first.
    ASSERT_TRUE(pacer.take(testing::filled(3200, 1), kStart - 200ms));
    ASSERT_TRUE(pacer.take(testing::filled(28800, 2), kStart - 1800ms));
    releaseInto(pacer, kStart, released);
    EXPECT_EQ(released.samples.size(), 3200U + 320U) << "what is due, and one frame of the next ten milliseconds";
    EXPECT_EQ(released.times.back(), kStart);
    // The pacer may be come back to when its next frame is due, and that frame goes then.
    EXPECT_EQ(pacer.nextDue(), kStart + 10ms);
    releaseInto(pacer, kStart + 9ms, released);
    EXPECT_EQ(released.samples.size(), 3200U + 320U);
    releaseInto(pacer, pacer.nextDue(), released);
    EXPECT_EQ(released.samples.size(), 3200U + 640U);
    EXPECT_EQ(released.times.back(), kStart + 20ms);
    releaseInto(pacer, kStart + 1s, released);
    EXPECT_EQ(released.samples.size(), 3200U + 16000U + 320U);
    releaseInto(pacer, kStart + 2s, released);
    EXPECT_EQ(released.samples.size(), 32000U);
    EXPECT_EQ(released.times.back(), kStart + 1800ms - 20ms);
    EXPECT_EQ(testing::countOf(released.samples, 2), 28800U);
}

TEST(StreamPacerTest, WhatDoesNotFitIsDroppedAndTheCountStartsOver) {
    StreamPacer pacer;
    pacer.open(16000, 320, 1000);
    Released released;
    ASSERT_TRUE(pacer.take(testing::filled(900, 1), kStart + 1s));
    EXPECT_FALSE(pacer.take(testing::filled(200, 2), kStart + 1s));
    EXPECT_EQ(pacer.held(), 900U);
    releaseInto(pacer, kStart + 2s, released);
    // The store wraps: the next piece lies across its end and comes out in two frames.
    ASSERT_TRUE(pacer.take(testing::filled(300, 3), kStart + 3s));
    released = {};
    releaseInto(pacer, kStart + 3s, released);
    EXPECT_EQ(released.sizes, (std::vector<std::size_t>{100, 200}));
    EXPECT_EQ(released.times.front(), kStart + 3s);
    EXPECT_EQ(testing::countOf(released.samples, 3), 300U);
}

}  // namespace
}  // namespace tovalin::capture
