#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

std::string rivaError(const std::string& code, const std::string& eventId = "") {
    nlohmann::json error{{"code", code}, {"message", "refused: " + code}};
    if (!eventId.empty()) {
        error["event_id"] = eventId;
    }
    return nlohmann::json{{"type", "error"}, {"error", std::move(error)}}.dump();
}

class RivaStreamingTest : public LiveFixture {
protected:
    std::unique_ptr<core::IStreamingAsrSession> open(SocketPeer& peer, bool diarise = false) {
        recogniser_ = makeStreamingAsr("riva", factory_);
        core::StreamingOptions options = optionsAt(16000);
        options.language = "en-US";
        options.diarise = diarise;
        return recogniser_->open(endpointAt(peer.url(""), "parakeet-ctc"), options, sink_, {});
    }

    std::unique_ptr<core::IStreamingAsr> recogniser_;
};

// One configuration, audio as append events, a refusal after the confirmation only remarked, items
// the server ends on its own turned into turns by their completions, no end-of-turn message, and
// the buffer's end marked when the caller drains.
TEST_F(RivaStreamingTest, ConfiguresOnceAndTurnsTheServersCompletedItemsIntoTurns) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("transcription_session.update")) {
            return;
        }
        link.sendText(realtimeEvent("transcription_session.created"));
        link.sendText(rivaError("unknown_parameter", "tovalin-configure-riva"));
        if (!link.receiveTextWith("input_audio_buffer.append")) {
            return;
        }
        link.sendText(realtimeEvent("input_audio_buffer.speech_started"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "good "));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "day"));
        link.sendText(realtimeEvent("input_audio_buffer.committed"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.completed", "transcript", "Good day."));
        if (link.receiveTextWith("input_audio_buffer.done")) {
            link.sendText(realtimeEvent("conversation.item.input_audio_transcription.completed", "transcript", "Bye."));
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer, true);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    const std::vector<std::int16_t> audio{0x6261, 0x0063};
    EXPECT_TRUE(session->send(0, audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    session->turnEnded();
    EXPECT_TRUE(session->send(800, audio));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "Good day.");
    EXPECT_EQ(result.segments[1].text, "Bye.");
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"good ", "good day"}));
    bool remarked = false;
    for (const auto& line : realtimeLines(core::LogLevel::info)) {
        remarked = remarked || line == "riva remarked, and went on: refused: unknown_parameter";
    }
    EXPECT_TRUE(remarked);

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/v1/realtime?intent=transcription");
    EXPECT_EQ(visits[0].header("authorization"), "") << "the key is never sent";
    EXPECT_EQ(visits[0].texts(),
              (std::vector<std::string>{
                  R"({"event_id":"tovalin-configure-riva","session":{"input_audio_format":"pcm16",)"
                  R"("input_audio_params":{"num_channels":1,"sample_rate_hz":16000},)"
                  R"("input_audio_transcription":{"language":"en-US","model":"parakeet-ctc"},"modalities":["text"],)"
                  R"("recognition_config":{"enable_automatic_punctuation":true,"enable_word_time_offsets":true},)"
                  R"("speaker_diarization":{"enable_speaker_diarization":true}},"type":"transcription_session.update"})",
                  R"({"type":"input_audio_buffer.append","audio":"YWJjAA=="})",
                  R"({"type":"input_audio_buffer.append","audio":"YWJjAA=="})",
                  R"({"type":"input_audio_buffer.done"})"}));
}

// A server that marks where items end but never completes one: the text parked at the last
// boundary is handed on when the stream ends rather than lost.
TEST_F(RivaStreamingTest, TextParkedAtTheLastBoundaryIsKeptAtTheEnd) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveTextWith("input_audio_buffer.append")) {
            return;
        }
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "first"));
        link.sendText(realtimeEvent("input_audio_buffer.committed"));
        link.sendText(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "last"));
        link.sendText(realtimeEvent("input_audio_buffer.committed"));
        link.sendText(realtimeEvent("response.done"));
    }});
    ASSERT_TRUE(peer.start());
    auto session = open(peer);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    EXPECT_TRUE(session->send(0, chunk(1)));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1 && sink_.partials.size() == 2; }));
    // Messages are read in order: once the unknown one after the last boundary is logged, that
    // boundary has been read too.
    ASSERT_TRUE(eventually([&] { return !realtimeLines(core::LogLevel::warning).empty(); }));
    session->drain();
    ASSERT_EQ(sink_.results.size(), 1u);
    std::vector<std::string> kept;
    for (const auto& segment : sink_.results[0].segments) {
        kept.push_back(segment.text);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "last"}));
}

