// Soniox's files and transcriptions against a scripted service on 127.0.0.1: the upload form and
// the transcription request, a failed transcription, how tokens become segments by speaker and
// pause, and the probe's model list.
#include "tovalin/http/soniox_asr.h"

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

class SonioxTest : public testing::SpeechFixture {
protected:
    std::vector<std::int64_t> waits_;
    SonioxAsrProvider provider_{client_, [this](std::int64_t waitMs) { waits_.push_back(waitMs); }};
};

// A token; the speaker is left out when empty, the confidence when negative.
SpeechJson sxToken(const std::string& text, std::int64_t start, std::int64_t end, const std::string& speaker = "",
             double confidence = -1) {
    SpeechJson token = {{"text", text}, {"start_ms", start}, {"end_ms", end}};
    if (!speaker.empty()) {
        token["speaker"] = speaker;
    }
    if (confidence >= 0) {
        token["confidence"] = confidence;
    }
    return token;
}

AsrResult sxRead(const std::vector<SpeechJson>& tokens, const std::string& text = "") {
    SpeechJson answer = SpeechJson::object();
    answer["tokens"] = tokens;
    answer["text"] = text;
    return readSonioxTranscription(answer.dump());
}

std::vector<std::string> sxTexts(const AsrResult& result) {
    std::vector<std::string> texts;
    for (const AsrSegment& segment : result.segments) {
        texts.push_back(segment.text);
    }
    return texts;
}

TEST_F(SonioxTest, TheFileGoesAsAFormAndTheTranscriptionNamesIt) {
    struct Row {
        std::string name;
        std::string model;
        testing::Params params;
        core::AsrOptions options;
        std::string body;
    };
    const std::vector<Row> rows{
        {"language left to the service", "", {}, {"", false, true},
         R"({"enable_language_identification":true,"file_id":"file-1"})"},
        {"model, language and speakers", "stt-async-v3", {}, {"de", true, true},
         R"({"enable_speaker_diarization":true,"file_id":"file-1","language_hints":["de"],"model":"stt-async-v3"})"},
        {"parameters as JSON values, ours never", "stt-async-v3",
         {{"enable_language_identification", "false"}, {"model", "other"}, {"context", "a call about invoices"},
          {"max_bytes", "1"}, {"enable_speaker_diarization", "true"}},
         {"", false, true},
         R"({"context":"a call about invoices","enable_language_identification":false,"file_id":"file-1",)"
         R"("model":"stt-async-v3"})"},
    };
    for (const Row& row : rows) {
        service_.reply(200, R"({"id":"file-1"})").reply(400, R"({"error_message":"stop here"})");
        const std::size_t before = service_.arrived().size();
        const AsrResult result = provider_.transcribe(endpoint(row.model, row.params), audio(), row.options, {});
        EXPECT_EQ(result.status, AsrStatus::unsupported) << row.name;
        EXPECT_EQ(result.error, "stop here") << row.name;
        const auto arrived = service_.arrived();
        ASSERT_EQ(arrived.size(), before + 2) << row.name;
        const testing::ArrivedRequest& upload = arrived[before];
        EXPECT_EQ(upload.target, "/v1/v1/files");
        EXPECT_EQ(upload.header("Authorization"), "Bearer " + testing::kSpeechKey);
        ASSERT_EQ(upload.partNames(), std::vector<std::string>{"file"});
        EXPECT_EQ(upload.parts[0].filename, "call 1.mp3");
        EXPECT_EQ(upload.parts[0].contentType, "audio/mpeg");
        EXPECT_EQ(upload.parts[0].content, "ID3\x04 not really audio");
        const testing::ArrivedRequest& transcription = arrived[before + 1];
        EXPECT_EQ(transcription.target, "/v1/v1/transcriptions");
        EXPECT_EQ(transcription.header("Content-Type"), "application/json");
        EXPECT_EQ(transcription.body, row.body) << row.name;
    }

    service_.reply(200, R"({"name":"call 1.mp3"})");
    core::AsrEndpoint keyless = endpoint();
    keyless.key.clear();
    const AsrResult unnamed = provider_.transcribe(keyless, audio(), {}, {});
    EXPECT_EQ(unnamed.status, AsrStatus::malformed);
    EXPECT_EQ(unnamed.error, "the upload answered no identifier");
    EXPECT_FALSE(service_.arrived().back().hasHeader("Authorization"));
}

TEST_F(SonioxTest, AFailedTranscriptionIsToldByItsComplaintElseItsStatus) {
    const std::string failed = R"({"status":"error","error_type":"invalid_audio"})";
    service_.reply(200, R"({"id":"file-1"})").reply(200, R"({"id":"tr-1"})").reply(200, failed);
    const AsrResult told = provider_.transcribe(endpoint(), audio(), {}, {});
    EXPECT_EQ(told.status, AsrStatus::failed);
    EXPECT_EQ(told.error, "invalid_audio");
    EXPECT_EQ(told.raw, failed);

    service_.reply(200, R"({"id":"file-1"})").reply(200, R"({"id":"tr-2"})").reply(200, R"({"status":"error"})");
    const AsrResult silent = provider_.transcribe(endpoint(), audio(), {}, {});
    EXPECT_EQ(silent.status, AsrStatus::failed);
    EXPECT_EQ(silent.error, "the provider answered 200");
    EXPECT_TRUE(waits_.empty());
}

