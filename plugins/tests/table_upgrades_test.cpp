#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "plugin_test_support.h"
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

using core::StoreStatus;
using ::tovalin::storage::SqliteStore;
using ::tovalin::storage::testing::RawDatabase;
using ::tovalin::storage::testing::TemporaryFolder;

// The templates and artifacts as version 1 of the processing tables made them, before the live
// prompter's columns.
constexpr const char* kProcessingVersion1 = R"sql(
CREATE TABLE prompt_templates (
    id TEXT PRIMARY KEY, code TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',
    kind TEXT NOT NULL DEFAULT 'custom', shape TEXT NOT NULL DEFAULT 'plain', system TEXT NOT NULL DEFAULT '',
    body TEXT NOT NULL DEFAULT '', language_policy TEXT NOT NULL DEFAULT 'as_spoken',
    language TEXT NOT NULL DEFAULT '', params TEXT NOT NULL DEFAULT '', built_in INTEGER NOT NULL DEFAULT 0,
    enabled INTEGER NOT NULL DEFAULT 1, version INTEGER NOT NULL DEFAULT 1, created_at INTEGER NOT NULL DEFAULT 0,
    updated_at INTEGER NOT NULL DEFAULT 0, provider_id TEXT NOT NULL DEFAULT '');
CREATE TABLE artifacts (
    id TEXT PRIMARY KEY, recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,
    transcript_id TEXT NOT NULL DEFAULT '', template_id TEXT NOT NULL DEFAULT '',
    template_code TEXT NOT NULL DEFAULT '', template_name TEXT NOT NULL DEFAULT '',
    template_version INTEGER NOT NULL DEFAULT 1, provider_id TEXT NOT NULL DEFAULT '',
    provider_type TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '', kind TEXT NOT NULL DEFAULT 'custom',
    shape TEXT NOT NULL DEFAULT 'plain', status TEXT NOT NULL DEFAULT 'queued', content TEXT NOT NULL DEFAULT '',
    structured TEXT NOT NULL DEFAULT '', raw TEXT NOT NULL DEFAULT '', language TEXT NOT NULL DEFAULT '',
    parts INTEGER NOT NULL DEFAULT 1, requested_at INTEGER NOT NULL DEFAULT 0,
    completed_at INTEGER NOT NULL DEFAULT 0, error TEXT NOT NULL DEFAULT '',
    prompt_tokens INTEGER NOT NULL DEFAULT 0, answer_tokens INTEGER NOT NULL DEFAULT 0,
    cost_micros INTEGER NOT NULL DEFAULT 0, currency TEXT NOT NULL DEFAULT '',
    supersedes TEXT NOT NULL DEFAULT '', superseded INTEGER NOT NULL DEFAULT 0);
INSERT INTO schema_versions (owner, version) VALUES ('processing', 1);
INSERT INTO recordings (id) VALUES ('r');
INSERT INTO prompt_templates (id, code, name, language_policy) VALUES ('kept', 'notes', 'Notes', 'fixed');
INSERT INTO artifacts (id, recording_id, content) VALUES ('a', 'r', 'quarterly figures');
)sql";

// The search index as version 1 of the transcription tables made it: the heard text only.
constexpr std::string_view kHeardTextIndex = R"sql(
CREATE VIRTUAL TABLE IF NOT EXISTS transcript_search USING fts5(
    text, content='transcript_segments', content_rowid='rowid', tokenize='unicode61 remove_diacritics 2');
CREATE TRIGGER IF NOT EXISTS transcript_segments_indexed AFTER INSERT ON transcript_segments BEGIN
    INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text);
END;
CREATE TRIGGER IF NOT EXISTS transcript_segments_unindexed AFTER DELETE ON transcript_segments BEGIN
    INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, old.text);
END;
CREATE TRIGGER IF NOT EXISTS transcript_segments_reindexed AFTER UPDATE ON transcript_segments BEGIN
    INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, old.text);
    INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text);
END;
)sql";

