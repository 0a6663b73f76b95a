#include "tovalin/capture/fake_capture.h"

#include <gtest/gtest.h>

#include <vector>

#include "capture_test_support.h"

namespace tovalin::capture {
namespace {

using Clock = std::chrono::steady_clock;

struct Heard {
    Side side;
    std::vector<std::int16_t> samples;
};

class FakeCaptureTest : public ::testing::Test {
protected:
    ISystemCapture::Delivery listener() {
        return [this](Side side, std::span<const std::int16_t> samples, Clock::time_point) {
            heard.push_back({side, std::vector<std::int16_t>(samples.begin(), samples.end())});
        };
    }

    FakeCapture capture;
    std::vector<Heard> heard;
};

TEST_F(FakeCaptureTest, ARefusedStartLeavesItStoppedAndCountsWhatItIsHanded) {
    capture.refuseWith(CaptureError::noDevice);
    EXPECT_EQ(capture.start({}, listener()), CaptureError::noDevice);
    EXPECT_FALSE(capture.status().running);
    capture.deliver(Side::near, testing::filled(10, 1), Clock::now());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(capture.status().dropped, 1U);

    capture.refuseWith(CaptureError::none);
    EXPECT_EQ(capture.start({}, listener()), CaptureError::none);
    EXPECT_TRUE(capture.status().running);
    EXPECT_EQ(capture.status().dropped, 0U);
}

TEST_F(FakeCaptureTest, ItReportsTheNamesItWasGivenOrThoseOfTheRequest) {
    ASSERT_EQ(capture.start({}, listener()), CaptureError::none);
    EXPECT_EQ(capture.status().output, "fake-output");
    EXPECT_EQ(capture.status().microphone, "fake-input");

    FakeCapture named;
    ASSERT_EQ(named.start({"speakers", "mic", 16000, 320}, listener()), CaptureError::none);
    EXPECT_EQ(named.status().output, "speakers");
    EXPECT_EQ(named.status().microphone, "mic");

    FakeCapture resolved;
    resolved.resolveTo("headset", "headset-mic");
    ASSERT_EQ(resolved.start({"speakers", "mic", 16000, 320}, listener()), CaptureError::none);
    EXPECT_EQ(resolved.status().output, "headset");
    EXPECT_EQ(resolved.status().microphone, "headset-mic");
}

TEST_F(FakeCaptureTest, FramesLongerThanTheRequestOrOutsideARunAreDropped) {
    capture.deliver(Side::near, testing::filled(320, 1), Clock::now());
    ASSERT_EQ(capture.start({"", "", 16000, 320}, listener()), CaptureError::none);
    capture.deliver(Side::near, testing::filled(321, 2), Clock::now());
    capture.deliver(Side::far, testing::filled(320, 3), Clock::now());
    capture.deliver(Side::near, testing::filled(320, 4), Clock::now());
    capture.stop();
    capture.deliver(Side::near, testing::filled(320, 5), Clock::now());

    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].side, Side::far);
    EXPECT_EQ(heard[0].samples, testing::filled(320, 3));
    EXPECT_EQ(heard[1].side, Side::near);
    const CaptureStatus status = capture.status();
    EXPECT_FALSE(status.running);
    EXPECT_EQ(status.nearDeliveries, 1U);
    EXPECT_EQ(status.farDeliveries, 1U);
    // The one before the start was counted in a run that start zeroed.
    EXPECT_EQ(status.dropped, 2U);
}

TEST_F(FakeCaptureTest, SilenceIsDeliveredFromOneBufferOfZeros) {
    ASSERT_EQ(capture.start({}, listener()), CaptureError::none);
    capture.deliverSilence(Side::far, 320, Clock::now());
    capture.deliverSilence(Side::far, 160, Clock::now());
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].samples, testing::filled(320, 0));
    EXPECT_EQ(heard[1].samples, testing::filled(160, 0));
}

TEST_F(FakeCaptureTest, ADeliveryMayCallBackIntoTheCapture) {
    ASSERT_EQ(capture.start({}, [this](Side, std::span<const std::int16_t>, Clock::time_point) {
        heard.push_back({Side::near, {}});
        capture.stop();
    }), CaptureError::none);
    capture.deliver(Side::near, testing::filled(20, 1), Clock::now());
    capture.deliver(Side::near, testing::filled(20, 1), Clock::now());
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_FALSE(capture.status().running);
}

TEST_F(FakeCaptureTest, TheSoundCardQuestionsAreAnsweredAsTold) {
    EXPECT_EQ(capture.mustYieldTheSoundCard(), ISystemCapture::Yields::nothing);
    capture.yieldsTheSoundCard(ISystemCapture::Yields::whatTheMachinePlays);
    EXPECT_EQ(capture.mustYieldTheSoundCard(), ISystemCapture::Yields::whatTheMachinePlays);
    EXPECT_FALSE(capture.whatTheMachinePlaysIsHeldOff());
    capture.holdOffWhatTheMachinePlays(true);
    EXPECT_TRUE(capture.whatTheMachinePlaysIsHeldOff());
}

}  // namespace
}  // namespace tovalin::capture
