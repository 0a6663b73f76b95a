#include "tovalin/core/settings/outward_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(TelemetryModeText, GivesEachModesTextAndBasicOtherwise) {
    struct Row {
        TelemetryMode mode;
        std::string text;
    };
    const std::vector<Row> rows = {
        {TelemetryMode::basic, "basic"},
        {TelemetryMode::extended, "extended"},
        {TelemetryMode::off, "off"},
        {static_cast<TelemetryMode>(3), "basic"},
        {static_cast<TelemetryMode>(-1), "basic"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.mode), row.text) << static_cast<int>(row.mode);
    }
}

TEST(TelemetryModeText, EveryModeCanBeChosen) {
    EXPECT_EQ(static_cast<std::int32_t>(TelemetryMode::basic), 0);
    EXPECT_EQ(static_cast<std::int32_t>(TelemetryMode::extended), 1);
    EXPECT_EQ(static_cast<std::int32_t>(TelemetryMode::off), 2);
    for (auto mode : {TelemetryMode::basic, TelemetryMode::extended, TelemetryMode::off}) {
        EXPECT_EQ(parseTelemetryMode(toString(mode)), mode);
    }
}

// An unknown or empty text is nobody's choice, so it never widens what is shared.
TEST(TelemetryModeText, ParsesOffAndExtendedAndReadsEverythingElseAsBasic) {
    struct Row {
        std::string text;
        TelemetryMode mode;
    };
    const std::vector<Row> rows = {
        {"off", TelemetryMode::off},
        {"basic", TelemetryMode::basic},
        {"extended", TelemetryMode::extended},
        {"", TelemetryMode::basic},
        {"Off", TelemetryMode::basic},
        {"OFF", TelemetryMode::basic},
        {"Extended", TelemetryMode::basic},
        {" extended", TelemetryMode::basic},
        {"extended ", TelemetryMode::basic},
        {"extendedly", TelemetryMode::basic},
        {"none", TelemetryMode::basic},
        {"1", TelemetryMode::basic},
        {std::string("extended\0", 9), TelemetryMode::basic},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseTelemetryMode(row.text), row.mode) << '"' << row.text << '"';
    }
}

TEST(HttpMethodText, GivesGetForGetAndPostForEveryOtherValue) {
    struct Row {
        HttpMethod method;
        std::string text;
    };
    const std::vector<Row> rows = {
        {HttpMethod::get, "GET"},
        {HttpMethod::post, "POST"},
        {static_cast<HttpMethod>(2), "POST"},
        {static_cast<HttpMethod>(-1), "POST"},
    };
    EXPECT_EQ(static_cast<std::int32_t>(HttpMethod::get), 0);
    EXPECT_EQ(static_cast<std::int32_t>(HttpMethod::post), 1);
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.method), row.text) << static_cast<int>(row.method);
    }
}

TEST(HttpMethodText, ParsesAllUpperOrAllLowerCaseOnly) {
    struct Row {
        std::string text;
        std::optional<HttpMethod> method;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"GET", HttpMethod::get},
        {"get", HttpMethod::get},
        {"POST", HttpMethod::post},
        {"post", HttpMethod::post},
        {"Get", std::nullopt},
        {"gET", std::nullopt},
        {"Post", std::nullopt},
        {"posT", std::nullopt},
        {"", std::nullopt},
        {"PUT", std::nullopt},
        {" GET", std::nullopt},
        {"GET ", std::nullopt},
        {"GETS", std::nullopt},
        {"0", std::nullopt},
    };
    // clang-format on
    for (const auto& row : rows) {
        EXPECT_EQ(parseHttpMethod(row.text), row.method) << '"' << row.text << '"';
    }
}

TEST(RenamedPlaceholders, ReplacesTheOlderNamesInSquareBracketsOnly) {
    struct Row {
        std::string templateText;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"", ""},
        {"no placeholders at all", "no placeholders at all"},
        {"[accountId]", "[account_id]"},
        {"[at]", "[event_ts]"},
        {"[duration]", "[duration_s]"},
        {"[answeredBy]", "[answered_by]"},
        {"[seanceId]", "[seance_id]"},
        {"Call on [accountId] at [at] lasted [duration] s",
         "Call on [account_id] at [event_ts] lasted [duration_s] s"},
        {"[at][at] and [at]", "[event_ts][event_ts] and [event_ts]"},
        {"{\"seance\":\"[seanceId]\",\"by\":\"[answeredBy]\",\"who\":\"[caller]\"}",
         "{\"seance\":\"[seance_id]\",\"by\":\"[answered_by]\",\"who\":\"[caller]\"}"},
        // The current names and every other placeholder stay as they are.
        {"[account_id] [event_ts] [duration_s] [answered_by] [seance_id]",
         "[account_id] [event_ts] [duration_s] [answered_by] [seance_id]"},
        {"[AT] [ at ] [accountid] [Duration] [seance]", "[AT] [ at ] [accountid] [Duration] [seance]"},
        // Only a whole bracketed name counts.
        {"accountId at duration", "accountId at duration"},
        {"[at", "[at"},
        {"at]", "at]"},
        {"[[at]]", "[[event_ts]]"},
        {"[durationX] [xduration]", "[durationX] [xduration]"},
        {"\xD0\x97\xD0\xB2\xD0\xBE\xD0\xBD\xD0\xBE\xD0\xBA [accountId] \xE2\x80\x94 [at]",
         "\xD0\x97\xD0\xB2\xD0\xBE\xD0\xBD\xD0\xBE\xD0\xBA [account_id] \xE2\x80\x94 [event_ts]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(renamedPlaceholders(row.templateText), row.expected) << '"' << row.templateText << '"';
    }
}

TEST(RenamedPlaceholders, RenamingTwiceChangesNothingMore) {
    const std::string once = renamedPlaceholders("[accountId] [at] [duration] [answeredBy] [seanceId]");
    EXPECT_EQ(renamedPlaceholders(once), once);
}

}  // namespace
}  // namespace tovalin::core
