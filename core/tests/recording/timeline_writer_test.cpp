#include "tovalin/core/recording/timeline_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recording/capturing_encoder.h"

namespace tovalin::core {
namespace {

using testing::CapturingEncoder;
using testing::expand;
using testing::Run;
using testing::runsOf;

constexpr std::uint64_t kFarUp = ~std::uint64_t{0} - (std::uint64_t{1} << 33);

enum class Op { offer, mute, muteAll, settle, advance, finish };

struct Step {
    Op op;
    std::size_t channel = 0;
    std::uint64_t at = 0;
    std::uint64_t count = 0;    // offer: samples
    std::int16_t value = 0;     // offer: every sample's value
    bool muted = false;         // mute
};

Step offer(std::size_t channel, std::uint64_t at, std::uint64_t count, std::int16_t value) {
    return {Op::offer, channel, at, count, value};
}
Step mute(std::size_t channel, std::uint64_t at, bool muted) {
    return {Op::mute, channel, at, 0, 0, muted};
}
Step muteAll(std::uint64_t at, bool muted) {
    return {Op::muteAll, 0, at, 0, 0, muted};
}
Step settle(std::uint64_t at) {
    return {Op::settle, 0, at};
}
Step advance(std::uint64_t to) {
    return {Op::advance, 0, to};
}
Step finish() {
    return {Op::finish};
}

struct TimelineCase {
    std::string name;
    std::size_t channels;
    std::uint64_t start;
    std::vector<Step> steps;
    std::vector<Run> near;
    std::vector<Run> far;  // empty for a one-channel writer
};

class TimelineWriterTableTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(TimelineWriterTableTest, HandsTheEncoderTheTimelineItExpects) {
    const TimelineCase& row = GetParam();
    CapturingEncoder encoder;
    TimelineWriter writer(row.channels, encoder, row.start);
    for (const Step& step : row.steps) {
        switch (step.op) {
        case Op::offer: {
            const std::vector<std::int16_t> block(step.count, step.value);
            writer.offer(step.channel, step.at, block);
            break;
        }
        case Op::mute:
            writer.mute(step.channel, step.at, step.muted);
            break;
        case Op::muteAll:
            writer.mute(step.at, step.muted);
            break;
        case Op::settle:
            writer.settled(step.at);
            break;
        case Op::advance:
            EXPECT_EQ(writer.advance(step.at), EncoderStatus::ok);
            break;
        case Op::finish:
            EXPECT_EQ(writer.finish(), EncoderStatus::ok);
            EXPECT_EQ(encoder.finishes, 1);
            break;
        }
    }
    EXPECT_EQ(runsOf(encoder.near), runsOf(expand(row.near)));
    EXPECT_EQ(runsOf(encoder.far), runsOf(expand(row.far)));
    EXPECT_EQ(writer.written(), encoder.near.size());
    EXPECT_EQ(writer.position(), row.start + encoder.near.size());
    // No piece handed over is longer than a second at 16 kHz, and both channels are always equal.
    for (const auto& [near, far] : encoder.calls) {
        EXPECT_LE(near, 16000U);
        EXPECT_EQ(far, row.far.empty() ? 0U : near);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineWriterTableTest,
    ::testing::Values(
        TimelineCase{"OutOfOrderBlocksLandWhereTheirPositionsSay", 2, 0,
                     {offer(1, 320, 320, 3), offer(0, 0, 640, 1), offer(1, 0, 320, 2), advance(640)},
                     {{640, 1}},
                     {{320, 2}, {320, 3}}},
        TimelineCase{"ASideThatNeverSpeaksIsSilence", 2, 0,
                     {offer(0, 0, 320, 5), offer(0, 320, 640, 6), advance(960)},
                     {{320, 5}, {640, 6}},
                     {{960, 0}}},
        TimelineCase{"ASideThatStopsMidwayIsSilenceAfterwards", 2, 0,
                     {offer(0, 0, 960, 5), offer(1, 0, 320, 7), advance(960), offer(0, 960, 320, 5), finish()},
                     {{1280, 5}},
                     {{320, 7}, {960, 0}}},
        TimelineCase{"AGapInASideIsSilenceOfItsLength", 2, 0,
                     {offer(0, 0, 320, 4), offer(0, 640, 320, 4), offer(1, 0, 960, 8), advance(960)},
                     {{320, 4}, {320, 0}, {320, 4}},
                     {{960, 8}}},
        TimelineCase{"MutedStretchesAreSilenceOfTheirRealLength", 2, 0,
                     {offer(0, 0, 3200, 1), offer(1, 0, 3200, 2), muteAll(1000, true), muteAll(2000, false),
                      advance(3200)},
                     {{1000, 1}, {1000, 0}, {1200, 1}},
                     {{1000, 2}, {1000, 0}, {1200, 2}}},
        TimelineCase{"MutingOneSideLeavesTheOther", 2, 0,
                     {mute(0, 500, true), offer(0, 0, 1000, 1), offer(1, 0, 1000, 2), advance(1000)},
                     {{500, 1}, {500, 0}},
                     {{1000, 2}}},
        TimelineCase{"AMuteSpanningTwoAdvancesSilencesBothPieces", 2, 0,
                     {offer(0, 0, 2000, 1), offer(1, 0, 2000, 2), mute(1, 700, true), advance(1000),
                      mute(1, 1500, false), advance(2000)},
                     {{2000, 1}},
                     {{700, 2}, {800, 0}, {500, 2}}},
        TimelineCase{"TheLaterOfTwoOffersOfAStretchIsWritten", 2, 0,
                     {offer(0, 0, 640, 1), offer(0, 320, 640, 2), offer(1, 0, 960, 3), offer(1, 0, 320, 4),
                      advance(960)},
                     {{320, 1}, {640, 2}},
                     {{320, 4}, {640, 3}}},
        TimelineCase{"WhatLiesBeforeThePositionIsDropped", 2, 0,
                     {advance(400), offer(0, 0, 320, 9), offer(0, 300, 320, 5), offer(1, 400, 220, 6),
                      advance(620)},
                     {{400, 0}, {220, 5}},
                     {{400, 0}, {220, 6}}},
        TimelineCase{"ASettledBlockThatBeginsMutedIsDroppedWhole", 2, 0,
                     {mute(1, 0, true), mute(1, 160, false), settle(1000), offer(1, 0, 320, 9),
                      offer(0, 0, 320, 1), advance(320)},
                     {{320, 1}},
                     {{320, 0}}},
        TimelineCase{"AnUnsettledBlockKeepsItsUnmutedTail", 2, 0,
                     {mute(1, 0, true), mute(1, 160, false), offer(1, 0, 320, 9), offer(0, 0, 320, 1),
                      advance(320)},
                     {{320, 1}},
                     {{160, 0}, {160, 9}}},
        TimelineCase{"FinishLeavesOutATrailingStretchWithEverySideMuted", 2, 0,
                     {offer(0, 0, 48000, 1), offer(1, 0, 48000, 2), mute(0, 10000, true), mute(1, 16000, true),
                      finish()},
                     {{10000, 1}, {6000, 0}},
                     {{16000, 2}}},
        TimelineCase{"FinishWritesWhatIsHeldOfTheLongestChannel", 2, 0,
                     {offer(0, 0, 320, 1), offer(1, 0, 960, 2), advance(100), finish()},
                     {{320, 1}, {640, 0}},
                     {{960, 2}}},
        TimelineCase{"AOneChannelWriterIgnoresChannelOne", 1, 8000,
                     {offer(0, 8000, 320, 3), offer(1, 8000, 640, 4), advance(8640)},
                     {{320, 3}, {320, 0}},
                     {}},
        TimelineCase{"NoChannelsAskedGivesOne", 0, 0, {offer(0, 0, 100, 3), advance(100)}, {{100, 3}}, {}},
        TimelineCase{"MoreThanTwoChannelsAskedGiveTwo", 5, 0,
                     {offer(1, 0, 100, 3), offer(4, 0, 100, 7), advance(100)},
                     {{100, 0}},
                     {{100, 3}}},
        TimelineCase{"PositionsFarAboveThirtyTwoBitsKeepTheirPlaces", 2, kFarUp,
                     {offer(1, kFarUp + 320, 320, 3), offer(0, kFarUp, 640, 1), offer(1, kFarUp - 100, 200, 2),
                      mute(0, kFarUp + 500, true), mute(0, kFarUp + 39500, false), advance(kFarUp + 40000),
                      offer(0, kFarUp + 39000, 2000, 5), finish()},
                     {{500, 1}, {39500, 0}, {1000, 5}},
                     {{100, 2}, {220, 0}, {320, 3}, {40360, 0}}}),
    [](const ::testing::TestParamInfo<TimelineCase>& row) { return row.param.name; });

TEST(TimelineWriterTest, AStemWriterCountsFromItsOwnStart) {
    CapturingEncoder encoder;
    TimelineWriter writer(1, encoder, 8000);
    EXPECT_EQ(writer.advance(24000), EncoderStatus::ok);
    EXPECT_EQ(writer.written(), 16000U);
    EXPECT_EQ(writer.advance(20000), EncoderStatus::ok);
    EXPECT_EQ(writer.written(), 16000U);
}

TEST(TimelineWriterTest, QuietFromAnswersOnlyWhenEveryChannelStaysMuted) {
    CapturingEncoder encoder;
    TimelineWriter writer(2, encoder, 0);
    EXPECT_FALSE(writer.quietFrom().has_value());
    writer.mute(0, 1000, true);
    EXPECT_FALSE(writer.quietFrom().has_value());
    writer.mute(1, 1500, true);
    EXPECT_EQ(writer.quietFrom(), 1500U);
    writer.mute(1, 1800, false);
    EXPECT_FALSE(writer.quietFrom().has_value());
    writer.mute(1, 2500, true);
    EXPECT_EQ(writer.quietFrom(), 2500U);
    // Muted since before the position: quiet from the position itself.
    writer.advance(3000);
    EXPECT_EQ(writer.quietFrom(), 3000U);
}

TEST(TimelineWriterTest, AChangeAtOrBeforeTheLastPendingOneReplacesItsFlag) {
    CapturingEncoder encoder;
    TimelineWriter writer(1, encoder, 0);
    writer.mute(0, 2000, true);
    writer.mute(0, 1500, false);
    EXPECT_FALSE(writer.mutedAt(0, 2500));
    EXPECT_FALSE(writer.mutedAt(0, 1700));
    writer.mute(0, 3000, true);
    EXPECT_FALSE(writer.mutedAt(0, 2999));
    EXPECT_TRUE(writer.mutedAt(0, 3000));
    // A change asked for a place already handed over holds from the position.
    writer.advance(4000);
    writer.mute(0, 100, false);
    EXPECT_TRUE(writer.mutedAt(0, 3999));
    EXPECT_FALSE(writer.mutedAt(0, 4000));
    EXPECT_FALSE(writer.mutedAt(5, 4000));
}

TEST(TimelineWriterTest, TheEncodersFirstErrorSticksAndTheTimelineStillMoves) {
    CapturingEncoder encoder;
    encoder.answers = {EncoderStatus::failed};
    TimelineWriter writer(2, encoder, 0);
    const std::vector<std::int16_t> block(320, 1);
    writer.offer(0, 0, block);
    EXPECT_EQ(writer.advance(40000), EncoderStatus::failed);
    EXPECT_EQ(writer.position(), 40000U);
    EXPECT_EQ(encoder.calls.size(), 1U);

    // Offers afterwards are taken and passed over; finish still ends the file and keeps the error.
    writer.offer(0, 40000, block);
    EXPECT_EQ(writer.advance(41000), EncoderStatus::failed);
    EXPECT_EQ(writer.finish(), EncoderStatus::failed);
    EXPECT_EQ(encoder.calls.size(), 1U);
    EXPECT_EQ(encoder.finishes, 1);
}

TEST(TimelineWriterTest, AFinishErrorBecomesTheStatus) {
    CapturingEncoder encoder;
    encoder.finishAnswer = EncoderStatus::noRoom;
    TimelineWriter writer(1, encoder, 0);
    EXPECT_EQ(writer.advance(100), EncoderStatus::ok);
    EXPECT_EQ(writer.finish(), EncoderStatus::noRoom);
    EXPECT_EQ(writer.status(), EncoderStatus::noRoom);
}

TEST(EncoderStatusTest, Texts) {
    EXPECT_EQ(toString(EncoderStatus::ok), "ok");
    EXPECT_EQ(toString(EncoderStatus::unwritable), "unwritable");
    EXPECT_EQ(toString(EncoderStatus::failed), "failed");
    EXPECT_EQ(toString(EncoderStatus::noRoom), "no-room");
    EXPECT_EQ(toString(static_cast<EncoderStatus>(9)), "failed");
    EXPECT_EQ(toString(static_cast<EncoderStatus>(-1)), "failed");
}

}  // namespace
}  // namespace tovalin::core
