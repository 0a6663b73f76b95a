#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

class VoskStreamingTest : public LiveFixture {};

// The greeting with the rate and words, audio in binary frames, partials, a final result with word
// times at a pause, and the end of file answered by the last result.
TEST_F(VoskStreamingTest, GreetsSendsAudioAndTurnsEachFinalResultIntoATurn) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("config") || !link.receiveBinary(2)) {
            return;
        }
        link.sendText(R"({"partial" : ""})");
        link.sendText(R"({"partial" : "what a"})");
        link.sendText(R"({"result" : [{"conf" : 1.0, "end" : 0.6, "start" : 0.25, "word" : "what"},)"
                      R"({"conf" : 0.5, "end" : 1.0, "start" : 0.6, "word" : "a"},)"
                      R"({"conf" : 0.0, "end" : 1.5, "start" : 1.0, "word" : "day"}], "text" : "what a day"})");
        if (link.receiveTextWith(R"({"eof":1})")) {
            link.sendText(R"({"text" : "see you"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto recogniser = makeStreamingAsr("vosk", factory_);
    auto session = recogniser->open(endpointAt(peer.url(""), "vosk-model-small-en"), optionsAt(8000), sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(3)));
    EXPECT_TRUE(session->send(1000, chunk(4)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    EXPECT_TRUE(session->send(2000, chunk(5)));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "what a day");
    EXPECT_EQ(result.segments[0].start_ms, 250);
    EXPECT_EQ(result.segments[0].end_ms, 1500);
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, 0.5);
    ASSERT_EQ(result.segments[0].words.size(), 3u);
    EXPECT_EQ(result.segments[0].words[1].start_ms, 600);
    EXPECT_EQ(result.segments[1].text, "see you");
    EXPECT_EQ(result.segments[1].start_ms, 1500) << "a turn without times follows the last one";
    EXPECT_EQ(result.segments[1].end_ms, 2000);
    EXPECT_EQ(sink_.partialTexts(), std::vector<std::string>{"what a"});
    EXPECT_EQ(sink_.turns.at(0).boundary, core::TurnBoundary::silence);

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/");
    EXPECT_EQ(visits[0].header("authorization"), "");
    EXPECT_EQ(visits[0].texts(), (std::vector<std::string>{R"({"config":{"model":"vosk-model-small-en",)"
                                                           R"("sample_rate":8000,"words":true}})",
                                                           R"({"eof":1})"}));
    ASSERT_EQ(visits[0].frames.size(), 5u);
    EXPECT_FALSE(visits[0].frames[1].text);
    EXPECT_EQ(visits[0].frames[1].bytes.size(), 320u);
}

TEST(VoskStreamingDialect, BuildsItsAddressGreetingAndClosing) {
    auto dialect = makeVoskStreaming();
    EXPECT_EQ(dialect->type(), "vosk");
    core::AsrEndpoint endpoint;
    core::StreamingOptions options;
    options.wire.sample_rate = 16000;
    options.diarise = false;
    EXPECT_EQ(dialect->url(endpoint, options), "");
    endpoint.address = "http://127.0.0.1:2700";
    EXPECT_EQ(dialect->url(endpoint, options), "ws://127.0.0.1:2700/");
    endpoint.address = "ws://asr.local:2700/vosk/";
    EXPECT_EQ(dialect->url(endpoint, options), "ws://asr.local:2700/vosk");
    endpoint.key = "unused";
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    EXPECT_EQ(dialect->opening(endpoint, options),
              std::vector<std::string>{R"({"config":{"sample_rate":16000,"words":true}})"});
    EXPECT_TRUE(dialect->audioIsBinary());
    EXPECT_FALSE(dialect->closingIsBinary());
    EXPECT_EQ(dialect->closing(0), std::vector<std::string>{R"({"eof":1})"});
    EXPECT_TRUE(dialect->capabilities(endpoint).languages.empty());
}

TEST(VoskStreamingDialect, ReadsPartialsFinalsAndLeavesTheRestToTheSession) {
    struct Row {
        std::string message;
        std::string shape;
        bool understood;
        std::vector<std::string> partials;
        std::vector<std::string> turns;
    };
    const std::string longText(1 << 20, 'w');
    for (const Row& row : std::vector<Row>{
             {"{", "(not json)", false, {}, {}},
             {R"("text")", "(not json)", false, {}, {}},
             {R"({"partial":""})", "partial", true, {}, {}},
             {R"({"partial":null})", "partial", true, {}, {}},
             {R"({"partial":"a b","text":"a b c"})", "partial", true, {"a b"}, {}},
             {R"({"text":""})", "text", true, {}, {}},
             {R"({"text":5})", "text", true, {}, {}},
             {R"({"text":"plain","result":"none"})", "text", true, {}, {"plain"}},
             {R"({"text":")" + longText + R"("})", "text", true, {}, {longText}},
             {R"({"type":"error","message":"model missing"})", "error", false, {}, {}},
             {R"({"message":"model missing"})", "model missing", false, {}, {}},
             {R"({"alternatives":[]})", "", false, {}, {}},
         }) {
        auto dialect = makeVoskStreaming();
        StreamingHeard heard;
        dialect->read(row.message, heard);
        const std::string at = row.message.substr(0, 60);
        EXPECT_EQ(heard.shape, row.shape) << at;
        EXPECT_EQ(heard.understood, row.understood) << at;
        std::vector<std::string> partials;
        for (const auto& partial : heard.partials) {
            partials.push_back(partial.text);
        }
        std::vector<std::string> turns;
        for (const auto& turn : heard.turns) {
            turns.push_back(turn.text);
        }
        EXPECT_EQ(partials, row.partials) << at;
        EXPECT_EQ(turns, row.turns) << at;
        EXPECT_FALSE(heard.failed) << at;
    }
}

// Words without text are dropped and count for nothing; times that are not finite read as 0 and
// those too large for the count saturate.
TEST(VoskStreamingDialect, ReadsWordsAndTheirMeanConfidence) {
    auto dialect = makeVoskStreaming();
    StreamingHeard heard;
    dialect->read(R"({"text":"a b","result":[{"word":"a","start":1e300,"end":2,"conf":0.25},)"
                  R"({"word":"","start":3,"end":4,"conf":1},7,)"
                  R"({"word":"b","start":-1e300,"end":"5","conf":0.75}]})",
                  heard);
    ASSERT_EQ(heard.turns.size(), 1u);
    const core::AsrTurn& turn = heard.turns[0];
    ASSERT_EQ(turn.words.size(), 2u);
    EXPECT_EQ(turn.words[0].start_ms, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(turn.words[0].end_ms, 2000);
    EXPECT_EQ(turn.words[1].start_ms, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(turn.words[1].end_ms, 0);
    EXPECT_EQ(turn.start_ms, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(turn.end_ms, 0);
    EXPECT_DOUBLE_EQ(turn.confidence, 0.5);
    EXPECT_FALSE(turn.revisable);
    EXPECT_TRUE(turn.language.empty());
}

}  // namespace
}  // namespace tovalin::http::testing
