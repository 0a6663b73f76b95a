#include "tovalin/media/mp3_encoder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "mp3_reading.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"
#include "tovalin/media/sound_tags.h"

namespace tovalin::media {
namespace {

using core::EncoderSettings;
using core::EncoderStatus;
using core::testing::modeOf;
using core::testing::TemporaryFolder;
using sip::testing::toneShare;
using testing::decodeMp3;
using testing::DecodedMp3;
using testing::FileSizeLimit;
using testing::sine;

constexpr double kNearHz = 440.0;
constexpr double kFarHz = 1000.0;

// Samples per channel in one MP3 frame at the rate: MPEG-1 above 24 kHz, MPEG-2 and 2.5 below.
std::size_t frameLength(std::uint32_t rate) {
    return rate >= 32000 ? 1152 : 576;
}

// Writes the two tones for the seconds, in pieces as the timeline writer hands them over.
EncoderStatus writeTones(Mp3Encoder& encoder, std::uint32_t rate, double seconds, std::size_t piece) {
    const auto count = static_cast<std::size_t>(rate * seconds);
    const std::vector<std::int16_t> near = sine(kNearHz, rate, count);
    const std::vector<std::int16_t> far = sine(kFarHz, rate, count);
    for (std::size_t at = 0; at < count; at += piece) {
        const std::size_t n = std::min(piece, count - at);
        const EncoderStatus status =
            encoder.write(std::span(near).subspan(at, n), std::span(far).subspan(at, n));
        if (status != EncoderStatus::ok) {
            return status;
        }
    }
    return EncoderStatus::ok;
}

struct Shape {
    std::uint32_t rate;
    std::uint32_t channels;
    std::size_t piece;
};

class Mp3EncoderShapeTest : public ::testing::TestWithParam<Shape> {
protected:
    TemporaryFolder folder{"tovalin-mp3"};
};

TEST_P(Mp3EncoderShapeTest, DecodesToTheSameLengthRateChannelsAndTonesPerChannel) {
    const Shape& shape = GetParam();
    const auto path = folder.path() / "2024" / "03" / "05" / "call.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {shape.rate, shape.channels, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, shape.rate, 3.0, shape.piece), EncoderStatus::ok);
    EXPECT_GT(encoder.bytes(), 0U);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);

    // Only the final name is left, private to this user, in folders private to this user.
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(Mp3Encoder::partialPathOf(path)));
    EXPECT_EQ(encoder.bytes(), std::filesystem::file_size(path));
    EXPECT_EQ(modeOf(path), 0600U);
    EXPECT_EQ(modeOf(path.parent_path()), 0700U);
    EXPECT_EQ(modeOf(folder.path() / "2024"), 0700U);

