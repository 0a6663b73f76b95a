#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge_ticker.h"
#include "devices/alsa_sound_device.h"
#include "devices/capture_port.h"
#include "media/conference_bridge.h"
#include "devices/device_diagnostics.h"
#include "devices/machine_sound_device.h"
#include "pulse_server.h"
#include "devices/pulse_sound_device.h"
#include "devices/ringer_device.h"
#include "media/sine_port.h"
#include "devices/sound_devices.h"
#include "tone_analysis.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using testing::endChild;
using testing::eventually;
using testing::expectTone;
using testing::run;
using testing::spawn;

bool hasDevice(const std::vector<AudioDeviceInfo>& devices, const std::string& name, core::DeviceRole role) {
    return positionOfDefault(devices, name, role).has_value();
}

// A headless sound server of our own, with a silent sink "speakers" and a 300 Hz source "mic".
class SoundDevicesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new testing::PulseServer;
        ASSERT_TRUE(server_->start()) << "no sound server came up";
        root_ = &server_->root();
    }

    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
        root_ = nullptr;
    }

    // About a second of what the sink "speakers" plays, at 16 kHz; nothing when too little came.
    static std::optional<std::vector<int16_t>> recordSpeakers() { return server_->record("speakers", 16000); }

    static inline testing::PulseServer* server_ = nullptr;
    static inline const fs::path* root_ = nullptr;
};

TEST_F(SoundDevicesTest, ListsTheServersSinksAndSourcesButNoMonitor) {
    const auto pulse = pulseDevices();
    ASSERT_TRUE(pulse.has_value());
    EXPECT_TRUE(hasDevice(pulse->devices, "speakers", core::DeviceRole::playback));
    EXPECT_TRUE(hasDevice(pulse->devices, "mic", core::DeviceRole::capture));
    EXPECT_FALSE(hasDevice(pulse->devices, "speakers.monitor", core::DeviceRole::capture));
    for (const auto& device : pulse->devices) {
        EXPECT_EQ(device.driver, kPulseDriver);
        EXPECT_FALSE(device.description.empty()) << device.name;
        EXPECT_EQ(device.name.find(".monitor"), std::string::npos);
    }
    EXPECT_EQ(pulse->defaultSink, "speakers");
    EXPECT_EQ(pulse->defaultSource, "mic");

    const auto machine = machineDevices();
    EXPECT_EQ(machine.system, SoundSystem::pulse);
    EXPECT_EQ(machine.devices, pulse->devices);
}

TEST_F(SoundDevicesTest, NamesTheSystemDefaults) {
    EXPECT_EQ(systemDefaultDeviceName(core::DeviceRole::playback), std::optional<std::string>("speakers"));
    EXPECT_EQ(systemDefaultDeviceName(core::DeviceRole::capture), std::optional<std::string>("mic"));
    const auto devices = pulseDevices()->devices;
    const auto speakers = systemDefaultPosition(devices, core::DeviceRole::playback);
    ASSERT_TRUE(speakers.has_value());
    EXPECT_EQ(devices[*speakers].name, "speakers");
    // A sink is no microphone, even by its name.
    EXPECT_FALSE(positionOfDefault(devices, "speakers", core::DeviceRole::capture).has_value());

    std::array<char, 64> capture{'x'};
    std::array<char, 4> playback{'x'};
    EXPECT_EQ(tovalin_pulse_aud_available(), 1);
    EXPECT_EQ(
        tovalin_pulse_aud_default_names(capture.data(), capture.size(), playback.data(), playback.size()), 1);
    EXPECT_STREQ(capture.data(), "mic");
    EXPECT_STREQ(playback.data(), "spe");  // cut to the buffer, still terminated
    EXPECT_EQ(tovalin_pulse_aud_default_names(nullptr, 0, playback.data(), 0), 1);
}

