#include "devices/sound_device_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {
namespace {

using core::AudioApplyResult;
using core::AudioDeviceInfo;
using core::DeviceRole;
using core::DeviceSelection;
using core::DeviceUse;

class Lines final : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(record.component) + ": " + std::string(record.message));
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class SoundDeviceRulesTest : public ::testing::Test {
protected:
    void SetUp() override { core::Logger::instance().setSink(log); }
    void TearDown() override { core::Logger::instance().setSink(nullptr); }

    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    core::EventLoop loop;
    bool held = false;
    SoundDeviceRules rules{[this](std::function<void()> task) { loop.post(std::move(task)); },
                           [this] { return held; }};
};

const std::vector<AudioDeviceInfo> twoDevices{{"PulseAudio", "mic", 1, 0, "Mic", ""},
                                              {"PulseAudio", "speakers", 0, 2, "Speakers", ""}};

TEST_F(SoundDeviceRulesTest, TheWantedCallbackHearsTheFirstAndTheLastReason) {
    std::vector<bool> told;
    rules.setSoundDeviceWantedCallback([&told](bool wanted) { told.push_back(wanted); });
    rules.releaseReason();  // never below zero
    EXPECT_EQ(rules.reasons(), 0);
    rules.addReason();
    {
        SoundDeviceRules::OneReason scoped(rules);
        EXPECT_EQ(rules.reasons(), 2);
    }
    EXPECT_EQ(rules.reasons(), 1);
    {
        SoundDeviceRules::OneReason kept(rules);
        kept.handOver();
    }
    EXPECT_EQ(rules.reasons(), 2);
    rules.releaseReason();
    rules.releaseReason();
    EXPECT_EQ(rules.reasons(), 0);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SoundDeviceRulesTest, AHeldDeviceOffersTheLastSeenListWithoutReading) {
    int reads = 0;
    const SoundDeviceRules::Reader reader = [&reads](std::string&) {
        ++reads;
        return std::optional(twoDevices);
    };
    EXPECT_EQ(rules.devices(reader), twoDevices);
    held = true;
    EXPECT_EQ(rules.devices(reader), twoDevices);
    EXPECT_EQ(reads, 1);
    ASSERT_FALSE(log->lines().empty());
    EXPECT_EQ(log->lines().back(),
              "sip: not re-reading the sound devices while a call has one open; offering the 2 last seen");
}

TEST_F(SoundDeviceRulesTest, AFailedReadOffersTheLastSeenList) {
    EXPECT_EQ(rules.devices([](std::string&) { return std::optional(twoDevices); }), twoDevices);
    const auto offered = rules.devices([](std::string& error) -> std::optional<std::vector<AudioDeviceInfo>> {
        error = "no answer";
        return std::nullopt;
    });
    EXPECT_EQ(offered, twoDevices);
    EXPECT_EQ(log->lines().back(), "sip: could not enumerate the sound devices: no answer");
}

TEST_F(SoundDeviceRulesTest, ABurstOfLostDevicesIsReportedOnceWithTheFirstRole) {
    std::vector<DeviceRole> lost;
    rules.setDeviceLostCallback([&lost](DeviceRole role) { lost.push_back(role); });
    std::thread media([this] {
        rules.deviceStoppedWorking(DeviceRole::playback);
        rules.deviceStoppedWorking(DeviceRole::capture);
    });
    media.join();
    EXPECT_TRUE(lost.empty());  // only the loop delivers
    loop.runPending();
    EXPECT_EQ(lost, std::vector<DeviceRole>{DeviceRole::playback});
    const auto lines = log->lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "sip: the playback device stopped working"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "sip: the capture device stopped working"), 1);
    // Once delivered, the next failure is reported again.
    rules.deviceStoppedWorking(DeviceRole::capture);
    loop.runPending();
    EXPECT_EQ(lost, (std::vector<DeviceRole>{DeviceRole::playback, DeviceRole::capture}));
}

