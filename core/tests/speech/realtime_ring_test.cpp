#include "tovalin/core/speech/realtime_ring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

#include "support/tones.h"

namespace tovalin::core {
namespace {

std::vector<std::int16_t> counting(std::size_t count, std::int64_t from = 0) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>((from + static_cast<std::int64_t>(i)) % 30000);
    }
    return samples;
}

using testing::sine;
using testing::zeroCrossingFrequency;

TEST(RealtimeRingTest, AContinuingWriteExtendsTheRunAndAGapStartsANewOne) {
    RealtimeRing ring(64, 8);
    const auto samples = counting(10);
    ring.write(0, samples.data(), 10);
    ring.write(10, samples.data(), 10);
    std::vector<std::int16_t> out(64);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 0U);
    EXPECT_EQ(frame.count, 20U);

    ring.write(25, samples.data(), 10);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 25U);
    EXPECT_EQ(frame.count, 10U);
    EXPECT_EQ(frame.lost, 0U);
    EXPECT_EQ(ring.nextPosition(), 35U);
    EXPECT_EQ(ring.firstPosition(), 0U);
}

TEST(RealtimeRingTest, ADroppedWriteIsReportedAsLostOnTheNextRun) {
    RealtimeRing ring(32, 8);
    const auto samples = counting(40);
    ring.write(0, samples.data(), 20);
    ring.write(20, samples.data(), 20);  // 12 free: dropped whole
    EXPECT_EQ(ring.lostTotal(), 20U);
    std::vector<std::int16_t> out(32);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.count, 20U);
    ring.write(40, samples.data(), 10);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 40U);
    EXPECT_EQ(frame.lost, 20U);
}

TEST(RealtimeRingTest, WithOneRunSlotOnlyTheFirstRunGrowsUntilRestart) {
    RealtimeRing ring(64, 1);
    const auto samples = counting(10);
    ring.write(0, samples.data(), 5);
    ring.write(100, samples.data(), 5);
    EXPECT_EQ(ring.lostTotal(), 5U);
    std::vector<std::int16_t> out(64);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    ring.write(200, samples.data(), 5);
    EXPECT_EQ(ring.lostTotal(), 10U);
    ring.write(5, samples.data(), 5);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 5U);

    ring.restart();
    EXPECT_EQ(ring.lostTotal(), 0U);
    EXPECT_EQ(ring.firstPosition(), ~std::uint64_t{0});
    ring.write(300, samples.data(), 5);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 300U);
    EXPECT_EQ(frame.lost, 0U);
}

TEST(RealtimeRingTest, ASmallSpanReadsARunInPiecesWithLostOnlyOnTheFirst) {
    RealtimeRing ring(32, 8);
    const auto samples = counting(20);
    ring.write(0, samples.data(), 20);
    ring.write(20, samples.data(), 20);  // 12 free: dropped
    std::vector<std::int16_t> drain(32);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, drain));
    ring.write(100, samples.data(), 10);

    std::vector<std::int16_t> out(4);
    std::vector<RealtimeRing::Frame> pieces;
    while (ring.read(frame, out)) {
        pieces.push_back(frame);
    }
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].at, 100U);
    EXPECT_EQ(pieces[0].count, 4U);
    EXPECT_EQ(pieces[0].lost, 20U);
    EXPECT_EQ(pieces[1].at, 104U);
    EXPECT_EQ(pieces[1].count, 4U);
    EXPECT_EQ(pieces[1].lost, 0U);
    EXPECT_EQ(pieces[2].at, 108U);
    EXPECT_EQ(pieces[2].count, 2U);
}

TEST(RealtimeRingTest, TheReaderStaysOnTheLastRunAndReadsItsContinuation) {
    RealtimeRing ring(64, 4);
    const auto samples = counting(20);
    ring.write(0, samples.data(), 10);
    std::vector<std::int16_t> out(64);
    RealtimeRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_FALSE(ring.read(frame, out));
    ring.write(10, samples.data() + 10, 10);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 10U);
    EXPECT_EQ(frame.count, 10U);
    EXPECT_EQ(out[0], samples[10]);
}

TEST(RealtimeRingTest, AWriteWithoutSamplesOnlyMovesTheStreamEnd) {
    RealtimeRing ring(64, 4);
    ring.write(320, nullptr, 320);
    EXPECT_EQ(ring.firstPosition(), 320U);
    EXPECT_EQ(ring.nextPosition(), 640U);
    EXPECT_EQ(ring.waiting(), 0U);
}

