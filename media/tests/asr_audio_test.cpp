#include "tovalin/media/asr_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"
#include "tovalin/core/speech/transcription_plan.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/media/wav_files.h"
#include "tovalin/media/waveform.h"

namespace tovalin::media {
namespace {

using core::AsrInput;
using core::PreparedAudio;
using core::SpeechSpan;
using core::testing::entriesStartingWith;
using core::testing::readFile;
using core::testing::TemporaryFolder;
using testing::FileSizeLimit;
using testing::toneOf;
using testing::writeBytes;
using testing::writeMp3;

constexpr std::uint32_t kRate = 16000;

class AsrAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeMp3(call, kRate, toneOf(440.0, 0.3, kRate, kRate * 3), toneOf(1000.0, 0.3, kRate, kRate * 3));
        Mp3Info info;
        ASSERT_EQ(decodeMp3(call, reference, info), DecoderStatus::ok);
        ASSERT_EQ(info.frames, kRate * 3);
    }

    AsrInput pieceOf(std::string contentType, std::int64_t from, std::int64_t length,
                     std::optional<std::uint32_t> channel = std::nullopt) const {
        AsrInput input;
        input.file = call;
        input.content_type = std::move(contentType);
        input.from_ms = from;
        input.length_ms = length;
        input.channel = channel;
        input.rewrite = true;
        return input;
    }

    // The samples of the reference decode from a frame on: one channel, or every channel.
    std::vector<std::int16_t> referenceFrom(std::size_t frame, std::size_t frames, std::optional<std::uint32_t> channel) const {
        std::vector<std::int16_t> samples;
        for (std::size_t at = frame; at < frame + frames; ++at) {
            for (std::uint32_t c = 0; c < 2; ++c) {
                if (!channel || *channel == c) {
                    samples.push_back(reference[at * 2 + c]);
                }
            }
        }
        return samples;
    }

    std::vector<std::filesystem::path> workFiles() const {
        return std::filesystem::exists(work) ? entriesStartingWith(work, "") : std::vector<std::filesystem::path>{};
    }

    TemporaryFolder folder{"tovalin-asr-audio"};
    std::filesystem::path call = folder.path() / "2025" / "06" / "01" / "call.mp3";
    std::filesystem::path work = folder.path() / "scratch";
    std::vector<std::int16_t> reference;
};

TEST_F(AsrAudioTest, AWavPieceHoldsExactlyTheSamplesOfThatPartAndChannel) {
    const struct {
        std::int64_t from;
        std::int64_t length;
        std::optional<std::uint32_t> channel;
        std::size_t firstFrame;
        std::size_t frames;
    } rows[] = {
        {0, 0, 1u, 0, kRate * 3},              // the far side, whole
        {1000, 500, std::nullopt, kRate, kRate / 2},  // both sides of a half second
        {2500, 5000, 0u, kRate * 5 / 2, kRate / 2},   // the near side to the end
        {1, 1, 1u, 16, 16},                     // one millisecond
    };
    const auto preparer = makeAsrPreparer(work);
    for (const auto& row : rows) {
        const PreparedAudio prepared = preparer(pieceOf("audio/wav", row.from, row.length, row.channel));
        ASSERT_EQ(prepared.error, "") << row.from;
        EXPECT_TRUE(prepared.temporary);
        EXPECT_EQ(prepared.file.parent_path(), work);
        EXPECT_EQ(prepared.file.extension(), ".wav");
        EXPECT_EQ(prepared.file.filename().string().rfind("asr-", 0), 0U);

        const std::string bytes = readFile(prepared.file);
        const std::uint32_t channels = row.channel ? 1 : 2;
        const std::vector<std::int16_t> expected = referenceFrom(row.firstFrame, row.frames, row.channel);
        ASSERT_EQ(bytes.size(), 44 + expected.size() * 2) << row.from;
        std::vector<std::int16_t> samples;
        WavInfo info;
        ASSERT_EQ(decodeWav(prepared.file, samples, info), DecoderStatus::ok);
        EXPECT_EQ(info, (WavInfo{kRate, channels, row.frames}));
        EXPECT_EQ(testing::offByMoreThanRounding(samples, expected), 0U) << row.from;
        std::filesystem::remove(prepared.file);
    }
}

TEST_F(AsrAudioTest, AnyOtherMediaTypeGetsAnMp3OfThePiece) {
    for (const std::string type : {"audio/mpeg", "audio/x-wav", ""}) {
        const PreparedAudio prepared = prepareAsrAudio(pieceOf(type, 1000, 1000, 1u), work);
        ASSERT_EQ(prepared.error, "") << type;
        EXPECT_EQ(prepared.file.extension(), ".mp3") << type;
        std::vector<std::int16_t> far;
        Mp3Info info;
        ASSERT_EQ(decodeMp3(prepared.file, far, info), DecoderStatus::ok);
        EXPECT_EQ(info, (Mp3Info{kRate, 1, kRate}));
        EXPECT_GT(sip::testing::toneShare(far, 1000.0, kRate), 0.9);
    }
    const PreparedAudio both = prepareAsrAudio(pieceOf("audio/mpeg", 0, 0), work);
    ASSERT_EQ(both.error, "");
    std::vector<std::int16_t> near;
    Mp3Info info;
    ASSERT_EQ(decodeMp3Channel(both.file, 0, near, info), DecoderStatus::ok);
    EXPECT_EQ(info, (Mp3Info{kRate, 2, kRate * 3}));
    EXPECT_GT(sip::testing::toneShare(near, 440.0, kRate), 0.9);
    EXPECT_EQ(workFiles().size(), 4U) << "nothing but the finished pieces";
}

