#include "tovalin/core/speech/rehearsal_feed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

// Samples counting up from a start, so that every one says where it came from.
std::vector<std::int16_t> countingFrom(std::int16_t first, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    std::iota(samples.begin(), samples.end(), first);
    return samples;
}

struct Drained {
    std::vector<RealtimeRing::Frame> frames;
    std::vector<std::int16_t> samples;
};

// Everything the ring holds, as its reader takes it.
Drained drain(RealtimeRing& ring) {
    Drained drained;
    std::vector<std::int16_t> buffer(65536);
    RealtimeRing::Frame frame;
    while (ring.read(frame, buffer)) {
        drained.frames.push_back(frame);
        drained.samples.insert(drained.samples.end(), buffer.begin(), buffer.begin() + frame.count);
    }
    return drained;
}

TEST(RehearsalFeed, ARateOfZeroIsSixteenThousandWithFourSecondRings) {
    RehearsalFeed feed(0);
    EXPECT_EQ(feed.sampleRate(), 16000U);
    EXPECT_EQ(feed.nearListening().sampleCapacity(), 65536U);
    EXPECT_EQ(feed.farListening().sampleCapacity(), 65536U);
    EXPECT_EQ(feed.farListening().runCapacity(), 64U);
    EXPECT_FALSE(feed.ready());
    EXPECT_EQ(feed.length(), 0);
}

