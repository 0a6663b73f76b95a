#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

std::string configurationRefused(const std::string& which, const std::string& code = "unknown_parameter") {
    return nlohmann::json{{"type", "error"},
                          {"error",
                           {{"code", code},
                            {"message", "Unknown parameter for " + which},
                            {"event_id", "tovalin-configure-" + which}}}}
        .dump();
}

class OpenAiStreamingTest : public LiveFixture {
protected:
    std::unique_ptr<core::IStreamingAsrSession> open(SocketPeer& peer) {
        recogniser_ = makeStreamingAsr("openai", factory_);
        core::StreamingOptions options = optionsAt(24000);
        options.language = "en";
        return recogniser_->open(endpointAt("http://localhost:" + std::to_string(peer.port()), "gpt-4o-transcribe"),
                                 options, sink_, {});
    }

    std::unique_ptr<core::IStreamingAsr> recogniser_;
};

// One form of the configuration is refused and only remarked, the other confirmed; audio goes as
// append events; each end-of-turn mark commits, and the completed transcript closes the item.
TEST_F(OpenAiStreamingTest, ConfiguresSendsAudioAndTurnsEachCommittedItemIntoATurn) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("transcription_session.update")) {
            return;
        }
        link.sendText(configurationRefused("preview"));
        link.sendText(realtimeEvent("session.updated"));
        if (!link.receiveTextWith("input_audio_buffer.commit")) {
            return;
        }
        link.sendText(realtimeEvent("input_audio_buffer.committed"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "Hel"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "lo"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.completed", "transcript", "Hello."));
        if (link.receiveTextWith("input_audio_buffer.commit")) {
            link.sendText(realtimeEvent("input_audio_buffer.committed"));
            link.sendText(realtimeEvent("conversation.item.input_audio_transcription.completed", "transcript", "Bye."));
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    const std::vector<std::int16_t> audio{0x6261, 0x0063};  // "abc\0" as it lies in memory
    EXPECT_TRUE(session->send(0, audio));
    EXPECT_TRUE(session->send(500, audio));
    session->turnEnded();
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    EXPECT_TRUE(session->send(1500, audio));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "Hello.");
    // A turn without times starts at the last end-of-turn mark.
    EXPECT_EQ(result.segments[0].end_ms, 500);
    EXPECT_EQ(result.segments[1].text, "Bye.");
    EXPECT_EQ(result.segments[1].start_ms, 500);
    EXPECT_EQ(result.segments[1].end_ms, 1500);
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"Hel", "Hello"}));
    bool remarked = false;
    for (const auto& line : realtimeLines(core::LogLevel::info)) {
        remarked = remarked || line == "openai remarked, and went on: Unknown parameter for preview";
    }
    EXPECT_TRUE(remarked);

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/v1/realtime?intent=transcription");
    EXPECT_EQ(visits[0].header("authorization"), "Bearer " + kLiveKey);
    const auto texts = visits[0].texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0],
              R"({"event_id":"tovalin-configure-ga","session":{"audio":{"input":{"format":{"rate":24000,)"
              R"("type":"audio/pcm"},"transcription":{"language":"en","model":"gpt-4o-transcribe"},)"
              R"("turn_detection":null}},"type":"transcription"},"type":"session.update"})");
    EXPECT_EQ(texts[1],
              R"({"event_id":"tovalin-configure-preview","session":{"input_audio_format":"pcm16",)"
              R"("input_audio_transcription":{"language":"en","model":"gpt-4o-transcribe"},"turn_detection":null},)"
              R"("type":"transcription_session.update"})");
    EXPECT_EQ(texts[2], R"({"type":"input_audio_buffer.append","audio":"YWJjAA=="})");
    EXPECT_EQ(texts.back(), R"({"type":"input_audio_buffer.commit"})");
}

// A service that sends deltas and boundaries but never a completion: what grew before a boundary is
// handed on as a turn by the next event, and by the end of the stream at the latest.
TEST_F(OpenAiStreamingTest, ParkedTextIsHandedOnWhenNoCompletionComes) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("input_audio_buffer.commit")) {
            return;
        }
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "A"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "B"));
        link.sendText(realtimeEvent("input_audio_buffer.committed"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "C"));
        if (link.receiveTextWith("input_audio_buffer.commit")) {
            link.sendText(realtimeEvent("input_audio_buffer.committed"));
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    session->turnEnded();
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.partials.size() == 3; }));
    EXPECT_EQ(sink_.turnTexts(), std::vector<std::string>{"AB"});
    session->drain();
    ASSERT_EQ(sink_.results.size(), 1u);
    EXPECT_EQ(sink_.results[0].status, AsrStatus::ok) << sink_.results[0].error;
    ASSERT_EQ(sink_.results[0].segments.size(), 2u);
    EXPECT_EQ(sink_.results[0].segments[1].text, "C");
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"A", "AB", "C"}));
}

