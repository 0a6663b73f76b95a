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

// One "Turn" message; a negative order leaves "turn_order" out.
std::string assemblyTurn(const std::string& transcript, int order, bool ended, bool formatted,
                         nlohmann::json words = nlohmann::json::array()) {
    nlohmann::json turn{{"type", "Turn"},           {"transcript", transcript},          {"end_of_turn", ended},
                        {"turn_is_formatted", formatted}, {"end_of_turn_confidence", 0.75}, {"words", std::move(words)}};
    if (order >= 0) {
        turn["turn_order"] = order;
    }
    return turn.dump();
}

nlohmann::json assemblyWord(const std::string& text, double start, double end) {
    return {{"text", text}, {"start", start}, {"end", end}, {"confidence", 0.9}, {"word_is_final", true}};
}

StreamingHeard readAssembly(IStreamingProtocol& dialect, const std::string& message) {
    StreamingHeard heard;
    dialect.read(message, heard);
    return heard;
}

class AssemblyAiStreamingTest : public LiveFixture {
protected:
    std::unique_ptr<core::IStreamingAsrSession> open(SocketPeer& peer, const std::string& model = "") {
        recogniser_ = makeStreamingAsr("assemblyai", factory_);
        return recogniser_->open(endpointAt(peer.url(""), model), optionsAt(16000), sink_, {});
    }

    std::unique_ptr<core::IStreamingAsr> recogniser_;
};

// Audio in binary frames; a growing turn shown as partials, an ended turn that is not yet formatted
// still a partial, the formatted one a turn; a later message about the same turn number replaces it
// in the result; the closing "Terminate" answered by "Termination".
TEST_F(AssemblyAiStreamingTest, HearsGrowingTurnsAndKeepsOnlyTheLastWordOnEachTurnNumber) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText(R"({"type":"Begin","id":"s-1","expires_at":1700000000})");
        if (!link.receiveBinary(2)) {
            return;
        }
        const auto hello = nlohmann::json::array({assemblyWord("hello", 100, 400)});
        const auto both = nlohmann::json::array({assemblyWord("Hello", 100, 400), assemblyWord("there.", 450, 800)});
        link.sendText(assemblyTurn("hello", 0, false, false, hello));
        link.sendText(assemblyTurn("hello there", 0, true, false, both));
        link.sendText(assemblyTurn("Hello there.", 0, true, true, both));
        link.sendText(assemblyTurn("Hello, there.", 0, true, true, both));
        link.sendText(assemblyTurn("Bye.", 1, true, true, nlohmann::json::array({assemblyWord("Bye.", 900, 1100)})));
        if (link.receiveTextWith("Terminate")) {
            link.sendText(R"({"type":"Termination","audio_duration_seconds":1.2})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer, "universal streaming/2");
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    const std::vector<std::int16_t> audio{0x6261, 0x0063};
    EXPECT_TRUE(session->send(0, audio));
    EXPECT_TRUE(session->send(600, audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 3; }));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "Hello, there.");
    EXPECT_EQ(result.segments[0].start_ms, 100);
    EXPECT_EQ(result.segments[0].end_ms, 800);
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, 0.75);
    ASSERT_EQ(result.segments[0].words.size(), 2u);
    EXPECT_EQ(result.segments[1].text, "Bye.");
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"hello", "hello there"}));
    EXPECT_EQ(sink_.turnTexts(), (std::vector<std::string>{"Hello there.", "Hello, there.", "Bye."}));

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target,
              "/v3/ws?sample_rate=16000&encoding=pcm_s16le&format_turns=true&speech_model=universal%20streaming%2F2");
    EXPECT_EQ(visits[0].header("authorization"), kLiveKey);
    ASSERT_GE(visits[0].frames.size(), 3u);
    EXPECT_FALSE(visits[0].frames[0].text);
    EXPECT_EQ(visits[0].frames[0].bytes, std::string("abc\0", 4));
    EXPECT_EQ(visits[0].texts(), std::vector<std::string>{R"({"type":"Terminate"})"});
}

