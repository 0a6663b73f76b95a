#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "migration_steps.h"
#include "statement.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::LogLevel;
using core::Logger;
using core::StoreStatus;

namespace {

constexpr const char* kRecordingColumns =
    "SELECT id, source, account_id, direction, started_at, duration_ms, party_count, remote_number, number_key, "
    "remote_uri, remote_name, file_path, format, sample_rate, channels, channel_layout, bytes, has_gaps, consent, "
    "consent_at, pinned, category_code, super_summary, content_language, red_flag_count, transcript_count, "
    "created_at, updated_at, deleted_at, score, title, unfinished, seance_id";

// Tags and red flags are read for this many recordings per statement, well below SQLite's limit
// on parameters, so a list of any length can be read.
constexpr std::size_t kIdsPerRead = 500;

core::WallTime nowInMicroseconds() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Runs one statement with text parameters bound in order; SQLITE_DONE on success.
int runWithTexts(sqlite3* handle, std::string_view sql, std::initializer_list<std::string_view> values) {
    Statement statement(handle, sql);
    if (!statement.ready()) {
        return statement.result();
    }
    int index = 1;
    for (const std::string_view value : values) {
        statement.bindText(index++, value);
    }
    return statement.step();
}

core::RecordingAccess accessFromText(std::string_view text) {
    for (const core::RecordingAccess what : {core::RecordingAccess::created, core::RecordingAccess::exported,
                                             core::RecordingAccess::deleted, core::RecordingAccess::expired}) {
        if (text == core::toString(what)) {
            return what;
        }
    }
    return core::RecordingAccess::played;
}

core::Recording recordingFrom(const Statement& row) {
    core::Recording recording;
    recording.id = row.text(0);
    if (const auto source = core::parseRecordingSource(row.text(1))) {
        recording.source = *source;
    }
    recording.account_id = row.text(2);
    if (const auto direction = core::parseCallDirection(row.text(3))) {
        recording.direction = *direction;
    }
    recording.started_at = fromSeconds(row.int64(4));
    recording.duration_ms = row.int64(5);
    recording.party_count = row.int32(6);
    recording.remote_number = row.text(7);
    recording.remote_uri = row.text(9);
    recording.remote_name = row.text(10);
    recording.file_path = row.text(11);
    recording.format = row.text(12);
    recording.sample_rate = row.int32(13);
    recording.channels = row.int32(14);
    recording.channel_layout = row.text(15);
    recording.bytes = row.int64(16);
    recording.has_gaps = row.int64(17) != 0;
    if (const auto consent = core::parseConsentPosture(row.text(18))) {
        recording.consent = *consent;
    }
    recording.consent_at = fromSeconds(row.int64(19));
    recording.pinned = row.int64(20) != 0;
    recording.category_code = row.text(21);
    recording.super_summary = row.text(22);
    recording.content_language = row.text(23);
    recording.red_flag_count = row.int32(24);
    recording.transcript_count = row.int32(25);
    recording.created_at = fromSeconds(row.int64(26));
    recording.updated_at = fromSeconds(row.int64(27));
    recording.deleted_at = fromSeconds(row.int64(28));
    recording.score = row.int32(29);
    recording.title = row.text(30);
    recording.unfinished = row.int64(31) != 0;
    recording.seance_id = row.text(32);
    return recording;
}

// Legs by joined time, then stems by offset, appended to the record; SQLITE_DONE on success.
int readChildren(sqlite3* handle, core::Recording& recording) {
    const auto addLeg = [&recording](const Statement& row) {
        core::RecordingLeg leg;
        leg.call_id = row.text(0);
        leg.joined_ms = row.int64(1);
        leg.left_ms = row.int64(2);
        leg.remote_number = row.text(3);
        leg.remote_uri = row.text(4);
        leg.remote_name = row.text(5);
        recording.legs.push_back(std::move(leg));
    };
    const auto addStem = [&recording](const Statement& row) {
        core::RecordingStem stem;
        stem.id = row.text(0);
        stem.call_id = row.text(1);
        stem.file_path = row.text(2);
        stem.offset_ms = row.int64(3);
        stem.duration_ms = row.int64(4);
        stem.bytes = row.int64(5);
        stem.remote_number = row.text(6);
        stem.remote_name = row.text(7);
        stem.dropped_at = fromSeconds(row.int64(8));
        recording.stems.push_back(std::move(stem));
    };
    const int stepped = forEachRow(handle,
                                   "SELECT call_id, joined_ms, left_ms, remote_number, remote_uri, remote_name FROM "
                                   "recording_calls WHERE recording_id = ? ORDER BY joined_ms;",
                                   recording.id, addLeg);
    if (stepped != SQLITE_DONE) {
        return stepped;
    }
    return forEachRow(handle,
                      "SELECT id, call_id, file_path, offset_ms, duration_ms, bytes, remote_number, remote_name, "
                      "dropped_at FROM recording_stems WHERE recording_id = ? ORDER BY offset_ms;",
                      recording.id, addStem);
}

// Appends each recording's tag codes, then its open red-flag codes, both sorted; SQLITE_DONE on success.
int readTags(sqlite3* handle, std::vector<core::Recording>& recordings) {
    std::unordered_map<std::string_view, core::Recording*> byId;
    for (core::Recording& recording : recordings) {
        byId.emplace(recording.id, &recording);
    }
    const auto readCodes = [&](const char* head, const char* tail, std::vector<std::string> core::Recording::*codes) {
        for (std::size_t first = 0; first < recordings.size(); first += kIdsPerRead) {
            const std::size_t count = std::min(kIdsPerRead, recordings.size() - first);
            std::string sql = head;
            for (std::size_t i = 0; i < count; ++i) {
                sql += i == 0 ? "?" : ", ?";
            }
            sql += tail;
            Statement statement(handle, sql);
            if (!statement.ready()) {
                return statement.result();
            }
            for (std::size_t i = 0; i < count; ++i) {
                statement.bindText(static_cast<int>(i) + 1, recordings[first + i].id);
            }
            int stepped = SQLITE_ROW;
            while ((stepped = statement.step()) == SQLITE_ROW) {
                const auto found = byId.find(statement.text(0));
                if (found != byId.end()) {
                    (found->second->*codes).push_back(statement.text(1));
                }
            }
            if (stepped != SQLITE_DONE) {
                return stepped;
            }
        }
        return SQLITE_DONE;
    };
    const int tags = readCodes("SELECT recording_id, tag_code FROM recording_tags WHERE recording_id IN (",
                               ") ORDER BY tag_code;", &core::Recording::tags);
    if (tags != SQLITE_DONE) {
        return tags;
    }
    return readCodes("SELECT DISTINCT recording_id, flag_code FROM red_flags WHERE dismissed = 0 AND recording_id IN (",
                     ") ORDER BY flag_code;", &core::Recording::red_flags);
}

// An existing row keeps its red-flag count and content language: the red flags and the primary
// transcript keep them, and a record read before they changed must not put the old values back.
int upsertRecording(sqlite3* handle, const core::Recording& recording, std::string_view key) {
    Statement statement(
        handle,
        "INSERT INTO recordings (id, source, account_id, direction, started_at, duration_ms, party_count, "
        "remote_number, number_key, remote_uri, remote_name, file_path, format, sample_rate, channels, "
        "channel_layout, bytes, has_gaps, consent, consent_at, pinned, category_code, super_summary, "
        "content_language, red_flag_count, created_at, updated_at, deleted_at, score, title, unfinished, seance_id) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET source = excluded.source, account_id = excluded.account_id, "
        "direction = excluded.direction, started_at = excluded.started_at, duration_ms = excluded.duration_ms, "
        "party_count = excluded.party_count, remote_number = excluded.remote_number, "
        "number_key = excluded.number_key, remote_uri = excluded.remote_uri, remote_name = excluded.remote_name, "
        "file_path = excluded.file_path, format = excluded.format, sample_rate = excluded.sample_rate, "
        "channels = excluded.channels, channel_layout = excluded.channel_layout, bytes = excluded.bytes, "
        "has_gaps = excluded.has_gaps, consent = excluded.consent, consent_at = excluded.consent_at, "
        "pinned = excluded.pinned, category_code = excluded.category_code, "
        "super_summary = excluded.super_summary, created_at = excluded.created_at, "
        "updated_at = excluded.updated_at, deleted_at = excluded.deleted_at, score = excluded.score, "
        "title = excluded.title, unfinished = excluded.unfinished, seance_id = excluded.seance_id;");
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, recording.id);
    statement.bindText(2, core::toString(recording.source));
    statement.bindText(3, recording.account_id);
    statement.bindText(4, core::toString(recording.direction));
    statement.bindInt64(5, wholeSeconds(recording.started_at));
    statement.bindInt64(6, recording.duration_ms);
    statement.bindInt64(7, recording.party_count);
    statement.bindText(8, recording.remote_number);
    statement.bindText(9, key);
    statement.bindText(10, recording.remote_uri);
    statement.bindText(11, recording.remote_name);
    statement.bindText(12, recording.file_path);
    statement.bindText(13, recording.format);
    statement.bindInt64(14, recording.sample_rate);
    statement.bindInt64(15, recording.channels);
    statement.bindText(16, recording.channel_layout);
    statement.bindInt64(17, recording.bytes);
    statement.bindInt(18, recording.has_gaps ? 1 : 0);
    statement.bindText(19, core::toString(recording.consent));
    statement.bindInt64(20, wholeSeconds(recording.consent_at));
    statement.bindInt(21, recording.pinned ? 1 : 0);
    statement.bindText(22, recording.category_code);
    statement.bindText(23, recording.super_summary);
    statement.bindText(24, recording.content_language);
    statement.bindInt64(25, recording.red_flag_count);
    statement.bindInt64(26, wholeSeconds(recording.created_at));
    statement.bindInt64(27, wholeSeconds(recording.updated_at));
    statement.bindInt64(28, wholeSeconds(recording.deleted_at));
    statement.bindInt64(29, recording.score);
    statement.bindText(30, recording.title);
    statement.bindInt(31, recording.unfinished ? 1 : 0);
    statement.bindText(32, recording.seance_id);
    return statement.step();
}

