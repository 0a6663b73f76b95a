#include "tovalin/core/speech/streamed_transcription.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_live_recogniser.h"

namespace tovalin::core {
namespace {

using testing::LiveScript;
using testing::ScriptedLiveRecogniser;

// A ramp of samples, so order and completeness show.
std::vector<std::int16_t> rampOf(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(i % 30000);
    }
    return samples;
}

class StreamedTranscriptionTest : public ::testing::Test {
protected:
    StreamedTranscriptionTest() {
        endpoint.address = "ws://127.0.0.1:2700";
        endpoint.model = "small";
        endpoint.timeout_seconds = 20;
        input.file = "/recordings/2025/call.mp3";
        input.voice = Voice::far;
    }

    StreamingAsrFactory factory() {
        return [script = script] { return std::make_unique<ScriptedLiveRecogniser>(script); };
    }

    // A reader that hands over the ramp, noting the file and the rate asked for.
    PcmReader reader(std::size_t count) {
        return [this, count](const std::filesystem::path& file, std::uint32_t rate, std::vector<std::int16_t>& out) {
            readFile = file;
            readRate = rate;
            out = rampOf(count);
            return true;
        };
    }

    std::shared_ptr<LiveScript> script = std::make_shared<LiveScript>();
    AsrEndpoint endpoint;
    AsrInput input;
    std::filesystem::path readFile;
    std::uint32_t readRate = 0;
};

TEST_F(StreamedTranscriptionTest, FeedsTheFileInOrderAtEightTimesItsSpeedAndReturnsWhatTheSessionHeard) {
    script->deafLooks = 3;  // still connecting when the first chunk is ready
    const std::size_t count = 16000 * 2 + 1000;  // two seconds and a bit of a 16 kHz file
    StreamedTranscription streamed("vosk", factory(), reader(count));
    AsrOptions options;
    options.language = "de";
    const auto began = std::chrono::steady_clock::now();
    const AsrResult result = streamed.transcribe(endpoint, input, options, {});

    ASSERT_EQ(result.status, AsrStatus::ok) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(readFile, input.file);
    EXPECT_EQ(readRate, 16000U);
    EXPECT_EQ(script->heard(), rampOf(count));
    std::vector<std::int64_t> times;
    std::vector<std::size_t> sizes;
    for (const auto& chunk : script->chunks) {
        times.push_back(chunk.at);
        sizes.push_back(chunk.samples.size());
        // Never ahead of eight times real speed.
        EXPECT_GE(chunk.sentAt - began, std::chrono::milliseconds(chunk.at / 8)) << chunk.at;
    }
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3200, 3200, 3200, 3200, 3200, 3200, 3200, 3200, 3200, 3200, 1000}));
    EXPECT_EQ(script->drains, 1);
    EXPECT_EQ(script->sessionsAlive, 0);

    ASSERT_EQ(script->opened.size(), 1U);
    const StreamingOptions& opened = script->opened[0];
    EXPECT_EQ(opened.language, "de");
    EXPECT_EQ(opened.voice, Voice::far);
    EXPECT_EQ(opened.wire, (AsrWireFormat{AsrEncoding::pcm16, 16000, 1}));
    EXPECT_TRUE(opened.interim);
    EXPECT_FALSE(opened.diarise);

    ASSERT_EQ(result.segments.size(), 3U);
    EXPECT_EQ(result.segments[2].text, "second 2");
    EXPECT_EQ(result.segments[2].end_ms, 2062);
    EXPECT_EQ(result.model, "small") << "the endpoint's model when the session names none";
    EXPECT_EQ(result.language, "de");
}

TEST_F(StreamedTranscriptionTest, SendsAtTheRateTheRecogniserTakesAndKeepsWhatTheSessionSays) {
    script->capabilities.formats = {{AsrEncoding::opus, 48000, 1}, {AsrEncoding::pcm16, 8000, 1}};
    script->capabilities.diarises = true;
    script->gapMs = 120;
    script->spentMicros = 900;
    script->model = "vosk-model-small";
    StreamedTranscription streamed("vosk", factory(), reader(8000));
    AsrOptions options;
    options.diarise = true;
    options.words = false;
    const AsrResult result = streamed.transcribe(endpoint, input, options, {});

    EXPECT_EQ(readRate, 8000U);
    ASSERT_FALSE(script->chunks.empty());
    EXPECT_EQ(script->chunks[0].samples.size(), 1600U);
    EXPECT_EQ(script->chunks[1].at, 200);
    EXPECT_TRUE(script->opened[0].diarise);
    EXPECT_FALSE(script->opened[0].interim);
    EXPECT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.error, "audio was lost while streaming this recording to the recogniser");
    EXPECT_EQ(result.segments.size(), 1U) << "the result is returned, lines and all";
    EXPECT_EQ(result.cost_micros, 900);
    EXPECT_EQ(result.model, "vosk-model-small");

    // Diarising needs both the request and the recogniser.
    script->capabilities.diarises = false;
    streamed.transcribe(endpoint, input, options, {});
    EXPECT_FALSE(script->opened[1].diarise);
}

