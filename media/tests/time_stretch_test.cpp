#include "tovalin/media/time_stretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media_fixtures.h"
#include "tone_analysis.h"

namespace tovalin::media {
namespace {

using sip::testing::toneShare;
using sip::testing::zeroCrossingFrequency;
using testing::toneOf;

// Everything the stretcher gives for the input written in pieces of 320, then finished.
std::vector<std::int16_t> stretched(TimeStretch& stretch, const std::vector<std::int16_t>& input) {
    std::vector<std::int16_t> output;
    std::vector<std::int16_t> buffer(1024);
    const auto take = [&] {
        while (const std::size_t got = stretch.read(buffer)) {
            output.insert(output.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
        }
    };
    for (std::size_t at = 0; at < input.size(); at += 320) {
        const std::size_t count = std::min<std::size_t>(320, input.size() - at);
        stretch.write(std::span<const std::int16_t>(input.data() + at, count));
        take();
    }
    stretch.finish();
    take();
    return output;
}

TEST(TimeStretch, TheWindowHopAndSearchFollowTheRate) {
    struct Row {
        std::uint32_t rate;
        std::uint64_t window, hop, radius;
    };
    const std::vector<Row> rows = {
        {16000, 480, 240, 160}, {8000, 240, 120, 80},   {48000, 1440, 720, 480},
        {44100, 1322, 661, 441}, {0, 480, 240, 160},    {50, 2, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rate);
        const TimeStretch stretch(row.rate);
        EXPECT_EQ(stretch.window(), row.window);
        EXPECT_EQ(stretch.hop(), row.hop);
        EXPECT_EQ(stretch.radius(), row.radius);
    }
    EXPECT_EQ(TimeStretch(0).sampleRate(), 16000U);
}

TEST(TimeStretch, AtSpeedOneTheSamplesPassStraightThrough) {
    const auto input = toneOf(700.0, 0.4, 16000, 5000);
    for (const double speed : {1.0, 1.0009, 0.9991}) {
        SCOPED_TRACE(speed);
        TimeStretch stretch(16000);
        stretch.setSpeed(speed);
        std::vector<std::int16_t> early(10);
        EXPECT_EQ(stretch.read(early), 0U) << "nothing written, nothing to read";
        EXPECT_EQ(stretched(stretch, input), input);
    }
}

class TimeStretchSpeeds : public ::testing::TestWithParam<double> {};

TEST_P(TimeStretchSpeeds, ATonesPitchStaysWhileItsLengthFollowsTheSpeed) {
    const double speed = GetParam();
    const auto input = toneOf(1000.0, 0.5, 16000, 32000);
    TimeStretch stretch(16000);
    stretch.setSpeed(speed);
    const std::vector<std::int16_t> output = stretched(stretch, input);
    EXPECT_NEAR(static_cast<double>(output.size()), 32000.0 / speed, 32000.0 / speed * 0.03 + 480);
    ASSERT_GT(output.size(), 4000U);
    // Away from the fade-in and the fading tail.
    const std::span<const std::int16_t> middle(output.data() + 1000, output.size() - 2000);
    EXPECT_NEAR(zeroCrossingFrequency(middle, 16000.0), 1000.0, 10.0);
    EXPECT_GT(toneShare(middle, 1000.0, 16000.0), 0.9);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TimeStretchSpeeds, ::testing::Values(0.25, 0.5, 0.75, 1.5, 2.0, 4.0));

TEST(TimeStretch, SpeedsOutsideTheRangeAreLimited) {
    TimeStretch stretch(16000);
    stretch.setSpeed(10.0);
    EXPECT_EQ(stretch.speed(), 4.0);
    stretch.setSpeed(0.1);
    EXPECT_EQ(stretch.speed(), 0.25);
    stretch.setSpeed(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(stretch.speed(), 1.0);
    stretch.setSpeed(2.0);
    stretch.reset();
    EXPECT_EQ(stretch.speed(), 2.0) << "reset keeps the speed";
}

TEST(TimeStretch, AWindowNeedsItsSearchRangeUntilTheInputIsFinished) {
    TimeStretch stretch(16000);
    stretch.setSpeed(2.0);
    const auto input = toneOf(500.0, 0.5, 16000, 640);
    std::vector<std::int16_t> buffer(2000);
    stretch.write(std::span(input).first(639));
    EXPECT_EQ(stretch.read(buffer), 0U);
    stretch.write(std::span(input).subspan(639));
    EXPECT_EQ(stretch.read(buffer), 240U) << "one window: the hop before its second half is settled";
    // The next window's nominal place is 480, past the input's end: finishing lays no window
    // there, but releases the fading tail of the last one.
    EXPECT_EQ(stretch.finish(), 240U);
    EXPECT_EQ(stretch.read(buffer), 240U);
    EXPECT_EQ(stretch.read(buffer), 0U);

    TimeStretch ending(16000);
    ending.setSpeed(2.0);
    const auto longer = toneOf(500.0, 0.5, 16000, 1000);
    ending.write(longer);
    EXPECT_EQ(ending.read(buffer), 240U);
    // The window at 480 fits without its search range once the input is finished.
    EXPECT_EQ(ending.finish(), 480U);
}

TEST(TimeStretch, FullScaleInputIsClippedNeverWrapped) {
    for (const std::int16_t level : {std::int16_t{32767}, std::int16_t{-32768}}) {
        SCOPED_TRACE(level);
        TimeStretch stretch(16000);
        stretch.setSpeed(0.5);
        const std::vector<std::int16_t> output = stretched(stretch, std::vector<std::int16_t>(8000, level));
        ASSERT_GT(output.size(), 2000U);
        for (std::size_t i = 240; i + 480 < output.size(); ++i) {
            ASSERT_NEAR(output[i], level, 2) << "sample " << i;
        }
    }
}

TEST(TimeStretch, ChangingToSpeedOneAppendsWhatIsHeldAndChangingAwayFadesInANewWindow) {
    const auto input = toneOf(440.0, 0.5, 16000, 6400);
    TimeStretch stretch(16000);
    stretch.setSpeed(2.0);
    std::vector<std::int16_t> buffer(20000);
    stretch.write(std::span(input).first(3200));
    const std::size_t before = stretch.read(buffer);
    EXPECT_GT(before, 0U);
    stretch.setSpeed(1.0);
    stretch.write(std::span(input).subspan(3200));
    const std::size_t after = stretch.read(buffer);
    // The last window's tail, then the input the windows still held and all that came since,
    // exactly as written.
    ASSERT_GT(after, 3200U + 240U);
    EXPECT_EQ(std::vector<std::int16_t>(buffer.begin() + static_cast<std::ptrdiff_t>(after - 3200),
                                        buffer.begin() + static_cast<std::ptrdiff_t>(after)),
              std::vector<std::int16_t>(input.begin() + 3200, input.end()));

    stretch.setSpeed(2.0);
    stretch.write(input);
    const std::size_t faded = stretch.read(buffer);
    ASSERT_GE(faded, 240U);
    // A new window starts from silence: its first samples are faint whatever the input.
    EXPECT_EQ(buffer[0], 0);
    EXPECT_LT(std::abs(buffer[10]), 200);
}

}  // namespace
}  // namespace tovalin::media