int writeLegs(sqlite3* handle, const core::Recording& recording) {
    int code = runWithTexts(handle, "DELETE FROM recording_calls WHERE recording_id = ?;", {recording.id});
    for (const core::RecordingLeg& leg : recording.legs) {
        if (code != SQLITE_DONE) {
            break;
        }
        const std::string key = core::numberKey(leg.remote_number);
        Statement statement(handle,
                            "INSERT INTO recording_calls (recording_id, call_id, joined_ms, left_ms, remote_number, "
                            "number_key, remote_uri, remote_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
        if (!statement.ready()) {
            return statement.result();
        }
        statement.bindText(1, recording.id);
        statement.bindText(2, leg.call_id);
        statement.bindInt64(3, leg.joined_ms);
        statement.bindInt64(4, leg.left_ms);
        statement.bindText(5, leg.remote_number);
        statement.bindText(6, key);
        statement.bindText(7, leg.remote_uri);
        statement.bindText(8, leg.remote_name);
        code = statement.step();
    }
    return code;
}

// Gives each new stem its id in the caller's record.
int writeStems(sqlite3* handle, core::Recording& recording) {
    int code = runWithTexts(handle, "DELETE FROM recording_stems WHERE recording_id = ?;", {recording.id});
    for (core::RecordingStem& stem : recording.stems) {
        if (code != SQLITE_DONE) {
            break;
        }
        if (stem.id.empty()) {
            stem.id = core::makeUuid();
        }
        Statement statement(handle,
                            "INSERT INTO recording_stems (id, recording_id, call_id, file_path, offset_ms, "
                            "duration_ms, bytes, remote_number, remote_name, dropped_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
        if (!statement.ready()) {
            return statement.result();
        }
        statement.bindText(1, stem.id);
        statement.bindText(2, recording.id);
        statement.bindText(3, stem.call_id);
        statement.bindText(4, stem.file_path);
        statement.bindInt64(5, stem.offset_ms);
        statement.bindInt64(6, stem.duration_ms);
        statement.bindInt64(7, stem.bytes);
        statement.bindText(8, stem.remote_number);
        statement.bindText(9, stem.remote_name);
        statement.bindInt64(10, wholeSeconds(stem.dropped_at));
        code = statement.step();
    }
    return code;
}

}  // namespace

StoreStatus SqliteStore::save(core::Recording& recording) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (recording.id.empty()) {
        recording.id = core::makeUuid();
    }
    const core::WallTime now = nowInMicroseconds();
    if (recording.created_at == core::WallTime{}) {
        recording.created_at = now;
    }
    recording.updated_at = now;
    const std::string key = core::numberKey(recording.remote_number);

    // Calls that gain or lose this recording both need their count refreshed.
    std::vector<std::string> callIds;
    for (const core::RecordingLeg& leg : recording.legs) {
        callIds.push_back(leg.call_id);
    }
    if (const int stepped = forEachRow(handle_, "SELECT call_id FROM recording_calls WHERE recording_id = ?;",
                                       recording.id,
                                       [&callIds](const Statement& row) { callIds.push_back(row.text(0)); });
        stepped != SQLITE_DONE) {
        return remember(stepped);
    }

    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    int code = upsertRecording(handle_, recording, key);
    if (code == SQLITE_DONE) {
        code = writeLegs(handle_, recording);
    }
    if (code == SQLITE_DONE) {
        code = writeStems(handle_, recording);
    }
    if (code != SQLITE_DONE) {
        status = remember(code);
        rollBack();
        return status;
    }
    for (const std::string& callId : callIds) {
        status = countRecordingsOn(callId);
        if (status != StoreStatus::ok) {
            rollBack();
            return status;
        }
    }
    return commit();
}