// The service numbers turns from 0 again on a new connection: those turns are new ones, and the
// turns heard before the reconnection stay in the result.
TEST_F(AssemblyAiStreamingTest, TurnsOfANewConnectionDoNotReplaceTheTurnsHeardBefore) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (link.receiveBinary(1)) {
            link.sendText(assemblyTurn("First.", 0, true, true));
            link.sendText(assemblyTurn("Second.", 1, true, true));
            link.drop();
        }
    }});
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(1)) {
            return;
        }
        link.sendText(assemblyTurn("Third.", 0, true, true));
        link.sendText(assemblyTurn("Third, again.", 0, true, true));
        if (link.receiveTextWith("Terminate")) {
            link.sendText(R"({"type":"Termination"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 2; }));
    EXPECT_TRUE(session->send(2000, chunk(2)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 4; }));
    session->drain();
    ASSERT_EQ(sink_.results.size(), 1u);
    std::vector<std::string> kept;
    for (const auto& segment : sink_.results[0].segments) {
        kept.push_back(segment.text);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"First.", "Second.", "Third, again."}));
}

TEST(AssemblyAiStreamingDialect, BuildsItsAddressAndHeaders) {
    auto dialect = makeAssemblyAiStreaming();
    EXPECT_EQ(dialect->type(), "assemblyai");
    struct Row {
        std::string address;
        std::string model;
        core::AsrWireFormat wire;
        std::string expected;
    };
    const core::AsrWireFormat pcm{core::AsrEncoding::pcm16, 16000, 1};
    const core::AsrWireFormat mulaw{core::AsrEncoding::mulaw, 8000, 1};
    for (const Row& row : std::vector<Row>{
             {"", "", pcm, "wss://streaming.assemblyai.com/v3/ws?sample_rate=16000&encoding=pcm_s16le&format_turns=true"},
             {"https://eu.example.org", "u3", mulaw,
              "wss://eu.example.org/v3/ws?sample_rate=8000&encoding=pcm_mulaw&format_turns=true&speech_model=u3"},
             {"wss://eu.example.org/v3/ws?region=eu", "a&b=c", pcm,
              "wss://eu.example.org/v3/ws?region=eu&sample_rate=16000&encoding=pcm_s16le&format_turns=true"
              "&speech_model=a%26b%3Dc"}}) {
        core::AsrEndpoint endpoint;
        endpoint.address = row.address;
        endpoint.model = row.model;
        core::StreamingOptions options;
        options.wire = row.wire;
        options.language = "de";
        options.diarise = true;
        EXPECT_EQ(dialect->url(endpoint, options), row.expected) << row.address;
    }
    core::AsrEndpoint endpoint;
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    endpoint.key = "k-1";
    EXPECT_EQ(dialect->headers(endpoint), (std::vector<std::pair<std::string, std::string>>{{"Authorization", "k-1"}}));
    EXPECT_TRUE(dialect->opening(endpoint, {}).empty());
    EXPECT_TRUE(dialect->endOfTurn().empty());
    EXPECT_TRUE(dialect->audioIsBinary());
    EXPECT_FALSE(dialect->closingIsBinary());
    EXPECT_EQ(dialect->closing(7), std::vector<std::string>{R"({"type":"Terminate"})"});
    const auto capabilities = dialect->capabilities({});
    EXPECT_EQ(capabilities.languages.size(), 19u);
    EXPECT_EQ(capabilities.formats.back(), (core::AsrWireFormat{core::AsrEncoding::mulaw, 8000, 1}));
    EXPECT_EQ(capabilities.min_frame_ms, 50);
}

