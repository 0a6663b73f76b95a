#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

class SonioxStreamingTest : public LiveFixture {};

// Translated one way: the configuration asks for it, translation tokens never enter the transcript
// but travel with the turn the end marker closes; the empty closing frame is answered by the last
// final tokens and "finished", which close the utterance left open.
TEST_F(SonioxStreamingTest, TranslatesOneWayAndClosesUtterancesOnTheMarkerAndAtTheEnd) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("one_way") || !link.receiveBinary(1)) {
            return;
        }
        link.sendText(R"({"tokens":[{"text":"Hola","is_final":true,"start_ms":100,"end_ms":400,"confidence":0.8,)"
                      R"("language":"es"},{"text":" mun","is_final":false,"start_ms":400,"end_ms":600}]})");
        link.sendText(R"({"tokens":[{"text":"Hello","translation_status":"translation","is_final":true,)"
                      R"("source_language":"es"}]})");
        link.sendText(R"({"tokens":[{"text":" mundo","is_final":true,"start_ms":400,"end_ms":800,)"
                      R"("confidence":0.6},{"text":" world","translation_status":"translation","is_final":true},)"
                      R"({"text":"<end>","is_final":true}]})");
        link.sendText(R"({"tokens":[{"text":"Adiós","is_final":false,"start_ms":1000,"end_ms":1300}]})");
        std::optional<PeerFrame> frame;
        while ((frame = link.receive()) && !(frame->text && frame->bytes.empty())) {
        }
        if (frame) {
            link.sendText(R"({"tokens":[{"text":"Adiós","is_final":true,"start_ms":1000,"end_ms":1300}],)"
                          R"("finished":true})");
        }
    }});
    ASSERT_TRUE(peer.start());
    // The one live recogniser that says it translates, so the prompter hands it a target.
    EXPECT_TRUE(makeStreamingAsr("soniox", factory_)->capabilities({}).translates);
    EXPECT_FALSE(makeStreamingAsr("deepgram", factory_)->capabilities({}).translates);
    core::StreamingOptions options = optionsAt(16000);
    options.translate_to = "en";
    auto session = makeStreamingAsr("soniox", factory_)
                       ->open(endpointAt("http://127.0.0.1:" + std::to_string(peer.port()), "stt-rt-v3"), options,
                              sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(4)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.partials.size() == 3; }));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.language, "es");
    ASSERT_EQ(sink_.turns.size(), 2u);
    EXPECT_EQ(sink_.turns[0].text, "Hola mundo");
    EXPECT_EQ(sink_.turns[0].translation, "Hello world");
    EXPECT_EQ(sink_.turns[0].language, "es");
    EXPECT_EQ(sink_.turns[0].start_ms, 100);
    EXPECT_EQ(sink_.turns[0].end_ms, 800);
    EXPECT_DOUBLE_EQ(sink_.turns[0].confidence, 0.6);
    EXPECT_EQ(sink_.turns[1].text, "Adiós");
    EXPECT_TRUE(sink_.turns[1].translation.empty());
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"Hola mun", "Hola", "Adiós"}));
    ASSERT_EQ(result.segments.size(), 2u);

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/transcribe-websocket");
    EXPECT_EQ(visits[0].header("authorization"), "Bearer " + kLiveKey);
    EXPECT_EQ(visits[0].texts(),
              (std::vector<std::string>{
                  R"({"audio_format":"pcm_s16le","enable_endpoint_detection":true,)"
                  R"("enable_language_identification":true,"model":"stt-rt-v3","num_channels":1,"sample_rate":16000,)"
                  R"("translation":{"target_language":"en","type":"one_way"}})",
                  ""}));
}

