#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_tables.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using testing::at;
using testing::kBase;
using testing::RawDatabase;

std::int64_t secondsOf(core::WallTime time) { return time.time_since_epoch().count() / 1'000'000; }

class RecordingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("tovalin", 1, testing::kTelephoneTables), StoreStatus::ok);
        ASSERT_EQ(store_.declareCollections("mediastorage", 1, testing::kRecordingTables), StoreStatus::ok)
            << store_.lastError();
        ASSERT_EQ(store_.declareCollections("transcription", 1, testing::kTranscriptTables), StoreStatus::ok)
            << store_.lastError();
        ASSERT_EQ(store_.declareCollections("processing", 1, testing::kProcessingTables), StoreStatus::ok)
            << store_.lastError();
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    core::Recording saved(core::Recording recording) {
        EXPECT_EQ(store_.save(recording), StoreStatus::ok) << store_.lastError();
        return recording;
    }

    core::Recording named(const std::string& id, std::int64_t startedAt) {
        core::Recording recording;
        recording.id = id;
        recording.started_at = at(startedAt);
        recording.remote_number = "+1555" + id;
        recording.file_path = id + ".mp3";
        return recording;
    }

    std::vector<std::string> idsOf(const core::RecordingQuery& query) {
        std::vector<core::Recording> found;
        EXPECT_EQ(store_.recordings(query, found), StoreStatus::ok) << store_.lastError();
        std::vector<std::string> ids;
        for (const auto& recording : found) {
            ids.push_back(recording.id);
        }
        return ids;
    }

    void saveTranscript(const std::string& recordingId, const std::string& text, bool done = true) {
        core::Transcript transcript;
        transcript.recording_id = recordingId;
        transcript.status = done ? core::TranscriptStatus::done : core::TranscriptStatus::running;
        transcript.detected_language = "en";
        core::TranscriptSegment segment;
        segment.text = text;
        transcript.segments.push_back(segment);
        ASSERT_EQ(store_.save(transcript), StoreStatus::ok) << store_.lastError();
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(RecordingsTest, SaveGivesAnIdAndTimesThenUpdatesTheSameRowKeepingItsCountAndCreation) {
    core::Recording recording;
    recording.source = core::RecordingSource::imported;
    recording.account_id = "acc";
    recording.seance_id = "seance";
    recording.direction = core::CallDirection::incoming;
    recording.started_at = at(1'700'000'000);
    recording.duration_ms = 61'000;
    recording.party_count = 3;
    recording.remote_number = "+1 (555) 0100";
    recording.remote_uri = "sip:alice@example.org";
    recording.remote_name = "Alice";
    recording.title = "Quarterly";
    recording.file_path = "a.mp3";
    recording.format = "wav";
    recording.sample_rate = 16000;
    recording.channels = 1;
    recording.channel_layout = "mixed";
    recording.bytes = 4096;
    recording.has_gaps = true;
    recording.unfinished = true;
    recording.consent = core::ConsentPosture::tone;
    recording.consent_at = at(1'700'000'001);
    recording.pinned = true;
    recording.category_code = "sales";
    recording.super_summary = "summary";
    recording.content_language = "de";
    recording.red_flag_count = 2;
    recording.score = -4;
    recording.legs = {{"call-b", 500, 900, "+1555", "sip:b@x", "Bob"}, {"call-a", 0, 0, "+1666", "sip:a@x", "Ann"}};
    recording.stems = {{"", "call-b", "b.wav", 500, 400, 77, "+1555", "Bob", {}}};
    ASSERT_EQ(store_.save(recording), StoreStatus::ok) << store_.lastError();
    ASSERT_FALSE(recording.id.empty());
    ASSERT_FALSE(recording.stems[0].id.empty());
    EXPECT_NE(recording.created_at, core::WallTime{});
    EXPECT_EQ(recording.created_at, recording.updated_at);

    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM recording_stems WHERE id = '" + recording.stems[0].id + "';"), 1);
    EXPECT_EQ(raw.text("SELECT number_key FROM recordings;"), core::numberKey(recording.remote_number));
    ASSERT_EQ(raw.run("UPDATE recordings SET transcript_count = 3;"), SQLITE_OK);

    core::Recording found;
    ASSERT_EQ(store_.recording(recording.id, found), StoreStatus::ok) << store_.lastError();
    core::Recording expected = recording;
    expected.created_at = at(secondsOf(recording.created_at));
    expected.updated_at = at(secondsOf(recording.updated_at));
    expected.transcript_count = 3;
    std::swap(expected.legs[0], expected.legs[1]);  // by joined time
    EXPECT_EQ(found, expected);

    const core::WallTime created = recording.created_at;
    recording.title = "Renamed";
    ASSERT_EQ(store_.save(recording), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(recording.created_at, created);
    ASSERT_EQ(store_.recording(recording.id, found), StoreStatus::ok);
    EXPECT_EQ(found.title, "Renamed");
    EXPECT_EQ(found.transcript_count, 3);
    EXPECT_EQ(found.created_at, expected.created_at);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM recordings;"), 1);
}

TEST_F(RecordingsTest, ASetCreationTimeIsKeptAndAnUnknownIdIsInserted) {
    core::Recording recording = named("chosen", 10);
    recording.created_at = at(5);
    recording = saved(recording);
    EXPECT_EQ(recording.id, "chosen");
    EXPECT_EQ(recording.created_at, at(5));
    EXPECT_GT(recording.updated_at, at(5));
    EXPECT_EQ(idsOf({}), std::vector<std::string>{"chosen"});
}

TEST_F(RecordingsTest, LegsWithTheSameCallFailAndChangeNothing) {
    core::Recording recording = named("r", 10);
    recording.legs = {{"one", 0, 0, "", "", ""}};
    recording = saved(recording);
    recording.title = "changed";
    recording.legs = {{"twice", 0, 0, "", "", ""}, {"twice", 5, 0, "", "", ""}};
    recording.stems = {{"", "twice", "s.wav", 0, 0, 0, "", "", {}}};
    EXPECT_EQ(store_.save(recording), StoreStatus::failed);
    EXPECT_FALSE(store_.lastError().empty());
    core::Recording found;
    ASSERT_EQ(store_.recording("r", found), StoreStatus::ok);
    EXPECT_EQ(found.title, "");
    ASSERT_EQ(found.legs.size(), 1u);
    EXPECT_EQ(found.legs[0].call_id, "one");
    EXPECT_TRUE(found.stems.empty());
}

TEST_F(RecordingsTest, MovingALegRefreshesTheCountOfItsCallBothWays) {
    core::CallRecord call;
    call.callId = "call-1";
    ASSERT_EQ(store_.record(call), StoreStatus::ok) << store_.lastError();
    RawDatabase raw(file());
    const std::string count = "SELECT recording_count FROM calls WHERE call_id = 'call-1';";

    core::Recording first = named("first", 10);
    first.legs = {{"call-1", 0, 0, "", "", ""}};
    first = saved(first);
    EXPECT_EQ(raw.number(count), 1);
    core::Recording second = named("second", 20);
    second.legs = {{"call-1", 0, 0, "", "", ""}};
    second = saved(second);
    EXPECT_EQ(raw.number(count), 2);
    first.legs.clear();
    saved(first);
    EXPECT_EQ(raw.number(count), 1);
    std::vector<std::string> files;
    ASSERT_EQ(store_.removeRecording("second", files), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(raw.number(count), 0);
}

TEST_F(RecordingsTest, AnUnknownOrClosedReadGivesTheDefaultRecord) {
    core::Recording found = named("x", 1);
    EXPECT_EQ(store_.recording("nobody", found), StoreStatus::missing);
    EXPECT_EQ(found, core::Recording{});
    EXPECT_EQ(found.format, "mp3");
    EXPECT_EQ(found.channels, 2);
    EXPECT_EQ(found.channel_layout, "near-far");

    store_.close();
    found = named("x", 1);
    EXPECT_EQ(store_.recording("x", found), StoreStatus::unavailable);
    EXPECT_EQ(found, core::Recording{});
    std::vector<core::Recording> list(2);
    EXPECT_EQ(store_.recordings({}, list), StoreStatus::unavailable);
    EXPECT_TRUE(list.empty());
    std::vector<std::string> files{"keep"};
    EXPECT_EQ(store_.removeRecording("x", files), StoreStatus::unavailable);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(store_.noteAccess("x", core::RecordingAccess::played, ""), StoreStatus::unavailable);
    core::Recording recording;
    EXPECT_EQ(store_.save(recording), StoreStatus::unavailable);
}

TEST_F(RecordingsTest, RemovingListsTheFilesForgetsEverythingAndKeepsATombstone) {
    core::CallRecord call;
    call.callId = "leg";
    ASSERT_EQ(store_.record(call), StoreStatus::ok);
    core::Recording recording = named("gone", 10);
    recording.remote_name = "Secret Name";
    recording.super_summary = "private";
    recording.legs = {{"leg", 0, 0, "", "", ""}};
    recording.stems = {{"s1", "leg", "kept.wav", 0, 0, 0, "", "", {}},
                       {"s2", "leg", "dropped.wav", 10, 0, 0, "", "", at(5)},
                       {"s3", "leg", "", 20, 0, 0, "", "", {}}};
    saved(recording);
    saveTranscript("gone", "hello there");
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("UPDATE transcripts SET raw_path = 'raw/answer.json';"
                      "INSERT INTO recording_tags (recording_id, tag_code) VALUES ('gone', 't');"
                      "INSERT INTO red_flags (id, recording_id, flag_code) VALUES ('f', 'gone', 'x');"
                      "INSERT INTO artifacts (id, recording_id, status) VALUES ('a', 'gone', 'done');"
                      "INSERT INTO code_suggestions (id, recording_id) VALUES ('c', 'gone');"
                      "INSERT INTO usage_ledger (id, recording_id) VALUES ('u', 'gone');"
                      "INSERT INTO automation_runs (automation_id, recording_id) VALUES ('auto', 'gone');"),
              SQLITE_OK)
        << raw.error();

    std::vector<std::string> files{"stale"};
    ASSERT_EQ(store_.removeRecording("gone", files), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(files, (std::vector<std::string>{"gone.mp3", "kept.wav", "raw/answer.json"}));
    EXPECT_TRUE(idsOf({}).empty());
    for (const char* table : {"transcripts", "transcript_segments", "recording_stems", "recording_calls",
                              "recording_tags", "red_flags", "usage_ledger", "code_suggestions", "artifacts",
                              "automation_runs"}) {
        EXPECT_EQ(raw.number(std::string("SELECT COUNT(*) FROM ") + table + ";"), 0) << table;
    }
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_search WHERE transcript_search MATCH 'hello';"), 0);

    core::Recording tombstone;
    ASSERT_EQ(store_.recording("gone", tombstone), StoreStatus::ok);
    EXPECT_NE(tombstone.deleted_at, core::WallTime{});
    EXPECT_EQ(tombstone.remote_name, "");
    EXPECT_EQ(tombstone.super_summary, "");
    EXPECT_EQ(tombstone.file_path, "");
    EXPECT_EQ(tombstone.started_at, at(10));
    EXPECT_EQ(raw.text("SELECT number_key FROM recordings;"), "");

    core::RecordingQuery withDeleted;
    withDeleted.include_deleted = true;
    EXPECT_EQ(idsOf(withDeleted), std::vector<std::string>{"gone"});

    std::vector<core::AccessEntry> log;
    ASSERT_EQ(store_.accessLog("gone", log), StoreStatus::ok);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, core::RecordingAccess::deleted);
    EXPECT_EQ(log[0].detail, "gone.mp3");

    EXPECT_EQ(store_.removeRecording("gone", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    ASSERT_EQ(store_.accessLog("gone", log), StoreStatus::ok);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(store_.removeRecording("nobody", files), StoreStatus::missing);
}

TEST_F(RecordingsTest, RemovingHandsBackTheFilesWhenTheAccessLogCannotBeWritten) {
    core::Recording recording = named("gone", 10);
    recording.stems = {{"s1", "", "gone-leg.wav", 0, 0, 0, "", "", {}}};
    saved(recording);
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("DROP TABLE access_log;"), SQLITE_OK);
    testing::LogCapture capture;

    std::vector<std::string> files;
    ASSERT_EQ(store_.removeRecording("gone", files), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(files, (std::vector<std::string>{"gone.mp3", "gone-leg.wav"}));
    core::Recording tombstone;
    ASSERT_EQ(store_.recording("gone", tombstone), StoreStatus::ok);
    EXPECT_NE(tombstone.deleted_at, core::WallTime{});
    const auto lines = capture.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.level == core::LogLevel::warning && line.component == "storage" &&
               line.message.find("access log") != std::string::npos;
    }));
}

TEST_F(RecordingsTest, SavingAStaleRecordKeepsTheRedFlagCountAndLanguageOthersKept) {
    const core::Recording stale = saved(named("r", 10));
    core::RedFlagHit flag;
    flag.recordingId = "r";
    flag.flagCode = "threat";
    ASSERT_EQ(store_.saveRedFlag(flag), StoreStatus::ok) << store_.lastError();
    saveTranscript("r", "hello there");

    core::Recording renamed = stale;
    renamed.title = "Renamed";
    saved(renamed);
    core::Recording found;
    ASSERT_EQ(store_.recording("r", found), StoreStatus::ok);
    EXPECT_EQ(found.title, "Renamed");
    EXPECT_EQ(found.red_flag_count, 1);
    EXPECT_EQ(found.content_language, "en");
    EXPECT_EQ(found.transcript_count, 1);
}

TEST_F(RecordingsTest, RemovingWorksWhereOtherPluginsDeclaredNothing) {
    testing::TemporaryFolder folder;
    SqliteStore store;
    ASSERT_EQ(store.open(databaseFileIn(folder.path())), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("mediastorage", 1, testing::kRecordingTables), StoreStatus::ok);
    core::Recording recording = named("alone", 1);
    ASSERT_EQ(store.save(recording), StoreStatus::ok) << store.lastError();
    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording("alone", files), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(files, std::vector<std::string>{"alone.mp3"});
}

TEST_F(RecordingsTest, DroppingAudioForgetsTheFileAndTheKeptStems) {
    core::Recording silent = named("silent", 1);
    silent.file_path.clear();
    silent.stems = {{"st", "", "stem.wav", 0, 0, 0, "", "", {}}};
    saved(silent);
    std::vector<std::string> files{"stale"};
    ASSERT_EQ(store_.dropAudio("silent", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    core::Recording found;
    ASSERT_EQ(store_.recording("silent", found), StoreStatus::ok);
    EXPECT_EQ(found.stems[0].dropped_at, core::WallTime{});

    core::Recording loud = named("loud", 2);
    loud.bytes = 99;
    loud.stems = {{"k", "", "k.wav", 0, 0, 0, "", "", {}}, {"d", "", "d.wav", 1, 0, 0, "", "", at(3)}};
    saved(loud);
    ASSERT_EQ(store_.dropAudio("loud", files), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(files, (std::vector<std::string>{"loud.mp3", "k.wav"}));
    ASSERT_EQ(store_.recording("loud", found), StoreStatus::ok);
    EXPECT_EQ(found.file_path, "");
    EXPECT_EQ(found.bytes, 0);
    EXPECT_NE(found.stems[0].dropped_at, core::WallTime{});
    EXPECT_EQ(found.stems[1].dropped_at, at(3));
    EXPECT_EQ(store_.dropAudio("nobody", files), StoreStatus::missing);
}

TEST_F(RecordingsTest, DroppingStemsTwiceListsThemOnlyOnce) {
    core::Recording recording = named("r", 1);
    recording.stems = {{"a", "", "a.wav", 0, 0, 0, "", "", {}}, {"b", "", "", 1, 0, 0, "", "", {}}};
    saved(recording);
    std::vector<std::string> files;
    ASSERT_EQ(store_.dropStems("r", files), StoreStatus::ok) << store_.lastError();
    EXPECT_EQ(files, std::vector<std::string>{"a.wav"});
    ASSERT_EQ(store_.dropStems("r", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    ASSERT_EQ(store_.dropStems("nobody", files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
}

TEST_F(RecordingsTest, TheAccessLogComesNewestFirstAndReadsUnknownActionsAsPlayed) {
    ASSERT_EQ(store_.noteAccess("no-such-row", core::RecordingAccess::exported, "usb"), StoreStatus::ok);
    ASSERT_EQ(store_.noteAccess("other", core::RecordingAccess::created, ""), StoreStatus::ok);
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("INSERT INTO access_log (id, recording_id, what, at) VALUES ('odd', 'other', 'shredded', 1);"),
              SQLITE_OK);
    std::vector<core::AccessEntry> log(3);
    ASSERT_EQ(store_.accessLog("no-such-row", log), StoreStatus::ok);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, core::RecordingAccess::exported);
    EXPECT_EQ(log[0].detail, "usb");
    EXPECT_NE(log[0].at, core::WallTime{});

    ASSERT_EQ(store_.accessLog("", log), StoreStatus::ok);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].recording_id, "other");  // the later of the same second first
    EXPECT_EQ(log[1].recording_id, "no-such-row");
    EXPECT_EQ(log[2].id, "odd");
    EXPECT_EQ(log[2].what, core::RecordingAccess::played);
    EXPECT_EQ(log[2].at, at(1));
}

TEST_F(RecordingsTest, TheListComesNewestFirstWithChildrenTagsAndOpenFlagsInOrder) {
    core::Recording older = named("older", 10);
    older.legs = {{"late", 900, 0, "", "", ""}, {"early", 100, 0, "", "", ""}};
    older.stems = {{"s2", "", "2.wav", 50, 0, 0, "", "", {}}, {"s1", "", "1.wav", 5, 0, 0, "", "", {}}};
    saved(older);
    saved(named("newer", 20));
    saved(named("gone", 30));
    std::vector<std::string> files;
    ASSERT_EQ(store_.removeRecording("gone", files), StoreStatus::ok);
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("INSERT INTO recording_tags (recording_id, tag_code) VALUES ('older', 'zeta'), ('older', 'alpha'),"
                      " ('newer', 'mid');"
                      "INSERT INTO red_flags (id, recording_id, flag_code, dismissed) VALUES ('1', 'older', 'risk', 0),"
                      " ('2', 'older', 'risk', 0), ('3', 'older', 'dismissed', 1), ('4', 'older', 'anger', 0);"),
              SQLITE_OK)
        << raw.error();

    std::vector<core::Recording> list;
    ASSERT_EQ(store_.recordings({}, list), StoreStatus::ok) << store_.lastError();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "newer");
    EXPECT_EQ(list[0].tags, std::vector<std::string>{"mid"});
    EXPECT_EQ(list[1].id, "older");
    EXPECT_EQ(list[1].tags, (std::vector<std::string>{"alpha", "zeta"}));
    EXPECT_EQ(list[1].red_flags, (std::vector<std::string>{"anger", "risk"}));
    ASSERT_EQ(list[1].legs.size(), 2u);
    EXPECT_EQ(list[1].legs[0].call_id, "early");
    ASSERT_EQ(list[1].stems.size(), 2u);
    EXPECT_EQ(list[1].stems[0].id, "s1");

    core::RecordingQuery all;
    all.include_deleted = true;
    EXPECT_EQ(idsOf(all), (std::vector<std::string>{"gone", "newer", "older"}));
    core::RecordingQuery page = all;
    page.limit = 1;
    page.offset = 1;
    EXPECT_EQ(idsOf(page), std::vector<std::string>{"newer"});
    page.limit = 0;
    EXPECT_EQ(idsOf(page).size(), 3u);
    page.limit = -1;
    page.offset = 2;
    EXPECT_EQ(idsOf(page), std::vector<std::string>{"older"});
}

TEST_F(RecordingsTest, TagsOfAListLongerThanOneReadAllLandOnTheirRecordings) {
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 620)"
                      " INSERT INTO recordings (id, started_at) SELECT printf('r%04d', i), i FROM n;"
                      "INSERT INTO recording_tags (recording_id, tag_code) SELECT id, 'tag-' || id FROM recordings;"
                      "INSERT INTO red_flags (id, recording_id, flag_code) SELECT id, id, 'flag-' || id FROM recordings;"),
              SQLITE_OK)
        << raw.error();
    std::vector<core::Recording> list;
    ASSERT_EQ(store_.recordings({}, list), StoreStatus::ok) << store_.lastError();
    ASSERT_EQ(list.size(), 620u);
    for (const auto& recording : list) {
        ASSERT_EQ(recording.tags, std::vector<std::string>{"tag-" + recording.id});
        ASSERT_EQ(recording.red_flags, std::vector<std::string>{"flag-" + recording.id});
    }
}

struct FilterCase {
    const char* label;
    core::RecordingQuery query;
    std::vector<std::string> expected;  // newest first
};

class RecordingFilterTest : public RecordingsTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    void SetUp() override {
        RecordingsTest::SetUp();
        core::Recording a = named("a", 100);
        a.source = core::RecordingSource::external;
        a.direction = core::CallDirection::incoming;
        a.pinned = true;
        a.party_count = 3;
        a.category_code = "sales";
        a.red_flag_count = 1;
        a.legs = {{"call-a", 0, 0, "", "", ""}};
        saved(a);
        core::Recording b = named("b", 200);
        b.party_count = 1;
        saved(b);
        core::Recording c = named("c", 300);
        c.category_code = "support";
        saved(c);
        saveTranscript("a", "words");
        core::Transcript asked;
        asked.recording_id = "c";
        asked.status = core::TranscriptStatus::done;
        asked.requested_language = "fr";
        ASSERT_EQ(store_.save(asked), StoreStatus::ok);
        RawDatabase raw(file());
        ASSERT_EQ(raw.run("INSERT INTO artifacts (id, recording_id, status) VALUES ('x', 'b', 'done'),"
                          " ('y', 'c', 'failed');"
                          "INSERT INTO recording_tags (recording_id, tag_code) VALUES ('b', 'vip');"
                          "INSERT INTO red_flags (id, recording_id, flag_code, dismissed) VALUES"
                          " ('1', 'c', 'risk', 0), ('2', 'a', 'risk', 1);"),
                  SQLITE_OK)
            << raw.error();
    }
};

