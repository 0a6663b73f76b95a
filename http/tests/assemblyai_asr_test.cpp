// AssemblyAI's upload and poll against a scripted service on 127.0.0.1: the upload and the job
// request, the polling schedule cut to the time allowed, what a finished job becomes, and the probe.
#include "tovalin/http/assemblyai_asr.h"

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

constexpr std::string_view kUploaded = R"({"upload_url":"https://cdn.example.test/upload/1"})";

class AssemblyAiTest : public testing::SpeechFixture {
protected:
    std::vector<std::int64_t> waits_;
    AssemblyAiAsrProvider provider_{client_, [this](std::int64_t waitMs) { waits_.push_back(waitMs); }};
};

TEST_F(AssemblyAiTest, TheFileIsUploadedAsItStandsAndTheJobNamesIt) {
    struct Row {
        std::string name;
        std::string model;
        testing::Params params;
        core::AsrOptions options;
        std::string job;
    };
    const std::vector<Row> rows{
        {"nothing asked", "", {}, {"", false, true}, R"({"audio_url":"https://cdn.example.test/upload/1"})"},
        {"model, language and speakers", "universal", {}, {"de", true, true},
         R"({"audio_url":"https://cdn.example.test/upload/1","language_code":"de","speaker_labels":true,)"
         R"("speech_models":["universal"]})"},
        {"parameters as JSON values, ours never", "", {{"speaker_labels", "false"}, {"punctuate", "false"},
          {"word_boost", "[\"Tovalin\"]"}, {"prompt", "a call about invoices"}, {"multichannel", "true"},
          {"max_bytes", "1"}, {"audio_url", "https://elsewhere.example.test"}},
         {"en", false, true},
         R"({"audio_url":"https://cdn.example.test/upload/1","language_code":"en","multichannel":true,)"
         R"("prompt":"a call about invoices","punctuate":false,"word_boost":["Tovalin"]})"},
    };
    for (const Row& row : rows) {
        service_.reply(200, std::string{kUploaded}).reply(400, R"({"error":"stop here"})");
        const std::size_t before = service_.arrived().size();
        const AsrResult result = provider_.transcribe(endpoint(row.model, row.params), audio(), row.options, {});
        EXPECT_EQ(result.status, AsrStatus::unsupported) << row.name;
        EXPECT_EQ(result.error, "stop here") << row.name;
        const auto arrived = service_.arrived();
        ASSERT_EQ(arrived.size(), before + 2) << row.name;
        const testing::ArrivedRequest& upload = arrived[before];
        EXPECT_EQ(upload.method, "POST");
        EXPECT_EQ(upload.target, "/v1/v2/upload");
        EXPECT_EQ(upload.header("Content-Type"), "application/octet-stream");
        EXPECT_EQ(upload.body, "ID3\x04 not really audio");
        // The key exactly as stored, without a scheme word.
        EXPECT_EQ(upload.header("Authorization"), testing::kSpeechKey);
        const testing::ArrivedRequest& job = arrived[before + 1];
        EXPECT_EQ(job.target, "/v1/v2/transcript");
        EXPECT_EQ(job.header("Content-Type"), "application/json");
        EXPECT_EQ(job.header("Authorization"), testing::kSpeechKey);
        EXPECT_EQ(job.body, row.job) << row.name;
    }

    service_.reply(200, R"({"url":"https://cdn.example.test/upload/1"})");
    core::AsrEndpoint keyless = endpoint();
    keyless.key.clear();
    const AsrResult noAddress = provider_.transcribe(keyless, audio(), {}, {});
    EXPECT_EQ(noAddress.status, AsrStatus::malformed);
    EXPECT_EQ(noAddress.error, "the upload answered no address");
    EXPECT_FALSE(service_.arrived().back().hasHeader("Authorization"));
}

TEST_F(AssemblyAiTest, TheLastWaitIsCutToTheTimeLeftAndAnythingButAnEndKeepsThePollsGoing) {
    struct Row {
        std::int64_t seconds;
        std::vector<std::int64_t> waits;
    };
    const std::vector<Row> rows{
        {30, {2000, 4000, 8000, 16000}},
        {31, {2000, 4000, 8000, 16000, 1000}},
        {100, {2000, 4000, 8000, 16000, 20000, 20000, 20000, 10000}},
    };
    for (const Row& row : rows) {
        waits_.clear();
        // A poll that is no JSON, or says no status, is a job not yet done.
        service_.reply(200, std::string{kUploaded})
            .reply(200, R"({"id":"t1"})")
            .reply(200, "not json")
            .reply(200, R"({"id":"t1"})")
            .reply(200, R"({"status":"processing"})");
        const std::size_t before = service_.arrived().size();
        core::AsrEndpoint limited = endpoint();
        limited.timeout_seconds = row.seconds;
        const AsrResult result = provider_.transcribe(limited, audio(), {}, {});
        EXPECT_EQ(result.status, AsrStatus::timeout) << row.seconds;
        EXPECT_EQ(result.error, "the provider did not finish in time");
        EXPECT_EQ(waits_, row.waits) << row.seconds;
        EXPECT_EQ(service_.arrived().size(), before + 2 + row.waits.size() + 1) << row.seconds;
        EXPECT_EQ(service_.arrived().back().target, "/v1/v2/transcript/t1");
    }
}

TEST_F(AssemblyAiTest, AFailedJobKeepsItsAnswerAndAFinishedOneNamesItsModel) {
    service_.reply(200, std::string{kUploaded}).reply(200, R"({"id":"t1"})").reply(200, R"({"status":"error"})");
    const AsrResult failed = provider_.transcribe(endpoint(), audio(), {}, {});
    EXPECT_EQ(failed.status, AsrStatus::failed);
    EXPECT_EQ(failed.error, "the provider could not transcribe this recording");
    EXPECT_EQ(failed.raw, R"({"status":"error"})");
    EXPECT_FALSE(core::worthRetrying(failed.status));

    const std::string finished = R"({"status":"completed","text":"Hi","speech_model":"slam-1"})";
    service_.reply(200, std::string{kUploaded}).reply(200, R"({"id":"t2"})").reply(200, finished);
    const AsrResult named = provider_.transcribe(endpoint("universal"), audio(), {}, {});
    EXPECT_EQ(named.status, AsrStatus::ok);
    EXPECT_EQ(named.model, "slam-1");
    EXPECT_EQ(named.raw, finished);
    service_.reply(200, std::string{kUploaded}).reply(200, R"({"id":"t3"})").reply(200, R"({"status":"completed","text":"Hi"})");
    EXPECT_EQ(provider_.transcribe(endpoint("universal"), audio(), {}, {}).model, "universal");
    // A finished job without a transcript is malformed, and still names the model.
    service_.reply(200, std::string{kUploaded}).reply(200, R"({"id":"t4"})").reply(200, R"({"status":"completed"})");
    const AsrResult empty = provider_.transcribe(endpoint("universal"), audio(), {}, {});
    EXPECT_EQ(empty.status, AsrStatus::malformed);
    EXPECT_EQ(empty.error, "the answer carried no transcript");
    EXPECT_EQ(empty.model, "universal");
}

TEST_F(AssemblyAiTest, UtterancesBecomeSegmentsWithTheirWordsAndSpeakers) {
    const AsrResult result = readAssemblyAiTranscription(R"({"language_code":"en","audio_duration":12.3456,
        "text":"ignored while there are utterances","utterances":[
          {"text":"Hello there","start":100,"end":900.7,"confidence":1.5,"speaker":"A",
           "words":[{"text":"Hello","start":100,"end":400,"confidence":0.9},{"text":"","start":400,"end":500},
                    {"text":"there","start":1500.9,"end":900,"confidence":-0.2},"not a word"]},
          {"text":"","start":1000,"end":2000,"speaker":"B"},
          {"text":"Numbers","start":"2000","end":3000,"speaker":2},
          7]})");
    ASSERT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.language, "en");
    EXPECT_EQ(result.audio_ms, 12346);
    EXPECT_TRUE(result.model.empty());
    ASSERT_EQ(result.segments.size(), 2u);
    const AsrSegment& first = result.segments[0];
    EXPECT_EQ(first.text, "Hello there");
    EXPECT_EQ(first.start_ms, 100);
    EXPECT_EQ(first.end_ms, 900);
    EXPECT_EQ(first.speaker, "A");
    EXPECT_FALSE(first.channel.has_value());
    EXPECT_DOUBLE_EQ(first.confidence, 1.0);
    EXPECT_EQ(first.words, (std::vector<AsrWord>{{100, 400, "Hello", 0.9}, {1500, 900, "there", 0.0}}));
    // A speaker that is no text and a start that is no number say nothing.
    EXPECT_EQ(result.segments[1].speaker, "");
    EXPECT_EQ(result.segments[1].start_ms, 0);
    EXPECT_EQ(result.segments[1].end_ms, 3000);
}