TEST_F(SonioxTest, TokensOfOneSpeakerJoinUntilAPauseLongerThan700Ms) {
    const AsrResult joined = sxRead({sxToken("Hel", 100, 200, "1", 0.9), sxToken("lo", 200, 400, "1", 0.7),
                                     sxToken(" there", 1100, 1300, "1")});
    ASSERT_EQ(joined.status, AsrStatus::ok);
    ASSERT_EQ(joined.segments.size(), 1u);
    const AsrSegment& one = joined.segments[0];
    EXPECT_EQ(one.text, "Hello there");
    EXPECT_EQ(one.speaker, "1");
    EXPECT_EQ(one.start_ms, 100);
    EXPECT_EQ(one.end_ms, 1300);
    EXPECT_FALSE(one.channel.has_value());
    // The mean of 0.9, 0.7 and a token without a confidence.
    EXPECT_NEAR(one.confidence, 1.6 / 3, 1e-12);
    EXPECT_EQ(one.words, (std::vector<AsrWord>{{100, 200, "Hel", 0.9}, {200, 400, "lo", 0.7}, {1100, 1300, " there", 0.0}}));
    EXPECT_EQ(joined.audio_ms, 1300);

    struct Row {
        std::string name;
        std::vector<SpeechJson> tokens;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows{
        {"a pause of 701 ms", {sxToken("a", 0, 100, "1"), sxToken(" b", 801, 900, "1")}, {"a", "b"}},
        {"another speaker without a pause", {sxToken("a", 0, 100, "1"), sxToken(" b", 100, 200, "2")}, {"a", "b"}},
        {"no speakers at all", {sxToken("a", 0, 100), sxToken(" b", 100, 200)}, {"a b"}},
        {"a translation left out",
         {sxToken("Hallo", 0, 100, "1"), SpeechJson{{"text", " Hello"}, {"translation_status", "translation"}},
          SpeechJson{{"text", " du"}, {"start_ms", 100}, {"end_ms", 200}, {"speaker", "1"}, {"translation_status", "original"}}},
         {"Hallo du"}},
        {"tokens without text or of another shape", {sxToken("a", 0, 100, "1"), sxToken("", 100, 5000, "1"), SpeechJson(3)},
         {"a"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sxTexts(sxRead(row.tokens)), row.texts) << row.name;
    }
    const AsrResult clamped = sxRead({sxToken("a", 0, 100, "1", 1.9)});
    EXPECT_DOUBLE_EQ(clamped.segments[0].words[0].confidence, 1.0);
    EXPECT_DOUBLE_EQ(clamped.segments[0].confidence, 1.0);
    // Times the service gives with a fraction are cut, never rounded.
    EXPECT_EQ(readSonioxTranscription(R"({"tokens":[{"text":"a","start_ms":1500.9,"end_ms":1600.2}]})").segments[0].start_ms,
              1500);
}

TEST_F(SonioxTest, TheFirstTokenThatNamesALanguageSetsIt) {
    SpeechJson first = sxToken("a", 0, 100);
    SpeechJson second = sxToken(" b", 100, 200);
    SpeechJson third = sxToken(" c", 200, 300);
    second["language"] = "de";
    third["language"] = "en";
    EXPECT_EQ(sxRead({first, second, third}).language, "de");
}

TEST_F(SonioxTest, WithoutTokensTheTextStandsAloneAndSilenceIsNone) {
    const AsrResult whole = readSonioxTranscription(R"({"tokens":[],"text":"Hello there"})");
    ASSERT_EQ(whole.status, AsrStatus::ok);
    ASSERT_EQ(whole.segments.size(), 1u);
    EXPECT_EQ(whole.segments[0].text, "Hello there");
    EXPECT_EQ(whole.segments[0].start_ms, 0);
    EXPECT_EQ(whole.segments[0].end_ms, 0);
    EXPECT_TRUE(whole.segments[0].words.empty());
    EXPECT_EQ(whole.audio_ms, 0);

    // A recording nobody spoke in: an answer, with nothing to show.
    for (const std::string text : {R"({"tokens":[],"text":""})", R"({"text":" "})",
                                   R"({"tokens":[{"text":" ","start_ms":0,"end_ms":10}],"text":""})"}) {
        const AsrResult silent = readSonioxTranscription(text);
        EXPECT_EQ(silent.status, AsrStatus::ok) << text;
        EXPECT_TRUE(silent.segments.empty()) << text;
        EXPECT_TRUE(silent.language.empty()) << text;
    }

    struct Row {
        std::string text;
        std::string error;
    };
    const std::vector<Row> rows{
        // Tokens that were all left out while the text says something.
        {R"({"tokens":[{"text":"Hallo","translation_status":"translation"}],"text":"Hallo"})",
         "the answer carried no transcript"},
        {R"({"tokens":[]})", "the answer carried no transcript"},
        {"[]", "the answer was not an object"},
        {"not json", "the answer was not an object"},
    };
    for (const Row& row : rows) {
        const AsrResult refused = readSonioxTranscription(row.text);
        EXPECT_EQ(refused.status, AsrStatus::malformed) << row.text;
        EXPECT_EQ(refused.error, row.error) << row.text;
        EXPECT_TRUE(refused.raw.empty());
    }
}

TEST_F(SonioxTest, TheProbeListsTheModelsTheServiceNames) {
    service_.reply(200, R"({"models":["stt-async-v3",{"id":"stt-rt-v3"},{"id":""},{"name":"x"},5]})");
    const core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.models, (std::vector<std::string>{"stt-async-v3", "stt-rt-v3"}));
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/v1/v1/models");
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + testing::kSpeechKey);

    service_.reply(200, "not json");
    const core::AsrProbe unread = provider_.probe(endpoint());
    EXPECT_TRUE(unread.ok);
    EXPECT_TRUE(unread.models.empty());
    service_.reply(401, R"({"error_type":"unauthenticated","error_message":"Invalid API key"})");
    const core::AsrProbe refused = provider_.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "Invalid API key");
}

}  // namespace
}  // namespace tovalin::http
