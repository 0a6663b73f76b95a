// The backend's sound devices, tones and ringer on a headless sound server of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "media/conference_bridge.h"
#include "pulse_server.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using core::DeviceRole;
using core::DeviceUse;
using core::ToneLevel;
using core::ToneOutput;

constexpr double kAmplitude = 10000.0;

// A WAV file of a sine: 16-bit PCM at the rate, the same signal on every channel.
void writeSine(const fs::path& path, double frequency, double seconds, unsigned rate, unsigned channels) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * channels * 2;
    std::ofstream file(path, std::ios::binary);
    const auto put32 = [&file](std::uint32_t value) { file.write(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [&file](std::uint16_t value) { file.write(reinterpret_cast<const char*>(&value), 2); };
    file.write("RIFF", 4);
    put32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    file.write("data", 4);
    put32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::int16_t>(
            std::lrint(kAmplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate)));
        for (unsigned channel = 0; channel < channels; ++channel) {
            put16(static_cast<std::uint16_t>(sample));
        }
    }
}

bool listed(const std::vector<core::AudioDeviceInfo>& devices, const std::string& name) {
    for (const auto& device : devices) {
        if (device.name == name) {
            return true;
        }
    }
    return false;
}

class StageRecorder;

class SoundBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new testing::PulseServer;
        ASSERT_TRUE(server_->start()) << "no sound server came up";
        writeSine(server_->root() / "ring.wav", 440.0, 1.0, 44100, 2);
        writeSine(server_->root() / "bell.wav", 880.0, 1.0, 8000, 1);
        writeSine(server_->root() / "click.wav", 1000.0, 0.3, 16000, 1);
    }

    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        log = std::make_shared<testing::CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
    }

    void TearDown() override {
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    void startBackend(bool noSound = false) {
        SipOptions options;
        options.localAddress = "127.0.0.1";
        options.noSound = noSound;
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setSoundDeviceWantedCallback([this](bool on) { wanted.push_back(on); });
        backend->setDevicesChangedCallback([this] { ++changes; });
        backend->setDeviceLostCallback([this](DeviceRole role) { lost.push_back(role); });
        backend->setToneEndedCallback([this] {
            ++ended;
            stoppedBeforeEnded = log->contains(core::LogLevel::info, "stopped the tone");
        });
        ASSERT_EQ(backend->start(), std::nullopt);
    }

    // Applies the sound server's devices of these names (empty: the system's default).
    core::AudioApplyResult chooseDevices(const std::string& microphone, const std::string& speakers) {
        core::AudioSettings settings;
        settings.microphone = {microphone.empty() ? "" : "PulseAudio", microphone};
        settings.speakers = {speakers.empty() ? "" : "PulseAudio", speakers};
        return backend->applyAudio(settings);
    }

    static std::string file(const std::string& name) { return (server_->root() / name).string(); }

    // Line "a1" of alice registered on the registrar.
    void registerAlice(const testing::Registrar& registrar) {
        backend->setObserver(&outcomes);
        passwords.set("alice@127.0.0.1", "alice-secret");
        core::AccountConfig account;
        account.id = "a1";
        account.username = "alice";
        account.domain = "127.0.0.1";
        account.port = registrar.port;
        backend->requestRegistration(account);
        ASSERT_TRUE(runUntil([&] { return !outcomes.seen.empty(); }, 10s));
        ASSERT_TRUE(outcomes.seen.back().outcome.succeeded) << outcomes.seen.back().outcome.reason;
    }

    // The backend started with line "a1" registered and its call stages going to `calls`.
    void startRegistered(testing::Registrar& registrar, StageRecorder& calls);
    // Call "c1" placed to a SIPp far end that answers and waits for our BYE, until confirmed.
    void callTheFarEnd(testing::Sipp& far, StageRecorder& calls);

    // About a second of what the sink plays.
    static std::optional<std::vector<int16_t>> heardOn(const std::string& sink) {
        return server_->record(sink, 16000);
    }

    bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
        return testing::runUntil(loop, condition, limit);
    }

    static inline testing::PulseServer* server_ = nullptr;
    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    std::shared_ptr<testing::CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
    testing::OutcomeRecorder outcomes;
    std::vector<bool> wanted;
    int changes = 0;
    std::vector<DeviceRole> lost;
    int ended = 0;
    bool stoppedBeforeEnded = false;
};