TEST_F(AsrAudioTest, ARecordingThatNeedsNoRewritingGoesAsItIs) {
    AsrInput input = pieceOf("audio/wav", 500, 100, 5u);
    input.file = folder.path() / "not-even-there.mp3";
    input.rewrite = false;
    EXPECT_EQ(prepareAsrAudio(input, work), (PreparedAudio{input.file, false, ""}));
    EXPECT_FALSE(std::filesystem::exists(work));
}

TEST_F(AsrAudioTest, RefusalsNameWhyAndLeaveNoWorkFile) {
    writeBytes(folder.path() / "notes.mp3", "a text file");
    writeBytes(folder.path() / "blocker", "a file where a folder should be");
    const auto inputFor = [&](std::filesystem::path file, std::int64_t from, std::optional<std::uint32_t> channel) {
        AsrInput input = pieceOf("audio/wav", from, 0, channel);
        input.file = std::move(file);
        return input;
    };
    const struct {
        AsrInput input;
        std::filesystem::path work;
        std::string error;
    } rows[] = {
        {inputFor({}, 0, {}), work, "there is no file to send"},
        {inputFor(folder.path() / "absent.mp3", 0, {}), work, "the recording would not open: missing"},
        {inputFor(folder.path() / "notes.mp3", 0, {}), work, "the recording would not open: malformed"},
        {inputFor(call, 0, 2u), work, "the recording does not have the channel this request wants"},
        {inputFor(call, 3000, {}), work, "there is no audio in the part of the recording this request wants"},
        {inputFor(call, 60000, 0u), work, "there is no audio in the part of the recording this request wants"},
        {inputFor(call, 0, {}), "/proc/self", "the audio could not be written"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(prepareAsrAudio(row.input, row.work), (PreparedAudio{{}, false, row.error})) << row.error;
    }
    AsrInput mp3 = inputFor(call, 0, {});
    mp3.content_type = "audio/mpeg";
    EXPECT_EQ(prepareAsrAudio(mp3, "/proc/self").error, "the audio could not be written: unwritable");
    const PreparedAudio nowhere = prepareAsrAudio(mp3, folder.path() / "blocker" / "scratch");
    EXPECT_EQ(nowhere.error.rfind("nowhere to write the audio: ", 0), 0U) << nowhere.error;
    EXPECT_GT(nowhere.error.size(), std::string("nowhere to write the audio: ").size());
    EXPECT_TRUE(workFiles().empty());
}

TEST_F(AsrAudioTest, AWriteThatRunsOutOfRoomLeavesNoPartialWorkFile) {
    std::filesystem::create_directories(work);
    for (const std::string type : {"audio/wav", "audio/mpeg"}) {
        PreparedAudio prepared;
        {
            const FileSizeLimit limit(4000);
            ASSERT_TRUE(limit.set());
            prepared = prepareAsrAudio(pieceOf(type, 0, 0), work);
        }
        EXPECT_TRUE(prepared.error == "the audio could not be written" || prepared.error == "the audio could not be closed")
            << type << ": " << prepared.error;
        EXPECT_TRUE(prepared.file.empty());
        EXPECT_TRUE(workFiles().empty()) << type;
    }
}

TEST_F(AsrAudioTest, MakingThePreparerClearsWorkFilesADayOld) {
    std::filesystem::create_directories(work);
    const auto now = std::filesystem::file_time_type::clock::now();
    const struct {
        std::string name;
        std::chrono::hours age;
        bool stays;
    } rows[] = {
        {"asr-old.mp3", std::chrono::hours(30), false},
        {"asr-old.wav", std::chrono::hours(25), false},
        {"asr-cut.mp3.partial", std::chrono::hours(48), false},
        {"asr-recent.mp3", std::chrono::hours(23), true},
        {"someone-elses.mp3", std::chrono::hours(100), true},
    };
    for (const auto& row : rows) {
        writeBytes(work / row.name, "audio");
        std::filesystem::last_write_time(work / row.name, now - row.age);
    }
    std::filesystem::create_directory(work / "asr-folder");
    std::filesystem::last_write_time(work / "asr-folder", now - std::chrono::hours(100));

    const auto preparer = makeAsrPreparer(work);
    for (const auto& row : rows) {
        EXPECT_EQ(std::filesystem::exists(work / row.name), row.stays) << row.name;
    }
    EXPECT_TRUE(std::filesystem::exists(work / "asr-folder"));
    EXPECT_EQ(preparer(pieceOf("audio/wav", 0, 100)).error, "");
    EXPECT_EQ(sweepWorkFolder(folder.path() / "absent", now), 0U);
}

TEST_F(AsrAudioTest, ThePcmReaderAveragesTheChannelsAndResamples) {
    const auto reader = makePcmReader();
    std::vector<std::int16_t> samples{7};
    ASSERT_TRUE(reader(call, kRate, samples));
    ASSERT_EQ(samples.size(), kRate * 3);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        ASSERT_EQ(samples[frame], (reference[frame * 2] + reference[frame * 2 + 1]) / 2) << frame;
    }

    ASSERT_TRUE(reader(call, 8000, samples));
    EXPECT_NEAR(static_cast<double>(samples.size()), 8000.0 * 3, 2.0);
    EXPECT_GT(sip::testing::toneShare(samples, 440.0, 8000), 0.3);
    EXPECT_GT(sip::testing::toneShare(samples, 1000.0, 8000), 0.3);

    EXPECT_FALSE(reader(call, 0, samples));
    EXPECT_TRUE(samples.empty());
    EXPECT_FALSE(reader(folder.path() / "absent.mp3", kRate, samples));
}

