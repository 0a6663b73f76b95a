#include "settings/telephone_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using nlohmann::json;

json parsedOrFail(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    EXPECT_FALSE(value.is_discarded()) << text;
    return value;
}

Settings audioFrom(const std::string& text) {
    Settings settings;
    readAudio(parsedOrFail(text), settings);
    return settings;
}

Settings callsFrom(const std::string& text) {
    Settings settings;
    readCalls(parsedOrFail(text), settings);
    return settings;
}

TEST(TelephoneGroups, DefaultSettingsAreWrittenInFullWithKeysInByteOrder) {
    const std::string written = toJson(Settings{}).dump();
    EXPECT_EQ(written,
              R"({"audio":{"microphone":{"driver":"","name":""},"ringer":{"driver":"","name":""},)"
              R"("ringtone":{"bundled":"classic","file":""},"speakers":{"driver":"","name":""},)"
              R"("volumes":{"microphone":80,"notifications":50,"ring":50,"speakers":80}},)"
              R"("calls":{"callWaiting":"allowed","codecs":[],"dialAccount":"","historyDays":0,)"
              R"("redialGiveUpMinutes":30,"redialIntervalSeconds":15}})");
}

TEST(TelephoneGroups, EveryTelephoneGroupHasAHome) {
    EXPECT_TRUE(ConfigStore::groupsWithNoHome().empty());
    ASSERT_EQ(kGroups.size(), 2u);
    EXPECT_EQ(kGroups[0].name, "audio");
    EXPECT_EQ(kGroups[1].name, "calls");
    EXPECT_EQ(defaultConfigLayout().*kGroups[0].owner, "tovalin");
}

TEST(TelephoneGroups, SettingsWithinTheirRangesComeBackUnchanged) {
    Settings settings;
    settings.audio.microphone = {"pulse", "USB Headset"};
    settings.audio.speakers = {"alsa", "Speakers ünd Bass"};
    settings.audio.ringer = {"pulse", "Desk"};
    settings.audio.ringtone = {"", "/home/me/sounds/ring.wav"};
    settings.audio.volumes = {0, 100, 7, 63};
    settings.calls.codecs = {{"opus/48000/2", true}, {"PCMU/8000", false}, {"opus/48000/2", false}};
    settings.calls.callWaiting = CallWaiting::busy;
    settings.calls.dialAccount = "account-4";
    settings.calls.redialIntervalSeconds = 5;
    settings.calls.redialGiveUpMinutes = 120;
    settings.calls.historyDays = 3650;

    const json written = parsedOrFail(toJson(settings).dump());
    Settings read;
    for (const auto& group : kGroups) {
        group.read(written.at(std::string(group.name)), read);
    }
    EXPECT_EQ(read, settings);
}

struct RingtoneCase {
    const char* name;
    const char* audio;
    RingtoneChoice expected;
};

class RingtoneReading : public ::testing::TestWithParam<RingtoneCase> {};

