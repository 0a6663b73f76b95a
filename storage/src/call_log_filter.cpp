#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "call_log_filter.h"
#include "migration_steps.h"
#include "statement.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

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

#define TOVALIN_CALL_COLUMNS(of)                                                                              \
    of "id, " of "started_at, " of "duration_seconds, " of "direction, " of "answered, " of "end_reason, " of     \
       "number, " of "remote_uri, " of "name, " of "account_id, " of "account_address, " of "dialed_number, " of \
       "auto_answer, " of "attempts, " of "recording_count, " of "call_id, " of "rowid, " of "seance_id"
constexpr const char* kCallColumns = TOVALIN_CALL_COLUMNS("");
constexpr const char* kCallColumnsOfCalls = TOVALIN_CALL_COLUMNS("calls.");
#undef TOVALIN_CALL_COLUMNS

// The numbers of the contacts whose names match the pattern, read once per statement; the trigram
// index of the folded names narrows the contacts first. Without the column's text affinity ("+"), so
// that the dialled numbers' expression index can look them up; every key is a text, so they compare
// the same either way.
constexpr const char* kAddressBookKeys =
    "WITH keys AS MATERIALIZED (SELECT +contacts.number_key AS number_key FROM contact_search CROSS JOIN contacts ON "
    "contacts.rowid = contact_search.rowid WHERE contact_search MATCH :trigrams AND casefold(contacts.name) LIKE "
    ":pattern) ";

// The plain walk's condition, the address book read in place.
constexpr const char* kPlainTextCondition =
    "(casefold(name) LIKE :pattern OR casefold(number) LIKE :pattern OR number_key IN (SELECT number_key FROM contacts"
    "                   WHERE casefold(name) LIKE :pattern) OR numberkey(dialed_number) IN (SELECT number_key FROM"
    " contacts                                 WHERE casefold(name) LIKE :pattern))";

// The same over the matching contacts' keys, read once into :keys.
constexpr const char* kTextCondition =
    "(casefold(name) LIKE :pattern OR casefold(number) LIKE :pattern OR tovalin_contact_number(number_key, "
    "dialed_number, :keys))";

// With the calls whose own name or number matches (:named) and the matching contacts' numbers at
// hand, a call matches when it is one of those or a contact's: nothing is folded during the walk.
constexpr const char* kNamedOrContactsCondition =
    "(+rowid IN named OR tovalin_contact_number(number_key, dialed_number, :keys))";

// At most this many trigrams of a text are weighed against each other, each up to this many calls.
constexpr std::size_t kTrigramsWeighed = 16;
constexpr std::int64_t kTrigramWeighedTo = 4'096;
// A text of this many trigrams or fewer is looked up whole; else, when every trigram is common, first
// its last characters.
constexpr std::size_t kTrigramsOfAShortText = 4;
constexpr std::size_t kCharactersOfATail = 6;

std::string asJsonArray(const std::vector<std::int64_t>& rowids) {
    std::string json = "[";
    for (const std::int64_t rowid : rowids) {
        json += json.size() == 1 ? "" : ",";
        json += std::to_string(rowid);
    }
    return json + "]";
}

// Texts longer than this keep the walk: a pattern that long is rare, and SQLite refuses very long ones.
constexpr std::size_t kLongestIndexedText = 1'000;

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// The literal runs of three characters or more between the LIKE pattern's wildcards: every text
// the pattern matches holds each of them. None when the pattern has no such run, or bytes that the
// trigram index and LIKE might read differently (a NUL ends LIKE's text).
std::vector<std::string_view> literalRuns(std::string_view pattern) {
    std::vector<std::string_view> runs;
    if (pattern.size() > kLongestIndexedText || !core::isWellFormedUtf8WithoutNul(pattern)) {
        return runs;
    }
    std::size_t start = 0;
    while (start < pattern.size()) {
        const std::size_t end = std::min(pattern.find_first_of("%_", start), pattern.size());
        const std::string_view run = pattern.substr(start, end - start);
        if (characterCount(run) >= 3) {
            runs.push_back(run);
        }
        start = end + 1;
    }
    return runs;
}

// The texts as quoted trigram strings, all required.
std::string allOf(const std::vector<std::string_view>& texts) {
    std::string expression;
    for (const std::string_view text : texts) {
        expression += expression.empty() ? "\"" : " AND \"";
        for (const char byte : text) {
            expression += byte;
            if (byte == '"') {
                expression += '"';
            }
        }
        expression += '"';
    }
    return expression;
}

