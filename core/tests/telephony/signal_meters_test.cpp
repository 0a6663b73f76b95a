#include "tovalin/core/telephony/signal_meters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

std::vector<std::int16_t> counting(std::size_t count, std::int16_t from = 0) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>((from + static_cast<std::int64_t>(i)) % 32768);
    }
    return samples;
}

std::vector<std::int16_t> square(std::size_t count, std::int16_t amplitude) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(i % 2 == 0 ? amplitude : -amplitude);
    }
    return samples;
}

std::vector<std::int16_t> sine(std::size_t count, double hz, std::uint32_t rate, double amplitude = 32767.0) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    }
    return samples;
}

// --- SignalRing ---

TEST(SignalRingTest, ALongWriteKeepsOnlyTheNewestRingful) {
    SignalRing ring;
    const auto written = counting(10000);
    ring.write(written.data(), written.size());
    EXPECT_EQ(ring.waiting(), SignalRing::kCapacity);

    std::vector<std::int16_t> out(10000);
    ASSERT_EQ(ring.read(out.data(), out.size()), SignalRing::kCapacity);
    EXPECT_EQ(out.front(), written[10000 - 8192]);
    EXPECT_EQ(out[8191], written.back());
    EXPECT_EQ(ring.waiting(), 0U);
}

TEST(SignalRingTest, AShortReadTakesTheNewestAndSkipsTheRest) {
    SignalRing ring;
    const auto written = counting(300);
    ring.write(written.data(), written.size());
    std::vector<std::int16_t> out(100);
    ASSERT_EQ(ring.read(out.data(), out.size()), 100U);
    EXPECT_EQ(out.front(), 200);
    EXPECT_EQ(out.back(), 299);
    EXPECT_EQ(ring.waiting(), 0U);
}

TEST(SignalRingTest, ReadsAcrossTheWrapInOrder) {
    SignalRing ring;
    const auto first = counting(8000);
    ring.write(first.data(), first.size());
    std::vector<std::int16_t> out(8192);
    ASSERT_EQ(ring.read(out.data(), out.size()), 8000U);

    const auto second = counting(500, 8000);
    ring.write(second.data(), second.size());
    ASSERT_EQ(ring.read(out.data(), out.size()), 500U);
    for (std::size_t i = 0; i < 500; ++i) {
        ASSERT_EQ(out[i], static_cast<std::int16_t>(8000 + i)) << i;
    }
}

TEST(SignalRingTest, AReaderLappedByManyWritesGetsOneRingfulOfTheNewest) {
    SignalRing ring;
    for (int frame = 0; frame < 100; ++frame) {
        const auto samples = counting(320, static_cast<std::int16_t>(frame * 320 % 32768));
        ring.write(samples.data(), samples.size());
    }
    EXPECT_EQ(ring.waiting(), SignalRing::kCapacity);
    std::vector<std::int16_t> out(SignalRing::kCapacity);
    ASSERT_EQ(ring.read(out.data(), out.size()), SignalRing::kCapacity);
    EXPECT_EQ(out.back(), static_cast<std::int16_t>((100 * 320 - 1) % 32768));
}

TEST(SignalRingTest, NothingHappensForNoSamplesOrNoRoom) {
    SignalRing ring;
    const auto samples = counting(10);
    ring.write(nullptr, 10);
    ring.write(samples.data(), 0);
    EXPECT_EQ(ring.waiting(), 0U);

    ring.write(samples.data(), samples.size());
    std::vector<std::int16_t> out(10);
    EXPECT_EQ(ring.read(nullptr, 10), 0U);
    EXPECT_EQ(ring.read(out.data(), 0), 0U);
    EXPECT_EQ(ring.waiting(), 10U);
}

TEST(SignalRingTest, ClearDropsWhatWaits) {
    SignalRing ring;
    const auto samples = counting(50);
    ring.write(samples.data(), samples.size());
    ring.clear();
    EXPECT_EQ(ring.waiting(), 0U);
    std::vector<std::int16_t> out(50);
    EXPECT_EQ(ring.read(out.data(), out.size()), 0U);
}

