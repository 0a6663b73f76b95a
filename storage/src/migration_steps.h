#pragma once

#include <span>
#include <string_view>

struct sqlite3;

namespace tovalin::storage {

inline constexpr int kCurrentSchema = 36;
// Files below this number were made before the first release and are refused.
inline constexpr int kOldestMigratedSchema = 3;

inline constexpr const char* kCreateSeeded =
    "CREATE TABLE IF NOT EXISTS seeded (    kind      TEXT NOT NULL,    code      TEXT NOT NULL,"
    "    seeded_at INTEGER NOT NULL DEFAULT 0,    PRIMARY KEY (kind, code));";

// One step of the way from an older file to the current schema. The text runs when the file's number
// is below the target and the guard, when there is one, says yes.
struct MigrationStep {
    int target;
    const char* sql;
    bool (*guard)(sqlite3* handle);
};

std::span<const MigrationStep> migrationSteps();
// The store's own indexes over tables the plug-ins declare: the last steps of the migration, and run
// again after every declaration, whose tables come as the plug-in writes them.
std::span<const MigrationStep> searchIndexSteps();

// Whether a table or view of that name exists; false when the catalogue cannot be read.
bool hasTable(sqlite3* handle, std::string_view table);
// Whether the table has that column; a missing table has none.
bool hasColumn(sqlite3* handle, std::string_view table, std::string_view column);

}  // namespace tovalin::storage
