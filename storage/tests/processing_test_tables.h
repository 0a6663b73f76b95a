#pragma once

#include <string>

#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage::testing {

// The tables of recordings, dictionaries, templates, artifacts and rules as their plug-ins declare them.
inline constexpr const char* kFlaggedRecordingTables =
    "CREATE TABLE IF NOT EXISTS recordings ("
    " id TEXT PRIMARY KEY, category_code TEXT NOT NULL DEFAULT '', red_flag_count INTEGER NOT NULL DEFAULT 0,"
    " deleted_at INTEGER NOT NULL DEFAULT 0);"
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

inline constexpr const char* kTaxonomyTables =
    "CREATE TABLE IF NOT EXISTS taxonomy_entries ("
    " id TEXT PRIMARY KEY, kind TEXT NOT NULL DEFAULT 'category', code TEXT NOT NULL DEFAULT '',"
    " title TEXT NOT NULL DEFAULT '', description TEXT NOT NULL DEFAULT '', severity TEXT NOT NULL DEFAULT '',"
    " colour TEXT NOT NULL DEFAULT '', ordinal INTEGER NOT NULL DEFAULT 0, built_in INTEGER NOT NULL DEFAULT 0,"
    " retired_at INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL DEFAULT 0,"
    " updated_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE UNIQUE INDEX IF NOT EXISTS taxonomy_by_code ON taxonomy_entries(kind, code);";

inline constexpr const char* kAnswerTables =
    "CREATE TABLE IF NOT EXISTS prompt_templates ("
    " id TEXT PRIMARY KEY, code TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',"
    " kind TEXT NOT NULL DEFAULT 'custom', shape TEXT NOT NULL DEFAULT 'plain', system TEXT NOT NULL DEFAULT '',"
    " body TEXT NOT NULL DEFAULT '', language_policy TEXT NOT NULL DEFAULT 'as_spoken',"
    " language TEXT NOT NULL DEFAULT '', params TEXT NOT NULL DEFAULT '', provider_id TEXT NOT NULL DEFAULT '',"
    " built_in INTEGER NOT NULL DEFAULT 0, enabled INTEGER NOT NULL DEFAULT 1,"
    " version INTEGER NOT NULL DEFAULT 1, created_at INTEGER NOT NULL DEFAULT 0,"
    " updated_at INTEGER NOT NULL DEFAULT 0, instructions TEXT NOT NULL DEFAULT '',"
    " realtime_mode TEXT NOT NULL DEFAULT 'subtitles', realtime_near INTEGER NOT NULL DEFAULT 0,"
    " asr_provider_id TEXT NOT NULL DEFAULT '', turn_policy TEXT NOT NULL DEFAULT 'provider',"
    " position INTEGER NOT NULL DEFAULT 0);"
    "CREATE UNIQUE INDEX IF NOT EXISTS templates_by_code ON prompt_templates(code) WHERE code <> '';"
    "CREATE TABLE IF NOT EXISTS artifacts ("
    " id TEXT PRIMARY KEY, recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
    " transcript_id TEXT NOT NULL DEFAULT '', template_id TEXT NOT NULL DEFAULT '',"
    " template_code TEXT NOT NULL DEFAULT '', template_name TEXT NOT NULL DEFAULT '',"
    " template_version INTEGER NOT NULL DEFAULT 1, provider_id TEXT NOT NULL DEFAULT '',"
    " provider_type TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '', kind TEXT NOT NULL DEFAULT 'custom',"
    " shape TEXT NOT NULL DEFAULT 'plain', status TEXT NOT NULL DEFAULT 'queued', content TEXT NOT NULL DEFAULT '',"
    " structured TEXT NOT NULL DEFAULT '', raw TEXT NOT NULL DEFAULT '', language TEXT NOT NULL DEFAULT '',"
    " parts INTEGER NOT NULL DEFAULT 1, requested_at INTEGER NOT NULL DEFAULT 0,"
    " completed_at INTEGER NOT NULL DEFAULT 0, error TEXT NOT NULL DEFAULT '',"
    " prompt_tokens INTEGER NOT NULL DEFAULT 0, answer_tokens INTEGER NOT NULL DEFAULT 0,"
    " cost_micros INTEGER NOT NULL DEFAULT 0, currency TEXT NOT NULL DEFAULT '',"
    " supersedes TEXT NOT NULL DEFAULT '', superseded INTEGER NOT NULL DEFAULT 0,"
    " question TEXT NOT NULL DEFAULT '', turn_from INTEGER NOT NULL DEFAULT -1,"
    " turn_to INTEGER NOT NULL DEFAULT -1);"
    "CREATE TABLE IF NOT EXISTS code_suggestions ("
    " id TEXT PRIMARY KEY, kind TEXT NOT NULL DEFAULT 'category', code TEXT NOT NULL DEFAULT '',"
    " recording_id TEXT NOT NULL DEFAULT '', artifact_id TEXT NOT NULL DEFAULT '',"
    " seen INTEGER NOT NULL DEFAULT 1, last_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE UNIQUE INDEX IF NOT EXISTS suggestions_by_code ON code_suggestions(kind, code);"
    "CREATE TABLE IF NOT EXISTS automations ("
    " id TEXT PRIMARY KEY, code TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',"
    " enabled INTEGER NOT NULL DEFAULT 1, ordinal INTEGER NOT NULL DEFAULT 0, conditions TEXT NOT NULL DEFAULT '',"
    " action TEXT NOT NULL DEFAULT 'generate', template_code TEXT NOT NULL DEFAULT '',"
    " tag_code TEXT NOT NULL DEFAULT '', built_in INTEGER NOT NULL DEFAULT 0,"
    " created_at INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE UNIQUE INDEX IF NOT EXISTS automations_by_code ON automations(code) WHERE code <> '';"
    "CREATE TABLE IF NOT EXISTS automation_runs ("
    " automation_id TEXT NOT NULL, recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE,"
    " fired_at INTEGER NOT NULL DEFAULT 0, job_id TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY (automation_id, recording_id));";

// A store on a fresh file with every table above declared.
inline core::StoreStatus openWithProcessingTables(SqliteStore& store, const std::filesystem::path& file) {
    core::StoreStatus status = store.open(file);
    for (const auto& [owner, tables] : {std::pair{"mediastorage", kFlaggedRecordingTables},
                                        std::pair{"taxonomy", kTaxonomyTables},
                                        std::pair{"processing", kAnswerTables}}) {
        if (status == core::StoreStatus::ok) {
            status = store.declareCollections(owner, 1, tables);
        }
    }
    return status;
}

// The time as the store keeps it: whole seconds.
inline core::WallTime wholeSecondsOf(core::WallTime time) {
    return core::WallTime(std::chrono::seconds(std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch())));
}

inline core::WallTime atSeconds(std::int64_t seconds) {
    return core::WallTime(std::chrono::microseconds(seconds * 1'000'000));
}

}  // namespace tovalin::storage::testing