// This build's transcription text with the search index as version 1 had it.
std::string transcriptionVersion1() {
    std::string text(transcription::collectionsDdl);
    const std::size_t from = text.find("-- The index covers");
    const std::size_t to = text.find("CREATE INDEX IF NOT EXISTS providers_by_kind");
    text.replace(from, to - from, kHeardTextIndex);
    return text;
}

void declareAsTheyStand(SqliteStore& store) {
    ASSERT_EQ(store.declareCollections(std::string(tovalin::collectionsOwner), tovalin::collectionsVersion,
                                       std::string(tovalin::collectionsDdl)),
              StoreStatus::ok);
    ASSERT_EQ(store.declareCollections(std::string(mediastorage::collectionsOwner), mediastorage::collectionsVersion,
                                       std::string(mediastorage::collectionsDdl)),
              StoreStatus::ok);
}

TEST(ProcessingTables, AVersionOneFileGainsTheColumnsOfVersionTwo) {
    TemporaryFolder folder;
    const auto file = folder.path() / "tovalin.db";
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    declareAsTheyStand(store);
    {
        RawDatabase raw(file);
        ASSERT_EQ(raw.run(kProcessingVersion1), SQLITE_OK) << raw.error();
    }
    ASSERT_EQ(store.declareCollections(std::string(processing::collectionsOwner), processing::collectionsVersion,
                                       std::string(processing::collectionsDdl), processing::collectionsAdded),
              StoreStatus::ok)
        << store.lastError();

    core::PromptTemplate kept;
    ASSERT_EQ(store.prompt("kept", kept), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(kept.name, "Notes");
    EXPECT_EQ(kept.languagePolicy, core::LanguagePolicy::fixed);
    core::PromptTemplate live;
    live.name = "Live";
    live.position = 3;
    ASSERT_EQ(store.save(live), StoreStatus::ok) << store.lastError();
    core::PromptTemplate read;
    ASSERT_EQ(store.prompt(live.id, read), StoreStatus::ok);
    EXPECT_EQ(read.position, 3);

    core::Artifact artifact;
    ASSERT_EQ(store.artifact("a", artifact), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(artifact.content, "quarterly figures");
    RawDatabase raw(file);
    EXPECT_EQ(raw.number("SELECT turn_from FROM artifacts WHERE id = 'a';"), -1);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM artifact_search WHERE artifact_search MATCH 'quarterly';"), 1);
    EXPECT_EQ(raw.number("SELECT version FROM schema_versions WHERE owner = 'processing';"), 2);

    // Declared again at the same version, nothing runs twice.
    ASSERT_EQ(store.declareCollections(std::string(processing::collectionsOwner), processing::collectionsVersion,
                                       std::string(processing::collectionsDdl), processing::collectionsAdded),
              StoreStatus::ok);
}

TEST(ProcessingTables, ARowWrittenWithoutAPolicyGetsThatOfAFreshTemplate) {
    TemporaryFolder folder;
    RawDatabase raw(folder.path() / "tovalin.db");
    ASSERT_EQ(raw.run(std::string(processing::collectionsDdl)), SQLITE_OK) << raw.error();
    ASSERT_EQ(raw.run("INSERT INTO prompt_templates (id) VALUES ('bare');"), SQLITE_OK);
    EXPECT_EQ(raw.text("SELECT language_policy FROM prompt_templates;"),
              core::toString(core::PromptTemplate{}.languagePolicy));
}

class TranscriptSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.open(file), StoreStatus::ok);
        declareAsTheyStand(store);
    }

    void saveHeardAndEdited() {
        core::Recording recording;
        recording.started_at = ::tovalin::storage::testing::at(::tovalin::storage::testing::kBase);
        ASSERT_EQ(store.save(recording), StoreStatus::ok) << store.lastError();
        core::Transcript transcript;
        transcript.recording_id = recording.id;
        transcript.is_primary = true;
        transcript.status = core::TranscriptStatus::done;
        transcript.segments.resize(2);
        transcript.segments[0].ordinal = 0;
        transcript.segments[0].text = "the parcel is in the depot";
        transcript.segments[1].ordinal = 1;
        transcript.segments[1].text = "call me on monday";
        transcript.segments[1].edited_text = "call me on tuesday";
        ASSERT_EQ(store.save(transcript), StoreStatus::ok) << store.lastError();
        transcriptId = transcript.id;
    }

    std::vector<std::string> snippetsFor(const std::string& words) {
        std::vector<core::TranscriptHit> hits;
        core::TranscriptSearch query;
        query.text = words;
        query.limit = 10;
        EXPECT_EQ(store.search(query, hits), StoreStatus::ok) << store.lastError();
        std::vector<std::string> snippets;
        for (const core::TranscriptHit& hit : hits) {
            snippets.push_back(hit.snippet);
        }
        return snippets;
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "tovalin.db";
    SqliteStore store;
    std::string transcriptId;
};