StoreStatus SqliteStore::recordings(const core::RecordingQuery& query, std::vector<core::Recording>& out) {
    std::lock_guard lock(mutex_);
    out.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::string sql = kRecordingColumns;
    sql += " FROM recordings";
    bool first = true;
    const auto add = [&](std::string_view condition) {
        sql += first ? " WHERE " : " AND ";
        first = false;
        sql += condition;
    };
    if (!query.include_deleted) {
        add("deleted_at = 0");
    }
    if (!query.number_key.empty()) {
        add("number_key = ?");
    }
    if (query.source) {
        add("source = ?");
    }
    if (!query.call_id.empty()) {
        add("id IN (SELECT recording_id FROM recording_calls WHERE call_id = ?)");
    }
    if (query.started_from) {
        add("started_at >= ?");
    }
    if (query.started_before) {
        add("started_at < ?");
    }
    if (query.direction) {
        add("direction = ?");
    }
    if (query.pinned) {
        add(*query.pinned ? "pinned <> 0" : "pinned = 0");
    }
    if (query.conference) {
        add(*query.conference ? "party_count > 1" : "party_count <= 1");
    }
    if (query.transcribed) {
        add(*query.transcribed ? "transcript_count > 0" : "transcript_count = 0");
    }
    if (query.processed) {
        add(*query.processed ? "EXISTS (SELECT 1 FROM artifacts WHERE artifacts.recording_id = recordings.id AND "
                               "artifacts.status = 'done')"
                             : "NOT EXISTS (SELECT 1 FROM artifacts WHERE artifacts.recording_id = recordings.id "
                               "AND artifacts.status = 'done')");
    }
    if (!query.language.empty()) {
        add("id IN (SELECT recording_id FROM transcripts WHERE is_primary <> 0 AND (detected_language = ? OR "
            "(detected_language = '' AND requested_language = ?)))");
    }
    if (!query.category_code.empty()) {
        add("category_code = ?");
    }
    if (!query.tag_code.empty()) {
        add("id IN (SELECT recording_id FROM recording_tags WHERE tag_code = ?)");
    }
    if (!query.flag_code.empty()) {
        add("id IN (SELECT recording_id FROM red_flags WHERE flag_code = ? AND dismissed = 0)");
    }
    if (query.flagged) {
        add(*query.flagged ? "red_flag_count > 0" : "red_flag_count = 0");
    }
    std::string pattern;
    std::string match;
    int fullTextClauses = 0;
    if (!query.text.empty()) {
        match = matchExpression(query.text);
        std::string group =
            "(casefold(remote_name) LIKE ? OR casefold(remote_number) LIKE ? OR casefold(super_summary) LIKE ? OR "
            "casefold(category_code) LIKE ? OR id IN (SELECT recording_id FROM recording_calls WHERE "
            "casefold(remote_name) LIKE ? OR casefold(remote_number) LIKE ?)";
        if (!match.empty() && hasTable(handle_, "transcript_search")) {
            group +=
                " OR id IN (SELECT t.recording_id FROM transcript_search JOIN transcript_segments s ON s.rowid = "
                "transcript_search.rowid JOIN transcripts t ON t.id = s.transcript_id WHERE transcript_search "
                "MATCH ?)";
            ++fullTextClauses;
        }
        if (!match.empty() && hasTable(handle_, "artifact_search")) {
            group +=
                " OR id IN (SELECT a.recording_id FROM artifact_search JOIN artifacts a ON a.rowid = "
                "artifact_search.rowid WHERE artifact_search MATCH ?)";
            ++fullTextClauses;
        }
        group += ")";
        add(group);
        const std::string folded = core::casefolded(query.text);
        pattern.reserve(folded.size() + 2);
        pattern.append(1, '%').append(folded).append(1, '%');
    }
    sql += " ORDER BY started_at DESC";
    if (query.limit != 0) {
        sql += " LIMIT ? OFFSET ?";
    }
    sql += ";";

    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int index = 1;
    if (!query.number_key.empty()) {
        statement.bindText(index++, query.number_key);
    }
    if (query.source) {
        statement.bindText(index++, core::toString(*query.source));
    }
    if (!query.call_id.empty()) {
        statement.bindText(index++, query.call_id);
    }
    if (query.started_from) {
        statement.bindInt64(index++, wholeSeconds(*query.started_from));
    }
    if (query.started_before) {
        statement.bindInt64(index++, wholeSeconds(*query.started_before));
    }
    if (query.direction) {
        statement.bindText(index++, core::toString(*query.direction));
    }
    if (!query.language.empty()) {
        statement.bindText(index++, query.language);
        statement.bindText(index++, query.language);
    }
    if (!query.category_code.empty()) {
        statement.bindText(index++, query.category_code);
    }
    if (!query.tag_code.empty()) {
        statement.bindText(index++, query.tag_code);
    }
    if (!query.flag_code.empty()) {
        statement.bindText(index++, query.flag_code);
    }
    if (!query.text.empty()) {
        for (int i = 0; i < 6; ++i) {
            statement.bindText(index++, pattern);
        }
        for (int i = 0; i < fullTextClauses; ++i) {
            statement.bindText(index++, match);
        }
    }
    if (query.limit != 0) {
        statement.bindInt64(index++, query.limit);
        statement.bindInt64(index++, query.offset);
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(recordingFrom(statement));
    }
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    for (core::Recording& recording : out) {
        const int read = readChildren(handle_, recording);
        if (read != SQLITE_DONE) {
            return remember(read);
        }
    }
    const int tagged = readTags(handle_, out);
    return tagged == SQLITE_DONE ? StoreStatus::ok : remember(tagged);
}

