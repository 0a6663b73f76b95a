#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <string>
#include <string_view>

#include "search_ranking.h"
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

// A hit read from its six columns, from `first` on.
core::TranscriptHit hitFrom(const Statement& row, int first = 0) {
    core::TranscriptHit hit;
    hit.recording_id = row.text(first);
    hit.transcript_id = row.text(first + 1);
    hit.ordinal = row.int32(first + 2);
    hit.start_ms = row.int64(first + 3);
    hit.voice = row.text(first + 4);
    hit.snippet = row.text(first + 5);
    return hit;
}

// Rows spared beyond a page when its best are first ranked among all matches; pages longer than the
// second number (every hit, say) are ranked with each candidate looked at as it comes.
constexpr std::size_t kSpareRows = 16;
constexpr std::size_t kLongestSparedPage = 10'000;

// Lower scores rank first, and of equal scores the lower rowid.
bool ranksBefore(const RankedMatch& a, const RankedMatch& b) {
    return a.score < b.score || (a.score == b.score && a.rowid < b.rowid);
}

// Whether a segment is one that search looks into: of a primary transcript of a live recording.
// A page's segments come from fewer transcripts, each looked at once.
class PrimarySegments {
public:
    PrimarySegments(Statement& segment, Statement& transcript) : segment_(segment), transcript_(transcript) {}

    // SQLITE_OK, or the result that stopped the look.
    int check(std::int64_t rowid, bool& counts) {
        counts = false;
        segment_.bindInt64(1, rowid);
        int stepped = segment_.step();
        std::string id = stepped == SQLITE_ROW ? segment_.text(0) : std::string();
        segment_.reset();
        if (stepped != SQLITE_ROW) {
            return stepped == SQLITE_DONE ? SQLITE_OK : stepped;
        }
        if (const auto known = transcripts_.find(id); known != transcripts_.end()) {
            counts = known->second;
            return SQLITE_OK;
        }
        transcript_.bindText(1, id);
        stepped = transcript_.step();
        transcript_.reset();
        if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
            return stepped;
        }
        counts = stepped == SQLITE_ROW;
        transcripts_.emplace(std::move(id), counts);
        return SQLITE_OK;
    }

private:
    Statement& segment_;
    Statement& transcript_;
    std::unordered_map<std::string, bool> transcripts_;
};

// Walks the matches (the bound statement of rowid and rank) by ascending rowid and keeps in `page`
// the best `room` of them, or of those `primary` lets count when given, best first. The window tells
// the rank function how good a row must be to get a place. SQLITE_OK, or the result that stopped it.
int rankMatches(Statement& walk, RankWindow& window, std::size_t room, PrimarySegments* primary,
                std::vector<RankedMatch>& page, std::int64_t& matches) {
    page.clear();
    matches = 0;
    int stepped = SQLITE_ROW;
    while ((stepped = walk.step()) == SQLITE_ROW) {
        ++matches;
        if (walk.isNull(1)) {
            continue;
        }
        const RankedMatch row{walk.real(1), walk.int64(0)};
        if (page.size() == room && !ranksBefore(row, page.front())) {
            continue;
        }
        if (primary != nullptr) {
            bool counts = false;
            if (const int code = primary->check(row.rowid, counts); code != SQLITE_OK) {
                return code;
            }
            if (!counts) {
                continue;
            }
        }
        // A heap with the worst row on top.
        page.push_back(row);
        std::push_heap(page.begin(), page.end(), ranksBefore);
        if (page.size() > room) {
            std::pop_heap(page.begin(), page.end(), ranksBefore);
            page.pop_back();
        }
        if (page.size() == room) {
            window.full = true;
            window.worst = page.front().score;
        }
    }
    if (stepped != SQLITE_DONE) {
        return stepped;
    }
    std::sort_heap(page.begin(), page.end(), ranksBefore);
    return SQLITE_OK;
}

// The rowid, then a hit's six columns, of the segments a page is made of.
constexpr const char* kHitColumns =
    "SELECT transcript_search.rowid, t.recording_id, s.transcript_id, s.ordinal, s.start_ms, s.voice, "
    "snippet(transcript_search, 0, char(2), char(3), '\xE2\x80\xA6', 24) FROM transcript_search "
    "JOIN transcript_segments s ON s.rowid = transcript_search.rowid JOIN transcripts t ON t.id = s.transcript_id";