TEST_F(SoundBackendTest, StartsOnTheSoundServerAndListsItsDevices) {
    startBackend();
    EXPECT_FALSE(backend->onNullDevice());
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "audio: capture 'mic' (PulseAudio), playback 'speakers' (PulseAudio)"));
    const auto devices = backend->devices();
    EXPECT_TRUE(listed(devices, "mic"));
    EXPECT_TRUE(listed(devices, "speakers"));
    EXPECT_FALSE(listed(devices, "speakers.monitor"));
    EXPECT_EQ(backend->systemDefaultDevice(DeviceRole::playback), "speakers");
    EXPECT_EQ(backend->systemDefaultDevice(DeviceRole::capture), "mic");
    // The device's keeper, the sound server's loops and the watcher say what they are; the bridge's
    // clock is the stack's timer, no thread of its own.
    EXPECT_EQ(testing::threadsNamed("tovalin-sound"), 1);
    EXPECT_GE(testing::threadsNamed("tovalin-pulse"), 1);
    EXPECT_EQ(testing::threadsNamed("tovalin-watch"), 1);
    EXPECT_EQ(testing::threadsNamed("tovalin-clock"), 0);

    backend->stop();
    EXPECT_EQ(backend->devices(), std::vector<core::AudioDeviceInfo>{});
}

TEST_F(SoundBackendTest, WithoutSoundTheNullDeviceIsUsedAndTonesAreSilent) {
    startBackend(true);
    EXPECT_TRUE(backend->onNullDevice());
    EXPECT_TRUE(log->contains(core::LogLevel::info, "audio: null device (no hardware in use)"));
    // Nothing to clock while nothing is in the bridge.
    EXPECT_FALSE(testing::eventually([&] { return backend->conferenceBridge().ticks() > 0; }, 100ms));

    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    EXPECT_FALSE(log->contains(core::LogLevel::info, "playing tone"));
    EXPECT_EQ(wanted, std::vector<bool>{});

    core::AudioSettings settings;
    settings.speakers = {"PulseAudio", "speakers"};
    const auto result = backend->applyAudio(settings);
    EXPECT_EQ(result.speakers.use, DeviceUse::chosen);
    EXPECT_FALSE(result.silent) << "no sound was asked for";
    EXPECT_TRUE(log->contains(core::LogLevel::info, "sound device choice ignored: the null device is in use"));
    // applyAudio wanted the device for as long as it ran.
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
}

TEST_F(SoundBackendTest, WithoutAServerTheNullDeviceStandsIn) {
    const std::string saved = std::getenv("PULSE_SERVER");
    setenv("PULSE_SERVER", server_->nobodyHere().c_str(), 1);
    startBackend();
    const bool onNull = backend->onNullDevice();
    const bool silent = backend->applyAudio({}).silent;
    backend.reset();
    setenv("PULSE_SERVER", saved.c_str(), 1);
    EXPECT_TRUE(onNull);
    EXPECT_TRUE(silent) << "sound was wanted, and calls are silent";
    // No card at all, or ALSA's default reaching no server.
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "audio: this machine has no sound device; the null device "
                                                       "is in use and calls will be silent") ||
                log->contains(core::LogLevel::warning, "audio: no usable device ("));
}

TEST_F(SoundBackendTest, ReportsASinkPluggedAndUnplugged) {
    startBackend();
    ASSERT_FALSE(listed(backend->devices(), "headset"));
    testing::ExtraSink headset("headset");
    ASSERT_TRUE(headset.plugged());
    ASSERT_TRUE(runUntil([&] { return changes >= 1; }, 5s));
    EXPECT_TRUE(listed(backend->devices(), "headset"));
    const int afterPlug = changes;
    ASSERT_TRUE(headset.unplug());
    ASSERT_TRUE(runUntil([&] { return changes > afterPlug; }, 5s));
    EXPECT_FALSE(listed(backend->devices(), "headset"));
    EXPECT_EQ(lost, std::vector<DeviceRole>{});  // nothing of ours was on it
}

