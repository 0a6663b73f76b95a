#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage_test_support.h"
#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/transcription/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins {
namespace {

namespace fs = std::filesystem;
using storage::testing::RawDatabase;
using storage::testing::TemporaryFolder;

struct Declaration {
    std::string_view owner;
    int version;
    std::string_view ddl;
};

// In the order the programs declare them.
const std::vector<Declaration>& declarations() {
    static const std::vector<Declaration> all = {
        {tovalin::collectionsOwner, tovalin::collectionsVersion, tovalin::collectionsDdl},
        {directory::collectionsOwner, directory::collectionsVersion, directory::collectionsDdl},
        {mediastorage::collectionsOwner, mediastorage::collectionsVersion, mediastorage::collectionsDdl},
        {taxonomy::collectionsOwner, taxonomy::collectionsVersion, taxonomy::collectionsDdl},
        {transcription::collectionsOwner, transcription::collectionsVersion, transcription::collectionsDdl},
        {processing::collectionsOwner, processing::collectionsVersion, processing::collectionsDdl},
    };
    return all;
}

// A fresh database file with every plug-in's tables declared through the store.
class PluginTables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.open(file), core::StoreStatus::ok) << store.lastError();
        for (const Declaration& declaration : declarations()) {
            ASSERT_EQ(store.declareCollections(std::string(declaration.owner), declaration.version,
                                               std::string(declaration.ddl)),
                      core::StoreStatus::ok)
                << declaration.owner << ": " << store.lastError();
        }
    }

    TemporaryFolder folder;
    fs::path file = folder.path() / "tovalin.db";
    storage::SqliteStore store;
};

TEST_F(PluginTables, CarryTheContactsCallsAndRecordingsTheStoreKeeps) {
    core::Contact contact;
    contact.name = "Ada";
    contact.number = "+44 20 7946 0000";
    contact.accountAddress = "ada@example.org";
    ASSERT_EQ(store.save(contact), core::StoreStatus::ok) << store.lastError();
    std::vector<core::Contact> contacts;
    ASSERT_EQ(store.contacts(contacts), core::StoreStatus::ok);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].accountAddress, "ada@example.org");

    core::CallRecord call;
    call.startedAt = storage::testing::at(storage::testing::kBase);
    call.direction = core::CallDirection::incoming;
    call.number = "100";
    call.callId = "call-1";
    ASSERT_EQ(store.record(call), core::StoreStatus::ok) << store.lastError();

    core::Recording recording;
    recording.started_at = storage::testing::at(storage::testing::kBase);
    recording.remote_number = "100";
    recording.file_path = "2023/11/14/r.mp3";
    recording.legs.emplace_back().call_id = "call-1";
    recording.stems.emplace_back().call_id = "call-1";
    recording.stems.back().file_path = "2023/11/14/r/call-1.mp3";
    ASSERT_EQ(store.save(recording), core::StoreStatus::ok) << store.lastError();

    core::Transcript transcript;
    transcript.recording_id = recording.id;
    transcript.segments.push_back({});
    transcript.segments[0].text = "une réunion";
    ASSERT_EQ(store.save(transcript), core::StoreStatus::ok) << store.lastError();

    std::vector<core::CallRecord> calls;
    core::CallLogQuery everything;
    everything.limit = 10;
    ASSERT_EQ(store.calls(everything, calls), core::StoreStatus::ok);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].recordingCount, 1);

    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording(recording.id, files), core::StoreStatus::ok) << store.lastError();
    EXPECT_EQ(files, (std::vector<std::string>{"2023/11/14/r.mp3", "2023/11/14/r/call-1.mp3"}));
    core::Recording kept;
    ASSERT_EQ(store.recording(recording.id, kept), core::StoreStatus::ok);
    EXPECT_NE(kept.deleted_at, core::WallTime{});
}

