#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

std::string speechmaticsPiece(const std::string& name, const std::string& text, double start, double end,
                              nlohmann::json results = nlohmann::json::array()) {
    return nlohmann::json{{"message", name},
                          {"metadata", {{"transcript", text}, {"start_time", start}, {"end_time", end}}},
                          {"results", std::move(results)}}
        .dump();
}

nlohmann::json speechmaticsWord(const std::string& content, double start, double end, double confidence) {
    return {{"type", "word"},
            {"start_time", start},
            {"end_time", end},
            {"alternatives", {{{"content", content}, {"confidence", confidence}}}}};
}

class SpeechmaticsStreamingTest : public LiveFixture {};

// The configuration goes first, audio as binary frames; pieces gathered into one turn per utterance;
// the end of stream carries the count of audio messages, and the pieces the service sent after its
// last end of utterance still come back as a turn though it never sends the end of transcript.
TEST_F(SpeechmaticsStreamingTest, GathersUtterancesAndKeepsTheLastOneWhenTheTranscriptNeverEnds) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("StartRecognition")) {
            return;
        }
        link.sendText(R"({"message":"RecognitionStarted","id":"r"})");
        if (!link.receiveBinary(2)) {
            return;
        }
        link.sendText(speechmaticsPiece("AddTranscript", "Hello ", 0.5, 0.9,
                                        nlohmann::json::array({speechmaticsWord("Hello", 0.5, 0.9, 0.9)})));
        link.sendText(speechmaticsPiece("AddPartialTranscript", "wor", 0.9, 1.1));
        link.sendText(speechmaticsPiece("AddTranscript", "world.", 0.9, 1.4,
                                        {speechmaticsWord("world", 0.9, 1.3, 0.7),
                                         {{"type", "punctuation"}, {"alternatives", {{{"content", "."}}}}}}));
        link.sendText(R"({"message":"EndOfUtterance","metadata":{"start_time":1.4,"end_time":1.4}})");
        link.sendText(speechmaticsPiece("AddTranscript", "And then", 2.0, 2.5));
        // The end of stream is never answered: the socket stays quiet until the client leaves.
        link.receiveTextWith("EndOfStream");
    }});
    ASSERT_TRUE(peer.start());
    core::StreamingOptions options = optionsAt(16000);
    options.silence_ms = 700;
    options.language = "de";
    auto session = makeStreamingAsr("speechmatics", factory_)
                       ->open(endpointAt("http://127.0.0.1:" + std::to_string(peer.port()), "enhanced"), options,
                              sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    EXPECT_TRUE(session->send(20, chunk(1)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1 && sink_.partials.size() == 1; }));
    ASSERT_TRUE(peer.waitFor([](const std::vector<PeerVisit>& visits) {
        return !visits.empty() && visits[0].frames.size() >= 3;
    }));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "Hello world.");
    EXPECT_EQ(result.segments[0].start_ms, 500);
    EXPECT_EQ(result.segments[0].end_ms, 1400);
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, 0.7);
    ASSERT_EQ(result.segments[0].words.size(), 2u);
    EXPECT_EQ(result.segments[1].text, "And then");
    EXPECT_EQ(result.segments[1].start_ms, 2000);
    EXPECT_EQ(sink_.partials[0].text, "Hello wor");
    EXPECT_EQ(sink_.partials[0].start_ms, 500);
    ASSERT_EQ(sink_.turnTexts(), (std::vector<std::string>{"Hello world.", "And then"}));

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/v2");
    EXPECT_EQ(visits[0].header("authorization"), "Bearer " + kLiveKey);
    EXPECT_EQ(visits[0].texts(),
              (std::vector<std::string>{
                  R"({"audio_format":{"encoding":"pcm_s16le","sample_rate":16000,"type":"raw"},)"
                  R"("message":"StartRecognition","transcription_config":{"conversation_config":)"
                  R"({"end_of_utterance_silence_trigger":0.7},"enable_partials":true,"language":"de",)"
                  R"("max_delay":1.0,"model":"enhanced"}})",
                  R"({"last_seq_no":2,"message":"EndOfStream"})"}));
}

