#include "tovalin/core/settings/settings_groups_recording.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

RecordingSettings changed(void (*change)(RecordingSettings&)) {
    RecordingSettings settings;
    change(settings);
    return settings;
}

TEST(RecordingPolicyText, TextsRoundTripAndOutsideValuesAreNever) {
    for (auto policy : {RecordingPolicy::never, RecordingPolicy::ask, RecordingPolicy::always,
                        RecordingPolicy::theseAccounts}) {
        EXPECT_EQ(parseRecordingPolicy(toString(policy)), policy);
    }
    EXPECT_EQ(toString(RecordingPolicy::theseAccounts), "these-accounts");
    EXPECT_EQ(toString(static_cast<RecordingPolicy>(9)), "never");
    EXPECT_EQ(toString(static_cast<RecordingPolicy>(-1)), "never");
    EXPECT_EQ(parseRecordingPolicy("Always"), std::nullopt);
    EXPECT_EQ(parseRecordingPolicy("these_accounts"), std::nullopt);
    EXPECT_EQ(parseRecordingPolicy(""), std::nullopt);
}

TEST(RecordingText, UnusableTextsReadAsTheDefaults) {
    for (const std::string text : {"", "null", "15", "true", "\"always\"", "[]", R"([{"policy":"always"}])",
                                   "not json", "{", "/*c*/{}"}) {
        EXPECT_EQ(recordingFrom(text), RecordingSettings{}) << text;
    }
}

TEST(RecordingText, DefaultsAreWrittenAsOneFlatObjectWithKeysInByteOrder) {
    EXPECT_EQ(asText(RecordingSettings{}),
              R"({"accounts":[],"announcement":"","consent":"announce","dropStemsAfterDays":0,)"
              R"("freeSpaceFloorMegabytes":500,"keepNotices":false,"keepStems":true,"library":"",)"
              R"("maxAgeDays":0,"maxSizeMegabytes":0,"policy":"never","toneIntervalSeconds":15})");
}

TEST(RecordingText, RecordsInRangeRoundTrip) {
    const std::vector<RecordingSettings> records = {
        RecordingSettings{},
        {RecordingPolicy::theseAccounts,
         {"account-1", "", "account-3"},
         ConsentPosture::tone,
         "/home/u/announce \"en\".wav",
         5,
         true,
         false,
         "/media/recordings",
         3650,
         4000000,
         3650,
         100},
        {RecordingPolicy::ask, {}, ConsentPosture::silent, "", 120, false, true, "", 1, 1, 1, 100000},
        {RecordingPolicy::always,
         {"account-2"},
         ConsentPosture::announce,
         "a.wav",
         60,
         true,
         true,
         "",
         30,
         2048,
         7,
         750},
    };
    for (const auto& record : records) {
        EXPECT_EQ(recordingFrom(asText(record)), record) << asText(record);
    }
}

