// ElevenLabs' speech-to-text against a scripted service on 127.0.0.1: the form it is sent, how its
// flat word list is joined into segments by speaker and gap, and the connection test.
#include "tovalin/http/elevenlabs_asr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/speech_fixture.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;

class ElevenLabsTest : public testing::SpeechFixture {
protected:
    ElevenLabsAsrProvider provider_{client_};
};

// A word of the answer; a negative logprob of -1 leaves it without one.
nlohmann::json elevenWord(const std::string& text, double start, double end, const std::string& speaker, double logprob = -1,
                const std::string& type = "word") {
    nlohmann::json word = {{"text", text}, {"start", start}, {"end", end}, {"type", type}};
    if (!speaker.empty()) {
        word["speaker_id"] = speaker;
    }
    if (logprob != -1) {
        word["logprob"] = logprob;
    }
    return word;
}

nlohmann::json spacing() {
    return {{"text", " "}, {"type", "spacing"}, {"start", 0.4}, {"end", 0.45}};
}

AsrResult readEleven(const nlohmann::json& words, std::int64_t gap = 1500) {
    return readElevenLabsTranscription(nlohmann::json{{"language_code", "ENG"}, {"text", "whole"}, {"words", words}}.dump(), gap);
}

TEST_F(ElevenLabsTest, SendsOneFormWithTheFileFirstAndNoKnobs) {
    service_.reply(200, R"({"language_code":"deu","text":"Hallo","words":[]})");
    const std::string bytes(200000, 'm');
    const AsrResult result = provider_.transcribe(
        endpoint("scribe_v2", {{"max_bytes", "9"}, {"tag_audio_events", "false"}, {"turn_gap_ms", "100"},
                               {"diarisation", "false"}, {"num_speakers", "2"}}),
        audio(1, bytes), {"de", true, true}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.language, "de");
    EXPECT_EQ(result.model, "scribe_v2");

    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/v1/speech-to-text");
    EXPECT_EQ(sent.header("xi-api-key"), testing::kSpeechKey);
    EXPECT_FALSE(sent.hasHeader("Authorization"));
    EXPECT_TRUE(sent.header("Content-Type").starts_with("multipart/form-data; boundary=")) << sent.header("Content-Type");
    EXPECT_FALSE(sent.header("Content-Length").empty());
    EXPECT_FALSE(sent.hasHeader("Transfer-Encoding"));
    // The client sends the fields before the file it streams; the fields keep their order.
    EXPECT_EQ(sent.partNames(), (std::vector<std::string>{"model_id", "diarize", "timestamps_granularity", "language_code",
                                                          "tag_audio_events", "num_speakers", "file"}));
    EXPECT_EQ(sent.part("model_id"), "scribe_v2");
    EXPECT_EQ(sent.part("diarize"), "true");
    EXPECT_EQ(sent.part("timestamps_granularity"), "word");
    EXPECT_EQ(sent.part("language_code"), "de");
    EXPECT_EQ(sent.part("tag_audio_events"), "false");
    ASSERT_EQ(sent.parts.size(), 7u);
    const testing::ArrivedPart& file = sent.parts.back();
    EXPECT_EQ(file.filename, "call 1.mp3");
    EXPECT_EQ(file.contentType, "audio/mpeg");
    EXPECT_EQ(file.content, bytes);
    for (std::size_t i = 0; i + 1 < sent.parts.size(); ++i) {
        EXPECT_TRUE(sent.parts[i].filename.empty()) << sent.parts[i].name;
        EXPECT_TRUE(sent.parts[i].contentType.empty()) << sent.parts[i].name;
    }

    // No model and no language: neither is sent, "diarize" always is, and the model is scribe_v1.
    service_.reply(200, R"({"text":""})");
    const AsrResult bare = provider_.transcribe(endpoint(""), audio(), {"", false, true}, {});
    EXPECT_EQ(bare.status, AsrStatus::ok);
    EXPECT_EQ(bare.model, "scribe_v1");
    const testing::ArrivedRequest second = service_.arrived().back();
    EXPECT_EQ(second.partNames(), (std::vector<std::string>{"diarize", "timestamps_granularity", "file"}));
    EXPECT_EQ(second.part("diarize"), "false");
}

