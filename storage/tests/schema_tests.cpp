#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "migration_steps.h"
#include "recording_tables.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using testing::RawDatabase;

// The shape of the oldest file that is still migrated: the call log and the address book.
constexpr const char* kSchema3 =
    "CREATE TABLE calls (id TEXT PRIMARY KEY, started_at INTEGER NOT NULL DEFAULT 0,"
    " duration_seconds INTEGER NOT NULL DEFAULT 0, direction TEXT NOT NULL DEFAULT 'outgoing',"
    " answered INTEGER NOT NULL DEFAULT 0, end_reason TEXT NOT NULL DEFAULT 'none',"
    " number TEXT NOT NULL DEFAULT '', number_key TEXT NOT NULL DEFAULT '', remote_uri TEXT NOT NULL DEFAULT '',"
    " name TEXT NOT NULL DEFAULT '', account_id TEXT NOT NULL DEFAULT '', account_address TEXT NOT NULL DEFAULT '',"
    " dialed_number TEXT NOT NULL DEFAULT '', auto_answer TEXT NOT NULL DEFAULT 'no');"
    "CREATE INDEX calls_by_time ON calls(started_at DESC);"
    "CREATE INDEX calls_by_number ON calls(number_key);"
    "CREATE TABLE contacts (id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', number TEXT NOT NULL DEFAULT '',"
    " number_key TEXT NOT NULL DEFAULT '', account_id TEXT NOT NULL DEFAULT '',"
    " account_address TEXT NOT NULL DEFAULT '', created_at INTEGER NOT NULL DEFAULT 0,"
    " updated_at INTEGER NOT NULL DEFAULT 0);";

// One row per table that exists at a version; children refer to the recording "r1".
const std::vector<std::pair<std::string, std::string>> kRows{
    {"calls", "INSERT INTO calls (id, number) VALUES ('c1', '+15550100');"},
    {"contacts", "INSERT INTO contacts (id, name) VALUES ('k1', 'Ann');"},
    {"recordings", "INSERT INTO recordings (id) VALUES ('r1');"},
    {"recording_calls", "INSERT INTO recording_calls (recording_id, call_id) VALUES ('r1', 'c1');"},
    {"recording_stems", "INSERT INTO recording_stems (id, recording_id) VALUES ('s1', 'r1');"},
    {"access_log", "INSERT INTO access_log (id, recording_id) VALUES ('a1', 'r1');"},
    {"providers", "INSERT INTO providers (id) VALUES ('p1');"},
    {"jobs", "INSERT INTO jobs (id, recording_id) VALUES ('j1', 'r1');"},
    {"transcripts", "INSERT INTO transcripts (id, recording_id) VALUES ('t1', 'r1');"},
    {"transcript_segments", "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t1', 0, 'hello');"},
    {"taxonomy_entries", "INSERT INTO taxonomy_entries (id, code) VALUES ('e1', 'billing');"},
    {"recording_tags", "INSERT INTO recording_tags (recording_id, tag_code) VALUES ('r1', 'vip');"},
    {"red_flags", "INSERT INTO red_flags (id, recording_id, flag_code) VALUES ('f1', 'r1', 'churn-risk');"},
    {"usage_ledger", "INSERT INTO usage_ledger (id, recording_id) VALUES ('u1', 'r1');"},
    {"prompt_templates", "INSERT INTO prompt_templates (id, code) VALUES ('pt1', 'mine');"},
    {"artifacts", "INSERT INTO artifacts (id, recording_id) VALUES ('ar1', 'r1');"},
    {"code_suggestions", "INSERT INTO code_suggestions (id, code) VALUES ('cs1', 'new-code');"},
    {"automations", "INSERT INTO automations (id, code) VALUES ('au1', 'mine');"},
    {"automation_runs", "INSERT INTO automation_runs (automation_id, recording_id) VALUES ('au1', 'r1');"},
    {"seeded", "INSERT INTO seeded (kind, code) VALUES ('taxonomy', 'category/billing');"},
};

