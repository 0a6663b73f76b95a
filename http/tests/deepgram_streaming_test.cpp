#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/core/speech/streamed_transcription.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

std::string deepgramResult(const std::string& transcript, double start, double duration, bool speechFinal,
                           nlohmann::json words = nlohmann::json::array()) {
    return nlohmann::json{{"type", "Results"},
                          {"start", start},
                          {"duration", duration},
                          {"is_final", speechFinal},
                          {"speech_final", speechFinal},
                          {"channel",
                           {{"alternatives",
                             {{{"transcript", transcript}, {"confidence", 0.9}, {"words", std::move(words)}}}}}}}
        .dump();
}

class DeepgramStreamingTest : public LiveFixture {};

// A call heard over wss with the system's trust: interim results, speech-final turns with words,
// turn events, a dropped connection whose successor counts its seconds from its own first audio, and
// the closing pair answered by the metadata that ends the stream.
TEST_F(DeepgramStreamingTest, HearsACallAcrossADroppedConnectionAndEndsOnTheMetadata) {
    const TestAuthority& ca = authority();
    SocketPeer peer(ca.good.certificate, ca.good.key);
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(2)) {
            return;
        }
        link.sendText(R"({"type":"SpeechStarted","timestamp":0.2})");
        link.sendText(deepgramResult("hello", 0.5, 0.25, false));
        link.sendText(deepgramResult("hello there", 0.5, 0.5, true,
                                     {{{"word", "hello"}, {"start", 0.5}, {"end", 0.75}, {"confidence", 0.8}},
                                      {{"word", "there"}, {"punctuated_word", "there."}, {"start", 0.75},
                                       {"end", 1.0}, {"confidence", 0.7}},
                                      {{"start", 1.0}, {"end", 1.1}}}));
        link.drop();
    }});
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(1)) {
            return;
        }
        link.sendText(R"({"type":"TurnInfo","event":"Update","transcript":"and you","audio_window_start":0.25,)"
                      R"("audio_window_end":0.5})");
        link.sendText(R"({"type":"TurnInfo","event":"EndOfTurn","transcript":"and you?","audio_window_start":0.25,)"
                      R"("audio_window_end":0.75,"end_of_turn_confidence":0.6})");
        if (link.receiveTextWith("CloseStream")) {
            link.sendText(R"({"type":"Metadata","request_id":"r-1"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto recogniser = makeStreamingAsr("deepgram", factory_);
    ASSERT_NE(recogniser, nullptr);
    core::AsrEndpoint endpoint = endpointAt("https://localhost:" + std::to_string(peer.port()), "nova-3");
    core::StreamingOptions options = optionsAt(16000, core::Voice::far);
    options.language = "en";
    auto session = recogniser->open(endpoint, options, sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    const auto audio = chunk(3);
    EXPECT_TRUE(session->send(0, audio));
    EXPECT_TRUE(session->send(1000, audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 2; }));
    EXPECT_TRUE(session->send(3000, audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 2; }));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.model, "nova-3");
    EXPECT_EQ(result.language, "en");
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "hello there");
    EXPECT_EQ(result.segments[0].start_ms, 500);
    EXPECT_EQ(result.segments[0].end_ms, 1000);
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, 0.9);
    ASSERT_EQ(result.segments[0].words.size(), 2u);
    EXPECT_EQ(result.segments[0].words[1].text, "there.");
    EXPECT_EQ(result.segments[0].words[1].start_ms, 750);
    EXPECT_EQ(result.segments[1].text, "and you?");
    EXPECT_EQ(result.segments[1].start_ms, 3250);
    EXPECT_EQ(result.segments[1].end_ms, 3750);
    EXPECT_DOUBLE_EQ(result.segments[1].confidence, 0.6);
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"hello", "and you"}));
    EXPECT_EQ(sink_.partials[1].start_ms, 3250);
    EXPECT_EQ(sink_.turns[0].voice, core::Voice::far);

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].target,
              "/v1/listen?encoding=linear16&sample_rate=16000&channels=1&interim_results=true&punctuate=true"
              "&smart_format=true&endpointing=300&model=nova-3&language=en");
    EXPECT_EQ(visits[0].header("authorization"), "Token " + kLiveKey);
    EXPECT_EQ(visits[1].texts(), (std::vector<std::string>{R"({"type":"Finalize"})", R"({"type":"CloseStream"})"}));
    for (const auto& line : log_.lines()) {
        EXPECT_EQ(line.message.find(kLiveKey), std::string::npos) << line.message;
    }
}

TEST_F(DeepgramStreamingTest, AnErrorMessageEndsTheSessionWithTheServicesWords) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText(R"({"type":"Error","description":"Insufficient permissions.","message":"other"})");
    }});
    ASSERT_TRUE(peer.start());
    auto session = makeStreamingAsr("deepgram", factory_)
                       ->open(endpointAt("http://127.0.0.1:" + std::to_string(peer.port())), optionsAt(8000), sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return !sink_.results.empty(); }));
    EXPECT_EQ(sink_.results[0].status, AsrStatus::failed);
    EXPECT_EQ(sink_.results[0].error, "Insufficient permissions.");
}