TEST_F(SoundDevicesTest, WithoutAServerNothingAnswersAndNothingHangs) {
    const std::string saved = std::getenv("PULSE_SERVER");
    setenv("PULSE_SERVER", ("unix:" + (*root_ / "nobody-here").string()).c_str(), 1);
    const auto from = std::chrono::steady_clock::now();
    const auto pulse = pulseDevices();
    const auto machine = machineDevices();
    const int available = tovalin_pulse_aud_available();
    std::array<char, 8> capture{'x'};
    const int named = tovalin_pulse_aud_default_names(capture.data(), capture.size(), nullptr, 0);
    ConferenceBridge bridge;
    PulseSoundDevice device(bridge, "", "");
    const int started = device.start();
    setenv("PULSE_SERVER", saved.c_str(), 1);

    EXPECT_FALSE(pulse.has_value());
    EXPECT_NE(machine.system, SoundSystem::pulse);
    for (const auto& entry : machine.devices) {
        EXPECT_EQ(entry.driver, kAlsaDriver);
    }
    EXPECT_EQ(machine.system == SoundSystem::none, machine.devices.empty());
    EXPECT_EQ(available, 0);
    EXPECT_EQ(named, 0);
    EXPECT_STREQ(capture.data(), "");
    EXPECT_EQ(started, -EHOSTDOWN);
    // Only the cards and the default are offered, never a converter or another server's plugin.
    for (const auto& entry : alsaDevices()) {
        EXPECT_TRUE(entry.name == "default" || entry.name.find("CARD=") != std::string::npos) << entry.name;
    }
    EXPECT_FALSE(device.running());
    EXPECT_LT(std::chrono::steady_clock::now() - from, 10s);
}

TEST_F(SoundDevicesTest, TheWatcherReportsASinkComingAndGoing) {
    EXPECT_EQ(watchTheMachinesDevices({}), nullptr);
    std::atomic<int> reports{0};
    auto watch = watchTheMachinesDevices([&reports] { reports.fetch_add(1); });
    ASSERT_NE(watch, nullptr);
    std::this_thread::sleep_for(300ms);  // let it connect and subscribe
    const auto module = run("pactl load-module module-null-sink sink_name=headset");
    ASSERT_TRUE(module.has_value());
    ASSERT_TRUE(eventually([&reports] { return reports.load() >= 1; }, 5s));
    EXPECT_TRUE(hasDevice(pulseDevices()->devices, "headset", core::DeviceRole::playback));
    // The sink, its monitor and the default's move arrive together: one report for the burst.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(reports.load(), 1);

    ASSERT_TRUE(run("pactl unload-module " + *module).has_value());
    ASSERT_TRUE(eventually([&reports] { return reports.load() >= 2; }, 5s));
    EXPECT_FALSE(hasDevice(pulseDevices()->devices, "headset", core::DeviceRole::playback));
    watch.reset();
    const int after = reports.load();
    const auto late = run("pactl load-module module-null-sink sink_name=late");
    ASSERT_TRUE(late.has_value());
    ASSERT_TRUE(run("pactl unload-module " + *late).has_value());
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(reports.load(), after);  // a destroyed watcher is silent
}

TEST_F(SoundDevicesTest, PlaysTheBridgeToTheSink) {
    ConferenceBridge bridge;
    auto tone = std::make_shared<SinePort>(16000, 440.0, 8000.0);
    const int slot = bridge.addPort(tone);
    ASSERT_GT(slot, 0);
    ASSERT_EQ(bridge.connect(slot, ConferenceBridge::kSoundDeviceSlot), 0);
    testing::BridgeTicker clock(bridge);
    PulseSoundDevice device(bridge, "speakers", "mic");
    ASSERT_EQ(device.start(), 0);
    EXPECT_TRUE(device.running());
    EXPECT_EQ(device.streamRate(), 44100U);  // the sink's own rate; the bridge resamples

    const auto heard = recordSpeakers();
    device.stop();
    EXPECT_FALSE(device.running());
    ASSERT_TRUE(heard.has_value()) << "the monitor recorded too little";
    expectTone(*heard, 440.0);
}

TEST_F(SoundDevicesTest, CapturesTheSourceIntoTheBridge) {
    ConferenceBridge bridge;
    auto recorder = std::make_shared<CapturePort>(16000, 16000);
    const int slot = bridge.addPort(recorder);
    ASSERT_GT(slot, 0);
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot), 0);
    testing::BridgeTicker clock(bridge);
    PulseSoundDevice device(bridge, "speakers", "mic");
    ASSERT_EQ(device.start(), 0);
    ASSERT_EQ(device.start(), 0);  // already running: nothing more
    const bool enough = eventually([&recorder] { return recorder->samples().size() >= 16000; }, 8s);
    device.stop();
    device.stop();
    ASSERT_TRUE(enough) << "only " << recorder->samples().size() << " samples of " << recorder->frames()
                        << " frames; dropped " << device.framesDropped() << ", inserted "
                        << device.framesInserted();
    const auto samples = recorder->samples();
    expectTone(samples, 300.0);
    EXPECT_LT(testing::toneShare(std::span(samples).last(8000), 440.0, 16000.0), 0.1);
}

