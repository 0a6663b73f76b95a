#include <gtest/gtest.h>

#include <chrono>

#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::ProviderConfig;
using core::ProviderKind;
using core::StoreStatus;
using testing::at;
using testing::kBase;
using testing::RawDatabase;

// The provider table as the transcription plug-in declares it.
constexpr const char* kProviderTables =
    "CREATE TABLE IF NOT EXISTS providers ("
    " id TEXT PRIMARY KEY, kind TEXT NOT NULL DEFAULT 'asr', type TEXT NOT NULL DEFAULT '',"
    " name TEXT NOT NULL DEFAULT '', endpoint TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '',"
    " region TEXT NOT NULL DEFAULT '', params TEXT NOT NULL DEFAULT '', has_secret INTEGER NOT NULL DEFAULT 0,"
    " enabled INTEGER NOT NULL DEFAULT 1, is_default INTEGER NOT NULL DEFAULT 0,"
    " created_at INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL DEFAULT 0,"
    " in_price_micros INTEGER NOT NULL DEFAULT 0, out_price_micros INTEGER NOT NULL DEFAULT 0,"
    " currency TEXT NOT NULL DEFAULT '', read_timeout_seconds INTEGER NOT NULL DEFAULT 0,"
    " realtime_endpoint TEXT NOT NULL DEFAULT '', is_realtime_default INTEGER NOT NULL DEFAULT 0,"
    " realtime_model TEXT NOT NULL DEFAULT '', realtime_price_micros INTEGER NOT NULL DEFAULT 0,"
    " language TEXT NOT NULL DEFAULT '', models_seen TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX IF NOT EXISTS providers_by_kind ON providers(kind, created_at);";

class ProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("transcription", 1, kProviderTables), StoreStatus::ok)
            << store_.lastError();
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    ProviderConfig saved(const std::string& id, ProviderKind kind, std::int64_t created, bool isDefault = false,
                         bool isRealtimeDefault = false) {
        ProviderConfig provider;
        provider.id = id;
        provider.kind = kind;
        provider.name = "provider " + id;
        provider.created_at = at(created);
        provider.is_default = isDefault;
        provider.is_realtime_default = isRealtimeDefault;
        EXPECT_EQ(store_.save(provider), StoreStatus::ok) << store_.lastError();
        return provider;
    }

    ProviderConfig read(const std::string& id) {
        ProviderConfig provider;
        EXPECT_EQ(store_.provider(id, provider), StoreStatus::ok) << id;
        return provider;
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(ProvidersTest, ANewProviderGetsAnIdAndTimesAndEveryFieldComesBack) {
    ProviderConfig provider;
    provider.kind = ProviderKind::llm;
    provider.type = "openai";
    provider.name = "Writer's desk";
    provider.endpoint = "https://example.invalid/v1";
    provider.model = "m-1";
    provider.region = "eu";
    provider.params = {{"temperature", "0.2"}, {"quote", "it's \"x\""}};
    provider.in_price_micros = 2'500'000;
    provider.out_price_micros = 10'000'000'000;
    provider.currency = "EUR";
    provider.read_timeout_seconds = 90;
    provider.has_secret = true;
    provider.enabled = false;
    provider.realtime_endpoint = "wss://example.invalid/rt";
    provider.language = "de";
    provider.realtime_model = "rt-1";
    provider.realtime_price_micros = 42;
    provider.models_seen = {"m-1", "m-2"};

    const auto before = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    ASSERT_EQ(store_.save(provider), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(provider.id.size(), 36u);
    EXPECT_GE(provider.created_at, before);
    EXPECT_EQ(provider.updated_at, provider.created_at);

    ProviderConfig stored = read(provider.id);
    // The table keeps whole seconds.
    EXPECT_EQ(stored.created_at, std::chrono::time_point_cast<std::chrono::seconds>(provider.created_at));
    stored.created_at = provider.created_at;
    stored.updated_at = provider.updated_at;
    EXPECT_EQ(stored, provider);
}

TEST_F(ProvidersTest, TheRowSaysOnlyWhetherASecretIsHeld) {
    ProviderConfig provider = saved("a", ProviderKind::asr, kBase);
    provider.has_secret = true;
    ASSERT_EQ(store_.save(provider), StoreStatus::ok);
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT has_secret FROM providers WHERE id = 'a';"), 1);
    EXPECT_TRUE(read("a").has_secret);
}

TEST_F(ProvidersTest, ANewDefaultClearsTheOtherDefaultsOfItsKindOnly) {
    saved("asr-1", ProviderKind::asr, kBase, true);
    saved("llm-1", ProviderKind::llm, kBase, true);
    saved("asr-2", ProviderKind::asr, kBase + 1, true);
    EXPECT_FALSE(read("asr-1").is_default);
    EXPECT_TRUE(read("asr-2").is_default);
    EXPECT_TRUE(read("llm-1").is_default);
}

TEST_F(ProvidersTest, ARealtimeDefaultClearsOnlyTheRealtimeMarksOfItsKind) {
    saved("asr-1", ProviderKind::asr, kBase, true, true);
    saved("llm-1", ProviderKind::llm, kBase, false, true);
    saved("asr-2", ProviderKind::asr, kBase + 1, false, true);
    const ProviderConfig first = read("asr-1");
    EXPECT_TRUE(first.is_default);
    EXPECT_FALSE(first.is_realtime_default);
    EXPECT_TRUE(read("asr-2").is_realtime_default);
    EXPECT_TRUE(read("llm-1").is_realtime_default);
}

TEST_F(ProvidersTest, AnUnknownIdIsInsertedWithThatId) {
    saved("chosen-id", ProviderKind::llm, kBase);
    EXPECT_EQ(read("chosen-id").kind, ProviderKind::llm);
}

TEST_F(ProvidersTest, SavingAgainKeepsTheStoredCreationTime) {
    ProviderConfig provider = saved("a", ProviderKind::asr, kBase);
    provider.created_at = at(kBase + 500);
    provider.name = "renamed";
    ASSERT_EQ(store_.save(provider), StoreStatus::ok);
    const ProviderConfig stored = read("a");
    EXPECT_EQ(stored.created_at, at(kBase));
    EXPECT_EQ(stored.name, "renamed");
}

TEST_F(ProvidersTest, TheDefaultIsTheOldestEnabledMarkedProviderOfTheKind) {
    ProviderConfig out;
    out.name = "untouched";
    EXPECT_EQ(store_.defaultProvider(ProviderKind::asr, out), StoreStatus::missing);
    EXPECT_EQ(out.name, "untouched");

    ProviderConfig only = saved("only", ProviderKind::asr, kBase, true);
    only.enabled = false;
    ASSERT_EQ(store_.save(only), StoreStatus::ok);
    saved("other", ProviderKind::asr, kBase + 1);
    EXPECT_EQ(store_.defaultProvider(ProviderKind::asr, out), StoreStatus::missing);

    // Marks set behind the store's back: the oldest wins.
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("UPDATE providers SET is_default = 1, enabled = 1;"), SQLITE_OK);
    ASSERT_EQ(store_.defaultProvider(ProviderKind::asr, out), StoreStatus::ok);
    EXPECT_EQ(out.id, "only");
    EXPECT_EQ(store_.defaultProvider(ProviderKind::llm, out), StoreStatus::missing);
}

TEST_F(ProvidersTest, ListingAppendsTheKindsProvidersOldestFirst) {
    saved("b", ProviderKind::asr, kBase + 2);
    saved("a", ProviderKind::asr, kBase + 2);
    saved("c", ProviderKind::asr, kBase + 1);
    saved("llm", ProviderKind::llm, kBase);
    std::vector<ProviderConfig> found;
    ASSERT_EQ(store_.providers(ProviderKind::asr, found), StoreStatus::ok);
    ASSERT_EQ(store_.providers(ProviderKind::asr, found), StoreStatus::ok);
    std::vector<std::string> ids;
    for (const auto& provider : found) {
        ids.push_back(provider.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b", "c", "a", "b"}));
}

TEST_F(ProvidersTest, AnUnknownKindTextReadsAsSpeechRecognition) {
    saved("a", ProviderKind::llm, kBase);
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("UPDATE providers SET kind = 'oracle';"), SQLITE_OK);
    EXPECT_EQ(read("a").kind, ProviderKind::asr);
}

TEST_F(ProvidersTest, AMissingProviderLeavesTheRecordAsItWas) {
    ProviderConfig out;
    out.name = "untouched";
    EXPECT_EQ(store_.provider("' OR 1 = 1 --", out), StoreStatus::missing);
    EXPECT_EQ(out.name, "untouched");
}

TEST_F(ProvidersTest, RemovingForgetsTheRowOnce) {
    saved("a", ProviderKind::asr, kBase);
    EXPECT_EQ(store_.removeProvider("a"), StoreStatus::ok);
    EXPECT_EQ(store_.removeProvider("a"), StoreStatus::missing);
}

TEST_F(ProvidersTest, AFailedSaveLeavesNoTransactionOpen) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("CREATE TRIGGER refuse BEFORE INSERT ON providers BEGIN SELECT RAISE(ABORT, 'no'); END;"),
              SQLITE_OK);
    ProviderConfig provider;
    EXPECT_EQ(store_.save(provider), StoreStatus::failed);
    EXPECT_EQ(raw.run("BEGIN IMMEDIATE; COMMIT;"), SQLITE_OK) << raw.error();
}

TEST_F(ProvidersTest, AClosedStoreIsUnavailable) {
    store_.close();
    ProviderConfig provider;
    std::vector<ProviderConfig> list;
    EXPECT_EQ(store_.save(provider), StoreStatus::unavailable);
    EXPECT_EQ(store_.providers(ProviderKind::asr, list), StoreStatus::unavailable);
    EXPECT_EQ(store_.provider("a", provider), StoreStatus::unavailable);
    EXPECT_EQ(store_.defaultProvider(ProviderKind::asr, provider), StoreStatus::unavailable);
    EXPECT_EQ(store_.removeProvider("a"), StoreStatus::unavailable);
}

}  // namespace
}  // namespace tovalin::storage