TEST_F(SoundDeviceRulesTest, AChangeWhileHeldWaitsForTheLastReasonAfterTheDeviceIsFree) {
    int changes = 0;
    rules.setDevicesChangedCallback([&changes] { ++changes; });
    rules.machineDevicesChanged();
    loop.runPending();
    EXPECT_EQ(changes, 1);

    held = true;  // a call is up
    rules.machineDevicesChanged();
    loop.runPending();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rules.changeDeferred());
    rules.addReason();  // a tone during the call
    rules.releaseReason();
    EXPECT_EQ(changes, 1);  // still held: still deferred
    EXPECT_TRUE(rules.changeDeferred());
    held = false;  // the call ended: that alone delivers nothing
    EXPECT_EQ(changes, 1);
    rules.addReason();
    rules.releaseReason();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(rules.changeDeferred());
}

TEST_F(SoundDeviceRulesTest, AChosenDevicePastTheListFallsBack) {
    DeviceSelection chosen{DeviceUse::chosen, {"PulseAudio", "usb"}, 5};
    EXPECT_EQ(SoundDeviceRules::deviceToSet(chosen, 2, -2), -2);
    EXPECT_EQ(chosen.use, DeviceUse::missing);
    EXPECT_FALSE(chosen.index.has_value());

    DeviceSelection present{DeviceUse::chosen, {"PulseAudio", "speakers"}, 1};
    EXPECT_EQ(SoundDeviceRules::deviceToSet(present, 2, -2), 1);
    EXPECT_EQ(present.use, DeviceUse::chosen);
    EXPECT_TRUE(SoundDeviceRules::openFailed(present));
    EXPECT_EQ(present.use, DeviceUse::missing);
    EXPECT_FALSE(SoundDeviceRules::openFailed(present));  // nothing chosen any more

    DeviceSelection systemDefault;
    EXPECT_EQ(SoundDeviceRules::deviceToSet(systemDefault, 2, 0), 0);
    EXPECT_EQ(systemDefault.use, DeviceUse::systemDefault);
}

TEST_F(SoundDeviceRulesTest, TheRingerMovesClosesAndFallsBackToTheSpeakers) {
    AudioApplyResult result;
    result.separateRinger = true;
    result.ringer = {DeviceUse::chosen, {"PulseAudio", "headset"}, 2};
    EXPECT_TRUE(rules.placeRinger(result, 3));
    EXPECT_EQ(rules.ringerIndex(), 2);
    EXPECT_FALSE(rules.placeRinger(result, 3));  // same device: stays open
    result.ringer.index = 1;
    EXPECT_TRUE(rules.placeRinger(result, 3));  // moved: closed, opens on 1 next time
    EXPECT_EQ(rules.ringerIndex(), 1);
    EXPECT_EQ(SoundDeviceRules::appliedLine(result),
              "microphone system-default, speakers system-default, ringer chosen on its own device");

    result.ringer.index = 7;  // gone from the list
    EXPECT_TRUE(rules.placeRinger(result, 3));
    EXPECT_FALSE(result.separateRinger);
    EXPECT_EQ(result.ringer.use, DeviceUse::missing);
    EXPECT_FALSE(result.ringer.index.has_value());
    EXPECT_EQ(rules.ringerIndex(), -1);

    AudioApplyResult shared;  // the ringer rings on the speakers
    EXPECT_TRUE(rules.placeRinger(shared, 3));
    EXPECT_EQ(rules.ringerIndex(), -1);
    EXPECT_EQ(SoundDeviceRules::appliedLine(shared),
              "microphone system-default, speakers system-default, ringer system-default");
}

TEST(SoundDeviceNames, AreTakenUnchanged) {
    EXPECT_EQ(described(twoDevices), twoDevices);
    EXPECT_EQ(asText("Built-in Audio Analog Stereo"), "Built-in Audio Analog Stereo");
}

}  // namespace
}  // namespace tovalin::sip
