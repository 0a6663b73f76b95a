// Deepgram's pre-recorded route against a scripted service on 127.0.0.1: the query, the file as
// the body, how its answers become segments, and the connection test.
#include "tovalin/http/deepgram_asr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/speech_fixture.h"

namespace tovalin::http {
namespace {

using core::AsrResult;
using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;

class DeepgramTest : public testing::SpeechFixture {
protected:
    DeepgramAsrProvider provider_{client_};
};

const std::string kDeepgramAnswer = R"({
  "metadata": {"duration": 12.3456, "model_info": {"b-second": {"name": "later"}, "a-first": {"name": "nova-3-general"}}},
  "results": {
    "channels": [{"detected_language": "de", "alternatives": [{"transcript": "channel text", "confidence": 0.5}]}],
    "utterances": [
      {"start": 0.5, "end": 1.25, "transcript": "Hallo Welt.", "confidence": 0.93, "speaker": 0, "channel": 0,
       "words": [{"word": "hallo", "punctuated_word": "Hallo", "start": 0.5, "end": 0.8, "confidence": 0.99},
                 {"word": "welt", "start": 0.85, "end": 1.25, "confidence": 1.4}]},
      {"start": 2.0, "end": 3.0, "transcript": "Ja.", "confidence": -0.1, "speaker": "Anna", "channel": 1},
      {"start": 4.0, "end": 4.5, "transcript": "Gut.", "speaker": 1.0, "channel": -1},
      "not an utterance"
    ]
  }
})";

TEST_F(DeepgramTest, SendsTheFileAsTheBodyWithEveryOptionInTheQuery) {
    service_.reply(200, kDeepgramAnswer);
    const std::string bytes(300000, '\x7f');
    const core::AsrInput input = audio(2, bytes);
    const AsrResult result = provider_.transcribe(
        endpoint("nova-3", {{"max_bytes", "5"}, {"multichannel", "false"}, {"keywords", "Tovalin:2 ü"}, {"turn_idle_ms", "9"},
                            {"model", "other"}}),
        input, {"de-CH", true, true}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;

    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "POST");
    // A two-channel file asks for channels even with the setting off; knobs stay home.
    EXPECT_EQ(sent.target,
              "/v1/listen?model=nova-3&language=de-CH&utterances=true&smart_format=true&multichannel=true&diarize=true"
              "&keywords=Tovalin%3A2%20%C3%BC&model=other");
    EXPECT_EQ(sent.header("Authorization"), "Token " + testing::kSpeechKey);
    EXPECT_EQ(sent.header("Content-Type"), "audio/mpeg");
    EXPECT_EQ(sent.header("Content-Length"), std::to_string(bytes.size()));
    EXPECT_FALSE(sent.hasHeader("Transfer-Encoding"));
    EXPECT_EQ(sent.body, bytes);

    // Without a language the service detects one; without a model none is named; one channel and no
    // speakers wanted add nothing.
    service_.reply(200, kDeepgramAnswer);
    core::AsrEndpoint bare = endpoint("");
    bare.key.clear();
    ASSERT_EQ(provider_.transcribe(bare, audio(1), {"", false, true}, {}).status, AsrStatus::ok);
    const testing::ArrivedRequest plain = service_.arrived().back();
    EXPECT_EQ(plain.target, "/v1/listen?detect_language=true&utterances=true&smart_format=true");
    EXPECT_FALSE(plain.hasHeader("Authorization"));
}

TEST_F(DeepgramTest, UtterancesBecomeSegmentsWithWordsSpeakersAndChannels) {
    service_.reply(200, kDeepgramAnswer);
    const AsrResult result = provider_.transcribe(endpoint("nova-3"), audio(), {}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.raw, kDeepgramAnswer);
    EXPECT_EQ(result.audio_ms, 12346);
    // The first model in key order, whatever order the service wrote them in.
    EXPECT_EQ(result.model, "nova-3-general");
    EXPECT_EQ(result.language, "de");
    EXPECT_TRUE(result.timed);
    ASSERT_EQ(result.segments.size(), 3u);
    EXPECT_EQ(result.segments[0],
              (AsrSegment{500, 1250, "speaker 1", 0u, "Hallo Welt.", 0.93,
                          {AsrWord{500, 800, "Hallo", 0.99}, AsrWord{850, 1250, "welt", 1.0}}}));
    EXPECT_EQ(result.segments[1], (AsrSegment{2000, 3000, "Anna", 1u, "Ja.", 0.0, {}}));
    // A floating speaker says nothing, nor does a channel that names none.
    EXPECT_EQ(result.segments[2], (AsrSegment{4000, 4500, "", std::nullopt, "Gut.", 0.0, {}}));
}

