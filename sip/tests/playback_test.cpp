// Playback through the sound device: a source pulled on the bridge's clock reaches slot 0 (the
// device) at the bridge's rate, whatever its own rate; stopping and replacing it; never into a call;
// nothing at all on the null device. The backend opens a headless sound server of the program's
// own, whose clock is real time, so every wait is on a condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <numbers>
#include <vector>

#include "media/conference_bridge.h"
#include "media/media_port.h"
#include "media/playback.h"
#include "pulse_server.h"
#include "sip_peers.h"
#include "devices/sound_device_rules.h"
#include "tone_analysis.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

// A sine of a known frequency at its own rate: a number of samples, or endless when 0.
class SineSource final : public core::IPlaybackSource {
public:
    SineSource(std::uint32_t rate, double frequency, std::size_t length = 0)
        : rate_(rate), frequency_(frequency), length_(length) {}

    std::uint32_t sampleRate() const override { return rate_; }
    std::uint64_t pull(std::span<std::int16_t> samples) override {
        std::size_t given = 0;
        const std::size_t at = position_.load();
        for (; given < samples.size() && (length_ == 0 || at + given < length_); ++given) {
            samples[given] = static_cast<std::int16_t>(
                12000.0 * std::sin(2.0 * std::numbers::pi * frequency_ * static_cast<double>(at + given) / rate_));
        }
        position_.store(at + given);
        pulls_.fetch_add(1);
        return given;
    }
    bool finished() const override { return length_ != 0 && position_.load() >= length_; }

    std::size_t pulls() const { return pulls_.load(); }

private:
    const std::uint32_t rate_;
    const double frequency_;
    const std::size_t length_;
    std::atomic<std::size_t> position_{0};
    std::atomic<std::size_t> pulls_{0};
};

// Stands in for the sound card (or a call's stream): records silence and keeps every frame it is
// played, with whether the bridge said it carried audio.
class RecordingPort final : public MediaPort {
public:
    unsigned clockRate() const override { return 16000; }
    bool get(std::span<int16_t> frame) override {
        std::fill(frame.begin(), frame.end(), int16_t{0});
        return true;
    }
    void put(std::span<const int16_t> frame, bool audio) override {
        std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), frame.begin(), frame.end());
        if (audio) {
            ++audioFrames_;
        }
    }
    std::vector<int16_t> samples() const {
        std::lock_guard lock(mutex_);
        return samples_;
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return samples_.size();
    }
    std::size_t audioFrames() const {
        std::lock_guard lock(mutex_);
        return audioFrames_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<int16_t> samples_;
    std::size_t audioFrames_ = 0;
};

// The first and one past the last sample louder than a quiet floor.
std::pair<std::size_t, std::size_t> soundedSpan(const std::vector<int16_t>& samples, std::size_t from = 0) {
    const auto loud = [](int16_t sample) { return std::abs(static_cast<int>(sample)) > 1000; };
    const auto first = std::find_if(samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end(), loud);
    if (first == samples.end()) {
        return {samples.size(), samples.size()};
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    return {static_cast<std::size_t>(first - samples.begin()), static_cast<std::size_t>(samples.rend() - last)};
}

// Every backend below opens the server's device unless it runs without sound.
const auto* const soundEnvironment = ::testing::AddGlobalTestEnvironment(new testing::SoundServerEnvironment);

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<testing::CapturedLog>();
        core::Logger::instance().setSink(log);
    }

    void TearDown() override {
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    void makeBackend(bool noSound) {
        SipOptions options;
        options.localAddress = "127.0.0.1";
        options.noSound = noSound;
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setSoundDeviceWantedCallback([this](bool on) { wanted.push_back(on); });
        EXPECT_EQ(backend->playbackRate(), 16000U);
    }

    void startBackend(bool noSound) {
        makeBackend(noSound);
        ASSERT_EQ(backend->start(), std::nullopt);
        ASSERT_EQ(backend->onNullDevice(), noSound);
    }

    // Lets the bridge's clock run the given number of ticks.
    bool ticks(std::uint64_t count) {
        const std::uint64_t until = backend->conferenceBridge().ticks() + count;
        return testing::runUntil(loop, [&] { return backend->conferenceBridge().ticks() >= until; }, 5s);
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    std::shared_ptr<testing::CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
    std::vector<bool> wanted;
};

// On the sound server, with slot 0's frames kept by a port of the test's own, which stays there
// when the backend's device would open for slot 0.
class PlaybackOnTheDevice : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        startBackend(false);
        ASSERT_EQ(backend->conferenceBridge().attachSoundDevice(desk), 0);
    }

    std::shared_ptr<RecordingPort> desk = std::make_shared<RecordingPort>();
};

