#include "tovalin/media/waveform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "support/temporary_folder.h"
#include "tovalin/media/mp3_decoder.h"

namespace tovalin::media {
namespace {

using core::testing::readFile;
using core::testing::TemporaryFolder;
using testing::appendLittleEndian;
using testing::toneOf;
using testing::writeBytes;
using testing::writeMp3;

TEST(WaveformBuckets, OneBucketPer40MsBetween2000And90000) {
    const std::vector<std::pair<std::uint64_t, std::uint32_t>> rows{
        {0, 2000}, {1, 2000}, {80'000, 2000}, {80'001, 2001}, {80'040, 2001}, {80'041, 2002},
        {3'600'000, 90000}, {36'000'000, 90000}};
    for (const auto& [ms, buckets] : rows) {
        EXPECT_EQ(waveformBucketsFor(ms), buckets) << ms;
    }
}

TEST(WaveformLevels, FullScaleIs255AndAnythingAtOrBelowMinus60DbIs0) {
    constexpr std::uint32_t rate = 8000;
    const std::size_t frames = rate * 10;  // 2000 buckets of 40 samples
    std::vector<std::int16_t> square(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        square[i] = (i / 4) % 2 == 0 ? 32767 : -32768;
    }
    const std::vector<std::pair<std::string, std::vector<std::int16_t>>> rows{
        {"square", square},
        {"silence", std::vector<std::int16_t>(frames, 0)},
        {"whisper", toneOf(200.0, 0.001, rate, frames)},
        {"half", toneOf(200.0, 0.5, rate, frames)},
    };
    const std::vector<std::uint8_t> expected{255, 0, 0, 216};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Waveform waveform = waveformOf(rows[row].second, 1, rate);
        ASSERT_EQ(waveform.near.size(), 2000U) << rows[row].first;
        EXPECT_EQ(waveform.far, waveform.near) << rows[row].first;
        for (const std::uint8_t level : waveform.near) {
            ASSERT_EQ(level, expected[row]) << rows[row].first;
        }
    }
    EXPECT_EQ(waveformOf({}, 1, rate), Waveform{});
    EXPECT_EQ(waveformOf(square, 0, rate), Waveform{});
    const std::vector<std::int16_t> one{5};
    EXPECT_EQ(waveformOf(one, 2, rate), Waveform{});
}

TEST(WaveformLevels, TwoChannelsKeepTheirSidesAndFewFramesRepeatAcrossBuckets) {
    // Ten frames of a two-channel stream: each of the 2000 buckets holds one frame, so a loud frame
    // shows in every bucket that lands on it.
    std::vector<std::int16_t> samples(20, 0);
    samples[2 * 3] = 32767;      // near, frame 3
    samples[2 * 7 + 1] = 32767;  // far, frame 7
    const Waveform waveform = waveformOf(samples, 2, 16000);
    ASSERT_EQ(waveform.near.size(), 2000U);
    for (std::size_t bucket = 0; bucket < 2000; ++bucket) {
        const std::size_t frame = 10 * bucket / 2000;
        EXPECT_EQ(waveform.near[bucket], frame == 3 ? 255 : 0) << bucket;
        EXPECT_EQ(waveform.far[bucket], frame == 7 ? 255 : 0) << bucket;
    }
}

class WaveformCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        constexpr std::uint32_t rate = 16000;
        const auto near = testing::burstsOf(440.0, rate, rate * 6, 500, 700);
        writeMp3(recording, rate, near, std::vector<std::int16_t>(near.size(), 0));
    }

    // Sets a file's modification time that far from now.
    static void age(const std::filesystem::path& path, std::chrono::seconds by) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() + by);
    }

    std::string cacheWith(std::uint32_t count, std::size_t bytes) {
        std::string head = "2KEP";
        appendLittleEndian(head, count, 4);
        return head + std::string(bytes, '\x7F');
    }

    TemporaryFolder folder{"tovalin-peaks"};
    std::filesystem::path recording = folder.path() / "2025" / "call.mp3";
    std::filesystem::path cache = waveformCacheFor(recording);
};