// The core's file adapter over the live recogniser: the recording streams through a real socket and
// what the service heard comes back as the transcription.
TEST_F(DeepgramStreamingTest, ARecordingStreamedThroughTheCoresAdapterComesBackTranscribed) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (link.receiveTextWith("Finalize")) {
            link.sendText(deepgramResult("all of it", 0.0, 2.0, true));
            link.sendText(R"({"type":"Metadata"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    core::StreamedTranscription streamed(
        "deepgram", [this] { return makeStreamingAsr("deepgram", factory_); },
        [](const std::filesystem::path&, std::uint32_t rate, std::vector<std::int16_t>& out) {
            out.assign(rate * 2, 100);
            return true;
        });
    core::AsrInput input;
    input.file = "/recordings/call.mp3";
    input.voice = core::Voice::far;
    const core::AsrResult result = streamed.transcribe(
        endpointAt("http://127.0.0.1:" + std::to_string(peer.port())), input, core::AsrOptions{}, {});
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(result.segments[0].text, "all of it");
    std::size_t bytes = 0;
    const auto visits = peer.visits();
    ASSERT_FALSE(visits.empty());
    for (const auto& frame : visits[0].frames) {
        bytes += frame.text ? 0 : frame.bytes.size();
    }
    EXPECT_EQ(bytes, 16000u * 2 * 2);
}

TEST(DeepgramStreamingDialect, BuildsItsAddressAndHeadersFromTheEndpointAndOptions) {
    auto dialect = makeDeepgramStreaming();
    core::AsrEndpoint endpoint;
    core::StreamingOptions options;
    options.wire = core::AsrWireFormat{core::AsrEncoding::mulaw, 8000, 1};
    options.diarise = true;
    options.language = "pt-BR";
    EXPECT_EQ(dialect->url(endpoint, options),
              "wss://api.deepgram.com/v1/listen?encoding=mulaw&sample_rate=8000&channels=1&interim_results=true"
              "&punctuate=true&smart_format=true&endpointing=300&language=pt-BR&diarize=true");
    endpoint.address = "https://dg.example.org/v2/";
    endpoint.model = "nova 3";
    options = {};
    EXPECT_EQ(dialect->url(endpoint, options),
              "wss://dg.example.org/v2?encoding=linear16&sample_rate=16000&channels=1&interim_results=true"
              "&punctuate=true&smart_format=true&endpointing=300&model=nova%203");
    // An address that has a query already keeps it; what is added cannot add parameters of its own.
    endpoint.address = "https://dg.example.org/v2?team=a";
    endpoint.model = "nova&x=1";
    EXPECT_EQ(dialect->url(endpoint, options),
              "wss://dg.example.org/v2?team=a&encoding=linear16&sample_rate=16000&channels=1&interim_results=true"
              "&punctuate=true&smart_format=true&endpointing=300&model=nova%26x%3D1");
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    endpoint.key = "k";
    EXPECT_EQ(dialect->headers(endpoint), (std::vector<std::pair<std::string, std::string>>{{"Authorization", "Token k"}}));
    EXPECT_TRUE(dialect->audioIsBinary());
    EXPECT_FALSE(dialect->waitsToBeTold());
    EXPECT_EQ(core::wireFor(dialect->capabilities(endpoint), 8000),
              (core::AsrWireFormat{core::AsrEncoding::pcm16, 8000, 1}));
}

TEST(DeepgramStreamingDialect, ReadsEachShapeOfMessage) {
    struct Row {
        std::string message;
        bool understood;
        std::size_t partials;
        std::size_t turns;
        bool failed;
        std::string text;  // of the turn, the partial or the complaint
    };
    const std::vector<Row> rows{
        {R"({"type":"Error","message":"only this"})", true, 0, 0, true, "only this"},
        {R"({"type":"Error","description":7})", true, 0, 0, true, "refused"},
        {R"({"type":"Results","channel":{"alternatives":[]}})", true, 0, 0, false, ""},
        {deepgramResult("", 1, 1, true), true, 0, 0, false, ""},
        {R"({"type":"Transcript","channel":{"alternatives":[{"transcript":"seen"}]}})", true, 1, 0, false, "seen"},
        {R"({"type":"TurnInfo","event":"StartOfTurn","transcript":"so"})", true, 1, 0, false, "so"},
        {R"({"type":"UtteranceEnd"})", true, 0, 0, false, ""},
        {R"({"type":"Mystery"})", false, 0, 0, false, ""},
        {R"(["not","an","object"])", false, 0, 0, false, ""},
        {"not json", false, 0, 0, false, ""},
    };
    for (const Row& row : rows) {
        auto dialect = makeDeepgramStreaming();
        StreamingHeard heard;
        dialect->read(row.message, heard);
        EXPECT_EQ(heard.understood, row.understood) << row.message;
        EXPECT_EQ(heard.partials.size(), row.partials) << row.message;
        EXPECT_EQ(heard.turns.size(), row.turns) << row.message;
        EXPECT_EQ(heard.failed, row.failed) << row.message;
        const std::string text = !heard.partials.empty() ? heard.partials[0].text
                                 : !heard.turns.empty()  ? heard.turns[0].text
                                                         : heard.message;
        EXPECT_EQ(text, row.text) << row.message;
    }
    auto dialect = makeDeepgramStreaming();
    StreamingHeard heard;
    dialect->read(deepgramResult("x", 2.0, 1.5, true,
                                 {{{"word", "x"}, {"start", 1.2345}, {"end", 1.5}}, {{"word", ""}}, "stray"}),
                  heard);
    ASSERT_EQ(heard.turns.size(), 1u);
    EXPECT_EQ(heard.turns[0].start_ms, 2000);
    EXPECT_EQ(heard.turns[0].end_ms, 3500);
    ASSERT_EQ(heard.turns[0].words.size(), 1u);
    EXPECT_EQ(heard.turns[0].words[0].start_ms, 1234);
    StreamingHeard metadata;
    dialect->read(R"({"type":"Metadata"})", metadata);
    EXPECT_TRUE(metadata.ended);
}

}  // namespace
}  // namespace tovalin::http::testing
