// Recordings played through the real SIP backend on a headless sound server: what the speakers play
// is read back from their monitor, and with the monitor standing in as the microphone (as a
// recording played aloud next to it would be) what the far end of a call hears. Speed keeps the
// pitch and changes the time it takes, a seek while the device pulls lands where it was asked,
// and either side of a two-channel recording plays alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "pulse_server.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/media/mp3_stream.h"

namespace tovalin::media {
namespace {

using namespace std::chrono_literals;
using sip::testing::toneShare;
using sip::testing::zeroCrossingFrequency;

constexpr double kFarEndHz = 440.0;

sip::testing::Baresip* farEnd = nullptr;
// The sound server first: every backend here opens its device rather than the null one.
const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);
const auto* const registrar = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);
const auto* const farEndStarted =
    ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(farEnd, kFarEndHz));

// The last second read back from the speakers holds a clear tone at that pitch. A busy machine drops
// or repeats a frame of the sound server's here and there, and a block with such a seam is no longer
// pure, so the tone is judged by the purest three of its ten 100 ms blocks: a pitch that was not kept,
// or a seek that did not land, leaves no block pure.
constexpr std::size_t kBlock = 1600;
constexpr std::size_t kBlocksJudged = 10;
constexpr std::size_t kSamplesHeard = kBlocksJudged * kBlock + kBlock;

void expectPitch(const std::vector<std::int16_t>& heard, double hz) {
    ASSERT_GE(heard.size(), kBlocksJudged * kBlock);
    const std::span<const std::int16_t> tail = std::span(heard).last(kBlocksJudged * kBlock);
    std::vector<std::pair<double, double>> blocks;  // share, pitch
    for (std::size_t at = 0; at < tail.size(); at += kBlock) {
        const auto block = tail.subspan(at, kBlock);
        blocks.emplace_back(toneShare(block, hz, 16000.0), zeroCrossingFrequency(block, 16000.0));
    }
    std::sort(blocks.begin(), blocks.end(), std::greater<>());
    for (std::size_t best = 0; best < 3; ++best) {
        EXPECT_GT(blocks[best].first, 0.8) << "block " << best;
        EXPECT_NEAR(blocks[best].second, hz, 0.02 * hz) << "block " << best;
    }
}

// The sound server's default microphone for the life of the object; the sine source "mic" after.
class DefaultSource {
public:
    explicit DefaultSource(const std::string& name) {
        chosen_ = sip::testing::run("pactl set-default-source " + name).has_value();
    }
    ~DefaultSource() { sip::testing::run("pactl set-default-source mic"); }
    DefaultSource(const DefaultSource&) = delete;
    DefaultSource& operator=(const DefaultSource&) = delete;
    bool chosen() const { return chosen_; }

private:
    bool chosen_ = false;
};