TEST_F(AssemblyAiTest, WithoutUtterancesTheWholeTextIsOneSegmentAndSilenceIsNone) {
    const AsrResult spanning = readAssemblyAiTranscription(R"({"utterances":null,"text":"Hello there","confidence":0.8,
        "audio_duration":2,"words":[{"text":"Hello","start":250,"end":600},{"text":"there","start":700,"end":1100}]})");
    ASSERT_EQ(spanning.segments.size(), 1u);
    EXPECT_EQ(spanning.segments[0].start_ms, 250);
    EXPECT_EQ(spanning.segments[0].end_ms, 1100);
    EXPECT_DOUBLE_EQ(spanning.segments[0].confidence, 0.8);
    EXPECT_EQ(spanning.segments[0].words.size(), 2u);

    const AsrResult wordless = readAssemblyAiTranscription(R"({"utterances":[],"text":"Hello","audio_duration":2.5})");
    ASSERT_EQ(wordless.segments.size(), 1u);
    EXPECT_EQ(wordless.segments[0].start_ms, 0);
    EXPECT_EQ(wordless.segments[0].end_ms, 2500);
    EXPECT_TRUE(wordless.segments[0].words.empty());

    // A recording nobody spoke in has an empty text: an answer, with nothing to show.
    const AsrResult silent = readAssemblyAiTranscription(R"({"utterances":[],"text":"","words":[],"audio_duration":3})");
    EXPECT_EQ(silent.status, AsrStatus::ok);
    EXPECT_TRUE(silent.error.empty());
    EXPECT_TRUE(silent.segments.empty());
    EXPECT_EQ(silent.audio_ms, 3000);

    struct Row {
        std::string text;
        std::string error;
    };
    for (const Row& row : std::vector<Row>{{R"({"utterances":[{"text":""}]})", "the answer carried no transcript"},
                                           {R"({"text":7})", "the answer carried no transcript"},
                                           {"[]", "the answer was not an object"},
                                           {"", "the answer was not an object"}}) {
        const AsrResult refused = readAssemblyAiTranscription(row.text);
        EXPECT_EQ(refused.status, AsrStatus::malformed) << row.text;
        EXPECT_EQ(refused.error, row.error) << row.text;
        EXPECT_TRUE(refused.raw.empty());
    }
}

TEST_F(AssemblyAiTest, TheProbeAsksForOneTranscriptWithTheBareKey) {
    service_.reply(200, R"({"transcripts":[]})");
    const core::AsrProbe probe = provider_.probe(endpoint());
    EXPECT_TRUE(probe.ok);
    const testing::ArrivedRequest sent = onlyRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/v1/v2/transcript?limit=1");
    EXPECT_EQ(sent.header("Authorization"), testing::kSpeechKey);

    service_.reply(401, R"({"error":"Invalid API key"})");
    const core::AsrProbe refused = provider_.probe(endpoint());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, AsrStatus::unauthorised);
    EXPECT_EQ(refused.message, "Invalid API key");
}

}  // namespace
}  // namespace tovalin::http
