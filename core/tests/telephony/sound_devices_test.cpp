#include "tovalin/core/telephony/sound_devices.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

AudioDeviceInfo device(std::string driver, std::string name, std::uint32_t inputs, std::uint32_t outputs) {
    return {std::move(driver), std::move(name), inputs, outputs, {}, {}};
}

const std::vector<AudioDeviceInfo> kPresent = {
    device("pulse", "alsa_input.usb-Jabra", 1, 0),        // 0
    device("pulse", "alsa_output.usb-Jabra", 0, 2),       // 1
    device("pulse", "alsa_output.pci-analog", 0, 2),      // 2
    device("alsa", "alsa_output.usb-Jabra", 0, 2),        // 3: same name, another driver
    device("pulse", "headset", 0, 2),                     // 4: playback only
    device("pulse", "headset", 1, 2),                     // 5: the same name with a microphone
};

TEST(DeviceTextsTest, RolesAndUsesHaveFixedTexts) {
    EXPECT_EQ(toString(DeviceRole::capture), "capture");
    EXPECT_EQ(toString(DeviceRole::playback), "playback");
    EXPECT_EQ(toString(static_cast<DeviceRole>(2)), "unknown");
    EXPECT_EQ(toString(DeviceUse::systemDefault), "system-default");
    EXPECT_EQ(toString(DeviceUse::chosen), "chosen");
    EXPECT_EQ(toString(DeviceUse::missing), "missing");
    EXPECT_EQ(toString(static_cast<DeviceUse>(-1)), "unknown");
    for (const auto role : {DeviceRole::capture, DeviceRole::playback}) {
        EXPECT_EQ(parseDeviceRole(toString(role)), role);
    }
    for (const auto use : {DeviceUse::systemDefault, DeviceUse::chosen, DeviceUse::missing}) {
        EXPECT_EQ(parseDeviceUse(toString(use)), use);
    }
    EXPECT_EQ(parseDeviceRole("Capture"), std::nullopt);
    EXPECT_EQ(parseDeviceUse("unknown"), std::nullopt);
}

struct ChoiceCase {
    const char* label;
    AudioDevice stored;
    DeviceRole role;
    std::vector<AudioDeviceInfo> present;
    DeviceUse use;
    std::optional<std::uint64_t> index;
};

void PrintTo(const ChoiceCase& row, std::ostream* out) {
    *out << row.label;
}

class ChooseDeviceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDeviceTest, ResolvesTheStoredChoice) {
    const ChoiceCase& c = GetParam();
    const DeviceSelection selection = chooseDevice(c.stored, c.present, c.role);
    EXPECT_EQ(selection.use, c.use);
    EXPECT_EQ(selection.index, c.index);
    EXPECT_EQ(selection.device, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDeviceTest,
    ::testing::Values(
        ChoiceCase{"EmptyNameIsSystemDefaultEvenWithNoDevices", {"pulse", ""}, DeviceRole::playback, {},
                   DeviceUse::systemDefault, std::nullopt},
        ChoiceCase{"EmptyNameIsSystemDefault", {}, DeviceRole::capture, kPresent, DeviceUse::systemDefault,
                   std::nullopt},
        ChoiceCase{"NoDevicesIsMissing", {"", "headset"}, DeviceRole::playback, {}, DeviceUse::missing,
                   std::nullopt},
        ChoiceCase{"ExactNameWithoutDriver", {"", "alsa_output.pci-analog"}, DeviceRole::playback, kPresent,
                   DeviceUse::chosen, 2},
        ChoiceCase{"NameAndDriver", {"alsa", "alsa_output.usb-Jabra"}, DeviceRole::playback, kPresent,
                   DeviceUse::chosen, 3},
        ChoiceCase{"FirstOfTheSameNameWithoutDriver", {"", "alsa_output.usb-Jabra"}, DeviceRole::playback,
                   kPresent, DeviceUse::chosen, 1},
        ChoiceCase{"MicrophoneMatchingAnOutputOnlyDeviceIsMissing", {"", "alsa_output.pci-analog"},
                   DeviceRole::capture, kPresent, DeviceUse::missing, std::nullopt},
        ChoiceCase{"FirstOfTheSameNameWithChannelsForTheRole", {"pulse", "headset"}, DeviceRole::capture,
                   kPresent, DeviceUse::chosen, 5},
        ChoiceCase{"AnotherDriversDeviceOfTheSameNameIsMissing", {"jack", "alsa_input.usb-Jabra"},
                   DeviceRole::capture, kPresent, DeviceUse::missing, std::nullopt},
        ChoiceCase{"NamesCompareExactly", {"", "Headset"}, DeviceRole::playback, kPresent, DeviceUse::missing,
                   std::nullopt}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.label); });

