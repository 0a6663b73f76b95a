#include <gtest/gtest.h>

#include <chrono>

#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using core::UsageEntry;
using core::UsageTotals;
using testing::at;
using testing::kBase;
using testing::RawDatabase;

// The ledger as the processing plug-in declares it.
constexpr const char* kUsageTables =
    "CREATE TABLE IF NOT EXISTS usage_ledger ("
    " id TEXT PRIMARY KEY, at INTEGER NOT NULL DEFAULT 0, provider_id TEXT NOT NULL DEFAULT '',"
    " provider_type TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '',"
    " kind TEXT NOT NULL DEFAULT 'transcribe', job_id TEXT NOT NULL DEFAULT '',"
    " recording_id TEXT NOT NULL DEFAULT '', prompt_tokens INTEGER NOT NULL DEFAULT 0,"
    " answer_tokens INTEGER NOT NULL DEFAULT 0, cost_micros INTEGER NOT NULL DEFAULT 0,"
    " currency TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX IF NOT EXISTS usage_by_time ON usage_ledger(at);"
    "CREATE INDEX IF NOT EXISTS usage_by_recording ON usage_ledger(recording_id);";

class UsageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("processing", 1, kUsageTables), StoreStatus::ok) << store_.lastError();
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    UsageEntry recorded(std::int64_t seconds, std::int64_t cost, const std::string& currency,
                        const std::string& recordingId = "rec") {
        UsageEntry entry;
        entry.at = at(seconds);
        entry.recordingId = recordingId;
        entry.promptTokens = 10;
        entry.answerTokens = 3;
        entry.costMicros = cost;
        entry.currency = currency;
        EXPECT_EQ(store_.recordUsage(entry), StoreStatus::ok) << store_.lastError();
        return entry;
    }

    UsageTotals since(std::int64_t seconds, std::int64_t micros = 0) {
        UsageTotals totals;
        EXPECT_EQ(store_.usageSince(at(seconds, micros), totals), StoreStatus::ok) << store_.lastError();
        return totals;
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(UsageTest, TotalsOverNoRowsAreZeroAndReplaceTheCallersTotals) {
    UsageTotals totals{5, 5, 5, 5, "EUR"};
    ASSERT_EQ(store_.usageSince(at(0), totals), StoreStatus::ok);
    EXPECT_EQ(totals, UsageTotals{});
    totals = UsageTotals{5, 5, 5, 5, "EUR"};
    ASSERT_EQ(store_.usageFor("rec", totals), StoreStatus::ok);
    EXPECT_EQ(totals, UsageTotals{});
}

TEST_F(UsageTest, TheCurrencyIsGivenOnlyWhenExactlyOneOccurs) {
    struct Case {
        const char* name;
        std::vector<std::string> currencies;
        std::string expected;
    };
    const Case cases[] = {
        {"same twice", {"EUR", "EUR"}, "EUR"},
        {"one and an empty one", {"", "EUR"}, "EUR"},
        {"two different", {"EUR", "USD"}, ""},
        {"none", {"", ""}, ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(store_.forgetUsageBefore(at(kBase + 1'000'000)), StoreStatus::ok);
        for (const auto& currency : c.currencies) {
            recorded(kBase, 1'500'000, currency);
        }
        const UsageTotals totals = since(kBase);
        EXPECT_EQ(totals.currency, c.expected) << c.name;
        EXPECT_EQ(totals.uses, 2) << c.name;
        EXPECT_EQ(totals.promptTokens, 20) << c.name;
        EXPECT_EQ(totals.answerTokens, 6) << c.name;
        EXPECT_EQ(totals.costMicros, 3'000'000) << c.name;
    }
}

TEST_F(UsageTest, TheMomentsSecondCountsAsSinceAndIsNotForgotten) {
    recorded(kBase - 1, 1, "EUR");
    recorded(kBase, 2, "EUR");
    recorded(kBase + 1, 4, "EUR");
    EXPECT_EQ(since(kBase, 600'000).costMicros, 6);
    ASSERT_EQ(store_.forgetUsageBefore(at(kBase, 600'000)), StoreStatus::ok);
    EXPECT_EQ(since(0).costMicros, 6);
    // Nothing older is left: forgetting again is still ok.
    ASSERT_EQ(store_.forgetUsageBefore(at(kBase)), StoreStatus::ok);
    EXPECT_EQ(since(0).uses, 2);
}

TEST_F(UsageTest, AnEntryWithoutATimeOrIdIsStampedAndNamed) {
    UsageEntry entry;
    entry.kind = core::JobKind::remove;
    const auto before = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    ASSERT_EQ(store_.recordUsage(entry), StoreStatus::ok) << store_.lastError();
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(entry.id.size(), 36u);
    EXPECT_GE(entry.at, before);
    EXPECT_LE(entry.at, after);

    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT at FROM usage_ledger;"), entry.at.time_since_epoch().count() / 1'000'000);
    EXPECT_EQ(raw.text("SELECT kind FROM usage_ledger;"), "delete");
}

TEST_F(UsageTest, AnEntryIsStoredAsGiven) {
    UsageEntry entry;
    entry.id = "u1";
    entry.at = at(kBase, 250'000);
    entry.providerId = "p";
    entry.providerType = "openai";
    entry.model = "m";
    entry.kind = core::JobKind::generate;
    entry.jobId = "j";
    entry.recordingId = "r";
    entry.promptTokens = 2'000'000'000;
    entry.answerTokens = 7;
    entry.costMicros = 9'000'000'000'000;
    entry.currency = "USD";
    ASSERT_EQ(store_.recordUsage(entry), StoreStatus::ok);
    EXPECT_EQ(entry.at, at(kBase, 250'000));
    RawDatabase raw(file());
    EXPECT_EQ(raw.text("SELECT id || '|' || at || '|' || provider_id || '|' || provider_type || '|' || model || '|' "
                       "|| kind || '|' || job_id || '|' || recording_id || '|' || prompt_tokens || '|' || "
                       "answer_tokens || '|' || cost_micros || '|' || currency FROM usage_ledger;"),
              "u1|1700000000|p|openai|m|generate|j|r|2000000000|7|9000000000000|USD");
}

TEST_F(UsageTest, ARepeatedIdFailsAndKeepsTheFirstEntry) {
    UsageEntry entry = recorded(kBase, 5, "EUR");
    entry.costMicros = 99;
    EXPECT_EQ(store_.recordUsage(entry), StoreStatus::failed);
    EXPECT_EQ(since(0).costMicros, 5);
}

TEST_F(UsageTest, TotalsForARecordingCountOnlyItsEntries) {
    recorded(kBase, 1, "EUR", "a");
    recorded(kBase, 2, "USD", "a");
    recorded(kBase, 4, "EUR", "b");
    UsageTotals totals;
    ASSERT_EQ(store_.usageFor("a", totals), StoreStatus::ok);
    EXPECT_EQ(totals.uses, 2);
    EXPECT_EQ(totals.costMicros, 3);
    EXPECT_EQ(totals.currency, "");
    ASSERT_EQ(store_.usageFor("' OR 1 = 1 --", totals), StoreStatus::ok);
    EXPECT_EQ(totals.uses, 0);
}

TEST_F(UsageTest, AFailedTotalLeavesTheCallersTotals) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("DROP TABLE usage_ledger;"), SQLITE_OK);
    UsageTotals totals{1, 2, 3, 4, "EUR"};
    EXPECT_EQ(store_.usageSince(at(0), totals), StoreStatus::failed);
    EXPECT_EQ(store_.usageFor("a", totals), StoreStatus::failed);
    EXPECT_EQ(totals, (UsageTotals{1, 2, 3, 4, "EUR"}));
}

TEST_F(UsageTest, AClosedStoreIsUnavailable) {
    store_.close();
    UsageEntry entry;
    UsageTotals totals;
    EXPECT_EQ(store_.recordUsage(entry), StoreStatus::unavailable);
    EXPECT_EQ(store_.usageSince(at(0), totals), StoreStatus::unavailable);
    EXPECT_EQ(store_.usageFor("a", totals), StoreStatus::unavailable);
    EXPECT_EQ(store_.forgetUsageBefore(at(0)), StoreStatus::unavailable);
}

}  // namespace
}  // namespace tovalin::storage
