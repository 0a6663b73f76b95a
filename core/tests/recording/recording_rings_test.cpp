#include "tovalin/core/recording/recording_rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

std::vector<std::int16_t> counting(std::size_t count, std::int64_t from = 0) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>((from + static_cast<std::int64_t>(i)) % 30000);
    }
    return samples;
}

struct FeedSizes {
    std::uint32_t rate;
    std::uint32_t frame;
    std::uint32_t seconds;
    std::uint32_t wantRate;
    std::uint32_t wantFrame;
    std::uint32_t wantSeconds;
    std::size_t wantSamples;
    std::size_t wantSlots;
};

class RecordingFeedSizeTest : public ::testing::TestWithParam<FeedSizes> {};

TEST_P(RecordingFeedSizeTest, DefaultsAndRaisesToPowersOfTwo) {
    const FeedSizes& row = GetParam();
    RecordingFeed feed(row.rate, row.frame, row.seconds);
    EXPECT_EQ(feed.sampleRate, row.wantRate);
    EXPECT_EQ(feed.frameSize, row.wantFrame);
    EXPECT_EQ(feed.seconds, row.wantSeconds);
    for (const RecordingRing* ring : {&feed.near, &feed.far, feed.openStem("call-1")}) {
        EXPECT_EQ(ring->sampleCapacity(), row.wantSamples);
        EXPECT_EQ(ring->slotCount(), row.wantSlots);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordingFeedSizeTest,
                         ::testing::Values(FeedSizes{0, 0, 0, 16000, 320, 30, 524288, 2048},
                                           FeedSizes{48000, 960, 10, 48000, 960, 30, 2097152, 2048},
                                           FeedSizes{8000, 160, 60, 8000, 160, 60, 524288, 4096},
                                           // Below 50 Hz the frame would be empty; one sample instead.
                                           FeedSizes{40, 0, 30, 40, 1, 30, 2048, 2048}));

TEST(RecordingRingTest, SizesRiseToPowersOfTwoAndZeroGivesOne) {
    EXPECT_EQ(RecordingRing(480000, 1500).sampleCapacity(), 524288U);
    EXPECT_EQ(RecordingRing(480000, 1500).slotCount(), 2048U);
    EXPECT_EQ(RecordingRing(0, 0).sampleCapacity(), 1U);
    EXPECT_EQ(RecordingRing(1, 1).slotCount(), 1U);
}

TEST(RecordingRingTest, ReadsBackBlocksWithTheirTimestampsInOrder) {
    RecordingRing ring(1024, 16);
    const auto first = counting(320);
    const auto second = counting(160, 320);
    ring.write(5000, first.data(), first.size());
    ring.write(5320, second.data(), second.size());
    EXPECT_EQ(ring.waiting(), 480U);
    EXPECT_EQ(ring.first.load(), 5000U);
    EXPECT_EQ(ring.lastEnd.load(), 5480U);

    std::vector<std::int16_t> out(320);
    RecordingRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 5000U);
    EXPECT_EQ(frame.count, 320U);
    EXPECT_EQ(out, first);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 5320U);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 160), second);
    EXPECT_FALSE(ring.read(frame, out));
    EXPECT_EQ(ring.waiting(), 0U);
}

TEST(RecordingRingTest, AWriteLargerThanTheFreeRoomIsDroppedWholeButMovesTheEnd) {
    RecordingRing ring(512, 16);
    const auto filler = counting(212);
    ring.write(0, filler.data(), filler.size());  // 300 free
    const auto big = counting(400);
    ring.write(212, big.data(), big.size());
    EXPECT_EQ(ring.dropped.load(), 400U);
    EXPECT_EQ(ring.lastEnd.load(), 612U);
    EXPECT_EQ(ring.waiting(), 212U);
}

TEST(RecordingRingTest, AWriteIsDroppedWhenEverySlotIsTakenEvenWithSamplesFree) {
    RecordingRing ring(1024, 2);
    const std::int16_t one = 7;
    ring.write(0, &one, 1);
    ring.write(1, &one, 1);
    ring.write(2, &one, 1);
    EXPECT_EQ(ring.dropped.load(), 1U);
    EXPECT_EQ(ring.waiting(), 2U);
}

TEST(RecordingRingTest, ABlockAcrossTheEndOfTheBufferComesBackInOrder) {
    RecordingRing ring(512, 8);
    std::vector<std::int16_t> out(512);
    RecordingRing::Frame frame;
    const auto lead = counting(400);
    ring.write(0, lead.data(), lead.size());
    ASSERT_TRUE(ring.read(frame, out));
    const auto wrapped = counting(300, 1000);
    ring.write(400, wrapped.data(), wrapped.size());
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 400U);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 300), wrapped);
}

TEST(RecordingRingTest, ATooSmallDestinationConsumesTheBlockAsDropped) {
    RecordingRing ring(2048, 8);
    const auto big = counting(320);
    const auto next = counting(320, 320);
    ring.write(0, big.data(), big.size());
    ring.write(320, next.data(), next.size());
    std::vector<std::int16_t> small(100);
    RecordingRing::Frame frame;
    EXPECT_FALSE(ring.read(frame, small));
    EXPECT_EQ(ring.dropped.load(), 320U);
    std::vector<std::int16_t> out(320);
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 320U);
    EXPECT_EQ(out, next);
}

