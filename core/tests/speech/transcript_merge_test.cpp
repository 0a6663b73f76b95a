#include "tovalin/core/speech/transcript_merge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

AsrSegment answered(std::int64_t start, std::int64_t end, std::string text,
                    std::optional<std::uint32_t> channel = std::nullopt, std::vector<AsrWord> words = {}) {
    AsrSegment segment;
    segment.start_ms = start;
    segment.end_ms = end;
    segment.text = std::move(text);
    segment.channel = channel;
    segment.words = std::move(words);
    return segment;
}

AsrRun runOf(Voice voice, std::int64_t offset, std::vector<AsrSegment> segments, std::vector<Voice> voices = {},
             std::string stem = {}) {
    AsrRun run;
    run.input.voice = voice;
    run.input.stem = std::move(stem);
    run.input.offset_ms = offset;
    run.input.voices = std::move(voices);
    run.result.segments = std::move(segments);
    return run;
}

// Each line as "ordinal start-end voice text".
std::vector<std::string> shown(const std::vector<TranscriptSegment>& lines) {
    std::vector<std::string> texts;
    for (const TranscriptSegment& line : lines) {
        texts.push_back(std::to_string(line.ordinal) + " " + std::to_string(line.start_ms) + "-" +
                        std::to_string(line.end_ms) + " " + line.voice + " " + line.text);
    }
    return texts;
}

TEST(MergeRuns, PutsAnswersThatCameOutOfOrderOnTheRecordingsTimeline) {
    const std::vector<AsrRun> runs = {
        // The second minute of the far side answered first.
        runOf(Voice::far, 60000, {answered(500, 2000, "later far"), answered(0, 400, "first of the minute")}),
        runOf(Voice::near, 0, {answered(61000, 62000, "near in the second minute"), answered(1000, 2000, "hello")}),
        runOf(Voice::far, 0, {answered(1000, 2000, "hi")}),
        runOf(Voice::stem, 30000, {answered(0, 1000, "a leg")}, {}, "call-2"),
    };
    EXPECT_EQ(shown(mergeRuns(runs)), (std::vector<std::string>{
                                          "0 1000-2000 far hi",
                                          "1 1000-2000 near hello",
                                          "2 30000-31000 stem:call-2 a leg",
                                          "3 60000-60400 far first of the minute",
                                          "4 60500-62000 far later far",
                                          "5 61000-62000 near near in the second minute",
                                      }));
}

TEST(MergeRuns, KeepsTheAnswerOrderOfLinesEqualInTimeAndVoice) {
    const std::vector<AsrRun> runs = {
        runOf(Voice::near, 0, {answered(0, 100, "b"), answered(0, 100, "a")}),
        runOf(Voice::near, 0, {answered(0, 100, "c")}),
    };
    EXPECT_EQ(shown(mergeRuns(runs)), (std::vector<std::string>{"0 0-100 near b", "1 0-100 near a", "2 0-100 near c"}));
}

TEST(MergeRuns, NamesTheChannelsOfAMultiChannelAnswer) {
    const std::vector<Voice> nearFar = {Voice::near, Voice::far};
    const std::vector<AsrRun> runs = {
        runOf(Voice::mixed, 0,
              {answered(0, 10, "zero", 0u), answered(20, 30, "one", 1u), answered(40, 50, "five", 5u),
               answered(60, 70, "unsaid")},
              nearFar),
        runOf(Voice::mixed, 0, {answered(80, 90, "plain mixed", 1u)}),
    };
    EXPECT_EQ(shown(mergeRuns(runs)), (std::vector<std::string>{"0 0-10 near zero", "1 20-30 far one",
                                                                "2 40-50 mixed five", "3 60-70 mixed unsaid",
                                                                "4 80-90 mixed plain mixed"}));
}

