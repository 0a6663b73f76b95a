// What every live dialect hands on as a confidence: a number from 0 to 1 whatever the service sent,
// and times that a service sends at the edge of the count held there rather than overflowing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "realtime/yandex_messages.h"
#include "support/protobuf_writing.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

// Every confidence the messages gave, of turns and of their words and the partials' words.
std::vector<double> lcConfidencesHeard(IStreamingProtocol& dialect, const std::vector<std::string>& messages) {
    std::vector<double> confidences;
    for (const std::string& message : messages) {
        StreamingHeard heard;
        dialect.read(message, heard);
        for (const core::AsrTurn& turn : heard.turns) {
            confidences.push_back(turn.confidence);
            for (const core::AsrWord& word : turn.words) {
                confidences.push_back(word.confidence);
            }
        }
        for (const core::AsrPartial& partial : heard.partials) {
            for (const core::AsrWord& word : partial.words) {
                confidences.push_back(word.confidence);
            }
        }
    }
    return confidences;
}

// Each dialect's messages that carry one confidence, the text V standing for it, as turns and words.
struct LcDialect {
    std::string name;
    std::function<std::unique_ptr<IStreamingProtocol>()> make;
    std::vector<std::string> messages;
    std::size_t confidences;
};

std::vector<std::string> lcFilledIn(const std::vector<std::string>& messages, const std::string& value) {
    std::vector<std::string> filled;
    for (std::string message : messages) {
        for (std::size_t at = message.find('V'); at != std::string::npos; at = message.find('V', at)) {
            message.replace(at, 1, value);
        }
        filled.push_back(std::move(message));
    }
    return filled;
}

TEST(LiveDialectConfidences, AreHeldBetweenZeroAndOneInEveryDialect) {
    const std::vector<LcDialect> dialects{
        {"deepgram results",
         &makeDeepgramStreaming,
         {R"({"type":"Results","speech_final":true,"start":1,"duration":1,"channel":{"alternatives":)"
          R"([{"transcript":"x","confidence":V,"words":[{"word":"x","start":1,"end":2,"confidence":V}]}]}})"},
         2},
        {"deepgram end of turn",
         &makeDeepgramStreaming,
         {R"({"type":"TurnInfo","event":"EndOfTurn","transcript":"x","end_of_turn_confidence":V})"},
         1},
        {"assemblyai",
         &makeAssemblyAiStreaming,
         {R"({"type":"Turn","transcript":"x","end_of_turn":true,"turn_is_formatted":true,)"
          R"("end_of_turn_confidence":V,"words":[{"text":"x","start":1,"end":2,"confidence":V,"word_is_final":true}]})"},
         2},
        {"elevenlabs",
         &makeElevenLabsStreaming,
         {R"({"message_type":"committed_transcript_with_timestamps","text":"x","confidence":V,)"
          R"("words":[{"text":"x","start":0.1,"end":0.2,"confidence":V}]})"},
         2},
        {"soniox",
         &makeSonioxStreaming,
         {R"({"tokens":[{"text":"x","is_final":true,"confidence":V,"start_ms":5}]})",
          R"({"tokens":[{"text":"<end>","is_final":true}]})"},
         1},
        {"speechmatics",
         &makeSpeechmaticsStreaming,
         {R"({"message":"AddTranscript","metadata":{"transcript":"x","start_time":1,"end_time":2},"results":)"
          R"([{"type":"word","start_time":1,"end_time":2,"alternatives":[{"content":"x","confidence":V}]}]})",
          R"({"message":"EndOfUtterance"})"},
         2},
        {"vosk", &makeVoskStreaming, {R"({"text":"x","result":[{"word":"x","start":1,"end":2,"conf":V}]})"}, 2},
        {"xai",
         &makeXaiStreaming,
         {R"({"type":"transcript.done","text":"x","confidence":V,)"
          R"("words":[{"word":"x","start":1,"end":2,"confidence":V}]})"},
         2},
    };
    struct Value {
        std::string sent;
        double read;
    };
    const std::vector<Value> values{{"0.25", 0.25}, {"1.7", 1.0}, {"-0.3", 0.0}, {"1e300", 1.0}, {"-1e300", 0.0}};
    for (const LcDialect& row : dialects) {
        for (const Value& value : values) {
            SCOPED_TRACE(row.name + " " + value.sent);
            auto dialect = row.make();
            const std::vector<double> heard = lcConfidencesHeard(*dialect, lcFilledIn(row.messages, value.sent));
            ASSERT_EQ(heard.size(), row.confidences);
            for (const double confidence : heard) {
                EXPECT_DOUBLE_EQ(confidence, value.read);
            }
        }
    }
}

