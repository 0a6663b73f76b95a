#include "tovalin/plugins/tovalin/collections.h"

namespace tovalin::plugins::tovalin {

// The indexes travel with the table, so they exist exactly when it does.
const std::string_view collectionsDdl = R"sql(
-- One row per call, or per run of redial attempts; times in whole seconds since the epoch.
CREATE TABLE IF NOT EXISTS calls (
    id               TEXT PRIMARY KEY,
    started_at       INTEGER NOT NULL,
    duration_seconds INTEGER NOT NULL DEFAULT 0,
    direction        TEXT NOT NULL,
    answered         INTEGER NOT NULL DEFAULT 0,
    end_reason       TEXT NOT NULL DEFAULT '',
    number           TEXT NOT NULL DEFAULT '',
    number_key       TEXT NOT NULL DEFAULT '',
    remote_uri       TEXT NOT NULL DEFAULT '',
    name             TEXT NOT NULL DEFAULT '',
    account_id       TEXT NOT NULL DEFAULT '',
    account_address  TEXT NOT NULL DEFAULT '',
    dialed_number    TEXT NOT NULL DEFAULT '',
    auto_answer      TEXT NOT NULL DEFAULT 'no',
    attempts         INTEGER NOT NULL DEFAULT 1,
    recording_count  INTEGER NOT NULL DEFAULT 0,
    call_id          TEXT NOT NULL DEFAULT '',
    seance_id        TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS calls_by_time ON calls(started_at DESC);
CREATE INDEX IF NOT EXISTS calls_by_number ON calls(number_key);
-- The switch's name for the call, by which recordings find their history rows.
CREATE INDEX IF NOT EXISTS calls_by_call ON calls(call_id);
CREATE INDEX IF NOT EXISTS calls_by_seance ON calls(seance_id);
-- How long each answered call has lasted so far, noted while it goes: the next start completes the
-- row of a call a dead run left open with it.
CREATE TABLE IF NOT EXISTS calls_under_way (
    id             TEXT PRIMARY KEY,
    talked_seconds INTEGER NOT NULL DEFAULT 0
);
)sql";

}  // namespace tovalin::plugins::tovalin
