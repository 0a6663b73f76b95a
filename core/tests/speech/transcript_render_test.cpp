#include "tovalin/core/speech/transcript_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TranscriptSegment lineOf(std::int64_t start, std::int64_t end, std::string voice, std::string text,
                         std::string speaker = {}, std::string edited = {}) {
    TranscriptSegment line;
    line.start_ms = start;
    line.end_ms = end;
    line.voice = std::move(voice);
    line.text = std::move(text);
    line.speaker = std::move(speaker);
    line.edited_text = std::move(edited);
    return line;
}

TranscriptNames callNames() {
    TranscriptNames names;
    names.near = "Anna";
    names.far = "Caller";
    names.mixed = "Both";
    names.stems = {{"call-2", "Boris"}, {"call-3", ""}};
    return names;
}

Transcript knownTranscript() {
    Transcript transcript;
    transcript.segments = {
        lineOf(1500, 4250, "near", "  Hello, this is Anna.\n"),
        lineOf(4300, 6000, "far", "hi", "S1", "Hi there!"),
        lineOf(6000, 6500, "far", " \n\t", ""),
        lineOf(-20, 900, "stem:call-2", "Boris here"),
        lineOf(3725000, 3726500, "stem:call-3", "unnamed leg"),
        lineOf(3725000, 3726500, "Grete", "a speaker by name"),
        lineOf(362439010, 362440000, "mixed", "late"),
    };
    return transcript;
}

TEST(RenderTranscript, WritesAKnownTranscriptAsText) {
    EXPECT_EQ(renderTranscript(knownTranscript(), TranscriptFormat::text, callNames()),
              "[00:01] Anna: Hello, this is Anna.\n"
              "[00:04] Caller · S1: Hi there!\n"
              "[00:00] Boris: Boris here\n"
              "[62:05] Caller: unnamed leg\n"
              "[62:05] Grete: a speaker by name\n"
              "[6040:39] Both: late\n");
}

TEST(RenderTranscript, WritesAKnownTranscriptAsSrt) {
    EXPECT_EQ(renderTranscript(knownTranscript(), TranscriptFormat::srt, callNames()),
              "1\n00:00:01,500 --> 00:00:04,250\nAnna: Hello, this is Anna.\n\n"
              "2\n00:00:04,300 --> 00:00:06,000\nCaller · S1: Hi there!\n\n"
              "3\n00:00:00,000 --> 00:00:00,900\nBoris: Boris here\n\n"
              "4\n01:02:05,000 --> 01:02:06,500\nCaller: unnamed leg\n\n"
              "5\n01:02:05,000 --> 01:02:06,500\nGrete: a speaker by name\n\n"
              "6\n100:40:39,010 --> 100:40:40,000\nBoth: late\n\n");
}

TEST(RenderTranscript, WritesAKnownTranscriptAsWebVtt) {
    EXPECT_EQ(renderTranscript(knownTranscript(), TranscriptFormat::vtt, callNames()),
              "WEBVTT\n\n"
              "00:00:01.500 --> 00:00:04.250\n<v Anna>Hello, this is Anna.\n\n"
              "00:00:04.300 --> 00:00:06.000\n<v Caller · S1>Hi there!\n\n"
              "00:00:00.000 --> 00:00:00.900\n<v Boris>Boris here\n\n"
              "01:02:05.000 --> 01:02:06.500\n<v Caller>unnamed leg\n\n"
              "01:02:05.000 --> 01:02:06.500\n<v Grete>a speaker by name\n\n"
              "100:40:39.010 --> 100:40:40.000\n<v Both>late\n\n");
}

TEST(RenderTranscript, KeepsSpeechFromEndingOrStartingACue) {
    Transcript transcript;
    transcript.segments = {
        lineOf(0, 1000, "near", "first part\n\n \nsecond part\r\n\r\nthird"),
        lineOf(1000, 2000, "far", "a --> b\n2\n00:00:09,000 --> 00:00:10,000\nforged"),
        lineOf(2000, 3000, "far", "x < y & z > w"),
    };
    TranscriptNames names = callNames();
    names.far = "Far\n\nside <b>";
    EXPECT_EQ(renderTranscript(transcript, TranscriptFormat::srt, names),
              "1\n00:00:00,000 --> 00:00:01,000\nAnna: first part\nsecond part\nthird\n\n"
              "2\n00:00:01,000 --> 00:00:02,000\nFar\nside <b>: a -- > b\n2\n00:00:09,000 -- > 00:00:10,000\nforged\n\n"
              "3\n00:00:02,000 --> 00:00:03,000\nFar\nside <b>: x < y & z > w\n\n");
    EXPECT_EQ(renderTranscript(transcript, TranscriptFormat::vtt, names),
              "WEBVTT\n\n"
              "00:00:00.000 --> 00:00:01.000\n<v Anna>first part\nsecond part\nthird\n\n"
              "00:00:01.000 --> 00:00:02.000\n<v Far  side &lt;b&gt;>a --&gt; b\n2\n00:00:09,000 --&gt; "
              "00:00:10,000\nforged\n\n"
              "00:00:02.000 --> 00:00:03.000\n<v Far  side &lt;b&gt;>x &lt; y &amp; z &gt; w\n\n");
}

TEST(RenderTranscript, LeavesOutLinesWithNothingToSayAndKeepsTheCuesDense) {
    Transcript transcript;
    transcript.segments = {
        lineOf(0, 1000, "near", " \n"),
        lineOf(1000, 2000, "far", "kept"),
        lineOf(2000, 3000, "far", "said", "", "  \t"),
        lineOf(3000, 4000, "near", "also kept"),
    };
    EXPECT_EQ(renderTranscript(transcript, TranscriptFormat::srt, callNames()),
              "1\n00:00:01,000 --> 00:00:02,000\nCaller: kept\n\n"
              "2\n00:00:03,000 --> 00:00:04,000\nAnna: also kept\n\n");
    const Transcript empty;
    EXPECT_EQ(renderTranscript(empty, TranscriptFormat::text, callNames()), "");
    EXPECT_EQ(renderTranscript(empty, TranscriptFormat::srt, callNames()), "");
    EXPECT_EQ(renderTranscript(empty, TranscriptFormat::vtt, callNames()), "WEBVTT\n\n");
    EXPECT_EQ(renderTranscript(transcript, static_cast<TranscriptFormat>(3), callNames()), "");
}

TEST(TranscriptNamesForVoice, NamesEachVoiceAndLetsOtherTextsStand) {
    const TranscriptNames names = callNames();
    struct Row {
        std::string voice;
        std::string name;
    };
    const std::vector<Row> rows = {
        {"near", "Anna"},         {"far", "Caller"},         {"mixed", "Both"},
        {"stem:call-2", "Boris"}, {"stem:call-3", "Caller"}, {"stem:call-9", "Caller"},
        {"Grete", "Grete"},       {"stem:", "stem:"},        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(names.forVoice(row.voice), row.name) << row.voice;
    }
}

TEST(TranscriptFormatText, NamesEachFormatAndItsExtension) {
    struct Row {
        TranscriptFormat format;
        std::string text;
        std::string extension;
    };
    const std::vector<Row> rows = {
        {TranscriptFormat::text, "text", ".txt"},
        {TranscriptFormat::srt, "srt", ".srt"},
        {TranscriptFormat::vtt, "vtt", ".vtt"},
        {static_cast<TranscriptFormat>(3), "text", ".txt"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.format), row.text);
        EXPECT_EQ(extensionFor(row.format), row.extension);
    }
}

}  // namespace
}  // namespace tovalin::core
