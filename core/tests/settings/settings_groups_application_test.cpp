#include "tovalin/core/settings/settings_groups_application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

// Texts that hold no usable group: every reader must give its defaults.
const std::vector<std::string> kUnusableApplicationTexts = {
    "", "null", "0", "3.5", "false", "\"off\"", "not json", "{", "{\"a\":1,}", "/*c*/{}", "{} {}",
};

TEST(ApplicationEnumerations, MenuEntryTextsAndItsNotAskedFallback) {
    EXPECT_EQ(toString(MenuEntry::notAsked), "not-asked");
    EXPECT_EQ(toString(MenuEntry::wanted), "wanted");
    EXPECT_EQ(toString(MenuEntry::notWanted), "not-wanted");
    EXPECT_EQ(toString(static_cast<MenuEntry>(3)), "unknown");
    struct Row {
        std::string text;
        MenuEntry entry;
    };
    const std::vector<Row> rows = {
        {"wanted", MenuEntry::wanted},       {"not-wanted", MenuEntry::notWanted},
        {"not-asked", MenuEntry::notAsked},  {"", MenuEntry::notAsked},
        {"Wanted", MenuEntry::notAsked},     {"unknown", MenuEntry::notAsked},
        {"not_wanted", MenuEntry::notAsked},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseMenuEntry(row.text), row.entry) << row.text;
    }
}

TEST(ApplicationEnumerations, HotkeyActionTextsRoundTripAndOthersAreRefused) {
    const std::vector<std::string> texts = {"answer", "hang-up", "hold-resume", "mute", "show-window"};
    for (std::int32_t value = 0; value < static_cast<std::int32_t>(texts.size()); ++value) {
        const auto action = static_cast<HotkeyAction>(value);
        EXPECT_EQ(toString(action), texts[static_cast<std::size_t>(value)]);
        EXPECT_EQ(parseHotkeyAction(toString(action)), action);
    }
    EXPECT_EQ(toString(static_cast<HotkeyAction>(5)), "unknown");
    EXPECT_EQ(parseHotkeyAction("Mute"), std::nullopt);
    EXPECT_EQ(parseHotkeyAction("hangup"), std::nullopt);
    EXPECT_EQ(parseHotkeyAction(""), std::nullopt);
}

TEST(ApplicationGroups, UnusableTextsReadAsTheDefaults) {
    for (const auto& text : kUnusableApplicationTexts) {
        EXPECT_EQ(updatesFrom(text), UpdateSettings{}) << text;
        EXPECT_EQ(regionFrom(text), RegionSettings{}) << text;
        EXPECT_EQ(telemetryFrom(text), TelemetrySettings{}) << text;
        EXPECT_EQ(startupFrom(text), StartupSettings{}) << text;
        EXPECT_EQ(hotkeysFrom(text), HotkeySettings{}) << text;
        EXPECT_EQ(diagnosticsFrom(text), DiagnosticsSettings{}) << text;
    }
    // An array is the wrong kind for the object groups, an object for the hotkeys.
    EXPECT_EQ(updatesFrom(R"([{"automatic":false}])"), UpdateSettings{});
    EXPECT_EQ(regionFrom(R"([{"country":"DE"}])"), RegionSettings{});
    EXPECT_EQ(telemetryFrom(R"([{"mode":"off"}])"), TelemetrySettings{});
    EXPECT_EQ(startupFrom(R"([{"autostart":true}])"), StartupSettings{});
    EXPECT_EQ(diagnosticsFrom(R"([{"level":"trace"}])"), DiagnosticsSettings{});
    EXPECT_EQ(hotkeysFrom(R"({"action":"mute","sequence":"Ctrl+M"})"), HotkeySettings{});
}

TEST(ApplicationGroups, DefaultsAreWrittenCompactlyWithKeysInByteOrder) {
    EXPECT_EQ(asText(UpdateSettings{}), R"({"automatic":true})");
    EXPECT_EQ(asText(RegionSettings{}), R"({"country":"","decided":false})");
    EXPECT_EQ(asText(TelemetrySettings{}), R"({"mode":"basic"})");
    EXPECT_EQ(asText(StartupSettings{}),
              R"({"autostart":false,"callLinkDialsAtOnce":false,"closeToTray":true,)"
              R"("menuEntry":"not-asked","startMinimised":false})");
    EXPECT_EQ(asText(HotkeySettings{}), "[]");
    EXPECT_EQ(asText(DiagnosticsSettings{}), R"({"level":"info","systemLog":false})");
    EXPECT_EQ(asText(HotkeySettings{{{HotkeyAction::holdResume, "Ctrl+H", true}}}),
              R"([{"action":"hold-resume","global":true,"sequence":"Ctrl+H"}])");
}