// The columns every table has once a file reached the current schema.
const std::map<std::string, std::vector<std::string>> kCurrentColumns{
    {"calls",
     {"id", "started_at", "duration_seconds", "direction", "answered", "end_reason", "number", "number_key",
      "remote_uri", "name", "account_id", "account_address", "dialed_number", "auto_answer", "attempts",
      "recording_count", "call_id", "seance_id"}},
    {"recordings",
     {"id", "source", "account_id", "direction", "started_at", "duration_ms", "party_count", "remote_number",
      "number_key", "remote_uri", "remote_name", "file_path", "format", "sample_rate", "channels", "channel_layout",
      "bytes", "has_gaps", "consent", "consent_at", "pinned", "category_code", "super_summary", "content_language",
      "red_flag_count", "transcript_count", "created_at", "updated_at", "deleted_at", "score", "title", "unfinished",
      "seance_id"}},
    {"recording_calls",
     {"recording_id", "call_id", "joined_ms", "left_ms", "remote_number", "number_key", "remote_uri", "remote_name"}},
    {"recording_stems",
     {"id", "recording_id", "call_id", "file_path", "offset_ms", "duration_ms", "bytes", "remote_number",
      "remote_name", "dropped_at"}},
    {"access_log", {"id", "recording_id", "what", "detail", "at"}},
    {"providers",
     {"id", "kind", "type", "name", "endpoint", "model", "region", "params", "has_secret", "enabled", "is_default",
      "created_at", "updated_at", "in_price_micros", "out_price_micros", "currency", "read_timeout_seconds",
      "realtime_endpoint", "is_realtime_default", "realtime_model", "realtime_price_micros", "language",
      "models_seen"}},
    {"jobs",
     {"id", "kind", "recording_id", "transcript_id", "provider_id", "template_id", "automation_id", "state", "attempts",
      "next_attempt_at", "error", "priority", "params", "cost_micros", "created_at", "updated_at"}},
    {"transcripts",
     {"id", "recording_id", "provider_id", "provider_type", "model", "requested_language", "detected_language",
      "status", "is_primary", "requested_at", "completed_at", "error", "word_count", "audio_ms", "cost_micros",
      "raw_path", "source"}},
    {"transcript_segments",
     {"transcript_id", "ordinal", "start_ms", "end_ms", "voice", "speaker", "text", "edited_text", "confidence",
      "words"}},
    {"taxonomy_entries",
     {"id", "kind", "code", "title", "description", "severity", "colour", "ordinal", "built_in", "retired_at",
      "created_at", "updated_at"}},
    {"recording_tags", {"recording_id", "tag_code", "source", "artifact_id", "created_at"}},
    {"red_flags",
     {"id", "recording_id", "artifact_id", "flag_code", "severity", "evidence", "at_ms", "dismissed", "created_at"}},
    {"usage_ledger",
     {"id", "at", "provider_id", "provider_type", "model", "kind", "job_id", "recording_id", "prompt_tokens",
      "answer_tokens", "cost_micros", "currency"}},
    {"prompt_templates",
     {"id", "code", "name", "kind", "shape", "system", "body", "language_policy", "language", "params", "provider_id",
      "built_in", "enabled", "version", "created_at", "updated_at", "instructions", "realtime_mode", "realtime_near",
      "asr_provider_id", "turn_policy", "position"}},
    {"artifacts",
     {"id", "recording_id", "transcript_id", "template_id", "template_code", "template_name", "template_version",
      "provider_id", "provider_type", "model", "kind", "shape", "status", "content", "structured", "raw", "language",
      "parts", "requested_at", "completed_at", "error", "prompt_tokens", "answer_tokens", "cost_micros", "currency",
      "supersedes", "superseded", "question", "turn_from", "turn_to"}},
    {"code_suggestions", {"id", "kind", "code", "recording_id", "artifact_id", "seen", "last_at"}},
    {"automations",
     {"id", "code", "name", "enabled", "ordinal", "conditions", "action", "template_code", "tag_code", "built_in",
      "created_at", "updated_at"}},
    {"automation_runs", {"automation_id", "recording_id", "fired_at", "job_id"}},
    {"seeded", {"kind", "code", "seeded_at"}},
};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class SchemaTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    // Builds the file as the builds of that schema left it: the oldest shape, then every step up to it.
    void buildAt(int version, const std::string& beforeSteps = "") {
        RawDatabase raw(file());
        ASSERT_EQ(raw.run("BEGIN;"), SQLITE_OK);
        ASSERT_EQ(raw.run(kSchema3), SQLITE_OK) << raw.error();
        ASSERT_EQ(raw.run(beforeSteps), SQLITE_OK) << raw.error();
        for (const MigrationStep& step : migrationSteps()) {
            if (step.target > version || (step.guard != nullptr && !step.guard(raw.handle()))) {
                continue;
            }
            ASSERT_EQ(raw.run(step.sql), SQLITE_OK) << step.target << ": " << raw.error();
        }
        ASSERT_EQ(raw.run("PRAGMA user_version = " + std::to_string(version) + ";"), SQLITE_OK);
        ASSERT_EQ(raw.run("COMMIT;"), SQLITE_OK);
    }

    void fillEveryTable() {
        RawDatabase raw(file());
        ASSERT_EQ(raw.run("BEGIN;"), SQLITE_OK);
        for (const auto& [table, insert] : kRows) {
            if (hasTable(raw.handle(), table)) {
                ASSERT_EQ(raw.run(insert), SQLITE_OK) << table << ": " << raw.error();
            }
        }
        ASSERT_EQ(raw.run("COMMIT;"), SQLITE_OK);
    }

    std::vector<std::string> columnsOf(const std::string& table) {
        RawDatabase raw(file());
        return raw.column("SELECT name FROM pragma_table_info('" + table + "');");
    }

    testing::TemporaryFolder folder_;
};