// Beyond this many matches, seeking a short page's rows one by one costs less than walking the matches
// again, where the index answers each prefix term from its own lists.
constexpr std::int64_t kManyMatches = 20'000;
constexpr std::size_t kRowsSoughtOneByOne = 200;

// Whether every prefix term of the expression is short enough for the index's own prefix lists
// (one to three characters), so that seeking a row never merges the lists of all the words that a
// longer prefix begins.
bool servedByPrefixIndexes(std::string_view match) {
    std::size_t at = 0;
    while ((at = match.find('"', at)) != std::string_view::npos) {
        std::size_t characters = 0;
        std::size_t end = at + 1;
        for (; end < match.size(); ++end) {
            if (match[end] == '"') {
                if (end + 1 < match.size() && match[end + 1] == '"') {
                    ++end;
                } else {
                    break;
                }
            }
            characters += (static_cast<unsigned char>(match[end]) & 0xC0) != 0x80 ? 1 : 0;
        }
        if (end + 1 < match.size() && match[end + 1] == '*' && characters > 3) {
            return false;
        }
        at = end + 1;
    }
    return true;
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
        rollBack();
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
    return commit();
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
        rollBack();
        return status;
    }
    return commit();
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
        rollBack();
        return status;
    }
    return commit();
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
    return searchFunctions_ ? searchRanked(query, match, out) : searchInOneStatement(query, match, out);
}