// A drop asked for by another thread than the reader's hides what was written before it, and only that.
TEST(SignalRingTest, ADropAskedElsewhereHidesWhatWasWrittenBeforeIt) {
    SignalRing ring;
    ring.dropWaiting();  // nothing written yet: nothing is hidden later
    const auto first = counting(50);
    ring.write(first.data(), first.size());
    EXPECT_EQ(ring.waiting(), 50U);
    ring.dropWaiting();
    EXPECT_EQ(ring.waiting(), 0U);
    std::vector<std::int16_t> out(100);
    EXPECT_EQ(ring.read(out.data(), out.size()), 0U);

    const auto second = counting(30, 1000);
    ring.write(second.data(), second.size());
    EXPECT_EQ(ring.waiting(), 30U);
    ASSERT_EQ(ring.read(out.data(), out.size()), 30U);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[29], 1029);

    // A drop older than the reader's own place changes nothing.
    ring.write(second.data(), 10);
    ring.clear();
    ring.write(first.data(), 20);
    EXPECT_EQ(ring.waiting(), 20U);
}

// The SIP stack thread drops a muted or unwatched side while the interface thread reads on. A read
// under way when the drop lands must not bring the dropped sound back: in round r the dropping thread
// writes sound marked r, drops it, and says so; the reader must never read a mark it was told is gone.
TEST(SignalRingTest, ADropFromAnotherThreadIsNeverUndoneByAReadUnderWay) {
    constexpr std::int16_t kRounds = 3000;
    // On a loaded machine the rounds are fewer within the time given; the race needs only some.
    constexpr std::int16_t kFewestRounds = 100;
    constexpr std::size_t kBlock = 2000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto late = [deadline] { return std::chrono::steady_clock::now() > deadline; };
    SignalRing ring;
    std::atomic<int> dropped{0};
    std::atomic<int> seen{0};
    std::atomic<bool> over{false};

    std::thread dropper([&] {
        std::vector<std::int16_t> block(kBlock);
        for (std::int16_t round = 1; round <= kRounds && !late(); ++round) {
            std::fill(block.begin(), block.end(), round);
            ring.write(block.data(), block.size());
            ring.write(block.data(), block.size());
            ring.dropWaiting();
            dropped.store(round, std::memory_order_release);
            // Sleeps until the reader has read past the drop, rather than spinning beside it.
            for (int now = seen.load(std::memory_order_acquire); now < round;
                 now = seen.load(std::memory_order_acquire)) {
                seen.wait(now, std::memory_order_acquire);
            }
        }
        over.store(true, std::memory_order_release);
    });

    std::vector<std::int16_t> out(SignalRing::kCapacity);
    std::size_t stale = 0;
    std::int16_t firstStale = 0;
    while (!over.load(std::memory_order_acquire)) {
        const int gone = dropped.load(std::memory_order_acquire);
        const std::size_t copied = ring.read(out.data(), out.size());
        for (std::size_t i = 0; i < copied; ++i) {
            if (out[i] <= gone) {
                firstStale = stale == 0 ? out[i] : firstStale;
                ++stale;
            }
        }
        if (seen.exchange(gone, std::memory_order_acq_rel) != gone) {
            seen.notify_one();
        }
    }
    dropper.join();
    EXPECT_GE(dropped.load(), kFewestRounds) << "too few rounds to have met the race";
    EXPECT_EQ(stale, 0U) << "sound of round " << firstStale << " was read after it was dropped";
}

// A producer thread that never gets more than half a ring ahead: the reader must then receive every
// sample, in order, with the value written, which fails if a counted sample could be read before
// it was stored.
TEST(SignalRingTest, AProducerThreadsSamplesArriveWholeAndInOrder) {
    constexpr std::uint64_t kTotal = 400000;
    constexpr std::size_t kFrame = 320;
    SignalRing ring;
    std::atomic<std::uint64_t> received{0};

    std::thread producer([&ring, &received] {
        std::vector<std::int16_t> frame(kFrame);
        for (std::uint64_t sent = 0; sent < kTotal; sent += kFrame) {
            while (sent - received.load(std::memory_order_acquire) > SignalRing::kCapacity / 2) {
                std::this_thread::yield();
            }
            for (std::size_t i = 0; i < kFrame; ++i) {
                frame[i] = static_cast<std::int16_t>((sent + i) % 32768);
            }
            ring.write(frame.data(), frame.size());
        }
    });

    std::vector<std::int16_t> out(SignalRing::kCapacity);
    std::uint64_t next = 0;
    bool inOrder = true;
    while (next < kTotal && inOrder) {
        const std::size_t copied = ring.read(out.data(), out.size());
        for (std::size_t i = 0; i < copied; ++i) {
            inOrder = inOrder && out[i] == static_cast<std::int16_t>((next + i) % 32768);
        }
        next += copied;
        received.store(next, std::memory_order_release);
        if (copied == 0) {
            std::this_thread::yield();
        }
    }
    received.store(kTotal, std::memory_order_release);  // lets the producer finish if we stopped early
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(next, kTotal);
}