TEST(MergeRuns, ShiftsWordsAndNeverEndsBeforeTheStart) {
    AsrSegment segment = answered(500, 100, "backwards", std::nullopt,
                                  {{500, 700, "backwards", 0.75}, {900, 800, "twisted", 0.0}});
    segment.speaker = "S1";
    segment.confidence = 0.5;
    const std::vector<TranscriptSegment> lines = mergeRuns({runOf(Voice::far, 10000, {segment})});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].start_ms, 10500);
    EXPECT_EQ(lines[0].end_ms, 10500);
    EXPECT_EQ(lines[0].speaker, "S1");
    EXPECT_EQ(lines[0].confidence, 0.5);
    EXPECT_EQ(lines[0].edited_text, "");
    EXPECT_EQ(lines[0].words,
              (std::vector<TranscriptWord>{{10500, 10700, "backwards", 0.75}, {10900, 10900, "twisted", 0.0}}));
}

TEST(MergeRuns, HoldsAServicesAbsurdTimesAtTheEdge) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::vector<TranscriptSegment> lines =
        mergeRuns({runOf(Voice::near, 60000, {answered(most - 10, most, "far off")})});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].start_ms, most);
    EXPECT_EQ(lines[0].end_ms, most);
}

AsrTurn heard(Voice voice, std::int64_t start, std::int64_t end, std::string text) {
    AsrTurn turn;
    turn.voice = voice;
    turn.start_ms = start;
    turn.end_ms = end;
    turn.text = std::move(text);
    turn.confidence = 0.9;
    turn.speaker = "ignored";
    turn.words = {{0, 1, "ignored", 1.0}};
    return turn;
}

TEST(AsRealtimeTranscript, WritesTheHeardTurnsInOrderAsADoneTranscript) {
    const auto before = std::chrono::system_clock::now();
    const Transcript transcript = asRealtimeTranscript(
        "rec-1",
        {heard(Voice::far, 5000, 9000, "how can  I help"), heard(Voice::near, 1000, 4000, "hello there"),
         heard(Voice::stem, 5000, 6000, "me too")},
        "prov-1", "deepgram", "nova-3", "en");
    const auto after = std::chrono::system_clock::now();

    EXPECT_EQ(transcript.id, "");
    EXPECT_EQ(transcript.recording_id, "rec-1");
    EXPECT_EQ(transcript.provider_id, "prov-1");
    EXPECT_EQ(transcript.provider_type, "deepgram");
    EXPECT_EQ(transcript.model, "nova-3");
    EXPECT_EQ(transcript.requested_language, "en");
    EXPECT_EQ(transcript.status, TranscriptStatus::done);
    EXPECT_FALSE(transcript.is_primary);
    EXPECT_EQ(transcript.source, "realtime");
    EXPECT_GE(transcript.requested_at, std::chrono::time_point_cast<std::chrono::microseconds>(before) -
                                           std::chrono::microseconds{1});
    EXPECT_LE(transcript.requested_at, after);
    EXPECT_EQ(transcript.completed_at, transcript.requested_at);
    EXPECT_EQ(transcript.word_count, 8);
    EXPECT_EQ(transcript.audio_ms, 9000);
    EXPECT_EQ(transcript.cost_micros, 0);
    EXPECT_EQ(shown(transcript.segments), (std::vector<std::string>{"0 1000-4000 near hello there",
                                                                     "1 5000-9000 far how can  I help",
                                                                     "2 5000-6000 stem: me too"}));
    for (const TranscriptSegment& line : transcript.segments) {
        EXPECT_EQ(line.confidence, 0.9);
        EXPECT_EQ(line.speaker, "");
        EXPECT_TRUE(line.words.empty());
    }

    const Transcript silent = asRealtimeTranscript("rec-2", {}, "p", "t", "m", "");
    EXPECT_TRUE(silent.segments.empty());
    EXPECT_EQ(silent.audio_ms, 0);
    EXPECT_EQ(silent.word_count, 0);
}

}  // namespace
}  // namespace tovalin::core
