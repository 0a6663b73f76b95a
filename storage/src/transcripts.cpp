#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/speech/transcript_words.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

constexpr const char* kTranscriptColumns =
    "SELECT id, recording_id, provider_id, provider_type, model, requested_language, detected_language, status, "
    "is_primary, requested_at, completed_at, error, word_count, audio_ms, cost_micros, raw_path, source "
    "FROM transcripts";

constexpr std::string_view kBatch = "batch";
constexpr std::string_view kRealtime = "realtime";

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

core::Transcript transcriptFrom(const Statement& row) {
    core::Transcript transcript;
    transcript.id = row.text(0);
    transcript.recording_id = row.text(1);
    transcript.provider_id = row.text(2);
    transcript.provider_type = row.text(3);
    transcript.model = row.text(4);
    transcript.requested_language = row.text(5);
    transcript.detected_language = row.text(6);
    if (const auto status = core::parseTranscriptStatus(row.text(7))) {
        transcript.status = *status;
    }
    transcript.is_primary = row.int64(8) != 0;
    transcript.requested_at = fromSeconds(row.int64(9));
    transcript.completed_at = fromSeconds(row.int64(10));
    transcript.error = row.text(11);
    transcript.word_count = row.int64(12);
    transcript.audio_ms = row.int64(13);
    transcript.cost_micros = row.int64(14);
    transcript.raw_path = row.text(15);
    std::string source = row.text(16);
    transcript.source = source.empty() ? std::string(kBatch) : std::move(source);
    return transcript;
}

// SQLITE_DONE on success.
int readSegments(sqlite3* handle, core::Transcript& transcript) {
    return forEachRow(handle,
                      "SELECT ordinal, start_ms, end_ms, voice, speaker, text, edited_text, confidence, words FROM "
                      "transcript_segments WHERE transcript_id = ? ORDER BY ordinal;",
                      transcript.id, [&transcript](const Statement& row) {
                          core::TranscriptSegment segment;
                          segment.ordinal = row.int32(0);
                          segment.start_ms = row.int64(1);
                          segment.end_ms = row.int64(2);
                          segment.voice = row.text(3);
                          segment.speaker = row.text(4);
                          segment.text = row.text(5);
                          segment.edited_text = row.text(6);
                          segment.confidence = row.real(7);
                          segment.words = core::decodeWords(row.text(8));
                          transcript.segments.push_back(std::move(segment));
                      });
}

int writeSegments(sqlite3* handle, const core::Transcript& transcript) {
    int code = runWithTexts(handle, "DELETE FROM transcript_segments WHERE transcript_id = ?;", {transcript.id});
    for (const core::TranscriptSegment& segment : transcript.segments) {
        if (code != SQLITE_DONE) {
            break;
        }
        const std::string words = core::encodeWords(segment.words);
        Statement statement(handle,
                            "INSERT INTO transcript_segments (transcript_id, ordinal, start_ms, end_ms, voice, "
                            "speaker, text, edited_text, confidence, words) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
        if (!statement.ready()) {
            return statement.result();
        }
        statement.bindText(1, transcript.id);
        statement.bindInt(2, segment.ordinal);
        statement.bindInt64(3, segment.start_ms);
        statement.bindInt64(4, segment.end_ms);
        statement.bindText(5, segment.voice);
        statement.bindText(6, segment.speaker);
        statement.bindText(7, segment.text);
        statement.bindText(8, segment.edited_text);
        statement.bindDouble(9, segment.confidence);
        statement.bindText(10, words);
        code = statement.step();
    }
    return code;
}

int upsertTranscript(sqlite3* handle, const core::Transcript& transcript, std::string_view source) {
    Statement statement(
        handle,
        "INSERT INTO transcripts (id, recording_id, provider_id, provider_type, model, requested_language, "
        "detected_language, status, is_primary, requested_at, completed_at, error, word_count, audio_ms, "
        "cost_micros, raw_path, source) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET recording_id = excluded.recording_id, provider_id = excluded.provider_id, "
        "provider_type = excluded.provider_type, model = excluded.model, "
        "requested_language = excluded.requested_language, detected_language = excluded.detected_language, "
        "status = excluded.status, is_primary = excluded.is_primary, requested_at = excluded.requested_at, "
        "completed_at = excluded.completed_at, error = excluded.error, word_count = excluded.word_count, "
        "audio_ms = excluded.audio_ms, cost_micros = excluded.cost_micros, raw_path = excluded.raw_path, "
        "source = excluded.source;");
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, transcript.id);
    statement.bindText(2, transcript.recording_id);
    statement.bindText(3, transcript.provider_id);
    statement.bindText(4, transcript.provider_type);
    statement.bindText(5, transcript.model);
    statement.bindText(6, transcript.requested_language);
    statement.bindText(7, transcript.detected_language);
    statement.bindText(8, core::toString(transcript.status));
    statement.bindInt(9, transcript.is_primary ? 1 : 0);
    statement.bindInt64(10, wholeSeconds(transcript.requested_at));
    statement.bindInt64(11, wholeSeconds(transcript.completed_at));
    statement.bindText(12, transcript.error);
    statement.bindInt64(13, transcript.word_count);
    statement.bindInt64(14, transcript.audio_ms);
    statement.bindInt64(15, transcript.cost_micros);
    statement.bindText(16, transcript.raw_path);
    statement.bindText(17, source);
    return statement.step();
}