TEST_F(SchemaTest, ANewFileHoldsOnlySeededAndLogsNothing) {
    testing::LogCapture log;
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
    RawDatabase raw(file());
    EXPECT_EQ(raw.column("SELECT name FROM sqlite_master ORDER BY name;"),
              (std::vector<std::string>{"seeded", "sqlite_autoindex_seeded_1"}));
    EXPECT_EQ(sorted(columnsOf("seeded")), sorted(kCurrentColumns.at("seeded")));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SchemaTest, AFileAtTheCurrentSchemaOpensWithoutAWrite) {
    {
        SqliteStore store;
        ASSERT_EQ(store.open(file()), StoreStatus::ok);
    }
    const std::string before = testing::fileBytes(file());
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    store.close();
    EXPECT_EQ(testing::fileBytes(file()), before);
}

struct RefusedCase {
    int version;
    const char* text;
};

class RefusedSchemaTest : public SchemaTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSchemaTest, IsRefusedAndLeftUntouched) {
    {
        RawDatabase raw(file());
        ASSERT_EQ(raw.run("CREATE TABLE calls (id TEXT PRIMARY KEY); INSERT INTO calls VALUES ('kept');"
                          "PRAGMA user_version = " +
                          std::to_string(GetParam().version) + ";"),
                  SQLITE_OK);
    }
    const std::string before = testing::fileBytes(file());
    SqliteStore store;
    EXPECT_EQ(store.open(file()), StoreStatus::unsupportedSchema);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.lastError(), GetParam().text);
    EXPECT_EQ(testing::fileBytes(file()), before);
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal"));
}

constexpr const char* kTooOld =
    "database was made by a build older than the first release; delete the file and it will be made again";
constexpr const char* kTooNew = "database schema is newer than this build understands";

INSTANTIATE_TEST_SUITE_P(TooOldOrTooNew, RefusedSchemaTest,
                         ::testing::Values(RefusedCase{1, kTooOld}, RefusedCase{2, kTooOld}, RefusedCase{-1, kTooOld},
                                           RefusedCase{kCurrentSchema + 1, kTooNew}, RefusedCase{1000, kTooNew}));

class MigrationTest : public SchemaTest, public ::testing::WithParamInterface<int> {};

TEST_P(MigrationTest, BringsTheFileToTheCurrentShapeWithoutLosingARow) {
    const int version = GetParam();
    buildAt(version);
    fillEveryTable();
    std::map<std::string, long long> counts;
    {
        RawDatabase raw(file());
        for (const auto& [table, insert] : kRows) {
            if (hasTable(raw.handle(), table)) {
                counts[table] = raw.number("SELECT COUNT(*) FROM " + table + ";");
            }
        }
    }

    testing::LogCapture log;
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
    store.close();

    RawDatabase raw(file());
    for (const auto& [table, count] : counts) {
        EXPECT_EQ(raw.number("SELECT COUNT(*) FROM " + table + ";"), count) << table;
    }
    for (const auto& [table, columns] : kCurrentColumns) {
        if (hasTable(raw.handle(), table)) {
            EXPECT_EQ(sorted(columnsOf(table)), sorted(columns)) << table;
        }
    }
    EXPECT_EQ(raw.text("PRAGMA foreign_key_check;"), "<none>");
    if (counts.contains("transcript_segments")) {
        EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_search WHERE transcript_search MATCH 'hello';"), 1);
        EXPECT_NE(raw.text("SELECT sql FROM sqlite_master WHERE name = 'transcript_search';").find("prefix='1 2 3'"),
                  std::string::npos);
    }
    // The call log's own search index holds the rows the file had.
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM call_search WHERE call_search MATCH '\"5550\"';"), 1);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, core::LogLevel::info);
    EXPECT_EQ(lines[0].component, "storage");
    EXPECT_EQ(lines[0].message, "raising the database from schema " + std::to_string(version) + " to " + std::to_string(kCurrentSchema));
}