TEST_F(ElevenLabsTest, WordsOfOneSpeakerJoinWhileTheSilenceStaysWithinTheGap) {
    const nlohmann::json hello = elevenWord("Hello", 0.0, 0.4, "speaker_0", -0.1);
    const nlohmann::json there = elevenWord("there", 0.45, 0.8, "speaker_0", 0.5);
    const AsrResult joined = readEleven({spacing(), hello, spacing(), there});
    ASSERT_EQ(joined.status, AsrStatus::ok);
    EXPECT_EQ(joined.language, "en");
    EXPECT_EQ(joined.audio_ms, 800);
    ASSERT_EQ(joined.segments.size(), 1u);
    const AsrSegment& segment = joined.segments[0];
    EXPECT_EQ(segment.start_ms, 0);
    EXPECT_EQ(segment.end_ms, 800);
    EXPECT_EQ(segment.text, "Hello there");
    EXPECT_EQ(segment.speaker, "speaker 1");
    EXPECT_FALSE(segment.channel.has_value());
    ASSERT_EQ(segment.words.size(), 2u);
    EXPECT_NEAR(segment.words[0].confidence, std::exp(-0.1), 1e-12);
    // A probability above 1 is 1.
    EXPECT_EQ(segment.words[1], (AsrWord{450, 800, "there", 1.0}));
    EXPECT_NEAR(segment.confidence, (std::exp(-0.1) + 1.0) / 2, 1e-12);

    const nlohmann::json late = elevenWord("there", 2.4, 2.8, "speaker_0");
    const AsrResult apart = readEleven({hello, spacing(), late});
    ASSERT_EQ(apart.segments.size(), 2u);
    EXPECT_EQ(apart.segments[0].text, "Hello");
    EXPECT_EQ(apart.segments[1], (AsrSegment{2400, 2800, "speaker 1", std::nullopt, "there", 0.0,
                                             {AsrWord{2400, 2800, "there", 0.0}}}));
    EXPECT_EQ(apart.audio_ms, 2800);
    // The same silence within a wider gap joins.
    EXPECT_EQ(readEleven({hello, late}, 2000).segments.size(), 1u);

    // Another speaker opens a segment at once.
    const AsrResult turns = readEleven({hello, elevenWord("Hi", 0.4, 0.6, "speaker_1")});
    ASSERT_EQ(turns.segments.size(), 2u);
    EXPECT_EQ(turns.segments[1].speaker, "speaker 2");
}

TEST_F(ElevenLabsTest, SpeakerIdsEventsAndBlankSegmentsAreReadAsTheServiceMeansThem) {
    struct Row {
        std::string name;
        nlohmann::json words;
        std::vector<std::pair<std::string, std::string>> segments;  // speaker, text
    };
    const std::vector<Row> rows{
        {"labels that are no numbers stay",
         {elevenWord("a", 0, 0.1, "speaker_x"), elevenWord("b", 0.1, 0.2, "alice"), elevenWord("c", 0.2, 0.3, "speaker_")},
         {{"speaker_x", "a"}, {"alice", "b"}, {"speaker_", "c"}}},
        {"words without a label join", {elevenWord("one", 0, 0.1, ""), elevenWord(" two", 0.2, 0.3, "")}, {{"", "one two"}}},
        {"events add nothing",
         {elevenWord("Hi", 0, 0.2, "speaker_3"), elevenWord("(laughs)", 0.2, 0.5, "speaker_3", -1, "audio_event"),
          elevenWord("!", 0.5, 0.6, "speaker_3")},
         {{"speaker 4", "Hi!"}}},
        {"spacing before any word is passed over", {spacing(), elevenWord("x", 1, 2, "")}, {{"", "x"}}},
        {"a segment of nothing but spaces is dropped",
         {elevenWord("", 0, 0.1, "speaker_0"), spacing(), elevenWord("", 0.5, 0.6, "speaker_0"),
          elevenWord("next", 0.6, 0.7, "speaker_1")},
         {{"speaker 2", "next"}}},
        {"items that are no objects are passed over", {1, "two", elevenWord("three", 0, 1, "")}, {{"", "three"}}},
    };
    for (const Row& row : rows) {
        const AsrResult result = readEleven(row.words);
        ASSERT_EQ(result.status, AsrStatus::ok) << row.name;
        std::vector<std::pair<std::string, std::string>> got;
        for (const AsrSegment& segment : result.segments) {
            got.emplace_back(segment.speaker, segment.text);
        }
        EXPECT_EQ(got, row.segments) << row.name;
    }
}

