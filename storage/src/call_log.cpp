#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <span>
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

// "answered = 0 AND direction = 'incoming' AND end_reason IN ('a', 'b')": only the system's own texts.
std::string unansweredIncomingEndingIn(std::span<const core::CallEndReason> reasons) {
    std::string condition = "answered = 0 AND direction = '";
    condition += core::toString(core::CallDirection::incoming);
    condition += "' AND end_reason IN (";
    bool first = true;
    for (const core::CallEndReason reason : reasons) {
        if (!first) {
            condition += ", ";
        }
        first = false;
        condition += '\'';
        condition += core::toString(reason);
        condition += '\'';
    }
    condition += ")";
    return condition;
}

core::CallRecord callFrom(const Statement& row) {
    core::CallRecord call;
    call.id = row.text(0);
    call.startedAt = fromSeconds(row.int64(1));
    call.durationSeconds = row.int64(2);
    if (const auto direction = core::parseCallDirection(row.text(3))) {
        call.direction = *direction;
    }
    call.answered = row.int64(4) != 0;
    if (const auto reason = core::parseCallEndReason(row.text(5))) {
        call.endReason = *reason;
    }
    call.number = row.text(6);
    call.remoteUri = row.text(7);
    call.name = row.text(8);
    call.accountId = row.text(9);
    call.accountAddress = row.text(10);
    call.dialedNumber = row.text(11);
    if (const auto autoAnswer = core::parseAutoAnswer(row.text(12))) {
        call.autoAnswer = *autoAnswer;
    }
    const std::int64_t attempts = row.int64(13);
    call.attempts = attempts < 2 ? 1 : static_cast<std::int32_t>(std::min<std::int64_t>(attempts, INT32_MAX));
    call.recordingCount = row.int32(14);
    call.callId = row.text(15);
    call.rowid = row.int64(16);
    call.seanceId = row.text(17);
    return call;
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
        Statement statement(handle_,
                            "INSERT INTO calls (id, started_at, duration_seconds, direction, answered, end_reason, "
                            "number, number_key, remote_uri, name, account_id, account_address, dialed_number, "
                            "auto_answer, attempts, call_id, seance_id) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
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

StoreStatus SqliteStore::calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::string sql =
        "SELECT id, started_at, duration_seconds, direction, answered, end_reason, number, remote_uri, name, "
        "account_id, account_address, dialed_number, auto_answer, attempts, recording_count, call_id, rowid, "
        "seance_id FROM calls";
    bool first = true;
    const auto add = [&](std::string_view condition) {
        sql += first ? " WHERE " : " AND ";
        first = false;
        sql += condition;
    };
    if (query.direction) {
        add("direction = ?");
    }
    if (query.missedOnly) {
        add(unansweredIncomingEndingIn(core::reasonsMeaningMissed()));
    }
    if (query.declinedOnly) {
        add(unansweredIncomingEndingIn(core::reasonsMeaningDeclined()));
    }
    if (!query.numberKey.empty()) {
        add("number_key = ?");
    }
    if (!query.text.empty()) {
        add("(casefold(name) LIKE ? OR casefold(number) LIKE ? OR number_key IN (SELECT number_key FROM contacts"
            "                   WHERE casefold(name) LIKE ?) OR numberkey(dialed_number) IN (SELECT number_key FROM"
            " contacts                                 WHERE casefold(name) LIKE ?))");
    }
    if (query.before) {
        add("(started_at < ? OR (started_at = ? AND rowid < ?))");
    }
    sql += " ORDER BY started_at DESC, rowid DESC LIMIT ? OFFSET ?;";

    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int index = 1;
    std::string_view direction;
    if (query.direction) {
        direction = core::toString(*query.direction);
        statement.bindText(index++, direction);
    }
    if (!query.numberKey.empty()) {
        statement.bindText(index++, query.numberKey);
    }
    std::string pattern;
    if (!query.text.empty()) {
        const std::string folded = core::casefolded(query.text);
        pattern.reserve(folded.size() + 2);
        pattern.append(1, '%').append(folded).append(1, '%');
        for (int i = 0; i < 4; ++i) {
            statement.bindText(index++, pattern);
        }
    }
    if (query.before) {
        const std::int64_t seconds = wholeSeconds(query.before->startedAt);
        statement.bindInt64(index++, seconds);
        statement.bindInt64(index++, seconds);
        statement.bindInt64(index++, query.before->rowid);
    }
    statement.bindInt64(index++, query.limit);
    statement.bindInt64(index++, query.offset);

    std::vector<core::CallRecord> found;
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        found.push_back(callFrom(statement));
    }
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    out = std::move(found);
    return StoreStatus::ok;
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