INSTANTIATE_TEST_SUITE_P(EveryOlderSchema, MigrationTest, ::testing::Range(3, kCurrentSchema));

TEST_F(SchemaTest, DroppingColumnsKeepsTheRowsThatReferToTheTable) {
    buildAt(20, "");
    {
        RawDatabase raw(file());
        ASSERT_EQ(raw.run("ALTER TABLE recordings ADD COLUMN digest_artifact_id TEXT NOT NULL DEFAULT '';"), SQLITE_OK);
    }
    fillEveryTable();
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    store.close();
    RawDatabase raw(file());
    EXPECT_FALSE(hasColumn(raw.handle(), "recordings", "subcategory_code"));
    EXPECT_FALSE(hasColumn(raw.handle(), "recordings", "digest_artifact_id"));
    EXPECT_FALSE(hasColumn(raw.handle(), "taxonomy_entries", "parent_code"));
    EXPECT_FALSE(hasColumn(raw.handle(), "automations", "provider_id"));
    for (const char* child : {"recording_calls", "recording_stems", "recording_tags", "red_flags", "artifacts",
                              "automation_runs"}) {
        EXPECT_EQ(raw.number(std::string("SELECT COUNT(*) FROM ") + child + ";"), 1) << child;
    }
}

TEST_F(SchemaTest, AFileAt25WithoutTheDigestColumnSkipsItsStep) {
    buildAt(25);
    fillEveryTable();
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    store.close();
    RawDatabase raw(file());
    EXPECT_TRUE(hasColumn(raw.handle(), "recordings", "seance_id"));
    EXPECT_TRUE(hasColumn(raw.handle(), "providers", "models_seen"));
}

// A file may carry the seance column on one table and not on the other.
TEST_F(SchemaTest, TheSeanceStepLooksAtEachTableOnItsOwn) {
    for (const char* table : {"calls", "recordings"}) {
        SCOPED_TRACE(table);
        std::filesystem::remove(file());
        buildAt(26);
        {
            RawDatabase raw(file());
            ASSERT_EQ(raw.run(std::string("ALTER TABLE ") + table +
                              " ADD COLUMN seance_id TEXT NOT NULL DEFAULT 'early';"),
                      SQLITE_OK);
        }
        fillEveryTable();
        SqliteStore store;
        ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
        store.close();
        RawDatabase raw(file());
        EXPECT_TRUE(hasColumn(raw.handle(), "calls", "seance_id"));
        EXPECT_TRUE(hasColumn(raw.handle(), "recordings", "seance_id"));
        EXPECT_EQ(raw.text("SELECT name FROM sqlite_master WHERE name = '" +
                           std::string(std::string(table) == "calls" ? "recordings" : "calls") + "_by_seance';"),
                  std::string(std::string(table) == "calls" ? "recordings" : "calls") + "_by_seance");
    }
}

TEST_F(SchemaTest, AFileAt28RunsBothStepsTo29) {
    buildAt(28);
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    store.close();
    RawDatabase raw(file());
    EXPECT_TRUE(hasColumn(raw.handle(), "transcripts", "source"));
    EXPECT_TRUE(hasColumn(raw.handle(), "artifacts", "turn_from"));
    EXPECT_TRUE(hasColumn(raw.handle(), "artifacts", "turn_to"));
}

TEST_F(SchemaTest, AFailingStepLeavesTheFileAtItsNumberAndNamesTheStep) {
    buildAt(3, "ALTER TABLE calls ADD COLUMN attempts INTEGER NOT NULL DEFAULT 1;");
    fillEveryTable();
    const std::string before = testing::fileBytes(file());
    testing::LogCapture log;
    SqliteStore store;
    EXPECT_EQ(store.open(file()), StoreStatus::failed);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.lastError(), "duplicate column name: attempts");
    RawDatabase raw(file());
    EXPECT_EQ(raw.text("PRAGMA user_version;"), "3");
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM calls;"), 1);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, core::LogLevel::error);
    EXPECT_EQ(lines[1].message, "the step to schema 4 failed: duplicate column name: attempts");
}

