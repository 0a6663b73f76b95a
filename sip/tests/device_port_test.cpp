#include "devices/device_port.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace tovalin::sip {
namespace {

constexpr std::size_t kFrame = 160;

std::vector<int16_t> frameOf(int16_t value) {
    return std::vector<int16_t>(kFrame, value);
}

TEST(DevicePort, ReassemblesCaptureChunksIntoFramesInOrder) {
    DevicePort port(8000, kFrame);
    std::vector<int16_t> samples(kFrame * 3);
    std::iota(samples.begin(), samples.end(), int16_t{0});
    for (std::size_t at = 0; at < samples.size(); at += 7) {
        const std::size_t n = std::min<std::size_t>(7, samples.size() - at);
        port.captured(std::span(samples.data() + at, n));
    }
    std::vector<int16_t> frame(kFrame);
    for (std::size_t f = 0; f < 3; ++f) {
        ASSERT_TRUE(port.get(frame));
        EXPECT_EQ(frame.front(), static_cast<int16_t>(f * kFrame));
        EXPECT_EQ(frame.back(), static_cast<int16_t>(f * kFrame + kFrame - 1));
    }
    EXPECT_EQ(port.dropped(), 0U);
}

TEST(DevicePort, ARecordingThatRunsDryGivesSilenceAndCountsIt) {
    DevicePort port(8000, kFrame);
    std::vector<int16_t> frame(kFrame, 7);
    // Nothing recorded yet: silence, but no insertion counted before the device delivered at all.
    EXPECT_FALSE(port.get(frame));
    EXPECT_EQ(frame, frameOf(0));
    EXPECT_EQ(port.inserted(), 0U);
    port.capturedSilence(kFrame / 2);
    port.captured(frameOf(5));  // half of it completes the first frame
    ASSERT_TRUE(port.get(frame));
    EXPECT_EQ(frame[0], 0);
    EXPECT_EQ(frame[kFrame - 1], 5);
    EXPECT_FALSE(port.get(frame));
    EXPECT_FALSE(port.get(frame));
    EXPECT_EQ(port.inserted(), 2U);
}

TEST(DevicePort, ABacklogThatNeverDrainsIsDropped) {
    DevicePort port(8000, kFrame);
    for (int i = 0; i < 20; ++i) {
        port.captured(frameOf(1));
    }
    std::vector<int16_t> frame(kFrame);
    // One in, one out: the twenty frames of backlog stay until the window closes.
    for (unsigned tick = 0; tick + 1 < DevicePort::kDriftWindowTicks; ++tick) {
        port.captured(frameOf(1));
        ASSERT_TRUE(port.get(frame));
    }
    EXPECT_EQ(port.dropped(), 0U);
    port.captured(frameOf(1));
    ASSERT_TRUE(port.get(frame));
    // Each take saw the twenty of backlog and the frame just delivered; all but a settled few go.
    EXPECT_EQ(port.dropped(), 21U - DevicePort::kSettledFrames);
}

TEST(DevicePort, BurstsOfASourceAreNotTakenForDrift) {
    DevicePort port(8000, kFrame);
    std::vector<int16_t> frame(kFrame);
    unsigned silent = 0;
    for (unsigned tick = 0; tick < 3 * DevicePort::kDriftWindowTicks; ++tick) {
        if (tick % 100 == 0) {
            for (int i = 0; i < 100; ++i) {
                port.captured(frameOf(3));
            }
        }
        silent += port.get(frame) ? 0 : 1;
    }
    EXPECT_EQ(port.dropped(), 0U);
    EXPECT_EQ(silent, 0U);
}

TEST(DevicePort, PlaybackThatPilesUpIsCutBackToAFewFrames) {
    DevicePort port(8000, kFrame);
    std::vector<int16_t> frame(kFrame, 9);
    EXPECT_FALSE(port.nextPlayback(frame));
    EXPECT_EQ(frame, frameOf(9));  // untouched when nothing waits
    for (int16_t i = 0; i < 10; ++i) {
        port.put(frameOf(i), true);
    }
    ASSERT_TRUE(port.nextPlayback(frame));
    // Ten waited: the oldest seven went, the newest three stay.
    EXPECT_EQ(port.dropped(), 10U - DevicePort::kSettledFrames);
    EXPECT_EQ(frame, frameOf(7));
    ASSERT_TRUE(port.nextPlayback(frame));
    EXPECT_EQ(frame, frameOf(8));
    ASSERT_TRUE(port.nextPlayback(frame));
    EXPECT_EQ(frame, frameOf(9));
    EXPECT_FALSE(port.nextPlayback(frame));
    port.insertedPlayback();
    EXPECT_EQ(port.inserted(), 1U);

    // A full ring turns further frames away and counts them.
    for (std::size_t i = 0; i < DevicePort::kPlaybackRingFrames + 2; ++i) {
        port.put(frameOf(1), true);
    }
    EXPECT_EQ(port.dropped(), 10U - DevicePort::kSettledFrames + 2U);
}

}  // namespace
}  // namespace tovalin::sip