AudioApplyResult withSpeakers(const AudioDevice& speakers) {
    AudioApplyResult result;
    result.microphone = chooseDevice({"", "alsa_input.usb-Jabra"}, kPresent, DeviceRole::capture);
    result.speakers = chooseDevice(speakers, kPresent, DeviceRole::playback);
    return result;
}

struct RingerCase {
    const char* label;
    AudioDevice speakers;
    AudioDevice ringer;
    DeviceUse ringerUse;
    bool separate;
};

void PrintTo(const RingerCase& row, std::ostream* out) {
    *out << row.label;
}

class PlanRingerTest : public ::testing::TestWithParam<RingerCase> {};

TEST_P(PlanRingerTest, DecidesWhetherTheRingerIsADeviceOfItsOwn) {
    const RingerCase& c = GetParam();
    const AudioApplyResult before = withSpeakers(c.speakers);
    const AudioApplyResult planned = planRinger(c.ringer, kPresent, before);
    EXPECT_EQ(planned.ringer, chooseDevice(c.ringer, kPresent, DeviceRole::playback));
    EXPECT_EQ(planned.ringer.use, c.ringerUse);
    EXPECT_EQ(planned.separateRinger, c.separate);
    EXPECT_EQ(planned.microphone, before.microphone);
    EXPECT_EQ(planned.speakers, before.speakers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRingerTest,
    ::testing::Values(
        RingerCase{"SameDevice", {"", "alsa_output.pci-analog"}, {"pulse", "alsa_output.pci-analog"},
                   DeviceUse::chosen, false},
        RingerCase{"SpeakersOnSystemDefaultRingerChosen", {}, {"", "alsa_output.pci-analog"}, DeviceUse::chosen,
                   true},
        RingerCase{"SpeakersMissingRingerChosen", {"", "gone"}, {"", "alsa_output.pci-analog"},
                   DeviceUse::chosen, true},
        RingerCase{"DifferentDevices", {"", "alsa_output.usb-Jabra"}, {"", "alsa_output.pci-analog"},
                   DeviceUse::chosen, true},
        RingerCase{"RingerOnSystemDefault", {"", "alsa_output.usb-Jabra"}, {}, DeviceUse::systemDefault, false},
        RingerCase{"RingerMissing", {"", "alsa_output.usb-Jabra"}, {"", "gone"}, DeviceUse::missing, false},
        RingerCase{"BothSystemDefault", {}, {}, DeviceUse::systemDefault, false}),
    [](const ::testing::TestParamInfo<RingerCase>& row) { return std::string(row.param.label); });

std::vector<std::string> names(const std::vector<AudioDeviceInfo>& devices) {
    std::vector<std::string> found;
    for (const auto& d : devices) {
        found.push_back(d.name);
    }
    return found;
}

std::vector<AudioDeviceInfo> named(const std::vector<std::string>& deviceNames) {
    std::vector<AudioDeviceInfo> devices;
    for (const auto& name : deviceNames) {
        devices.push_back(device("alsa", name, 2, 2));
    }
    return devices;
}

TEST(DevicesWorthOfferingTest, LeavesOutPlumbingAndRawHardwareKeepingOrder) {
    const auto offered = devicesWorthOffering(named({
        "hw:CARD=PCH,DEV=0", "plughw:0,0", "dmix:CARD=PCH", "dsnoop:CARD=PCH", "front:CARD=PCH",
        "rear:CARD=PCH", "side:CARD=PCH", "center_lfe:CARD=PCH", "surround51:CARD=PCH", "iec958:CARD=PCH",
        "usbstream:CARD=Jabra", "null", "nullsink", "hdmi:CARD=HDMI", "oss", "jack", "pulse", "default",
        "pipewire", "sysdefault",
        "USB Headset",           // kept
        "Default",               // case-sensitive: kept
        "sysdefault:CARD=PCH",   // only exactly "sysdefault" goes
        "my hw:thing",           // prefixes count only at the start
        "alsa_output.pci-analog",
    }));
    EXPECT_EQ(names(offered), (std::vector<std::string>{"USB Headset", "Default", "sysdefault:CARD=PCH",
                                                        "my hw:thing", "alsa_output.pci-analog"}));
}

TEST(DevicesWorthOfferingTest, OffersEverythingWhenNothingWouldBeLeft) {
    const auto present = named({"default", "pulse", "hw:CARD=PCH,DEV=0"});
    EXPECT_EQ(devicesWorthOffering(present), present);
    EXPECT_TRUE(devicesWorthOffering({}).empty());
}

}  // namespace
}  // namespace tovalin::core