TEST_F(AsrAudioTest, TheRehearsalReaderHandsOverBothSidesASecondAtATime) {
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    std::vector<std::int16_t> far;
    ASSERT_TRUE(readSidesForRehearsal(call, 8000, [&](std::span<const std::int16_t> n, std::span<const std::int16_t> f) {
        blocks.emplace_back(n.size(), f.size());
        far.insert(far.end(), f.begin(), f.end());
        return true;
    }));
    ASSERT_EQ(blocks.size(), 3U);
    for (const auto& [near, farSize] : blocks) {
        EXPECT_EQ(near, farSize);
        EXPECT_NEAR(static_cast<double>(near), 8000.0, 2.0);
    }
    EXPECT_GT(sip::testing::toneShare(far, 1000.0, 8000), 0.9);

    const auto mono = folder.path() / "mono.mp3";
    writeMp3(mono, kRate, toneOf(440.0, 0.3, kRate, kRate * 2 + 100));
    std::size_t calls = 0;
    ASSERT_TRUE(readSidesForRehearsal(mono, kRate, [&](std::span<const std::int16_t> n, std::span<const std::int16_t> f) {
        ++calls;
        EXPECT_FALSE(n.empty());
        EXPECT_TRUE(f.empty());
        return true;
    }));
    EXPECT_EQ(calls, 3U);

    calls = 0;
    EXPECT_FALSE(readSidesForRehearsal(call, kRate, [&](auto, auto) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2U);
    EXPECT_FALSE(readSidesForRehearsal(call, 0, [](auto, auto) { return true; }));
    EXPECT_FALSE(readSidesForRehearsal(call, kRate, {}));
    EXPECT_FALSE(readSidesForRehearsal(folder.path() / "absent.mp3", kRate, [](auto, auto) { return true; }));
}

TEST_F(AsrAudioTest, TheSpeechFinderFindsEachSideAndBothFromTheCachedWaveform) {
    // Near speaks first, far later.
    const auto near = testing::burstsOf(440.0, kRate, kRate * 10, 1500, 8500, 1000);
    const auto far = testing::burstsOf(700.0, kRate, kRate * 10, 2000, 8000, 5000);
    const auto conversation = folder.path() / "conversation.mp3";
    writeMp3(conversation, kRate, near, far);

    const auto finder = makeSpeechFinder();
    const std::vector<SpeechSpan> spans = finder(conversation, 10000);
    ASSERT_TRUE(std::filesystem::exists(waveformCacheFor(conversation)));
    const auto within = [](const SpeechSpan& span, std::optional<std::uint32_t> channel, std::int64_t start, std::int64_t end) {
        return span.channel == channel && std::abs(span.start_ms - start) <= 250 && std::abs(span.end_ms - end) <= 250;
    };
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_TRUE(within(spans[0], 0u, 800, 2700));
    EXPECT_TRUE(within(spans[1], 1u, 4800, 7200));
    EXPECT_TRUE(within(spans[2], std::nullopt, 800, 2700));
    EXPECT_TRUE(within(spans[3], std::nullopt, 4800, 7200));
    EXPECT_EQ(finder(conversation, 10000), spans) << "read back from the cache";

    // A mono recording: its spans as near, the same again as far, and once more mixed.
    const auto mono = folder.path() / "mono.mp3";
    writeMp3(mono, kRate, near);
    const std::vector<SpeechSpan> monoSpans = finder(mono, 10000);
    ASSERT_EQ(monoSpans.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(monoSpans[i].start_ms, monoSpans[0].start_ms);
        EXPECT_EQ(monoSpans[i].end_ms, monoSpans[0].end_ms);
    }
    EXPECT_EQ(monoSpans[0].channel, 0u);
    EXPECT_EQ(monoSpans[1].channel, 1u);
    EXPECT_EQ(monoSpans[2].channel, std::nullopt);

    EXPECT_TRUE(finder(conversation, 0).empty());
    EXPECT_TRUE(finder({}, 10000).empty());
    EXPECT_TRUE(finder(folder.path() / "absent.mp3", 10000).empty());
}

}  // namespace
}  // namespace tovalin::media
