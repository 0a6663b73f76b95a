#include "devices/device_words.h"

#include <gtest/gtest.h>

namespace tovalin::sip {
namespace {

using core::AudioDeviceInfo;
using core::DeviceRole;

struct WordsCase {
    const char* name;
    std::vector<SoundServerNode> nodes;
    std::string device;
    DeviceRole role;
    std::string expected;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.name;
}

class WordsForTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WordsForTest, FindsTheNodeOfTheCardAndDevice) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(wordsFor(c.nodes, c.device, c.role), c.expected);
}

const SoundServerNode kHeadsetMic{"Set", 0, DeviceRole::capture, "Headset microphone"};
const SoundServerNode kHeadsetLine{"Set", 1, DeviceRole::capture, "Line in"};
const SoundServerNode kHeadsetOut{"Set", 1, DeviceRole::playback, "Headset earpiece"};
const SoundServerNode kOtherCard{"Dock", 1, DeviceRole::capture, "Dock microphone"};

INSTANTIATE_TEST_SUITE_P(
    Cases, WordsForTest,
    ::testing::Values(
        WordsCase{"numbered", {kHeadsetMic, kHeadsetLine, kOtherCard}, "hw:CARD=Set,DEV=1", DeviceRole::capture, "Line in"},
        WordsCase{"noDevNumberMeansZero", {kHeadsetMic, kHeadsetLine}, "plughw:CARD=Set", DeviceRole::capture,
                  "Headset microphone"},
        WordsCase{"twoNodesNeitherNumbered", {kHeadsetMic, kHeadsetLine}, "hw:CARD=Set,DEV=3", DeviceRole::capture, ""},
        WordsCase{"oneNodeWhateverItsNumber", {kHeadsetOut, kHeadsetMic}, "hw:CARD=Set,DEV=7", DeviceRole::playback,
                  "Headset earpiece"},
        WordsCase{"otherRoleOnly", {kHeadsetOut}, "hw:CARD=Set,DEV=1", DeviceRole::capture, ""},
        WordsCase{"noCard", {kHeadsetMic}, "default", DeviceRole::capture, ""},
        WordsCase{"emptyCard", {kHeadsetMic}, "hw:CARD=,DEV=0", DeviceRole::capture, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DescribedWithTest, GivesAlsaDevicesTheirNodesWordsAndDropsSharedOnes) {
    const std::vector<AudioDeviceInfo> devices{
        {"ALSA", "hw:CARD=Set,DEV=0", 2, 2, "", ""},
        {"ALSA", "hw:CARD=Set,DEV=1", 0, 2, "", ""},
        {"ALSA", "hw:CARD=Dock,DEV=0", 2, 0, "", ""},
        {"PulseAudio", "hw:CARD=Set,DEV=0", 2, 2, "", ""},
    };
    const std::vector<SoundServerNode> nodes{
        {"Set", 0, DeviceRole::capture, "Headset microphone"},
        {"Set", 0, DeviceRole::playback, "Speakers"},
        {"Set", 1, DeviceRole::playback, "Speakers"},
    };
    const std::map<std::string, std::string> descriptions{{"hw:CARD=Set,DEV=1", "Second output"},
                                                          {"hw:CARD=Dock,DEV=0", "Dock input"}};
    const auto described = describedWith(devices, nodes, descriptions);
    EXPECT_EQ(described[0].description, "Headset microphone");
    // Both outputs said "Speakers": those words tell nothing apart; the map fills what is empty.
    EXPECT_EQ(described[0].detail, "");
    EXPECT_EQ(described[1].detail, "Second output");
    EXPECT_EQ(described[1].description, "");  // no inputs
    EXPECT_EQ(described[2].description, "Dock input");
    EXPECT_EQ(described[3], devices[3]);  // not ALSA
}

struct EndpointCase {
    const char* name;
    std::string device;
    std::vector<AudioEndpoint> endpoints;
    std::string expected;
};

void PrintTo(const EndpointCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeNameForTest : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(WholeNameForTest, GivesTheOneEndpointACutOffNameBegins) {
    const EndpointCase& c = GetParam();
    EXPECT_EQ(wholeNameFor(c.endpoints, c.device, DeviceRole::playback), c.expected);
}

const std::string k31 = "Speakers (Realtek High Definiti";  // 31 characters
const std::string k30 = k31.substr(0, 30);
const std::string kWhole = "Speakers (Realtek High Definition Audio)";

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNameForTest,
    ::testing::Values(
        EndpointCase{"cutOff", k31, {{kWhole, DeviceRole::playback}}, kWhole},
        EndpointCase{"tooShortToBeCut", k30, {{kWhole, DeviceRole::playback}}, ""},
        EndpointCase{"alreadyWhole", k31, {{k31, DeviceRole::playback}, {kWhole, DeviceRole::playback}}, ""},
        EndpointCase{"twoBeginIt", k31, {{kWhole, DeviceRole::playback}, {kWhole + " 2", DeviceRole::playback}}, ""},
        EndpointCase{"otherRole", k31, {{kWhole, DeviceRole::capture}}, ""},
        EndpointCase{"noEndpoints", k31, {}, ""},
        // Counted in characters, not bytes: 30 characters of which one takes two bytes.
        EndpointCase{"multiByte", "\xC3\xA9" + k30.substr(1), {{"\xC3\xA9" + kWhole.substr(1), DeviceRole::playback}},
                     ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DescribedWithEndpointsTest, GivesWmmeDevicesWholeNames) {
    const std::vector<AudioDeviceInfo> devices{
        {"WMME", k31, 0, 2, "", ""},
        {"MME", k31, 0, 2, "", ""},
    };
    const auto described = describedWithEndpoints(devices, {{kWhole, DeviceRole::playback}});
    EXPECT_EQ(described[0].detail, kWhole);
    EXPECT_EQ(described[1].detail, "");
}

}  // namespace
}  // namespace tovalin::sip