TEST_F(SoundDevicesTest, ADeviceThatGoesAwayIsReportedLost) {
    const auto module = run("pactl load-module module-null-sink sink_name=usb");
    ASSERT_TRUE(module.has_value());
    std::mutex mutex;
    std::vector<core::DeviceRole> lost;
    ConferenceBridge bridge;
    PulseSoundDevice device(bridge, "usb", "mic");
    device.setLostCallback([&](core::DeviceRole role) {
        std::lock_guard lock(mutex);
        lost.push_back(role);
    });
    ASSERT_EQ(device.start(), 0);
    ASSERT_TRUE(run("pactl unload-module " + *module).has_value());
    const bool reported = eventually(
        [&] {
            std::lock_guard lock(mutex);
            return !lost.empty();
        },
        5s);
    device.stop();
    ASSERT_TRUE(reported);
    std::lock_guard lock(mutex);
    EXPECT_EQ(lost, std::vector<core::DeviceRole>{core::DeviceRole::playback});
}

TEST_F(SoundDevicesTest, ADeviceThatIsNotThereDoesNotStart) {
    ConferenceBridge bridge;
    PulseSoundDevice device(bridge, "no-such-sink", "mic");
    std::atomic<int> lost{0};
    device.setLostCallback([&lost](core::DeviceRole) { lost.fetch_add(1); });
    EXPECT_EQ(device.start(), -ENODEV);
    EXPECT_FALSE(device.running());
    device.stop();
    EXPECT_EQ(lost.load(), 0);  // never opened, so never lost
}

TEST_F(SoundDevicesTest, TheMachineDeviceTakesTheServerElseTheNullDevice) {
    ConferenceBridge bridge;
    MachineSoundDevice device(bridge);
    EXPECT_EQ(device.start("", "", false), MachineSoundDevice::Kind::pulse);
    EXPECT_TRUE(device.fallbackReason().empty());
    EXPECT_TRUE(device.working());

    EXPECT_EQ(device.start("", "", true), MachineSoundDevice::Kind::null);
    EXPECT_TRUE(device.fallbackReason().empty());  // asked for, no fallback
    EXPECT_FALSE(device.open());

    EXPECT_EQ(device.start("no-such-sink", "mic", false), MachineSoundDevice::Kind::null);
    EXPECT_EQ(device.fallbackReason(), "the devices would not open");
    EXPECT_TRUE(device.working());  // the null device works

    // ALSA's path, here through its sound-server plugin; a PCM that is not there leaves the null device.
    EXPECT_EQ(device.startOn(SoundSystem::alsa, "pulse", "pulse"), MachineSoundDevice::Kind::alsa);
    EXPECT_TRUE(device.open());
    EXPECT_EQ(device.startOn(SoundSystem::alsa, "no-such-pcm", "pulse"), MachineSoundDevice::Kind::null);
    EXPECT_EQ(device.fallbackReason(), "the devices would not open");
    EXPECT_FALSE(device.open());
    EXPECT_EQ(device.startOn(SoundSystem::none, "", ""), MachineSoundDevice::Kind::null);
    EXPECT_TRUE(device.fallbackReason().empty());

    const std::string saved = std::getenv("PULSE_SERVER");
    setenv("PULSE_SERVER", ("unix:" + (*root_ / "nobody-here").string()).c_str(), 1);
    const auto machine = machineDevices();
    const auto kind = device.start("speakers", "mic", false);
    setenv("PULSE_SERVER", saved.c_str(), 1);
    // Without a server: ALSA when it lists a card, else the null device.
    if (machine.system == SoundSystem::alsa) {
        EXPECT_NE(kind, MachineSoundDevice::Kind::pulse);
    } else {
        EXPECT_EQ(kind, MachineSoundDevice::Kind::null);
        EXPECT_EQ(device.fallbackReason(), "this machine has no sound device");
    }

    device.stop();
    EXPECT_EQ(device.kind(), MachineSoundDevice::Kind::none);
    EXPECT_FALSE(device.open());
}

