#include "tovalin/capture/echo_cancelling_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "capture_test_support.h"

namespace tovalin::capture {
namespace {

using core::EncoderStatus;
using testing::filled;
using testing::Written;

// Takes the far frame out of the near one exactly, and counts the frames it saw.
class SubtractingCanceller final : public IEchoCanceller {
public:
    SubtractingCanceller(std::uint32_t frame, int& frames) : frame_(frame), frames_(frames) {}
    void cancel(std::span<std::int16_t> near, std::span<const std::int16_t> far) override {
        ++frames_;
        for (std::size_t i = 0; i < near.size(); ++i) {
            near[i] = static_cast<std::int16_t>(near[i] - far[i]);
        }
    }
    std::uint32_t samplesPerFrame() const override { return frame_; }
    std::string_view name() const override { return "subtracting"; }

private:
    std::uint32_t frame_;
    int& frames_;
};

class EchoCancellingEncoderTest : public ::testing::Test {
protected:
    EchoCancellingEncoder makeEncoder(std::uint32_t frame) {
        return EchoCancellingEncoder(std::make_unique<testing::KeepingEncoder>(written),
                                     std::make_unique<SubtractingCanceller>(frame, cancelled));
    }

    std::shared_ptr<Written> written = std::make_shared<Written>();
    int cancelled = 0;
};

TEST_F(EchoCancellingEncoderTest, LessThanAFrameWaitsAndIsWrittenUncancelledAtTheEnd) {
    EchoCancellingEncoder encoder = makeEncoder(320);
    EXPECT_EQ(encoder.canceller(), "subtracting");
    EXPECT_EQ(encoder.write(filled(100, 7), filled(100, 3)), EncoderStatus::ok);
    EXPECT_EQ(written->writes, 0);
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(written->near, filled(100, 7));
    EXPECT_EQ(written->far, filled(100, 3));
    EXPECT_TRUE(written->finished);
}

TEST_F(EchoCancellingEncoderTest, WholeFramesAreCancelledAndTheRestWaits) {
    EchoCancellingEncoder encoder = makeEncoder(320);
    EXPECT_EQ(encoder.write(filled(700, 7), filled(700, 3)), EncoderStatus::ok);
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(written->near, filled(640, 4));
    EXPECT_EQ(written->far, filled(640, 3));
    EXPECT_EQ(encoder.bytes(), 2 * 640 * sizeof(std::int16_t));

    // What waits joins the next write into whole frames.
    EXPECT_EQ(encoder.write(filled(260, 7), filled(260, 3)), EncoderStatus::ok);
    EXPECT_EQ(cancelled, 3);
    EXPECT_EQ(written->near, filled(960, 4));
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_EQ(written->near.size(), 960U);
}

TEST_F(EchoCancellingEncoderTest, SidesOfDifferentLengthsGoStraightThroughPastWhatWaits) {
    EchoCancellingEncoder encoder = makeEncoder(320);
    EXPECT_EQ(encoder.write(filled(100, 7), filled(100, 3)), EncoderStatus::ok);
    EXPECT_EQ(encoder.write(filled(50, 9), filled(30, 1)), EncoderStatus::ok);
    EXPECT_EQ(written->near, filled(50, 9));
    EXPECT_EQ(written->far, filled(30, 1));
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_EQ(written->near.size(), 150U);
}

TEST_F(EchoCancellingEncoderTest, WithoutAWorkingCancellerEverythingGoesStraightThrough) {
    EchoCancellingEncoder bare(std::make_unique<testing::KeepingEncoder>(written), nullptr);
    EXPECT_EQ(bare.canceller(), "none");
    EXPECT_EQ(bare.write(filled(100, 7), filled(100, 3)), EncoderStatus::ok);
    EXPECT_EQ(written->near, filled(100, 7));

    EchoCancellingEncoder noFrames = makeEncoder(0);
    EXPECT_EQ(noFrames.write(filled(10, 7), filled(10, 3)), EncoderStatus::ok);
    EXPECT_EQ(written->near.size(), 110U);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(EchoCancellingEncoderTest, WithoutAFileEncoderNothingCanBeWritten) {
    EchoCancellingEncoder encoder(nullptr, std::make_unique<SubtractingCanceller>(320, cancelled));
    EXPECT_EQ(encoder.write(filled(320, 1), filled(320, 1)), EncoderStatus::failed);
    EXPECT_EQ(encoder.finish(), EncoderStatus::failed);
    EXPECT_EQ(encoder.bytes(), 0U);
}

TEST_F(EchoCancellingEncoderTest, AFailedWriteDropsTheFramesOfItsDrainAndLaterOnesGoOn) {
    written->failAt = 2;
    EchoCancellingEncoder encoder = makeEncoder(320);
    std::vector<std::int16_t> near;
    for (std::int16_t frame = 1; frame <= 3; ++frame) {
        const auto part = filled(320, static_cast<std::int16_t>(frame * 10));
        near.insert(near.end(), part.begin(), part.end());
    }
    EXPECT_EQ(encoder.write(near, filled(960, 0)), EncoderStatus::noRoom);
    EXPECT_EQ(written->near, filled(320, 10));
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    ASSERT_EQ(written->near.size(), 640U);
    EXPECT_EQ(written->near.back(), 30);
}

// Loosely like speech: noise in bursts with a slowly wandering loudness.
std::vector<std::int16_t> speechLike(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<std::int16_t> samples(count);
    double smooth = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double envelope = 0.55 + 0.45 * std::sin(2.0 * std::numbers::pi * 3.0 * static_cast<double>(i) / 16000.0);
        smooth = 0.6 * smooth + 0.4 * noise(random);
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(6000.0 * envelope * smooth, -32000.0, 32000.0)));
    }
    return samples;
}

