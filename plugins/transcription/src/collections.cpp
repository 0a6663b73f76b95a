#include "tovalin/plugins/transcription/collections.h"

namespace tovalin::plugins::transcription {

// Nothing writes the search index directly, so a segment stored without its triggers would never be
// found: they travel in the same text as the table. Jobs name recordings without a reference and
// outlive them; transcripts and their segments go with their recording.
const std::string_view collectionsDdl = R"sql(
CREATE TABLE IF NOT EXISTS providers (
    id                    TEXT PRIMARY KEY,
    kind                  TEXT NOT NULL DEFAULT 'asr',
    type                  TEXT NOT NULL DEFAULT '',
    name                  TEXT NOT NULL DEFAULT '',
    endpoint              TEXT NOT NULL DEFAULT '',
    model                 TEXT NOT NULL DEFAULT '',
    region                TEXT NOT NULL DEFAULT '',
    params                TEXT NOT NULL DEFAULT '',
    has_secret            INTEGER NOT NULL DEFAULT 0,
    enabled               INTEGER NOT NULL DEFAULT 1,
    is_default            INTEGER NOT NULL DEFAULT 0,
    created_at            INTEGER NOT NULL DEFAULT 0,
    updated_at            INTEGER NOT NULL DEFAULT 0,
    in_price_micros       INTEGER NOT NULL DEFAULT 0,
    out_price_micros      INTEGER NOT NULL DEFAULT 0,
    currency              TEXT NOT NULL DEFAULT '',
    read_timeout_seconds  INTEGER NOT NULL DEFAULT 0,
    realtime_endpoint     TEXT NOT NULL DEFAULT '',
    is_realtime_default   INTEGER NOT NULL DEFAULT 0,
    realtime_model        TEXT NOT NULL DEFAULT '',
    realtime_price_micros INTEGER NOT NULL DEFAULT 0,
    language              TEXT NOT NULL DEFAULT '',
    models_seen           TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS jobs (
    id              TEXT PRIMARY KEY,
    kind            TEXT NOT NULL DEFAULT 'transcribe',
    recording_id    TEXT NOT NULL DEFAULT '',
    transcript_id   TEXT NOT NULL DEFAULT '',
    provider_id     TEXT NOT NULL DEFAULT '',
    template_id     TEXT NOT NULL DEFAULT '',
    automation_id   TEXT NOT NULL DEFAULT '',
    state           TEXT NOT NULL DEFAULT 'queued',
    attempts        INTEGER NOT NULL DEFAULT 0,
    next_attempt_at INTEGER NOT NULL DEFAULT 0,
    error           TEXT NOT NULL DEFAULT '',
    priority        INTEGER NOT NULL DEFAULT 0,
    params          TEXT NOT NULL DEFAULT '',
    cost_micros     INTEGER NOT NULL DEFAULT 0,
    created_at      INTEGER NOT NULL DEFAULT 0,
    updated_at      INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS transcripts (
    id                 TEXT PRIMARY KEY,
    recording_id       TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,
    provider_id        TEXT NOT NULL DEFAULT '',
    provider_type      TEXT NOT NULL DEFAULT '',
    model              TEXT NOT NULL DEFAULT '',
    requested_language TEXT NOT NULL DEFAULT '',
    detected_language  TEXT NOT NULL DEFAULT '',
    status             TEXT NOT NULL DEFAULT 'queued',
    is_primary         INTEGER NOT NULL DEFAULT 0,
    requested_at       INTEGER NOT NULL DEFAULT 0,
    completed_at       INTEGER NOT NULL DEFAULT 0,
    error              TEXT NOT NULL DEFAULT '',
    word_count         INTEGER NOT NULL DEFAULT 0,
    audio_ms           INTEGER NOT NULL DEFAULT 0,
    cost_micros        INTEGER NOT NULL DEFAULT 0,
    raw_path           TEXT NOT NULL DEFAULT '',
    source             TEXT NOT NULL DEFAULT 'batch'
);
CREATE TABLE IF NOT EXISTS transcript_segments (
    transcript_id TEXT NOT NULL REFERENCES transcripts(id) ON DELETE CASCADE,
    ordinal       INTEGER NOT NULL,
    start_ms      INTEGER NOT NULL DEFAULT 0,
    end_ms        INTEGER NOT NULL DEFAULT 0,
    voice         TEXT NOT NULL DEFAULT '',
    speaker       TEXT NOT NULL DEFAULT '',
    text          TEXT NOT NULL DEFAULT '',
    edited_text   TEXT NOT NULL DEFAULT '',
    confidence    REAL NOT NULL DEFAULT 0,
    words         TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (transcript_id, ordinal)
);
-- The index covers each segment as a reader sees it: the edited text where there is one, else the
-- text as heard. A file declared at version 1 indexed the heard text only, so the index and its
-- triggers are made again from the view.
CREATE VIEW IF NOT EXISTS transcript_shown AS
    SELECT rowid AS segment_row, CASE WHEN edited_text <> '' THEN edited_text ELSE text END AS text
    FROM transcript_segments;
DROP TRIGGER IF EXISTS transcript_segments_indexed;
DROP TRIGGER IF EXISTS transcript_segments_unindexed;
DROP TRIGGER IF EXISTS transcript_segments_reindexed;
DROP TABLE IF EXISTS transcript_search;
CREATE VIRTUAL TABLE IF NOT EXISTS transcript_search USING fts5(
    text,
    content='transcript_shown',
    content_rowid='segment_row',
    tokenize='unicode61 remove_diacritics 2',
    prefix='1 2 3'
);
CREATE TRIGGER IF NOT EXISTS transcript_segments_indexed AFTER INSERT ON transcript_segments BEGIN
    INSERT INTO transcript_search(rowid, text)
        VALUES (new.rowid, CASE WHEN new.edited_text <> '' THEN new.edited_text ELSE new.text END);
END;
CREATE TRIGGER IF NOT EXISTS transcript_segments_unindexed AFTER DELETE ON transcript_segments BEGIN
    INSERT INTO transcript_search(transcript_search, rowid, text)
        VALUES ('delete', old.rowid, CASE WHEN old.edited_text <> '' THEN old.edited_text ELSE old.text END);
END;
CREATE TRIGGER IF NOT EXISTS transcript_segments_reindexed AFTER UPDATE ON transcript_segments BEGIN
    INSERT INTO transcript_search(transcript_search, rowid, text)
        VALUES ('delete', old.rowid, CASE WHEN old.edited_text <> '' THEN old.edited_text ELSE old.text END);
    INSERT INTO transcript_search(rowid, text)
        VALUES (new.rowid, CASE WHEN new.edited_text <> '' THEN new.edited_text ELSE new.text END);
END;
INSERT INTO transcript_search(transcript_search) VALUES ('rebuild');
CREATE INDEX IF NOT EXISTS providers_by_kind ON providers(kind, created_at);
CREATE INDEX IF NOT EXISTS jobs_runnable ON jobs(state, next_attempt_at, priority DESC, created_at);
CREATE INDEX IF NOT EXISTS jobs_by_recording ON jobs(recording_id);
CREATE INDEX IF NOT EXISTS transcripts_by_recording ON transcripts(recording_id, requested_at DESC);
)sql";

}  // namespace tovalin::plugins::transcription
