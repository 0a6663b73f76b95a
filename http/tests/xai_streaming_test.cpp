#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <future>
#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

class XaiStreamingTest : public LiveFixture {};

// Audio sent before the service has created the transcript is held back and never reaches it; once
// it has, audio goes as binary frames, partials and speech-final turns come back, and the closing
// pair is answered by the last text, which ends the stream.
TEST_F(XaiStreamingTest, HoldsAudioBackUntilTheTranscriptIsCreatedAndEndsOnTheLastText) {
    std::promise<void> heldBack;
    auto gate = heldBack.get_future().share();
    SocketPeer peer;
    peer.plan({.talk = [gate](PeerLink& link) {
        link.sendText(R"({"type":"session.created"})");
        if (gate.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            return;
        }
        link.sendText(R"({"event":"transcript.created"})");
        link.sendText(R"({"type":"transcript.partial","text":"go on"})");
        if (!link.receiveBinary(1)) {
            return;
        }
        link.sendText(R"({"type":"transcript.partial","delta":"hel","start":1.5,"duration":0.5})");
        link.sendText(R"({"type":"transcript.partial","text":"hello","speech_final":true,"confidence":0.8,)"
                      R"("language":"en","words":[{"word":"hello","start":1.5,"end":2.0,"logprob":-0.2},)"
                      R"({"type":"spacing","text":" "}]})");
        if (link.receiveTextWith("audio.done")) {
            link.sendText(R"({"type":"transcript.done","text":"bye","start_ms":2500,"end_ms":2900})");
        }
    }});
    ASSERT_TRUE(peer.start());
    core::AsrEndpoint endpoint = endpointAt("http://127.0.0.1:" + std::to_string(peer.port()), "grok stt&x");
    endpoint.params = {{"smart_turn", "0.50"}, {"smart_turn_timeout", "abc"}};
    core::StreamingOptions options = optionsAt(16000);
    options.language = "en";
    auto session = makeStreamingAsr("xai", factory_)->open(endpoint, options, sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));  // held back
    EXPECT_TRUE(session->send(500, chunk(1)));
    heldBack.set_value();
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.partials.size() == 1; }));
    EXPECT_TRUE(session->send(1000, chunk(2)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.language, "en");
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "hello");
    EXPECT_DOUBLE_EQ(result.segments[0].confidence, 0.8);
    ASSERT_EQ(result.segments[0].words.size(), 1u);
    EXPECT_DOUBLE_EQ(result.segments[0].words[0].confidence, std::exp(-0.2));
    EXPECT_EQ(result.segments[1].text, "bye");
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"go on", "hel"}));

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target,
              "/v1/stt?model=grok%20stt%26x&encoding=pcm&sample_rate=16000&language=en&interim_results=true"
              "&smart_turn=0.50");
    EXPECT_EQ(visits[0].header("authorization"), "Bearer " + kLiveKey);
    std::vector<std::string> binaries;
    for (const auto& frame : visits[0].frames) {
        if (!frame.text) {
            binaries.push_back(frame.bytes);
        }
    }
    const auto sent = chunk(2);
    EXPECT_EQ(binaries, (std::vector<std::string>{std::string(reinterpret_cast<const char*>(sent.data()),
                                                              sent.size() * 2)}));
    EXPECT_EQ(visits[0].texts(), (std::vector<std::string>{R"({"type":"finalize"})", R"({"type":"audio.done"})"}));
    const auto debug = realtimeLines(core::LogLevel::debug);
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "xai: holding audio back until the recogniser says it is ready"), 1);
    std::size_t outOfRange = 0;
    for (const auto& line : log_.lines()) {
        if (line.level == core::LogLevel::warning && line.message.find("outside what the service takes") != std::string::npos) {
            ++outOfRange;
            EXPECT_EQ(line.attributes.at("parameter"), "smart_turn_timeout");
            EXPECT_EQ(line.attributes.at("said"), "abc");
        }
    }
    EXPECT_EQ(outOfRange, 1u);
}

TEST(XaiStreamingDialect, PassesOnlyKnobsInRangeAndJoinsAnAddressThatHasAQuery) {
    struct Row {
        std::string smartTurn;
        std::string timeout;
        std::string tail;  // what the knobs add to the query
    };
    const std::vector<Row> rows{
        {"0.7", "5000", "&smart_turn=0.7&smart_turn_timeout=5000"},
        {"1.5", "0", ""},
        {"0.7 ", " 12", "&smart_turn_timeout=%2012"},  // sent as saved, escaped
        {"", "inf", ""},
        {"nan", "1e9", ""},
        {"-0", "0x10", "&smart_turn=-0"},
    };
    auto dialect = makeXaiStreaming();
    core::StreamingOptions options;
    options.wire = {core::AsrEncoding::pcm16, 24000, 1};
    for (const Row& row : rows) {
        core::AsrEndpoint endpoint;
        endpoint.params = {{"smart_turn", row.smartTurn}, {"smart_turn_timeout", row.timeout}};
        EXPECT_EQ(dialect->url(endpoint, options),
                  "wss://api.x.ai/v1/stt?encoding=pcm&sample_rate=24000&interim_results=true" + row.tail)
            << row.smartTurn << " / " << row.timeout;
    }
    core::AsrEndpoint endpoint;
    endpoint.address = "https://proxy.example/stt?tenant=a";
    options.wire = {core::AsrEncoding::mulaw, 8000, 1};
    options.diarise = true;
    options.language = "pt BR";
    EXPECT_EQ(dialect->url(endpoint, options), "wss://proxy.example/stt?tenant=a&encoding=mulaw&sample_rate=8000"
                                               "&language=pt%20BR&interim_results=true&diarize=true");
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    EXPECT_TRUE(dialect->waitsToBeTold());
    EXPECT_TRUE(dialect->audioIsBinary());
}

