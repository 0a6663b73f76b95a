#pragma once

// The tables as the media storage, transcription and processing plug-ins declare them.
namespace tovalin::storage::testing {

inline constexpr const char* kRecordingTables =
    "CREATE TABLE IF NOT EXISTS recordings ("
    " id TEXT PRIMARY KEY, source TEXT NOT NULL DEFAULT 'native', account_id TEXT NOT NULL DEFAULT '',"
    " direction TEXT NOT NULL DEFAULT 'outgoing', started_at INTEGER NOT NULL DEFAULT 0,"
    " duration_ms INTEGER NOT NULL DEFAULT 0, party_count INTEGER NOT NULL DEFAULT 0,"
    " remote_number TEXT NOT NULL DEFAULT '', number_key TEXT NOT NULL DEFAULT '',"
    " remote_uri TEXT NOT NULL DEFAULT '', remote_name TEXT NOT NULL DEFAULT '',"
    " file_path TEXT NOT NULL DEFAULT '', format TEXT NOT NULL DEFAULT 'mp3',"
    " sample_rate INTEGER NOT NULL DEFAULT 0, channels INTEGER NOT NULL DEFAULT 2,"
    " channel_layout TEXT NOT NULL DEFAULT 'near-far', bytes INTEGER NOT NULL DEFAULT 0,"
    " has_gaps INTEGER NOT NULL DEFAULT 0, consent TEXT NOT NULL DEFAULT 'announce',"
    " consent_at INTEGER NOT NULL DEFAULT 0, pinned INTEGER NOT NULL DEFAULT 0,"
    " category_code TEXT NOT NULL DEFAULT '', super_summary TEXT NOT NULL DEFAULT '',"
    " content_language TEXT NOT NULL DEFAULT '', red_flag_count INTEGER NOT NULL DEFAULT 0,"
    " transcript_count INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL DEFAULT 0,"
    " updated_at INTEGER NOT NULL DEFAULT 0, deleted_at INTEGER NOT NULL DEFAULT 0,"
    " score INTEGER NOT NULL DEFAULT 0, title TEXT NOT NULL DEFAULT '', unfinished INTEGER NOT NULL DEFAULT 0,"
    " seance_id TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS recording_calls ("
    " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE, call_id TEXT NOT NULL,"
    " joined_ms INTEGER NOT NULL DEFAULT 0, left_ms INTEGER NOT NULL DEFAULT 0,"
    " remote_number TEXT NOT NULL DEFAULT '', number_key TEXT NOT NULL DEFAULT '',"
    " remote_uri TEXT NOT NULL DEFAULT '', remote_name TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY (recording_id, call_id));"
    "CREATE TABLE IF NOT EXISTS recording_stems ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
    " call_id TEXT NOT NULL DEFAULT '', file_path TEXT NOT NULL DEFAULT '', offset_ms INTEGER NOT NULL DEFAULT 0,"
    " duration_ms INTEGER NOT NULL DEFAULT 0, bytes INTEGER NOT NULL DEFAULT 0,"
    " remote_number TEXT NOT NULL DEFAULT '', remote_name TEXT NOT NULL DEFAULT '',"
    " dropped_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS access_log ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL DEFAULT '', what TEXT NOT NULL DEFAULT '',"
    " detail TEXT NOT NULL DEFAULT '', at INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS recording_tags ("
    " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE, tag_code TEXT NOT NULL,"
    " source TEXT NOT NULL DEFAULT 'llm', artifact_id TEXT NOT NULL DEFAULT '',"
    " created_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (recording_id, tag_code));"
    "CREATE TABLE IF NOT EXISTS red_flags ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
    " artifact_id TEXT NOT NULL DEFAULT '', flag_code TEXT NOT NULL DEFAULT '',"
    " severity TEXT NOT NULL DEFAULT 'medium', evidence TEXT NOT NULL DEFAULT '',"
    " at_ms INTEGER NOT NULL DEFAULT -1, dismissed INTEGER NOT NULL DEFAULT 0,"
    " created_at INTEGER NOT NULL DEFAULT 0);";

inline constexpr const char* kTranscriptTables =
    "CREATE TABLE IF NOT EXISTS transcripts ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL DEFAULT '', provider_id TEXT NOT NULL DEFAULT '',"
    " provider_type TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '',"
    " requested_language TEXT NOT NULL DEFAULT '', detected_language TEXT NOT NULL DEFAULT '',"
    " status TEXT NOT NULL DEFAULT 'queued', is_primary INTEGER NOT NULL DEFAULT 0,"
    " requested_at INTEGER NOT NULL DEFAULT 0, completed_at INTEGER NOT NULL DEFAULT 0,"
    " error TEXT NOT NULL DEFAULT '', word_count INTEGER NOT NULL DEFAULT 0, audio_ms INTEGER NOT NULL DEFAULT 0,"
    " cost_micros INTEGER NOT NULL DEFAULT 0, raw_path TEXT NOT NULL DEFAULT '',"
    " source TEXT NOT NULL DEFAULT 'batch');"
    "CREATE TABLE IF NOT EXISTS transcript_segments ("
    " transcript_id TEXT NOT NULL, ordinal INTEGER NOT NULL, start_ms INTEGER NOT NULL DEFAULT 0,"
    " end_ms INTEGER NOT NULL DEFAULT 0, voice TEXT NOT NULL DEFAULT '', speaker TEXT NOT NULL DEFAULT '',"
    " text TEXT NOT NULL DEFAULT '', edited_text TEXT NOT NULL DEFAULT '', confidence REAL NOT NULL DEFAULT 0,"
    " words TEXT NOT NULL DEFAULT '', PRIMARY KEY (transcript_id, ordinal));"
    "CREATE VIRTUAL TABLE IF NOT EXISTS transcript_search USING fts5(text, content='transcript_segments',"
    " content_rowid='rowid', tokenize='unicode61 remove_diacritics 2');"
    "CREATE TRIGGER IF NOT EXISTS transcript_segments_indexed AFTER INSERT ON transcript_segments BEGIN"
    " INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text); END;"
    "CREATE TRIGGER IF NOT EXISTS transcript_segments_unindexed AFTER DELETE ON transcript_segments BEGIN"
    " INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, old.text); END;"
    "CREATE TRIGGER IF NOT EXISTS transcript_segments_reindexed AFTER UPDATE ON transcript_segments BEGIN"
    " INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, old.text);"
    " INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text); END;";

// The processing tables the recordings' deletion and filters touch, without the artifacts' search.
inline constexpr const char* kProcessingTables =
    "CREATE TABLE IF NOT EXISTS artifacts ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL DEFAULT '', status TEXT NOT NULL DEFAULT 'queued',"
    " content TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS code_suggestions ("
    " id TEXT PRIMARY KEY, kind TEXT NOT NULL DEFAULT 'category', code TEXT NOT NULL DEFAULT '',"
    " recording_id TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS usage_ledger ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL DEFAULT '', cost_micros INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS automation_runs ("
    " automation_id TEXT NOT NULL, recording_id TEXT NOT NULL, fired_at INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (automation_id, recording_id));";

inline constexpr const char* kArtifactSearch =
    "CREATE VIRTUAL TABLE IF NOT EXISTS artifact_search USING fts5(content, content='artifacts',"
    " content_rowid='rowid', tokenize='unicode61 remove_diacritics 2');"
    "CREATE TRIGGER IF NOT EXISTS artifacts_indexed AFTER INSERT ON artifacts BEGIN"
    " INSERT INTO artifact_search(rowid, content) VALUES (new.rowid, new.content); END;"
    "CREATE TRIGGER IF NOT EXISTS artifacts_unindexed AFTER DELETE ON artifacts BEGIN"
    " INSERT INTO artifact_search(artifact_search, rowid, content) VALUES ('delete', old.rowid, old.content); END;";

}  // namespace tovalin::storage::testing
