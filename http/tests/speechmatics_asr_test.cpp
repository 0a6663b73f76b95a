// Speechmatics' batch jobs against a scripted service on 127.0.0.1: the job's form and
// configuration, what a poll's answer may say, the complaint, the probe, and how the json-v2
// transcript's words and punctuation become segments per speaker, channel and gap.
#include "tovalin/http/speechmatics_asr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/speech_fixture.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;
using SpeechJson = nlohmann::json;

class SpeechmaticsTest : public testing::SpeechFixture {
protected:
    std::vector<std::int64_t> waits_;
    SpeechmaticsAsrProvider provider_{client_, [this](std::int64_t waitMs) { waits_.push_back(waitMs); }};
};

// A result item; the speaker and channel are left out when empty, the confidence when negative.
SpeechJson smItem(const std::string& type, const std::string& content, double start, double end,
            const std::string& speaker = "", const std::string& channel = "", double confidence = -1) {
    SpeechJson alternative = {{"content", content}};
    if (!speaker.empty()) {
        alternative["speaker"] = speaker;
    }
    if (confidence >= 0) {
        alternative["confidence"] = confidence;
    }
    SpeechJson item = {{"type", type}, {"start_time", start}, {"end_time", end}, {"alternatives", SpeechJson::array({alternative})}};
    if (!channel.empty()) {
        item["channel"] = channel;
    }
    return item;
}

std::string smTranscript(const SpeechJson& results) {
    return SpeechJson{{"results", results}}.dump();
}

TEST_F(SpeechmaticsTest, TheJobCarriesTheFileAndItsConfigurationAsAForm) {
    struct Row {
        std::string name;
        std::string model;
        testing::Params params;
        core::AsrOptions options;
        std::string config;
    };
    const std::vector<Row> rows{
        {"language left to the service, the model named", "model-1", {}, {"", false, true},
         R"({"transcription_config":{"language":"auto","model":"model-1"},"type":"transcription"})"},
        {"a language and speakers", "", {}, {"de", true, true},
         R"({"transcription_config":{"diarization":"speaker","language":"de"},"type":"transcription"})"},
        {"the operating point in place of the model", "model-1", {{"operating_point", "enhanced"}}, {"en", false, true},
         R"({"transcription_config":{"language":"en","operating_point":"enhanced"},"type":"transcription"})"},
        {"parameters as JSON values, knobs never", "", {{"diarization", "channel"}, {"punctuation_overrides", R"({"sensitivity":0.4})"},
          {"domain", "finance calls"}, {"max_bytes", "1"}, {"turn_gap_ms", "10"}, {"diarisation", "false"}},
         {"en", true, true},
         R"({"transcription_config":{"diarization":"channel","domain":"finance calls","language":"en",)"
         R"("punctuation_overrides":{"sensitivity":0.4}},"type":"transcription"})"},
        {"text that is not UTF-8 replaced, never refused", "", {{"vocabulary", "caf\xE9"}}, {"fr", false, true},
         "{\"transcription_config\":{\"language\":\"fr\",\"vocabulary\":\"caf\xEF\xBF\xBD\"},\"type\":\"transcription\"}"},
    };
    for (const Row& row : rows) {
        service_.reply(400, R"({"error":"stop here"})");
        const std::size_t before = service_.arrived().size();
        const AsrResult result = provider_.transcribe(endpoint(row.model, row.params), audio(), row.options, {});
        EXPECT_EQ(result.status, AsrStatus::unsupported) << row.name;
        EXPECT_EQ(result.error, "stop here") << row.name;
        ASSERT_EQ(service_.arrived().size(), before + 1) << row.name;
        const testing::ArrivedRequest sent = service_.arrived().back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.target, "/v1/jobs");
        EXPECT_EQ(sent.header("Authorization"), "Bearer " + testing::kSpeechKey);
        EXPECT_FALSE(sent.hasHeader("Transfer-Encoding"));
        // The client writes the fields before the files it streams.
        ASSERT_EQ(sent.partNames(), (std::vector<std::string>{"config", "data_file"})) << row.name;
        EXPECT_TRUE(sent.parts[0].filename.empty());
        EXPECT_TRUE(sent.parts[0].contentType.empty());
        EXPECT_EQ(sent.part("config"), row.config) << row.name;
        EXPECT_EQ(sent.parts[1].filename, "call 1.mp3");
        EXPECT_EQ(sent.parts[1].contentType, "audio/mpeg");
        EXPECT_EQ(sent.parts[1].content, "ID3\x04 not really audio");
    }

    // Without a key there is no Authorization header at all.
    service_.reply(400, "");
    core::AsrEndpoint keyless = endpoint();
    keyless.key.clear();
    provider_.transcribe(keyless, audio(), {}, {});
    EXPECT_FALSE(service_.arrived().back().hasHeader("Authorization"));
}