TEST_F(SchemaTest, ADeclarationRunsOncePerRaisedVersion) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    const std::string text =
        "CREATE TABLE IF NOT EXISTS runs (n INTEGER);INSERT INTO runs VALUES ((SELECT COUNT(*) FROM runs));";
    EXPECT_EQ(store.declareCollections("processing", 2, text), StoreStatus::ok);
    EXPECT_EQ(store.declareCollections("processing", 2, text), StoreStatus::ok);
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM runs;"), 1);
    EXPECT_EQ(store.declareCollections("processing", 3, text), StoreStatus::ok);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM runs;"), 2);
    EXPECT_EQ(raw.number("SELECT version FROM schema_versions WHERE owner = 'processing';"), 3);
    EXPECT_EQ(store.declareCollections("processing", 1, text), StoreStatus::ok);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM runs;"), 2);
    EXPECT_EQ(raw.number("SELECT version FROM schema_versions WHERE owner = 'processing';"), 3);
    EXPECT_EQ(store.declareCollections("realtime", 0, "CREATE TABLE never (x);"), StoreStatus::ok);
    EXPECT_FALSE(hasTable(raw.handle(), "never"));
}

// The plug-ins declare their tables as they know them; the store's search indexes come with them,
// also when a later version of a declaration puts a table back as it was.
TEST_F(SchemaTest, DeclaredTablesGetTheStoresSearchIndexes) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("tovalin", 1, testing::kTelephoneTables), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("directory", 1, testing::kDirectoryTables), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("mediastorage", 1, testing::kRecordingTables), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("transcription", 1, testing::kTranscriptTables), StoreStatus::ok);
    RawDatabase raw(file());
    for (const char* index : {"call_search", "contact_search", "calls_by_dialed_key", "calls_by_time_and_row",
                              "call_search_indexed", "contact_search_indexed"}) {
        EXPECT_EQ(raw.number(std::string("SELECT COUNT(*) FROM sqlite_master WHERE name = '") + index + "';"), 1)
            << index;
    }
    const auto prefixed = [&] {
        return raw.text("SELECT sql FROM sqlite_master WHERE name = 'transcript_search';").find("prefix='1 2 3'") !=
               std::string::npos;
    };
    EXPECT_TRUE(prefixed());
    const std::string again = std::string("DROP TABLE transcript_search;") + testing::kTranscriptTables;
    ASSERT_EQ(store.declareCollections("transcription", 2, again), StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(prefixed());
    ASSERT_EQ(raw.run("INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t', 0, 'hello');"),
              SQLITE_OK);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_search WHERE transcript_search MATCH 'hel*';"), 1);
}

TEST_F(SchemaTest, AnOwnerNameIsBoundNotWrittenIntoTheText) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    const std::string owner = "x'); DROP TABLE seeded; --";
    EXPECT_EQ(store.declareCollections(owner, 1, "CREATE TABLE IF NOT EXISTS owned (x);"), StoreStatus::ok);
    RawDatabase raw(file());
    EXPECT_TRUE(hasTable(raw.handle(), "seeded"));
    EXPECT_EQ(raw.text("SELECT owner FROM schema_versions;"), owner);
}

TEST_F(SchemaTest, ADeclarationThatFailsHalfwayLeavesNothingBehind) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    EXPECT_EQ(store.declareCollections("directory", 1, "CREATE TABLE first_half (x); CREATE TABLE broken ("),
              StoreStatus::failed);
    EXPECT_FALSE(store.lastError().empty());
    RawDatabase raw(file());
    EXPECT_FALSE(hasTable(raw.handle(), "first_half"));
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM schema_versions WHERE owner = 'directory';"), 0);
}

TEST_F(SchemaTest, RecreateOnANeverOpenedStoreOpensMemory) {
    SqliteStore store;
    EXPECT_EQ(store.recreate(), StoreStatus::ok);
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

// Other connections keep writing into the file that everybody sees, never into an unlinked one.
TEST_F(SchemaTest, RecreateEmptiesTheFileInPlaceWhileOthersHoldIt) {
    SqliteStore first;
    SqliteStore other;
    ASSERT_EQ(first.open(file()), StoreStatus::ok);
    ASSERT_EQ(first.declareCollections("directory", 1, testing::kDirectoryTables), StoreStatus::ok);
    core::Contact old;
    old.name = "Old";
    ASSERT_EQ(first.save(old), StoreStatus::ok);
    ASSERT_EQ(other.open(file()), StoreStatus::ok);
    struct stat before {};
    ASSERT_EQ(::stat(file().c_str(), &before), 0);

    testing::LogCapture log;
    ASSERT_EQ(first.recreate(), StoreStatus::ok) << first.lastError();
    EXPECT_EQ(first.schemaVersion(), kCurrentSchema);
    struct stat after {};
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, core::LogLevel::warning);
    EXPECT_EQ(lines[0].message, "the database was thrown away and made again: " + file().string());

    ASSERT_EQ(other.declareCollections("directory", 1, testing::kDirectoryTables), StoreStatus::ok)
        << other.lastError();
    core::Contact fresh;
    fresh.name = "Fresh";
    ASSERT_EQ(other.save(fresh), StoreStatus::ok) << other.lastError();

    SqliteStore third;
    ASSERT_EQ(third.open(file()), StoreStatus::ok);
    std::vector<core::Contact> contacts;
    ASSERT_EQ(third.contacts(contacts), StoreStatus::ok) << third.lastError();
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].name, "Fresh");
}

