// A real call recorded end to end: the SIP backend, registered at kamailio on 127.0.0.1, calls
// baresip (a 1000 Hz sine) while this side's sound device speaks 440 Hz; a conversation recorder
// drains the backend's taps into MP3 files, which decode to the call's length with each side on
// its own channel and the leg alone in its stem.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "media/sine_port.h"
#include "mp3_reading.h"
#include "recorded_call_peers.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/core/recording/conversation_recorder.h"
#include "tovalin/media/mp3_encoder.h"

namespace tovalin::media {
namespace {

using namespace std::chrono_literals;
using core::EncoderStatus;
using sip::testing::toneShare;
using testing::decodeMp3;
using testing::DecodedMp3;

constexpr double kNearHz = 440.0;
constexpr double kFarHz = testing::kFirstFarHz;
constexpr std::uint32_t kRate = 16000;

class RecordedCallTest : public sip::testing::RegisteredBackendTest<sip::testing::ProgressRecorder, sip::SinePort> {
protected:
    RecordedCallTest() : RegisteredBackendTest(std::make_shared<sip::SinePort>(kRate, kNearHz, 8000.0)) {}

    // The files of recording r1 in the folder, as the recording controller names them.
    core::ConversationRecorder::EncoderFactory mp3Files() {
        return [this](const std::string& stem) -> std::unique_ptr<core::IAudioEncoder> {
            auto encoder = std::make_unique<Mp3Encoder>();
            const auto path = stem.empty() ? folder.path() / "r1.mp3" : folder.path() / "r1" / (stem + ".mp3");
            if (encoder->open(path, {kRate, stem.empty() ? 2U : 1U, 32}) != EncoderStatus::ok) {
                return nullptr;
            }
            return encoder;
        };
    }

    sip::testing::TemporaryFolder folder;
};

// The tone's share of one second in the middle of a decoded channel.
double shareInTheMiddle(const std::vector<std::int16_t>& samples, double hz) {
    if (samples.size() < 3 * kRate) {
        return 0.0;
    }
    return toneShare(std::span(samples).subspan(samples.size() / 2 - kRate / 2, kRate), hz, kRate);
}

TEST_F(RecordedCallTest, ACallBecomesATwoChannelFileAndAStemOfTheRightLength) {
    backend->placeCall("c1", "a1", testing::addressOf(*testing::firstFarEnd));
    backend->routeAudioTo({"c1"});
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] { return calls.reached("c1", core::CallStage::confirmed); }, 8s))
        << testing::firstFarEnd->log();

    core::RecordingFeed* feed = backend->openRecording("r1");
    ASSERT_NE(feed, nullptr);
    ASSERT_EQ(feed->sampleRate, kRate);
    core::ConversationRecorder recorder(*feed, mp3Files());
    ASSERT_EQ(recorder.start(), 0);
    backend->recordCalls("r1", {"c1"}, true);
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] { return recorder.elapsed() >= 4000; }, 10s)) << recorder.elapsed();

    // The taps go first, so the rings stand still and everything in them must reach the files. They
    // are gone once the bridge has ticked a few times without the near ring's clock moving.
    backend->closeRecording("r1");
    std::uint64_t seenEnd = feed->near.lastEnd.load();
    std::uint64_t seenAt = backend->conferenceBridge().ticks();
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] {
        const std::uint64_t end = feed->near.lastEnd.load();
        const std::uint64_t ticks = backend->conferenceBridge().ticks();
        if (end != seenEnd) {
            seenEnd = end;
            seenAt = ticks;
        }
        return ticks - seenAt >= 5;
    }, 5s));
    const core::RecordingOutcome outcome = recorder.stop();
    const std::uint64_t start = std::min(feed->near.first.load(), feed->far.first.load());
    const std::uint64_t heard = std::max(feed->near.lastEnd.load(), feed->far.lastEnd.load()) - start;
    backend->hangUpCall("c1");
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] { return calls.reached("c1", core::CallStage::disconnected); }, 5s));

    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_EQ(outcome.missingSamples, 0);
    EXPECT_EQ(outcome.lengthMs, static_cast<std::int64_t>(heard * 1000 / kRate));
    EXPECT_GE(outcome.lengthMs, 4000);
    EXPECT_EQ(outcome.bytes, static_cast<std::int64_t>(std::filesystem::file_size(folder.path() / "r1.mp3")));

    // Within one frame per second of the call.
    const double seconds = static_cast<double>(heard) / kRate;
    const DecodedMp3 conversation = decodeMp3(folder.path() / "r1.mp3");
    ASSERT_EQ(conversation.error, "");
    EXPECT_EQ(conversation.rate, static_cast<long>(kRate));
    ASSERT_EQ(conversation.channels, 2);
    EXPECT_EQ(conversation.mode, MPG123_M_DUAL);
    EXPECT_NEAR(static_cast<double>(conversation.length()), static_cast<double>(heard), 576.0 * std::ceil(seconds));
    const std::vector<std::int16_t> near = conversation.channel(0);
    const std::vector<std::int16_t> far = conversation.channel(1);
    EXPECT_GT(shareInTheMiddle(near, kNearHz), 0.8);
    EXPECT_LT(shareInTheMiddle(near, kFarHz), 0.05);
    EXPECT_GT(shareInTheMiddle(far, kFarHz), 0.8);
    EXPECT_LT(shareInTheMiddle(far, kNearHz), 0.05);

    // The leg alone, from where its tap began.
    ASSERT_EQ(outcome.stems.size(), 1U);
    const core::StemOutcome& stem = outcome.stems[0];
    EXPECT_EQ(stem.name, "c1");
    EXPECT_EQ(stem.status, EncoderStatus::ok);
    EXPECT_LE(stem.offsetMs + stem.lengthMs, outcome.lengthMs);
    EXPECT_GE(stem.lengthMs, outcome.lengthMs - 200);
    const DecodedMp3 leg = decodeMp3(folder.path() / "r1" / "c1.mp3");
    ASSERT_EQ(leg.error, "");
    ASSERT_EQ(leg.channels, 1);
    EXPECT_EQ(leg.mode, MPG123_M_MONO);
    EXPECT_NEAR(static_cast<double>(leg.length()), static_cast<double>(stem.lengthMs) * kRate / 1000,
                576.0 * std::ceil(seconds) + kRate / 1000);
    EXPECT_GT(shareInTheMiddle(leg.samples, kFarHz), 0.8);
    EXPECT_LT(shareInTheMiddle(leg.samples, kNearHz), 0.05);
}

}  // namespace
}  // namespace tovalin::media