// The card's streams exist while the bridge wants slot 0 and a second after: opened at the start
// to see that they work, closed when nobody wants them, opened again for a port on slot 0.
TEST_F(SoundDevicesTest, TheMachineDeviceIsOpenOnlyWhileSlotZeroIsWanted) {
    ConferenceBridge bridge;
    MachineSoundDevice device(bridge);
    bridge.setDemandListener([&device] { device.follow(); });
    const auto startedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(device.start("speakers", "mic", false), MachineSoundDevice::Kind::pulse);
    EXPECT_TRUE(device.open());
    EXPECT_EQ(testing::ourStreams(), (testing::OurStreams{1, 1}));
    ASSERT_TRUE(eventually([&device] { return !device.open(); }, 3s));
    EXPECT_GE(std::chrono::steady_clock::now() - startedAt, MachineSoundDevice::kLinger);
    EXPECT_TRUE(eventually([] { return testing::ourStreams() == testing::OurStreams{0, 0}; }, 3s));

    testing::BridgeTicker clock(bridge);
    auto recorder = std::make_shared<CapturePort>(16000, 16000);
    const int slot = bridge.addPort(recorder);
    ASSERT_GT(slot, 0);
    EXPECT_FALSE(eventually([&device] { return device.open(); }, 100ms));  // a port alone wants no device
    const auto wantedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot), 0);
    ASSERT_TRUE(eventually([&recorder] { return recorder->audioFrames() > 0; }, 3s));
    // A ringing call's tone is to be heard at once.
    EXPECT_LT(std::chrono::steady_clock::now() - wantedAt, 300ms);
    EXPECT_TRUE(device.open());
    EXPECT_EQ(testing::ourStreams(), (testing::OurStreams{1, 1}));

    ASSERT_EQ(bridge.disconnect(ConferenceBridge::kSoundDeviceSlot, slot), 0);
    const auto unwantedAt = std::chrono::steady_clock::now();
    EXPECT_FALSE(eventually([&device] { return !device.open(); }, 500ms));
    ASSERT_TRUE(eventually([&device] { return !device.open(); }, 3s));
    EXPECT_GE(std::chrono::steady_clock::now() - unwantedAt, MachineSoundDevice::kLinger);
    device.stop();
}

// ALSA's own path, reaching our server through ALSA's sound-server plugin (as a machine without a
// server would reach its card).
TEST_F(SoundDevicesTest, AlsaPlaysTheBridge) {
    ConferenceBridge bridge;
    auto tone = std::make_shared<SinePort>(16000, 440.0, 8000.0);
    const int slot = bridge.addPort(tone);
    ASSERT_GT(slot, 0);
    ASSERT_EQ(bridge.connect(slot, ConferenceBridge::kSoundDeviceSlot), 0);
    testing::BridgeTicker clock(bridge);
    AlsaSoundDevice device(bridge, "pulse", "pulse");
    ASSERT_EQ(device.start(), 0);
    EXPECT_TRUE(device.running());
    const auto heard = recordSpeakers();
    device.stop();
    EXPECT_FALSE(device.running());
    ASSERT_TRUE(heard.has_value()) << "the monitor recorded too little";
    expectTone(*heard, 440.0);
}

TEST_F(SoundDevicesTest, AlsaCapturesIntoTheBridge) {
    ConferenceBridge bridge;
    auto recorder = std::make_shared<CapturePort>(16000, 16000);
    const int slot = bridge.addPort(recorder);
    ASSERT_GT(slot, 0);
    ASSERT_EQ(bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot), 0);
    testing::BridgeTicker clock(bridge);
    AlsaSoundDevice device(bridge, "pulse", "pulse");
    ASSERT_EQ(device.start(), 0);
    ASSERT_EQ(device.start(), 0);
    const bool enough = eventually([&recorder] { return recorder->samples().size() >= 16000; }, 8s);
    device.stop();
    device.stop();
    ASSERT_TRUE(enough) << "only " << recorder->samples().size() << " samples";
    expectTone(recorder->samples(), 300.0);
}