TEST(SonioxStreamingDialect, WritesItsConfigurationAndAddress) {
    auto dialect = makeSonioxStreaming();
    core::AsrEndpoint endpoint;
    core::StreamingOptions options;
    options.language = "de";
    options.diarise = true;
    options.wire = {core::AsrEncoding::mulaw, 8000, 1};
    EXPECT_EQ(dialect->opening(endpoint, options),
              (std::vector<std::string>{R"({"audio_format":"mulaw","enable_endpoint_detection":true,)"
                                        R"("enable_speaker_diarization":true,"language_hints":["de"],)"
                                        R"("num_channels":1,"sample_rate":8000})"}));
    EXPECT_EQ(dialect->url(endpoint, options), "wss://stt-rt.soniox.com/transcribe-websocket");
    endpoint.address = "https://soniox.example/custom/";
    EXPECT_EQ(dialect->url(endpoint, options), "wss://soniox.example/custom");
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    EXPECT_EQ(dialect->closing(9), (std::vector<std::string>{""}));
}

TEST(SonioxStreamingDialect, ReadsEachShapeOfMessage) {
    struct Row {
        std::string message;
        bool understood;
        std::string shape;
        std::string partial;
        bool failed = false;
        core::AsrStatus status = core::AsrStatus::ok;
        std::string complaint = "";
    };
    const std::vector<Row> rows{
        {R"({"error_code":403,"error_message":"bad key"})", true, "error", "", true, AsrStatus::unauthorised, "bad key"},
        {R"({"error_message":"too fast"})", true, "error", "", true, AsrStatus::failed, "too fast"},
        {R"({"error_code":"401","error_type":"x"})", true, "error", "", true, AsrStatus::failed, "x"},
        {R"({"error_code":500})", true, "error", "", true, AsrStatus::failed, "the recogniser refused the session"},
        {R"({"type":"keepalive"})", false, "keepalive", ""},
        {R"({"tokens":"none"})", true, "tokens", ""},
        {R"({"tokens":[7,{"text":""},{"text":"a","confidence":0.8},{"text":"b","confidence":0},)"
         R"({"text":"c","confidence":0.6}]})",
         true, "tokens", "abc"},
        {R"({"tokens":[{"text":"<end>","is_final":true},{"text":"x","start_ms":1e300}]})", true, "tokens", "x"},
        {R"({"tokens":[{"text":"only","translation_status":"translation"}]})", true, "tokens", "only"},
        {"{\"tokens\":[{\"text\":\"" + std::string(1 << 20, 'y'), false, "(not json)", ""},
        {"42", false, "(not json)", ""},
    };
    for (const Row& row : rows) {
        auto dialect = makeSonioxStreaming();
        StreamingHeard heard;
        dialect->read(row.message, heard);
        const std::string shown = row.message.substr(0, 80);
        EXPECT_EQ(heard.understood, row.understood) << shown;
        EXPECT_EQ(heard.shape, row.shape) << shown;
        EXPECT_EQ(heard.partials.empty() ? "" : heard.partials[0].text, row.partial) << shown;
        EXPECT_TRUE(heard.turns.empty()) << shown;
        EXPECT_EQ(heard.failed, row.failed) << shown;
        EXPECT_EQ(heard.status, row.status) << shown;
        EXPECT_EQ(heard.message, row.complaint) << shown;
    }

    // The confidence of a message is the mean of its positive ones; a marker closes the gathered text.
    auto dialect = makeSonioxStreaming();
    StreamingHeard gathering;
    dialect->read(R"({"tokens":[{"text":"a","is_final":true,"confidence":0.8,"start_ms":5},)"
                  R"({"text":"b","is_final":true,"confidence":0},{"text":"c","is_final":true,"confidence":0.6}]})",
                  gathering);
    StreamingHeard closing;
    dialect->read(R"({"tokens":[{"text":"<end>","is_final":true}]})", closing);
    ASSERT_EQ(closing.turns.size(), 1u);
    EXPECT_EQ(closing.turns[0].text, "abc");
    EXPECT_DOUBLE_EQ(closing.turns[0].confidence, 0.7);
    EXPECT_EQ(closing.turns[0].start_ms, 5);
    EXPECT_TRUE(closing.partials.empty());
    StreamingHeard again;
    dialect->read(R"({"tokens":[{"text":"<end>","is_final":true}]})", again);
    EXPECT_TRUE(again.turns.empty());
}

}  // namespace
}  // namespace tovalin::http::testing
