#include "tovalin/media/mp3_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"

namespace tovalin::media {
namespace {

using core::testing::TemporaryFolder;
using testing::toneOf;
using testing::writeBytes;
using testing::writeMp3;

struct DecoderShape {
    std::uint32_t rate;
    std::uint32_t channels;
    std::size_t frames;
};

class Mp3DecoderShapeTest : public ::testing::TestWithParam<DecoderShape> {
protected:
    TemporaryFolder folder{"tovalin-mp3-decoder"};
};

// Frame counts that are not a multiple of an MP3 frame, so the encoder's padding must be cut away.
TEST_P(Mp3DecoderShapeTest, CountsExactlyTheFramesWrittenAndSeeksToTheSample) {
    const DecoderShape& shape = GetParam();
    const auto path = folder.path() / "tones.mp3";
    const auto near = toneOf(440.0, 0.3, shape.rate, shape.frames);
    const auto far = shape.channels == 2 ? toneOf(1000.0, 0.3, shape.rate, shape.frames) : std::vector<std::int16_t>{};
    writeMp3(path, shape.rate, near, far);

    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(path), DecoderStatus::ok);
    EXPECT_EQ(decoder.sampleRate(), shape.rate);
    EXPECT_EQ(decoder.channels(), shape.channels);
    EXPECT_EQ(decoder.frames(), shape.frames);

    std::vector<std::int16_t> reference;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(path, reference, info), DecoderStatus::ok);
    EXPECT_EQ(info, (Mp3Info{shape.rate, shape.channels, shape.frames}));
    ASSERT_EQ(reference.size(), shape.frames * shape.channels);

    // Every seek lands on the very sample a whole decode has there, backwards as well as forwards.
    const std::size_t frameLength = shape.rate >= 32000 ? 1152 : 576;
    for (const std::size_t at : {shape.frames / 2, std::size_t{1}, frameLength - 1, frameLength, frameLength * 3 + 17,
                                 std::size_t{0}, shape.frames - 300}) {
        ASSERT_EQ(decoder.seek(at), DecoderStatus::ok) << at;
        std::vector<std::int16_t> piece(300 * shape.channels);
        ASSERT_EQ(decoder.read(piece), piece.size()) << at;
        const std::span<const std::int16_t> expected(reference.data() + at * shape.channels, piece.size());
        EXPECT_EQ(testing::offByMoreThanRounding(piece, expected), 0U) << "seek to " << at;
    }

    // At the end reads give nothing until a seek.
    ASSERT_EQ(decoder.seek(shape.frames - 10), DecoderStatus::ok);
    std::vector<std::int16_t> rest(1000 * shape.channels);
    EXPECT_EQ(decoder.read(rest), 10 * shape.channels);
    EXPECT_EQ(decoder.read(rest), 0U);
    EXPECT_EQ(decoder.read(rest), 0U);
    ASSERT_EQ(decoder.seek(0), DecoderStatus::ok);
    EXPECT_EQ(decoder.read(rest), rest.size());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Mp3DecoderShapeTest,
                         ::testing::Values(DecoderShape{8000, 1, 8000 * 2 + 77}, DecoderShape{16000, 1, 16000 * 3 + 123},
                                           DecoderShape{16000, 2, 16000 * 2 + 5}, DecoderShape{44100, 2, 44100 + 1001},
                                           DecoderShape{48000, 1, 48000 + 1}));

class Mp3DecoderTest : public ::testing::Test {
protected:
    TemporaryFolder folder{"tovalin-mp3-decoder"};
};

TEST_F(Mp3DecoderTest, EachChannelOfADualChannelFileKeepsItsOwnSide) {
    const auto path = folder.path() / "call.mp3";
    constexpr std::uint32_t rate = 16000;
    writeMp3(path, rate, toneOf(440.0, 0.3, rate, rate * 2), toneOf(1000.0, 0.3, rate, rate * 2));

    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    Mp3Info info;
    ASSERT_EQ(decodeMp3Channel(path, 0, near, info), DecoderStatus::ok);
    ASSERT_EQ(decodeMp3Channel(path, 1, far, info), DecoderStatus::ok);
    ASSERT_EQ(near.size(), info.frames);
    ASSERT_EQ(far.size(), info.frames);
    EXPECT_GT(sip::testing::toneShare(near, 440.0, rate), 0.9);
    EXPECT_LT(sip::testing::toneShare(near, 1000.0, rate), 0.05);
    EXPECT_GT(sip::testing::toneShare(far, 1000.0, rate), 0.9);
    EXPECT_LT(sip::testing::toneShare(far, 440.0, rate), 0.05);

    std::vector<std::int16_t> none{1, 2, 3};
    EXPECT_EQ(decodeMp3Channel(path, 2, none, info), DecoderStatus::failed);
    EXPECT_TRUE(none.empty());
    const auto mono = folder.path() / "mono.mp3";
    writeMp3(mono, rate, toneOf(440.0, 0.3, rate, rate));
    EXPECT_EQ(decodeMp3Channel(mono, 1, none, info), DecoderStatus::failed);
    EXPECT_TRUE(none.empty());
}