TEST_P(RecordingFilterTest, SelectsWhatTheFieldSays) { EXPECT_EQ(idsOf(GetParam().query), GetParam().expected); }

FilterCase filter(const char* label, void (*set)(core::RecordingQuery&), std::vector<std::string> expected) {
    core::RecordingQuery query;
    set(query);
    return {label, query, std::move(expected)};
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordingFilterTest,
    ::testing::Values(
        filter("everything", [](core::RecordingQuery&) {}, {"c", "b", "a"}),
        filter("numberKey", [](core::RecordingQuery& q) { q.number_key = core::numberKey("+1555b"); }, {"b"}),
        filter("callId", [](core::RecordingQuery& q) { q.call_id = "call-a"; }, {"a"}),
        filter("source", [](core::RecordingQuery& q) { q.source = core::RecordingSource::external; }, {"a"}),
        filter("from", [](core::RecordingQuery& q) { q.started_from = at(200); }, {"c", "b"}),
        filter("until", [](core::RecordingQuery& q) { q.started_before = at(200); }, {"a"}),
        filter("direction", [](core::RecordingQuery& q) { q.direction = core::CallDirection::incoming; }, {"a"}),
        filter("pinned", [](core::RecordingQuery& q) { q.pinned = true; }, {"a"}),
        filter("unpinned", [](core::RecordingQuery& q) { q.pinned = false; }, {"c", "b"}),
        filter("conference", [](core::RecordingQuery& q) { q.conference = true; }, {"a"}),
        filter("noConference", [](core::RecordingQuery& q) { q.conference = false; }, {"c", "b"}),
        filter("transcribed", [](core::RecordingQuery& q) { q.transcribed = true; }, {"c", "a"}),
        filter("untranscribed", [](core::RecordingQuery& q) { q.transcribed = false; }, {"b"}),
        filter("processed", [](core::RecordingQuery& q) { q.processed = true; }, {"b"}),
        filter("unprocessed", [](core::RecordingQuery& q) { q.processed = false; }, {"c", "a"}),
        filter("detectedLanguage", [](core::RecordingQuery& q) { q.language = "en"; }, {"a"}),
        filter("askedLanguage", [](core::RecordingQuery& q) { q.language = "fr"; }, {"c"}),
        filter("category", [](core::RecordingQuery& q) { q.category_code = "sales"; }, {"a"}),
        filter("tag", [](core::RecordingQuery& q) { q.tag_code = "vip"; }, {"b"}),
        filter("openFlag", [](core::RecordingQuery& q) { q.flag_code = "risk"; }, {"c"}),
        filter("flagged", [](core::RecordingQuery& q) { q.flagged = true; }, {"a"}),
        filter("combined",
               [](core::RecordingQuery& q) {
                   q.pinned = false;
                   q.started_from = at(150);
                   q.category_code = "support";
               },
               {"c"}),
        filter("hostileCategory", [](core::RecordingQuery& q) { q.category_code = "' OR 1=1 --"; }, {}),
        filter("hostileTag", [](core::RecordingQuery& q) { q.tag_code = "vip') OR ('1'='1"; }, {})),
    [](const ::testing::TestParamInfo<FilterCase>& row) { return std::string(row.param.label); });