TEST(AssemblyAiStreamingDialect, ReadsTurnsPartialsEndsAndRefusals) {
    const std::string big(1 << 20, 'x');
    for (const HeardRow& row : std::vector<HeardRow>{
             {"not json", "(not json)", false, 0, 0},
             {"[1,2]", "(not json)", false, 0, 0},
             {R"({"type":"Begin","id":"x"})", "Begin", true, 0, 0},
             {R"({"type":"Termination"})", "Termination", true, 0, 0, true},
             {R"({"type":"Error","error":"bad key"})", "Error", true, 0, 0, false, AsrStatus::failed, "bad key"},
             {R"({"type":"Error","message":"too fast"})", "Error", true, 0, 0, false, AsrStatus::failed, "too fast"},
             {R"({"type":"Error","error":7})", "Error", true, 0, 0, false, AsrStatus::failed,
              "the recogniser refused the session"},
             {R"({"type":"SpeechStarted"})", "SpeechStarted", false, 0, 0},
             {R"({"transcript":"no type"})", "", false, 0, 0},
             {R"({"type":"Turn","transcript":""})", "Turn", true, 0, 0},
             {R"({"type":"Turn","transcript":7,"text":"fallback"})", "Turn", true, 1, 0},
             {R"({"type":"Turn","transcript":"a","end_of_turn":true})", "Turn", true, 1, 0},
             {R"({"type":"Turn","transcript":"a","end_of_turn":"true","turn_is_formatted":true})", "Turn", true, 1, 0},
             {R"({"type":"Turn","transcript":"a","end_of_turn":true,"turn_is_formatted":true})", "Turn", true, 0, 1},
             {R"({"type":"Turn","transcript":")" + big + R"(","end_of_turn":true,"turn_is_formatted":true})", "Turn",
              true, 0, 1},
         }) {
        expectHeard(&makeAssemblyAiStreaming, row);
    }
}

TEST(AssemblyAiStreamingDialect, ReadsWordTimesAndTurnNumbersAsGiven) {
    auto dialect = makeAssemblyAiStreaming();
    dialect->opening({}, {});
    const auto words = nlohmann::json::array(
        {assemblyWord("one", 1234.9, 1500), {{"word", "two"}, {"start", 1600}, {"end", 1e300}, {"confidence", 0.5}},
         {{"text", ""}, {"start", 1}}, "loose", {{"text", "three"}, {"start", "1700"}, {"end", -1e300}}});
    StreamingHeard heard = readAssembly(*dialect, assemblyTurn("one two three", 3, true, true, words));
    ASSERT_EQ(heard.turns.size(), 1u);
    const core::AsrTurn& turn = heard.turns[0];
    EXPECT_TRUE(turn.revisable);
    EXPECT_EQ(turn.turn_id, 3);
    ASSERT_EQ(turn.words.size(), 3u);
    EXPECT_EQ(turn.words[0].start_ms, 1234);
    EXPECT_EQ(turn.words[1].text, "two");
    EXPECT_EQ(turn.words[1].end_ms, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(turn.words[2].start_ms, 0) << "a time given as text is no time";
    EXPECT_EQ(turn.start_ms, 1234);
    EXPECT_EQ(turn.end_ms, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(turn.boundary, core::TurnBoundary::provider);

    struct Order {
        std::string value;
        bool revisable;
        std::int32_t key;
    };
    for (const Order& row : std::vector<Order>{{"", false, 0},
                                               {R"(,"turn_order":-1)", false, 0},
                                               {R"(,"turn_order":"4")", false, 0},
                                               {R"(,"turn_order":0)", true, 0},
                                               {R"(,"turn_order":7.9)", true, 7},
                                               {R"(,"turn_order":1e300)", true, std::numeric_limits<std::int32_t>::max()}}) {
        auto fresh = makeAssemblyAiStreaming();
        fresh->opening({}, {});
        const StreamingHeard read = readAssembly(
            *fresh, R"({"type":"Turn","transcript":"x","end_of_turn":true,"turn_is_formatted":true)" + row.value + "}");
        ASSERT_EQ(read.turns.size(), 1u) << row.value;
        EXPECT_EQ(read.turns[0].revisable, row.revisable) << row.value;
        EXPECT_EQ(read.turns[0].turn_id, row.key) << row.value;
        EXPECT_EQ(read.turns[0].start_ms, 0) << "no words leave the times to the session";
    }
}

}  // namespace
}  // namespace tovalin::http::testing