TEST_F(SoundDevicesTest, AlsaRefusesAPcmThatIsNotThere) {
    ConferenceBridge bridge;
    AlsaSoundDevice device(bridge, "no-such-pcm", "pulse");
    EXPECT_EQ(device.start(), -ENODEV);
    EXPECT_FALSE(device.running());
    device.stop();
}

// A sound server of its own whose socket and home are in the folder, with one null sink of the name.
pid_t serverIn(const fs::path& folder, const std::string& sink) {
    fs::create_directories(folder / "home");
    return spawn(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L", "module-native-protocol-unix",
         "-L", "module-null-sink sink_name=" + sink},
        (folder / "server.out").string(),
        {"XDG_RUNTIME_DIR=" + folder.string(), "HOME=" + (folder / "home").string(),
         "PULSE_RUNTIME_PATH=" + (folder / "pulse").string(), "PATH=" + std::string(std::getenv("PATH"))});
}

// The machine's devices watched while PULSE_SERVER names the given server, its reports counted. The
// variable is set before the watcher's thread exists and restored after it ended, so no one reads it
// meanwhile.
class CountedWatch {
public:
    CountedWatch(const std::string& server, const fs::path& cards) : saved_(std::getenv("PULSE_SERVER")) {
        setenv("PULSE_SERVER", server.c_str(), 1);
        watch_ = watchTheMachinesDevices([this] { reports_.fetch_add(1); }, cards);
    }
    ~CountedWatch() { end(); }
    CountedWatch(const CountedWatch&) = delete;
    CountedWatch& operator=(const CountedWatch&) = delete;

    int reports() const { return reports_.load(); }
    void end() {
        if (watch_ != nullptr) {
            watch_.reset();
            setenv("PULSE_SERVER", saved_.c_str(), 1);
        }
    }

private:
    std::string saved_;
    std::atomic<int> reports_{0};
    std::unique_ptr<DeviceWatch> watch_;
};

TEST_F(SoundDevicesTest, TheWatcherHearsAServerComeAndGo) {
    char pattern[] = "/tmp/tovalin-pulse-late-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path late(pattern);
    CountedWatch watch("unix:" + (late / "pulse" / "native").string(), "/dev/snd");
    std::this_thread::sleep_for(500ms);
    const int before = watch.reports();

    const pid_t server = serverIn(late, "late");
    const bool came = eventually([&watch] { return watch.reports() >= 1; }, 8s);
    endChild(server);
    const bool went = came && eventually([&watch] { return watch.reports() >= 2; }, 5s);
    watch.end();
    std::error_code ignored;
    fs::remove_all(late, ignored);

    EXPECT_EQ(before, 0);
    ASSERT_GT(server, 0);
    EXPECT_TRUE(came) << "a server that came was not reported";
    EXPECT_TRUE(went) << "a server that went was not reported";
}

// A server whose socket is there but which does not answer at first (still starting on a busy
// machine; here it is stopped) is asked again, and reported once it answers.
TEST_F(SoundDevicesTest, TheWatcherAsksAgainAServerWhoseSocketIsThereButWhichDidNotAnswer) {
    char pattern[] = "/tmp/tovalin-pulse-slow-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path slow(pattern);
    const pid_t server = serverIn(slow, "slow");
    ASSERT_GT(server, 0);
    const bool listening = eventually([&] { return fs::exists(slow / "pulse" / "native"); }, 10s);
    std::this_thread::sleep_for(500ms);
    ::kill(server, SIGSTOP);
    CountedWatch watch("unix:" + (slow / "pulse" / "native").string(), "/dev/snd");
    // Its first question goes unanswered.
    std::this_thread::sleep_for(2500ms);
    const int whileStopped = watch.reports();
    ::kill(server, SIGCONT);
    const bool answered = eventually([&watch] { return watch.reports() >= 1; }, 8s);
    watch.end();
    endChild(server);
    std::error_code ignored;
    fs::remove_all(slow, ignored);

    ASSERT_TRUE(listening);
    EXPECT_EQ(whileStopped, 0);
    EXPECT_TRUE(answered) << "a server that answered late was not reported";
}