const std::string kTuesday = "call me on \x02tuesday\x03";

TEST_F(TranscriptSearch, FindsTheTextAsShown) {
    ASSERT_EQ(store.declareCollections(std::string(transcription::collectionsOwner), transcription::collectionsVersion,
                                       std::string(transcription::collectionsDdl)),
              StoreStatus::ok)
        << store.lastError();
    saveHeardAndEdited();
    EXPECT_EQ(snippetsFor("tuesday"), std::vector<std::string>{kTuesday});
    EXPECT_TRUE(snippetsFor("monday").empty());
    EXPECT_EQ(snippetsFor("depot").size(), 1u);

    // Editing, taking back an edit and deleting keep the index in step.
    RawDatabase raw(file);
    ASSERT_EQ(raw.run("UPDATE transcript_segments SET edited_text = 'the parcel is at the door' WHERE ordinal = 0;"
                      "UPDATE transcript_segments SET edited_text = '' WHERE ordinal = 1;"),
              SQLITE_OK)
        << raw.error();
    EXPECT_TRUE(snippetsFor("depot").empty());
    EXPECT_EQ(snippetsFor("door").size(), 1u);
    EXPECT_EQ(snippetsFor("monday").size(), 1u);
    EXPECT_EQ(raw.run("INSERT INTO transcript_search(transcript_search) VALUES ('integrity-check');"), SQLITE_OK)
        << raw.error();
    ASSERT_EQ(raw.run("DELETE FROM transcript_segments;"), SQLITE_OK);
    EXPECT_TRUE(snippetsFor("door").empty());
    EXPECT_EQ(raw.run("INSERT INTO transcript_search(transcript_search) VALUES ('integrity-check');"), SQLITE_OK)
        << raw.error();
}

// A file the command-line phone wrote with the heard-text index: the storage host, declaring this
// build's tables, makes the index cover what was edited, and nothing kept is lost.
TEST_F(TranscriptSearch, AnUpgradedCommandLineDatabaseFindsWhatWasEdited) {
    ASSERT_EQ(store.declareCollections(std::string(transcription::collectionsOwner), 1, transcriptionVersion1()),
              StoreStatus::ok)
        << store.lastError();
    saveHeardAndEdited();
    EXPECT_TRUE(snippetsFor("tuesday").empty());
    store.close();

    storage::StorageHost host;
    host.start(file, [](StoreStatus) {});
    host.declareCollections(std::string(transcription::collectionsOwner), transcription::collectionsVersion,
                            std::string(transcription::collectionsDdl));
    ASSERT_TRUE(testing::drained(host));
    ASSERT_EQ(host.status(), StoreStatus::ok);
    std::vector<core::TranscriptHit> hits;
    core::TranscriptSearch query;
    query.text = "tuesday";
    query.limit = 10;
    ASSERT_EQ(host.transcripts()->search(query, hits), StoreStatus::ok);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].snippet, kTuesday);
    EXPECT_EQ(hits[0].transcript_id, transcriptId);
    query.text = "depot";
    hits.clear();
    ASSERT_EQ(host.transcripts()->search(query, hits), StoreStatus::ok);
    EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace tovalin::plugins
