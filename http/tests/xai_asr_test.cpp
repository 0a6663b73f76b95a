// xAI's speech-to-text against a scripted service on 127.0.0.1: the form, how words become turns
// per speaker and gap, channels merged by start, and what the result says of model and language.
#include "tovalin/http/xai_asr.h"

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

class XaiTest : public testing::SpeechFixture {
protected:
    XaiAsrProvider provider_{client_};
};

// A word of the answer; the speaker and confidence are left out when null.
nlohmann::json xaiWord(const std::string& text, double start, double end, const nlohmann::json& speaker = nullptr,
             const nlohmann::json& confidence = nullptr) {
    nlohmann::json word = {{"text", text}, {"start", start}, {"end", end}};
    if (!speaker.is_null()) {
        word["speaker"] = speaker;
    }
    if (!confidence.is_null()) {
        word["confidence"] = confidence;
    }
    return word;
}

TEST_F(XaiTest, SendsTheFieldsThenTheFileAndNeverTheEndpointsModel) {
    service_.reply(200, R"({"text":"ok","language":"en"})");
    const AsrResult result = provider_.transcribe(
        endpoint("grok-stt", {{"model", "m"}, {"max_bytes", "1"}, {"format", "false"}, {"turn_gap_ms", "10"},
                              {"keyterms", "Tovalin"}}),
        audio(2), {"en-US", true, true}, {});
    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "grok-stt");

    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.target, "/v1/stt");
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + testing::kSpeechKey);
    EXPECT_FALSE(sent.hasHeader("Transfer-Encoding"));
    EXPECT_EQ(sent.partNames(), (std::vector<std::string>{"language", "diarize", "multichannel", "format", "model",
                                                          "keyterms", "file"}));
    EXPECT_EQ(sent.part("language"), "en-US");
    EXPECT_EQ(sent.part("diarize"), "true");
    EXPECT_EQ(sent.part("multichannel"), "true");
    // The saved setting's value, unchanged; knobs never travel as parameters.
    EXPECT_EQ(sent.part("format"), "false");
    EXPECT_EQ(sent.part("model"), "m");
    EXPECT_EQ(sent.parts.back().filename, "call 1.mp3");
    EXPECT_EQ(sent.parts.back().contentType, "audio/mpeg");

    struct Row {
        std::uint32_t channels;
        std::string language;
        testing::Params params;
        std::vector<std::string> parts;
    };
    const std::vector<Row> rows{
        // No language: neither the language nor the format, even a saved one.
        {1, "", {{"format", "true"}}, {"diarize", "file"}},
        {1, "de", {}, {"language", "diarize", "format", "file"}},
        {2, "", {{"multichannel", "false"}}, {"diarize", "file"}},
        {2, "", {}, {"diarize", "multichannel", "file"}},
    };
    for (const Row& row : rows) {
        service_.reply(200, "{}");
        ASSERT_EQ(provider_.transcribe(endpoint("", row.params), audio(row.channels), {row.language, false, true}, {}).status,
                  AsrStatus::ok);
        const testing::ArrivedRequest arrived = service_.arrived().back();
        EXPECT_EQ(arrived.partNames(), row.parts) << row.channels << " " << row.language;
        EXPECT_EQ(arrived.part("diarize"), "false");
    }
}

TEST_F(XaiTest, WordsBecomeTurnsBySpeakerAndGap) {
    const auto read = [](const nlohmann::json& words) {
        return readXaiTranscription(nlohmann::json{{"words", words}}.dump(), 1500);
    };
    const AsrResult one = read({xaiWord("Hi", 0.0, 0.3, 0, 0.9), xaiWord("there", 0.4, 0.8, 0, 0.7)});
    ASSERT_EQ(one.segments.size(), 1u);
    EXPECT_EQ(one.segments[0].start_ms, 0);
    EXPECT_EQ(one.segments[0].end_ms, 800);
    EXPECT_EQ(one.segments[0].text, "Hi there");
    EXPECT_EQ(one.segments[0].speaker, "speaker 1");
    EXPECT_NEAR(one.segments[0].confidence, 0.8, 1e-12);
    EXPECT_EQ(one.segments[0].words,
              (std::vector<AsrWord>{AsrWord{0, 300, "Hi", 0.9}, AsrWord{400, 800, "there", 0.7}}));
    EXPECT_EQ(one.audio_ms, 800);

    const AsrResult speakers = read({xaiWord("Hi", 0.0, 0.3, 0), xaiWord("there", 0.4, 0.8, 1)});
    ASSERT_EQ(speakers.segments.size(), 2u);
    EXPECT_EQ(speakers.segments[1].speaker, "speaker 2");
    EXPECT_EQ(read({xaiWord("Hi", 0.0, 0.3, 0), xaiWord("there", 2.0, 2.4, 0)}).segments.size(), 2u);

    // A text label stays; words without one join by the gap alone; a word without a confidence
    // does not lower the turn's; an overlapping word joins.
    const AsrResult mixed = read({xaiWord("a", 0.0, 0.5, "A", 1.7), xaiWord("b", 0.2, 0.6, "A"), xaiWord("c", 1.0, 1.2),
                                  xaiWord("d", 1.3, 1.4, 1.0), xaiWord("", 1.5, 1.6, 5), "x"});
    ASSERT_EQ(mixed.segments.size(), 2u);
    EXPECT_EQ(mixed.segments[0], (AsrSegment{0, 600, "A", std::nullopt, "a b", 1.0,
                                             {AsrWord{0, 500, "a", 1.0}, AsrWord{200, 600, "b", 0.0}}}));
    EXPECT_EQ(mixed.segments[1].text, "c d");
    EXPECT_EQ(mixed.segments[1].speaker, "");
    EXPECT_EQ(mixed.segments[1].confidence, 0.0);
}