double energyOf(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return sum;
}

// The power of one frequency in the samples (Goertzel), in the samples' own units squared.
double powerAt(std::span<const std::int16_t> samples, double hz) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / 16000.0);
    double q1 = 0.0;
    double q2 = 0.0;
    for (const std::int16_t sample : samples) {
        const double q0 = coefficient * q1 - q2 + sample;
        q2 = q1;
        q1 = q0;
    }
    return q1 * q1 + q2 * q2 - coefficient * q1 * q2;
}

std::vector<std::int16_t> cancelled(IEchoCanceller& canceller, std::vector<std::int16_t> near,
                                    std::span<const std::int16_t> far) {
    for (std::size_t at = 0; at + 320 <= near.size(); at += 320) {
        canceller.cancel(std::span(near).subspan(at, 320), far.subspan(at, 320));
    }
    return near;
}

TEST(SpeexCancellerTest, TheSpeakersLeakingIntoTheMicrophoneAreTakenOut) {
    // Ten seconds of the far side reaching the microphone 2.5 ms later at -6 dB, with two weaker
    // reflections off the room, over the microphone's own faint noise.
    const std::vector<std::int16_t> far = speechLike(16000 * 10, 7);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> hiss(-20, 20);
    std::vector<std::int16_t> echo(far.size(), 0);
    std::vector<std::int16_t> near(far.size(), 0);
    for (std::size_t i = 600; i < far.size(); ++i) {
        echo[i] = static_cast<std::int16_t>(std::lround(0.5 * far[i - 40] + 0.12 * far[i - 230] - 0.06 * far[i - 600]));
        near[i] = static_cast<std::int16_t>(echo[i] + hiss(random));
    }
    auto canceller = makeEchoCanceller(16000, 320);
    ASSERT_EQ(canceller->name(), "speex");
    ASSERT_EQ(canceller->samplesPerFrame(), 320U);
    const std::vector<std::int16_t> cleaned = cancelled(*canceller, near, far);

    // Measured over the last two seconds, after the canceller has converged.
    const std::size_t tail = 2 * 16000;
    const double attenuation = 10.0 * std::log10(energyOf(std::span<const std::int16_t>(echo).last(tail)) /
                                                 energyOf(std::span<const std::int16_t>(cleaned).last(tail)));
    ::testing::Test::RecordProperty("attenuation_db", std::to_string(attenuation));
    std::cout << "the echo is attenuated by " << attenuation << " dB\n";
    EXPECT_GE(attenuation, 15.0);
}

TEST(SpeexCancellerTest, AMicrophoneWithoutEchoKeepsItsSound) {
    // Two voices' worth of tones; the far side is silent.
    std::vector<std::int16_t> near(16000 * 4);
    for (std::size_t i = 0; i < near.size(); ++i) {
        const double t = static_cast<double>(i) / 16000.0;
        near[i] = static_cast<std::int16_t>(std::lround(6000.0 * std::sin(2.0 * std::numbers::pi * 300.0 * t) +
                                                        3000.0 * std::sin(2.0 * std::numbers::pi * 1200.0 * t)));
    }
    const std::vector<std::int16_t> far(near.size(), 0);
    auto canceller = makeEchoCanceller(16000, 320);
    const std::vector<std::int16_t> cleaned = cancelled(*canceller, near, far);

    // The canceller's DC filter turns the phase a little; what is heard, the level of each tone, stays.
    const auto before = std::span<const std::int16_t>(near).last(16000);
    const auto after = std::span<const std::int16_t>(cleaned).last(16000);
    EXPECT_NEAR(10.0 * std::log10(energyOf(after) / energyOf(before)), 0.0, 0.5);
    for (const double hz : {300.0, 1200.0}) {
        EXPECT_NEAR(10.0 * std::log10(powerAt(after, hz) / powerAt(before, hz)), 0.0, 0.5) << hz;
    }
}

TEST(SpeexCancellerTest, ACancellerThatCannotBeMadeLeavesFramesAlone) {
    for (const auto& [rate, frame] : {std::pair<std::uint32_t, std::uint32_t>{0, 320}, {16000, 0}}) {
        auto canceller = makeEchoCanceller(rate, frame);
        EXPECT_EQ(canceller->name(), "none");
        EXPECT_EQ(canceller->samplesPerFrame(), frame);
        std::vector<std::int16_t> near = filled(320, 5);
        canceller->cancel(near, filled(320, 5));
        EXPECT_EQ(near, filled(320, 5));
    }
}

}  // namespace
}  // namespace tovalin::capture
