#include <sqlite3.h>

#include <chrono>
#include <string>

#include "seeding.h"
#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

#define TOVALIN_AUTOMATION_COLUMNS \
    "id, code, name, enabled, ordinal, conditions, action, template_code, tag_code, built_in, created_at, updated_at"

core::Automation automationFrom(const Statement& row) {
    core::Automation rule;
    rule.id = row.text(0);
    rule.code = row.text(1);
    rule.name = row.text(2);
    rule.enabled = row.int64(3) != 0;
    rule.ordinal = row.int32(4);
    rule.conditions = core::decodeConditions(row.text(5));
    if (const auto action = core::parseAction(row.text(6))) {
        rule.action = *action;
    }
    rule.templateCode = row.text(7);
    rule.tagCode = row.text(8);
    rule.builtIn = row.int64(9) != 0;
    rule.createdAt = fromSeconds(row.int64(10));
    rule.updatedAt = fromSeconds(row.int64(11));
    return rule;
}

}  // namespace

StoreStatus SqliteStore::save(core::Automation& automation) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (automation.id.empty()) {
        automation.id = core::makeUuid();
    }
    const core::WallTime now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    if (automation.createdAt == core::WallTime()) {
        automation.createdAt = now;
    }
    automation.updatedAt = now;
    const std::string conditions = core::encodeConditions(automation.conditions);
    Statement statement(handle_,
                        "INSERT INTO automations (" TOVALIN_AUTOMATION_COLUMNS
                        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                        "code = excluded.code, name = excluded.name, enabled = excluded.enabled, "
                        "ordinal = excluded.ordinal, conditions = excluded.conditions, action = excluded.action, "
                        "template_code = excluded.template_code, tag_code = excluded.tag_code, "
                        "built_in = excluded.built_in, updated_at = excluded.updated_at;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, automation.id);
    statement.bindText(2, automation.code);
    statement.bindText(3, automation.name);
    statement.bindInt(4, automation.enabled ? 1 : 0);
    statement.bindInt64(5, automation.ordinal);
    statement.bindText(6, conditions);
    statement.bindText(7, core::toString(automation.action));
    statement.bindText(8, automation.templateCode);
    statement.bindText(9, automation.tagCode);
    statement.bindInt(10, automation.builtIn ? 1 : 0);
    statement.bindInt64(11, wholeSeconds(automation.createdAt));
    statement.bindInt64(12, wholeSeconds(automation.updatedAt));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::automations(std::vector<core::Automation>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT " TOVALIN_AUTOMATION_COLUMNS " FROM automations ORDER BY ordinal, code, id;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(automationFrom(statement));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::automation(const std::string& id, core::Automation& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "SELECT " TOVALIN_AUTOMATION_COLUMNS " FROM automations WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = automationFrom(statement);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::removeAutomation(const std::string& id) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    for (const char* sql :
         {"DELETE FROM automation_runs WHERE automation_id = ?;", "DELETE FROM automations WHERE id = ?;"}) {
        Statement statement(handle_, sql);
        int result = statement.result();
        if (statement.ready()) {
            statement.bindText(1, id);
            result = statement.step();
        }
        if (result != SQLITE_DONE) {
            status = remember(result);
            rollBack();
            return status;
        }
    }
    return commit();
}

StoreStatus SqliteStore::restoreShippedAutomations() {
    std::lock_guard lock(mutex_);
    return seeding::restoreKind(
        handle_, errorText_, contentLanguage_,
        "DELETE FROM automation_runs;DELETE FROM automations;DELETE FROM seeded WHERE kind = 'automation';",
        seeding::installAutomations, seeding::kAutomation);
}

StoreStatus SqliteStore::noteRun(const core::AutomationRun& run) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "INSERT OR IGNORE INTO automation_runs (automation_id, recording_id, fired_at, job_id) "
                        "VALUES (?, ?, ?, ?);");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, run.automationId);
    statement.bindText(2, run.recordingId);
    statement.bindInt64(3, wholeSeconds(run.firedAt));
    statement.bindText(4, run.jobId);
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    return sqlite3_changes(handle_) > 0 ? StoreStatus::ok : StoreStatus::missing;
}

StoreStatus SqliteStore::hasRun(const std::string& automationId, const std::string& recordingId, bool& ran) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    ran = false;
    Statement statement(handle_, "SELECT 1 FROM automation_runs WHERE automation_id = ? AND recording_id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, automationId);
    statement.bindText(2, recordingId);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        ran = true;
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::runsFor(const std::string& recordingId, std::vector<core::AutomationRun>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int stepped = forEachRow(handle_,
                                   "SELECT automation_id, recording_id, fired_at, job_id FROM automation_runs "
                                   "WHERE recording_id = ? ORDER BY fired_at, automation_id;",
                                   recordingId, [&out](const Statement& row) {
                                       core::AutomationRun run;
                                       run.automationId = row.text(0);
                                       run.recordingId = row.text(1);
                                       run.firedAt = fromSeconds(row.int64(2));
                                       run.jobId = row.text(3);
                                       out.push_back(std::move(run));
                                   });
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::forgetRuns(const std::string& recordingId) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "DELETE FROM automation_runs WHERE recording_id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, recordingId);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::forgetRun(const std::string& automationId, const std::string& recordingId) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "DELETE FROM automation_runs WHERE automation_id = ? AND recording_id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, automationId);
    statement.bindText(2, recordingId);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

#undef TOVALIN_AUTOMATION_COLUMNS

}  // namespace tovalin::storage