class PlaybackAtTheSourceRate : public PlaybackOnTheDevice, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PlaybackAtTheSourceRate, ReachesTheDeviceAtItsFrequencyAndLengthThenGivesSilenceUntilStopped) {
    const std::uint32_t rate = GetParam();
    // 0.61 s: the last frame is only partly filled.
    const std::size_t length = rate * 61 / 100;
    SineSource source(rate, 1000.0, length);
    const std::size_t before = desk->size();
    backend->playFrom(&source);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return source.finished(); }, 5s));
    // The caller watches the source; the playback itself goes on with silence until stopped.
    const std::size_t pulledAtEnd = source.pulls();
    ASSERT_TRUE(ticks(10));
    EXPECT_GT(source.pulls(), pulledAtEnd);
    EXPECT_TRUE(backend->conferenceBridge().isConnected(1, ConferenceBridge::kSoundDeviceSlot));
    backend->playFrom(nullptr);
    EXPECT_FALSE(backend->conferenceBridge().isConnected(1, ConferenceBridge::kSoundDeviceSlot));

    const std::vector<int16_t> heard = desk->samples();
    const auto [first, end] = soundedSpan(heard, before);
    ASSERT_LT(first, end);
    // 0.61 s at the bridge's 16 kHz, give or take a frame of resampler delay at either end.
    EXPECT_NEAR(static_cast<double>(end - first), 0.61 * 16000, 320.0);
    const std::span<const int16_t> middle(heard.data() + first + 800, end - first - 1600);
    EXPECT_GT(testing::toneShare(middle, 1000.0, 16000.0), 0.9);
    EXPECT_NEAR(testing::zeroCrossingFrequency(middle, 16000.0), 1000.0, 15.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, PlaybackAtTheSourceRate, ::testing::Values(8000U, 16000U, 48000U));

TEST_F(PlaybackOnTheDevice, StoppingWithNullEndsThePullingAndTheSound) {
    // Another port keeps the bridge's clock running after the playback stops.
    ASSERT_GT(backend->conferenceBridge().addPort(std::make_shared<RecordingPort>()), 0);
    SineSource source(16000, 440.0);
    backend->playFrom(&source);
    ASSERT_TRUE(testing::runUntil(loop, [&] { return desk->audioFrames() >= 5; }, 5s));
    backend->playFrom(nullptr);
    const std::size_t pulls = source.pulls();
    const std::size_t stoppedAt = desk->size();
    ASSERT_TRUE(ticks(10));
    EXPECT_EQ(source.pulls(), pulls);
    const std::vector<int16_t> heard = desk->samples();
    EXPECT_EQ(soundedSpan(heard, stoppedAt + 320).first, heard.size());
    // Stopping again, with nothing playing, changes nothing.
    backend->playFrom(nullptr);
    EXPECT_EQ(source.pulls(), pulls);
}

TEST_F(PlaybackOnTheDevice, ANewSourceReplacesTheOneThatPlays) {
    SineSource first(16000, 500.0);
    SineSource second(48000, 1500.0);
    backend->playFrom(&first);
    EXPECT_EQ(wanted, std::vector<bool>{true});
    ASSERT_TRUE(testing::runUntil(loop, [&] { return first.pulls() >= 5; }, 5s));
    backend->playFrom(&second);
    // The device stays wanted across the change.
    EXPECT_EQ(wanted, std::vector<bool>{true});
    const std::size_t firstPulls = first.pulls();
    const std::size_t replacedAt = desk->size();
    ASSERT_TRUE(ticks(30));
    EXPECT_EQ(first.pulls(), firstPulls);
    EXPECT_GE(second.pulls(), 20U);
    backend->playFrom(nullptr);
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    const std::vector<int16_t> heard = desk->samples();
    ASSERT_GT(heard.size(), replacedAt + 20 * 320);
    const std::span<const int16_t> after(heard.data() + replacedAt + 640, 16 * 320);
    EXPECT_GT(testing::toneShare(after, 1500.0, 16000.0), 0.9);
    EXPECT_LT(testing::toneShare(after, 500.0, 16000.0), 0.05);
}

TEST_F(PlaybackOnTheDevice, TheFarEndOfACallNeverHearsThePlayback) {
    // A port wired to the device both ways, as a routed call's stream is.
    auto call = std::make_shared<RecordingPort>();
    ConferenceBridge& bridge = backend->conferenceBridge();
    const int slot = bridge.addPort(call);
    ASSERT_GT(slot, 0);
    ASSERT_EQ(bridge.connect(slot, ConferenceBridge::kSoundDeviceSlot), 0);
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot), 0);
    SineSource source(16000, 1000.0);
    backend->playFrom(&source);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return soundedSpan(desk->samples()).first + 20 * 320 < desk->size(); }, 5s));
    backend->playFrom(nullptr);
    const std::vector<int16_t> sent = call->samples();
    ASSERT_GE(sent.size(), 20U * 320);
    EXPECT_TRUE(std::all_of(sent.begin(), sent.end(), [](int16_t sample) { return sample == 0; }));
}