TEST_F(OpenAiStreamingTest, BothConfigurationsRefusedEndTheSessionUnsupported) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText(configurationRefused("preview", "unsupported_value"));
        link.sendText(configurationRefused("ga", "unsupported_value"));
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return !sink_.results.empty(); }));
    EXPECT_EQ(sink_.results[0].status, AsrStatus::unsupported);
    EXPECT_EQ(sink_.results[0].error, "Unknown parameter for ga");
}

TEST(OpenAiStreamingDialect, BuildsItsAddressHeadersAndAnEmptyConfiguration) {
    auto dialect = makeOpenAiStreaming();
    core::AsrEndpoint endpoint;
    core::StreamingOptions options;
    EXPECT_EQ(dialect->url(endpoint, options), "");
    endpoint.address = "https://api.example.org";
    EXPECT_EQ(dialect->url(endpoint, options), "wss://api.example.org/v1/realtime?intent=transcription");
    endpoint.address = "wss://api.example.org/v1/realtime?model=x";
    EXPECT_EQ(dialect->url(endpoint, options), "wss://api.example.org/v1/realtime?model=x&intent=transcription");
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    const auto opening = dialect->opening(endpoint, options);
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_NE(opening[0].find(R"("transcription":null)"), std::string::npos) << opening[0];
    EXPECT_NE(opening[1].find(R"("input_audio_transcription":null)"), std::string::npos) << opening[1];
    EXPECT_FALSE(dialect->audioIsBinary());
    EXPECT_EQ(dialect->closing(3), std::vector<std::string>{R"({"type":"input_audio_buffer.commit"})"});
}

TEST(OpenAiStreamingDialect, ReadsRemarksRefusalsAndTheGrowingText) {
    auto dialect = makeOpenAiStreaming();
    dialect->opening({}, {});
    const auto read = [&](const std::string& message) {
        StreamingHeard heard;
        dialect->read(message, heard);
        return heard;
    };
    StreamingHeard empty = read(R"({"type":"error","error":{"code":"input_audio_buffer_commit_empty",)"
                                R"("message":"buffer too small"}})");
    EXPECT_FALSE(empty.failed);
    EXPECT_TRUE(empty.remark);
    EXPECT_EQ(empty.message, "buffer too small");
    EXPECT_EQ(read("[1]").shape, "(not json)");
    EXPECT_FALSE(read(R"({"type":"response.created"})").understood);
    EXPECT_TRUE(read(R"({"type":"conversation.item.created"})").understood);

    EXPECT_EQ(read(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "x")).partials.at(0).text,
              "x");
    // After an end-of-turn mark the first message read drops what grew before it.
    dialect->endOfTurn();
    StreamingHeard whole = read(R"({"type":"conversation.item.input_audio_transcription.delta","delta":"",)"
                                R"("transcript":"whole"})");
    EXPECT_EQ(whole.partials.at(0).text, "whole");
    StreamingHeard completed = read(R"({"type":"conversation.item.input_audio_transcription.completed"})");
    EXPECT_TRUE(completed.turns.empty());
    read(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "y"));
    EXPECT_TRUE(read(realtimeEvent("input_audio_buffer.speech_started")).turns.empty());
    EXPECT_TRUE(read(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "z")).turns.empty());
    StreamingHeard gathered;
    dialect->gathered(gathered);
    EXPECT_TRUE(gathered.turns.empty()) << "nothing is parked once completions come";

    EXPECT_TRUE(read(configurationRefused("preview")).remark);
    read(realtimeEvent("session.updated"));
    EXPECT_TRUE(read(configurationRefused("ga")).remark);
    StreamingHeard failed = read(R"({"type":"conversation.item.input_audio_transcription.failed",)"
                                 R"("error":{"code":"server_error"}})");
    EXPECT_TRUE(failed.failed);
    EXPECT_EQ(failed.status, AsrStatus::failed);
    EXPECT_EQ(failed.message, "server_error");
}

}  // namespace
}  // namespace tovalin::http::testing
