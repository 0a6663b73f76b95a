#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

constexpr const char* kJobColumns =
    "SELECT id, kind, recording_id, transcript_id, provider_id, template_id, automation_id, state, attempts, "
    "next_attempt_at, error, priority, params, cost_micros, created_at, updated_at FROM jobs";

core::Job jobFrom(const Statement& row) {
    core::Job job;
    job.id = row.text(0);
    job.kind = core::parseJobKind(row.text(1)).value_or(core::JobKind::transcribe);
    job.recordingId = row.text(2);
    job.transcriptId = row.text(3);
    job.providerId = row.text(4);
    job.templateId = row.text(5);
    job.automationId = row.text(6);
    job.state = core::parseJobState(row.text(7)).value_or(core::JobState::queued);
    // A value written by another program must not wrap around.
    job.attempts = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(row.int64(8), 0, std::numeric_limits<std::uint32_t>::max()));
    job.nextAttemptAt = fromSeconds(row.int64(9));
    job.error = row.text(10);
    job.priority = row.int64(11);
    job.params = row.text(12);
    job.costMicros = row.int64(13);
    job.createdAt = fromSeconds(row.int64(14));
    job.updatedAt = fromSeconds(row.int64(15));
    return job;
}

// Reads one job by id: SQLITE_ROW with the job filled, SQLITE_DONE without a row, else the failure.
int readJob(sqlite3* handle, const std::string& id, core::Job& out) {
    Statement statement(handle, std::string(kJobColumns) + " WHERE id = ?;");
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = jobFrom(statement);
    }
    return stepped;
}

// The id of the first queued job due at `seconds`, by priority then age, leaving out the kinds given:
// SQLITE_ROW with the id, SQLITE_DONE when none is due, else the failure.
int firstDueJob(sqlite3* handle, std::int64_t seconds, std::span<const core::JobKind> skipped, std::string& id) {
    std::string sql = "SELECT id FROM jobs WHERE state = 'queued' AND next_attempt_at <= ?";
    if (!skipped.empty()) {
        sql += " AND kind NOT IN (?";
        for (std::size_t more = 1; more < skipped.size(); ++more) {
            sql += ", ?";
        }
        sql += ")";
    }
    Statement next(handle, sql + " ORDER BY priority DESC, created_at, id LIMIT 1;");
    if (!next.ready()) {
        return next.result();
    }
    next.bindInt64(1, seconds);
    int index = 2;
    for (const core::JobKind kind : skipped) {
        next.bindText(index++, core::toString(kind));
    }
    const int stepped = next.step();
    if (stepped == SQLITE_ROW) {
        id = next.text(0);
    }
    return stepped;
}

}  // namespace