struct TextCase {
    const char* label;
    std::string text;
    std::vector<std::string> expected;  // sorted
};

class RecordingTextTest : public RecordingsTest, public ::testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override {
        RecordingsTest::SetUp();
        const auto add = [&](const std::string& id, const std::string& name, const std::string& summary) {
            core::Recording recording = named(id, static_cast<std::int64_t>(id.size()));
            recording.remote_number = "+1555" + std::to_string(id.size());
            recording.remote_name = name;
            recording.super_summary = summary;
            saved(recording);
        };
        add("quote", "O'Brien", "");
        add("percent", "100% sure", "");
        add("under", "snake_case", "");
        add("greek", "ΣΟΦΙΑ Παππά", "");
        add("paren", "f(x)", "");
        add("plain", "Plain Name", "a summary; -- with markers /* */");
        add("speech", "", "");
        add("split", "", "");
        add("phrase", "", "");
        core::Recording leg = named("leg", 3);
        leg.legs = {{"c", 0, 0, "+4900", "", "Conference Guest"}};
        saved(leg);
        saveTranscript("speech", "the alphabet betamax story");
        saveTranscript("split", "alphanumeric only");
        core::Transcript second;
        second.recording_id = "split";
        second.status = core::TranscriptStatus::done;
        second.segments = {{0, 0, 0, "", "", "only beta here", "", 0, {}}};
        ASSERT_EQ(store_.save(second), StoreStatus::ok);
        saveTranscript("phrase", "Café au lait, près du \"NEAR\" mot. AND OR NOT text:column ^caret", false);
    }
};

