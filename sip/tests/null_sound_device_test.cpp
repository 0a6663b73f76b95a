#include "devices/null_sound_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "devices/capture_port.h"
#include "media/conference_bridge.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

TEST(NullSoundDevice, TicksTheBridgeFiftyTimesASecond) {
    ConferenceBridge bridge;
    NullSoundDevice device(bridge);
    ASSERT_EQ(device.start(), 0);
    EXPECT_TRUE(device.running());
    // Measured from the first tick, so thread start-up does not count.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (bridge.ticks() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GT(bridge.ticks(), 0U);
    const auto first = bridge.ticks();
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(500ms);
    const auto ticks = bridge.ticks() - first;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    device.stop();
    const double expected = seconds * 50.0;
    EXPECT_NEAR(static_cast<double>(ticks), expected, 3.0) << "over " << seconds << " s";
}

TEST(NullSoundDevice, RecordsSilenceAndStopsTicking) {
    ConferenceBridge bridge;
    auto recorder = std::make_shared<CapturePort>(16000, 16000);
    const int slot = bridge.addPort(recorder);
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot), 0);
    NullSoundDevice device(bridge);
    ASSERT_EQ(device.start(), 0);
    ASSERT_EQ(device.start(), 0);  // already running: nothing more
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (recorder->audioFrames() < 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    device.stop();
    device.stop();
    EXPECT_FALSE(device.running());
    ASSERT_GE(recorder->audioFrames(), 5U);
    for (const int16_t sample : recorder->samples()) {
        ASSERT_EQ(sample, 0);
    }
    const auto stoppedAt = bridge.ticks();
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(bridge.ticks(), stoppedAt);

    // It starts again after a stop.
    ASSERT_EQ(device.start(), 0);
    const auto again = std::chrono::steady_clock::now() + 2s;
    while (bridge.ticks() == stoppedAt && std::chrono::steady_clock::now() < again) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GT(bridge.ticks(), stoppedAt);
}

TEST(NullSoundDevice, StopWithoutStartIsHarmless) {
    ConferenceBridge bridge;
    NullSoundDevice device(bridge);
    device.stop();
    EXPECT_FALSE(device.running());
    EXPECT_EQ(bridge.ticks(), 0U);
}

}  // namespace
}  // namespace tovalin::sip