    const DecodedMp3 decoded = decodeMp3(path);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.rate, static_cast<long>(shape.rate));
    ASSERT_EQ(decoded.channels, static_cast<int>(shape.channels));
    const auto written = static_cast<std::ptrdiff_t>(shape.rate * 3);
    EXPECT_LE(std::abs(static_cast<std::ptrdiff_t>(decoded.length()) - written),
              static_cast<std::ptrdiff_t>(frameLength(shape.rate)))
        << decoded.length();
    EXPECT_TRUE(testing::hasXingHeader(path));
    EXPECT_EQ(decoded.vbr, MPG123_ABR);
    EXPECT_EQ(decoded.abrKbps, static_cast<int>(32 * shape.channels));
    EXPECT_EQ(decoded.mode, shape.channels == 1 ? MPG123_M_MONO : MPG123_M_DUAL);

    // A second in the middle, clear of the encoder's start and end.
    const auto middle = [&](const std::vector<std::int16_t>& samples) {
        return std::span<const std::int16_t>(samples).subspan(shape.rate, shape.rate);
    };
    const std::vector<std::int16_t> near = decoded.channel(0);
    EXPECT_GT(toneShare(middle(near), kNearHz, shape.rate), 0.9);
    EXPECT_LT(toneShare(middle(near), kFarHz, shape.rate), 0.01);
    if (shape.channels == 2) {
        const std::vector<std::int16_t> far = decoded.channel(1);
        EXPECT_GT(toneShare(middle(far), kFarHz, shape.rate), 0.9);
        EXPECT_LT(toneShare(middle(far), kNearHz, shape.rate), 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Mp3EncoderShapeTest,
                         ::testing::Values(Shape{16000, 2, 3200}, Shape{16000, 1, 16000}, Shape{48000, 2, 16000},
                                           Shape{8000, 1, 160}, Shape{16000, 2, 48000}),
                         [](const ::testing::TestParamInfo<Shape>& row) {
                             return std::to_string(row.param.rate) + "Hz" + std::to_string(row.param.channels) +
                                    "Channels" + std::to_string(row.param.piece);
                         });

class Mp3EncoderTest : public ::testing::Test {
protected:
    TemporaryFolder folder{"tovalin-mp3"};
};

TEST_F(Mp3EncoderTest, AShortOrEmptyFarSpanIsSilenceAndAnEmptyNearSpanWritesNothing) {
    const auto path = folder.path() / "near-only.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    const std::vector<std::int16_t> near = sine(kNearHz, 16000, 32000);
    const std::vector<std::int16_t> far = sine(kFarHz, 16000, 32000);
    EXPECT_EQ(encoder.write({}, far), EncoderStatus::ok);
    EXPECT_EQ(encoder.bytes(), 0U);
    EXPECT_EQ(encoder.write(near, {}), EncoderStatus::ok);
    EXPECT_EQ(encoder.write(near, std::span(far).first(100)), EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);

    const DecodedMp3 decoded = decodeMp3(path);
    ASSERT_EQ(decoded.channels, 2);
    const std::vector<std::int16_t> left = decoded.channel(0);
    const std::vector<std::int16_t> right = decoded.channel(1);
    EXPECT_GT(toneShare(std::span(left).subspan(8000, 16000), kNearHz, 16000), 0.9);
    EXPECT_LT(testing::rms(std::span(right).subspan(8000, 16000)), 50.0);
    EXPECT_LT(testing::rms(std::span(right).subspan(40000, 16000)), 50.0);
}

TEST_F(Mp3EncoderTest, AMonoFileIgnoresTheFarSpan) {
    const auto path = folder.path() / "stem.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 1, 32}), EncoderStatus::ok);
    const std::vector<std::int16_t> near = sine(kNearHz, 16000, 32000);
    const std::vector<std::int16_t> far = sine(kFarHz, 16000, 64000);
    EXPECT_EQ(encoder.write(near, far), EncoderStatus::ok);
    EXPECT_EQ(encoder.write(near, std::span(far).first(10)), EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    const DecodedMp3 decoded = decodeMp3(path);
    ASSERT_EQ(decoded.channels, 1);
    EXPECT_NEAR(static_cast<double>(decoded.length()), 64000.0, 576.0);
    EXPECT_GT(toneShare(std::span(decoded.samples).subspan(8000, 48000), kNearHz, 16000), 0.9);
}

TEST_F(Mp3EncoderTest, OutOfOrderCallsFailAndFinishTwiceChangesNothing) {
    const auto path = folder.path() / "order.mp3";
    const std::vector<std::int16_t> near = sine(kNearHz, 16000, 3200);
    Mp3Encoder closed;
    EXPECT_EQ(closed.write(near, near), EncoderStatus::failed);
    EXPECT_EQ(closed.finish(), EncoderStatus::failed);
    EXPECT_EQ(closed.bytes(), 0U);

    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    ASSERT_EQ(encoder.write(near, near), EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    const std::uint64_t size = encoder.bytes();
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_EQ(encoder.write(near, near), EncoderStatus::failed);
    EXPECT_EQ(encoder.bytes(), size);
    EXPECT_EQ(std::filesystem::file_size(path), size);
}

TEST_F(Mp3EncoderTest, BadSettingsFailAndMakeNothing) {
    for (const EncoderSettings& settings : {EncoderSettings{16000, 3, 32}, EncoderSettings{16000, 0, 32},
                                            EncoderSettings{0, 2, 32}}) {
        Mp3Encoder encoder;
        const auto path = folder.path() / "never" / "bad.mp3";
        EXPECT_EQ(encoder.open(path, settings), EncoderStatus::failed);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "never"));
    }
}

TEST_F(Mp3EncoderTest, AFolderThatCannotBeMadeOrWrittenIsUnwritable) {
    const auto file = folder.path() / "plain";
    core::testing::writeFile(file, "not a folder");
    Mp3Encoder encoder;
    EXPECT_EQ(encoder.open(file / "call.mp3", {16000, 2, 32}), EncoderStatus::unwritable);
    EXPECT_EQ(encoder.open(file / "deeper" / "call.mp3", {16000, 2, 32}), EncoderStatus::unwritable);
    // A folder nobody may create files in, whoever runs the test.
    EXPECT_EQ(encoder.open("/proc/call.mp3", {16000, 2, 32}), EncoderStatus::unwritable);
    EXPECT_EQ(encoder.write(sine(kNearHz, 16000, 320), {}), EncoderStatus::failed);
}

TEST_F(Mp3EncoderTest, OpeningAgainLeavesTheFirstFileUnfinishedUnderItsPartialName) {
    const auto first = folder.path() / "first.mp3";
    const auto second = folder.path() / "second.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(first, {16000, 2, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, 16000, 1.0, 16000), EncoderStatus::ok);
    ASSERT_EQ(encoder.open(second, {16000, 1, 32}), EncoderStatus::ok);
    EXPECT_EQ(encoder.bytes(), 0U);
    ASSERT_EQ(writeTones(encoder, 16000, 1.0, 16000), EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(Mp3Encoder::partialPathOf(first)));
    EXPECT_EQ(decodeMp3(second).channels, 1);
}

// A new file that cannot be opened leaves the one being written open: it goes on and finishes whole.
TEST_F(Mp3EncoderTest, AnOpenThatFailsKeepsTheFileBeingWritten) {
    const auto path = folder.path() / "kept.mp3";
    const auto plain = folder.path() / "plain";
    core::testing::writeFile(plain, "not a folder");
    const auto folderInTheWay = folder.path() / "folder.mp3";
    std::filesystem::create_directory(Mp3Encoder::partialPathOf(folderInTheWay));
    const auto heldElsewhere = folder.path() / "held.mp3";
    Mp3Encoder otherWriter;
    ASSERT_EQ(otherWriter.open(heldElsewhere, {16000, 1, 32}), EncoderStatus::ok);
    struct Row {
        std::filesystem::path path;
        EncoderSettings settings;
        EncoderStatus expected;
    };
    const std::vector<Row> rows = {
        {folder.path() / "bad.mp3", {16000, 3, 32}, EncoderStatus::failed},
        {plain / "call.mp3", {16000, 2, 32}, EncoderStatus::unwritable},
        {folderInTheWay, {16000, 2, 32}, EncoderStatus::unwritable},
        {heldElsewhere, {16000, 2, 32}, EncoderStatus::unwritable},
    };

    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, 16000, 1.0, 16000), EncoderStatus::ok);
    for (const Row& row : rows) {
        EXPECT_EQ(encoder.open(row.path, row.settings), row.expected) << row.path;
        EXPECT_EQ(writeTones(encoder, 16000, 1.0, 16000), EncoderStatus::ok) << row.path;
    }
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    const DecodedMp3 decoded = decodeMp3(path);
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_NEAR(static_cast<double>(decoded.length()), 5.0 * 16000, 576.0);
    EXPECT_FALSE(std::filesystem::exists(Mp3Encoder::partialPathOf(path)));
}