TEST(ApplicationGroups, RecordsRoundTripThroughTheirTexts) {
    for (bool automatic : {true, false}) {
        EXPECT_EQ(updatesFrom(asText(UpdateSettings{automatic})), UpdateSettings{automatic});
    }
    for (const RegionSettings& region : {RegionSettings{}, RegionSettings{"DE", true},
                                         RegionSettings{"US", false}, RegionSettings{"", true}}) {
        EXPECT_EQ(regionFrom(asText(region)), region) << asText(region);
    }
    for (auto mode : {TelemetryMode::basic, TelemetryMode::extended, TelemetryMode::off}) {
        EXPECT_EQ(telemetryFrom(asText(TelemetrySettings{mode})), TelemetrySettings{mode});
    }
    for (auto entry : {MenuEntry::notAsked, MenuEntry::wanted, MenuEntry::notWanted}) {
        const StartupSettings startup{false, true, true, entry, true};
        EXPECT_EQ(startupFrom(asText(startup)), startup) << asText(startup);
    }
    const HotkeySettings hotkeys{{
        {HotkeyAction::answer, "Ctrl+Shift+A", true},
        {HotkeyAction::mute, "", false},
        {HotkeyAction::mute, "Ctrl+Shift+A", false},  // shared actions and sequences are kept
        {HotkeyAction::showWindow, "Meta+\"", true},
    }};
    EXPECT_EQ(hotkeysFrom(asText(hotkeys)), hotkeys) << asText(hotkeys);
    for (std::int32_t value = 0; value <= 4; ++value) {
        const DiagnosticsSettings diagnostics{static_cast<LogLevel>(value), value % 2 == 0};
        EXPECT_EQ(diagnosticsFrom(asText(diagnostics)), diagnostics) << asText(diagnostics);
    }
}

TEST(RegionText, KeepsOnlyShippedCountryCodesAndReadsDecidedEitherWay) {
    struct Row {
        std::string text;
        RegionSettings expected;
    };
    const std::vector<Row> rows = {
        {R"({"country":"DE","decided":true})", {"DE", true}},
        {R"({"country":"AF"})", {"AF", false}},
        {R"({"country":"ZW"})", {"ZW", false}},
        {R"({"country":"ZZ","decided":true})", {"", true}},
        {R"({"country":"de","decided":true})", {"", true}},
        {R"({"country":"DEU"})", {"", false}},
        {R"({"country":"","decided":true})", {"", true}},
        {R"({"country":49,"decided":"yes"})", {"", false}},
        {R"({"decided":true})", {"", true}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(regionFrom(row.text), row.expected) << row.text;
    }
}

// Only the user's explicit choice widens reporting: a missing or unknown mode shares the least.
TEST(TelemetryText, OffAndExtendedAreReadAndEverythingElseIsBasic) {
    struct Row {
        std::string text;
        TelemetryMode mode;
    };
    const std::vector<Row> rows = {
        {R"({"mode":"off"})", TelemetryMode::off},
        {R"({"mode":"basic"})", TelemetryMode::basic},
        {R"({"mode":"extended"})", TelemetryMode::extended},
        {R"({"mode":"OFF"})", TelemetryMode::basic},
        {R"({"mode":"Extended"})", TelemetryMode::basic},
        {R"({"mode":"of"})", TelemetryMode::basic},
        {R"({"mode":2})", TelemetryMode::basic},
        {R"({"mode":null})", TelemetryMode::basic},
        {R"({})", TelemetryMode::basic},
        {R"(["off"])", TelemetryMode::basic},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(telemetryFrom(row.text).mode, row.mode) << row.text;
    }
}

TEST(StartupText, ReadsMembersWithTheirDefaultsStandingIn) {
    struct Row {
        std::string text;
        StartupSettings expected;
    };
    const std::vector<Row> rows = {
        {R"({"autostart":true})", {true, true, false, MenuEntry::notAsked, false}},
        {R"({"closeToTray":false,"startMinimised":true,"callLinkDialsAtOnce":true})",
         {false, false, true, MenuEntry::notAsked, true}},
        {R"({"menuEntry":"wanted"})", {true, false, false, MenuEntry::wanted, false}},
        {R"({"menuEntry":"not-wanted"})", {true, false, false, MenuEntry::notWanted, false}},
        {R"({"menuEntry":"yes please"})", {}},
        {R"({"menuEntry":"Wanted"})", {}},
        {R"({"menuEntry":1})", {}},
        {R"({"closeToTray":0,"autostart":"true","startMinimised":null})", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(startupFrom(row.text), row.expected) << row.text;
    }
}

TEST(HotkeysText, SkipsElementsWithoutAKnownActionAndKeepsTheOrder) {
    struct Row {
        std::string text;
        std::vector<Hotkey> expected;
    };
    const std::vector<Row> rows = {
        {R"([{"action":"answer","sequence":"F1"},{"action":"dance","sequence":"F2"},)"
         R"({"action":"mute","sequence":"F3","global":true}])",
         {{HotkeyAction::answer, "F1", false}, {HotkeyAction::mute, "F3", true}}},
        {R"(["mute",3,null,[],{"sequence":"F4"},{"action":"Mute"},{"action":"hang-up"}])",
         {{HotkeyAction::hangUp, "", false}}},
        {R"([{"action":"show-window","sequence":7,"global":"yes"}])",
         {{HotkeyAction::showWindow, "", false}}},
        {R"([{"action":4}])", {}},
        {"[]", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(hotkeysFrom(row.text).hotkeys, row.expected) << row.text;
    }
}

TEST(DiagnosticsText, UnknownLevelsKeepInfo) {
    struct Row {
        std::string text;
        DiagnosticsSettings expected;
    };
    const std::vector<Row> rows = {
        {R"({"level":"trace","systemLog":true})", {LogLevel::trace, true}},
        {R"({"level":"error"})", {LogLevel::error, false}},
        {R"({"level":"verbose"})", {LogLevel::info, false}},
        {R"({"level":"DEBUG"})", {LogLevel::info, false}},
        {R"({"level":3,"systemLog":1})", {LogLevel::info, false}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(diagnosticsFrom(row.text), row.expected) << row.text;
    }
}

}  // namespace
}  // namespace tovalin::core