StoreStatus SqliteStore::save(core::Job& job) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (job.id.empty()) {
        job.id = core::makeUuid();
    }
    Statement statement(handle_,
                        "INSERT INTO jobs (id, kind, recording_id, transcript_id, provider_id, template_id, "
                        "automation_id, state, attempts, next_attempt_at, error, priority, params, cost_micros, "
                        "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                        "ON CONFLICT(id) DO UPDATE SET kind = excluded.kind, recording_id = excluded.recording_id, "
                        "transcript_id = excluded.transcript_id, provider_id = excluded.provider_id, "
                        "template_id = excluded.template_id, automation_id = excluded.automation_id, "
                        "state = excluded.state, attempts = excluded.attempts, "
                        "next_attempt_at = excluded.next_attempt_at, error = excluded.error, "
                        "priority = excluded.priority, params = excluded.params, cost_micros = excluded.cost_micros, "
                        "updated_at = excluded.updated_at;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, job.id);
    statement.bindText(2, core::toString(job.kind));
    statement.bindText(3, job.recordingId);
    statement.bindText(4, job.transcriptId);
    statement.bindText(5, job.providerId);
    statement.bindText(6, job.templateId);
    statement.bindText(7, job.automationId);
    statement.bindText(8, core::toString(job.state));
    statement.bindInt64(9, job.attempts);
    statement.bindInt64(10, wholeSeconds(job.nextAttemptAt));
    statement.bindText(11, job.error);
    statement.bindInt64(12, job.priority);
    statement.bindText(13, job.params);
    statement.bindInt64(14, job.costMicros);
    statement.bindInt64(15, wholeSeconds(job.createdAt));
    statement.bindInt64(16, wholeSeconds(job.updatedAt));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::job(const std::string& id, core::Job& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    core::Job found;
    const int stepped = readJob(handle_, id, found);
    if (stepped == SQLITE_ROW) {
        out = std::move(found);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::jobs(const core::JobQuery& query, std::vector<core::Job>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::string sql = std::string(kJobColumns) + " WHERE 1 = 1";
    if (query.kind) {
        sql += " AND kind = ?";
    }
    if (query.state) {
        sql += " AND state = ?";
    }
    if (!query.recordingId.empty()) {
        sql += " AND recording_id = ?";
    }
    sql += query.newestFirst ? " ORDER BY created_at DESC, id DESC" : " ORDER BY created_at, id";
    sql += " LIMIT ?;";
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int index = 1;
    if (query.kind) {
        statement.bindText(index++, core::toString(*query.kind));
    }
    if (query.state) {
        statement.bindText(index++, core::toString(*query.state));
    }
    if (!query.recordingId.empty()) {
        statement.bindText(index++, query.recordingId);
    }
    statement.bindInt64(index++, query.limit);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(jobFrom(statement));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::claim(core::WallTime now, core::Job& out, std::span<const core::JobKind> skipped) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::int64_t seconds = wholeSeconds(now);
    // Idle workers look every few seconds and nearly always find nothing: a plain read answers them
    // without taking the write lock.
    std::string id;
    const int looked = firstDueJob(handle_, seconds, skipped, id);
    if (looked == SQLITE_DONE) {
        return StoreStatus::missing;
    }
    if (looked != SQLITE_ROW) {
        return remember(looked);
    }
    // The write lock is taken before the selection is made again, so no other connection can pick the
    // same job.
    const StoreStatus begun = execute("BEGIN IMMEDIATE;");
    if (begun != StoreStatus::ok) {
        return begun;
    }
    const auto fail = [this](int code) {
        const StoreStatus status = remember(code);
        rollBack();
        return status;
    };

    {
        const int stepped = firstDueJob(handle_, seconds, skipped, id);
        if (stepped == SQLITE_DONE) {
            if (execute("COMMIT;") != StoreStatus::ok) {
                rollBack();  // never leave the write lock held
            }
            return StoreStatus::missing;
        }
        if (stepped != SQLITE_ROW) {
            return fail(stepped);
        }
    }
    {
        Statement update(handle_,
                         "UPDATE jobs SET state = 'running', attempts = attempts + 1, updated_at = ? WHERE id = ?;");
        if (!update.ready()) {
            return fail(update.result());
        }
        update.bindInt64(1, seconds);
        update.bindText(2, id);
        const int stepped = update.step();
        if (stepped != SQLITE_DONE) {
            return fail(stepped);
        }
    }
    // Read inside the transaction: after the commit another connection could already change or delete it.
    core::Job claimed;
    const int read = readJob(handle_, id, claimed);
    if (read != SQLITE_ROW) {
        return fail(read == SQLITE_DONE ? SQLITE_ERROR : read);
    }
    const StoreStatus committed = execute("COMMIT;");
    if (committed != StoreStatus::ok) {
        rollBack();
        return committed;
    }
    out = std::move(claimed);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::reviveRunning(std::int64_t& count) {
    std::lock_guard lock(mutex_);
    count = 0;
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "UPDATE jobs SET state = 'queued', next_attempt_at = 0 WHERE state = 'running';");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    count = std::max(0, sqlite3_changes(handle_));
    return StoreStatus::ok;
}

StoreStatus SqliteStore::cancelJob(const std::string& id) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    // The cancellation is the job's last change: forgetting it counts from now, not from its last save.
    Statement statement(handle_,
                        "UPDATE jobs SET state = 'cancelled', updated_at = ? "
                        "WHERE id = ? AND state IN ('queued', 'running');");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    statement.bindInt64(1, wholeSeconds(now));
    statement.bindText(2, id);
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    return sqlite3_changes(handle_) > 0 ? StoreStatus::ok : StoreStatus::missing;
}

StoreStatus SqliteStore::forgetDone(core::WallTime before, std::int64_t& count) {
    std::lock_guard lock(mutex_);
    count = 0;
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "DELETE FROM jobs WHERE state IN ('done', 'cancelled') AND updated_at < ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindInt64(1, wholeSeconds(before));
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    count = std::max(0, sqlite3_changes(handle_));
    return StoreStatus::ok;
}

StoreStatus SqliteStore::forgetJob(const std::string& id) {
    return deleteOneById("DELETE FROM jobs WHERE id = ?;", id);
}

// An advisory lock on a neighbour of the database file: the system drops it when the owning process
// ends, however it ends, so a program killed mid-job leaves the queue free for the next one. flock
// rather than fcntl locks, so that two stores in one process also exclude each other.
StoreStatus SqliteStore::ownQueue(bool& owned) {
    std::lock_guard lock(mutex_);
    owned = false;
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (path_.native() == ":memory:") {
        owned = true;
        return StoreStatus::ok;
    }
    const std::string lockFile = core::forNarrowFileApi(path_) + "-jobs.lock";
    if (queueLock_ >= 0 && queueLockFile_ == lockFile) {
        owned = true;
        return StoreStatus::ok;
    }
    releaseQueue();
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        errorText_ = std::strerror(errno);
        return StoreStatus::unwritable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            return StoreStatus::ok;
        }
        errorText_ = std::strerror(error);
        return StoreStatus::failed;
    }
    queueLock_ = descriptor;
    queueLockFile_ = lockFile;
    owned = true;
    return StoreStatus::ok;
}

void SqliteStore::releaseQueue() {
    if (queueLock_ >= 0) {
        ::close(queueLock_);
        queueLock_ = -1;
        queueLockFile_.clear();
    }
}

}  // namespace tovalin::storage