// Opening the name being written again starts it afresh: the encoder's own lock does not refuse it.
TEST_F(Mp3EncoderTest, OpeningTheSameNameAgainStartsItAfresh) {
    const auto path = folder.path() / "again.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, 16000, 3.0, 16000), EncoderStatus::ok);
    ASSERT_EQ(encoder.open(path, {16000, 1, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, 16000, 1.0, 16000), EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    const DecodedMp3 decoded = decodeMp3(path);
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_NEAR(static_cast<double>(decoded.length()), 16000.0, 576.0);
}

TEST_F(Mp3EncoderTest, AnEncoderDroppedUnfinishedLeavesNothingUnderTheFinalName) {
    const auto path = folder.path() / "crashed.mp3";
    {
        Mp3Encoder encoder;
        ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
        ASSERT_EQ(writeTones(encoder, 16000, 2.0, 16000), EncoderStatus::ok);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(Mp3Encoder::partialPathOf(path)), 0U);
}

// A full disk ends the file at the last frame that fitted, under its own name: a player reads what
// was written, and nothing after the write that did not fit.
TEST_F(Mp3EncoderTest, AFullDiskIsNoRoomAndKeepsWhatFittedAsAPlayableFileUnderItsName) {
    const auto path = folder.path() / "full.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    EncoderStatus status = EncoderStatus::ok;
    EncoderStatus ended = EncoderStatus::ok;
    {
        const FileSizeLimit limit(20000);
        ASSERT_TRUE(limit.set());
        // 64 kbit/s for ten seconds is about 80000 bytes.
        status = writeTones(encoder, 16000, 10.0, 16000);
        ended = encoder.finish();
    }
    EXPECT_EQ(status, EncoderStatus::noRoom);
    EXPECT_EQ(ended, EncoderStatus::noRoom);
    EXPECT_FALSE(std::filesystem::exists(Mp3Encoder::partialPathOf(path)));
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto size = std::filesystem::file_size(path);
    EXPECT_LE(size, 20000U);
    EXPECT_EQ(encoder.bytes(), size);
    const DecodedMp3 decoded = decodeMp3(path);
    ASSERT_TRUE(decoded.error.empty()) << decoded.error;
    const double seconds = static_cast<double>(decoded.length()) / 16000.0;
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 10.0);
}

TEST_F(Mp3EncoderTest, RunningOutOfRoomWhileFinishingIsNoRoomAndKeepsTheFramesWritten) {
    const auto path = folder.path() / "almost.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, 16000, 2.0, 16000), EncoderStatus::ok);
    EncoderStatus ended = EncoderStatus::ok;
    {
        // Nothing more fits: LAME's last frames fail on the way out.
        const FileSizeLimit limit(static_cast<rlim_t>(std::filesystem::file_size(Mp3Encoder::partialPathOf(path))));
        ASSERT_TRUE(limit.set());
        ended = encoder.finish();
    }
    EXPECT_EQ(ended, EncoderStatus::noRoom);
    ASSERT_TRUE(std::filesystem::exists(path));
    const DecodedMp3 decoded = decodeMp3(path);
    ASSERT_TRUE(decoded.error.empty()) << decoded.error;
    EXPECT_NEAR(static_cast<double>(decoded.length()) / 16000.0, 2.0, 0.25);
}

// Each frame reaches the file as it is made: a writer that dies leaves all but what LAME still holds.
TEST_F(Mp3EncoderTest, WhatWasWrittenIsInTheFileWhileItIsStillOpen) {
    const auto path = folder.path() / "open.mp3";
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(path, {16000, 2, 32}), EncoderStatus::ok);
    ASSERT_EQ(writeTones(encoder, 16000, 3.0, 1600), EncoderStatus::ok);
    const auto partial = Mp3Encoder::partialPathOf(path);
    EXPECT_EQ(std::filesystem::file_size(partial), encoder.bytes());
    const DecodedMp3 decoded = decodeMp3(partial);
    ASSERT_TRUE(decoded.error.empty()) << decoded.error;
    // LAME holds back its look-ahead and the frame it is filling: a little over one frame.
    EXPECT_GT(static_cast<double>(decoded.length()) / 16000.0, 3.0 - 0.15);
}