TEST(XaiStreamingDialect, ReadsEachShapeOfMessage) {
    struct Row {
        std::string message;
        bool understood;
        std::vector<std::string> partials;
        std::vector<std::string> turns;
        bool ended;
        bool ready;
        std::string complaint;
        std::int64_t startMs = 0;
        std::int64_t endMs = 0;
    };
    const std::vector<Row> rows{
        {R"({"type":"error","error":{"code":1}})", true, {}, {}, false, false, "the recogniser refused the session"},
        {R"({"type":"session.error","detail":"bad key"})", true, {}, {}, false, false, "bad key"},
        {R"({"event":"transcript.created"})", true, {}, {}, false, true, ""},
        {R"({"type":"transcript.done"})", true, {}, {}, true, false, ""},
        {R"({"type":"transcript.done","transcript":"last"})", true, {}, {"last"}, true, false, ""},
        {R"({"type":"session.closed"})", true, {}, {}, true, false, ""},
        {R"({"type":"transcript.partial","text":"a","start":1.5,"duration":0.5})", true, {"a"}, {}, false, false, "",
         1500, 2000},
        {R"({"type":"x","text":"b","start":0,"start_ms":200,"end_ms":900.9})", true, {"b"}, {}, false, false, "", 200,
         900},
        {R"({"type":"x","text":"c","speech_final":true,"start":1e300,"duration":1e300})", true, {}, {"c"}, false, false,
         "", INT64_MAX, INT64_MAX},
        {R"({"type":"transcript.partial"})", true, {}, {}, false, false, ""},
        {R"({"type":"pong"})", true, {}, {}, false, false, ""},
        {R"({"type":"mystery"})", false, {}, {}, false, false, ""},
        {R"({"type":"x","text":7})", false, {}, {}, false, false, ""},
        {"[1,2]", false, {}, {}, false, false, ""},
        {"{\"type\":\"transcript.partial\",\"text\":\"" + std::string(1 << 20, 'z'), false, {}, {}, false, false, ""},
    };
    for (const Row& row : rows) {
        auto dialect = makeXaiStreaming();
        StreamingHeard heard;
        dialect->read(row.message, heard);
        const std::string shown = row.message.substr(0, 80);
        EXPECT_EQ(heard.understood, row.understood) << shown;
        std::vector<std::string> partials, turns;
        for (const auto& partial : heard.partials) {
            partials.push_back(partial.text);
        }
        for (const auto& turn : heard.turns) {
            turns.push_back(turn.text);
        }
        EXPECT_EQ(partials, row.partials) << shown;
        EXPECT_EQ(turns, row.turns) << shown;
        EXPECT_EQ(heard.ended, row.ended) << shown;
        EXPECT_EQ(heard.ready, row.ready) << shown;
        EXPECT_EQ(heard.failed, !row.complaint.empty()) << shown;
        EXPECT_EQ(heard.message, row.complaint) << shown;
        if (!heard.partials.empty() || !heard.turns.empty()) {
            const std::int64_t start = heard.partials.empty() ? heard.turns[0].start_ms : heard.partials[0].start_ms;
            const std::int64_t end = heard.partials.empty() ? heard.turns[0].end_ms : heard.partials[0].end_ms;
            EXPECT_EQ(start, row.startMs) << shown;
            EXPECT_EQ(end, row.endMs) << shown;
        }
    }
    auto dialect = makeXaiStreaming();
    StreamingHeard notJson;
    dialect->read("nope", notJson);
    EXPECT_EQ(notJson.shape, "(not json)");
}

// Service seconds as milliseconds: cut towards zero, never undefined for what a service can send.
TEST(StreamingSecondsToMs, CutsTowardsZeroAndSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, std::int64_t>> rows{
        {1.2345, 1234},    {-1.2345, -1234}, {0.0, 0},          {std::strtod("inf", nullptr), 0},
        {-inf, 0},         {std::nan(""), 0}, {1e300, INT64_MAX}, {-1e300, INT64_MIN},
        {9.3e15, INT64_MAX},
    };
    for (const auto& [seconds, ms] : rows) {
        EXPECT_EQ(streaming::secondsToMs(seconds), ms) << seconds;
    }
    std::string url = "wss://host/p";
    streaming::addQuery(url, "a", "x y/&=?");
    streaming::addQuery(url, "b", "");
    EXPECT_EQ(url, "wss://host/p?a=x%20y%2F%26%3D%3F&b=");
}

}  // namespace
}  // namespace tovalin::http::testing