TEST_P(RecordingTextTest, FindsOnlyWhatTheTextSaysAndChangesNothing) {
    core::RecordingQuery query;
    query.text = GetParam().text;
    std::vector<std::string> ids = idsOf(query);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, GetParam().expected) << store_.lastError();
    EXPECT_EQ(idsOf({}).size(), 10u);
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_segments;"), 4);
}

const std::vector<std::string> kAllTexts{"greek", "leg",   "paren",  "percent", "phrase",
                                         "plain", "quote", "speech", "split",   "under"};

INSTANTIATE_TEST_SUITE_P(
    Texts, RecordingTextTest,
    ::testing::Values(
        TextCase{"name", "plain", {"plain"}}, TextCase{"number", "+15555", {"greek", "paren", "plain", "quote", "split", "under"}},
        TextCase{"summary", "summary", {"plain"}}, TextCase{"legName", "guest", {"leg"}},
        TextCase{"legNumber", "+4900", {"leg"}}, TextCase{"greekFolded", "σοφια", {"greek"}},
        // Both prefixes in one segment; in two segments they do not meet.
        TextCase{"prefixesInOneSegment", "alpha beta", {"speech"}},
        TextCase{"phraseInOrder", "\"alphabet betamax\"", {"speech"}},
        TextCase{"phraseOutOfOrder", "\"betamax alphabet\"", {}},
        TextCase{"openPhraseIsOnePrefix", "\"alphabet beta", {"speech"}},
        TextCase{"quoteAfterWordJoins", "alpha\"bet\"", {"speech"}},
        TextCase{"nonPrimaryTranscriptsCount", "lait", {"phrase"}},
        TextCase{"diacriticsIgnored", "cafe pres", {"phrase"}},
        TextCase{"spacesOnlySearchesLikeColumns", "   ", {}}, TextCase{"percentMatchesAny", "%", kAllTexts},
        TextCase{"underscoreMatchesOne", "_", kAllTexts}, TextCase{"percentInside", "0% s", {"percent"}},
        TextCase{"quote", "o'b", {"quote"}}, TextCase{"injection", "'; DROP TABLE recordings; --", {}},
        TextCase{"alwaysTrue", "' OR '1'='1", {}}, TextCase{"semicolonAndComment", "; --", {"plain"}},
        TextCase{"blockComment", "/* */", {"plain"}}, TextCase{"openParen", "f(", {"paren"}},
        TextCase{"closeParen", ")", {"paren"}}, TextCase{"unbalanced", "((alpha", {"speech", "split"}},
        TextCase{"ftsNear", "NEAR", {"phrase"}}, TextCase{"ftsNearCall", "NEAR(alpha beta)", {}},
        TextCase{"ftsOperators", "AND OR NOT", {"phrase"}}, TextCase{"ftsColumnFilter", "text:column", {"phrase"}},
        TextCase{"ftsCaret", "^caret", {"phrase"}}, TextCase{"ftsStar", "alpha*", {"speech", "split"}},
        TextCase{"ftsMinus", "alpha - beta", {"speech"}}, TextCase{"onlyQuotes", "\"\"", {}},
        TextCase{"doubledQuotes", "\"\"\"NEAR\"\"\"", {"phrase"}},
        TextCase{"embeddedNul", std::string("alpha\0beta", 10), {"speech"}},
        TextCase{"badUtf8", "\xff\xfe", {}}, TextCase{"long", std::string(30'000, 'a') + " alpha", {}},
        // Words the tokenizer reduces to nothing drop out of the full-text expression.
        TextCase{"dash", "alphabet \xE2\x80\x94", {"speech"}},
        TextCase{"ellipsis", "alphabet \xE2\x80\xA6", {"speech"}},
        TextCase{"invertedQuestion", "\xC2\xBF alphabet", {"speech"}}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.label); });

TEST_F(RecordingsTest, ATextBeyondSQLitesPatternLimitFailsAsAStatus) {
    saved(named("r", 1));
    core::RecordingQuery query;
    query.text = std::string(200'000, 'a');
    std::vector<core::Recording> found(1);
    EXPECT_EQ(store_.recordings(query, found), StoreStatus::failed);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(idsOf({}).size(), 1u);
}

TEST_F(RecordingsTest, FreeTextSearchesArtifactsWhenTheirIndexExists) {
    saved(named("noted", 1));
    RawDatabase raw(file());
    ASSERT_EQ(raw.run("INSERT INTO artifacts (id, recording_id, status, content) VALUES"
                      " ('before', 'noted', 'done', 'quarterly forecast');"),
              SQLITE_OK);
    core::RecordingQuery query;
    query.text = "forecast";
    EXPECT_TRUE(idsOf(query).empty());
    ASSERT_EQ(store_.declareCollections("processing-search", 1, testing::kArtifactSearch), StoreStatus::ok)
        << store_.lastError();
    ASSERT_EQ(raw.run("INSERT INTO artifacts (id, recording_id, status, content) VALUES"
                      " ('after', 'noted', 'done', 'budget forecast');"),
              SQLITE_OK);
    EXPECT_EQ(idsOf(query), std::vector<std::string>{"noted"});
}

}  // namespace
}  // namespace tovalin::storage