// The service finishes what it heard after the end of stream as several utterances, a while apart,
// and only then ends the transcript: every utterance before that end is kept.
TEST_F(SpeechmaticsStreamingTest, DrainingKeepsEveryUtteranceUpToTheEndOfTranscript) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("StartRecognition")) {
            return;
        }
        link.sendText(R"({"message":"RecognitionStarted","id":"r"})");
        if (!link.receiveTextWith("EndOfStream")) {
            return;
        }
        link.sendText(speechmaticsPiece("AddTranscript", "First.", 0.1, 0.6));
        link.sendText(R"({"message":"EndOfUtterance","metadata":{"start_time":0.6,"end_time":0.6}})");
        // The service's pace: the next utterance is finished well after the first.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        link.sendText(speechmaticsPiece("AddTranscript", "Second ", 0.8, 1.1));
        link.sendText(speechmaticsPiece("AddTranscript", "part.", 1.1, 1.4));
        link.sendText(R"({"message":"EndOfUtterance","metadata":{"start_time":1.4,"end_time":1.4}})");
        link.sendText(R"({"message":"EndOfTranscript"})");
    }});
    ASSERT_TRUE(peer.start());
    auto session = makeStreamingAsr("speechmatics", factory_)
                       ->open(endpointAt("http://127.0.0.1:" + std::to_string(peer.port())), optionsAt(16000), sink_,
                              {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "First.");
    EXPECT_EQ(result.segments[1].text, "Second part.");
    EXPECT_EQ(result.segments[1].start_ms, 800);
    EXPECT_EQ(result.segments[1].end_ms, 1400);
}

TEST_F(SpeechmaticsStreamingTest, AnErrorEndsTheSessionWithItsStatus) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) { link.sendText(R"({"message":"Error","type":"not_authorised"})"); }});
    ASSERT_TRUE(peer.start());
    auto session = makeStreamingAsr("speechmatics", factory_)
                       ->open(endpointAt("http://127.0.0.1:" + std::to_string(peer.port())), optionsAt(8000), sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return !sink_.results.empty(); }));
    EXPECT_EQ(sink_.results[0].status, AsrStatus::unauthorised);
    EXPECT_EQ(sink_.results[0].error, "not_authorised");
}

TEST(SpeechmaticsStreamingDialect, PutsTheRegionIntoTheVendorsHostOnly) {
    struct Row {
        std::string address;
        std::string region;
        std::string url;
    };
    const std::vector<Row> rows{
        {"wss://rt.speechmatics.com", "eu2", "wss://eu2.rt.speechmatics.com/v2"},
        {"wss://eu2.rt.speechmatics.com/v2/", "eu2", "wss://eu2.rt.speechmatics.com/v2"},
        {"wss://rt.speechmatics.com/v2?eu2", "eu2", "wss://rt.speechmatics.com/v2?eu2"},
        {"wss://rt.speechmatics.com", "", "wss://rt.speechmatics.com/v2"},
        {"wss://asr.example.org", "eu2", "wss://asr.example.org/v2"},
        {"wss://rt.speechmatics.com", "us1-long-region-name-longer-than-it", "wss://us1-long-region-name-longer-than-it.rt.speechmatics.com/v2"},
        {"wss://rt.speechmatics.com", "evil.example/x#", "wss://rt.speechmatics.com/v2"},
        {"", "eu2", ""},
    };
    auto dialect = makeSpeechmaticsStreaming();
    for (const Row& row : rows) {
        core::AsrEndpoint endpoint;
        endpoint.address = row.address;
        endpoint.region = row.region;
        EXPECT_EQ(dialect->url(endpoint, {}), row.url) << row.address << " / " << row.region;
    }
}

TEST(SpeechmaticsStreamingDialect, WritesTheStartOfRecognitionForEachSetting) {
    struct Row {
        std::int64_t silenceMs;
        bool diarise;
        core::AsrEncoding encoding;
        std::uint32_t rate;
        std::string written;
    };
    const std::string audio = R"({"audio_format":{"encoding":"pcm_s16le","sample_rate":16000,"type":"raw"},)";
    const std::vector<Row> rows{
        {0, false, core::AsrEncoding::pcm16, 16000,
         audio + R"("message":"StartRecognition","transcription_config":{"enable_partials":true,"language":"en",)"
                 R"("max_delay":1.0}})"},
        {50, true, core::AsrEncoding::pcm16, 16000,
         audio + R"("message":"StartRecognition","transcription_config":{"conversation_config":)"
                 R"({"end_of_utterance_silence_trigger":0.1},"diarization":"speaker","enable_partials":true,)"
                 R"("language":"en","max_delay":1.0}})"},
        {3000, false, core::AsrEncoding::mulaw, 8000,
         R"({"audio_format":{"encoding":"mulaw","sample_rate":8000,"type":"raw"},"message":"StartRecognition",)"
         R"("transcription_config":{"conversation_config":{"end_of_utterance_silence_trigger":2.0},)"
         R"("enable_partials":true,"language":"en","max_delay":1.0}})"},
    };
    auto dialect = makeSpeechmaticsStreaming();
    for (const Row& row : rows) {
        core::StreamingOptions options;
        options.silence_ms = row.silenceMs;
        options.diarise = row.diarise;
        options.wire = {row.encoding, row.rate, 1};
        EXPECT_EQ(dialect->opening({}, options), (std::vector<std::string>{row.written})) << row.silenceMs;
    }
    EXPECT_EQ(dialect->closing(250), (std::vector<std::string>{R"({"last_seq_no":250,"message":"EndOfStream"})"}));
}