TEST_F(SpeechmaticsTest, APollSaysWhetherTheJobRunsEndedOrSaidNothing) {
    struct Row {
        std::string poll;
        AsrStatus status;
        std::string error;
    };
    const std::vector<Row> rows{
        {"not json", AsrStatus::malformed, "the job said nothing about itself"},
        {R"({"job":{"id":"j1"}})", AsrStatus::malformed, "the job said nothing about itself"},
        {R"({"job":"done"})", AsrStatus::malformed, "the job said nothing about itself"},
        {R"({"job":{"status":"rejected"}})", AsrStatus::unsupported, "the provider rejected the job"},
        {R"({"job":{"status":"expired","errors":[]}})", AsrStatus::unsupported, "the provider expired the job"},
        {R"({"job":{"status":"deleted","errors":null}})", AsrStatus::unsupported, "the provider deleted the job"},
        {R"({"job":{"status":"rejected","errors":[{"timestamp":"2026-01-01","message":"too short"}]}})",
         AsrStatus::unsupported, R"([{"message":"too short","timestamp":"2026-01-01"}])"},
        // Case matters: this is no state the service names, so the job runs on until the limit.
        {R"({"job":{"status":"Done"}})", AsrStatus::timeout, "the job was still running when the deadline passed"},
    };
    for (const Row& row : rows) {
        waits_.clear();
        service_.reply(200, R"({"id":"j1"})").reply(200, row.poll);
        core::AsrEndpoint quick = endpoint();
        quick.timeout_seconds = 1;
        const AsrResult result = provider_.transcribe(quick, audio(), {}, {});
        EXPECT_EQ(result.status, row.status) << row.poll;
        EXPECT_EQ(result.error, row.error) << row.poll;
        EXPECT_TRUE(result.raw.empty()) << row.poll;
        // An answer that ends the job ends the call at once, without a wait.
        EXPECT_EQ(waits_.empty(), row.status != AsrStatus::timeout) << row.poll;
    }
    service_.reply(200, R"({"id":42})");
    const AsrResult numbered = provider_.transcribe(endpoint(), audio(), {}, {});
    EXPECT_EQ(numbered.status, AsrStatus::malformed);
    EXPECT_EQ(numbered.error, "the job was accepted without an identifier");
}

TEST_F(SpeechmaticsTest, TheComplaintJoinsErrorDetailAndMessage) {
    struct Row {
        std::string body;
        std::string error;
    };
    const std::vector<Row> rows{
        {R"({"error":"Forbidden","detail":"Permission denied"})", "Forbidden: Permission denied"},
        {R"({"message":"m","detail":"d","error":"e"})", "e: d: m"},
        {R"({"error":{"code":4},"message":"only this"})", "only this"},
        {R"(["Forbidden"])", "the provider answered 403"},
    };
    for (const Row& row : rows) {
        service_.reply(403, row.body);
        const AsrResult result = provider_.transcribe(endpoint(), audio(), {}, {});
        EXPECT_EQ(result.status, AsrStatus::unauthorised);
        EXPECT_EQ(result.error, row.error) << row.body;
        EXPECT_EQ(result.raw, row.body);
    }
}

TEST_F(SpeechmaticsTest, TheTranscriptFillsLanguageAndModelFromTheOptionsAndTheEndpointWhenItHasNone) {
    service_.reply(200, R"({"id":"j1"})").reply(200, R"({"job":{"status":"done"}})").reply(200, R"({"results":[]})");
    const AsrResult bare = provider_.transcribe(endpoint("melia-1"), audio(), {"de", false, true}, {});
    EXPECT_EQ(bare.status, AsrStatus::ok) << bare.error;
    EXPECT_TRUE(bare.segments.empty());
    EXPECT_EQ(bare.language, "de");
    EXPECT_EQ(bare.model, "melia-1");
    EXPECT_TRUE(waits_.empty());

    service_.reply(200, R"({"id":"j2"})")
        .reply(200, R"({"job":{"status":"done"}})")
        .reply(200, R"({"metadata":{"transcription_config":{"language":"fr","operating_point":"enhanced"}},"results":[]})");
    const AsrResult told = provider_.transcribe(endpoint("melia-1"), audio(), {"de", false, true}, {});
    EXPECT_EQ(told.language, "fr");
    EXPECT_EQ(told.model, "enhanced");
    EXPECT_EQ(service_.arrived().back().target, "/v1/jobs/j2/transcript?format=json-v2");

    // A transcript the reader cannot use still says what was asked.
    service_.reply(200, R"({"id":"j3"})").reply(200, R"({"job":{"status":"done"}})").reply(200, R"({"metadata":{}})");
    const AsrResult empty = provider_.transcribe(endpoint("melia-1"), audio(), {"de", false, true}, {});
    EXPECT_EQ(empty.status, AsrStatus::malformed);
    EXPECT_EQ(empty.error, "the answer carried no results");
    EXPECT_EQ(empty.language, "de");
    EXPECT_EQ(empty.model, "melia-1");
}

