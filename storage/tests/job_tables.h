#pragma once

namespace tovalin::storage::testing {

// The job table as the transcription plug-in declares it.
inline constexpr const char* kJobTables =
    "CREATE TABLE IF NOT EXISTS jobs ("
    " id TEXT PRIMARY KEY, kind TEXT NOT NULL DEFAULT 'transcribe', recording_id TEXT NOT NULL DEFAULT '',"
    " transcript_id TEXT NOT NULL DEFAULT '', provider_id TEXT NOT NULL DEFAULT '',"
    " template_id TEXT NOT NULL DEFAULT '', automation_id TEXT NOT NULL DEFAULT '',"
    " state TEXT NOT NULL DEFAULT 'queued', attempts INTEGER NOT NULL DEFAULT 0,"
    " next_attempt_at INTEGER NOT NULL DEFAULT 0, error TEXT NOT NULL DEFAULT '',"
    " priority INTEGER NOT NULL DEFAULT 0, params TEXT NOT NULL DEFAULT '',"
    " cost_micros INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL DEFAULT 0,"
    " updated_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS jobs_runnable ON jobs(state, next_attempt_at, priority DESC, created_at);"
    "CREATE INDEX IF NOT EXISTS jobs_by_recording ON jobs(recording_id);";

}  // namespace tovalin::storage::testing
