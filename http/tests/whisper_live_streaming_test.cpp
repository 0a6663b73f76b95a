#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

nlohmann::json whisperSegment(const std::string& text, nlohmann::json start, nlohmann::json end, bool completed) {
    return {{"text", text}, {"start", std::move(start)}, {"end", std::move(end)}, {"completed", completed}};
}

std::string whisperSegments(std::vector<nlohmann::json> segments) {
    return nlohmann::json{{"uid", "tovalin"}, {"language", "en"}, {"segments", std::move(segments)}}.dump();
}

class WhisperLiveStreamingTest : public LiveFixture {};

// The greeting, the server's ready notice, audio in binary frames, growing and completed segments
// with times as numbers or texts, the binary end marker, and the server's "DISCONNECT" that ends the
// stream.
TEST_F(WhisperLiveStreamingTest, GreetsHearsSegmentsAndEndsOnTheServersNotice) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("transcribe")) {
            return;
        }
        link.sendText(R"({"uid":"tovalin","message":"SERVER_READY","backend":"faster_whisper"})");
        if (!link.receiveBinary(2)) {
            return;
        }
        link.sendText(whisperSegments({whisperSegment("Good", "0.000", "0.5", false)}));
        link.sendText(whisperSegments(
            {whisperSegment("Good morning.", "0.000", 1.25, true), whisperSegment("How", "1.500", "1.750", false)}));
        for (;;) {
            const auto frame = link.receive();
            if (!frame) {
                return;
            }
            if (!frame->text && frame->bytes == "END_OF_AUDIO") {
                break;
            }
        }
        link.sendText(whisperSegments({whisperSegment("How are you?", "1.5", "2.75", true)}));
        link.sendText(R"({"uid":"tovalin","message":"DISCONNECT"})");
    }});
    ASSERT_TRUE(peer.start());
    auto recogniser = makeStreamingAsr("whisper-live", factory_);
    core::StreamingOptions options = optionsAt(16000);
    options.language = "en";
    auto session = recogniser->open(endpointAt(peer.url(""), "small"), options, sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    EXPECT_TRUE(session->send(1000, chunk(2)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    EXPECT_TRUE(session->send(2500, chunk(3)));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.language, "en");
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "Good morning.");
    EXPECT_EQ(result.segments[0].end_ms, 1250);
    EXPECT_EQ(result.segments[1].text, "How are you?");
    EXPECT_EQ(result.segments[1].start_ms, 1500);
    EXPECT_EQ(result.segments[1].end_ms, 2750);
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"Good", "How"}));

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/");
    EXPECT_EQ(visits[0].texts(), std::vector<std::string>{R"({"audio_format":"int16","language":"en","model":"small",)"
                                                          R"("send_last_n_segments":1,"task":"transcribe",)"
                                                          R"("uid":"tovalin","use_vad":true})"});
    ASSERT_GE(visits[0].frames.size(), 5u);
    EXPECT_FALSE(visits[0].frames[4].text);
    EXPECT_EQ(visits[0].frames[4].bytes, "END_OF_AUDIO");
}

TEST(WhisperLiveStreamingDialect, BuildsItsGreetingAndBinaryClosing) {
    auto dialect = makeWhisperStreaming();
    EXPECT_EQ(dialect->type(), "whisper-live");
    core::AsrEndpoint endpoint;
    endpoint.address = "https://gpu.local:9090/";
    core::StreamingOptions options;
    EXPECT_EQ(dialect->url(endpoint, options), "wss://gpu.local:9090/");
    EXPECT_EQ(dialect->opening(endpoint, options),
              std::vector<std::string>{R"({"audio_format":"int16","send_last_n_segments":1,"task":"transcribe",)"
                                       R"("uid":"tovalin","use_vad":true})"});
    EXPECT_TRUE(dialect->closingIsBinary());
    EXPECT_EQ(dialect->closing(9), std::vector<std::string>{"END_OF_AUDIO"});
    EXPECT_TRUE(dialect->audioIsBinary());
    EXPECT_EQ(dialect->capabilities(endpoint).languages.size(), 39u);
}