TEST_F(PluginTables, HoldTheirDefaultsReferencesAndUniqueCodes) {
    RawDatabase raw(file);
    ASSERT_EQ(raw.run("PRAGMA foreign_keys = ON;"), SQLITE_OK);

    // Contacts and calls must say what they are; the other tables fill in what is left out.
    EXPECT_NE(raw.run("INSERT INTO contacts (id) VALUES ('c');"), SQLITE_OK);
    EXPECT_NE(raw.run("INSERT INTO calls (id) VALUES ('k');"), SQLITE_OK);
    ASSERT_EQ(raw.run("INSERT INTO recordings (id) VALUES ('r');"), SQLITE_OK) << raw.error();
    EXPECT_EQ(raw.text("SELECT format || ' ' || channels || ' ' || channel_layout || ' ' || source || ' ' || "
                       "direction || ' ' || consent FROM recordings WHERE id = 'r';"),
              "mp3 2 near-far native out announce");

    ASSERT_EQ(raw.run("INSERT INTO recording_calls (recording_id, call_id) VALUES ('r', 'k');"
                      "INSERT INTO recording_stems (id, recording_id) VALUES ('s', 'r');"
                      "INSERT INTO recording_tags (recording_id, tag_code) VALUES ('r', 'billing');"
                      "INSERT INTO red_flags (id, recording_id) VALUES ('f', 'r');"
                      "INSERT INTO access_log (id, recording_id, what) VALUES ('a', 'r', 'created');"
                      "INSERT INTO transcripts (id, recording_id) VALUES ('t', 'r');"
                      "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t', 0, 'café');"
                      "INSERT INTO artifacts (id, recording_id, content) VALUES ('x', 'r', 'summary');"
                      "INSERT INTO automation_runs (automation_id, recording_id) VALUES ('rule', 'r');"
                      "INSERT INTO jobs (id, recording_id) VALUES ('j', 'r');"
                      "INSERT INTO usage_ledger (id, recording_id) VALUES ('u', 'r');"
                      "INSERT INTO code_suggestions (id, code, recording_id) VALUES ('g', 'billing', 'r');"),
              SQLITE_OK)
        << raw.error();
    EXPECT_EQ(raw.number("SELECT at_ms FROM red_flags WHERE id = 'f';"), -1);
    EXPECT_EQ(raw.number("SELECT count(*) FROM transcript_search WHERE transcript_search MATCH 'cafe';"), 1);
    EXPECT_NE(raw.run("INSERT INTO recording_tags (recording_id, tag_code) VALUES ('r', 'billing');"), SQLITE_OK);
    EXPECT_NE(raw.run("INSERT INTO code_suggestions (id, code) VALUES ('g2', 'billing');"), SQLITE_OK);
    EXPECT_NE(raw.run("INSERT INTO transcripts (id, recording_id) VALUES ('t2', 'nowhere');"), SQLITE_OK);

    // Everything about the conversation goes with it; the log, the queue and the ledger stay.
    ASSERT_EQ(raw.run("DELETE FROM recordings WHERE id = 'r';"), SQLITE_OK) << raw.error();
    for (const char* table : {"recording_calls", "recording_stems", "recording_tags", "red_flags", "transcripts",
                              "transcript_segments", "artifacts", "automation_runs"}) {
        EXPECT_EQ(raw.number(std::string("SELECT count(*) FROM ") + table + ";"), 0) << table;
    }
    for (const char* table : {"access_log", "jobs", "usage_ledger", "code_suggestions"}) {
        EXPECT_EQ(raw.number(std::string("SELECT count(*) FROM ") + table + ";"), 1) << table;
    }
    EXPECT_EQ(raw.number("SELECT count(*) FROM transcript_search WHERE transcript_search MATCH 'cafe';"), 0);

    ASSERT_EQ(raw.run("INSERT INTO taxonomy_entries (id, kind, code) VALUES ('e1', 'tag', 'billing');"
                      "INSERT INTO taxonomy_entries (id, kind, code) VALUES ('e2', 'category', 'billing');"),
              SQLITE_OK);
    EXPECT_NE(raw.run("INSERT INTO taxonomy_entries (id, kind, code) VALUES ('e3', 'tag', 'billing');"), SQLITE_OK);
    ASSERT_EQ(raw.run("INSERT INTO prompt_templates (id) VALUES ('p1'), ('p2');"
                      "INSERT INTO prompt_templates (id, code) VALUES ('p3', 'summary');"),
              SQLITE_OK);
    EXPECT_NE(raw.run("INSERT INTO prompt_templates (id, code) VALUES ('p4', 'summary');"), SQLITE_OK);
}

// Each text runs whole again when its owner's version rises.
TEST(PluginTablesDeclaredAgain, ChangeNothingAndIndexWhatWasThereBefore) {
    TemporaryFolder folder;
    RawDatabase raw(folder.path() / "tovalin.db");
    // Artifacts kept before their search index existed.
    ASSERT_EQ(raw.run(std::string(mediastorage::collectionsDdl)), SQLITE_OK) << raw.error();
    ASSERT_EQ(raw.run("INSERT INTO recordings (id) VALUES ('r');"
                      "CREATE TABLE artifacts (id TEXT PRIMARY KEY, recording_id TEXT NOT NULL, content TEXT NOT "
                      "NULL DEFAULT '', kind TEXT NOT NULL DEFAULT 'custom', requested_at INTEGER NOT NULL DEFAULT 0);"
                      "INSERT INTO artifacts (id, recording_id, content) VALUES ('x', 'r', 'quarterly figures');"),
              SQLITE_OK)
        << raw.error();
    for (int round = 0; round < 2; ++round) {
        for (const Declaration& declaration : declarations()) {
            ASSERT_EQ(raw.run(std::string(declaration.ddl)), SQLITE_OK) << declaration.owner << ": " << raw.error();
        }
    }
    EXPECT_EQ(raw.number("SELECT count(*) FROM artifact_search WHERE artifact_search MATCH 'quarterly';"), 1);
    EXPECT_EQ(raw.run("INSERT INTO artifact_search(artifact_search) VALUES ('integrity-check');"), SQLITE_OK)
        << raw.error();
    ASSERT_EQ(raw.run("UPDATE artifacts SET content = 'yearly figures' WHERE id = 'x';"), SQLITE_OK);
    EXPECT_EQ(raw.number("SELECT count(*) FROM artifact_search WHERE artifact_search MATCH 'quarterly';"), 0);
    EXPECT_EQ(raw.number("SELECT count(*) FROM artifact_search WHERE artifact_search MATCH 'yearly';"), 1);
}

}  // namespace
}  // namespace tovalin::plugins