TEST_F(RivaStreamingTest, ARefusedConfigurationOrAnEmptyCommitEndsTheSession) {
    struct Row {
        std::vector<std::string> said;
        AsrStatus status;
        std::string error;
    };
    for (const Row& row : std::vector<Row>{
             {{rivaError("unsupported_value", "tovalin-configure-riva")}, AsrStatus::unsupported,
              "refused: unsupported_value"},
             {{realtimeEvent("session.created"), rivaError("input_audio_buffer_commit_empty")}, AsrStatus::failed,
              "refused: input_audio_buffer_commit_empty"},
             {{R"({"type":"conversation.item.input_audio_transcription.failed"})"}, AsrStatus::failed,
              "the recogniser refused the session"}}) {
        SocketPeer peer;
        peer.plan({.talk = [&](PeerLink& link) {
            for (const auto& text : row.said) {
                link.sendText(text);
            }
        }});
        ASSERT_TRUE(peer.start());
        RecordingAsrSink sink;
        auto recogniser = makeStreamingAsr("riva", factory_);
        auto session = recogniser->open(endpointAt(peer.url("")), optionsAt(8000), sink, {});
        ASSERT_TRUE(sink.waitFor([&] { return !sink.results.empty(); })) << row.error;
        EXPECT_EQ(sink.results[0].status, row.status) << row.error;
        EXPECT_EQ(sink.results[0].error, row.error);
    }
}

TEST(RivaStreamingDialect, BuildsItsAddressAndALeanConfiguration) {
    auto dialect = makeRivaStreaming();
    EXPECT_EQ(dialect->type(), "riva");
    core::AsrEndpoint endpoint;
    endpoint.key = "never-sent";
    core::StreamingOptions options;
    options.wire = core::AsrWireFormat{core::AsrEncoding::pcm16, 8000, 1};
    EXPECT_EQ(dialect->url(endpoint, options), "");
    endpoint.address = "http://riva.local:9000";
    EXPECT_EQ(dialect->url(endpoint, options), "ws://riva.local:9000/v1/realtime?intent=transcription");
    endpoint.address = "ws://riva.local:9000/v1/realtime?x=1";
    EXPECT_EQ(dialect->url(endpoint, options), "ws://riva.local:9000/v1/realtime?x=1&intent=transcription");
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    EXPECT_EQ(dialect->opening(endpoint, options),
              std::vector<std::string>{
                  R"({"event_id":"tovalin-configure-riva","session":{"input_audio_format":"pcm16",)"
                  R"("input_audio_params":{"num_channels":1,"sample_rate_hz":8000},"modalities":["text"],)"
                  R"("recognition_config":{"enable_automatic_punctuation":true,"enable_word_time_offsets":true}},)"
                  R"("type":"transcription_session.update"})"});
    EXPECT_TRUE(dialect->endOfTurn().empty());
    EXPECT_FALSE(dialect->audioIsBinary());
    EXPECT_EQ(dialect->closing(4), std::vector<std::string>{R"({"type":"input_audio_buffer.done"})"});
    const std::vector<std::uint8_t> bytes{'a', 'b'};
    EXPECT_EQ(dialect->wrapAudio(bytes), R"({"type":"input_audio_buffer.append","audio":"YWI="})");
    EXPECT_TRUE(dialect->capabilities(endpoint).diarises);
}

TEST(RivaStreamingDialect, ReadsEventsAfreshOnEachConnection) {
    auto dialect = makeRivaStreaming();
    const auto read = [&](const std::string& message) {
        StreamingHeard heard;
        dialect->read(message, heard);
        return heard;
    };
    dialect->opening({}, {});
    EXPECT_EQ(read("{oops").shape, "(not json)");
    EXPECT_EQ(read("null").shape, "(not json)");
    EXPECT_FALSE(read(R"({"type":"response.done"})").understood);
    read(realtimeEvent("transcription_session.updated"));
    EXPECT_TRUE(read(rivaError("x", "tovalin-configure-riva")).remark);
    read(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", std::string(1 << 20, 'd')));
    // A new connection forgets the confirmation and the growing text of the last one.
    dialect->opening({}, {});
    StreamingHeard refused = read(rivaError("x", "tovalin-configure-riva"));
    EXPECT_TRUE(refused.failed);
    EXPECT_EQ(refused.status, AsrStatus::failed);
    StreamingHeard delta = read(realtimeEvent("conversation.item.input_audio_transcription.delta", "delta", "new"));
    ASSERT_EQ(delta.partials.size(), 1u);
    EXPECT_EQ(delta.partials[0].text, "new");
}

}  // namespace
}  // namespace tovalin::http::testing
