#include "tovalin/media/wav_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"

namespace tovalin::media {
namespace {

using core::testing::CapturedLog;
using core::testing::TemporaryFolder;
using testing::appendLittleEndian;
using testing::pcm16Bytes;
using testing::toneOf;
using testing::wavBytes;
using testing::writeBytes;
using WavFileShape = testing::WavShape;

std::string floatBytes(const std::vector<double>& values, int bits) {
    std::string bytes;
    for (const double value : values) {
        if (bits == 32) {
            const auto single = static_cast<float>(value);
            bytes.append(reinterpret_cast<const char*>(&single), sizeof single);
        } else {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }
    return bytes;
}

struct EncodingCase {
    std::string name;
    WavFileShape shape;
    std::string data;
    std::vector<std::int16_t> expected;
};

class WavEncodingTest : public ::testing::TestWithParam<EncodingCase> {
protected:
    TemporaryFolder folder{"tovalin-wav"};
};

TEST_P(WavEncodingTest, DecodesEachSampleToSixteenBits) {
    const EncodingCase& row = GetParam();
    const auto path = folder.path() / (row.name + ".wav");
    writeBytes(path, wavBytes(row.shape, row.data));

    std::vector<std::int16_t> samples;
    WavInfo info;
    ASSERT_EQ(decodeWav(path, samples, info), DecoderStatus::ok);
    EXPECT_EQ(samples, row.expected);
    EXPECT_EQ(info, (WavInfo{row.shape.rate, row.shape.channels, row.expected.size() / row.shape.channels}));
    WavInfo inspected;
    ASSERT_EQ(inspectWav(path, inspected), DecoderStatus::ok);
    EXPECT_EQ(inspected, info);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, WavEncodingTest,
    ::testing::Values(
        EncodingCase{"pcm8", {1, 1, 8000, 8}, std::string("\x80\xFF\x00\x81", 4), {0, 32512, -32768, 256}},
        EncodingCase{"pcm16", {1, 2, 16000, 16}, pcm16Bytes({1, -2, 32767, -32768}), {1, -2, 32767, -32768}},
        EncodingCase{"pcm24", {1, 1, 48000, 24}, std::string("\xFF\x34\x12\x00\x00\x80", 6), {0x1234, -32768}},
        EncodingCase{"pcm32", {1, 1, 44100, 32}, std::string("\xFF\xFF\xCD\xAB\x00\x00\xFF\x7F", 8), {-21555, 32767}},
        EncodingCase{"float32", {3, 1, 16000, 32}, floatBytes({1.5, -1.0, 0.5, 0.0}, 32), {32767, -32767, 16384, 0}},
        EncodingCase{"float64", {3, 2, 96000, 64}, floatBytes({-1.5, 1.0, -0.25, 0.0}, 64), {-32768, 32767, -8192, 0}},
        EncodingCase{"alaw", {6, 1, 8000, 8}, std::string("\xD5\x55\xAA\x2A", 4), {8, -8, 32256, -32256}},
        EncodingCase{"mulaw", {7, 1, 8000, 8}, std::string("\xFF\x7F\x80\x00", 4), {0, 0, 32124, -32124}},
        EncodingCase{"extensible24", {0xFFFE, 1, 48000, 24, 1}, std::string("\xFF\x34\x12\x00\x00\x80", 6), {0x1234, -32768}},
        EncodingCase{"extensibleFloat", {0xFFFE, 1, 48000, 32, 3}, floatBytes({0.5}, 32), {16384}}),
    [](const auto& testCase) { return testCase.param.name; });

class WavFilesTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto path = folder.path() / name;
        writeBytes(path, bytes);
        return path;
    }