TEST_F(SoundBackendTest, AChangeWhileATonePlaysIsDeliveredWhenItStops) {
    startBackend();
    const auto before = backend->devices();
    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    ASSERT_TRUE(log->contains(core::LogLevel::info, "playing tone " + file("ring.wav") + " on the speakers"));
    testing::ExtraSink late("late");
    ASSERT_TRUE(late.plugged());
    // The report comes after the watcher's quiet time; while the tone holds the device it waits.
    EXPECT_FALSE(runUntil([&] { return changes > 0; }, 1500ms));
    EXPECT_EQ(backend->devices(), before);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "not re-reading the sound devices while a call has one open; "
                                                    "offering the " + std::to_string(before.size()) + " last seen"));
    backend->stopTone();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(listed(backend->devices(), "late"));
}

// The incoming calls, the last stage of each call and every end, as they reach the engine loop.
class CallEnds : public testing::OrderRecorder {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    void onCallProgress(const core::CallProgress& progress) override {
        stages[progress.callId] = progress.stage;
        if (progress.stage == core::CallStage::disconnected) {
            ends.push_back(progress);
        }
    }
    std::vector<core::IncomingCall> incoming;
    std::map<std::string, core::CallStage> stages;
    std::vector<core::CallProgress> ends;
};

// The call's stages as they reach the engine loop.
class StageRecorder : public testing::OrderRecorder {
public:
    void onCallProgress(const core::CallProgress& progress) override { stages.push_back(progress.stage); }
    bool reached(core::CallStage stage) const { return std::find(stages.begin(), stages.end(), stage) != stages.end(); }
    std::vector<core::CallStage> stages;
};

void SoundBackendTest::startRegistered(testing::Registrar& registrar, StageRecorder& calls) {
    ASSERT_TRUE(registrar.start()) << registrar.log();
    startBackend();
    backend->setCallObserver(&calls);
    ASSERT_NO_FATAL_FAILURE(registerAlice(registrar));
}

void SoundBackendTest::callTheFarEnd(testing::Sipp& far, StageRecorder& calls) {
    ASSERT_TRUE(far.launch("uas_answer.xml", {}, 0));
    backend->placeCall("c1", "a1", "sip:far@127.0.0.1:" + std::to_string(far.port));
    ASSERT_TRUE(runUntil([&] { return calls.reached(core::CallStage::confirmed); }, 8s)) << far.output();
}

TEST_F(SoundBackendTest, AChangeDuringACallWaitsForTheLastReasonAfterIt) {
    testing::Registrar registrar;
    StageRecorder calls;
    ASSERT_NO_FATAL_FAILURE(startRegistered(registrar, calls));
    const auto before = backend->devices();
    testing::Sipp far;
    ASSERT_NO_FATAL_FAILURE(callTheFarEnd(far, calls));
    backend->routeAudioTo({"c1"});
    ASSERT_TRUE(testing::eventually([] { return testing::ourStreams() == testing::OurStreams{1, 1}; }, 5s));

    EXPECT_EQ(backend->devices(), before);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "not re-reading the sound devices while a call has one open"));
    testing::ExtraSink late("late");
    ASSERT_TRUE(late.plugged());
    EXPECT_FALSE(runUntil([&] { return changes > 0; }, 1500ms));
    backend->hangUpCall("c1");
    ASSERT_TRUE(runUntil([&] { return calls.reached(core::CallStage::disconnected); }, 5s));
    EXPECT_EQ(far.wait(10s), 0) << far.output();
    // The end of the call alone delivers nothing; the next reason to go does.
    EXPECT_EQ(changes, 0);
    backend->startTone(file("click.wav"), false, ToneOutput::speakers, ToneLevel::notice);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 3s));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(listed(backend->devices(), "late"));
}

