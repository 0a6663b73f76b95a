// OpenAI-style audio transcriptions against a scripted service on 127.0.0.1: the form each model
// gets, a refused answer shape asked for again, the 404 of a model not served on the route, the
// reader and the model list.
#include "tovalin/http/openai_asr.h"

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
using Pairs = std::vector<std::pair<std::string, std::string>>;

class OpenAiAsrTest : public testing::SpeechFixture {
protected:
    OpenAiAsrProvider provider_{client_};
};

const std::string kVerboseAnswer = R"({"task":"transcribe","language":"english","duration":4.2,"text":"Hello there.",
  "segments":[{"id":0,"start":0.0,"end":1.5,"text":"Hello there.","avg_logprob":-0.5}],
  "words":[{"word":"Hello","start":0.0,"end":0.6},{"word":"there","start":0.7,"end":1.5}]})";

TEST_F(OpenAiAsrTest, EachModelIsAskedForTheShapeItAnswersIn) {
    struct Row {
        std::string model;
        testing::Params params;
        bool words;
        std::vector<std::string> parts;
        std::string format;
    };
    const std::vector<Row> rows{
        {"whisper-1", {}, true,
         {"model", "response_format", "language", "timestamp_granularities[]", "timestamp_granularities[]", "file"},
         "verbose_json"},
        {"whisper-1", {}, false, {"model", "response_format", "language", "file"}, "verbose_json"},
        {"gpt-4o-transcribe", {}, true, {"model", "response_format", "language", "file"}, "json"},
        {"gpt-4o-transcribe-diarize", {}, true, {"model", "response_format", "language", "file"}, "diarized_json"},
        {"", {}, true, {"response_format", "language", "timestamp_granularities[]", "timestamp_granularities[]", "file"},
         "verbose_json"},
        // The user's own format goes as it stands, with no granularity fields.
        {"whisper-1", {{"response_format", "text"}}, true, {"model", "response_format", "language", "file"}, "text"},
        {"whisper-1", {{"response_format", ""}}, true, {"model", "language", "file"}, ""},
        // The user's own granularity stops the two default fields and is not sent either.
        {"whisper-1", {{"timestamp_granularities[]", "word"}}, true, {"model", "response_format", "language", "file"},
         "verbose_json"},
        // Knobs stay home; other parameters follow the fixed fields in their order.
        {"whisper-1", {{"max_bytes", "3"}, {"temperature", "0"}, {"prompt", "Tovalin"}}, false,
         {"model", "response_format", "language", "temperature", "prompt", "file"}, "verbose_json"},
    };
    for (const Row& row : rows) {
        service_.reply(200, kVerboseAnswer);
        const AsrResult result = provider_.transcribe(endpoint(row.model, row.params), audio(), {"en", false, row.words}, {});
        ASSERT_EQ(result.status, AsrStatus::ok) << row.model << " " << result.error;
        const testing::ArrivedRequest sent = service_.arrived().back();
        EXPECT_EQ(sent.target, "/v1/audio/transcriptions");
        EXPECT_EQ(sent.header("Authorization"), "Bearer " + testing::kSpeechKey);
        EXPECT_EQ(sent.partNames(), row.parts) << row.model;
        EXPECT_EQ(sent.part("response_format"), row.format) << row.model;
        EXPECT_EQ(sent.part("language"), "en");
        EXPECT_EQ(sent.part("model"), row.model);
        std::vector<std::string> granularities;
        for (const testing::ArrivedPart& part : sent.parts) {
            if (part.name == "timestamp_granularities[]") {
                granularities.push_back(part.content);
            }
        }
        if (!granularities.empty()) {
            EXPECT_EQ(granularities, (std::vector<std::string>{"segment", "word"})) << row.model;
        }
        EXPECT_EQ(sent.parts.back().filename, "call 1.mp3");
    }
}