// The plain form: FTS5 ranks every match, the joins keep those of primary transcripts of live recordings.
StoreStatus SqliteStore::searchInOneStatement(const core::TranscriptSearch& query, const std::string& match,
                                              std::vector<core::TranscriptHit>& out) {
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
        out.push_back(hitFrom(statement));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// The same hits in the same order, without ranking every match: one walk over the matches keeps the
// best page, scoring only the rows that can still reach it, and the joins and snippets are made for
// that page alone. Ties keep FTS5's order, the earlier row first.
StoreStatus SqliteStore::searchRanked(const core::TranscriptSearch& query, const std::string& match,
                                      std::vector<core::TranscriptHit>& out) {
    if (query.limit == 0) {
        return StoreStatus::ok;
    }
    const std::size_t room = query.limit < 0 ? SIZE_MAX : static_cast<std::size_t>(query.limit);
    // One snapshot for the walk, the checks and the page, as one statement would see.
    StoreStatus status = execute("BEGIN;");
    if (status != StoreStatus::ok) {
        return status;
    }
    const auto finish = [&](StoreStatus result) {
        execute(result == StoreStatus::ok ? "COMMIT;" : "ROLLBACK;");
        return result;
    };

    RankWindow window;
    std::vector<std::int64_t> narrowed;
    if (!query.recording_id.empty()) {
        Statement rows = kept(
            "SELECT s.rowid FROM transcripts t JOIN recordings r ON r.id = t.recording_id "
            "JOIN transcript_segments s ON s.transcript_id = t.id "
            "WHERE t.recording_id = ? AND t.is_primary <> 0 AND r.deleted_at = 0;");
        if (!rows.ready()) {
            return finish(remember(rows.result()));
        }
        rows.bindText(1, query.recording_id);
        int stepped = SQLITE_ROW;
        while ((stepped = rows.step()) == SQLITE_ROW) {
            narrowed.push_back(rows.int64(0));
        }
        if (stepped != SQLITE_DONE) {
            return finish(remember(stepped));
        }
        std::sort(narrowed.begin(), narrowed.end());
        window.only = &narrowed;
    }

    Statement walk = kept(std::string("SELECT rowid, ") + kRankFunction +
                          "(transcript_search, ?2) FROM transcript_search WHERE transcript_search MATCH ?1;");
    Statement segment = kept("SELECT transcript_id FROM transcript_segments WHERE rowid = ?;");
    Statement transcript = kept(
        "SELECT 1 FROM transcripts t JOIN recordings r ON r.id = t.recording_id "
        "WHERE t.id = ? AND t.is_primary <> 0 AND r.deleted_at = 0;");
    for (const Statement* statement : {&walk, &segment, &transcript}) {
        if (!statement->ready()) {
            return finish(remember(statement->result()));
        }
    }
    walk.bindText(1, match);
    walk.bindPointer(2, &window, kRankWindowType);
    PrimarySegments primary(segment, transcript);
    std::vector<RankedMatch> page;
    std::int64_t matches = 0;
    int code = SQLITE_OK;
    if (window.only != nullptr || room > kLongestSparedPage) {
        code = rankMatches(walk, window, room, window.only != nullptr ? nullptr : &primary, page, matches);
    } else {
        // Nearly every segment counts: the best are ranked among all matches with room to spare, and
        // only those are looked at. Should too few of them count, the matches are ranked again with
        // every candidate looked at as it comes.
        const std::size_t spare = room + std::max(room, kSpareRows);
        code = rankMatches(walk, window, spare, nullptr, page, matches);
        std::vector<RankedMatch> counted;
        for (std::size_t i = 0; code == SQLITE_OK && i < page.size() && counted.size() < room; ++i) {
            bool counts = false;
            code = primary.check(page[i].rowid, counts);
            if (counts) {
                counted.push_back(page[i]);
            }
        }
        if (code == SQLITE_OK && counted.size() < room && page.size() == spare) {
            walk.reset();
            window = RankWindow{};
            code = rankMatches(walk, window, room, &primary, page, matches);
        } else {
            page = std::move(counted);
        }
    }
    if (code != SQLITE_OK) {
        return finish(remember(code));
    }
    const bool seekEach = matches > kManyMatches && page.size() <= kRowsSoughtOneByOne && servedByPrefixIndexes(match);
    const StoreStatus read = seekEach ? readPageRowByRow(match, page, out) : readPageInOneWalk(match, page, out);
    return finish(read);
}

// Each row of the page sought on its own: cheap where the index answers every prefix term directly.
StoreStatus SqliteStore::readPageRowByRow(const std::string& match, std::span<const RankedMatch> page,
                                          std::vector<core::TranscriptHit>& out) {
    Statement hit = kept(std::string(kHitColumns) + " WHERE transcript_search MATCH ?1 AND transcript_search.rowid = ?2;");
    if (!hit.ready()) {
        return remember(hit.result());
    }
    hit.bindText(1, match);
    for (const RankedMatch& row : page) {
        hit.bindInt64(2, row.rowid);
        const int stepped = hit.step();
        if (stepped == SQLITE_ROW) {
            out.push_back(hitFrom(hit, 1));
        }
        hit.reset();
        if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }
    return StoreStatus::ok;
}

// One walk over the matches between the page's first and last rows, joining and cutting snippets for
// the page's rows alone: a longer prefix's words are merged once rather than for every row.
StoreStatus SqliteStore::readPageInOneWalk(const std::string& match, std::span<const RankedMatch> page,
                                           std::vector<core::TranscriptHit>& out) {
    if (page.empty()) {
        return StoreStatus::ok;
    }
    std::vector<std::int64_t> rowids;
    for (const RankedMatch& row : page) {
        rowids.push_back(row.rowid);
    }
    std::sort(rowids.begin(), rowids.end());
    Statement hits = kept(std::string(kHitColumns) +
                          " WHERE transcript_search MATCH ?1 AND transcript_search.rowid BETWEEN ?2 AND ?3 AND " +
                          kOnPageFunction + "(transcript_search.rowid, ?4);");
    if (!hits.ready()) {
        return remember(hits.result());
    }
    hits.bindText(1, match);
    hits.bindInt64(2, rowids.front());
    hits.bindInt64(3, rowids.back());
    hits.bindPointer(4, &rowids, kPageType);
    std::unordered_map<std::int64_t, core::TranscriptHit> found;
    int stepped = SQLITE_ROW;
    while ((stepped = hits.step()) == SQLITE_ROW) {
        found.emplace(hits.int64(0), hitFrom(hits, 1));
    }
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    for (const RankedMatch& row : page) {
        if (const auto hit = found.find(row.rowid); hit != found.end()) {
            out.push_back(std::move(hit->second));
        }
    }
    return StoreStatus::ok;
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