// The far end's number and name go into the file's own tag, as they were given or cut to what a tag
// holds, and come back from it, while the file still plays whole with its header frame; a file of
// no tag, or of another program's, gives none back.
TEST_F(Mp3EncoderTest, TheFileKeepsWhoTheConversationWasWithInItsTagAndStillPlaysWhole) {
    const std::string longName = std::string(255, 'a') + "\xC3\xA9" + std::string(40, 'b');
    struct Row {
        std::string label;
        SoundTags given;
        SoundTags read;
    };
    const std::vector<Row> rows = {
        {"plain", {"+442079460000", "Ada Lovelace"}, {"+442079460000", "Ada Lovelace"}},
        {"number only", {"201", ""}, {"201", ""}},
        {"a NUL and a long name cut at a character",
         {std::string("20\0"
                      "1",
                      4),
          longName},
         {"201", std::string(255, 'a')}},
        {"nobody", {"", ""}, {"", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const auto path = folder.path() / (row.label + ".mp3");
        Mp3Encoder encoder;
        core::EncoderSettings settings{16000, 2, 32};
        settings.number = row.given.number;
        settings.name = row.given.name;
        ASSERT_EQ(encoder.open(path, settings), EncoderStatus::ok);
        ASSERT_EQ(writeTones(encoder, 16000, 1.0, 16000), EncoderStatus::ok);
        ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
        EXPECT_EQ(encoder.bytes(), std::filesystem::file_size(path));
        EXPECT_EQ(readSoundTags(path), row.read);
        const DecodedMp3 decoded = decodeMp3(path);
        ASSERT_EQ(decoded.error, "");
        EXPECT_LE(std::abs(static_cast<std::ptrdiff_t>(decoded.length()) - 16000),
                  static_cast<std::ptrdiff_t>(frameLength(16000)));
        EXPECT_TRUE(testing::hasXingHeader(path));
    }

    // Another program's tag, a tag cut short and one whose frame runs past its end give nothing.
    std::string foreign = id3TagOf({"7", "x"});
    foreign.replace(foreign.find("number"), 6, "NUMBER");
    const std::string cut = id3TagOf({"201", "Ada"}).substr(0, 16);
    std::string overlong = id3TagOf({"201", ""});
    overlong[17] = 0x7F;
    for (const std::string& bytes : {foreign, cut, overlong, std::string("ID3")}) {
        const auto path = folder.path() / "outside.mp3";
        core::testing::writeFile(path, bytes + std::string(4096, '\xFF'));
        EXPECT_EQ(readSoundTags(path).number, "") << bytes.size();
    }
    EXPECT_EQ(readSoundTags(folder.path() / "none.mp3"), SoundTags{});
}

}  // namespace
}  // namespace tovalin::media
