#pragma once

// The store's search statements as they stood before their indexes, run on a plain connection: the
// reference that the indexed searches must agree with row for row, and the benchmarks' raw side.

#include <sqlite3.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage_test_support.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"

namespace tovalin::storage::testing {

namespace reference {

inline std::string column(sqlite3_stmt* statement, int index) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return bytes == nullptr ? std::string()
                            : std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
}

}  // namespace reference

// The transcript search: FTS5's best matches joined to their segment, transcript and recording.
inline int referenceTranscriptSearch(sqlite3* handle, const std::string& match, const std::string& recordingId,
                                     std::int64_t limit, std::vector<core::TranscriptHit>& out) {
    std::string sql =
        "SELECT t.recording_id, s.transcript_id, s.ordinal, s.start_ms, s.voice, "
        "snippet(transcript_search, 0, char(2), char(3), '\xE2\x80\xA6', 24) FROM transcript_search "
        "JOIN transcript_segments s ON s.rowid = transcript_search.rowid "
        "JOIN transcripts t ON t.id = s.transcript_id JOIN recordings r ON r.id = t.recording_id "
        "WHERE transcript_search MATCH ? AND t.is_primary <> 0 AND r.deleted_at = 0";
    if (!recordingId.empty()) {
        sql += " AND t.recording_id = ?";
    }
    sql += " ORDER BY rank LIMIT ?;";
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    int index = 1;
    sqlite3_bind_text(statement, index++, match.data(), static_cast<int>(match.size()), SQLITE_TRANSIENT);
    if (!recordingId.empty()) {
        sqlite3_bind_text(statement, index++, recordingId.data(), static_cast<int>(recordingId.size()),
                          SQLITE_TRANSIENT);
    }
    sqlite3_bind_int64(statement, index, limit);
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        core::TranscriptHit hit;
        hit.recording_id = reference::column(statement, 0);
        hit.transcript_id = reference::column(statement, 1);
        hit.ordinal = sqlite3_column_int(statement, 2);
        hit.start_ms = sqlite3_column_int64(statement, 3);
        hit.voice = reference::column(statement, 4);
        hit.snippet = reference::column(statement, 5);
        out.push_back(std::move(hit));
    }
    sqlite3_finalize(statement);
    return code;
}

// The call log's filtered page: the conditions in their order, the free text by LIKE over every row.
inline int referenceCalls(sqlite3* handle, const core::CallLogQuery& query, std::vector<std::string>& ids) {
    const auto reasons = [](std::span<const core::CallEndReason> list) {
        std::string condition = "answered = 0 AND direction = 'incoming' AND end_reason IN (";
        for (std::size_t i = 0; i < list.size(); ++i) {
            condition += (i == 0 ? "'" : ", '") + std::string(core::toString(list[i])) + "'";
        }
        return condition + ")";
    };
    std::string sql = "SELECT id FROM calls";
    bool first = true;
    const auto add = [&](const std::string& condition) {
        sql += first ? " WHERE " : " AND ";
        first = false;
        sql += condition;
    };
    if (query.direction) {
        add("direction = ?");
    }
    if (query.missedOnly) {
        add(reasons(core::reasonsMeaningMissed()));
    }
    if (query.declinedOnly) {
        add(reasons(core::reasonsMeaningDeclined()));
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
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    int index = 1;
    if (query.direction) {
        const std::string direction(core::toString(*query.direction));
        sqlite3_bind_text(statement, index++, direction.c_str(), -1, SQLITE_TRANSIENT);
    }
    if (!query.numberKey.empty()) {
        sqlite3_bind_text(statement, index++, query.numberKey.data(), static_cast<int>(query.numberKey.size()),
                          SQLITE_TRANSIENT);
    }
    if (!query.text.empty()) {
        const std::string pattern = "%" + core::casefolded(query.text) + "%";
        for (int i = 0; i < 4; ++i) {
            sqlite3_bind_text(statement, index++, pattern.data(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
        }
    }
    if (query.before) {
        const std::int64_t seconds = query.before->startedAt.time_since_epoch().count() / 1'000'000;
        sqlite3_bind_int64(statement, index++, seconds);
        sqlite3_bind_int64(statement, index++, seconds);
        sqlite3_bind_int64(statement, index++, query.before->rowid);
    }
    sqlite3_bind_int64(statement, index++, query.limit);
    sqlite3_bind_int64(statement, index++, query.offset);
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        ids.push_back(reference::column(statement, 0));
    }
    sqlite3_finalize(statement);
    return code;
}

}  // namespace tovalin::storage::testing
