#include "tovalin/core/speech/realtime_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "support/tones.h"

namespace tovalin::core {
namespace {

// A recogniser session that keeps what it is sent, or refuses it.
class ReaderSession final : public IStreamingAsrSession {
public:
    struct Sent {
        std::int64_t at = 0;
        std::vector<std::int16_t> samples;
    };

    bool send(std::int64_t at, std::span<const std::int16_t> samples) override {
        if (refusing) {
            return false;
        }
        sent.push_back({at, {samples.begin(), samples.end()}});
        return true;
    }
    void drain() override {}
    void turnEnded() override {}
    bool listening() const override { return true; }

    std::vector<std::int16_t> heard() const {
        std::vector<std::int16_t> all;
        for (const Sent& piece : sent) {
            all.insert(all.end(), piece.samples.begin(), piece.samples.end());
        }
        return all;
    }
    std::vector<std::int64_t> lengthsMs(std::uint32_t rate) const {
        std::vector<std::int64_t> lengths;
        for (const Sent& piece : sent) {
            lengths.push_back(static_cast<std::int64_t>(piece.samples.size() * 1000 / rate));
        }
        return lengths;
    }

    std::vector<Sent> sent;
    bool refusing = false;
};

using testing::sine;
using testing::zeroCrossingFrequency;

AsrWireFormat wireAt(std::uint32_t rate) {
    AsrWireFormat wire;
    wire.sample_rate = rate;
    return wire;
}

TEST(RealtimeReader, SilenceFillsAPauseSoTheRecognisersClockKeepsPaceWithTheCall) {
    constexpr std::uint32_t kRate = 16000;
    constexpr std::size_t kTick = kRate / 20;  // 50 ms
    RealtimeRing ring(kRate * 4, 64);
    RealtimeReader reader(ring, kRate, wireAt(kRate), 0);
    ReaderSession session;
    // One second of speech, one of nothing at all (the far end on hold), one of speech again; the
    // reader is driven every 50 ms as the prompter does.
    for (std::size_t tick = 0; tick < 60; ++tick) {
        const bool speaking = tick < 20 || tick >= 40;
        if (speaking) {
            const auto block = sine(kTick, 500.0, kRate, tick * kTick);
            ring.write(tick * kTick, block.data(), block.size());
        }
        while (reader.pump(session).offered != 0) {
        }
        reader.quiet(session, static_cast<std::int64_t>((tick + 1) * 50));
    }
    ASSERT_FALSE(session.sent.empty());
    std::int64_t expectedAt = 0;
    for (const ReaderSession::Sent& piece : session.sent) {
        EXPECT_EQ(piece.at, expectedAt) << "every piece continues the one before it";
        expectedAt = piece.at + static_cast<std::int64_t>(piece.samples.size() * 1000 / kRate);
    }
    EXPECT_EQ(expectedAt, 3000);
    const std::vector<std::int16_t> heard = session.heard();
    ASSERT_EQ(heard.size(), 3U * kRate);
    // The speech after the pause lands where the call had it: two seconds in.
    const std::span<const std::int16_t> all(heard);
    EXPECT_NEAR(zeroCrossingFrequency(all.subspan(0, kRate), kRate), 500.0, 2.0);
    EXPECT_TRUE(std::all_of(heard.begin() + kRate, heard.begin() + 2 * kRate, [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(std::vector<std::int16_t>(heard.begin() + 2 * kRate, heard.end()),
              sine(kRate, 500.0, kRate, 2 * kRate));
    EXPECT_EQ(reader.silenceSamples(), kRate);
    EXPECT_EQ(reader.samplesOffered(), 2U * kRate);
    EXPECT_EQ(reader.offeredEnd(), 3000);
    EXPECT_EQ(reader.audioEnd(), 3000);
}

TEST(RealtimeReader, SilenceKeepsTheLagTheAudioHadWhenItStopped) {
    RealtimeRing ring(64000, 64);
    RealtimeReader reader(ring, 16000, wireAt(16000), 0);
    ReaderSession session;
    const auto speech = sine(1600, 300.0, 16000);
    ring.write(0, speech.data(), speech.size());
    reader.pump(session);
    // The audio ended at 100 ms while the caller's clock read 400 ms: 300 ms behind it stays.
    EXPECT_FALSE(reader.quiet(session, 400));
    EXPECT_EQ(reader.offeredEnd(), 100);
    EXPECT_TRUE(reader.quiet(session, 450));
    EXPECT_EQ(reader.offeredEnd(), 150);
    ASSERT_EQ(session.sent.size(), 2U);
    EXPECT_EQ(session.sent[1].at, 100);
}

TEST(RealtimeReader, QuietFeedsAtMostTwoHundredMillisecondsACallAndNothingBelowOneSample) {
    RealtimeRing ring(1024, 8);
    const std::int16_t one = 0;
    ring.write(0, &one, 0);  // the ring's clock started, with nothing heard yet
    {
        RealtimeReader reader(ring, 16000, wireAt(16000), 0);
        ReaderSession session;
        while (reader.quiet(session, 450)) {
        }
        EXPECT_EQ(session.lengthsMs(16000), (std::vector<std::int64_t>{200, 200, 50}));
        EXPECT_EQ(session.sent[2].at, 400);
    }
    {
        RealtimeReader reader(ring, 16000, wireAt(800), 0);
        ReaderSession session;
        EXPECT_FALSE(reader.quiet(session, 1));
        EXPECT_TRUE(session.sent.empty());
    }
    {
        RealtimeRing silent(1024, 8);
        RealtimeReader reader(silent, 16000, wireAt(16000), 0);
        ReaderSession session;
        EXPECT_FALSE(reader.quiet(session, 5000)) << "a ring never written has no clock to keep";
    }
}

TEST(RealtimeReader, AudioIsHeldBackUntilTheShortestFrameAndFlushedPaddedWithSilence) {
    RealtimeRing ring(64000, 64);
    RealtimeReader reader(ring, 16000, wireAt(16000), 250);
    ReaderSession session;
    const auto speech = sine(1600, 400.0, 16000);  // 100 ms
    ring.write(0, speech.data(), speech.size());
    EXPECT_EQ(reader.pump(session).offered, 1600U);
    EXPECT_TRUE(session.sent.empty());
    EXPECT_TRUE(reader.flush(session));
    ASSERT_EQ(session.sent.size(), 1U);
    EXPECT_EQ(session.sent[0].at, 0);
    ASSERT_EQ(session.sent[0].samples.size(), 4000U);
    EXPECT_EQ(std::vector<std::int16_t>(session.sent[0].samples.begin(), session.sent[0].samples.begin() + 1600), speech);
    EXPECT_TRUE(std::all_of(session.sent[0].samples.begin() + 1600, session.sent[0].samples.end(),
                            [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(reader.silenceSamples(), 2400U);
    EXPECT_FALSE(reader.flush(session)) << "nothing is held any more";

    // Three pieces of 100 ms: the third completes a frame, sent from where the first began.
    for (std::uint64_t at = 1600; at < 1600 * 4; at += 1600) {
        ring.write(at, speech.data(), speech.size());
        reader.pump(session);
    }
    ASSERT_EQ(session.sent.size(), 2U);
    EXPECT_EQ(session.sent[1].at, 100);
    EXPECT_EQ(session.sent[1].samples.size(), 4800U);
}

struct RateRow {
    std::uint32_t ring;
    std::uint32_t wire;
};

class RealtimeReaderRates : public ::testing::TestWithParam<RateRow> {};

TEST_P(RealtimeReaderRates, ATonesFrequencyAndLengthSurviveTheConversionToTheWireRate) {
    const RateRow row = GetParam();
    RealtimeRing ring(row.ring * 4, 256);
    RealtimeReader reader(ring, row.ring, wireAt(row.wire), 0);
    ReaderSession session;
    const std::size_t block = row.ring / 50;
    for (std::size_t at = 0; at < row.ring; at += block) {
        const auto samples = sine(block, 1000.0, row.ring, at);
        ring.write(at, samples.data(), samples.size());
        reader.pump(session);
    }
    const std::vector<std::int16_t> heard = session.heard();
    EXPECT_EQ(heard.size(), row.wire);
    EXPECT_NEAR(zeroCrossingFrequency(heard, row.wire), 1000.0, 5.0);
    // Session time follows the ring's positions, at the ring's rate.
    EXPECT_EQ(session.sent.back().at, 980);
    EXPECT_EQ(reader.audioEnd(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Rates, RealtimeReaderRates,
                         ::testing::Values(RateRow{48000, 16000}, RateRow{8000, 16000}, RateRow{16000, 8000},
                                           RateRow{16000, 16000}));

TEST(RealtimeReader, ALossInTheRingIsReportedAtItsSessionTime) {
    RealtimeRing ring(1024, 8);
    RealtimeReader reader(ring, 16000, wireAt(16000), 0);
    ReaderSession session;
    const auto speech = sine(1000, 250.0, 16000);
    ring.write(0, speech.data(), speech.size());
    ring.write(1000, speech.data(), speech.size());  // no room: dropped whole
    EXPECT_EQ(reader.pump(session).offered, 1000U);
    ring.write(2000, speech.data(), 500);
    const PumpReport report = reader.pump(session);
    EXPECT_EQ(report.lost_ms, 62U);
    EXPECT_EQ(report.lost_at_ms, 125U);
    EXPECT_EQ(report.offered, 500U);
    EXPECT_FALSE(report.failed);
    EXPECT_EQ(reader.lostSamples(), 1000U);
    EXPECT_EQ(reader.lostAltogether(), 62U);
    ASSERT_EQ(session.sent.size(), 2U);
    EXPECT_EQ(session.sent[1].at, 125);
}

TEST(RealtimeReader, ARefusedSendIsReportedAndNotCounted) {
    RealtimeRing ring(16000, 8);
    RealtimeReader reader(ring, 16000, wireAt(16000), 0);
    ReaderSession session;
    session.refusing = true;
    const auto speech = sine(320, 250.0, 16000);
    ring.write(0, speech.data(), speech.size());
    const PumpReport report = reader.pump(session);
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.offered, 0U);
    EXPECT_EQ(reader.samplesOffered(), 0U);
    EXPECT_EQ(reader.offeredEnd(), 0);
    EXPECT_FALSE(reader.pump(session).failed) << "nothing more to read";
}

TEST(RealtimeReader, TheSessionClockStartsWhereTheRingStoodWhenTheReaderCame) {
    RealtimeRing ring(64000, 64);
    const auto early = sine(3200, 250.0, 16000);
    ring.write(16000, early.data(), early.size());
    RealtimeReader reader(ring, 16000, wireAt(16000), 0);
    EXPECT_EQ(reader.sessionClock(16000), 0U) << "before the origin";
    EXPECT_EQ(reader.sessionClock(19200), 0U);
    EXPECT_EQ(reader.sessionClock(19200 + 8000), 500U);

    RealtimeRing fresh(64000, 64);
    RealtimeReader first(fresh, 0, wireAt(16000), 0);
    EXPECT_EQ(first.sessionClock(48000), 0U) << "the first position asked about";
    EXPECT_EQ(first.sessionClock(64000), 1000U);
    EXPECT_EQ(first.sessionClock(100), 0U);
}

}  // namespace
}  // namespace tovalin::core