StoreStatus SqliteStore::recording(const std::string& id, core::Recording& out) {
    std::lock_guard lock(mutex_);
    out = core::Recording{};
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::string sql = kRecordingColumns;
    sql += " FROM recordings WHERE id = ?;";
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped == SQLITE_DONE) {
        return StoreStatus::missing;
    }
    if (stepped != SQLITE_ROW) {
        return remember(stepped);
    }
    out = recordingFrom(statement);
    const int children = readChildren(handle_, out);
    if (children != SQLITE_DONE) {
        return remember(children);
    }
    std::vector<core::Recording> one;
    one.push_back(std::move(out));
    const int tagged = readTags(handle_, one);
    out = std::move(one.front());
    return tagged == SQLITE_DONE ? StoreStatus::ok : remember(tagged);
}

// Read and written in one immediate transaction: no other connection can change the row in between,
// so the fields the change leaves alone go back exactly as they stand.
StoreStatus SqliteStore::amend(const std::string& id, const std::function<void(core::Recording&)>& change) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    core::Recording row;
    status = recording(id, row);
    if (status != StoreStatus::ok) {
        rollBack();
        return status;
    }
    change(row);
    row.updated_at = nowInMicroseconds();
    if (const int code = upsertRecording(handle_, row, core::numberKey(row.remote_number)); code != SQLITE_DONE) {
        status = remember(code);
        rollBack();
        return status;
    }
    return commit();
}

