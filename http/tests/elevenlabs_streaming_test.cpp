#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/live_fixture.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {
namespace {

using core::AsrStatus;

class ElevenLabsStreamingTest : public LiveFixture {};

// Audio travels as base64 in JSON text frames; a committed text and its timestamped twin make one
// turn; the empty committing chunk ends the stream and the service's "session_ended" closes it.
TEST_F(ElevenLabsStreamingTest, SendsAudioAsJsonAndKeepsOneTurnOfACommittedTextAndItsTwin) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText(R"({"message_type":"session_started","session_id":"s"})");
        if (!link.receiveTextWith("input_audio_chunk")) {
            return;
        }
        link.sendText(R"({"message_type":"partial_transcript","text":"good"})");
        link.sendText(R"({"message_type":"committed_transcript","text":"Good morning."})");
        link.sendText(R"({"message_type":"committed_transcript_with_timestamps","text":"Good morning.",)"
                      R"("language_code":"en","words":[{"text":"Good","start":0.1,"end":0.4},)"
                      R"({"text":" ","type":"spacing"},{"text":"morning.","start":0.5,"end":0.9}]})");
        if (link.receiveTextWith(R"("commit":true)")) {
            link.sendText(R"({"message_type":"committed_transcript_with_timestamps","text":"Bye.","start":1.0,)"
                          R"("end":1.25,"language_code":"en","words":[{"text":"Bye.","start":1.0,"end":1.25}]})");
            link.sendText(R"({"message_type":"committed_transcript","text":"Bye."})");
            link.sendText(R"({"message_type":"session_ended"})");
        }
    }});
    ASSERT_TRUE(peer.start());
    auto session = makeStreamingAsr("elevenlabs", factory_)
                       ->open(endpointAt("http://127.0.0.1:" + std::to_string(peer.port()) + "/stt?team=a", "scribe_v2"),
                              optionsAt(16000), sink_, {});
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.listens == 1; }));
    const std::vector<std::int16_t> audio{0x6261};  // "ab" as it lies in memory
    EXPECT_TRUE(session->send(0, audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.turns.size() == 1; }));
    session->drain();

    ASSERT_EQ(sink_.results.size(), 1u);
    const core::AsrResult& result = sink_.results.front();
    EXPECT_EQ(result.status, AsrStatus::ok) << result.error;
    ASSERT_EQ(result.segments.size(), 2u);
    EXPECT_EQ(result.segments[0].text, "Good morning.");
    EXPECT_TRUE(result.segments[0].words.empty());  // the first form won; its twin was dropped
    EXPECT_EQ(result.segments[1].text, "Bye.");
    ASSERT_EQ(result.segments[1].words.size(), 1u);
    EXPECT_EQ(sink_.partialTexts(), (std::vector<std::string>{"good"}));

    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/stt?team=a&model_id=scribe_v2&audio_format=pcm_16000&include_timestamps=true"
                                "&include_language_detection=true");
    EXPECT_EQ(visits[0].header("xi-api-key"), kLiveKey);
    EXPECT_EQ(visits[0].texts(),
              (std::vector<std::string>{R"({"message_type":"input_audio_chunk","audio_base_64":"YWI="})",
                                        R"({"message_type":"input_audio_chunk","audio_base_64":"","commit":true})"}));
    for (const auto& frame : visits[0].frames) {
        EXPECT_TRUE(frame.text);
    }
}

TEST(ElevenLabsStreamingDialect, BuildsItsAddressWithEscapedValues) {
    auto dialect = makeElevenLabsStreaming();
    core::AsrEndpoint endpoint;
    core::StreamingOptions options;
    options.wire = {core::AsrEncoding::mulaw, 8000, 1};
    options.language = "en&x=1";
    options.diarise = true;
    EXPECT_EQ(dialect->url(endpoint, options),
              "wss://api.elevenlabs.io/v1/speech-to-text/realtime?audio_format=ulaw_8000&language_code=en%26x%3D1"
              "&include_timestamps=true&include_language_detection=true");
    EXPECT_TRUE(dialect->headers(endpoint).empty());
    EXPECT_FALSE(dialect->audioIsBinary());
}

TEST(ElevenLabsStreamingDialect, ReadsMessagesInTurnAndRemembersTheLastCommittedText) {
    struct Step {
        std::string message;
        bool understood;
        std::string partial;
        std::string turn;
        std::string language = "";
        bool failed = false;
        bool ended = false;
    };
    // One dialect reads the rows in order: what it remembers carries from row to row.
    const std::vector<Step> steps{
        {R"({"message_type":"committed_transcript_with_timestamps","text":"one","words":[{"word":"one"}]})", true, "",
         "one"},
        {R"({"message_type":"committed_transcript","text":"one","language":"fr"})", true, "", ""},
        {R"({"message_type":"partial_transcript","text":"two"})", true, "two", ""},
        {R"({"message_type":"committed_transcript","text":"one"})", true, "", "one"},
        {R"({"message_type":"committed_transcript","text":"one","language_code":"de"})", true, "", "one", "de"},
        {R"({"message_type":"final_transcript","text":"three","language":"fr"})", true, "", "three", "fr"},
        {R"({"message_type":"odd","text":"four","is_final":false})", true, "four", ""},
        {R"({"message_type":"odd","transcript":"five","is_final":true})", true, "", "five"},
        {R"({"message_type":"odd"})", false, "", ""},
        {R"({"message_type":"error","error":"quota exceeded"})", true, "", "", "", true},
        {R"({"type":"closed"})", true, "", "", "", false, true},
        {R"({"message_type":"committed_transcript","text":)", false, "", ""},
        {R"("just a string")", false, "", ""},
    };
    auto dialect = makeElevenLabsStreaming();
    for (const Step& step : steps) {
        StreamingHeard heard;
        dialect->read(step.message, heard);
        EXPECT_EQ(heard.understood, step.understood) << step.message;
        EXPECT_EQ(heard.partials.empty() ? "" : heard.partials[0].text, step.partial) << step.message;
        EXPECT_EQ(heard.turns.empty() ? "" : heard.turns[0].text, step.turn) << step.message;
        if (!heard.turns.empty()) {
            EXPECT_EQ(heard.turns[0].language, step.language) << step.message;
        }
        EXPECT_EQ(heard.failed, step.failed) << step.message;
        EXPECT_EQ(heard.ended, step.ended) << step.message;
    }
    StreamingHeard refused;
    dialect->read(R"({"message_type":"error","error":{"code":3}})", refused);
    EXPECT_EQ(refused.message, "the recogniser refused the session");
}

}  // namespace
}  // namespace tovalin::http::testing
