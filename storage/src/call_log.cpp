#include <sqlite3.h>

#include <chrono>
#include <string>

#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/telephony/invitation_headers.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

core::WallTime nowInWholeSeconds() {
    return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace

StoreStatus SqliteStore::deleteOneById(const char* sql, const std::string& id) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    return sqlite3_changes(handle_) > 0 ? StoreStatus::ok : StoreStatus::missing;
}

StoreStatus SqliteStore::contacts(std::vector<core::Contact>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT id, name, number, account_id, account_address, created_at, updated_at FROM contacts "
                        "ORDER BY name COLLATE NOCASE, id;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    std::vector<core::Contact> found;
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        core::Contact contact;
        contact.id = statement.text(0);
        contact.name = statement.text(1);
        contact.number = statement.text(2);
        contact.accountId = statement.text(3);
        contact.accountAddress = statement.text(4);
        contact.createdAt = fromSeconds(statement.int64(5));
        contact.updatedAt = fromSeconds(statement.int64(6));
        found.push_back(std::move(contact));
    }
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    out = std::move(found);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::save(core::Contact& contact) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::string key = core::numberKey(contact.number);
    const core::WallTime now = nowInWholeSeconds();
    const bool adding = contact.id.empty();
    if (adding) {
        contact.createdAt = now;
        contact.updatedAt = now;
        contact.id = core::makeUuid();
    } else {
        contact.updatedAt = now;
    }
    Statement statement(handle_,
                        adding ? "INSERT INTO contacts (id, name, number, number_key, account_id, account_address, "
                                 "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?);"
                               : "UPDATE contacts SET name = ?, number = ?, number_key = ?, account_id = ?, "
                                 "account_address = ?, updated_at = ? WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int index = 1;
    if (adding) {
        statement.bindText(index++, contact.id);
    }
    statement.bindText(index++, contact.name);
    statement.bindText(index++, contact.number);
    statement.bindText(index++, key);
    statement.bindText(index++, contact.accountId);
    statement.bindText(index++, contact.accountAddress);
    if (adding) {
        statement.bindInt64(index++, wholeSeconds(contact.createdAt));
    }
    statement.bindInt64(index++, wholeSeconds(contact.updatedAt));
    if (!adding) {
        statement.bindText(index++, contact.id);
    }
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    if (!adding && sqlite3_changes(handle_) == 0) {
        return StoreStatus::missing;
    }
    return StoreStatus::ok;
}

StoreStatus SqliteStore::removeContact(const std::string& id) {
    return deleteOneById("DELETE FROM contacts WHERE id = ?;", id);
}

StoreStatus SqliteStore::record(core::CallRecord& call) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::string key = core::numberKey(call.number);
    const std::string_view direction = core::toString(call.direction);
    const std::string_view endReason = core::toString(call.endReason);
    const std::string_view autoAnswer = core::toString(call.autoAnswer);
    if (call.id.empty()) {
        call.id = core::makeUuid();
    }
    {
        // Kept prepared: the queued call log writes rows one after another.
        Statement statement = kept(
            "INSERT INTO calls (id, started_at, duration_seconds, direction, answered, end_reason, "
            "number, number_key, remote_uri, name, account_id, account_address, dialed_number, "
            "auto_answer, attempts, call_id, seance_id) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            // A row written when its call was answered is completed in place at the end.
            "ON CONFLICT(id) DO UPDATE SET started_at = excluded.started_at, "
            "duration_seconds = excluded.duration_seconds, direction = excluded.direction, "
            "answered = excluded.answered, end_reason = excluded.end_reason, number = excluded.number, "
            "number_key = excluded.number_key, remote_uri = excluded.remote_uri, name = excluded.name, "
            "account_id = excluded.account_id, account_address = excluded.account_address, "
            "dialed_number = excluded.dialed_number, auto_answer = excluded.auto_answer, "
            "attempts = excluded.attempts, call_id = excluded.call_id, seance_id = excluded.seance_id;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        statement.bindText(1, call.id);
        statement.bindInt64(2, wholeSeconds(call.startedAt));
        statement.bindInt64(3, call.durationSeconds);
        statement.bindText(4, direction);
        statement.bindInt64(5, call.answered ? 1 : 0);
        statement.bindText(6, endReason);
        statement.bindText(7, call.number);
        statement.bindText(8, key);
        statement.bindText(9, call.remoteUri);
        statement.bindText(10, call.name);
        statement.bindText(11, call.accountId);
        statement.bindText(12, call.accountAddress);
        statement.bindText(13, call.dialedNumber);
        statement.bindText(14, autoAnswer);
        statement.bindInt64(15, call.attempts);
        statement.bindText(16, call.callId);
        statement.bindText(17, call.seanceId);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }
    return countRecordingsOn(call.callId);
}