    TemporaryFolder folder{"tovalin-wav"};
};

TEST_F(WavFilesTest, ReadsEveryChannelCountAndRateInterleaved) {
    for (const std::uint16_t channels : {1, 2, 3, 4}) {
        for (const std::uint32_t rate :
             {8000U, 11025U, 16000U, 22050U, 44100U, 48000U, 88200U, 96000U, 192000U, 384000U}) {
            std::vector<std::int16_t> samples;
            for (std::size_t frame = 0; frame < 50; ++frame) {
                for (std::uint16_t channel = 0; channel < channels; ++channel) {
                    samples.push_back(static_cast<std::int16_t>(frame * 10 + channel));
                }
            }
            const auto path = write("shape.wav", wavBytes({1, channels, rate, 16}, pcm16Bytes(samples)));
            std::vector<std::int16_t> decoded;
            WavInfo info;
            ASSERT_EQ(decodeWav(path, decoded, info), DecoderStatus::ok) << channels << " " << rate;
            EXPECT_EQ(info, (WavInfo{rate, channels, 50})) << channels << " " << rate;
            EXPECT_EQ(decoded, samples) << channels << " " << rate;
            EXPECT_TRUE(needsConvertingToMp3(path));
        }
    }
}

TEST_F(WavFilesTest, OddChunksAreSkippedWithTheirPadByteAndALyingLengthReadsWhatIsThere) {
    std::string odd = "LIST";
    appendLittleEndian(odd, 3, 4);
    odd += std::string("abc\0", 4);  // three bytes and the pad
    const auto padded = write("padded.wav", wavBytes({1, 1, 16000, 16}, pcm16Bytes({5, 6, 7}), -1, odd));
    std::vector<std::int16_t> samples;
    WavInfo info;
    ASSERT_EQ(decodeWav(padded, samples, info), DecoderStatus::ok);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{5, 6, 7}));

    // A data chunk that claims more than the file holds is read as far as it goes.
    const auto longer = write("longer.wav", wavBytes({1, 2, 16000, 16}, pcm16Bytes({1, 2, 3, 4, 5}), 1'000'000));
    ASSERT_EQ(inspectWav(longer, info), DecoderStatus::ok);
    EXPECT_EQ(info.frames, 2U);
    ASSERT_EQ(decodeWav(longer, samples, info), DecoderStatus::ok);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{1, 2, 3, 4}));

    // One that claims less ends where it says, whatever follows.
    const auto shorter = write("shorter.wav", wavBytes({1, 1, 16000, 16}, pcm16Bytes({1, 2, 3, 4}), 4) + "JUNKxxxx");
    ASSERT_EQ(decodeWav(shorter, samples, info), DecoderStatus::ok);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{1, 2}));
    ASSERT_EQ(inspectWav(shorter, info), DecoderStatus::ok);
    EXPECT_EQ(info.frames, 2U);
}