TEST_F(OpenAiAsrTest, ARefusedShapeIsAskedForAgainInTheShapeTheRefusalNames) {
    struct Row {
        std::string name;
        std::string model;
        testing::Params params;
        std::vector<std::string> refusals;  // each a 400 complaint, then an ok answer
        std::vector<std::string> formats;   // as sent, in order
        AsrStatus status;
        Pairs askedAgain;
    };
    const std::vector<Row> rows{
        {"json named as a word", "whisper-1", {},
         {"response_format 'verbose_json' is not compatible with this model; use json or text"},
         {"verbose_json", "json"}, AsrStatus::ok, {{"response_format", "json"}}},
        {"only the format already sent", "whisper-1", {},
         {"Invalid value for 'response_format': verbose_json is the problem"}, {"verbose_json"},
         AsrStatus::unsupported, {}},
        {"twice, never the same format twice", "gpt-4o-transcribe", {},
         {"response_format must be verbose_json", "response_format must be json"}, {"json", "verbose_json"},
         AsrStatus::unsupported, {}},
        {"a third refusal ends it", "gpt-4o-transcribe", {},
         {"response_format must be diarized_json", "response_format must be verbose_json",
          "response_format must be json or text"},
         {"json", "diarized_json", "verbose_json"}, AsrStatus::unsupported, {}},
        {"twice, then an answer", "gpt-4o-transcribe-diarize", {},
         {"response_format must be verbose_json", "response_format must be json"},
         {"diarized_json", "verbose_json", "json"}, AsrStatus::ok,
         {{"response_format", "verbose_json"}, {"response_format", "json"}}},
        {"a format of the user's is never traded", "whisper-1", {{"response_format", "srt"}},
         {"response_format srt is not supported; use json"}, {"srt"}, AsrStatus::unsupported, {}},
        {"a refusal that is not about the format", "whisper-1", {}, {"json is fine but the file is not"},
         {"verbose_json"}, AsrStatus::unsupported, {}},
    };
    for (const Row& row : rows) {
        testing::ScriptedService service;
        ASSERT_TRUE(service.start());
        for (const std::string& refusal : row.refusals) {
            service.reply(400, nlohmann::json{{"error", {{"message", refusal}, {"type", "invalid_request_error"}}}}.dump());
        }
        service.reply(200, R"({"text":"Hello there.","duration":2.0})");
        const AsrResult result =
            provider_.transcribe(endpointAt(service.address(), row.model, row.params), audio(), {"", false, true}, {});
        EXPECT_EQ(result.status, row.status) << row.name;
        EXPECT_EQ(result.asked_again, row.askedAgain) << row.name;
        std::vector<std::string> formats;
        for (const testing::ArrivedRequest& sent : service.arrived()) {
            formats.push_back(sent.part("response_format"));
        }
        EXPECT_EQ(formats, row.formats) << row.name;
        if (row.status == AsrStatus::ok) {
            ASSERT_EQ(result.segments.size(), 1u) << row.name;
            EXPECT_EQ(result.segments[0].text, "Hello there.");
            EXPECT_EQ(result.model, row.model);
        } else {
            EXPECT_EQ(result.error, row.refusals[formats.size() - 1]) << row.name;
            EXPECT_TRUE(result.raw.find(result.error) != std::string::npos) << row.name;
        }
    }
}

TEST_F(OpenAiAsrTest, ANotFoundThatNamesTheRouteSaysTheModelIsNotServedThere) {
    const std::string route = "/v1/audio/transcriptions";
    service_.reply(404, nlohmann::json{{"error", {{"message", "Invalid URL (POST " + route + ")"}}}}.dump());
    const AsrResult named = provider_.transcribe(endpoint("gpt-realtime"), audio(), {}, {});
    EXPECT_EQ(named.status, AsrStatus::unsupported);
    EXPECT_EQ(named.error, "the address answered and will not serve 'gpt-realtime' on it: " + service_.address() +
                               "/audio/transcriptions is the right route for transcribing a file, so this is a model "
                               "that is not available there \xE2\x80\x94 a model that only runs in a live session does "
                               "exactly this. It said: Invalid URL (POST " + route + ")");

    service_.reply(404, nlohmann::json{{"detail", "Not Found: " + route}}.dump());
    const AsrResult unnamed = provider_.transcribe(endpoint(""), audio(), {}, {});
    EXPECT_TRUE(unnamed.error.starts_with("the address answered and will not serve the model this row names on it: "))
        << unnamed.error;

    service_.reply(404, R"({"detail":"no such model"})");
    EXPECT_EQ(provider_.transcribe(endpoint("gpt-realtime"), audio(), {}, {}).error, "no such model");
}