TEST(RealtimeRingTest, AWriterAndAReaderThreadKeepPositionsAndCountEveryLoss) {
    constexpr std::size_t kFrame = 160;
    constexpr std::uint64_t kFrames = 20000;
    RealtimeRing ring(kFrame * 4, 16);
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        std::vector<std::int16_t> block(kFrame);
        for (std::uint64_t n = 0; n < kFrames; ++n) {
            for (std::size_t i = 0; i < kFrame; ++i) {
                block[i] = static_cast<std::int16_t>((n * kFrame + i) % 30000);
            }
            ring.write(n * kFrame, block.data(), block.size());
        }
        writing = false;
    });

    std::vector<std::int16_t> out(100);
    std::uint64_t received = 0;
    std::uint64_t lost = 0;
    bool matches = true;
    RealtimeRing::Frame frame;
    for (;;) {
        const bool done = !writing.load();
        while (ring.read(frame, out)) {
            for (std::size_t i = 0; i < frame.count; ++i) {
                matches = matches && out[i] == static_cast<std::int16_t>((frame.at + i) % 30000);
            }
            received += frame.count;
            lost += frame.lost;
        }
        if (done) {
            break;
        }
    }
    writer.join();
    EXPECT_TRUE(matches);
    // Losses after the last run began are still pending: they show in the total only.
    EXPECT_EQ(received + ring.lostTotal(), kFrames * kFrame);
    EXPECT_LE(lost, ring.lostTotal());
}

TEST(ResampleTest, LengthsFollowTheRatesAndTheFirstOutputIsTheFirstInput) {
    const auto input = sine(160, 440.0, 16000);
    std::vector<std::int16_t> down;
    ResampleState downState;
    resample(downState, input, 16000, 8000, down);
    EXPECT_EQ(down.size(), 80U);
    EXPECT_EQ(down.front(), input.front());

    const auto narrow = sine(160, 440.0, 8000);
    std::vector<std::int16_t> up;
    ResampleState upState;
    resample(upState, narrow, 8000, 16000, up);
    EXPECT_EQ(up.size(), 320U);
    EXPECT_EQ(up.front(), narrow.front());

    std::vector<std::int16_t> same;
    ResampleState sameState;
    resample(sameState, input, 16000, 16000, same);
    EXPECT_EQ(same, input);
    resample(sameState, input, 0, 16000, same);
    EXPECT_EQ(same.size(), 320U);

    EXPECT_EQ(resampledLength(160, 16000, 8000), 80U);
    EXPECT_EQ(resampledLength(160, 8000, 48000), 960U);
    EXPECT_EQ(resampledLength(160, 0, 8000), 160U);
    EXPECT_EQ(resampledLength(160, 8000, 8000), 160U);
}

struct RatePair {
    std::uint32_t from;
    std::uint32_t to;
};

class ResampleRateTest : public ::testing::TestWithParam<RatePair> {};

// Fed in 20 ms pieces through one state, the tone keeps its pitch and the output its length.
TEST_P(ResampleRateTest, ASineKeepsItsFrequencyAcrossPieces) {
    const auto [from, to] = GetParam();
    const auto input = sine(from * 2, 440.0, from);
    std::vector<std::int16_t> output;
    ResampleState state;
    const std::size_t piece = from / 50;
    for (std::size_t at = 0; at < input.size(); at += piece) {
        resample(state, std::span<const std::int16_t>(input).subspan(at, piece), from, to, output);
    }
    EXPECT_NEAR(static_cast<double>(output.size()), static_cast<double>(to * 2), 2.0);
    EXPECT_NEAR(zeroCrossingFrequency(output, to), 440.0, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, ResampleRateTest,
                         ::testing::Values(RatePair{16000, 8000}, RatePair{8000, 16000}, RatePair{48000, 16000},
                                           RatePair{16000, 24000}, RatePair{44100, 16000}));

TEST(MulawTest, KnownBytes) {
    EXPECT_EQ(asMulaw(0), 255);
    EXPECT_EQ(asMulaw(32767), 128);
    EXPECT_EQ(asMulaw(-1), 127);
    EXPECT_EQ(asMulaw(-32768), 0);
    std::vector<std::uint8_t> bytes;
    const std::vector<std::int16_t> samples{0, 32767, -32768};
    toMulaw(samples, bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 128, 0}));
}

}  // namespace
}  // namespace tovalin::core