StoreStatus SqliteStore::completeCallsLeftOpen(std::int32_t& completed) {
    completed = 0;
    std::lock_guard lock(mutex_);
    return changeRows(
        "UPDATE calls SET duration_seconds = (SELECT MAX(recordings.duration_ms) / 1000 FROM "
        "recording_calls JOIN recordings ON recordings.id = recording_calls.recording_id WHERE "
        "recording_calls.call_id = calls.call_id AND recordings.unfinished = 0), recording_count = "
        "(SELECT COUNT(*) FROM recording_calls JOIN recordings ON recordings.id = "
        "recording_calls.recording_id WHERE recording_calls.call_id = calls.call_id AND "
        "recordings.deleted_at = 0) WHERE answered = 1 AND end_reason = 'none' AND duration_seconds = 0 "
        "AND call_id <> '' AND EXISTS (SELECT 1 FROM recording_calls JOIN recordings ON recordings.id = "
        "recording_calls.recording_id WHERE recording_calls.call_id = calls.call_id AND "
        "recordings.unfinished = 0 AND recordings.duration_ms >= 1000);",
        completed);
}

StoreStatus SqliteStore::changeRows(const char* sql, std::int32_t& changed) {
    changed = 0;
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    changed = sqlite3_changes(handle_);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::noteTalking(const std::string& id, std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement = kept(
        "INSERT INTO calls_under_way (id, talked_seconds) VALUES (?, ?) "
        "ON CONFLICT(id) DO UPDATE SET talked_seconds = excluded.talked_seconds;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    statement.bindInt64(2, seconds);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::completeCallsFromWhatTheyLasted(std::int32_t& completed) {
    completed = 0;
    std::lock_guard lock(mutex_);
    const StoreStatus status = changeRows(
        "UPDATE calls SET duration_seconds = (SELECT talked_seconds FROM calls_under_way WHERE "
        "calls_under_way.id = calls.id) WHERE answered = 1 AND end_reason = 'none' AND duration_seconds = 0 "
        "AND id IN (SELECT id FROM calls_under_way WHERE talked_seconds > 0);",
        completed);
    return status == StoreStatus::ok ? execute("DELETE FROM calls_under_way;") : status;
}

StoreStatus SqliteStore::countRecordingsOn(const std::string& callId) {
    if (callId.empty()) {
        return StoreStatus::ok;
    }
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "UPDATE calls SET recording_count = (SELECT COUNT(*) FROM recording_calls JOIN recordings ON "
                        "recordings.id = recording_calls.recording_id WHERE recording_calls.call_id = ? AND "
                        "recordings.deleted_at = 0) WHERE call_id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, callId);
    statement.bindText(2, callId);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::removeCall(const std::string& id) {
    return deleteOneById("DELETE FROM calls WHERE id = ?;", id);
}

StoreStatus SqliteStore::clearCalls() {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    return execute("DELETE FROM calls;");
}

StoreStatus SqliteStore::removeCallsBefore(core::WallTime before, std::int32_t& removed) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    removed = 0;
    Statement statement(handle_, "DELETE FROM calls WHERE started_at < ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindInt64(1, wholeSeconds(before));
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    removed = sqlite3_changes(handle_);
    return StoreStatus::ok;
}

}  // namespace tovalin::storage