// An idle phone holds no stream on the sound server (the desktop shows no microphone in use) and
// ticks no clock; a call brings the microphone and the speakers, and so does a tone, and both go
// about a second after the last use ends.
TEST_F(SoundBackendTest, TheSoundDeviceIsOpenOnlyWhileSomethingUsesIt) {
    testing::Registrar registrar;
    StageRecorder calls;
    ASSERT_NO_FATAL_FAILURE(startRegistered(registrar, calls));
    const auto none = [] { return testing::ourStreams() == testing::OurStreams{0, 0}; };
    const auto both = [] { return testing::ourStreams() == testing::OurStreams{1, 1}; };
    // Opened at the start to see that it works, then closed for want of use.
    ASSERT_TRUE(testing::eventually(none, 5s));
    const auto idleTicks = backend->conferenceBridge().ticks();
    EXPECT_FALSE(testing::eventually([&] { return backend->conferenceBridge().ticks() != idleTicks; }, 200ms));

    testing::Sipp far;
    ASSERT_NO_FATAL_FAILURE(callTheFarEnd(far, calls));
    EXPECT_TRUE(none());  // a call not yet routed to the sound device does not open it
    backend->routeAudioTo({"c1"});
    EXPECT_TRUE(testing::eventually(both, 3s));
    backend->hangUpCall("c1");
    ASSERT_TRUE(runUntil([&] { return calls.reached(core::CallStage::disconnected); }, 5s));
    const auto endedAt = std::chrono::steady_clock::now();
    EXPECT_TRUE(both());
    EXPECT_TRUE(testing::eventually(none, 4s));
    EXPECT_GE(std::chrono::steady_clock::now() - endedAt, 900ms);
    EXPECT_EQ(far.wait(10s), 0) << far.output();

    // A ringing tone is heard within a tenth of a second of being asked for (longer in a slower tree).
    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    EXPECT_TRUE(testing::eventually(both, 3s));
    const auto lines = log->lines();
    const auto opened = std::find_if(lines.rbegin(), lines.rend(), [](const auto& line) {
        return line.message.starts_with("opened the sound device in ");
    });
    ASSERT_NE(opened, lines.rend());
    EXPECT_LT(std::stoi(opened->message.substr(std::string("opened the sound device in ").size())),
              100 * TOVALIN_TEST_TIME_SCALE)
        << opened->message;
    backend->stopTone();
    const auto stoppedAt = std::chrono::steady_clock::now();
    EXPECT_TRUE(testing::eventually(none, 4s));
    EXPECT_GE(std::chrono::steady_clock::now() - stoppedAt, 900ms);
}

// Whether the backend plays into the sound server: a device unplugged only once it does is one that
// stopped working, not one that was never there.
bool playing() {
    const std::optional<testing::OurStreams> streams = testing::ourStreams();
    return streams && streams->playing == 1;
}

TEST_F(SoundBackendTest, ADeviceThatStopsWorkingIsReportedOnce) {
    testing::ExtraSink usb("usb");
    ASSERT_TRUE(usb.plugged());
    startBackend();
    ASSERT_EQ(chooseDevices("", "usb").speakers.use, DeviceUse::chosen);
    // A tone keeps the device in use while it goes.
    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    ASSERT_TRUE(testing::eventually(playing, 5s));
    ASSERT_TRUE(usb.unplug());
    ASSERT_TRUE(runUntil([&] { return !lost.empty(); }, 5s));
    backend->stopTone();
    EXPECT_EQ(lost, std::vector<DeviceRole>{DeviceRole::playback});
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the playback device stopped working"));
}