StoreStatus SqliteStore::removeRecording(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(mutex_);
    files.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    core::Recording found;
    StoreStatus status = recording(id, found);
    if (status != StoreStatus::ok) {
        return status;
    }
    if (found.deleted_at != core::WallTime{}) {
        return StoreStatus::ok;
    }
    if (!found.file_path.empty()) {
        files.push_back(found.file_path);
    }
    for (const core::RecordingStem& stem : found.stems) {
        if (!stem.file_path.empty() && stem.dropped_at == core::WallTime{}) {
            files.push_back(stem.file_path);
        }
    }
    if (hasTable(handle_, "transcripts")) {
        const int stepped = forEachRow(handle_, "SELECT raw_path FROM transcripts WHERE recording_id = ?;", id,
                                       [&files](const Statement& row) {
                                           std::string raw = row.text(0);
                                           if (!raw.empty()) {
                                               files.push_back(std::move(raw));
                                           }
                                       });
        if (stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }

    status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    const auto fail = [&](int code) {
        const StoreStatus failed = remember(code);
        rollBack();
        return failed;
    };
    {
        Statement blank(handle_,
                        "UPDATE recordings SET account_id = '', remote_number = '', number_key = '', remote_uri = '', "
                        "remote_name = '', title = '', file_path = '', super_summary = '', category_code = '', "
                        "content_language = '', duration_ms = 0, party_count = 0, bytes = 0, sample_rate = 0, "
                        "red_flag_count = 0, pinned = 0, has_gaps = 0, transcript_count = 0, score = 0, "
                        "deleted_at = ?, updated_at = ? WHERE id = ?;");
        if (!blank.ready()) {
            return fail(blank.result());
        }
        const std::int64_t now = wholeSeconds(nowInMicroseconds());
        blank.bindInt64(1, now);
        blank.bindInt64(2, now);
        blank.bindText(3, id);
        const int stepped = blank.step();
        if (stepped != SQLITE_DONE) {
            return fail(stepped);
        }
    }
    // Tables that no plug-in declared hold nothing of the recording.
    static constexpr std::pair<const char*, const char*> kDependents[] = {
        {"transcript_segments",
         "DELETE FROM transcript_segments WHERE transcript_id IN (SELECT id FROM transcripts WHERE recording_id = ?);"},
        {"transcripts", "DELETE FROM transcripts WHERE recording_id = ?;"},
        {"recording_stems", "DELETE FROM recording_stems WHERE recording_id = ?;"},
        {"recording_calls", "DELETE FROM recording_calls WHERE recording_id = ?;"},
        {"recording_tags", "DELETE FROM recording_tags WHERE recording_id = ?;"},
        {"red_flags", "DELETE FROM red_flags WHERE recording_id = ?;"},
        {"usage_ledger", "DELETE FROM usage_ledger WHERE recording_id = ?;"},
        {"code_suggestions", "DELETE FROM code_suggestions WHERE recording_id = ?;"},
        {"artifacts", "DELETE FROM artifacts WHERE recording_id = ?;"},
        {"automation_runs", "DELETE FROM automation_runs WHERE recording_id = ?;"},
    };
    for (const auto& [table, sql] : kDependents) {
        if (!hasTable(handle_, table)) {
            continue;
        }
        const int stepped = runWithTexts(handle_, sql, {id});
        if (stepped != SQLITE_DONE) {
            return fail(stepped);
        }
    }
    for (const core::RecordingLeg& leg : found.legs) {
        status = countRecordingsOn(leg.call_id);
        if (status != StoreStatus::ok) {
            rollBack();
            return status;
        }
    }
    status = execute("COMMIT;");
    if (status != StoreStatus::ok) {
        return status;
    }
    // The deletion stands: the caller must still learn which files to delete.
    if (noteAccess(id, core::RecordingAccess::deleted, found.file_path) != StoreStatus::ok) {
        Logger::instance().log(LogLevel::warning, "storage",
                               "a deleted recording could not be noted in the access log: " + errorText_,
                               {{"recording", id}});
    }
    return StoreStatus::ok;
}

StoreStatus SqliteStore::dropAudio(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(mutex_);
    files.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    core::Recording found;
    StoreStatus status = recording(id, found);
    if (status != StoreStatus::ok) {
        return status;
    }
    if (found.deleted_at != core::WallTime{} || found.file_path.empty()) {
        return StoreStatus::ok;
    }
    files.push_back(found.file_path);
    for (const core::RecordingStem& stem : found.stems) {
        if (!stem.file_path.empty() && stem.dropped_at == core::WallTime{}) {
            files.push_back(stem.file_path);
        }
    }
    const std::int64_t now = wholeSeconds(nowInMicroseconds());
    status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    for (const char* sql : {"UPDATE recordings SET file_path = '', bytes = 0, updated_at = ? WHERE id = ?;",
                            "UPDATE recording_stems SET dropped_at = ? WHERE recording_id = ? AND dropped_at = 0;"}) {
        Statement statement(handle_, sql);
        int stepped = statement.result();
        if (statement.ready()) {
            statement.bindInt64(1, now);
            statement.bindText(2, id);
            stepped = statement.step();
        }
        if (stepped != SQLITE_DONE) {
            status = remember(stepped);
            rollBack();
            return status;
        }
    }
    return commit();
}

StoreStatus SqliteStore::dropStems(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(mutex_);
    files.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (const int stepped = forEachRow(handle_,
                                       "SELECT file_path FROM recording_stems WHERE recording_id = ? AND dropped_at = 0 "
                                       "AND file_path <> '' ORDER BY offset_ms;",
                                       id, [&files](const Statement& row) { files.push_back(row.text(0)); });
        stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    if (files.empty()) {
        return StoreStatus::ok;
    }
    Statement statement(handle_, "UPDATE recording_stems SET dropped_at = ? WHERE recording_id = ? AND dropped_at = 0;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindInt64(1, wholeSeconds(nowInMicroseconds()));
    statement.bindText(2, id);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::noteAccess(const std::string& id, core::RecordingAccess what, const std::string& detail) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::string entryId = core::makeUuid();
    Statement statement(handle_, "INSERT INTO access_log (id, recording_id, what, detail, at) VALUES (?, ?, ?, ?, ?);");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, entryId);
    statement.bindText(2, id);
    statement.bindText(3, core::toString(what));
    statement.bindText(4, detail);
    statement.bindInt64(5, wholeSeconds(nowInMicroseconds()));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::accessLog(const std::string& id, std::vector<core::AccessEntry>& out) {
    std::lock_guard lock(mutex_);
    out.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, id.empty() ? "SELECT id, recording_id, what, detail, at FROM access_log "
                                              "ORDER BY at DESC, rowid DESC;"
                                            : "SELECT id, recording_id, what, detail, at FROM access_log "
                                              "WHERE recording_id = ? ORDER BY at DESC, rowid DESC;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    if (!id.empty()) {
        statement.bindText(1, id);
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        core::AccessEntry entry;
        entry.id = statement.text(0);
        entry.recording_id = statement.text(1);
        entry.what = accessFromText(statement.text(2));
        entry.detail = statement.text(3);
        entry.at = fromSeconds(statement.int64(4));
        out.push_back(std::move(entry));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace tovalin::storage