// Sets the recording's count of transcripts in any status; SQLITE_DONE on success.
int countTranscriptsOn(sqlite3* handle, const std::string& recordingId) {
    if (recordingId.empty()) {
        return SQLITE_DONE;
    }
    return runWithTexts(handle,
                        "UPDATE recordings SET transcript_count = (SELECT COUNT(*) FROM transcripts WHERE "
                        "recording_id = ?) WHERE id = ?;",
                        {recordingId, recordingId});
}

// One transcript row without its segments: SQLITE_ROW when found, SQLITE_DONE when not.
int readTranscript(sqlite3* handle, std::string_view condition, const std::string& key, core::Transcript& out) {
    std::string sql = kTranscriptColumns;
    sql += condition;
    Statement statement(handle, sql);
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, key);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = transcriptFrom(statement);
    }
    return stepped;
}

// The transcript and its segments: SQLITE_ROW when both were read, SQLITE_DONE when none matched.
int readWholeTranscript(sqlite3* handle, std::string_view condition, const std::string& key, core::Transcript& out) {
    const int found = readTranscript(handle, condition, key, out);
    if (found != SQLITE_ROW) {
        return found;
    }
    const int read = readSegments(handle, out);
    return read == SQLITE_DONE ? SQLITE_ROW : read;
}

}  // namespace

StoreStatus SqliteStore::save(core::Transcript& transcript) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (transcript.id.empty()) {
        transcript.id = core::makeUuid();
    }
    const std::string_view source = transcript.source.empty() ? kBatch : std::string_view(transcript.source);

    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    const auto fail = [&](int code) {
        const StoreStatus failed = remember(code);
        execute("ROLLBACK;");
        return failed;
    };
    if (source == kRealtime) {
        transcript.is_primary = false;
    } else if (transcript.status == core::TranscriptStatus::done && !transcript.is_primary) {
        Statement others(handle_,
                         "SELECT COUNT(*) FROM transcripts WHERE recording_id = ? AND is_primary <> 0 AND id <> ?;");
        if (!others.ready()) {
            return fail(others.result());
        }
        others.bindText(1, transcript.recording_id);
        others.bindText(2, transcript.id);
        const int stepped = others.step();
        if (stepped != SQLITE_ROW) {
            return fail(stepped);
        }
        transcript.is_primary = others.int64(0) == 0;
    }
    int code = upsertTranscript(handle_, transcript, source);
    if (code == SQLITE_DONE && transcript.is_primary) {
        code = runWithTexts(handle_, "UPDATE transcripts SET is_primary = 0 WHERE recording_id = ? AND id <> ?;",
                            {transcript.recording_id, transcript.id});
    }
    if (code == SQLITE_DONE) {
        code = writeSegments(handle_, transcript);
    }
    if (code == SQLITE_DONE) {
        code = countTranscriptsOn(handle_, transcript.recording_id);
    }
    if (code == SQLITE_DONE && transcript.is_primary && transcript.status == core::TranscriptStatus::done) {
        const std::string& language =
            transcript.detected_language.empty() ? transcript.requested_language : transcript.detected_language;
        code = runWithTexts(handle_, "UPDATE recordings SET content_language = ? WHERE id = ?;",
                            {language, transcript.recording_id});
    }
    if (code != SQLITE_DONE) {
        return fail(code);
    }
    return execute("COMMIT;");
}