TEST_F(Mp3DecoderTest, FilesThatAreNotMp3ReadAsMalformedAndAbsentOnesAsMissing) {
    const auto good = folder.path() / "good.mp3";
    writeMp3(good, 16000, toneOf(440.0, 0.3, 16000, 16000 * 4));
    const std::string whole = core::testing::readFile(good);

    std::vector<std::pair<std::string, std::string>> files{
        {"empty.mp3", ""},
        {"notes.mp3", std::string(2000, 'x') + "This is a text file with an MP3 name.\n"},
        {"header-only.mp3", whole.substr(0, 100)},
    };
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        std::mt19937 random(seed);
        std::string bytes(64 * 1024, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random() & 0xFF);
        }
        files.emplace_back("random-" + std::to_string(seed) + ".mp3", bytes);
    }
    for (const auto& [name, bytes] : files) {
        const auto path = folder.path() / name;
        writeBytes(path, bytes);
        Mp3Decoder decoder;
        EXPECT_EQ(decoder.open(path), DecoderStatus::malformed) << name << " opened with " << decoder.frames() << " frames";
        EXPECT_FALSE(decoder.isOpen()) << name;
        EXPECT_EQ(decoder.frames(), 0U) << name;
        std::vector<std::int16_t> samples{1};
        Mp3Info info{1, 1, 1};
        EXPECT_EQ(decodeMp3(path, samples, info), DecoderStatus::malformed) << name;
        EXPECT_TRUE(samples.empty());
        EXPECT_EQ(info, Mp3Info{});
    }

    Mp3Decoder decoder;
    EXPECT_EQ(decoder.open(folder.path() / "absent.mp3"), DecoderStatus::missing);
    EXPECT_EQ(decoder.seek(0), DecoderStatus::failed);
    std::vector<std::int16_t> samples(10);
    EXPECT_EQ(decoder.read(samples), 0U);
}

TEST_F(Mp3DecoderTest, ATruncatedFileGivesWhatItHolds) {
    const auto path = folder.path() / "cut.mp3";
    constexpr std::uint32_t rate = 16000;
    const auto tone = toneOf(440.0, 0.3, rate, rate * 4);
    writeMp3(path, rate, tone);
    const std::string whole = core::testing::readFile(path);
    writeBytes(path, whole.substr(0, whole.size() / 2));

    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(path, samples, info), DecoderStatus::ok);
    EXPECT_EQ(samples.size(), info.frames);
    EXPECT_GT(info.frames, tone.size() / 3);
    EXPECT_LT(info.frames, tone.size() * 2 / 3);
    EXPECT_GT(sip::testing::toneShare(samples, 440.0, rate), 0.9);
}

TEST_F(Mp3DecoderTest, AStreamThatChangesShapePartWayKeepsTheFirstShape) {
    constexpr std::uint32_t rate = 16000;
    const auto first = folder.path() / "first.mp3";
    const auto second = folder.path() / "second.mp3";
    writeMp3(first, rate, toneOf(440.0, 0.3, rate, rate * 2));
    writeMp3(second, rate, toneOf(1000.0, 0.3, rate, rate * 2), toneOf(1000.0, 0.3, rate, rate * 2));
    const auto joined = folder.path() / "joined.mp3";
    writeBytes(joined, core::testing::readFile(first) + core::testing::readFile(second));

    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(joined, samples, info), DecoderStatus::ok);
    EXPECT_EQ(info.channels, 1U);
    EXPECT_EQ(info.sampleRate, rate);
    ASSERT_GE(samples.size(), rate * 2);
    EXPECT_GT(sip::testing::toneShare(std::span<const std::int16_t>(samples).first(rate), 440.0, rate), 0.9);
}

TEST_F(Mp3DecoderTest, AnEmptySpanReadsNothingAndDoesNotMove) {
    const auto path = folder.path() / "tone.mp3";
    writeMp3(path, 16000, toneOf(440.0, 0.3, 16000, 16000));
    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(path), DecoderStatus::ok);
    EXPECT_EQ(decoder.read({}), 0U);
    std::vector<std::int16_t> all(16000);
    EXPECT_EQ(decoder.read(all), 16000U);
    decoder.close();
    EXPECT_FALSE(decoder.isOpen());
    EXPECT_EQ(decoder.frames(), 0U);
}

TEST(DecoderStatusText, NamesEveryStatusAndFailedOutsideTheTable) {
    EXPECT_EQ(toString(DecoderStatus::ok), "ok");
    EXPECT_EQ(toString(DecoderStatus::missing), "missing");
    EXPECT_EQ(toString(DecoderStatus::malformed), "malformed");
    EXPECT_EQ(toString(DecoderStatus::failed), "failed");
    EXPECT_EQ(toString(static_cast<DecoderStatus>(4)), "failed");
}

}  // namespace
}  // namespace tovalin::media
