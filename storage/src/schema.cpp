#include <sqlite3.h>

#include <ctime>
#include <string>

#include "migration_steps.h"
#include "statement.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::LogLevel;
using core::Logger;
using core::StoreStatus;

namespace {

constexpr const char* kTooNew = "database schema is newer than this build understands";
constexpr const char* kTooOld =
    "database was made by a build older than the first release; delete the file and it will be made again";

bool tooOld(int version) { return version < 0 || (version > 0 && version < kOldestMigratedSchema); }

}  // namespace

StoreStatus SqliteStore::refuseUnsupportedSchema() {
    Statement statement(handle_, "PRAGMA user_version;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    const int stepped = statement.step();
    if (stepped != SQLITE_ROW) {
        return remember(stepped);
    }
    const int version = statement.int32(0);
    if (version > kCurrentSchema) {
        errorText_ = kTooNew;
        return StoreStatus::unsupportedSchema;
    }
    if (tooOld(version)) {
        errorText_ = kTooOld;
        return StoreStatus::unsupportedSchema;
    }
    return StoreStatus::ok;
}

StoreStatus SqliteStore::migrate() {
    int version = 0;
    {
        Statement statement(handle_, "PRAGMA user_version;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        const int stepped = statement.step();
        if (stepped != SQLITE_ROW) {
            return remember(stepped);
        }
        version = statement.int32(0);
    }
    if (version > kCurrentSchema) {
        errorText_ = kTooNew;
        return StoreStatus::unsupportedSchema;
    }
    if (version == kCurrentSchema) {
        return StoreStatus::ok;
    }
    if (tooOld(version)) {
        errorText_ = kTooOld;
        return StoreStatus::unsupportedSchema;
    }

    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    if (version == 0) {
        status = execute(kCreateSeeded);
        if (status != StoreStatus::ok) {
            rollBack();
            return status;
        }
    } else {
        Logger::instance().log(LogLevel::info, "storage",
                               "raising the database from schema " + std::to_string(version) + " to " +
                                   std::to_string(kCurrentSchema));
        for (const MigrationStep& step : migrationSteps()) {
            if (version >= step.target || (step.guard != nullptr && !step.guard(handle_))) {
                continue;
            }
            status = execute(step.sql);
            if (status != StoreStatus::ok) {
                Logger::instance().log(LogLevel::error, "storage",
                                       "the step to schema " + std::to_string(step.target) + " failed: " + errorText_);
                rollBack();
                return status;
            }
        }
    }
    const std::string raise = "PRAGMA user_version = " + std::to_string(kCurrentSchema) + ";";
    status = execute(raise.c_str());
    if (status != StoreStatus::ok) {
        rollBack();
        return status;
    }
    return commit();
}

int SqliteStore::schemaVersion() const {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return 0;
    }
    Statement statement(handle_, "PRAGMA user_version;");
    if (!statement.ready() || statement.step() != SQLITE_ROW) {
        return 0;
    }
    return statement.int32(0);
}

StoreStatus SqliteStore::declareCollections(const std::string& owner, int version, const std::string& tables,
                                            std::span<const AddedColumn> added) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    StoreStatus status =
        execute("CREATE TABLE IF NOT EXISTS schema_versions (    owner   TEXT PRIMARY KEY,    version INTEGER NOT NULL);");
    if (status != StoreStatus::ok) {
        return status;
    }
    std::int64_t stored = 0;
    {
        Statement statement(handle_, "SELECT version FROM schema_versions WHERE owner = ?;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        statement.bindText(1, owner);
        const int stepped = statement.step();
        if (stepped == SQLITE_ROW) {
            stored = statement.int64(0);
        } else if (stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }
    if (stored >= version) {
        return StoreStatus::ok;
    }

    status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    // Before the text, whose indexes may name the new columns.
    for (const AddedColumn& column : added) {
        if (status != StoreStatus::ok || column.version <= stored || column.version > version ||
            !hasTable(handle_, column.table) || hasColumn(handle_, column.table, column.column)) {
            continue;
        }
        const std::string alter = "ALTER TABLE \"" + std::string(column.table) + "\" ADD COLUMN \"" +
                                  std::string(column.column) + "\" " + std::string(column.definition) + ";";
        status = execute(alter.c_str());
    }
    if (status == StoreStatus::ok) {
        status = execute(tables.c_str());
    }
    // The plug-in writes its tables as it knows them; the store's search indexes come on top.
    for (const MigrationStep& step : searchIndexSteps()) {
        if (status == StoreStatus::ok && step.guard(handle_)) {
            status = execute(step.sql);
        }
    }
    if (status != StoreStatus::ok) {
        rollBack();
        return status;
    }
    {
        Statement statement(handle_,
                            "INSERT INTO schema_versions (owner, version) VALUES (?, ?) ON CONFLICT(owner) DO UPDATE "
                            "SET version = excluded.version;");
        if (!statement.ready()) {
            status = remember(statement.result());
            rollBack();
            return status;
        }
        statement.bindText(1, owner);
        statement.bindInt(2, version);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            status = remember(stepped);
            rollBack();
            return status == StoreStatus::ok ? StoreStatus::failed : status;
        }
    }
    return commit();
}

StoreStatus SqliteStore::recreate() {
    std::lock_guard lock(mutex_);
    if (path_.empty() || path_.native() == ":memory:") {
        return open(path_.empty() ? std::filesystem::path(":memory:") : path_);
    }
    closeHandle();
    setAside_.clear();
    // Going back to an older build must not cost what the newer one wrote.
    if (versionOnDisk() > kCurrentSchema) {
        const StoreStatus moved = moveAside();
        if (moved != StoreStatus::ok) {
            return moved;
        }
        Logger::instance().log(LogLevel::warning, "storage",
                               "the database a newer build wrote was set aside, untouched, at " +
                                   core::asUtf8(setAside_) + "; an empty one was made at " + core::asUtf8(path_));
        return open(path_);
    }
    const StoreStatus reset = resetInPlace();
    if (reset != StoreStatus::ok) {
        return reset;
    }
    Logger::instance().log(LogLevel::warning, "storage",
                           "the database was thrown away and made again: " + core::asUtf8(path_));
    return open(path_);
}

std::filesystem::path SqliteStore::setAside() const {
    std::lock_guard lock(mutex_);
    return setAside_;
}

int SqliteStore::versionOnDisk() const {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        return -1;
    }
    sqlite3* opened = nullptr;
    const std::string name = core::asUtf8(path_);
    int version = -1;
    if (sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(opened, 5000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(opened, "PRAGMA user_version;", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            version = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(opened);
    return version;
}

// The file with its journal files, renamed together so that the pair stays readable: beside the
// original, named for the moment it was set aside.
StoreStatus SqliteStore::moveAside() {
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::error_code error;
    std::filesystem::path aside;
    for (int attempt = 0;; ++attempt) {
        aside = path_;
        aside += std::string(".newer-") + stamp + (attempt == 0 ? "" : "-" + std::to_string(attempt));
        if (!std::filesystem::exists(aside, error)) {
            break;
        }
    }
    std::filesystem::rename(path_, aside, error);
    if (error) {
        errorText_ = "could not set the newer database aside: " + error.message();
        return StoreStatus::unwritable;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = path_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, to, error);
        }
    }
    setAside_ = aside;
    return StoreStatus::ok;
}

// Other connections, in this process or another, may hold the file: deleting it would leave their
// writes in an unlinked file. SQLite's reset empties the file in place under its own locks instead.
StoreStatus SqliteStore::resetInPlace() {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        return StoreStatus::ok;
    }
    sqlite3* opened = nullptr;
    const std::string name = core::asUtf8(path_);
    const int code = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    handle_ = opened;
    if (code != SQLITE_OK) {
        const StoreStatus status = remember(code);
        closeHandle();
        return status == StoreStatus::ok ? StoreStatus::failed : status;
    }
    sqlite3_busy_timeout(handle_, 5000);
    // Reading the catalogue first keeps a file in write-ahead mode in that mode; a damaged one fails here.
    sqlite3_exec(handle_, "SELECT 1 FROM sqlite_master LIMIT 1;", nullptr, nullptr, nullptr);
    int unused = 0;
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_RESET_DATABASE, 1, &unused);
    const StoreStatus status = execute("VACUUM;");
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_RESET_DATABASE, 0, &unused);
    closeHandle();
    return status;
}

}  // namespace tovalin::storage