// A call placed or answered after its sound device went away ends for want of one, as the core's
// no-audio-device end, and the far end of an answered one hears it fail.
TEST_F(SoundBackendTest, ACallWhoseDeviceStoppedWorkingEndsForWantOfASoundDevice) {
    testing::Registrar registrar;
    ASSERT_TRUE(registrar.start()) << registrar.log();
    testing::ExtraSink usb("usb");
    ASSERT_TRUE(usb.plugged());
    startBackend();
    ASSERT_EQ(chooseDevices("", "usb").speakers.use, DeviceUse::chosen);
    CallEnds calls;
    backend->setCallObserver(&calls);
    ASSERT_NO_FATAL_FAILURE(registerAlice(registrar));
    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    ASSERT_TRUE(testing::eventually(playing, 5s));
    ASSERT_TRUE(usb.unplug());
    ASSERT_TRUE(runUntil([&] { return !lost.empty(); }, 5s));
    backend->stopTone();

    backend->placeCall("c1", "a1", "sip:far@127.0.0.1:9");
    testing::Sipp far;
    ASSERT_TRUE(far.launch("uac_refused.xml", {{"ANSWER", "500"}}, backend->boundPort()));
    ASSERT_TRUE(runUntil([&] { return !calls.incoming.empty(); }, 8s)) << far.output();
    const std::string incoming = calls.incoming.front().callId;
    backend->answerCall(incoming);
    ASSERT_TRUE(runUntil([&] { return calls.ends.size() == 2; }, 5s));
    EXPECT_EQ(far.wait(10s), 0) << far.output();
    for (const auto& end : calls.ends) {
        EXPECT_EQ(end.localFailure, core::LocalFailure::audioDevice) << end.callId;
        EXPECT_EQ(end.reasonText, "the sound device is not working") << end.callId;
        EXPECT_EQ(core::classifyCallEnd(end.sipCode, end.endedHere, end.completedElsewhere, end.localFailure),
                  core::CallEndReason::noAudioDevice);
    }
    EXPECT_EQ(calls.ends.front().callId, "c1");
    EXPECT_EQ(calls.ends.back().callId, incoming);
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "could not place it: the sound device is not working"));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "could not answer it: the sound device is not working"));
    // The speakers chosen again bring the device back, and calls with it.
    ASSERT_EQ(chooseDevices("", "speakers").speakers.use, DeviceUse::chosen);
    backend->placeCall("c2", "a1", "sip:far@127.0.0.1:9");
    ASSERT_TRUE(runUntil([&] { return calls.stages.contains("c2"); }, 5s));
    EXPECT_EQ(calls.stages["c2"], core::CallStage::calling);
    backend->hangUpCall("c2");
    ASSERT_TRUE(runUntil([&] { return calls.ends.size() == 3; }, 5s));
}

TEST_F(SoundBackendTest, PlaysAToneOnTheChosenSpeakersAtTheirVolume) {
    testing::ExtraSink desk("desk");
    ASSERT_TRUE(desk.plugged());
    startBackend();
    const auto result = chooseDevices("gone", "desk");
    EXPECT_EQ(result.microphone.use, DeviceUse::missing);
    EXPECT_EQ(result.speakers.use, DeviceUse::chosen);
    EXPECT_FALSE(result.separateRinger);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "microphone missing, speakers chosen, ringer system-default"));

    core::Volumes volumes;
    volumes.speakers = 80;
    backend->applyVolumes(volumes);
    wanted.clear();
    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::speaker);
    EXPECT_EQ(wanted, std::vector<bool>{true});
    const auto heard = heardOn("desk");
    ASSERT_TRUE(heard.has_value());
    testing::expectTone(*heard, 440.0);
    // The file's sine at 80 %.
    const std::vector<int16_t> tail(heard->end() - 8000, heard->end());
    EXPECT_NEAR(testing::loudness(tail), kAmplitude * 0.8 / std::numbers::sqrt2, kAmplitude * 0.1);
    const auto elsewhere = heardOn("speakers");
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_LT(testing::loudness(*elsewhere), 50.0);

    volumes.speakers = 40;
    backend->applyVolumes(volumes);
    const auto softer = heardOn("desk");
    ASSERT_TRUE(softer.has_value());
    const std::vector<int16_t> softTail(softer->end() - 8000, softer->end());
    EXPECT_NEAR(testing::loudness(softTail), kAmplitude * 0.4 / std::numbers::sqrt2, kAmplitude * 0.06);

    backend->stopTone();
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "stopped the tone"));
    EXPECT_EQ(ended, 0);  // a looping tone never ends by itself
}