TEST_F(ElevenLabsTest, AnAnswerWithoutWordsGivesItsTextAndSilenceGivesNothing) {
    const AsrResult text = readElevenLabsTranscription(R"({"words":[],"text":"Hi."})", 1500);
    ASSERT_EQ(text.segments.size(), 1u);
    EXPECT_EQ(text.segments[0], (AsrSegment{0, 0, "", std::nullopt, "Hi.", 0.0, {}}));
    EXPECT_EQ(text.audio_ms, 0);
    for (const std::string answer : {R"({"text":""})", R"({"text":" \n"})", R"({})", R"({"words":"none"})"}) {
        const AsrResult silent = readElevenLabsTranscription(answer, 1500);
        EXPECT_EQ(silent.status, AsrStatus::ok) << answer;
        EXPECT_TRUE(silent.segments.empty()) << answer;
        EXPECT_EQ(silent.raw, answer);
    }
    const AsrResult broken = readElevenLabsTranscription("[]", 1500);
    EXPECT_EQ(broken.status, AsrStatus::malformed);
    EXPECT_EQ(broken.error, "the answer was not the JSON object this shape describes");
    EXPECT_TRUE(broken.raw.empty());
    // A probability past any double is still at most 1.
    const AsrResult huge = readElevenLabsTranscription(
        R"({"words":[{"text":"x","start":0,"end":1,"logprob":1e308}]})", 1500);
    ASSERT_EQ(huge.segments.size(), 1u);
    EXPECT_EQ(huge.segments[0].words[0].confidence, 1.0);
    EXPECT_EQ(huge.segments[0].confidence, 1.0);
}

TEST_F(ElevenLabsTest, ComplaintsAreReadFromDetailAndUnprocessableIsUnsupported) {
    struct Row {
        int status;
        std::string body;
        AsrStatus expected;
        std::string error;
    };
    const std::vector<Row> rows{
        {422, R"({"detail":"file is not audio"})", AsrStatus::unsupported, "file is not audio"},
        {401, R"({"detail":{"status":"invalid_api_key","message":"Invalid API key"}})", AsrStatus::unauthorised,
         "Invalid API key"},
        {400, R"({"detail":[{"msg":"field required"}]})", AsrStatus::unsupported, "the provider answered 400"},
    };
    for (const Row& row : rows) {
        service_.reply(row.status, row.body);
        const AsrResult result = provider_.transcribe(endpoint(), audio(), {}, {});
        EXPECT_EQ(result.status, row.expected) << row.body;
        EXPECT_EQ(result.error, row.error) << row.body;
        EXPECT_EQ(result.model, "");
    }
}

TEST_F(ElevenLabsTest, TheProbeNamesTheTranscriptionModels) {
    service_.reply(200, R"([{"model_id":"eleven_multilingual_v2"},{"model_id":"scribe_v1"},{"model_id":7},
                           "scribe_v0",{"model_id":"scribe_v2_realtime"}])");
    const core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.models, (std::vector<std::string>{"scribe_v1", "scribe_v2_realtime"}));
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.target, "/v1/models");
    EXPECT_EQ(sent.header("xi-api-key"), testing::kSpeechKey);

    service_.reply(200, R"({"models":[]})");
    const core::AsrProbe other = provider_.probe(endpoint());
    EXPECT_TRUE(other.ok);
    EXPECT_TRUE(other.models.empty());
}

}  // namespace
}  // namespace tovalin::http