TEST(RehearsalFeed, ExpectedAudioArrivesInBlocksAndWhatExceedsTheLengthIsCut) {
    RehearsalFeed feed(16000);
    feed.expect(10'000, false);
    EXPECT_FALSE(feed.ready());
    const auto near = countingFrom(1, 100'000);
    const auto far = countingFrom(-1000, 100'000);
    feed.feedSides(near, far);
    EXPECT_TRUE(feed.ready());
    EXPECT_EQ(feed.length(), 6250);
    feed.feedSides(near, far);
    EXPECT_EQ(feed.length(), 10'000);
    feed.feedSides(near, far);
    EXPECT_EQ(feed.length(), 10'000);

    feed.upTo(10'000);  // five seconds ahead of nothing played: skipped
    feed.rewind();
    feed.upTo(100);
    Drained heardFar = drain(feed.farListening());
    Drained heardNear = drain(feed.nearListening());
    EXPECT_EQ(heardFar.samples, countingFrom(-1000, 1600));
    EXPECT_EQ(heardNear.samples, countingFrom(1, 1600));
}

TEST(RehearsalFeed, AMonoRecordingLandsInFarAloneOnlyWhenItIsOneSide) {
    const auto mono = countingFrom(100, 3200);
    for (const bool oneSide : {true, false}) {
        SCOPED_TRACE(oneSide);
        RehearsalFeed feed(16000);
        feed.expect(200, oneSide);
        feed.feedSides(mono, {});
        feed.upTo(200);
        EXPECT_EQ(drain(feed.farListening()).samples, mono);
        const Drained near = drain(feed.nearListening());
        EXPECT_EQ(near.samples, oneSide ? std::vector<std::int16_t>(3200, 0) : mono);
    }
}

TEST(RehearsalFeed, AJumpAheadIsSkippedAndTheListenersStreamHasNoGap) {
    RehearsalFeed feed(16000);
    feed.loadSides(countingFrom(0, 160'000), countingFrom(0, 160'000));
    feed.upTo(1000);
    Drained first = drain(feed.farListening());
    ASSERT_EQ(first.samples.size(), 16'000U);
    EXPECT_EQ(first.frames[0].at, 0U);

    feed.upTo(6000);
    EXPECT_EQ(feed.skippedSamples(), 80'000U);
    EXPECT_EQ(feed.sentSamples(), 16'000U);
    EXPECT_EQ(feed.farListening().waiting(), 0U);

    feed.upTo(6100);
    Drained next = drain(feed.farListening());
    ASSERT_EQ(next.frames.size(), 1U);
    EXPECT_EQ(next.frames[0].at, 16'000U) << "the ring position follows what was sent";
    EXPECT_EQ(next.samples, countingFrom(static_cast<std::int16_t>(96'000 - 65'536), 1600));
    EXPECT_EQ(feed.sentSamples(), 17'600U);
}

TEST(RehearsalFeed, AJumpBackPlaysTheSameAudioAgainAtPositionsThatKeepCounting) {
    RehearsalFeed feed(16000);
    feed.loadSides(countingFrom(0, 32'000), {});
    feed.upTo(500);
    feed.upTo(200);
    EXPECT_EQ(feed.farListening().waiting(), 8000U) << "going back writes nothing";
    feed.upTo(500);
    const Drained far = drain(feed.farListening());
    std::vector<std::int16_t> expected = countingFrom(0, 8000);
    const auto again = countingFrom(3200, 4800);
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(far.samples, expected);
    ASSERT_EQ(far.frames.size(), 1U) << "one run: no gap in the stream";
    // A recording given only one side is heard as far, with silence near.
    EXPECT_EQ(drain(feed.nearListening()).samples, std::vector<std::int16_t>(12'800, 0));
}

TEST(RehearsalFeed, PlayingPastTheLoadedAudioWritesOnlyWhatIsLoaded) {
    RehearsalFeed feed(16000);
    feed.expect(2000, false);
    feed.feedSides(countingFrom(0, 8000), countingFrom(0, 8000));
    feed.upTo(1500);
    EXPECT_EQ(feed.sentSamples(), 8000U);
    EXPECT_EQ(feed.farListening().waiting(), 8000U);
    feed.upTo(-5);
    EXPECT_EQ(feed.sentSamples(), 8000U);
}

TEST(RehearsalFeed, InterleavedAudioIsSplitIntoItsSidesAndConvertedToTheFeedsRate) {
    std::vector<std::int16_t> interleaved;
    for (std::int16_t i = 0; i < 4800; ++i) {
        interleaved.push_back(1000);
        interleaved.push_back(-2000);
    }
    RehearsalFeed feed(16000);
    feed.load(interleaved, 2, 48000, RehearsalFeed::Sides::both);
    EXPECT_EQ(feed.length(), 100);
    feed.upTo(100);
    const Drained near = drain(feed.nearListening());
    const Drained far = drain(feed.farListening());
    ASSERT_EQ(near.samples.size(), 1600U);
    ASSERT_EQ(far.samples.size(), 1600U);
    EXPECT_EQ(near.samples.back(), 1000);
    EXPECT_EQ(far.samples.back(), -2000);

    feed.load(interleaved, 2, 0, RehearsalFeed::Sides::farOnly);
    EXPECT_EQ(feed.length(), 300) << "a rate of 0 is the feed's own";
    feed.upTo(10);
    EXPECT_EQ(drain(feed.farListening()).samples, std::vector<std::int16_t>(160, 1000));
    EXPECT_EQ(drain(feed.nearListening()).samples, std::vector<std::int16_t>(160, 0));

    feed.load(interleaved, 0, 16000, RehearsalFeed::Sides::both);
    EXPECT_FALSE(feed.ready());
}

// The loader, the playback clock and the prompter's reader all at once: the reader takes every
// sample in order, at positions without a gap.
TEST(RehearsalFeed, FeedingPlayingAndReadingAtOnceLosesNothing) {
    constexpr std::size_t kLength = 16000 * 3;
    RehearsalFeed feed(16000);
    feed.expect(3000, false);
    const auto far = countingFrom(0, kLength);
    std::atomic<bool> loaded{false};
    std::atomic<bool> played{false};
    std::thread loader([&] {
        for (std::size_t at = 0; at < kLength; at += 1000) {
            const std::span<const std::int16_t> block(far.data() + at, 1000);
            feed.feedSides(block, block);
        }
        loaded = true;
    });
    std::thread clock([&] {
        for (std::int64_t ms = 0; ms <= 3000; ms += 20) {
            feed.upTo(ms);
            std::this_thread::yield();
        }
        while (!loaded.load()) {
            std::this_thread::yield();
        }
        feed.upTo(3000);
        played = true;
    });
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> buffer(2048);
    RealtimeRing::Frame frame;
    std::uint64_t nextAt = 0;
    for (;;) {
        const bool done = played.load();
        while (feed.farListening().read(frame, buffer)) {
            EXPECT_EQ(frame.at, nextAt);
            nextAt = frame.at + frame.count;
            heard.insert(heard.end(), buffer.begin(), buffer.begin() + frame.count);
        }
        if (done) {
            break;
        }
        std::this_thread::yield();
    }
    loader.join();
    clock.join();
    // The clock never plays what is not loaded yet; only a jump of more than two seconds (when
    // loading fell that far behind) is skipped.
    ASSERT_EQ(heard.size(), feed.sentSamples());
    EXPECT_EQ(feed.sentSamples() + feed.skippedSamples(), kLength);
    EXPECT_EQ(feed.farListening().lostTotal(), 0U);
    if (feed.skippedSamples() == 0) {
        EXPECT_EQ(heard, far);
    }
}

// Samples that say where in a long conversation they are.
std::vector<std::int16_t> marked(std::size_t from, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t at = 0; at < count; ++at) {
        samples[at] = static_cast<std::int16_t>((from + at) % 30'000);
    }
    return samples;
}

// Waits, bounded, until the feed has taken that much of the conversation.
bool cameTo(const RehearsalFeed& feed, std::int64_t ms) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (feed.length() < ms) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// A minute of conversation through a ten-second window: the feeder stays five seconds ahead of the
// playhead, what is held never grows past the window, and every sample is heard in order.
TEST(RehearsalFeed, ALongConversationIsHeldInABoundedWindowThatFollowsThePlayhead) {
    constexpr std::size_t kRate = 16000;
    constexpr std::size_t kLength = kRate * 60;
    RehearsalFeed feed(kRate, 10);
    const std::uint64_t ticket = feed.expect(60'000, false);
    const auto far = marked(0, kLength);
    const auto near = marked(7, kLength);
    std::atomic<int> refused{0};
    std::thread feeder([&] {
        for (std::size_t at = 0; at < kLength; at += kRate) {
            if (!feed.feedSides(ticket, std::span(near).subspan(at, kRate), std::span(far).subspan(at, kRate))) {
                ++refused;
            }
        }
    });
    ASSERT_TRUE(cameTo(feed, 5000));
    EXPECT_EQ(feed.length(), 5000) << "the feeder waits half a window ahead";
    const std::size_t window = 2 * kRate * 10 * sizeof(std::int16_t);
    EXPECT_EQ(feed.heldBytes(), window);

    std::vector<std::int16_t> heardFar;
    std::vector<std::int16_t> heardNear;
    for (std::int64_t ms = 1000; ms <= 60'000; ms += 1000) {
        ASSERT_TRUE(cameTo(feed, std::min<std::int64_t>(ms, 60'000)));
        feed.upTo(ms);
        const Drained f = drain(feed.farListening());
        const Drained n = drain(feed.nearListening());
        heardFar.insert(heardFar.end(), f.samples.begin(), f.samples.end());
        heardNear.insert(heardNear.end(), n.samples.begin(), n.samples.end());
        EXPECT_LE(feed.length(), ms + 5000);
        EXPECT_EQ(feed.heldBytes(), window);
    }
    feeder.join();
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(feed.length(), 60'000);
    EXPECT_EQ(feed.skippedSamples(), 0U);
    EXPECT_TRUE(heardFar == far);
    EXPECT_TRUE(heardNear == near);

    // Back past what is still held (the last ten seconds): silence up to it, then the conversation.
    feed.upTo(40'000);
    feed.upTo(41'000);
    EXPECT_EQ(drain(feed.farListening()).samples, std::vector<std::int16_t>(kRate, 0));
    feed.upTo(55'000);
    feed.upTo(55'500);
    EXPECT_EQ(drain(feed.farListening()).samples, marked(55 * kRate, kRate / 2));
}

// A feeder kept waiting lets go when the feed is rewound or expects another conversation, and its
// blocks are not taken into the next one.
TEST(RehearsalFeed, AWaitingFeederEndsWhenTheFeedMovesOn) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        RehearsalFeed feed(16000, 2);
        const std::uint64_t first = feed.expect(60'000, false);
        const auto block = marked(0, 16000);
        std::atomic<bool> taken{true};
        std::thread feeder([&] {
            bool all = true;
            for (int second = 0; second < 60 && all; ++second) {
                all = feed.feedSides(first, block, block);
            }
            taken = all;
        });
        ASSERT_TRUE(cameTo(feed, 1000));
        if (again) {
            EXPECT_NE(feed.expect(3000, true), first);
        } else {
            feed.rewind();
        }
        feeder.join();
        EXPECT_FALSE(taken.load());
        EXPECT_EQ(feed.length(), again ? 0 : 1000);
        EXPECT_FALSE(feed.feedSides(first, block, block));
    }
}

// A new listener starts from empty rings while the conversation goes on coming in blocks.
TEST(RehearsalFeed, AFreshListenerHearsFromThePlayheadOnAndTheFeedingGoesOn) {
    constexpr std::size_t kRate = 16000;
    RehearsalFeed feed(kRate, 2);
    const std::uint64_t ticket = feed.expect(10'000, false);
    const auto far = marked(0, kRate * 10);
    std::atomic<bool> taken{true};
    std::thread feeder([&] {
        bool all = true;
        for (std::size_t at = 0; at < far.size() && all; at += kRate) {
            all = feed.feedSides(ticket, std::span(far).subspan(at, kRate), std::span(far).subspan(at, kRate));
        }
        taken = all;
    });
    ASSERT_TRUE(cameTo(feed, 1000));
    feed.upTo(500);
    feed.freshListening();
    EXPECT_TRUE(drain(feed.farListening()).samples.empty()) << "what the last listener left is gone";
    std::vector<std::int16_t> heard;
    for (std::int64_t ms = 1000; ms <= 10'000; ms += 1000) {
        ASSERT_TRUE(cameTo(feed, ms));
        feed.upTo(ms);
        const Drained now = drain(feed.farListening());
        heard.insert(heard.end(), now.samples.begin(), now.samples.end());
    }
    feeder.join();
    EXPECT_TRUE(taken.load()) << "the feeding was not ended";
    EXPECT_TRUE(heard == std::vector<std::int16_t>(far.begin() + kRate / 2, far.end()));
}

}  // namespace
}  // namespace tovalin::core