TEST_F(SoundBackendTest, RingsOnTheSeparateRingerDeviceNotTheSpeakers) {
    testing::ExtraSink bell("bell");
    ASSERT_TRUE(bell.plugged());
    startBackend();
    core::AudioSettings settings;
    settings.ringer = {"PulseAudio", "bell"};
    auto result = backend->applyAudio(settings);
    ASSERT_TRUE(result.separateRinger);
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "microphone system-default, speakers system-default, ringer chosen on its own device"));
    EXPECT_FALSE(backend->ringerOpen());

    backend->startTone(file("bell.wav"), true, ToneOutput::ringer, ToneLevel::ring);
    EXPECT_TRUE(backend->ringerOpen());
    EXPECT_TRUE(log->contains(core::LogLevel::info, "opened the ringer device in "));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "playing tone " + file("bell.wav") + " on the ringer"));
    const auto rang = heardOn("bell");
    ASSERT_TRUE(rang.has_value());
    testing::expectTone(*rang, 880.0);
    const auto speakers = heardOn("speakers");
    ASSERT_TRUE(speakers.has_value());
    EXPECT_LT(testing::loudness(*speakers), 50.0);

    // The ringer put back with the speakers: the looping tone moves there at once.
    result = backend->applyAudio(core::AudioSettings{});
    EXPECT_FALSE(result.separateRinger);
    EXPECT_FALSE(backend->ringerOpen());
    const auto moved = heardOn("speakers");
    ASSERT_TRUE(moved.has_value());
    testing::expectTone(*moved, 880.0);

    backend->stopTone();
    EXPECT_FALSE(backend->ringerOpen());
}

TEST_F(SoundBackendTest, AToneForTheRingerWithoutOneRingsOnTheSpeakers) {
    startBackend();
    backend->startTone(file("bell.wav"), true, ToneOutput::ringer, ToneLevel::ring);
    EXPECT_FALSE(backend->ringerOpen());
    EXPECT_TRUE(log->contains(core::LogLevel::info, "playing tone " + file("bell.wav") + " on the speakers"));
    const auto heard = heardOn("speakers");
    ASSERT_TRUE(heard.has_value());
    testing::expectTone(*heard, 880.0);
}

TEST_F(SoundBackendTest, ATonePlayedOnceStopsAndCallsBackOnce) {
    startBackend();
    backend->startTone(file("click.wav"), false, ToneOutput::speakers, ToneLevel::notice);
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 3s));
    EXPECT_TRUE(stoppedBeforeEnded);
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    // Nothing more comes, and a tone played once is not played again.
    EXPECT_FALSE(runUntil([&] { return ended > 1; }, 500ms));
    backend->replayTone();
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
}

TEST_F(SoundBackendTest, ANewToneReplacesThePlayingOne) {
    startBackend();
    backend->startTone(file("ring.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    backend->startTone(file("bell.wav"), true, ToneOutput::speakers, ToneLevel::ring);
    // The old tone's reason goes before the new one's comes.
    EXPECT_EQ(wanted, (std::vector<bool>{true, false, true}));
    const auto heard = heardOn("speakers");
    ASSERT_TRUE(heard.has_value());
    testing::expectTone(*heard, 880.0);
    EXPECT_LT(testing::toneShare(std::span(*heard).last(8000), 440.0, 16000.0), 0.05);
}

TEST_F(SoundBackendTest, AFileThatIsNoSoundIsRefused) {
    startBackend();
    std::ofstream(server_->root() / "notes.txt") << "not a sound";
    for (const std::string name : {"notes.txt", "missing.wav"}) {
        wanted.clear();
        backend->startTone(file(name), true, ToneOutput::speakers, ToneLevel::ring);
        EXPECT_EQ(wanted, (std::vector<bool>{true, false})) << name;
        EXPECT_FALSE(log->contains(core::LogLevel::info, "playing tone")) << name;
    }
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "could not play a tone: not a WAV file"));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "could not play a tone: cannot open "));
    backend->stopTone();
    EXPECT_FALSE(log->contains(core::LogLevel::info, "stopped the tone"));
}

}  // namespace
}  // namespace tovalin::sip