TEST_F(OpenAiAsrTest, TheReaderTakesSegmentsWordsLanguageAndTime) {
    const AsrResult result = readOpenAiTranscription(kVerboseAnswer, 9000);
    ASSERT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.language, "en");
    EXPECT_EQ(result.audio_ms, 4200);
    EXPECT_TRUE(result.timed);
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_NEAR(result.segments[0].confidence, std::exp(-0.5), 1e-12);
    EXPECT_EQ(result.segments[0].words,
              (std::vector<AsrWord>{AsrWord{0, 600, "Hello", 0.0}, AsrWord{700, 1500, "there", 0.0}}));

    // Words placed by their start: one at a segment's end belongs to the next, one after all to the last.
    const AsrResult placed = readOpenAiTranscription(R"({"duration":12.3456,"languages":[{"code":"de"}],"model":"m",
        "segments":[{"start":0,"end":1,"text":"a","speaker":"A","avg_logprob":0},
                    {"start":1,"end":2,"text":"b"},
                    {"start":2,"end":3,"text":"c","avg_logprob":-800}],
        "words":[{"text":"one","start":0.5,"end":0.9,"probability":0.4},{"word":"two","start":1.0,"end":1.2,"probability":2},
                 {"word":"three","start":7,"end":8},"x"]})",
                                                     9000);
    ASSERT_EQ(placed.segments.size(), 3u);
    EXPECT_EQ(placed.language, "de");
    EXPECT_EQ(placed.audio_ms, 12346);
    EXPECT_EQ(placed.model, "m");
    EXPECT_EQ(placed.segments[0], (AsrSegment{0, 1000, "A", std::nullopt, "a", 1.0, {AsrWord{500, 900, "one", 0.4}}}));
    EXPECT_EQ(placed.segments[1].words, (std::vector<AsrWord>{AsrWord{1000, 1200, "two", 1.0}}));
    EXPECT_EQ(placed.segments[1].confidence, 1.0);
    EXPECT_EQ(placed.segments[2].words, (std::vector<AsrWord>{AsrWord{7000, 8000, "three", 0.0}}));
    EXPECT_EQ(placed.segments[2].confidence, 0.0);

    struct Row {
        std::string answer;
        std::int64_t end;  // of the single untimed segment; -1 for none
    };
    for (const Row& row : std::vector<Row>{{R"({"text":"Hi."})", 9000}, {R"({"text":"Hi.","duration":4.2})", 4200},
                                           {R"({"text":""})", -1}, {R"({"text":" ","segments":[]})", -1}}) {
        const AsrResult text = readOpenAiTranscription(row.answer, 9000);
        EXPECT_EQ(text.status, AsrStatus::ok) << row.answer;
        if (row.end < 0) {
            EXPECT_TRUE(text.segments.empty()) << row.answer;
            EXPECT_TRUE(text.timed) << row.answer;
        } else {
            ASSERT_EQ(text.segments.size(), 1u) << row.answer;
            EXPECT_EQ(text.segments[0], (AsrSegment{0, row.end, "", std::nullopt, "Hi.", 0.0, {}}));
            EXPECT_FALSE(text.timed);
        }
    }
    for (const std::string language : {"EN", "English", "ger"}) {
        EXPECT_EQ(readOpenAiTranscription(R"({"language":")" + language + R"("})", 0).language,
                  language == "ger" ? "ger" : "en");
    }
    for (const std::string answer : {"[]", "text", ""}) {
        const AsrResult broken = readOpenAiTranscription(answer, 0);
        EXPECT_EQ(broken.status, AsrStatus::malformed) << answer;
        EXPECT_EQ(broken.error, "the answer was not the JSON object this shape describes");
    }

    // A malformed answer still carries the endpoint's model.
    service_.reply(200, "[]");
    const AsrResult malformed = provider_.transcribe(endpoint("whisper-1"), audio(), {}, {});
    EXPECT_EQ(malformed.status, AsrStatus::malformed);
    EXPECT_EQ(malformed.model, "whisper-1");
}

TEST_F(OpenAiAsrTest, TheProbeNamesTheTranscriptionModels) {
    service_.reply(200, R"({"data":[{"id":"gpt-4o"},{"id":"whisper-1"},{"id":5},{"id":"gpt-4o-transcribe"}]})");
    core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    EXPECT_EQ(probe.models, (std::vector<std::string>{"whisper-1", "gpt-4o-transcribe"}));
    EXPECT_EQ(onlyRequest().target, "/v1/models");

    service_.reply(200, R"({"data":[{"id":"llama"},{"id":"qwen"}]})");
    EXPECT_EQ(provider_.probe(endpoint()).models, (std::vector<std::string>{"llama", "qwen"}));

    service_.reply(404, R"({"detail":"Not Found: /v1/models"})");
    probe = provider_.probe(endpoint("gpt-realtime"));
    EXPECT_FALSE(probe.ok);
    EXPECT_EQ(probe.status, AsrStatus::unsupported);
    EXPECT_EQ(probe.message, "Not Found: /v1/models");
}

}  // namespace
}  // namespace tovalin::http