TEST(WhisperLiveStreamingDialect, ReadsNoticesRefusalsAndSegments) {
    const std::string big(1 << 20, 's');
    for (const HeardRow& row : std::vector<HeardRow>{
             {"segments", "(not json)", false},
             {R"({"message":"SERVER_READY"})", "SERVER_READY", true},
             {R"({"message":"ENDED"})", "ENDED", true, 0, 0, true},
             {R"({"message":"DISCONNECT"})", "DISCONNECT", true, 0, 0, true},
             {R"({"message":"ERROR","detail":"no model"})", "ERROR", true, 0, 0, false, AsrStatus::failed, "no model"},
             {R"({"message":"ERROR","error":"gpu lost"})", "ERROR", true, 0, 0, false, AsrStatus::failed, "gpu lost"},
             {R"({"message":"ERROR"})", "ERROR", true, 0, 0, false, AsrStatus::failed,
              "the recogniser refused the session"},
             {R"({"status":"WAIT","message":3.5})", "status", true, 0, 0, false, AsrStatus::unavailable,
              "the recogniser is busy with another client"},
             {R"({"status":"WAITING"})", "WAITING", false},
             {R"({"message":7,"segments":[{"text":"x","completed":true}]})", "segments", true, 0, 1},
             {R"({"segments":{"text":"x"}})", "", false},
             {R"({"type":"info","segments":"none"})", "info", false},
             {R"({"segments":[{"text":""},7,{"text":"a","completed":true},{"text":"b","completed":"yes"}]})",
              "segments", true, 1, 1},
             {R"({"segments":[{"text":")" + big + R"(","completed":true}]})", "segments", true, 0, 1},
         }) {
        expectHeard(&makeWhisperStreaming, row);
    }
}

// Segment times come as numbers or as texts in seconds; what holds no finite number in range is 0,
// a number too large for the count saturates.
TEST(WhisperLiveStreamingDialect, ReadsSegmentTimesSafely) {
    struct Row {
        nlohmann::json start;
        std::int64_t startMs;
    };
    for (const Row& row : std::vector<Row>{{"1.5", 1500},
                                           {2.25, 2250},
                                           {"  3.0005 seconds", 3000},
                                           {"soon", 0},
                                           {"", 0},
                                           {"inf", 0},
                                           {"-infinity", 0},
                                           {"nan", 0},
                                           {"1e999", 0},
                                           {"1e300", std::numeric_limits<std::int64_t>::max()},
                                           {-1e300, std::numeric_limits<std::int64_t>::min()},
                                           {true, 0},
                                           {nullptr, 0}}) {
        auto dialect = makeWhisperStreaming();
        StreamingHeard heard;
        dialect->read(whisperSegments({whisperSegment("x", row.start, "2.0", true)}), heard);
        ASSERT_EQ(heard.turns.size(), 1u) << row.start.dump();
        EXPECT_EQ(heard.turns[0].start_ms, row.startMs) << row.start.dump();
        EXPECT_EQ(heard.turns[0].end_ms, 2000);
        EXPECT_EQ(heard.turns[0].language, "en");
        EXPECT_EQ(heard.turns[0].boundary, core::TurnBoundary::silence);
    }
}

TEST(StreamingSeconds, BecomeMillisecondsCutTowardsZeroAndSaturated) {
    const double huge = std::numeric_limits<double>::max();
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::int64_t least = std::numeric_limits<std::int64_t>::min();
    struct Row {
        double seconds;
        std::int64_t ms;
    };
    for (const Row& row : std::vector<Row>{{0.0, 0},
                                           {1.2349, 1234},
                                           {-0.0019, -1},
                                           {9.3e15, most},
                                           {-9.3e15, least},
                                           {huge, most},
                                           {-huge, least},
                                           {std::numeric_limits<double>::infinity(), 0},
                                           {-std::numeric_limits<double>::infinity(), 0},
                                           {std::nan(""), 0}}) {
        EXPECT_EQ(streaming::secondsToMs(row.seconds), row.ms) << row.seconds;
    }
}

}  // namespace
}  // namespace tovalin::http::testing