TEST(SpeechmaticsStreamingDialect, ReadsEachShapeOfMessage) {
    struct Row {
        std::string message;
        bool understood;
        std::string shape;
        bool failed = false;
        core::AsrStatus status = core::AsrStatus::ok;
        std::string complaint = "";
    };
    const std::vector<Row> rows{
        {R"({"message":"Error","type":"invalid_model","reason":"no such model"})", true, "Error", true,
         AsrStatus::unsupported, "no such model"},
        {R"({"message":"Error","type":"quota_exceeded"})", true, "Error", true, AsrStatus::failed, "quota_exceeded"},
        {R"({"message":"Error"})", true, "Error", true, AsrStatus::failed, "the recogniser refused the session"},
        {R"({"message":"Warning","type":"duration_limit_exceeded"})", true, "Warning"},
        {R"({"message":"Info","reason":"fyi"})", true, "Info"},
        {R"({"message":"AudioAdded","seq_no":3})", true, "AudioAdded"},
        {R"({"message":"AddTranscript","metadata":"odd"})", true, "AddTranscript"},
        {R"({"message":"Mystery"})", false, "Mystery"},
        {"<html>", false, "(not json)"},
        {R"({"message":"AddTranscript","metadata":{"transcript":")" + std::string(1 << 20, 'x'), false, "(not json)"},
    };
    for (const Row& row : rows) {
        auto dialect = makeSpeechmaticsStreaming();
        StreamingHeard heard;
        dialect->read(row.message, heard);
        const std::string shown = row.message.substr(0, 80);
        EXPECT_EQ(heard.understood, row.understood) << shown;
        EXPECT_EQ(heard.shape, row.shape) << shown;
        EXPECT_EQ(heard.failed, row.failed) << shown;
        EXPECT_EQ(heard.status, row.status) << shown;
        EXPECT_EQ(heard.message, row.complaint) << shown;
        EXPECT_TRUE(heard.turns.empty() && heard.partials.empty()) << shown;
    }

    // Out of order: an end of utterance with nothing gathered, a piece whose words have no content
    // (the earlier confidence stays), and the end of transcript closing what is left.
    auto dialect = makeSpeechmaticsStreaming();
    StreamingHeard early;
    dialect->read(R"({"message":"EndOfUtterance"})", early);
    EXPECT_TRUE(early.turns.empty());
    StreamingHeard first;
    const nlohmann::json confident = nlohmann::json::array({speechmaticsWord("a", 1.0, 1.5, 0.6)});
    dialect->read(speechmaticsPiece("AddTranscript", "a", 1.0, 1.5, confident), first);
    StreamingHeard second;
    dialect->read(speechmaticsPiece("AddTranscript", "b", 1.5, 1e300,
                                    {{{"type", "word"}, {"alternatives", {{{"confidence", 0.2}}}}}}),
                  second);
    StreamingHeard end;
    dialect->read(R"({"message":"EndOfTranscript"})", end);
    EXPECT_TRUE(end.ended);
    ASSERT_EQ(end.turns.size(), 1u);
    EXPECT_EQ(end.turns[0].text, "ab");
    EXPECT_EQ(end.turns[0].start_ms, 1000);
    EXPECT_EQ(end.turns[0].end_ms, INT64_MAX);
    EXPECT_DOUBLE_EQ(end.turns[0].confidence, 0.6);
    StreamingHeard afterwards;
    dialect->gathered(afterwards);
    EXPECT_TRUE(afterwards.turns.empty());
}

}  // namespace
}  // namespace tovalin::http::testing