// A word's log-probability is the probability it stands for, held at 1.
TEST(LiveDialectConfidences, ALogProbabilityBecomesTheProbabilityItStandsFor) {
    auto dialect = makeXaiStreaming();
    StreamingHeard heard;
    dialect->read(R"({"type":"transcript.done","text":"x y","words":[{"word":"x","logprob":-0.5},)"
                  R"({"word":"y","logprob":0.5}]})",
                  heard);
    ASSERT_EQ(heard.turns.size(), 1u);
    ASSERT_EQ(heard.turns[0].words.size(), 2u);
    EXPECT_NEAR(heard.turns[0].words[0].confidence, 0.6065, 1e-4);
    EXPECT_DOUBLE_EQ(heard.turns[0].words[1].confidence, 1.0);
}

// Yandex sends its confidence as eight raw bytes: any of them, a NaN or an infinity among them.
TEST(LiveDialectConfidences, YandexReadsItsRawConfidenceBetweenZeroAndOne) {
    struct Row {
        std::string name;
        std::string bytes;
        double read;
    };
    const std::string fixed64Five = pbVarint((5 << 3) | 1);
    const std::vector<Row> rows{
        {"eight 0xFF bytes, a NaN", fixed64Five + std::string(8, '\xff'), 0.0},
        {"an infinity", pbDouble(5, std::numeric_limits<double>::infinity()), 0.0},
        {"above one", pbDouble(5, 1.5), 1.0},
        {"below zero", pbDouble(5, -0.5), 0.0},
        {"in range", pbDouble(5, 0.75), 0.75},
    };
    for (const Row& row : rows) {
        const yandex::Heard heard = yandex::readResponse(pbBytes(5, pbBytes(1, pbBytes(2, "x") + row.bytes)));
        ASSERT_TRUE(heard.isFinal) << row.name;
        EXPECT_DOUBLE_EQ(heard.confidence, row.read) << row.name;
    }
}

// "start":1e300 is the largest time there is; its end, a second later, is that time too.
TEST(LiveDialectTimes, DeepgramHoldsASaturatedStartPlusItsDurationAtTheEdge) {
    struct Row {
        std::string start;
        std::string duration;
        std::int64_t startMs;
        std::int64_t endMs;
    };
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
    const std::vector<Row> rows{
        {"1e300", "1", kLatest, kLatest},
        {"1e300", "1e300", kLatest, kLatest},
        {"-1e300", "-1", kEarliest, kEarliest},
        {"1", "0.5", 1000, 1500},
    };
    for (const Row& row : rows) {
        auto dialect = makeDeepgramStreaming();
        StreamingHeard heard;
        dialect->read(R"({"type":"Results","speech_final":true,"start":)" + row.start + R"(,"duration":)" +
                          row.duration + R"(,"channel":{"alternatives":[{"transcript":"x"}]}})",
                      heard);
        ASSERT_EQ(heard.turns.size(), 1u) << row.start;
        EXPECT_EQ(heard.turns[0].start_ms, row.startMs) << row.start << " " << row.duration;
        EXPECT_EQ(heard.turns[0].end_ms, row.endMs) << row.start << " " << row.duration;
    }
}

}  // namespace
}  // namespace tovalin::http::testing