StoreStatus SqliteStore::transcripts(const std::string& recordingId, std::vector<core::Transcript>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int stepped =
        forEachRow(handle_, std::string(kTranscriptColumns) + " WHERE recording_id = ? ORDER BY requested_at DESC, id DESC;",
                   recordingId, [&out](const Statement& row) { out.push_back(transcriptFrom(row)); });
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::transcript(const std::string& id, core::Transcript& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int found = readWholeTranscript(handle_, " WHERE id = ?;", id, out);
    if (found == SQLITE_DONE) {
        return StoreStatus::missing;
    }
    return found == SQLITE_ROW ? StoreStatus::ok : remember(found);
}

StoreStatus SqliteStore::primaryTranscript(const std::string& recordingId, core::Transcript& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int found = readWholeTranscript(handle_, " WHERE recording_id = ? AND is_primary <> 0 LIMIT 1;", recordingId, out);
    if (found == SQLITE_DONE) {
        return StoreStatus::missing;
    }
    return found == SQLITE_ROW ? StoreStatus::ok : remember(found);
}

StoreStatus SqliteStore::makePrimary(const std::string& id) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    core::Transcript found;
    const int read = readTranscript(handle_, " WHERE id = ?;", id, found);
    if (read == SQLITE_DONE) {
        return StoreStatus::missing;
    }
    if (read != SQLITE_ROW) {
        return remember(read);
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    int code = runWithTexts(handle_, "UPDATE transcripts SET is_primary = 0 WHERE recording_id = ?;",
                            {found.recording_id});
    if (code == SQLITE_DONE) {
        code = runWithTexts(handle_, "UPDATE transcripts SET is_primary = 1 WHERE id = ?;", {id});
    }
    if (code != SQLITE_DONE) {
        status = remember(code);
        execute("ROLLBACK;");
        return status;
    }
    return execute("COMMIT;");
}

StoreStatus SqliteStore::removeTranscript(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(mutex_);
    files.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    core::Transcript found;
    const int read = readTranscript(handle_, " WHERE id = ?;", id, found);
    if (read == SQLITE_DONE) {
        return StoreStatus::missing;
    }
    if (read != SQLITE_ROW) {
        return remember(read);
    }
    if (!found.raw_path.empty()) {
        files.push_back(found.raw_path);
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    int code = runWithTexts(handle_, "DELETE FROM transcript_segments WHERE transcript_id = ?;", {id});
    if (code == SQLITE_DONE) {
        code = runWithTexts(handle_, "DELETE FROM transcripts WHERE id = ?;", {id});
    }
    if (code == SQLITE_DONE) {
        // A live transcript is never chosen: only a finished batch one takes the place.
        code = runWithTexts(handle_,
                            "UPDATE transcripts SET is_primary = 1 WHERE id = (SELECT id FROM transcripts WHERE "
                            "recording_id = ? AND status = 'done' AND source <> 'realtime' ORDER BY requested_at, id "
                            "LIMIT 1) AND NOT EXISTS (SELECT 1 FROM transcripts WHERE recording_id = ? AND "
                            "is_primary <> 0);",
                            {found.recording_id, found.recording_id});
    }
    if (code == SQLITE_DONE) {
        code = countTranscriptsOn(handle_, found.recording_id);
    }
    if (code != SQLITE_DONE) {
        status = remember(code);
        execute("ROLLBACK;");
        return status;
    }
    return execute("COMMIT;");
}

StoreStatus SqliteStore::search(const core::TranscriptSearch& query, std::vector<core::TranscriptHit>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::string match = matchExpression(query.text);
    if (match.empty()) {
        return StoreStatus::ok;
    }
    std::string sql =
        "SELECT t.recording_id, s.transcript_id, s.ordinal, s.start_ms, s.voice, "
        "snippet(transcript_search, 0, char(2), char(3), '\xE2\x80\xA6', 24) FROM transcript_search "
        "JOIN transcript_segments s ON s.rowid = transcript_search.rowid "
        "JOIN transcripts t ON t.id = s.transcript_id JOIN recordings r ON r.id = t.recording_id "
        "WHERE transcript_search MATCH ? AND t.is_primary <> 0 AND r.deleted_at = 0";
    if (!query.recording_id.empty()) {
        sql += " AND t.recording_id = ?";
    }
    sql += " ORDER BY rank LIMIT ?;";
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int index = 1;
    statement.bindText(index++, match);
    if (!query.recording_id.empty()) {
        statement.bindText(index++, query.recording_id);
    }
    statement.bindInt64(index++, query.limit);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        core::TranscriptHit hit;
        hit.recording_id = statement.text(0);
        hit.transcript_id = statement.text(1);
        hit.ordinal = statement.int32(2);
        hit.start_ms = statement.int64(3);
        hit.voice = statement.text(4);
        hit.snippet = statement.text(5);
        out.push_back(std::move(hit));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::transcriptLanguages(std::vector<std::string>& out) {
    std::lock_guard lock(mutex_);
    out.clear();
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT DISTINCT CASE WHEN detected_language <> '' THEN detected_language ELSE "
                        "requested_language END AS spoken FROM transcripts WHERE is_primary <> 0 ORDER BY spoken;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        std::string language = statement.text(0);
        if (!language.empty()) {
            out.push_back(std::move(language));
        }
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace tovalin::storage
