#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

constexpr const char* kTotals =
    "SELECT COUNT(*), COALESCE(SUM(prompt_tokens), 0), COALESCE(SUM(answer_tokens), 0), "
    "COALESCE(SUM(cost_micros), 0), COUNT(DISTINCT CASE WHEN currency <> '' THEN currency END), "
    "COALESCE(MAX(currency), '') FROM usage_ledger";

core::UsageTotals totalsFrom(const Statement& row) {
    core::UsageTotals totals;
    totals.uses = static_cast<std::int32_t>(std::min<std::int64_t>(row.int64(0), std::numeric_limits<std::int32_t>::max()));
    totals.promptTokens = row.int64(1);
    totals.answerTokens = row.int64(2);
    totals.costMicros = row.int64(3);
    // An empty currency beside a sum says the sum mixes currencies (or has none).
    if (row.int64(4) == 1) {
        totals.currency = row.text(5);
    }
    return totals;
}

}  // namespace

StoreStatus SqliteStore::recordUsage(core::UsageEntry& entry) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (entry.id.empty()) {
        entry.id = core::makeUuid();
    }
    if (entry.at.time_since_epoch().count() == 0) {
        entry.at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    }
    Statement statement(handle_,
                        "INSERT INTO usage_ledger (id, at, provider_id, provider_type, model, kind, job_id, "
                        "recording_id, prompt_tokens, answer_tokens, cost_micros, currency) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, entry.id);
    statement.bindInt64(2, wholeSeconds(entry.at));
    statement.bindText(3, entry.providerId);
    statement.bindText(4, entry.providerType);
    statement.bindText(5, entry.model);
    statement.bindText(6, core::toString(entry.kind));
    statement.bindText(7, entry.jobId);
    statement.bindText(8, entry.recordingId);
    statement.bindInt64(9, entry.promptTokens);
    statement.bindInt64(10, entry.answerTokens);
    statement.bindInt64(11, entry.costMicros);
    statement.bindText(12, entry.currency);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::usageSince(core::WallTime since, core::UsageTotals& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, std::string(kTotals) + " WHERE at >= ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindInt64(1, wholeSeconds(since));
    const int stepped = statement.step();
    if (stepped != SQLITE_ROW) {
        return remember(stepped == SQLITE_DONE ? SQLITE_ERROR : stepped);
    }
    out = totalsFrom(statement);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::usageFor(const std::string& recordingId, core::UsageTotals& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, std::string(kTotals) + " WHERE recording_id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, recordingId);
    const int stepped = statement.step();
    if (stepped != SQLITE_ROW) {
        return remember(stepped == SQLITE_DONE ? SQLITE_ERROR : stepped);
    }
    out = totalsFrom(statement);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::forgetUsageBefore(core::WallTime before) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "DELETE FROM usage_ledger WHERE at < ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindInt64(1, wholeSeconds(before));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace tovalin::storage
