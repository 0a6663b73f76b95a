#include "migration_steps.h"

#include <array>

#include "statement.h"

namespace tovalin::storage {

bool hasTable(sqlite3* handle, std::string_view table) {
    Statement statement(handle, "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? LIMIT 1;");
    if (!statement.ready()) {
        return false;
    }
    statement.bindText(1, table);
    return statement.step() == SQLITE_ROW;
}

bool hasColumn(sqlite3* handle, std::string_view table, std::string_view column) {
    // The table name is bound as the table-valued function's argument, never written into the text.
    Statement statement(handle, "SELECT 1 FROM pragma_table_info(?) WHERE name = ? LIMIT 1;");
    if (!statement.ready()) {
        return false;
    }
    statement.bindText(1, table);
    statement.bindText(2, column);
    return statement.step() == SQLITE_ROW;
}

namespace {

// The full-text index of the segments with prefix indexes, so that the prefix terms every search
// holds read one list instead of merging the lists of every word they begin.
constexpr const char* kPrefixedTranscriptSearch =
    "DROP TABLE transcript_search;"
    "CREATE VIRTUAL TABLE transcript_search USING fts5(text, content='transcript_segments', content_rowid='rowid',"
    " tokenize='unicode61 remove_diacritics 2', prefix='1 2 3');"
    "INSERT INTO transcript_search(transcript_search) VALUES ('rebuild');";

// The call log's case-folded names and numbers under a trigram index, so that the free text finds
// its few calls without folding every row; the dialled numbers' keys, which the text matches through
// the address book; and the time in ascending order.
constexpr const char* kCallSearch =
    "CREATE VIRTUAL TABLE call_search USING fts5(name, number, tokenize='trigram');"
    "CREATE TRIGGER call_search_indexed AFTER INSERT ON calls BEGIN"
    " INSERT INTO call_search(rowid, name, number) VALUES (new.rowid, casefold(new.name), casefold(new.number)); END;"
    "CREATE TRIGGER call_search_unindexed AFTER DELETE ON calls BEGIN"
    " DELETE FROM call_search WHERE rowid = old.rowid; END;"
    "CREATE TRIGGER call_search_reindexed AFTER UPDATE OF name, number ON calls BEGIN"
    " DELETE FROM call_search WHERE rowid = old.rowid;"
    " INSERT INTO call_search(rowid, name, number) VALUES (new.rowid, casefold(new.name), casefold(new.number)); END;"
    "INSERT INTO call_search(rowid, name, number) SELECT rowid, casefold(name), casefold(number) FROM calls;"
    "CREATE INDEX IF NOT EXISTS calls_by_dialed_key ON calls(numberkey(dialed_number));"
    // Read backwards it gives the history's own order, the newest first and the later row first within
    // a second, with no sorting.
    "CREATE INDEX IF NOT EXISTS calls_by_time_and_row ON calls(started_at);";

// The address book's case-folded names under a trigram index, which the call log's free text reads.
constexpr const char* kContactSearch =
    "CREATE VIRTUAL TABLE contact_search USING fts5(name, tokenize='trigram');"
    "CREATE TRIGGER contact_search_indexed AFTER INSERT ON contacts BEGIN"
    " INSERT INTO contact_search(rowid, name) VALUES (new.rowid, casefold(new.name)); END;"
    "CREATE TRIGGER contact_search_unindexed AFTER DELETE ON contacts BEGIN"
    " DELETE FROM contact_search WHERE rowid = old.rowid; END;"
    "CREATE TRIGGER contact_search_reindexed AFTER UPDATE OF name ON contacts BEGIN"
    " DELETE FROM contact_search WHERE rowid = old.rowid;"
    " INSERT INTO contact_search(rowid, name) VALUES (new.rowid, casefold(new.name)); END;"
    "INSERT INTO contact_search(rowid, name) SELECT rowid, casefold(name) FROM contacts;";

bool transcriptSearchLacksPrefixes(sqlite3* handle) {
    if (!hasTable(handle, "transcript_segments")) {
        return false;
    }
    Statement statement(handle, "SELECT instr(lower(sql), 'prefix') FROM sqlite_master WHERE name = 'transcript_search';");
    return statement.ready() && statement.step() == SQLITE_ROW && statement.int64(0) == 0;
}

bool callsLackSearch(sqlite3* handle) { return hasTable(handle, "calls") && !hasTable(handle, "call_search"); }

bool contactsLackSearch(sqlite3* handle) {
    return hasTable(handle, "contacts") && !hasTable(handle, "contact_search");
}

constexpr std::array<MigrationStep, 3> kSearchIndexes{{
    {36, kPrefixedTranscriptSearch, transcriptSearchLacksPrefixes},
    {36, kCallSearch, callsLackSearch},
    {36, kContactSearch, contactsLackSearch},
}};

bool recordingsHaveDigest(sqlite3* handle) { return hasColumn(handle, "recordings", "digest_artifact_id"); }

bool callsLackSeance(sqlite3* handle) { return !hasColumn(handle, "calls", "seance_id"); }

bool recordingsLackSeance(sqlite3* handle) {
    return hasTable(handle, "recordings") && !hasColumn(handle, "recordings", "seance_id");
}

bool templatesLackRealtimeMode(sqlite3* handle) {
    return hasTable(handle, "prompt_templates") && !hasColumn(handle, "prompt_templates", "realtime_mode");
}

bool transcriptsLackSource(sqlite3* handle) {
    return hasTable(handle, "transcripts") && !hasColumn(handle, "transcripts", "source");
}

bool artifactsLackTurns(sqlite3* handle) {
    return hasTable(handle, "artifacts") && !hasColumn(handle, "artifacts", "turn_from");
}

bool providersLackRealtimeEndpoint(sqlite3* handle) {
    return hasTable(handle, "providers") && !hasColumn(handle, "providers", "realtime_endpoint");
}

bool providersLackRealtimeModel(sqlite3* handle) {
    return hasTable(handle, "providers") && !hasColumn(handle, "providers", "realtime_model");
}

bool providersLackRealtimePrice(sqlite3* handle) {
    return hasTable(handle, "providers") && !hasColumn(handle, "providers", "realtime_price_micros");
}

bool providersLackLanguage(sqlite3* handle) {
    return hasTable(handle, "providers") && !hasColumn(handle, "providers", "language");
}

bool templatesLackPosition(sqlite3* handle) {
    return hasTable(handle, "prompt_templates") && !hasColumn(handle, "prompt_templates", "position");
}

bool providersLackModelsSeen(sqlite3* handle) {
    return hasTable(handle, "providers") && !hasColumn(handle, "providers", "models_seen");
}

// Columns are dropped with ALTER TABLE ... DROP COLUMN, which rewrites rows in place: a table rebuild
// would delete the parent rows and, with foreign keys on, cascade into their children.
constexpr std::array<MigrationStep, 37> kSteps{{
    {4, "ALTER TABLE calls ADD COLUMN attempts INTEGER NOT NULL DEFAULT 1;", nullptr},
    {5,
     "CREATE TABLE recordings ("
     " id TEXT PRIMARY KEY,"
     " source TEXT NOT NULL DEFAULT 'native',"
     " account_id TEXT NOT NULL DEFAULT '',"
     " direction TEXT NOT NULL DEFAULT 'outgoing',"
     " started_at INTEGER NOT NULL DEFAULT 0,"
     " duration_ms INTEGER NOT NULL DEFAULT 0,"
     " party_count INTEGER NOT NULL DEFAULT 0,"
     " remote_number TEXT NOT NULL DEFAULT '',"
     " number_key TEXT NOT NULL DEFAULT '',"
     " remote_uri TEXT NOT NULL DEFAULT '',"
     " remote_name TEXT NOT NULL DEFAULT '',"
     " file_path TEXT NOT NULL DEFAULT '',"
     " format TEXT NOT NULL DEFAULT 'mp3',"
     " sample_rate INTEGER NOT NULL DEFAULT 0,"
     " channels INTEGER NOT NULL DEFAULT 2,"
     " channel_layout TEXT NOT NULL DEFAULT 'near-far',"
     " bytes INTEGER NOT NULL DEFAULT 0,"
     " has_gaps INTEGER NOT NULL DEFAULT 0,"
     " consent TEXT NOT NULL DEFAULT 'announce',"
     " consent_at INTEGER NOT NULL DEFAULT 0,"
     " pinned INTEGER NOT NULL DEFAULT 0,"
     " category_code TEXT NOT NULL DEFAULT '',"
     " subcategory_code TEXT NOT NULL DEFAULT '',"
     " super_summary TEXT NOT NULL DEFAULT '',"
     " content_language TEXT NOT NULL DEFAULT '',"
     " red_flag_count INTEGER NOT NULL DEFAULT 0,"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " updated_at INTEGER NOT NULL DEFAULT 0,"
     " deleted_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE recording_calls ("
     " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
     " call_id TEXT NOT NULL,"
     " joined_ms INTEGER NOT NULL DEFAULT 0,"
     " left_ms INTEGER NOT NULL DEFAULT 0,"
     " remote_number TEXT NOT NULL DEFAULT '',"
     " number_key TEXT NOT NULL DEFAULT '',"
     " remote_uri TEXT NOT NULL DEFAULT '',"
     " remote_name TEXT NOT NULL DEFAULT '',"
     " PRIMARY KEY (recording_id, call_id));"
     "CREATE TABLE recording_stems ("
     " id TEXT PRIMARY KEY,"
     " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
     " call_id TEXT NOT NULL DEFAULT '',"
     " file_path TEXT NOT NULL DEFAULT '',"
     " offset_ms INTEGER NOT NULL DEFAULT 0,"
     " duration_ms INTEGER NOT NULL DEFAULT 0,"
     " bytes INTEGER NOT NULL DEFAULT 0,"
     " remote_number TEXT NOT NULL DEFAULT '',"
     " remote_name TEXT NOT NULL DEFAULT '',"
     " dropped_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE access_log ("
     " id TEXT PRIMARY KEY,"
     " recording_id TEXT NOT NULL DEFAULT '',"
     " what TEXT NOT NULL DEFAULT '',"
     " detail TEXT NOT NULL DEFAULT '',"
     " at INTEGER NOT NULL DEFAULT 0);"
     "CREATE INDEX IF NOT EXISTS recordings_by_time ON recordings(started_at DESC);"
     "CREATE INDEX IF NOT EXISTS recordings_by_number ON recordings(number_key);"
     "CREATE INDEX IF NOT EXISTS recording_calls_by_call ON recording_calls(call_id);"
     "CREATE INDEX IF NOT EXISTS recording_stems_by_recording ON recording_stems(recording_id);"
     "CREATE INDEX IF NOT EXISTS access_log_by_recording ON access_log(recording_id, at DESC);"
     "ALTER TABLE calls ADD COLUMN recording_count INTEGER NOT NULL DEFAULT 0;",
     nullptr},
    {6,
     "ALTER TABLE calls ADD COLUMN call_id TEXT NOT NULL DEFAULT '';"
     "CREATE INDEX IF NOT EXISTS calls_by_call ON calls(call_id);",
     nullptr},
    {7,
     "CREATE TABLE providers ("
     " id TEXT PRIMARY KEY,"
     " kind TEXT NOT NULL DEFAULT 'asr',"
     " type TEXT NOT NULL DEFAULT '',"
     " name TEXT NOT NULL DEFAULT '',"
     " endpoint TEXT NOT NULL DEFAULT '',"
     " model TEXT NOT NULL DEFAULT '',"
     " region TEXT NOT NULL DEFAULT '',"
     " params TEXT NOT NULL DEFAULT '',"
     " has_secret INTEGER NOT NULL DEFAULT 0,"
     " enabled INTEGER NOT NULL DEFAULT 1,"
     " is_default INTEGER NOT NULL DEFAULT 0,"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " updated_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE jobs ("
     " id TEXT PRIMARY KEY,"
     " kind TEXT NOT NULL DEFAULT 'transcribe',"
     " recording_id TEXT NOT NULL DEFAULT '',"
     " transcript_id TEXT NOT NULL DEFAULT '',"
     " provider_id TEXT NOT NULL DEFAULT '',"
     " template_id TEXT NOT NULL DEFAULT '',"
     " automation_id TEXT NOT NULL DEFAULT '',"
     " state TEXT NOT NULL DEFAULT 'queued',"
     " attempts INTEGER NOT NULL DEFAULT 0,"
     " next_attempt_at INTEGER NOT NULL DEFAULT 0,"
     " error TEXT NOT NULL DEFAULT '',"
     " priority INTEGER NOT NULL DEFAULT 0,"
     " params TEXT NOT NULL DEFAULT '',"
     " cost_micros INTEGER NOT NULL DEFAULT 0,"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " updated_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE INDEX IF NOT EXISTS providers_by_kind ON providers(kind, created_at);"
     "CREATE INDEX IF NOT EXISTS jobs_runnable ON jobs(state, next_attempt_at, priority DESC, created_at);"
     "CREATE INDEX IF NOT EXISTS jobs_by_recording ON jobs(recording_id);",
     nullptr},
    {8,
     "CREATE TABLE transcripts ("
     " id TEXT PRIMARY KEY,"
     " recording_id TEXT NOT NULL DEFAULT '',"
     " provider_id TEXT NOT NULL DEFAULT '',"
     " provider_type TEXT NOT NULL DEFAULT '',"
     " model TEXT NOT NULL DEFAULT '',"
     " requested_language TEXT NOT NULL DEFAULT '',"
     " detected_language TEXT NOT NULL DEFAULT '',"
     " status TEXT NOT NULL DEFAULT 'queued',"
     " is_primary INTEGER NOT NULL DEFAULT 0,"
     " requested_at INTEGER NOT NULL DEFAULT 0,"
     " completed_at INTEGER NOT NULL DEFAULT 0,"
     " error TEXT NOT NULL DEFAULT '',"
     " word_count INTEGER NOT NULL DEFAULT 0,"
     " audio_ms INTEGER NOT NULL DEFAULT 0,"
     " cost_micros INTEGER NOT NULL DEFAULT 0,"
     " raw_path TEXT NOT NULL DEFAULT '');"
     "CREATE TABLE transcript_segments ("
     " transcript_id TEXT NOT NULL,"
     " ordinal INTEGER NOT NULL,"
     " start_ms INTEGER NOT NULL DEFAULT 0,"
     " end_ms INTEGER NOT NULL DEFAULT 0,"
     " voice TEXT NOT NULL DEFAULT '',"
     " speaker TEXT NOT NULL DEFAULT '',"
     " text TEXT NOT NULL DEFAULT '',"
     " edited_text TEXT NOT NULL DEFAULT '',"
     " confidence REAL NOT NULL DEFAULT 0,"
     " words TEXT NOT NULL DEFAULT '',"
     " PRIMARY KEY (transcript_id, ordinal));"
     "CREATE VIRTUAL TABLE transcript_search USING fts5(text, content='transcript_segments',"
     " content_rowid='rowid', tokenize='unicode61 remove_diacritics 2');"
     "CREATE TRIGGER transcript_segments_indexed AFTER INSERT ON transcript_segments BEGIN"
     " INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text); END;"
     "CREATE TRIGGER transcript_segments_unindexed AFTER DELETE ON transcript_segments BEGIN"
     " INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, old.text); END;"
     "CREATE TRIGGER transcript_segments_reindexed AFTER UPDATE ON transcript_segments BEGIN"
     " INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, old.text);"
     " INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text); END;"
     "CREATE INDEX IF NOT EXISTS transcripts_by_recording ON transcripts(recording_id, requested_at DESC);"
     "ALTER TABLE recordings ADD COLUMN transcript_count INTEGER NOT NULL DEFAULT 0;",
     nullptr},
    {9,
     "CREATE TABLE taxonomy_entries ("
     " id TEXT PRIMARY KEY,"
     " kind TEXT NOT NULL DEFAULT 'category',"
     " code TEXT NOT NULL DEFAULT '',"
     " parent_code TEXT NOT NULL DEFAULT '',"
     " title TEXT NOT NULL DEFAULT '',"
     " description TEXT NOT NULL DEFAULT '',"
     " severity TEXT NOT NULL DEFAULT '',"
     " colour TEXT NOT NULL DEFAULT '',"
     " ordinal INTEGER NOT NULL DEFAULT 0,"
     " built_in INTEGER NOT NULL DEFAULT 0,"
     " retired_at INTEGER NOT NULL DEFAULT 0,"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " updated_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE recording_tags ("
     " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
     " tag_code TEXT NOT NULL,"
     " source TEXT NOT NULL DEFAULT 'llm',"
     " artifact_id TEXT NOT NULL DEFAULT '',"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " PRIMARY KEY (recording_id, tag_code));"
     "CREATE TABLE red_flags ("
     " id TEXT PRIMARY KEY,"
     " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
     " artifact_id TEXT NOT NULL DEFAULT '',"
     " flag_code TEXT NOT NULL DEFAULT '',"
     " severity TEXT NOT NULL DEFAULT 'medium',"
     " evidence TEXT NOT NULL DEFAULT '',"
     " at_ms INTEGER NOT NULL DEFAULT -1,"
     " dismissed INTEGER NOT NULL DEFAULT 0,"
     " created_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE UNIQUE INDEX IF NOT EXISTS taxonomy_by_code ON taxonomy_entries(kind, code);"
     "CREATE INDEX IF NOT EXISTS recording_tags_by_code ON recording_tags(tag_code);"
     "CREATE INDEX IF NOT EXISTS red_flags_by_recording ON red_flags(recording_id);"
     "CREATE INDEX IF NOT EXISTS red_flags_by_code ON red_flags(flag_code);",
     nullptr},
    {10,
     "ALTER TABLE providers ADD COLUMN in_price_micros INTEGER NOT NULL DEFAULT 0;"
     "ALTER TABLE providers ADD COLUMN out_price_micros INTEGER NOT NULL DEFAULT 0;"
     "ALTER TABLE providers ADD COLUMN currency TEXT NOT NULL DEFAULT '';"
     "CREATE TABLE usage_ledger ("
     " id TEXT PRIMARY KEY,"
     " at INTEGER NOT NULL DEFAULT 0,"
     " provider_id TEXT NOT NULL DEFAULT '',"
     " provider_type TEXT NOT NULL DEFAULT '',"
     " model TEXT NOT NULL DEFAULT '',"
     " kind TEXT NOT NULL DEFAULT 'transcribe',"
     " job_id TEXT NOT NULL DEFAULT '',"
     " recording_id TEXT NOT NULL DEFAULT '',"
     " prompt_tokens INTEGER NOT NULL DEFAULT 0,"
     " answer_tokens INTEGER NOT NULL DEFAULT 0,"
     " cost_micros INTEGER NOT NULL DEFAULT 0,"
     " currency TEXT NOT NULL DEFAULT '');"
     "CREATE INDEX IF NOT EXISTS usage_by_time ON usage_ledger(at);"
     "CREATE INDEX IF NOT EXISTS usage_by_recording ON usage_ledger(recording_id);",
     nullptr},
    {11,
     "CREATE TABLE prompt_templates ("
     " id TEXT PRIMARY KEY,"
     " code TEXT NOT NULL DEFAULT '',"
     " name TEXT NOT NULL DEFAULT '',"
     " kind TEXT NOT NULL DEFAULT 'custom',"
     " shape TEXT NOT NULL DEFAULT 'plain',"
     " system TEXT NOT NULL DEFAULT '',"
     " body TEXT NOT NULL DEFAULT '',"
     " language_policy TEXT NOT NULL DEFAULT 'as_spoken',"
     " language TEXT NOT NULL DEFAULT '',"
     " params TEXT NOT NULL DEFAULT '',"
     " built_in INTEGER NOT NULL DEFAULT 0,"
     " enabled INTEGER NOT NULL DEFAULT 1,"
     " version INTEGER NOT NULL DEFAULT 1,"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " updated_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE artifacts ("
     " id TEXT PRIMARY KEY,"
     " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
     " transcript_id TEXT NOT NULL DEFAULT '',"
     " template_id TEXT NOT NULL DEFAULT '',"
     " template_code TEXT NOT NULL DEFAULT '',"
     " template_name TEXT NOT NULL DEFAULT '',"
     " template_version INTEGER NOT NULL DEFAULT 1,"
     " provider_id TEXT NOT NULL DEFAULT '',"
     " provider_type TEXT NOT NULL DEFAULT '',"
     " model TEXT NOT NULL DEFAULT '',"
     " kind TEXT NOT NULL DEFAULT 'custom',"
     " shape TEXT NOT NULL DEFAULT 'plain',"
     " status TEXT NOT NULL DEFAULT 'queued',"
     " content TEXT NOT NULL DEFAULT '',"
     " structured TEXT NOT NULL DEFAULT '',"
     " raw TEXT NOT NULL DEFAULT '',"
     " language TEXT NOT NULL DEFAULT '',"
     " parts INTEGER NOT NULL DEFAULT 1,"
     " requested_at INTEGER NOT NULL DEFAULT 0,"
     " completed_at INTEGER NOT NULL DEFAULT 0,"
     " error TEXT NOT NULL DEFAULT '',"
     " prompt_tokens INTEGER NOT NULL DEFAULT 0,"
     " answer_tokens INTEGER NOT NULL DEFAULT 0,"
     " cost_micros INTEGER NOT NULL DEFAULT 0,"
     " currency TEXT NOT NULL DEFAULT '',"
     " supersedes TEXT NOT NULL DEFAULT '',"
     " superseded INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE code_suggestions ("
     " id TEXT PRIMARY KEY,"
     " kind TEXT NOT NULL DEFAULT 'category',"
     " code TEXT NOT NULL DEFAULT '',"
     " recording_id TEXT NOT NULL DEFAULT '',"
     " artifact_id TEXT NOT NULL DEFAULT '',"
     " seen INTEGER NOT NULL DEFAULT 1,"
     " last_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE UNIQUE INDEX IF NOT EXISTS templates_by_code ON prompt_templates(code) WHERE code <> '';"
     "CREATE INDEX IF NOT EXISTS artifacts_by_recording ON artifacts(recording_id, kind, requested_at DESC);"
     "CREATE UNIQUE INDEX IF NOT EXISTS suggestions_by_code ON code_suggestions(kind, code);",
     nullptr},
    {12,
     "CREATE TABLE automations ("
     " id TEXT PRIMARY KEY,"
     " code TEXT NOT NULL DEFAULT '',"
     " name TEXT NOT NULL DEFAULT '',"
     " enabled INTEGER NOT NULL DEFAULT 1,"
     " ordinal INTEGER NOT NULL DEFAULT 0,"
     " fires_on TEXT NOT NULL DEFAULT 'transcript_finished',"
     " conditions TEXT NOT NULL DEFAULT '',"
     " action TEXT NOT NULL DEFAULT 'generate',"
     " provider_id TEXT NOT NULL DEFAULT '',"
     " template_code TEXT NOT NULL DEFAULT '',"
     " tag_code TEXT NOT NULL DEFAULT '',"
     " built_in INTEGER NOT NULL DEFAULT 0,"
     " created_at INTEGER NOT NULL DEFAULT 0,"
     " updated_at INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE automation_runs ("
     " automation_id TEXT NOT NULL,"
     " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
     " fired_at INTEGER NOT NULL DEFAULT 0,"
     " job_id TEXT NOT NULL DEFAULT '',"
     " PRIMARY KEY (automation_id, recording_id));"
     "CREATE UNIQUE INDEX IF NOT EXISTS automations_by_code ON automations(code) WHERE code <> '';"
     "CREATE INDEX IF NOT EXISTS automation_runs_by_recording ON automation_runs(recording_id);",
     nullptr},
    {13,
     "CREATE TABLE IF NOT EXISTS seeded (    kind      TEXT NOT NULL,    code      TEXT NOT NULL,"
     "    seeded_at INTEGER NOT NULL DEFAULT 0,    PRIMARY KEY (kind, code));"
     "INSERT OR IGNORE INTO seeded (kind, code) SELECT 'taxonomy', kind || '/' || code FROM taxonomy_entries"
     " WHERE built_in <> 0 AND code <> '';"
     "INSERT OR IGNORE INTO seeded (kind, code) SELECT 'template', code FROM prompt_templates"
     " WHERE built_in <> 0 AND code <> '';"
     "INSERT OR IGNORE INTO seeded (kind, code) SELECT 'automation', code FROM automations"
     " WHERE built_in <> 0 AND code <> '';",
     nullptr},
    {14, "ALTER TABLE prompt_templates ADD COLUMN provider_id TEXT NOT NULL DEFAULT '';", nullptr},
    {15, "ALTER TABLE artifacts ADD COLUMN question TEXT NOT NULL DEFAULT '';", nullptr},
    {16, "ALTER TABLE recordings ADD COLUMN score INTEGER NOT NULL DEFAULT 0;", nullptr},
    {17,
     "ALTER TABLE automations DROP COLUMN fires_on;"
     "DELETE FROM automation_runs WHERE automation_id IN (SELECT id FROM automations WHERE built_in <> 0);"
     "DELETE FROM automations WHERE built_in <> 0;"
     "DELETE FROM seeded WHERE kind = 'automation';"
     "DELETE FROM prompt_templates WHERE built_in <> 0 AND code IN ('translation', 'sales-quality-score',"
     " 'sales-quality-notes', 'support-quality-score', 'support-quality-notes');"
     "DELETE FROM seeded WHERE kind = 'template' AND code IN ('translation', 'sales-quality-score',"
     " 'sales-quality-notes', 'support-quality-score', 'support-quality-notes');"
     "UPDATE taxonomy_entries SET title = 'Churn risk' WHERE built_in <> 0 AND code = 'churn-risk';"
     "UPDATE taxonomy_entries SET title = 'Promise made' WHERE built_in <> 0 AND code = 'promise-made';"
     "UPDATE taxonomy_entries SET title = 'Sensitive data' WHERE built_in <> 0 AND code = 'sensitive-data';"
     "UPDATE taxonomy_entries SET title = 'Competitor' WHERE built_in <> 0 AND code = 'competitor';",
     nullptr},
    {18, "UPDATE prompt_templates SET language_policy = 'interface' WHERE built_in <> 0 AND language_policy = 'as_spoken';",
     nullptr},
    {19, "ALTER TABLE prompt_templates ADD COLUMN instructions TEXT NOT NULL DEFAULT '';", nullptr},
    {20, "ALTER TABLE automations DROP COLUMN provider_id;", nullptr},
    {21,
     "ALTER TABLE recordings DROP COLUMN subcategory_code;"
     "ALTER TABLE taxonomy_entries DROP COLUMN parent_code;",
     nullptr},
    {22, "ALTER TABLE recordings ADD COLUMN title TEXT NOT NULL DEFAULT '';", nullptr},
    {23, "ALTER TABLE recordings ADD COLUMN unfinished INTEGER NOT NULL DEFAULT 0;", nullptr},
    {24, "ALTER TABLE providers ADD COLUMN read_timeout_seconds INTEGER NOT NULL DEFAULT 0;", nullptr},
    {25,
     "DELETE FROM red_flags WHERE rowid IN (SELECT rowid FROM (SELECT rowid, ROW_NUMBER() OVER ("
     "PARTITION BY recording_id, flag_code ORDER BY dismissed DESC, created_at DESC, rowid DESC) AS place"
     " FROM red_flags) WHERE place > 1);"
     "UPDATE recordings SET red_flag_count = (SELECT COUNT(*) FROM red_flags"
     " WHERE red_flags.recording_id = recordings.id AND red_flags.dismissed = 0);",
     nullptr},
    {26, "ALTER TABLE recordings DROP COLUMN digest_artifact_id;", recordingsHaveDigest},
    // Each table altered here has its own guard: a file may have one column without the other.
    {27,
     "ALTER TABLE calls ADD COLUMN seance_id TEXT NOT NULL DEFAULT '';"
     "CREATE INDEX IF NOT EXISTS calls_by_seance ON calls(seance_id);",
     callsLackSeance},
    {27,
     "ALTER TABLE recordings ADD COLUMN seance_id TEXT NOT NULL DEFAULT '';"
     "CREATE INDEX IF NOT EXISTS recordings_by_seance ON recordings(seance_id);",
     recordingsLackSeance},
    {28,
     "ALTER TABLE prompt_templates ADD COLUMN realtime_mode TEXT NOT NULL DEFAULT 'subtitles';"
     "ALTER TABLE prompt_templates ADD COLUMN realtime_near INTEGER NOT NULL DEFAULT 0;"
     "ALTER TABLE prompt_templates ADD COLUMN asr_provider_id TEXT NOT NULL DEFAULT '';"
     "ALTER TABLE prompt_templates ADD COLUMN turn_policy TEXT NOT NULL DEFAULT 'provider';",
     templatesLackRealtimeMode},
    {29, "ALTER TABLE transcripts ADD COLUMN source TEXT NOT NULL DEFAULT 'batch';", transcriptsLackSource},
    {29,
     "ALTER TABLE artifacts ADD COLUMN turn_from INTEGER NOT NULL DEFAULT -1;"
     "ALTER TABLE artifacts ADD COLUMN turn_to INTEGER NOT NULL DEFAULT -1;",
     artifactsLackTurns},
    {30,
     "ALTER TABLE providers ADD COLUMN realtime_endpoint TEXT NOT NULL DEFAULT '';"
     "ALTER TABLE providers ADD COLUMN is_realtime_default INTEGER NOT NULL DEFAULT 0;",
     providersLackRealtimeEndpoint},
    {31, "ALTER TABLE providers ADD COLUMN realtime_model TEXT NOT NULL DEFAULT '';", providersLackRealtimeModel},
    {32, "ALTER TABLE providers ADD COLUMN realtime_price_micros INTEGER NOT NULL DEFAULT 0;",
     providersLackRealtimePrice},
    {33, "ALTER TABLE providers ADD COLUMN language TEXT NOT NULL DEFAULT '';", providersLackLanguage},
    {34, "ALTER TABLE prompt_templates ADD COLUMN position INTEGER NOT NULL DEFAULT 0;", templatesLackPosition},
    {35, "ALTER TABLE providers ADD COLUMN models_seen TEXT NOT NULL DEFAULT '';", providersLackModelsSeen},
    kSearchIndexes[0],
    kSearchIndexes[1],
    kSearchIndexes[2],
}};

}  // namespace

std::span<const MigrationStep> migrationSteps() { return kSteps; }

std::span<const MigrationStep> searchIndexSteps() { return kSearchIndexes; }

}  // namespace tovalin::storage