TEST(RecordingRingTest, ANullWriteSetsTheFirstAndMovesTheEndButStoresNothing) {
    RecordingRing ring(1024, 8);
    ring.write(640, nullptr, 320);
    EXPECT_EQ(ring.first.load(), 640U);
    EXPECT_EQ(ring.lastEnd.load(), 960U);
    EXPECT_EQ(ring.waiting(), 0U);
    std::vector<std::int16_t> out(320);
    RecordingRing::Frame frame;
    EXPECT_FALSE(ring.read(frame, out));
}

TEST(RecordingRingTest, RestartForgetsPositionsCountsAndTheFirst) {
    RecordingRing ring(256, 4);
    const auto samples = counting(300);
    ring.write(10, samples.data(), 100);
    ring.write(110, samples.data(), 300);
    ring.restart();
    EXPECT_EQ(ring.first.load(), RecordingRing::kNone);
    EXPECT_EQ(ring.lastEnd.load(), 0U);
    EXPECT_EQ(ring.dropped.load(), 0U);
    EXPECT_EQ(ring.waiting(), 0U);
    ring.write(7, samples.data(), 50);
    std::vector<std::int16_t> out(256);
    RecordingRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(frame.at, 7U);
    EXPECT_EQ(frame.count, 50U);
}

TEST(RecordingRingTest, WaitingIsZeroAfterReadingWhatWasWritten) {
    RecordingRing ring(1024, 8);
    const auto samples = counting(320);
    ring.write(0, samples.data(), samples.size());
    std::vector<std::int16_t> out(320);
    RecordingRing::Frame frame;
    ASSERT_TRUE(ring.read(frame, out));
    EXPECT_EQ(ring.waiting(), 0U);
}

// One writer and one reader on their own threads, the ring far smaller than the stream: every
// block arrives intact and in order or is counted as dropped, never torn.
TEST(RecordingRingTest, AWriterAndAReaderThreadLoseNothingUncounted) {
    constexpr std::size_t kFrame = 160;
    constexpr std::uint64_t kFrames = 20000;
    RecordingRing ring(kFrame * 8, 8);
    std::atomic<bool> writing{true};

    std::thread writer([&] {
        std::vector<std::int16_t> block(kFrame);
        for (std::uint64_t n = 0; n < kFrames; ++n) {
            // Each block holds its own number, so a torn or stale block shows.
            std::fill(block.begin(), block.end(), static_cast<std::int16_t>(n % 30000));
            ring.write(n * kFrame, block.data(), block.size());
        }
        writing = false;
    });

    std::vector<std::int16_t> out(kFrame);
    std::uint64_t received = 0;
    std::uint64_t lastAt = 0;
    bool any = false;
    bool intact = true;
    bool ordered = true;
    RecordingRing::Frame frame;
    for (;;) {
        const bool done = !writing.load();
        while (ring.read(frame, out)) {
            const auto n = static_cast<std::int16_t>((frame.at / kFrame) % 30000);
            intact = intact && frame.count == kFrame && std::all_of(out.begin(), out.end(),
                                                                    [n](std::int16_t s) { return s == n; });
            ordered = ordered && (!any || frame.at > lastAt);
            lastAt = frame.at;
            any = true;
            ++received;
        }
        if (done) {
            break;
        }
    }
    writer.join();
    EXPECT_TRUE(intact);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(received * kFrame + ring.dropped.load(), kFrames * kFrame);
    EXPECT_EQ(ring.lastEnd.load(), kFrames * kFrame);
}

TEST(RecordingFeedTest, OpenStemTwiceGivesTheSameRingAndRestartEmptiesTheList) {
    RecordingFeed feed;
    RecordingRing* first = feed.openStem("call-a");
    RecordingRing* second = feed.openStem("call-b");
    EXPECT_EQ(feed.openStem("call-a"), first);
    EXPECT_NE(first, second);
    const auto stems = feed.stems();
    ASSERT_EQ(stems.size(), 2U);
    EXPECT_EQ(stems[0].name, "call-a");
    EXPECT_EQ(stems[0].ring, first);
    EXPECT_EQ(stems[1].name, "call-b");

    feed.restart();
    EXPECT_TRUE(feed.stems().empty());
}

TEST(RecordingFeedTest, ListeningRingsHoldFourSecondsAndRestartClosesListening) {
    RecordingFeed feed(16000, 320, 30);
    EXPECT_FALSE(feed.listening.load());
    EXPECT_EQ(feed.listeningNear, nullptr);
    feed.openListening();
    ASSERT_NE(feed.listeningNear, nullptr);
    ASSERT_NE(feed.listeningFar, nullptr);
    EXPECT_TRUE(feed.listening.load());
    EXPECT_EQ(feed.listeningNear->sampleCapacity(), 65536U);
    EXPECT_EQ(feed.listeningNear->runCapacity(), 64U);

    const auto samples = counting(320);
    feed.near.write(0, samples.data(), samples.size());
    feed.listeningNear->write(0, samples.data(), samples.size());
    RealtimeRing* kept = feed.listeningNear.get();
    feed.restart();
    EXPECT_FALSE(feed.listening.load());
    EXPECT_EQ(feed.listeningNear.get(), kept);
    EXPECT_EQ(feed.listeningNear->waiting(), 0U);
    EXPECT_EQ(feed.near.waiting(), 0U);
    EXPECT_EQ(feed.near.first.load(), RecordingRing::kNone);
}

}  // namespace
}  // namespace tovalin::core