TEST_F(SpeechmaticsTest, TheGapThatEndsATurnIsTheSettingElse1500Ms) {
    // A silence of 1000 ms between two words of one speaker.
    const std::string transcript =
        smTranscript({smItem("word", "Hello", 0.0, 0.4, "S1"), smItem("word", "there", 1.4, 1.8, "S1")});
    struct Row {
        testing::Params params;
        std::size_t segments;
    };
    for (const Row& row : std::vector<Row>{{{}, 1u}, {{{"turn_gap_ms", "999"}}, 2u}, {{{"turn_gap_ms", "1000"}}, 1u}}) {
        service_.reply(200, R"({"id":"j1"})").reply(200, R"({"job":{"status":"done"}})").reply(200, transcript);
        const AsrResult result = provider_.transcribe(endpoint("", row.params), audio(), {}, {});
        ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
        EXPECT_EQ(result.segments.size(), row.segments) << ::testing::PrintToString(row.params);
    }
}

TEST_F(SpeechmaticsTest, WordsAndPunctuationBecomeSegmentsBySpeakerChannelAndGap) {
    const SpeechJson hello = smItem("word", "Hello", 0.0, 0.4, "S1", "", 0.9);
    const SpeechJson comma = smItem("punctuation", ",", 0.4, 0.4);
    const AsrResult joined = readSpeechmaticsTranscription(
        smTranscript({hello, comma, smItem("word", "there", 0.5, 0.9, "S1", "", 0.7)}), 1500);
    ASSERT_EQ(joined.status, AsrStatus::ok);
    ASSERT_EQ(joined.segments.size(), 1u);
    const AsrSegment& one = joined.segments[0];
    EXPECT_EQ(one.text, "Hello, there");
    EXPECT_EQ(one.start_ms, 0);
    EXPECT_EQ(one.end_ms, 900);
    EXPECT_EQ(one.speaker, "S1");
    EXPECT_FALSE(one.channel.has_value());
    EXPECT_DOUBLE_EQ(one.confidence, 0.8);
    EXPECT_EQ(one.words, (std::vector<AsrWord>{{0, 400, "Hello,", 0.9}, {500, 900, "there", 0.7}}));
    EXPECT_EQ(joined.audio_ms, 900);

    struct Row {
        std::string name;
        SpeechJson results;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows{
        {"a silence longer than the gap", {hello, comma, smItem("word", "there", 2.0, 2.4, "S1")}, {"Hello,", "there"}},
        {"a silence of exactly the gap", {hello, smItem("word", "there", 1.9, 2.4, "S1")}, {"Hello there"}},
        {"another speaker", {hello, smItem("word", "there", 0.5, 0.9, "S2")}, {"Hello", "there"}},
        {"a word that starts before the last ended", {hello, smItem("word", "there", 0.1, 0.9, "S1")}, {"Hello there"}},
        {"punctuation before the first word", {smItem("punctuation", ".", 0.0, 0.0), hello}, {"Hello"}},
        // Had the empty word moved the end of the last word to 5 s, "again" would join.
        {"a word without content", {hello, smItem("word", "", 0.5, 5.0, "S1"), smItem("word", "again", 2.0, 2.2, "S1")},
         {"Hello", "again"}},
        {"items that are no words", {hello, smItem("entity", "X", 0.5, 0.6, "S1"), SpeechJson("text"), SpeechJson{{"type", "word"}}},
         {"Hello"}},
    };
    for (const Row& row : rows) {
        const AsrResult result = readSpeechmaticsTranscription(smTranscript(row.results), 1500);
        std::vector<std::string> texts;
        for (const AsrSegment& segment : result.segments) {
            texts.push_back(segment.text);
        }
        EXPECT_EQ(texts, row.texts) << row.name;
    }
}

TEST_F(SpeechmaticsTest, ChannelsAreNumberedFromZeroAndAChangeOfChannelStartsASegment) {
    const AsrResult result = readSpeechmaticsTranscription(
        smTranscript({smItem("word", "a", 0.0, 0.1, "S1", "channel_1"), smItem("word", "b", 0.2, 0.3, "S1", "channel_2"),
                      smItem("word", "c", 0.4, 0.5, "S1", "channel_0"), smItem("word", "d", 0.6, 0.7, "S1", "channel_x"),
                      smItem("word", "e", 0.8, 0.9, "S1", "left"), smItem("word", "f", 1.0, 1.1, "S1", "channel_2"),
                      smItem("word", "g", 1.2, 1.3, "S1")}),
        1500);
    ASSERT_EQ(result.segments.size(), 5u);
    EXPECT_EQ(result.segments[0].channel, 0u);
    EXPECT_EQ(result.segments[1].channel, 1u);
    // Words that name no channel join one another, and part from the words on a channel.
    EXPECT_EQ(result.segments[2].text, "c d e");
    EXPECT_FALSE(result.segments[2].channel.has_value());
    EXPECT_EQ(result.segments[3].text, "f");
    EXPECT_EQ(result.segments[3].channel, 1u);
    EXPECT_EQ(result.segments[4].text, "g");
    EXPECT_FALSE(result.segments[4].channel.has_value());
}

TEST_F(SpeechmaticsTest, ConfidencesAreClampedAndTranscriptsOfAnotherShapeAreRefused) {
    const AsrResult clamped = readSpeechmaticsTranscription(
        smTranscript({smItem("word", "a", 0.0, 0.1, "S1", "", 1.3), smItem("word", "b", 0.2, 0.3, "S1", "", 0.5)}), 1500);
    ASSERT_EQ(clamped.segments.size(), 1u);
    EXPECT_DOUBLE_EQ(clamped.segments[0].words[0].confidence, 1.0);
    EXPECT_DOUBLE_EQ(clamped.segments[0].confidence, 0.75);
    // A word without a confidence counts as 0 in the mean.
    const AsrResult missing = readSpeechmaticsTranscription(
        smTranscript({smItem("word", "a", 0.0, 0.1, "S1"), smItem("word", "b", 0.2, 0.3, "S1", "", 0.5)}), 1500);
    EXPECT_DOUBLE_EQ(missing.segments[0].confidence, 0.25);

    for (const std::string text : {"", "[]", "not json"}) {
        const AsrResult refused = readSpeechmaticsTranscription(text, 1500);
        EXPECT_EQ(refused.status, AsrStatus::malformed) << text;
        EXPECT_EQ(refused.error, "the answer was not the JSON object this shape describes") << text;
        EXPECT_TRUE(refused.raw.empty());
    }
    const AsrResult noResults = readSpeechmaticsTranscription(R"({"results":{}})", 1500);
    EXPECT_EQ(noResults.status, AsrStatus::malformed);
    EXPECT_EQ(noResults.error, "the answer carried no results");
    const AsrResult none = readSpeechmaticsTranscription(R"({"results":[]})", 1500);
    EXPECT_EQ(none.status, AsrStatus::ok);
    EXPECT_EQ(none.raw, R"({"results":[]})");
    EXPECT_EQ(none.audio_ms, 0);
}

// Sixty thousand levels, six times what a thread's stack could copy: each answer is refused whole
// before anything walks it.
TEST_F(SpeechmaticsTest, AnswersNestedSixtyThousandLevelsDeepAreRefusedWhole) {
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    const AsrResult transcript = readSpeechmaticsTranscription(R"({"metadata":)" + deep + R"(,"results":[]})", 1500);
    EXPECT_EQ(transcript.status, AsrStatus::malformed);
    EXPECT_EQ(transcript.error, "the answer was not the JSON object this shape describes");

    service_.reply(200, R"({"id":"j1"})").reply(200, R"({"job":{"status":"rejected","errors":)" + deep + "}}");
    const AsrResult polled = provider_.transcribe(endpoint(), audio(), {}, {});
    EXPECT_EQ(polled.status, AsrStatus::malformed);
    EXPECT_EQ(polled.error, "the job said nothing about itself");

    const std::string complaint = R"({"error":"Forbidden","detail":)" + deep + "}";
    service_.reply(403, complaint);
    const AsrResult refused = provider_.transcribe(endpoint(), audio(), {}, {});
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    EXPECT_EQ(refused.error, "the provider answered 403");
}

TEST_F(SpeechmaticsTest, TheProbeListsOneJob) {
    service_.reply(200, R"({"jobs":[]})");
    const core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.status, AsrStatus::ok);
    EXPECT_TRUE(probe.models.empty());
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/v1/jobs?limit=1");
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + testing::kSpeechKey);

    service_.reply(401, R"({"error":"Unauthorized","detail":"bad key"})");
    const core::AsrProbe refused = provider_.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    EXPECT_EQ(refused.message, "Unauthorized: bad key");
    service_.reply(404, "");
    EXPECT_EQ(provider_.probe(endpoint()).status, AsrStatus::unsupported);
}

}  // namespace
}  // namespace tovalin::http