TEST_F(DeepgramTest, ChannelsStandInWhenThereAreNoUtterances) {
    const std::string answer = R"({"metadata": {"duration": 9.5},
      "results": {"utterances": [], "channels": [
        {"alternatives": []},
        {"detected_language": "fr", "alternatives": [{"transcript": "bonjour", "confidence": 0.8,
          "words": [{"word": "bonjour", "start": 1.0, "end": 1.5, "confidence": 0.8}]}]},
        {"alternatives": [{"transcript": "sans mots", "confidence": 0.7}]},
        {"alternatives": [{"transcript": "", "confidence": 0.0, "words": []}]}]}})";
    const AsrResult result = readDeepgramTranscription(answer);
    ASSERT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.language, "fr");
    EXPECT_EQ(result.model, "");
    // A channel without alternatives still counts; one that heard nothing adds nothing.
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0],
              (AsrSegment{1000, 1500, "", 1u, "bonjour", 0.8, {AsrWord{1000, 1500, "bonjour", 0.8}}}));
    EXPECT_EQ(result.segments[1], (AsrSegment{0, 9500, "", 2u, "sans mots", 0.7, {}}));
}

TEST_F(DeepgramTest, AnswersOfAnotherShapeAreMalformedAndSilenceIsNot) {
    struct Row {
        std::string answer;
        AsrStatus status;
        std::string error;
    };
    const std::vector<Row> rows{
        {"[1,2]", AsrStatus::malformed, "the answer was not the JSON object this shape describes"},
        {"not json", AsrStatus::malformed, "the answer was not the JSON object this shape describes"},
        {R"({"metadata":{"duration":3}})", AsrStatus::malformed, "the answer carried no results"},
        {R"({"results":[]})", AsrStatus::malformed, "the answer carried no results"},
        {R"({"results":{"utterances":[]}})", AsrStatus::malformed, "the answer carried no channels"},
        {R"({"results":{"channels":[]}})", AsrStatus::ok, ""},
        {R"({"metadata":{"duration":2.0},"results":{"channels":[{"alternatives":[{"transcript":"","confidence":0}]}],
            "utterances":[{"start":0,"end":2,"transcript":" ","confidence":0}]}})",
         AsrStatus::ok, ""},
    };
    for (const Row& row : rows) {
        service_.reply(200, row.answer);
        const AsrResult result = provider_.transcribe(endpoint("nova-3"), audio(), {}, {});
        EXPECT_EQ(result.status, row.status) << row.answer;
        EXPECT_EQ(result.error, row.error) << row.answer;
        EXPECT_TRUE(result.segments.empty()) << row.answer;
        // A malformed answer keeps nothing of itself; the model comes from the endpoint.
        EXPECT_EQ(result.raw, row.status == AsrStatus::ok ? row.answer : "") << row.answer;
        EXPECT_EQ(result.model, "nova-3") << row.answer;
    }
}

TEST_F(DeepgramTest, AnUnprocessableRequestFailsAndTheComplaintIsTheServicesOwn) {
    struct Row {
        int status;
        std::string body;
        AsrStatus expected;
        std::string error;
    };
    const std::vector<Row> rows{
        {422, R"({"err_code":"BAD","err_msg":"Bad sample rate"})", AsrStatus::failed, "Bad sample rate"},
        {400, R"({"err_msg":7,"message":"no audio"})", AsrStatus::unsupported, "no audio"},
        {402, R"({"reason":"payment required"})", AsrStatus::failed, "payment required"},
        {500, R"({"message":500})", AsrStatus::unavailable, "the provider answered 500"},
    };
    for (const Row& row : rows) {
        service_.reply(row.status, row.body);
        const AsrResult result = provider_.transcribe(endpoint(), audio(), {}, {});
        EXPECT_EQ(result.status, row.expected) << row.body;
        EXPECT_EQ(result.error, row.error) << row.body;
        EXPECT_EQ(result.raw, row.body);
        EXPECT_EQ(result.model, "");
    }
}

TEST_F(DeepgramTest, TheProbeListsProjectsWithTheKey) {
    service_.reply(200, R"({"projects":[]})");
    const core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.status, AsrStatus::ok);
    EXPECT_TRUE(probe.message.empty());
    EXPECT_TRUE(probe.models.empty());
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/v1/projects");
    EXPECT_EQ(sent.header("Authorization"), "Token " + testing::kSpeechKey);

    service_.reply(401, R"({"err_msg":"Invalid credentials."})");
    const core::AsrProbe refused = provider_.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    EXPECT_EQ(refused.message, "Invalid credentials.");
}

}  // namespace
}  // namespace tovalin::http