TEST_F(WavFilesTest, FilesItCannotReadAreMalformedOrMissing) {
    std::string dataFirst = "RIFF";
    appendLittleEndian(dataFirst, 100, 4);
    dataFirst += "WAVEdata";
    appendLittleEndian(dataFirst, 4, 4);
    dataFirst += pcm16Bytes({1, 2}) + testing::formatChunk({1, 1, 16000, 16});
    std::string shortFormat = "RIFF";
    appendLittleEndian(shortFormat, 100, 4);
    shortFormat += "WAVEfmt ";
    appendLittleEndian(shortFormat, 14, 4);
    shortFormat += std::string(14, '\1');

    const std::vector<std::pair<std::string, std::string>> files{
        {"data-first", dataFirst},
        {"short-format", shortFormat},
        {"pcm12", wavBytes({1, 1, 16000, 12}, pcm16Bytes({1, 2}))},
        {"float16", wavBytes({3, 1, 16000, 16}, pcm16Bytes({1, 2}))},
        {"adpcm", wavBytes({2, 1, 8000, 8}, "abcd")},
        {"no-channels", wavBytes({1, 0, 16000, 16}, pcm16Bytes({1, 2}))},
        {"no-rate", wavBytes({1, 1, 0, 16}, pcm16Bytes({1, 2}))},
        // Converting 244 bytes that claim 4,294,967,104 Hz would take most of a minute.
        {"rate-4294967104", wavBytes({1, 1, 4'294'967'104U, 16}, pcm16Bytes(std::vector<std::int16_t>(100, 7)))},
        {"rate-7999", wavBytes({1, 1, 7'999, 16}, pcm16Bytes({1, 2}))},
        {"rate-384001", wavBytes({1, 1, 384'001, 16}, pcm16Bytes({1, 2}))},
        {"no-whole-frame", wavBytes({1, 2, 16000, 16}, pcm16Bytes({1}))},
        {"no-data", wavBytes({1, 1, 16000, 16}, "")},
        {"not-riff", "RIFX" + wavBytes({1, 1, 16000, 16}, pcm16Bytes({1})).substr(4)},
        {"not-wave", std::string("RIFF\4\0\0\0AVI ")},
        {"text", "just some words in a file called .wav"},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : files) {
        const auto path = write(name + ".wav", bytes);
        WavInfo info{1, 1, 1};
        EXPECT_EQ(inspectWav(path, info), DecoderStatus::malformed) << name;
        EXPECT_EQ(info, WavInfo{}) << name;
        std::vector<std::int16_t> samples{1};
        EXPECT_EQ(decodeWav(path, samples, info), DecoderStatus::malformed) << name;
        EXPECT_TRUE(samples.empty()) << name;
        EXPECT_FALSE(needsConvertingToMp3(path)) << name;
        EXPECT_FALSE(convertToMp3(path, folder.path() / (name + ".mp3"))) << name;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / (name + ".mp3"))) << name;
    }
    WavInfo info;
    EXPECT_EQ(inspectWav(folder.path() / "absent.wav", info), DecoderStatus::missing);
    std::vector<std::int16_t> samples;
    EXPECT_EQ(decodeWav(folder.path() / "absent.wav", samples, info), DecoderStatus::missing);
}

TEST_F(WavFilesTest, InspectsWavAndMp3FilesAndRecognisesNothingElse) {
    const auto wav = write("call.wav", wavBytes({1, 3, 8000, 16}, pcm16Bytes(std::vector<std::int16_t>(3 * 12'000, 1))));
    core::RecordingLibrary::FileFacts facts = inspectSoundFile(wav);
    EXPECT_TRUE(facts.isSound);
    EXPECT_EQ(facts.lengthMs, 1500);
    EXPECT_EQ(facts.sampleRate, 8000);
    EXPECT_EQ(facts.channels, 3);

    const auto mp3 = folder.path() / "call.mp3";
    testing::writeMp3(mp3, 22050, toneOf(440.0, 0.3, 22050, 22050 * 2), toneOf(1000.0, 0.3, 22050, 22050 * 2));
    facts = inspectSoundFile(mp3);
    EXPECT_TRUE(facts.isSound);
    EXPECT_EQ(facts.lengthMs, 2000);
    EXPECT_EQ(facts.sampleRate, 22050);
    EXPECT_EQ(facts.channels, 2);
    EXPECT_FALSE(needsConvertingToMp3(mp3));

    for (const auto& path : {write("notes.txt", "words, not sound"), write("empty.wav", wavBytes({1, 1, 8000, 16}, "")),
                             folder.path() / "absent.wav", folder.path()}) {
        facts = inspectSoundFile(path);
        EXPECT_FALSE(facts.isSound) << path;
        EXPECT_EQ(facts.lengthMs, 0) << path;
        EXPECT_EQ(facts.sampleRate, 0) << path;
        EXPECT_EQ(facts.channels, 0) << path;
    }
}

TEST(Mp3Rates, RatesAnMp3CannotCarryGoToOneItCan) {
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> rows{
        {8000, 8000},   {11025, 11025}, {16000, 16000}, {22050, 22050}, {44100, 44100}, {48000, 48000},
        {88200, 44100}, {96000, 48000}, {176400, 44100}, {192000, 48000}, {64000, 32000}, {50000, 48000},
        {22000, 22050}, {6000, 8000},   {37800, 44100}};
    for (const auto& [rate, expected] : rows) {
        EXPECT_EQ(mp3RateFor(rate), expected) << rate;
    }
}

struct ConversionCase {
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t mp3Rate;
};

class WavConversionTest : public ::testing::TestWithParam<ConversionCase> {
protected:
    TemporaryFolder folder{"tovalin-wav-import"};
};

// Channel c carries its own tone, so the MP3's channels can be told apart.
TEST_P(WavConversionTest, WritesTheFirstTwoChannelsAtARateMp3Carries) {
    const ConversionCase& row = GetParam();
    const std::size_t frames = row.rate * 2;
    const double tones[] = {440.0, 1000.0, 2000.0, 3000.0};
    std::vector<std::vector<std::int16_t>> channels;
    for (std::uint16_t c = 0; c < row.channels; ++c) {
        channels.push_back(toneOf(tones[c], 0.3, row.rate, frames));
    }
    std::vector<std::int16_t> interleaved;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const auto& channel : channels) {
            interleaved.push_back(channel[frame]);
        }
    }
    const auto source = folder.path() / "import.wav";
    writeBytes(source, wavBytes({1, row.channels, row.rate, 16}, pcm16Bytes(interleaved)));
    const auto target = folder.path() / "library" / "import.mp3";
    ASSERT_TRUE(convertToMp3(source, target));

    std::vector<std::int16_t> near;
    Mp3Info info;
    ASSERT_EQ(decodeMp3Channel(target, 0, near, info), DecoderStatus::ok);
    EXPECT_EQ(info.sampleRate, row.mp3Rate);
    EXPECT_EQ(info.channels, std::min<std::uint32_t>(row.channels, 2));
    // Resampling keeps the length: two seconds at the new rate.
    EXPECT_NEAR(static_cast<double>(info.frames), row.mp3Rate * 2.0, 2.0);
    EXPECT_GT(sip::testing::toneShare(near, 440.0, row.mp3Rate), 0.9);
    if (row.channels >= 2) {
        std::vector<std::int16_t> far;
        ASSERT_EQ(decodeMp3Channel(target, 1, far, info), DecoderStatus::ok);
        EXPECT_GT(sip::testing::toneShare(far, 1000.0, row.mp3Rate), 0.9);
        EXPECT_LT(sip::testing::toneShare(far, 2000.0, row.mp3Rate), 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WavConversionTest,
                         ::testing::Values(ConversionCase{1, 8000, 8000}, ConversionCase{2, 16000, 16000},
                                           ConversionCase{4, 16000, 16000}, ConversionCase{2, 44100, 44100},
                                           ConversionCase{1, 88200, 44100}, ConversionCase{2, 96000, 48000},
                                           ConversionCase{3, 192000, 48000}, ConversionCase{1, 22000, 22050}));

TEST_F(WavFilesTest, AnImportThatCannotBeEncodedLeavesNoFileAndSaysSo) {
    const auto source = write("import.wav", wavBytes({1, 1, 16000, 16}, pcm16Bytes(toneOf(440.0, 0.3, 16000, 16000))));
    write("blocker", "a file where a folder should be");
    CapturedLog log;
    const auto target = folder.path() / "blocker" / "import.mp3";
    EXPECT_FALSE(convertToMp3(source, target));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(log.messages("recordings"), std::vector<std::string>{"the imported wav could not be encoded"});

    // Not a WAV at all: refused before anything is written or said.
    CapturedLog quiet;
    EXPECT_FALSE(convertToMp3(folder.path() / "blocker", folder.path() / "other.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "other.mp3"));
    EXPECT_TRUE(quiet.messages("recordings").empty());
}

// Peak resident memory of this process in KiB, and a way to start counting it afresh.
std::uint64_t residentPeakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6));
        }
    }
    return 0;
}

void restartResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Two GiB of audio that is nowhere on disk: 32 channels of 64-bit float at 192 kHz (44 seconds),
// converted in blocks with the process's peak memory far below the file's size.
TEST_F(WavFilesTest, AMultiGigabyteFileIsConvertedWithoutBeingHeldInMemory) {
    constexpr std::uint64_t dataBytes = (std::uint64_t{2} << 30) - 64;
    const auto source = folder.path() / "huge.wav";
    writeBytes(source, wavBytes({3, 32, 192000, 64}, "", static_cast<std::int64_t>(dataBytes)));
    std::filesystem::resize_file(source, std::filesystem::file_size(source) + dataBytes);

    WavInfo info;
    ASSERT_EQ(inspectWav(source, info), DecoderStatus::ok);
    EXPECT_EQ(info, (WavInfo{192000, 32, dataBytes / 256}));
    EXPECT_TRUE(needsConvertingToMp3(source));

    restartResidentPeak();
    const std::uint64_t before = residentPeakKib();
    const auto target = folder.path() / "huge.mp3";
    ASSERT_TRUE(convertToMp3(source, target));
    const std::uint64_t grown = residentPeakKib() - before;
    EXPECT_LT(grown, 96U * 1024) << "peak memory grew by " << grown << " KiB";

    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(target), DecoderStatus::ok);
    EXPECT_EQ(decoder.sampleRate(), 48000U);
    EXPECT_EQ(decoder.channels(), 2U);
    EXPECT_NEAR(static_cast<double>(decoder.frames()), static_cast<double>(info.frames) / 4, 2.0);
}

}  // namespace
}  // namespace tovalin::media