TEST_F(XaiTest, ChannelsAreMergedInTheOrderTheyStart) {
    const std::string answer = R"({"duration": 12.5, "channels": [
        {"index": 1, "words": [{"text": "late", "start": 5.0, "end": 5.5, "speaker": 0}]},
        {"index": 0, "language": "pt_BR", "words": [{"text": "early", "start": 1.0, "end": 1.5}]},
        "not a channel",
        {"text": "Hello"},
        {"index": -2, "text": "   "}
    ]})";
    const AsrResult result = readXaiTranscription(answer, 1500);
    ASSERT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.language, "pt");
    EXPECT_EQ(result.audio_ms, 12500);
    ASSERT_EQ(result.segments.size(), 3u);
    // Without an index a channel is its place in the list; a turn at 0 sorts first.
    EXPECT_EQ(result.segments[0], (AsrSegment{0, 0, "", 3u, "Hello", 0.0, {}}));
    EXPECT_EQ(result.segments[1].text, "early");
    EXPECT_EQ(result.segments[1].channel, 0u);
    EXPECT_EQ(result.segments[2].text, "late");
    EXPECT_EQ(result.segments[2].channel, 1u);
    EXPECT_EQ(result.segments[2].speaker, "speaker 1");

    // An empty channel list leaves the answer's own words.
    const AsrResult flat = readXaiTranscription(R"({"channels":[],"language":"EN-us","words":[{"text":"w","start":1,"end":2}]})", 1500);
    ASSERT_EQ(flat.segments.size(), 1u);
    EXPECT_FALSE(flat.segments[0].channel.has_value());
    EXPECT_EQ(flat.language, "en");
    EXPECT_EQ(flat.audio_ms, 2000);
    EXPECT_EQ(readXaiTranscription(R"({"language":"English"})", 1500).language, "english");
}

TEST_F(XaiTest, SilenceIsOkAndOtherShapesAreMalformedWithTheEndpointsModel) {
    for (const std::string answer : {R"({})", R"({"text":""})", R"({"words":[],"text":"  "})", R"({"channels":[{"words":[]}]})"}) {
        service_.reply(200, answer);
        const AsrResult result = provider_.transcribe(endpoint("grok-stt"), audio(), {}, {});
        EXPECT_EQ(result.status, AsrStatus::ok) << answer;
        EXPECT_TRUE(result.segments.empty()) << answer;
        EXPECT_EQ(result.audio_ms, 0) << answer;
    }
    service_.reply(200, "[1]");
    const AsrResult broken = provider_.transcribe(endpoint("grok-stt"), audio(), {}, {});
    EXPECT_EQ(broken.status, AsrStatus::malformed);
    EXPECT_EQ(broken.error, "the answer was not the JSON object this shape describes");
    EXPECT_EQ(broken.model, "grok-stt");
    EXPECT_TRUE(broken.raw.empty());

    const AsrResult text = readXaiTranscription(R"({"text":"Hello"})", 1500);
    ASSERT_EQ(text.segments.size(), 1u);
    EXPECT_EQ(text.segments[0], (AsrSegment{0, 0, "", std::nullopt, "Hello", 0.0, {}}));
}

TEST_F(XaiTest, ComplaintsComeFromErrorOrDetail) {
    struct Row {
        int status;
        std::string body;
        AsrStatus expected;
        std::string error;
    };
    const std::vector<Row> rows{
        {400, R"({"error":"Unsupported audio format"})", AsrStatus::unsupported, "Unsupported audio format"},
        {401, R"({"error":{"message":"bad key","code":401}})", AsrStatus::unauthorised, "bad key"},
        {422, R"({"error":7,"detail":"language not supported"})", AsrStatus::unsupported, "language not supported"},
        {429, R"({"error":"rate limited"})", AsrStatus::unavailable, "rate limited"},
        {503, "", AsrStatus::unavailable, "the provider answered 503"},
    };
    for (const Row& row : rows) {
        service_.reply(row.status, row.body);
        const AsrResult result = provider_.transcribe(endpoint("grok-stt"), audio(), {}, {});
        EXPECT_EQ(result.status, row.expected) << row.body;
        EXPECT_EQ(result.error, row.error) << row.body;
        EXPECT_EQ(result.model, "") << row.body;
    }
    service_.reply(200, R"({"data":[{"id":"grok-stt"}]})");
    const core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    EXPECT_TRUE(probe.models.empty());
    EXPECT_EQ(service_.arrived().back().target, "/v1/models");
    EXPECT_EQ(service_.arrived().back().header("Authorization"), "Bearer " + testing::kSpeechKey);
}

}  // namespace
}  // namespace tovalin::http