TEST_F(SchemaTest, RecreateMakesARefusedOrDamagedFileNew) {
    for (const std::string& content : {std::string(3000, '#'), std::string()}) {
        std::filesystem::remove(file());
        if (content.empty()) {
            RawDatabase raw(file());
            ASSERT_EQ(raw.run("CREATE TABLE future (x); PRAGMA user_version = " + std::to_string(kCurrentSchema + 1) + ";"),
                      SQLITE_OK);
        } else {
            std::ofstream(file(), std::ios::binary) << content;
        }
        SqliteStore store;
        EXPECT_NE(store.open(file()), StoreStatus::ok);
        ASSERT_EQ(store.recreate(), StoreStatus::ok) << store.lastError();
        EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
        store.close();
        RawDatabase raw(file());
        EXPECT_EQ(raw.column("SELECT name FROM sqlite_master WHERE type = 'table';"),
                  std::vector<std::string>{"seeded"});
        EXPECT_EQ(testing::permissionBits(file()), 0600u);
    }
}

// Going back to an older build: what the newer one wrote is moved aside whole, with its journal, and
// said where; the place is taken by an empty file.
TEST_F(SchemaTest, RecreateSetsANewerBuildsFileAsideWhole) {
    {
        // Its journal is kept when it closes, as a crash would leave it.
        RawDatabase raw(file());
        int persist = 1;
        ASSERT_EQ(sqlite3_file_control(raw.handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist), SQLITE_OK);
        ASSERT_EQ(raw.run("PRAGMA journal_mode = WAL;"
                          "CREATE TABLE calls (id TEXT PRIMARY KEY); INSERT INTO calls VALUES ('kept');"
                          "PRAGMA user_version = " +
                          std::to_string(kCurrentSchema + 1) + ";"),
                  SQLITE_OK);
    }
    ASSERT_TRUE(std::filesystem::exists(file().string() + "-wal"));
    {
        SqliteStore store;
        EXPECT_EQ(store.open(file()), StoreStatus::unsupportedSchema);
        testing::LogCapture log;
        ASSERT_EQ(store.recreate(), StoreStatus::ok) << store.lastError();
        EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
        const std::filesystem::path aside = store.setAside();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), file().parent_path());
        EXPECT_TRUE(aside.filename().string().starts_with(file().filename().string() + ".newer-")) << aside;
        EXPECT_TRUE(std::filesystem::exists(aside.string() + "-wal"));
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, core::LogLevel::warning);
        EXPECT_EQ(lines[0].message, "the database a newer build wrote was set aside, untouched, at " + aside.string() +
                                        "; an empty one was made at " + file().string());
        store.close();

        // The newer file reads as it was written, its row still in the journal beside it.
        RawDatabase kept(aside);
        EXPECT_EQ(kept.number("PRAGMA user_version;"), kCurrentSchema + 1);
        EXPECT_EQ(kept.text("SELECT id FROM calls;"), "kept");
    }
    RawDatabase fresh(file());
    EXPECT_EQ(fresh.number("PRAGMA user_version;"), kCurrentSchema);
    EXPECT_EQ(fresh.column("SELECT name FROM sqlite_master WHERE type = 'table';"),
              std::vector<std::string>{"seeded"});

    // A file of this build's own is still emptied in place, and nothing is set aside.
    SqliteStore again;
    ASSERT_EQ(again.open(file()), StoreStatus::ok);
    ASSERT_EQ(again.recreate(), StoreStatus::ok);
    EXPECT_TRUE(again.setAside().empty());
}

}  // namespace
}  // namespace tovalin::storage