TEST_F(SoundDevicesTest, TheWatcherHearsACardComeAndGoWithoutAServer) {
    const fs::path cards = *root_ / "snd";
    fs::create_directories(cards);
    CountedWatch watch(server_->nobodyHere(), cards);
    std::ofstream(cards / "timer").put('x');  // no sound card
    std::ofstream(cards / "controlC3").put('x');
    std::ofstream(cards / "pcmC3D0p").put('x');
    const bool came = eventually([&watch] { return watch.reports() >= 1; }, 5s);
    std::this_thread::sleep_for(600ms);  // the quiet time passes: the card's nodes made one report
    const int afterCame = watch.reports();
    fs::remove(cards / "pcmC3D0p");
    fs::remove(cards / "controlC3");
    const bool went = eventually([&watch, afterCame] { return watch.reports() > afterCame; }, 5s);
    watch.end();

    EXPECT_TRUE(came);
    EXPECT_EQ(afterCame, 1);
    EXPECT_TRUE(went);
}

TEST_F(SoundDevicesTest, DiagnosticsListTheDevicesAndCountBytesThroughAPair) {
    const auto devices = machineDevices().devices;
    const auto facts = devicesInTheStack();
    ASSERT_EQ(facts.size(), devices.size());
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(facts[i], (AudioDeviceFacts{devices[i].name, devices[i].inputs, devices[i].outputs}));
    }
    EXPECT_EQ(deviceInTheStack(0), facts.front());
    EXPECT_EQ(deviceInTheStack(devices.size()), std::nullopt);

    const auto mic = positionOfDefault(devices, "mic", core::DeviceRole::capture);
    const auto speakers = positionOfDefault(devices, "speakers", core::DeviceRole::playback);
    ASSERT_TRUE(mic && speakers);
    const auto counted = bytesThrough(*mic, *speakers, 400ms);
    ASSERT_TRUE(counted.has_value());
    // The source hands over at least the time's worth of 16-bit samples; a null sink with no one on
    // its monitor takes only a little, but some.
    EXPECT_GT(counted->first, 16000U * 2 * 4 / 10);
    EXPECT_GT(counted->second, 0U);
    EXPECT_TRUE(bytesThrough(*mic, *speakers, 400ms).has_value());
    EXPECT_EQ(bytesThrough(*speakers, *speakers, 0ms), std::nullopt);  // a sink records nothing
    EXPECT_EQ(bytesThrough(*mic, devices.size(), 0ms), std::nullopt);
}

// The ringer's way: a device that only plays, on a slot of its own, paced by the bridge's clock.
TEST_F(SoundDevicesTest, APlaybackOnlyDevicePlaysWhatItsSlotIsSent) {
    const auto module = run("pactl load-module module-null-sink sink_name=bell");
    ASSERT_TRUE(module.has_value());
    struct Case {
        SoundSystem system;
        std::string device;  // ALSA's sound-server plugin plays to the default sink
        std::string sink;
    };
    for (const Case& c : {Case{SoundSystem::pulse, "bell", "bell"}, Case{SoundSystem::alsa, "pulse", "speakers"}}) {
        ConferenceBridge bridge;
        testing::BridgeTicker clock(bridge);
        RingerDevice ringer(bridge, c.system, c.device);
        ASSERT_EQ(ringer.openForPlayback(), std::nullopt) << c.device;
        EXPECT_EQ(ringer.openForPlayback(), std::nullopt);  // open already
        const int tone = bridge.addPort(std::make_shared<SinePort>(16000, 660.0, 8000.0));
        ASSERT_GT(tone, 0);
        ASSERT_EQ(bridge.connect(tone, ringer.slot()), 0);
        const auto heard = server_->record(c.sink, 16000);
        ringer.close();
        EXPECT_EQ(ringer.slot(), -1);
        ASSERT_TRUE(heard.has_value()) << c.device;
        expectTone(*heard, 660.0);
    }
    ConferenceBridge spare;
    RingerDevice missing(spare, SoundSystem::pulse, "no-such-sink");
    EXPECT_EQ(missing.openForPlayback(), std::optional<std::string>("the device no-such-sink would not open"));
    EXPECT_EQ(missing.slot(), -1);
    ASSERT_TRUE(run("pactl unload-module " + *module).has_value());
}

}  // namespace
}  // namespace tovalin::sip