// The last characters of the longest run, up to a few trigrams' worth.
std::string_view endOf(const std::vector<std::string_view>& runs) {
    std::string_view longest;
    for (const std::string_view run : runs) {
        if (characterCount(run) > characterCount(longest)) {
            longest = run;
        }
    }
    std::size_t start = longest.size();
    for (std::size_t characters = 0; start > 0 && characters < kCharactersOfATail; --start) {
        if ((static_cast<unsigned char>(longest[start - 1]) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return longest.substr(start);
}

// The distinct trigrams of the runs, spread over them when there are more than can be weighed.
std::vector<std::string_view> trigramsOf(const std::vector<std::string_view>& runs) {
    std::vector<std::string_view> trigrams;
    for (const std::string_view run : runs) {
        std::vector<std::size_t> starts;
        for (std::size_t at = 0; at < run.size(); ++at) {
            if ((static_cast<unsigned char>(run[at]) & 0xC0) != 0x80) {
                starts.push_back(at);
            }
        }
        starts.push_back(run.size());
        for (std::size_t i = 0; i + 3 < starts.size(); ++i) {
            const std::string_view trigram = run.substr(starts[i], starts[i + 3] - starts[i]);
            if (std::find(trigrams.begin(), trigrams.end(), trigram) == trigrams.end()) {
                trigrams.push_back(trigram);
            }
        }
    }
    if (trigrams.size() > kTrigramsWeighed) {
        std::vector<std::string_view> spread;
        for (std::size_t i = 0; i < kTrigramsWeighed; ++i) {
            spread.push_back(trigrams[i * trigrams.size() / kTrigramsWeighed]);
        }
        trigrams = std::move(spread);
    }
    return trigrams;
}

// The conditions of the query in their order, the free text's as given, and the order and page.
void addConditions(std::string& sql, const core::CallLogQuery& query, std::string_view textCondition,
                   std::string_view rowid) {
    bool first = true;
    const auto add = [&](std::string_view condition) {
        sql += first ? " WHERE " : " AND ";
        first = false;
        sql += condition;
    };
    if (query.direction) {
        add("direction = :direction");
    }
    if (query.missedOnly) {
        add(unansweredIncomingEndingIn(core::reasonsMeaningMissed()));
    }
    if (query.declinedOnly) {
        add(unansweredIncomingEndingIn(core::reasonsMeaningDeclined()));
    }
    if (!query.numberKey.empty()) {
        add("number_key = :number_key");
    }
    if (!query.text.empty()) {
        add(textCondition);
    }
    if (query.before) {
        add(std::string("(started_at < :before_time OR (started_at = :before_time AND ") + std::string(rowid) +
            " < :before_rowid))");
    }
    sql += std::string(" ORDER BY started_at DESC, ") + std::string(rowid) + " DESC LIMIT :limit OFFSET :offset;";
}

void bindConditions(Statement& statement, const core::CallLogQuery& query, const std::string& pattern) {
    if (query.direction) {
        statement.bindText(":direction", core::toString(*query.direction));
    }
    statement.bindText(":number_key", query.numberKey);
    statement.bindText(":pattern", pattern);
    if (query.before) {
        statement.bindInt64(":before_time", wholeSeconds(query.before->startedAt));
        statement.bindInt64(":before_rowid", query.before->rowid);
    }
    statement.bindInt64(":limit", query.limit);
    statement.bindInt64(":offset", query.offset);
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

// "tovalin_contact_number(number_key, dialed_number, keys)": whether the call's number or dialled
// number belongs to one of the contacts; as "number_key IN keys OR numberkey(dialed_number) IN keys"
// would say, with one look-up each.
void contactNumber(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* keys = static_cast<const ContactKeys*>(sqlite3_value_pointer(values[2], kContactKeysType));
    const auto textOf = [](sqlite3_value* value) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return std::string_view(bytes == nullptr ? "" : bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    };
    bool known = false;
    if (keys != nullptr && !keys->numbers.empty()) {
        if (sqlite3_value_type(values[0]) != SQLITE_NULL) {
            known = keys->numbers.contains(std::string(textOf(values[0])));
        }
        if (!known && sqlite3_value_type(values[1]) != SQLITE_NULL) {
            known = keys->numbers.contains(core::numberKey(textOf(values[1])));
        }
    }
    sqlite3_result_int(context, known ? 1 : 0);
}

}  // namespace

bool addCallLogFunctions(sqlite3* handle) {
    return sqlite3_create_function_v2(handle, "tovalin_contact_number", 3, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                                      &contactNumber, nullptr, nullptr, nullptr) == SQLITE_OK;
}

StoreStatus SqliteStore::calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::string pattern = query.text.empty() ? std::string() : "%" + core::casefolded(query.text) + "%";
    const std::vector<std::string_view> runs = query.text.empty() ? std::vector<std::string_view>() : literalRuns(pattern);
    if (runs.empty() || !searchFunctions_ || !hasTable(handle_, "call_search") || !hasTable(handle_, "contact_search")) {
        return callsByTime(query, pattern, nullptr, {}, out);
    }
    // One snapshot for the candidates and the page.
    StoreStatus status = execute("BEGIN;");
    if (status != StoreStatus::ok) {
        return status;
    }
    status = callsByCandidates(query, pattern, runs, out);
    execute(status == StoreStatus::ok ? "COMMIT;" : "ROLLBACK;");
    return status;
}

// A call matches the text when its folded name or number does (the trigram index of the folded
// names and numbers finds those), or when its number or dialled number belongs to a contact whose
// name does. When both kinds are few, the page is made of them alone; when only the first kind is
// few, the newest calls are walked testing their numbers in the time index alone; when names and
// numbers match widely, the plain walk finds its page soon. Each way ends in the conditions of the
// plain walk, so the rows and their order never differ.
//
// Few: walking needs about (offset + limit) * calls / matches rows, reading the candidates about
// twice their number in row reads, so candidates^2 < (offset + limit) * calls / 2.
StoreStatus SqliteStore::callsByCandidates(const core::CallLogQuery& query, const std::string& pattern,
                                           const std::vector<std::string_view>& runs,
                                           std::vector<core::CallRecord>& out) {
    std::int64_t enough = INT64_MAX;
    if (query.limit >= 0) {
        Statement statement = kept("SELECT max(rowid) FROM calls;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        const int stepped = statement.step();
        if (stepped != SQLITE_ROW) {
            return remember(stepped);
        }
        const double wanted = static_cast<double>(std::max<std::int32_t>(query.offset, 0)) + query.limit;
        enough = static_cast<std::int64_t>(std::sqrt(wanted * static_cast<double>(statement.int64(0)) / 2.0)) + 1;
    }
    const auto few = [&](const std::vector<std::int64_t>& rows) {
        return static_cast<std::int64_t>(rows.size()) < enough;
    };
    // The calls whose own folded name or number matches the text, tested exactly on the index's copies
    // of the folded names and numbers among the calls that hold a rare part of the text; or, when no
    // part is rare, its end or else the whole of it, as long as those hold few.
    const std::string whole = allOf(runs);
    std::string rare;
    StoreStatus status = rareTrigrams(runs, enough, rare);
    std::vector<std::int64_t> named;
    std::vector<std::int64_t> known;
    const auto collect = [&named](const Statement& row) { named.push_back(row.int64(0)); };
    if (status == StoreStatus::ok && !rare.empty()) {
        status = readCandidates("SELECT rowid FROM call_search WHERE call_search MATCH :trigrams AND "
                                "(+call_search.name LIKE :pattern OR +call_search.number LIKE :pattern) LIMIT :most;",
                                rare, pattern, enough, collect);
    } else if (status == StoreStatus::ok) {
        // Numbers and names share their beginnings: the end of the text is its likeliest rare part.
        const std::string tail = allOf({endOf(runs)});
        for (const std::string* part : {&tail, &whole}) {
            if (status != StoreStatus::ok || (part == &whole && tail == whole)) {
                continue;
            }
            named.clear();
            status = readCandidates("SELECT rowid FROM call_search WHERE call_search MATCH :trigrams LIMIT :most;",
                                    *part, pattern, enough, collect);
            if (status == StoreStatus::ok && few(named)) {
                const std::string holding = asJsonArray(named);
                named.clear();
                status = readCandidates("SELECT call_search.rowid FROM json_each(:rows) AS hit CROSS JOIN "
                                        "call_search ON call_search.rowid = hit.value WHERE "
                                        "(+call_search.name LIKE :pattern OR +call_search.number LIKE :pattern);",
                                        holding, pattern, enough, collect);
                break;
            }
        }
    }
    if (status != StoreStatus::ok) {
        return status;
    }
    if (!few(named)) {
        return callsByTime(query, pattern, nullptr, {}, out);
    }
    ContactKeys keys;
    status = contactsOf(whole, pattern, enough, keys, known);
    if (status != StoreStatus::ok) {
        return status;
    }
    if (few(known)) {
        named.insert(named.end(), known.begin(), known.end());
        return callsAmong(query, pattern, keys, asJsonArray(named), out);
    }
    return callsByTime(query, pattern, &keys, asJsonArray(named), out);
}

// The numbers of the contacts whose names match, and up to `most` of the calls from or to them.
StoreStatus SqliteStore::contactsOf(const std::string& trigrams, const std::string& pattern, std::int64_t most,
                                    ContactKeys& keys, std::vector<std::int64_t>& calls) {
    return readCandidates(std::string(kAddressBookKeys) +
                              "SELECT 0, number_key FROM keys UNION ALL SELECT 1, rowid FROM (SELECT rowid FROM "
                              "calls WHERE number_key IN keys UNION ALL SELECT rowid FROM calls WHERE "
                              "numberkey(dialed_number) IN keys LIMIT :most);",
                          trigrams, pattern, most, [&](const Statement& row) {
                              if (row.int32(0) != 0) {
                                  calls.push_back(row.int64(1));
                              } else if (!row.isNull(1)) {
                                  // A NULL key is never IN anything; the set leaves it out.
                                  keys.numbers.insert(row.text(1));
                              }
                          });
}

// The one or two trigrams of the text that the fewest calls hold, when fewer than `enough` do: they
// find the text's calls quicker than the whole text, whose lists of common trigrams take longer to
// walk together. Empty when none is that rare, or the text is too short for a part to gain much.
StoreStatus SqliteStore::rareTrigrams(const std::vector<std::string_view>& runs, std::int64_t enough,
                                      std::string& expression) {
    expression.clear();
    const std::vector<std::string_view> trigrams = trigramsOf(runs);
    if (trigrams.size() <= kTrigramsOfAShortText) {
        return StoreStatus::ok;
    }
    Statement count = kept("SELECT count(*) FROM (SELECT 1 FROM call_search WHERE call_search MATCH :trigrams "
                           "LIMIT :most);");
    if (!count.ready()) {
        return remember(count.result());
    }
    // Weighed no further than needed: a trigram as common as that is of no use on its own.
    const std::int64_t most = std::min<std::int64_t>(enough, kTrigramWeighedTo);
    std::vector<std::pair<std::int64_t, std::string_view>> weighed;
    for (const std::string_view trigram : trigrams) {
        const std::string quoted = allOf({trigram});
        count.bindText(":trigrams", quoted);
        count.bindInt64(":most", most);
        const int stepped = count.step();
        const std::int64_t calls = count.int64(0);
        count.reset();
        if (stepped != SQLITE_ROW) {
            return remember(stepped);
        }
        weighed.emplace_back(calls, trigram);
    }
    std::stable_sort(weighed.begin(), weighed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> rare;
    for (const auto& [calls, trigram] : weighed) {
        if (calls < most && rare.size() < 2) {
            rare.push_back(trigram);
        }
    }
    expression = allOf(rare);
    return StoreStatus::ok;
}

// Each row of a statement of the text's trigrams (or of rowids, as the statement names it), the
// pattern and `most`.
StoreStatus SqliteStore::readCandidates(const std::string& sql, const std::string& trigrams, const std::string& pattern,
                                        std::int64_t most, const std::function<void(const Statement&)>& onRow) {
    Statement statement = kept(sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(":trigrams", trigrams);
    statement.bindText(":rows", trigrams);
    statement.bindText(":pattern", pattern);
    statement.bindInt64(":most", most);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        onRow(statement);
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// The newest calls first, each tested against every condition: quick when many calls match. Given the
// matching contacts' numbers and the calls whose own name or number matches, the walk tests each call
// by its numbers and rowid alone.
StoreStatus SqliteStore::callsByTime(const core::CallLogQuery& query, const std::string& pattern,
                                     const ContactKeys* keys, const std::string& named,
                                     std::vector<core::CallRecord>& out) {
    std::string sql;
    if (keys == nullptr) {
        sql = std::string("SELECT ") + kCallColumns + " FROM calls";
        addConditions(sql, query, kPlainTextCondition, "rowid");
    } else {
        sql = std::string("WITH named AS MATERIALIZED (SELECT value FROM json_each(:named)) SELECT ") + kCallColumns +
              " FROM calls";
        addConditions(sql, query, kNamedOrContactsCondition, "rowid");
    }
    Statement statement = kept(sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    bindConditions(statement, query, pattern);
    if (keys != nullptr) {
        statement.bindPointer(statement.parameter(":keys"), const_cast<ContactKeys*>(keys), kContactKeysType);
        statement.bindText(":named", named);
    }
    return readCalls(statement, out);
}

// The page made of the candidates (a JSON array of rowids) alone, under the conditions of the walk.
StoreStatus SqliteStore::callsAmong(const core::CallLogQuery& query, const std::string& pattern,
                                    const ContactKeys& keys, const std::string& candidates,
                                    std::vector<core::CallRecord>& out) {
    std::string sql = std::string("SELECT ") + kCallColumnsOfCalls +
                      " FROM (SELECT DISTINCT value FROM json_each(:candidates)) AS candidate CROSS JOIN calls ON "
                      "calls.rowid = candidate.value";
    addConditions(sql, query, kTextCondition, "calls.rowid");
    Statement statement = kept(sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    bindConditions(statement, query, pattern);
    statement.bindPointer(statement.parameter(":keys"), const_cast<ContactKeys*>(&keys), kContactKeysType);
    statement.bindText(":candidates", candidates);
    return readCalls(statement, out);
}

StoreStatus SqliteStore::readCalls(Statement& statement, std::vector<core::CallRecord>& out) {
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

}  // namespace tovalin::storage