TEST_P(RingtoneReading, TakesTheChoiceBackOrFallsBackToClassic) {
    EXPECT_EQ(audioFrom(GetParam().audio).audio.ringtone, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RingtoneReading,
    ::testing::Values(
        RingtoneCase{"unknown_built_in", R"({"ringtone": {"bundled": "chime"}})", {"classic", {}}},
        RingtoneCase{"built_in_wins_over_file", R"({"ringtone": {"bundled": "bell", "file": "/a.wav"}})",
                     {"bell", {}}},
        RingtoneCase{"only_a_file", R"({"ringtone": {"file": "/a.wav"}})", {"", "/a.wav"}},
        RingtoneCase{"empty_object", R"({"ringtone": {}})", {"classic", {}}},
        RingtoneCase{"string_in_place_of_object", R"({"ringtone": "bell"})", {"classic", {}}},
        RingtoneCase{"missing", R"({})", {"classic", {}}},
        RingtoneCase{"name_in_other_case", R"({"ringtone": {"bundled": "Bell"}})", {"classic", {}}},
        RingtoneCase{"wrong_types_count_as_missing", R"({"ringtone": {"bundled": 3, "file": "/b.wav"}})",
                     {"", "/b.wav"}},
        RingtoneCase{"number_as_file", R"({"ringtone": {"file": 12}})", {"classic", {}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TelephoneGroups, VolumesAreHeldToTheirRangeAndOnlyWholeNumbersCount) {
    const Volumes volumes =
        audioFrom(R"({"volumes": {"ring": 250, "speakers": -3, "microphone": 55.5}})").audio.volumes;
    EXPECT_EQ(volumes.ring, 100);
    EXPECT_EQ(volumes.speakers, 0);
    EXPECT_EQ(volumes.microphone, 80);
    EXPECT_EQ(volumes.notifications, 50);
}

TEST(TelephoneGroups, VolumesOfEveryOtherTypeTakeTheirDefaults) {
    const Volumes volumes =
        audioFrom(R"({"volumes": {"ring": "70", "speakers": true, "microphone": null,
                                  "notifications": 18446744073709551615}})")
            .audio.volumes;
    EXPECT_EQ(volumes, (Volumes{80, 80, 50, 100}));
    EXPECT_EQ(audioFrom(R"({"volumes": [1, 2]})").audio.volumes, Volumes{});
}

TEST(TelephoneGroups, DevicesThatAreNotObjectsReadAsTheEmptyChoice) {
    const Settings settings =
        audioFrom(R"({"microphone": "USB", "speakers": {"driver": "pulse", "name": 4}, "ringer": null})");
    EXPECT_EQ(settings.audio.microphone, AudioDevice{});
    EXPECT_EQ(settings.audio.speakers, (AudioDevice{"pulse", ""}));
    EXPECT_EQ(settings.audio.ringer, AudioDevice{});
}

TEST(TelephoneGroups, MissingAudioMembersResetTheGroup) {
    Settings settings;
    settings.audio.microphone = {"pulse", "USB"};
    settings.audio.volumes.ring = 10;
    readAudio(json::object(), settings);
    EXPECT_EQ(settings.audio, AudioSettings{});
}

struct CallNumberCase {
    const char* name;
    const char* calls;
    std::int32_t intervalSeconds;
    std::int32_t giveUpMinutes;
    std::int32_t historyDays;
};

class CallNumbers : public ::testing::TestWithParam<CallNumberCase> {};

TEST_P(CallNumbers, AreHeldToTheirRanges) {
    const CallSettings calls = callsFrom(GetParam().calls).calls;
    EXPECT_EQ(calls.redialIntervalSeconds, GetParam().intervalSeconds);
    EXPECT_EQ(calls.redialGiveUpMinutes, GetParam().giveUpMinutes);
    EXPECT_EQ(calls.historyDays, GetParam().historyDays);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CallNumbers,
    ::testing::Values(
        CallNumberCase{"missing", R"({})", 15, 30, 0},
        CallNumberCase{"below", R"({"redialIntervalSeconds": 2, "redialGiveUpMinutes": 0, "historyDays": -4})", 5,
                       1, 0},
        CallNumberCase{"above", R"({"redialIntervalSeconds": 500, "redialGiveUpMinutes": 121,
                                    "historyDays": 10000})",
                       120, 120, 3650},
        CallNumberCase{"fraction_cut", R"({"historyDays": 7.9, "redialIntervalSeconds": 5.99})", 5, 30, 7},
        CallNumberCase{"booleans", R"({"historyDays": true, "redialGiveUpMinutes": false})", 15, 1, 1},
        CallNumberCase{"beyond_32_bits", R"({"historyDays": 1e300, "redialIntervalSeconds": -99999999999})", 5,
                       30, 3650},
        CallNumberCase{"wrong_types_count_as_missing",
                       R"({"historyDays": "9", "redialIntervalSeconds": null, "redialGiveUpMinutes": [3]})", 15, 30,
                       0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TelephoneGroups, UnknownCallWaitingTextKeepsTheValue) {
    EXPECT_EQ(callsFrom(R"({"callWaiting": "BUSY"})").calls.callWaiting, CallWaiting::allowed);
    Settings settings;
    settings.calls.callWaiting = CallWaiting::busy;
    readCalls(parsedOrFail(R"({"callWaiting": "sometimes"})"), settings);
    EXPECT_EQ(settings.calls.callWaiting, CallWaiting::busy);
    readCalls(parsedOrFail(R"({"callWaiting": "allowed"})"), settings);
    EXPECT_EQ(settings.calls.callWaiting, CallWaiting::allowed);
}

TEST(TelephoneGroups, CodecsSkipWhatHasNoId) {
    const CallSettings calls =
        callsFrom(R"({"codecs": [{"id": "PCMU"}, "opus", {"id": ""}, {"id": "G722", "enabled": false},
                                 {"id": 9}, {"id": "PCMA", "enabled": "no"}]})")
            .calls;
    const std::vector<CodecChoice> expected{{"PCMU", true}, {"G722", false}, {"PCMA", true}};
    EXPECT_EQ(calls.codecs, expected);
    EXPECT_TRUE(callsFrom(R"({"codecs": {"id": "PCMU"}})").calls.codecs.empty());
}

TEST(TelephoneGroups, GroupsThatAreNotObjectsChangeNothing) {
    Settings settings;
    settings.calls.dialAccount = "account-2";
    settings.audio.volumes.ring = 20;
    readCalls(json::array({1, 2}), settings);
    readAudio(json("audio"), settings);
    EXPECT_EQ(settings.calls.dialAccount, "account-2");
    EXPECT_EQ(settings.audio.volumes.ring, 20);
}

TEST(TelephoneGroups, DialAccountOfAnotherTypeReadsAsEmpty) {
    EXPECT_EQ(callsFrom(R"({"dialAccount": 7})").calls.dialAccount, "");
    EXPECT_EQ(callsFrom(R"({"dialAccount": "account-7"})").calls.dialAccount, "account-7");
}

}  // namespace
}  // namespace tovalin::core