// Stops the backend's playback when it goes, declared after the source it plays: the clock must
// not pull a source that is gone, also when a test ends early.
struct PlayingUntilScopeEnds {
    SipBackend& backend;
    ~PlayingUntilScopeEnds() { backend.playFrom(nullptr); }
};

TEST_F(PlaybackTest, PlaysOnTheSpeakersOfTheSoundServer) {
    startBackend(false);
    SineSource source(48000, 1000.0);
    backend->playFrom(&source);
    const auto heard = testing::SoundServerEnvironment::server().record("speakers", 16000);
    backend->playFrom(nullptr);
    ASSERT_TRUE(heard.has_value());
    testing::expectTone(*heard, 1000.0);
}

TEST_F(PlaybackTest, PlaysNothingUntilTheStackRunsAndAsksAgain) {
    makeBackend(false);
    SineSource source(16000, 1000.0);
    const PlayingUntilScopeEnds playing{*backend};
    backend->playFrom(&source);
    EXPECT_EQ(wanted, std::vector<bool>{});
    ASSERT_EQ(backend->start(), std::nullopt);
    ASSERT_FALSE(backend->onNullDevice());
    // Nothing was put into the bridge: nothing is clocked, nothing pulled.
    EXPECT_FALSE(backend->conferenceBridge().demand().clock);
    EXPECT_EQ(source.pulls(), 0U);
    backend->playFrom(&source);
    EXPECT_TRUE(testing::runUntil(loop, [&] { return source.pulls() >= 3; }, 5s));
    EXPECT_EQ(wanted, std::vector<bool>{true});
}

TEST_F(PlaybackTest, OnTheNullDeviceNothingPlaysAndNoReasonIsKept) {
    startBackend(true);
    SineSource source(16000, 1000.0);
    backend->playFrom(&source);
    EXPECT_FALSE(backend->conferenceBridge().demand().clock);
    EXPECT_EQ(source.pulls(), 0U);
    EXPECT_FALSE(backend->conferenceBridge().isConnected(1, ConferenceBridge::kSoundDeviceSlot));
    EXPECT_EQ(wanted, std::vector<bool>{});
    // Applying the settings is then the only reason, so the device is wanted and let go with it.
    backend->applyAudio(core::AudioSettings{});
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    backend->playFrom(nullptr);
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
}

TEST_F(PlaybackTest, WhileItPlaysTheDeviceIsHeldAndItsListNotReadAgain) {
    startBackend(false);
    const auto named = [](const std::vector<core::AudioDeviceInfo>& devices, const std::string& name) {
        return std::any_of(devices.begin(), devices.end(), [&](const auto& device) { return device.name == name; });
    };
    const auto before = backend->devices();
    SineSource source(16000, 1000.0);
    const PlayingUntilScopeEnds playing{*backend};
    backend->playFrom(&source);
    testing::ExtraSink late("late");
    ASSERT_TRUE(late.plugged());
    EXPECT_EQ(backend->devices(), before);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "not re-reading the sound devices while a call has one open"));
    backend->playFrom(nullptr);
    EXPECT_TRUE(named(backend->devices(), "late"));
}

// The reason to want the sound device, counted by the playback over a bridge of its own.
TEST(PlaybackReasons, ARunningPlaybackWantsTheDeviceAndReplacingItNeverLetsGo) {
    core::EventLoop loop;
    SoundDeviceRules rules([&loop](std::function<void()> task) { loop.post(std::move(task)); },
                           [] { return false; });
    std::vector<bool> told;
    rules.setSoundDeviceWantedCallback([&told](bool wanted) { told.push_back(wanted); });
    ConferenceBridge bridge;
    Playback playback(bridge);
    playback.setReasons(&rules);
    SineSource first(16000, 440.0);
    SineSource second(16000, 880.0);

    playback.playFrom(nullptr, true);
    EXPECT_EQ(told, std::vector<bool>{});
    playback.playFrom(&first, false);
    EXPECT_EQ(told, std::vector<bool>{});
    EXPECT_EQ(playback.slot(), -1);

    playback.playFrom(&first, true);
    EXPECT_GT(playback.slot(), 0);
    playback.playFrom(&second, true);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(rules.reasons(), 1);
    bridge.tick();
    EXPECT_EQ(first.pulls(), 0U);
    EXPECT_EQ(second.pulls(), 1U);

    playback.playFrom(nullptr, true);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(rules.reasons(), 0);
    EXPECT_EQ(playback.slot(), -1);
    bridge.tick();
    EXPECT_EQ(second.pulls(), 1U);

    // A rate whose frame is no whole number of samples cannot join the bridge: nothing plays and
    // the reason goes again.
    SineSource odd(11025, 440.0);
    playback.playFrom(&odd, true);
    EXPECT_EQ(playback.slot(), -1);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(rules.reasons(), 0);
}

}  // namespace
}  // namespace tovalin::sip