// A producer that runs freely, as the media thread does: the reader keeps polling a channel and
// never gets more than one ring's worth, and the last sound written is what it reads last.
TEST(SignalRingTest, AFreeRunningProducerNeverOverfillsTheReader) {
    constexpr std::size_t kFrames = 3000;
    SignalChannel channel(16000);
    std::atomic<bool> done{false};

    std::thread producer([&channel, &done] {
        const auto loud = square(320, 20000);
        for (std::size_t f = 0; f < kFrames; ++f) {
            channel.ring.write(loud.data(), loud.size());
        }
        done.store(true, std::memory_order_release);
    });

    bool withinRing = true;
    while (!done.load(std::memory_order_acquire)) {
        withinRing = withinRing && channel.ring.waiting() <= SignalRing::kCapacity;
        channel.poll(50, true);
        withinRing = withinRing && channel.pending.size() <= 1600;
    }
    producer.join();
    channel.poll(0, false);  // what came after the last look
    EXPECT_EQ(channel.ring.waiting(), 0U);
    const auto tail = square(320, 5);
    channel.ring.write(tail.data(), tail.size());
    std::vector<std::int16_t> out(SignalRing::kCapacity);
    ASSERT_EQ(channel.ring.read(out.data(), out.size()), 320U);
    EXPECT_EQ(out[0], 5);
    EXPECT_TRUE(withinRing);
}

// --- levels ---

struct LevelCase {
    const char* label;
    std::vector<std::int16_t> samples;
    double expected;
    double tolerance;
};

void PrintTo(const LevelCase& row, std::ostream* out) {
    *out << row.label;
}

class SignalLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SignalLevelTest, MapsDecibelsOfFullScale) {
    EXPECT_NEAR(signalLevel(GetParam().samples), GetParam().expected, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalLevelTest,
    ::testing::Values(LevelCase{"NoSamples", {}, 0.0, 0.0},
                      LevelCase{"Silence", std::vector<std::int16_t>(800, 0), 0.0, 0.0},
                      LevelCase{"FullScaleSquare", square(800, 32767), 1.0, 0.0001},
                      LevelCase{"MostNegativeSamples", std::vector<std::int16_t>(800, -32768), 1.0, 0.0},
                      LevelCase{"SixtyDecibelsDown", square(800, 32), 0.0, 0.0},
                      LevelCase{"ThirtyDecibelsDown", square(800, 1036), 0.5, 0.001},
                      LevelCase{"FullScaleSine", sine(1600, 1000, 16000), 1.0 - 3.0103 / 60.0, 0.001}),
    [](const ::testing::TestParamInfo<LevelCase>& row) { return std::string(row.param.label); });

TEST(LevelMeterTest, RisesAtOnceAndFallsBySixHundredthsAStep) {
    LevelMeter meter;
    meter.observe(300);  // held to 255
    EXPECT_DOUBLE_EQ(meter.shown, 1.0);
    meter.observe(0);
    EXPECT_NEAR(meter.shown, 0.94, 1e-12);
    meter.observe(0);
    EXPECT_NEAR(meter.shown, 0.88, 1e-12);
    meter.observe(255);
    EXPECT_DOUBLE_EQ(meter.shown, 1.0);
    for (int i = 0; i < 30; ++i) {
        meter.observe(0);
    }
    EXPECT_DOUBLE_EQ(meter.shown, 0.0);
}

TEST(SignalTrailTest, PushMovesLevelsTowardsTheFrontAndLimitsThem) {
    SignalTrail trail;
    trail.push(0.25);
    trail.push(1.5);
    trail.push(-1.0);
    trail.push(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(trail.values[SignalTrail::kLength - 4], 0.25);
    EXPECT_DOUBLE_EQ(trail.values[SignalTrail::kLength - 3], 1.0);
    EXPECT_DOUBLE_EQ(trail.values[SignalTrail::kLength - 2], 0.0);
    EXPECT_DOUBLE_EQ(trail.values[SignalTrail::kLength - 1], 0.0);
    for (std::size_t i = 0; i < SignalTrail::kLength - 4; ++i) {
        trail.push(0.5);
    }
    EXPECT_DOUBLE_EQ(trail.values.front(), 0.25);  // the oldest still held
    trail.push(0.5);
    EXPECT_DOUBLE_EQ(trail.values.front(), 1.0);
    trail.clear();
    for (const double value : trail.values) {
        EXPECT_EQ(value, 0.0);
    }
}

// --- spectrum ---

struct EdgeCase {
    std::uint32_t rate;
    double top;
};

void PrintTo(const EdgeCase& row, std::ostream* out) {
    *out << row.rate << " Hz rate";
}

class SpectrumEdgesTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SpectrumEdgesTest, RunFrom120HzToHalfTheRateButNotPast7800) {
    const auto edges = spectrumBandEdges(GetParam().rate);
    EXPECT_NEAR(edges.front(), 120.0, 1e-9);
    EXPECT_NEAR(edges.back(), GetParam().top, 1e-6);
    for (std::size_t j = 1; j < edges.size(); ++j) {
        EXPECT_GT(edges[j], edges[j - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, SpectrumEdgesTest,
                         ::testing::Values(EdgeCase{8000, 4000.0}, EdgeCase{48000, 7800.0},
                                           EdgeCase{16000, 7800.0}, EdgeCase{0, 7800.0},
                                           EdgeCase{11025, 5512.5}));

// The band that holds a tone's frequency, by the edges.
std::size_t bandOf(double hz, std::uint32_t rate) {
    const auto edges = spectrumBandEdges(rate);
    for (std::size_t j = 0; j < kSpectrumBands; ++j) {
        if (hz >= edges[j] && hz < edges[j + 1]) {
            return j;
        }
    }
    return kSpectrumBands;
}

struct ToneCase {
    std::uint32_t rate;
    double hz;
};

void PrintTo(const ToneCase& row, std::ostream* out) {
    *out << row.hz << " Hz at " << row.rate;
}

class SpectrumToneTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SpectrumToneTest, AFullScaleToneLightsItsOwnBandAndNotDistantOnes) {
    const auto [rate, hz] = GetParam();
    Spectrum spectrum(rate);
    spectrum.observe(sine(Spectrum::kSize, hz, rate));
    spectrum.refresh();
    const std::size_t band = bandOf(hz, rate);
    ASSERT_LT(band, kSpectrumBands);
    EXPECT_GT(spectrum.bands()[band], 0.9F);
    for (std::size_t j = 0; j < kSpectrumBands; ++j) {
        if (j + 5 < band || j > band + 5) {
            EXPECT_LT(spectrum.bands()[j], 0.3F) << "band " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tones, SpectrumToneTest,
                         ::testing::Values(ToneCase{16000, 1000.0}, ToneCase{16000, 300.0},
                                           ToneCase{8000, 3500.0}, ToneCase{48000, 5000.0}));

TEST(SpectrumTest, BandsFallBy28PercentOnSilence) {
    Spectrum spectrum(16000);
    spectrum.observe(sine(Spectrum::kSize, 1000, 16000));
    spectrum.refresh();
    const std::size_t band = bandOf(1000, 16000);
    const float lit = spectrum.bands()[band];
    spectrum.observe(std::vector<std::int16_t>(Spectrum::kSize, 0));
    spectrum.refresh();
    EXPECT_FLOAT_EQ(spectrum.bands()[band], lit * 0.72F);
    spectrum.clear();
    for (const float value : spectrum.bands()) {
        EXPECT_EQ(value, 0.0F);
    }
    spectrum.refresh();  // only zeros stored after clear
    EXPECT_EQ(spectrum.bands()[band], 0.0F);
}

TEST(SpectrumTest, ToneAboveTheTopEdgeLightsNoBandAt48k) {
    Spectrum spectrum(48000);
    spectrum.observe(sine(Spectrum::kSize, 15000, 48000));
    spectrum.refresh();
    EXPECT_LT(spectrum.bands()[kSpectrumBands - 1], 0.3F);
}

TEST(SpectrumTest, OddRatesNeitherCrashNorLight) {
    for (const std::uint32_t rate : {1U, 100U, 239U, 4000000000U}) {
        Spectrum spectrum(rate);
        spectrum.observe(square(Spectrum::kSize, 30000));
        spectrum.refresh();
        for (const float value : spectrum.bands()) {
            EXPECT_GE(value, 0.0F);
            EXPECT_LE(value, 1.0F);
        }
    }
    EXPECT_EQ(Spectrum(0).rate(), 16000U);
}

// --- channel ---

class SignalChannelTest : public ::testing::Test {
protected:
    void write(const std::vector<std::int16_t>& samples) { channel_.ring.write(samples.data(), samples.size()); }

    SignalChannel channel_{16000};
};

TEST_F(SignalChannelTest, StepsFollowTheElapsedTime) {
    EXPECT_EQ(channel_.poll(16, false), 0);
    EXPECT_EQ(channel_.poll(40, false), 1);
    EXPECT_EQ(channel_.owedMs, 6);
    EXPECT_EQ(channel_.poll(2000, false), 10);  // a late poll makes at most ten
    EXPECT_EQ(channel_.poll(std::numeric_limits<std::int64_t>::max(), false), 10);
    EXPECT_EQ(channel_.poll(-1000, false), 0);
    EXPECT_EQ(channel_.owedMs, 0);
}

TEST_F(SignalChannelTest, OneStepMeasuresATwentiethOfASecond) {
    write(square(800, 32767));
    write(std::vector<std::int16_t>(800, 0));
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_NEAR(channel_.trail.values.back(), 1.0, 0.0001);
    EXPECT_DOUBLE_EQ(channel_.meter.shown, 254.0 / 255.0);  // the level cut to a whole 0..255
    EXPECT_EQ(channel_.pending.size(), 800U);
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_EQ(channel_.trail.values.back(), 0.0);
    EXPECT_TRUE(channel_.pending.empty());
}

TEST(SignalChannelRateTest, At48kOneStepMeasures2400Samples) {
    SignalChannel channel(48000);
    const auto loud = square(2400, 32767);
    const std::vector<std::int16_t> quiet(2400, 0);
    channel.ring.write(loud.data(), loud.size());
    channel.ring.write(quiet.data(), quiet.size());
    ASSERT_EQ(channel.poll(50, false), 1);
    EXPECT_NEAR(channel.trail.values.back(), 1.0, 0.0001);
    EXPECT_EQ(channel.pending.size(), 2400U);
    EXPECT_EQ(SignalChannel(0).rate, 16000U);
}

TEST_F(SignalChannelTest, MeterFallsAndPeakHoldsEighteenSilentSteps) {
    write(square(800, 32767));
    ASSERT_EQ(channel_.poll(50, false), 1);
    const double top = channel_.meter.shown;
    EXPECT_DOUBLE_EQ(channel_.peak, top);
    EXPECT_EQ(channel_.peakAge, 0);

    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_NEAR(channel_.meter.shown, top - 0.06, 1e-12);
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_NEAR(channel_.meter.shown, top - 0.12, 1e-12);
    for (int step = 3; step <= 18; ++step) {
        ASSERT_EQ(channel_.poll(50, false), 1);
        EXPECT_DOUBLE_EQ(channel_.peak, top) << "step " << step;
    }
    EXPECT_EQ(channel_.peakAge, 18);
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_NEAR(channel_.peak, top - 0.02, 1e-12);
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_NEAR(channel_.peak, top - 0.04, 1e-12);
}

TEST_F(SignalChannelTest, PeakFallsNoLowerThanTheMeter) {
    write(square(800, 32767));
    channel_.poll(50, false);
    for (int step = 0; step < 18; ++step) {
        write(square(800, 10000));  // a steady quieter level holds the meter up
        channel_.poll(50, false);
    }
    const double steady = channel_.meter.shown;
    for (int step = 0; step < 40; ++step) {
        write(square(800, 10000));
        channel_.poll(50, false);
    }
    EXPECT_DOUBLE_EQ(channel_.peak, steady);
}

TEST_F(SignalChannelTest, KeepsNoMoreThanTwoStepsOfSoundPending) {
    write(square(8192, 1000));
    EXPECT_EQ(channel_.poll(0, false), 0);
    EXPECT_EQ(channel_.pending.size(), 1600U);
    EXPECT_LE(channel_.pending.size(), channel_.pending.capacity());
}

TEST_F(SignalChannelTest, SpectrumIsMeasuredOnlyWhenWanted) {
    write(sine(800, 1000, 16000));
    channel_.poll(50, false);
    for (const float value : channel_.spectrum.bands()) {
        EXPECT_EQ(value, 0.0F);
    }
    write(sine(800, 1000, 16000));
    channel_.poll(50, true);
    EXPECT_GT(channel_.spectrum.bands()[bandOf(1000, 16000)], 0.9F);
}

TEST_F(SignalChannelTest, ClearStartsAfresh) {
    write(sine(1600, 1000, 16000));
    channel_.poll(70, true);
    write(square(300, 5000));
    channel_.clear();
    EXPECT_EQ(channel_.ring.waiting(), 0U);
    EXPECT_TRUE(channel_.pending.empty());
    EXPECT_EQ(channel_.meter.shown, 0.0);
    EXPECT_EQ(channel_.peak, 0.0);
    EXPECT_EQ(channel_.peakAge, 0);
    EXPECT_EQ(channel_.owedMs, 0);
    for (const double value : channel_.trail.values) {
        EXPECT_EQ(value, 0.0);
    }
    for (const float value : channel_.spectrum.bands()) {
        EXPECT_EQ(value, 0.0F);
    }
    EXPECT_EQ(channel_.poll(49, true), 0);
}

// Another call is watched from the telephone's thread while the drawing reads on its own: the sound
// written before is dropped at once, and the reader zeroes its measures itself at its next poll.
TEST_F(SignalChannelTest, AFreshStartAskedElsewhereIsMadeByTheReaderAtItsNextPoll) {
    write(square(800, 32767));
    ASSERT_EQ(channel_.poll(50, false), 1);
    const double loud = channel_.meter.shown;
    ASSERT_GT(loud, 0.9);
    write(square(800, 32767));
    std::thread([this] { channel_.startAfresh(); }).join();
    // Nothing of the reader's was touched by the other thread.
    EXPECT_EQ(channel_.meter.shown, loud);
    EXPECT_EQ(channel_.ring.waiting(), 0U);
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_EQ(channel_.meter.shown, 0.0);
    EXPECT_EQ(channel_.peak, 0.0);
    for (const double value : channel_.trail.values) {
        EXPECT_EQ(value, 0.0);
    }
    // The new call's sound counts, and the fresh start is made once only.
    write(square(800, 32767));
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_GT(channel_.meter.shown, 0.9);
    ASSERT_EQ(channel_.poll(50, false), 1);
    EXPECT_GT(channel_.peak, 0.9);
}

TEST(SignalChannelRateTest, TooLowARateMakesNoStepsAndHoldsNoSound) {
    SignalChannel channel(10);
    const auto samples = square(4000, 1000);
    for (int i = 0; i < 5; ++i) {
        channel.ring.write(samples.data(), samples.size());
        EXPECT_EQ(channel.poll(500, true), 0);
    }
    EXPECT_TRUE(channel.pending.empty());
}

// A tap as the capture side offers one: switching calls must not carry the old call's sound over.
class DemonstrationTaps final : public ISignalTaps {
public:
    void watchSignals(const std::string& callId) override {
        if (callId != watched_) {
            signals_.near.clear();
            signals_.far.clear();
            watched_ = callId;
        }
    }
    CallSignals& feed() override { return signals_; }

private:
    std::string watched_;
    CallSignals signals_{8000};
};

TEST(SignalTapsTest, CallSignalsCarryTheImplementersRateInBothDirections) {
    DemonstrationTaps taps;
    EXPECT_EQ(taps.feed().near.rate, 8000U);
    EXPECT_EQ(taps.feed().far.spectrum.rate(), 8000U);
    const auto samples = square(400, 1000);
    taps.feed().far.ring.write(samples.data(), samples.size());
    taps.watchSignals("call-1");
    EXPECT_EQ(taps.feed().far.ring.waiting(), 0U);
}

}  // namespace
}  // namespace tovalin::core