TEST_F(WaveformCacheTest, IsComputedOnceAndReadBackAfterwards) {
    EXPECT_EQ(cache, folder.path() / "2025" / "call.mp3.peaks");
    Waveform none;
    EXPECT_FALSE(cachedWaveform(recording, none));

    Waveform computed;
    ASSERT_TRUE(waveformFor(recording, computed));
    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(recording, samples, info), DecoderStatus::ok);
    EXPECT_EQ(computed, waveformOf(samples, info.channels, info.sampleRate)) << "read block by block, same as whole";
    EXPECT_EQ(computed.near.size(), 2000U);
    EXPECT_GT(*std::max_element(computed.near.begin(), computed.near.end()), 150);
    EXPECT_EQ(*std::max_element(computed.far.begin(), computed.far.end()), 0);

    // The file on disk: magic, count, near, far.
    const std::string bytes = readFile(cache);
    ASSERT_EQ(bytes.size(), 8U + 2 * 2000);
    EXPECT_EQ(bytes.substr(0, 4), "2KEP");
    EXPECT_EQ(bytes.substr(4, 4), std::string("\xD0\x07\x00\x00", 4));
    EXPECT_EQ(bytes.substr(8, 2000), std::string(computed.near.begin(), computed.near.end()));
    EXPECT_EQ(core::testing::entriesStartingWith(recording.parent_path(), "").size(), 2U) << "no scratch file left";

    // Reused: a cache whose bytes were changed behind its back is believed, not decoded again.
    std::string changed = bytes;
    changed[8] = '\x01';
    writeBytes(cache, changed);
    Waveform again;
    ASSERT_TRUE(waveformFor(recording, again));
    EXPECT_EQ(again.near[0], 1);
    EXPECT_EQ(readFile(cache), changed);
}

TEST_F(WaveformCacheTest, IsRebuiltWhenTheRecordingChangesOrTheCacheIsBroken) {
    Waveform first;
    ASSERT_TRUE(waveformFor(recording, first));
    std::string changed = readFile(cache);
    changed[8] = '\x01';
    writeBytes(cache, changed);

    // The recording is newer than its cache.
    age(recording, std::chrono::seconds(5));
    Waveform none;
    EXPECT_FALSE(cachedWaveform(recording, none));
    EXPECT_EQ(none, Waveform{});
    Waveform rebuilt;
    ASSERT_TRUE(waveformFor(recording, rebuilt));
    EXPECT_EQ(rebuilt, first);
    age(cache, std::chrono::seconds(10));
    EXPECT_TRUE(cachedWaveform(recording, none));

    const std::vector<std::pair<std::string, std::string>> broken{
        {"too few buckets", cacheWith(1999, 2 * 1999)},
        {"too many buckets", cacheWith(90001, 2 * 90001)},
        {"cut short", cacheWith(2000, 2 * 2000 - 1)},
        {"wrong magic", "PEAK" + cacheWith(2000, 2 * 2000).substr(4)},
        {"no header", "2KE"},
    };
    for (const auto& [name, bytes] : broken) {
        writeBytes(cache, bytes);
        age(cache, std::chrono::seconds(10));
        Waveform read;
        EXPECT_FALSE(cachedWaveform(recording, read)) << name;
        EXPECT_EQ(read, Waveform{}) << name;
        ASSERT_TRUE(waveformFor(recording, read)) << name;
        EXPECT_EQ(read, first) << name;
        EXPECT_EQ(readFile(cache).size(), 8U + 2 * 2000) << name;
    }
}

TEST_F(WaveformCacheTest, GoesWithItsRecordingAndNeverStandsForAMissingOne) {
    Waveform waveform;
    ASSERT_TRUE(waveformFor(recording, waveform));
    ASSERT_TRUE(std::filesystem::exists(cache));
    std::filesystem::remove(recording);
    EXPECT_FALSE(cachedWaveform(recording, waveform));
    EXPECT_FALSE(waveformFor(recording, waveform));
    EXPECT_TRUE(removeWaveformCache(recording));
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_TRUE(removeWaveformCache(recording)) << "nothing left to remove is fine";

    // A file that is not an MP3 has no waveform, and no cache is left for it.
    writeBytes(recording, "not audio");
    EXPECT_FALSE(waveformFor(recording, waveform));
    EXPECT_EQ(waveform, Waveform{});
    EXPECT_FALSE(std::filesystem::exists(cache));
}

}  // namespace
}  // namespace tovalin::media
