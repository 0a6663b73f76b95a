#include "tovalin/media/mp3_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "media_fixtures.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"
#include "tovalin/media/mp3_decoder.h"

namespace tovalin::media {
namespace {

using namespace std::chrono_literals;
using sip::testing::toneShare;
using sip::testing::zeroCrossingFrequency;
using testing::toneOf;

constexpr auto kStreamLimit = 20s;

// Pulls as a device would, blocks of at most `span` samples, until the stream is finished, the
// count is reached, or the limit passes. Waiting between empty pulls is for the worker to decode.
std::vector<std::int16_t> pullFrom(Mp3Stream& stream, std::size_t most = SIZE_MAX, std::size_t span = 320) {
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> block(span);
    const auto deadline = std::chrono::steady_clock::now() + kStreamLimit;
    while (heard.size() < most && !stream.finished() && std::chrono::steady_clock::now() < deadline) {
        const std::uint64_t got = stream.pull(block);
        if (got == 0) {
            std::this_thread::sleep_for(1ms);
            continue;
        }
        heard.insert(heard.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
    }
    return heard;
}

bool decodedToTheEnd(const Mp3Stream& stream) {
    const auto deadline = std::chrono::steady_clock::now() + kStreamLimit;
    while (!stream.ended() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    return stream.ended();
}

class Mp3StreamTest : public ::testing::Test {
protected:
    // A 16 kHz file of a tone, mono, or with a second tone as the far side.
    std::filesystem::path fileOf(const std::string& name, double nearHz, double seconds, double farHz = 0.0) {
        const auto count = static_cast<std::size_t>(16000 * seconds);
        const auto path = folder.path() / name;
        writeMp3Checked(path, toneOf(nearHz, 0.5, 16000, count),
                        farHz > 0.0 ? toneOf(farHz, 0.5, 16000, count) : std::vector<std::int16_t>{});
        return path;
    }

    void writeMp3Checked(const std::filesystem::path& path, const std::vector<std::int16_t>& near,
                         const std::vector<std::int16_t>& far) {
        testing::writeMp3(path, 16000, near, far);
        ASSERT_TRUE(std::filesystem::exists(path));
    }

    core::testing::TemporaryFolder folder;
};

TEST_F(Mp3StreamTest, AFileThatCannotBePlayedIsRefused) {
    Mp3Stream missing(folder.path() / "missing.mp3", 0);
    EXPECT_EQ(missing.sampleRate(), 16000U);
    EXPECT_FALSE(missing.start());
    std::ofstream(folder.path() / "noise.mp3") << "this is no audio at all";
    Mp3Stream noise(folder.path() / "noise.mp3", 16000);
    EXPECT_FALSE(noise.start());
    std::vector<std::int16_t> block(320);
    EXPECT_EQ(noise.pull(block), 0U);
    EXPECT_FALSE(noise.finished());
}

TEST_F(Mp3StreamTest, AtSpeedOneTheWholeRecordingPlaysAndFinishesOnlyOnceTheDeviceTookIt) {
    Mp3Stream stream(fileOf("tone.mp3", 1000.0, 1.0), 16000);
    ASSERT_TRUE(stream.start());
    EXPECT_TRUE(stream.start()) << "already running";
    EXPECT_EQ(stream.lengthMs(), 1000U);
    // The worker decodes ahead; what it queued is not played until the device has taken it.
    ASSERT_TRUE(decodedToTheEnd(stream));
    EXPECT_FALSE(stream.finished());
    EXPECT_EQ(stream.positionMs(), 0U);
    const std::vector<std::int16_t> heard = pullFrom(stream);
    EXPECT_TRUE(stream.finished());
    // Every frame but the last, which has no successor to interpolate towards.
    EXPECT_NEAR(static_cast<double>(heard.size()), 16000.0, 2.0);
    EXPECT_NEAR(static_cast<double>(stream.positionMs()), 1000.0, 1.0);
    const std::span<const std::int16_t> middle(heard.data() + 2000, 12000);
    EXPECT_NEAR(zeroCrossingFrequency(middle, 16000.0), 1000.0, 5.0);
    EXPECT_GT(toneShare(middle, 1000.0, 16000.0), 0.95);
}

TEST_F(Mp3StreamTest, ThePositionAdvancesByTheRecordingTimeHandedOverAtTheSpeed) {
    struct Row {
        double asked;
        double speed;
    };
    const std::vector<Row> rows = {{2.0, 2.0}, {10.0, 4.0}, {0.1, 0.25}, {0.5, 0.5}};
    const auto path = fileOf("long.mp3", 500.0, 5.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        Mp3Stream stream(path, 16000);
        stream.setSpeed(row.asked);
        ASSERT_TRUE(stream.start());
        const std::vector<std::int16_t> heard = pullFrom(stream, 16000);
        ASSERT_EQ(heard.size(), 16000U);
        // One second of the device's samples is `speed` seconds of the recording.
        EXPECT_NEAR(static_cast<double>(stream.positionMs()), 1000.0 * row.speed, 1.0);
        const std::span<const std::int16_t> middle(heard.data() + 4000, 8000);
        EXPECT_NEAR(zeroCrossingFrequency(middle, 16000.0), 500.0, 5.0) << "the pitch stays";
    }
}

TEST_F(Mp3StreamTest, EitherSideAloneIsHeardAtFullLevelAndNeitherMeansBoth) {
    const auto path = fileOf("sides.mp3", 440.0, 1.5, 1000.0);
    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    Mp3Info info;
    ASSERT_EQ(decodeMp3Channel(path, 0, near, info), DecoderStatus::ok);
    ASSERT_EQ(decodeMp3Channel(path, 1, far, info), DecoderStatus::ok);
    near.resize(16000);
    far.resize(16000);
    std::vector<std::int16_t> mixed(16000);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = static_cast<std::int16_t>((near[i] + far[i]) / 2.0);
    }
    struct Row {
        bool near, far;
        const std::vector<std::int16_t>& heard;
    };
    // At the file's own rate and speed 1 the stream gives the decoded samples themselves.
    const std::vector<Row> rows = {
        {true, false, near},
        {false, true, far},
        {false, false, mixed},
        {true, true, mixed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.near) + std::to_string(row.far));
        Mp3Stream stream(path, 16000);
        stream.setChannels(row.near, row.far);
        ASSERT_TRUE(stream.start());
        EXPECT_EQ(pullFrom(stream, 16000), row.heard);
    }
    // A mono file has one side whatever is chosen.
    Mp3Stream mono(fileOf("mono.mp3", 440.0, 1.0), 16000);
    mono.setChannels(false, true);
    ASSERT_TRUE(mono.start());
    const std::vector<std::int16_t> heard = pullFrom(mono, 8000);
    EXPECT_GT(toneShare(std::span(heard).subspan(2000, 4000), 440.0, 16000.0), 0.95);
}

TEST_F(Mp3StreamTest, TheRecordingIsResampledToTheDevicesRate) {
    const auto path = fileOf("rate.mp3", 1000.0, 1.0);
    for (const std::uint32_t rate : {8000U, 48000U}) {
        SCOPED_TRACE(rate);
        Mp3Stream stream(path, rate);
        ASSERT_TRUE(stream.start());
        const std::vector<std::int16_t> heard = pullFrom(stream, SIZE_MAX, 960);
        EXPECT_TRUE(stream.finished());
        EXPECT_NEAR(static_cast<double>(heard.size()), static_cast<double>(rate), rate / 100.0);
        EXPECT_NEAR(static_cast<double>(stream.positionMs()), 1000.0, 10.0);
        const std::span<const std::int16_t> middle(heard.data() + rate / 8, rate / 2);
        EXPECT_NEAR(zeroCrossingFrequency(middle, rate), 1000.0, 5.0);
    }
}

TEST_F(Mp3StreamTest, BlocksTooLargeForTheDevicesSpanAreLost) {
    Mp3Stream stream(fileOf("small.mp3", 1000.0, 0.1), 16000);
    ASSERT_TRUE(stream.start());
    ASSERT_TRUE(decodedToTheEnd(stream));
    std::vector<std::int16_t> small(100);
    for (int i = 0; i < 10 && !stream.finished(); ++i) {
        EXPECT_EQ(stream.pull(small), 0U);
    }
    EXPECT_TRUE(stream.finished());
    EXPECT_EQ(stream.positionMs(), 0U);
}

TEST_F(Mp3StreamTest, ASeekBeyondTheEndEndsTheStreamAndReportsThePositionAsked) {
    Mp3Stream stream(fileOf("short.mp3", 1000.0, 1.0), 16000);
    ASSERT_TRUE(stream.start());
    ASSERT_EQ(pullFrom(stream, 3200).size(), 3200U);
    stream.seek(5000);
    EXPECT_EQ(stream.positionMs(), 5000U);
    EXPECT_FALSE(stream.finished());
    const std::vector<std::int16_t> after = pullFrom(stream);
    EXPECT_TRUE(stream.finished());
    EXPECT_LE(after.size(), 320U) << "at most one block queued before the seek";
    EXPECT_LE(stream.positionMs(), 5020U);

    // A seek back from the end plays again.
    stream.seek(500);
    const std::vector<std::int16_t> again = pullFrom(stream);
    EXPECT_TRUE(stream.finished());
    EXPECT_NEAR(static_cast<double>(again.size()), 8000.0, 330.0);
}

TEST_F(Mp3StreamTest, AFileOfOneFrameEndsWithoutASample) {
    const auto path = folder.path() / "one.mp3";
    writeMp3Checked(path, {1200}, {});
    Mp3Stream stream(path, 16000);
    ASSERT_TRUE(stream.start());
    EXPECT_EQ(stream.lengthMs(), 0U);
    EXPECT_TRUE(pullFrom(stream).empty());
    EXPECT_TRUE(stream.finished());
}

TEST_F(Mp3StreamTest, StoppingAndStartingAgainPlaysFromTheStart) {
    Mp3Stream stream(fileOf("again.mp3", 800.0, 1.0), 16000);
    ASSERT_TRUE(stream.start());
    ASSERT_EQ(pullFrom(stream, 8000).size(), 8000U);
    stream.stop();
    EXPECT_EQ(stream.positionMs(), 500U);
    ASSERT_TRUE(stream.start());
    EXPECT_EQ(stream.positionMs(), 0U);
    const std::vector<std::int16_t> heard = pullFrom(stream);
    EXPECT_TRUE(stream.finished());
    // What was queued before the stop is dropped, not heard again.
    EXPECT_NEAR(static_cast<double>(heard.size()), 16000.0, 2.0);
}

// The device pulls on its own thread while the owner seeks: a seek never empties the ring under
// the device's feet; the device hears at most one block from before it, then the new place.
TEST_F(Mp3StreamTest, SeeksWhileTheDevicePullsLandWhereAsked) {
    const auto path = folder.path() / "two.mp3";
    std::vector<std::int16_t> samples = toneOf(600.0, 0.5, 16000, 32000);
    const auto second = toneOf(900.0, 0.5, 16000, 32000);
    samples.insert(samples.end(), second.begin(), second.end());
    writeMp3Checked(path, samples, {});
    Mp3Stream stream(path, 16000);
    ASSERT_TRUE(stream.start());

    std::mutex mutex;
    std::vector<std::vector<std::int16_t>> blocks;
    std::atomic<bool> stopping{false};
    std::thread device([&] {
        std::vector<std::int16_t> block(320);
        while (!stopping.load()) {
            const std::uint64_t got = stream.pull(block);
            if (got != 0) {
                std::lock_guard lock(mutex);
                blocks.emplace_back(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
            }
            std::this_thread::sleep_for(2ms);
        }
    });
    const auto blocksSoFar = [&] {
        std::lock_guard lock(mutex);
        return blocks.size();
    };
    const auto waitFor = [&](std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + kStreamLimit;
        while (blocksSoFar() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        return blocksSoFar() >= count;
    };
    struct Seek {
        std::size_t atBlock;
        double hz;
    };
    std::vector<Seek> seeks;
    ASSERT_TRUE(waitFor(10));
    for (int round = 0; round < 6; ++round) {
        const bool toSecond = round % 2 == 0;
        stream.seek(toSecond ? 2500 : 300);
        seeks.push_back({blocksSoFar(), toSecond ? 900.0 : 600.0});
        ASSERT_TRUE(waitFor(seeks.back().atBlock + 12));
    }
    stopping = true;
    device.join();
    for (const Seek& seek : seeks) {
        // A pull under way during the seek may still bring one block from before it.
        std::vector<std::int16_t> after;
        for (std::size_t i = seek.atBlock + 1; i < seek.atBlock + 12; ++i) {
            after.insert(after.end(), blocks[i].begin(), blocks[i].end());
        }
        EXPECT_GT(toneShare(after, seek.hz, 16000.0), 0.9) << "after block " << seek.atBlock;
    }
}

// A hundred seeks against a device that pulls without pause: the queue stays whole, so every
// seek is followed by audio from the new place and the stream never stalls.
TEST_F(Mp3StreamTest, ManySeeksAgainstABusyDeviceNeverBreakTheQueue) {
    Mp3Stream stream(fileOf("busy.mp3", 750.0, 2.0), 16000);
    ASSERT_TRUE(stream.start());
    std::atomic<std::uint64_t> pulled{0};
    std::atomic<std::uint64_t> odd{0};
    std::atomic<bool> stopping{false};
    std::thread device([&] {
        std::vector<std::int16_t> block(320);
        while (!stopping.load()) {
            const std::uint64_t got = stream.pull(block);
            if (got > 320) {
                ++odd;
            }
            if (got != 0) {
                ++pulled;
            }
        }
    });
    bool flowing = true;
    for (int seek = 0; seek < 100 && flowing; ++seek) {
        stream.seek(static_cast<std::uint64_t>(seek % 7) * 250);
        const std::uint64_t before = pulled.load();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (pulled.load() < before + 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        flowing = pulled.load() >= before + 2;
    }
    stopping = true;
    device.join();
    EXPECT_TRUE(flowing) << "the stream stalled after a seek";
    EXPECT_EQ(odd.load(), 0U);
}

}  // namespace
}  // namespace tovalin::media