TEST(RecordingText, ReadsEachMemberAndHoldsNumbersToTheirRanges) {
    struct Row {
        std::string text;
        RecordingSettings expected;
    };
    const std::vector<Row> rows = {
        {R"({"consent":"confirm"})", changed([](auto& s) { s.consent = ConsentPosture::silent; })},
        {R"({"consent":"tone"})", changed([](auto& s) { s.consent = ConsentPosture::tone; })},
        {R"({"consent":"TONE"})", {}},
        {R"({"consent":1})", {}},
        {R"({"policy":"always"})", changed([](auto& s) { s.policy = RecordingPolicy::always; })},
        {R"({"policy":"sometimes"})", {}},
        {R"({"toneIntervalSeconds":3})", changed([](auto& s) { s.toneIntervalSeconds = 5; })},
        {R"({"toneIntervalSeconds":500})", changed([](auto& s) { s.toneIntervalSeconds = 120; })},
        {R"({"toneIntervalSeconds":30.99})", changed([](auto& s) { s.toneIntervalSeconds = 30; })},
        {R"({"toneIntervalSeconds":"30"})", {}},
        {R"({"freeSpaceFloorMegabytes":50})", changed([](auto& s) { s.freeSpaceFloorMegabytes = 100; })},
        {R"({"freeSpaceFloorMegabytes":200000})",
         changed([](auto& s) { s.freeSpaceFloorMegabytes = 100000; })},
        {R"({"maxSizeMegabytes":-1})", {}},
        {R"({"maxSizeMegabytes":4000001})", changed([](auto& s) { s.maxSizeMegabytes = 4000000; })},
        {R"({"maxAgeDays":-7,"dropStemsAfterDays":99999})",
         changed([](auto& s) { s.dropStemsAfterDays = 3650; })},
        {R"({"maxAgeDays":18446744073709551615})", changed([](auto& s) { s.maxAgeDays = 3650; })},
        {R"({"maxAgeDays":-1e999})", {}},
        {R"({"accounts":[7,"account-1",null,"account-2",{"id":"x"}]})", changed([](auto& s) {
             s.accounts = {"account-1", "account-2"};
         })},
        {R"({"accounts":"account-1"})", {}},
        {R"({"keepStems":false,"keepNotices":true,"library":"/srv/rec","announcement":"n.wav"})",
         changed([](auto& s) {
             s.keepStems = false;
             s.keepNotices = true;
             s.library = "/srv/rec";
             s.announcement = "n.wav";
         })},
        {R"({"keepStems":0,"keepNotices":"yes","library":1,"announcement":null})", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(recordingFrom(row.text), row.expected) << row.text;
    }
}

TEST(RecordingPolicyFor, TheseAccountsMatchesWholeIdsOnly) {
    RecordingSettings settings;
    settings.policy = RecordingPolicy::theseAccounts;
    settings.accounts = {"account-1", "account-3"};
    struct Row {
        std::string id;
        RecordingPolicy expected;
    };
    const std::vector<Row> rows = {
        {"account-1", RecordingPolicy::always}, {"account-3", RecordingPolicy::always},
        {"account-2", RecordingPolicy::never},  {"Account-1", RecordingPolicy::never},
        {"account-10", RecordingPolicy::never}, {"account-", RecordingPolicy::never},
        {"", RecordingPolicy::never},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(recordingPolicyFor(settings, row.id), row.expected) << row.id;
    }
    settings.accounts.emplace_back();
    EXPECT_EQ(recordingPolicyFor(settings, ""), RecordingPolicy::always);
}

TEST(RecordingPolicyFor, OtherPoliciesHoldForEveryAccount) {
    RecordingSettings settings;
    settings.accounts = {"account-1"};
    for (auto policy : {RecordingPolicy::never, RecordingPolicy::ask, RecordingPolicy::always}) {
        settings.policy = policy;
        EXPECT_EQ(recordingPolicyFor(settings, "account-1"), policy);
        EXPECT_EQ(recordingPolicyFor(settings, "account-2"), policy);
    }
    settings.policy = static_cast<RecordingPolicy>(9);
    EXPECT_EQ(recordingPolicyFor(settings, "account-1"), RecordingPolicy::never);
}

TEST(ConsentFor, AccountsOwnPostureWinsAndOtherwiseTheGroupsHolds) {
    RecordingSettings settings;
    settings.consent = ConsentPosture::tone;
    struct Row {
        std::string accountConsent;
        ConsentPosture expected;
    };
    const std::vector<Row> rows = {
        {"", ConsentPosture::tone},         {"confirm", ConsentPosture::confirm},
        {"silent", ConsentPosture::silent}, {"announce", ConsentPosture::announce},
        {"Confirm", ConsentPosture::tone},  {"beep", ConsentPosture::tone},
    };
    for (const auto& row : rows) {
        AccountConfig account;
        account.consent = row.accountConsent;
        EXPECT_EQ(consentFor(settings, account), row.expected) << row.accountConsent;
    }
}

}  // namespace
}  // namespace tovalin::core