class PlaybackThroughTheBackend : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<sip::testing::CapturedLog>();
        core::Logger::instance().setSink(log);
        sip::SipOptions options;
        options.localAddress = "127.0.0.1";
        backend = std::make_unique<sip::SipBackend>(loop, passwords, options);
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        ASSERT_EQ(sip::testing::startWithAlice(*backend, loop, passwords, outcomes,
                                               sip::testing::RegistrarEnvironment::peer().port),
                  "");
        ASSERT_FALSE(backend->onNullDevice());
    }

    void TearDown() override {
        if (backend) {
            backend->playFrom(nullptr);
        }
        EXPECT_EQ(sip::testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        stream.reset();
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // A 16 kHz recording of a tone per span of seconds, mono, or with the far side's own tone.
    std::filesystem::path recordingOf(const std::string& name, const std::vector<std::pair<double, double>>& tones,
                                      double farHz = 0.0) {
        std::vector<std::int16_t> near;
        for (const auto& [hz, seconds] : tones) {
            const auto part = testing::toneOf(hz, 0.5, 16000, static_cast<std::size_t>(16000 * seconds));
            near.insert(near.end(), part.begin(), part.end());
        }
        const auto path = folder.path() / name;
        testing::writeMp3(path, 16000, near, farHz > 0.0 ? testing::toneOf(farHz, 0.5, 16000, near.size())
                                                         : std::vector<std::int16_t>{});
        return path;
    }

    // Opens the recording at the device's rate, as the playback control does, and plays it.
    void play(const std::filesystem::path& path, double speed = 1.0, bool near = true, bool far = true) {
        stream = std::make_unique<Mp3Stream>(path, backend->playbackRate());
        ASSERT_TRUE(stream->start());
        stream->setSpeed(speed);
        stream->setChannels(near, far);
        backend->playFrom(stream.get());
    }

    std::optional<std::vector<std::int16_t>> speakers(std::size_t samples) {
        return sip::testing::SoundServerEnvironment::server().record("speakers", samples);
    }

    bool finishedWithin(std::chrono::milliseconds limit) {
        return sip::testing::runUntil(loop, [this] { return stream->finished(); }, limit);
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    sip::testing::OutcomeRecorder outcomes;
    sip::testing::ProgressRecorder calls;
    std::shared_ptr<sip::testing::CapturedLog> log;
    sip::testing::TemporaryFolder folder;
    std::unique_ptr<sip::SipBackend> backend;
    std::unique_ptr<Mp3Stream> stream;
};

// The backend takes the sound server's default microphone when it starts.
class PlaybackBesideTheMicrophone : public PlaybackThroughTheBackend {
protected:
    void SetUp() override {
        monitor = std::make_unique<DefaultSource>("speakers.monitor");
        ASSERT_TRUE(monitor->chosen());
        PlaybackThroughTheBackend::SetUp();
    }

    void TearDown() override {
        PlaybackThroughTheBackend::TearDown();
        monitor.reset();
    }

    std::unique_ptr<DefaultSource> monitor;
};

TEST_F(PlaybackBesideTheMicrophone, ARecordingPlayedIntoACallReachesTheFarEnd) {
    const auto placed = std::filesystem::file_time_type::clock::now();
    backend->placeCall("c1", "a1", "sip:far@127.0.0.1:" + std::to_string(farEnd->port));
    backend->routeAudioTo({"c1"});
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] { return calls.reached("c1", core::CallStage::confirmed); }, 8s))
        << farEnd->log();
    constexpr double kRecordingHz = 700.0;
    unsigned rate = 0;
    std::vector<std::int16_t> decoded;
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] { return !(decoded = farEnd->newest("dec", placed, rate)).empty(); }, 8s));
    EXPECT_LT(toneShare(decoded, kRecordingHz, rate), 0.05) << "nothing of the recording before it plays";

    play(recordingOf("into-call.mp3", {{kRecordingHz, 8.0}}));
    double share = 0.0;
    EXPECT_TRUE(sip::testing::runUntil(
        loop,
        [&] {
            decoded = farEnd->newest("dec", placed, rate);
            share = toneShare(decoded, kRecordingHz, rate);
            return share > 0.3;
        },
        8s))
        << "the far end heard " << share << " of the recording's tone";

    backend->playFrom(nullptr);
    backend->hangUpCall("c1");
    ASSERT_TRUE(sip::testing::runUntil(loop, [&] { return calls.reached("c1", core::CallStage::disconnected); }, 5s));
}

class PlaybackSpeeds : public PlaybackThroughTheBackend, public ::testing::WithParamInterface<double> {};

TEST_P(PlaybackSpeeds, TheSpeakersHearThePitchKeptAndTheTimeChanged) {
    const double speed = GetParam();
    play(recordingOf("speed.mp3", {{1000.0, 4.0}}), speed);
    const auto heard = speakers(kSamplesHeard);
    ASSERT_TRUE(heard.has_value());
    expectPitch(*heard, 1000.0);

    // The last 1.2 s of the recording take 1.2 s / speed of the device's time.
    stream->seek(2800);
    const auto from = std::chrono::steady_clock::now();
    ASSERT_TRUE(finishedWithin(10s));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from);
    EXPECT_NEAR(static_cast<double>(took.count()), 1200.0 / speed, 250.0);
    EXPECT_NEAR(static_cast<double>(stream->positionMs()), 4000.0, 60.0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaybackSpeeds, ::testing::Values(0.5, 1.5));

TEST_F(PlaybackThroughTheBackend, ASeekWhileTheDevicePullsIsHeardAtTheNewPlace) {
    play(recordingOf("seek.mp3", {{600.0, 3.0}, {900.0, 3.0}}));
    auto heard = speakers(kSamplesHeard);
    ASSERT_TRUE(heard.has_value());
    expectPitch(*heard, 600.0);

    stream->seek(3500);
    EXPECT_GE(stream->positionMs(), 3500U);
    heard = speakers(kSamplesHeard);
    ASSERT_TRUE(heard.has_value());
    expectPitch(*heard, 900.0);
    EXPECT_GT(stream->positionMs(), 3500U);

    stream->seek(500);
    heard = speakers(kSamplesHeard);
    ASSERT_TRUE(heard.has_value());
    expectPitch(*heard, 600.0);
}

TEST_F(PlaybackThroughTheBackend, EitherSideOfAConversationPlaysAlone) {
    play(recordingOf("sides.mp3", {{440.0, 6.0}}, 1000.0), 1.0, false, true);
    auto heard = speakers(kSamplesHeard);
    ASSERT_TRUE(heard.has_value());
    expectPitch(*heard, 1000.0);

    // What is queued plays with the old choice; a seek to where it stands makes the change heard at once.
    stream->setChannels(true, false);
    stream->seek(stream->positionMs());
    heard = speakers(kSamplesHeard);
    ASSERT_TRUE(heard.has_value());
    expectPitch(*heard, 440.0);
}

}  // namespace
}  // namespace tovalin::media