TEST_F(StreamedTranscriptionTest, RefusesWhatItCannotStreamWithItsReason) {
    const PcmReader silent = [](const std::filesystem::path&, std::uint32_t, std::vector<std::int16_t>& out) {
        out.clear();
        return true;
    };
    const PcmReader broken = [](const std::filesystem::path&, std::uint32_t, std::vector<std::int16_t>&) { return false; };
    AsrEndpoint noAddress = endpoint;
    noAddress.address.clear();
    const struct {
        std::string name;
        StreamedTranscription provider;
        AsrEndpoint endpoint;
        AsrStatus status;
        std::string error;
    } rows[] = {
        {"no address", {"vosk", factory(), reader(10)}, noAddress, AsrStatus::unsupported, "this provider has no address"},
        {"no factory", {"vosk", {}, reader(10)}, endpoint, AsrStatus::unsupported, "this build cannot stream a recording"},
        {"no reader", {"vosk", factory(), {}}, endpoint, AsrStatus::unsupported, "this build cannot stream a recording"},
        {"no adapter", {"riva", [] { return std::unique_ptr<IStreamingAsr>(); }, reader(10)}, endpoint,
         AsrStatus::unsupported, "this build has no adapter for riva"},
        {"undecodable", {"vosk", factory(), broken}, endpoint, AsrStatus::failed, "this recording could not be decoded"},
        {"silent", {"vosk", factory(), silent}, endpoint, AsrStatus::failed, "this recording held no audio"},
    };
    for (const auto& row : rows) {
        StreamedTranscription provider = row.provider;
        const AsrResult result = provider.transcribe(row.endpoint, input, {}, {});
        AsrResult expected;
        expected.status = row.status;
        expected.error = row.error;
        EXPECT_EQ(result, expected) << row.name;
    }
    EXPECT_TRUE(script->opened.empty()) << "no session is opened for any of them";

    script->capabilities.formats = {{AsrEncoding::opus, 48000, 1}};
    StreamedTranscription opusOnly("vosk", factory(), reader(10));
    EXPECT_EQ(opusOnly.transcribe(endpoint, input, {}, {}).error, "this recogniser takes no format this build makes");

    script->capabilities.formats = {AsrWireFormat{}};
    script->opens = false;
    StreamedTranscription closed("vosk", factory(), reader(10));
    const AsrResult refused = closed.transcribe(endpoint, input, {}, {});
    EXPECT_EQ(refused.status, AsrStatus::unavailable);
    EXPECT_EQ(refused.error, "this recogniser would not open a session");
}

TEST_F(StreamedTranscriptionTest, ACancelledFeedEndsWithoutDrainingAndALateResultMissesItsDeadline) {
    StreamedTranscription streamed("vosk", factory(), reader(16000 * 4));
    const auto cancelled = [this] {
        std::lock_guard lock(script->mutex);
        return script->chunks.size() >= 3;
    };
    const AsrResult result = streamed.transcribe(endpoint, input, {}, cancelled);
    EXPECT_EQ(result.status, AsrStatus::cancelled);
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_EQ(script->chunks.size(), 3U);
    EXPECT_EQ(script->drains, 0);
    EXPECT_EQ(script->sessionsAlive, 0);

    // With no time to wait, only a result that came by the end of the drain counts.
    script->chunks.clear();
    script->finishOnDrain = false;
    endpoint.timeout_seconds = 0;
    StreamedTranscription late("vosk", factory(), reader(100));
    const AsrResult missed = late.transcribe(endpoint, input, {}, {});
    EXPECT_EQ(missed.status, AsrStatus::unavailable);
    EXPECT_EQ(missed.error, "this recogniser did not finish inside its deadline");
}

TEST_F(StreamedTranscriptionTest, TakesItsCapabilitiesFromTheLiveRecogniserButAlwaysOneWholeFile) {
    StreamedTranscription none("vosk", {}, reader(10));
    AsrCapabilities capabilities = none.capabilities(endpoint);
    EXPECT_FALSE(capabilities.word_timestamps);
    EXPECT_TRUE(capabilities.extra_flag);
    EXPECT_FALSE(capabilities.diarisation);
    EXPECT_EQ(capabilities.formats, std::vector<std::string>{"audio/mpeg"});

    script->capabilities.diarises = true;
    script->capabilities.takes_language = false;
    script->capabilities.extra_flag = false;
    StreamedTranscription streamed("vosk", factory(), reader(10));
    capabilities = streamed.capabilities(endpoint);
    EXPECT_TRUE(capabilities.diarisation);
    EXPECT_TRUE(capabilities.word_timestamps);
    EXPECT_FALSE(capabilities.takes_language);
    EXPECT_FALSE(capabilities.extra_flag);
    EXPECT_FALSE(capabilities.multichannel);
    EXPECT_EQ(capabilities.max_bytes, 0);
    EXPECT_EQ(capabilities.max_duration, 0);
    EXPECT_EQ(capabilities.max_concurrent, 1U);
    EXPECT_TRUE(capabilities.timed);
    EXPECT_EQ(streamed.type(), "vosk");

    EXPECT_EQ(streamed.probe(endpoint).message, "listening");
    const AsrProbe missing = none.probe(endpoint);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, AsrStatus::unsupported);
    EXPECT_EQ(missing.message, "this build has no adapter for vosk");
}

}  // namespace
}  // namespace tovalin::core
