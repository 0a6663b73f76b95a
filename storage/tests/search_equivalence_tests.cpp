// The indexed searches against the statements they replace: for every text, hostile ones included,
// the same rows in the same order on the same file.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "../src/match_query.h"
#include "../src/search_tokenizer.h"
#include "migration_steps.h"
#include "recording_tables.h"
#include "reference_queries.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using testing::RawDatabase;

// A small vocabulary, so that many segments score alike and the order of ties counts.
const std::vector<std::string> kWords{
    "alpha",  "alphabet", "beta",   "the",     "i",        "it's",      "don't",   "o'brien", "x-ray",
    "42",     "4242",     "2024",   "café",    "cafe",     "naïve",     "Привет",  "ПРИВЕТ",  "привет",
    "Αλφα",   "σοφια",    "NEAR",   "AND",     "OR",       "NOT",       "text:column", "^caret", "\"quoted\"",
    "日本語", "😀",       "—",      "…",       "call",     "caller",    "meeting", "invoice", "zebra"};

// Texts a person may type, and texts meant to break the query.
const std::vector<std::string> kTexts{
    "", " ", "a", "i", "al", "alpha", "alp", "alpha bet", "\"alpha beta\"", "\"alpha", "alpha\"bet\"", "привет",
    "ПРИ", "при", "Αλφα", "αλ", "cafe", "café", "CAFÉ", "naive", "o'b", "o'brien", "don't", "x-ray", "\"", "\"\"",
    "'", "*", "alpha*", "NEAR", "NEAR(alpha beta)", "AND", "a OR b", "NOT alpha", "text:column", "^caret", "-alpha",
    "+alpha", "(alpha", std::string("alpha\0beta", 10), std::string("\0", 1), "\xff\xfe", "alpha \xff", "\xc3",
    "42", "4", "2024 42", "\xF0\x9F\x98\x80", "日本", "\xE2\x80\x94 \xE2\x80\xA6", "alpha \xE2\x80\x94",
    "zzzz", "'; DROP TABLE transcripts; --", std::string(2'000, 'a'), "the the the", "call caller"};

// A store over a file of its own, with the tables of the given plug-ins declared.
struct DeclaredStore {
    DeclaredStore(std::initializer_list<std::pair<const char*, const char*>> owners) {
        EXPECT_EQ(store.open(file()), StoreStatus::ok);
        for (const auto& [owner, tables] : owners) {
            EXPECT_EQ(store.declareCollections(owner, 1, tables), StoreStatus::ok) << owner << store.lastError();
        }
    }
    std::filesystem::path file() const { return databaseFileIn(folder.path()); }

    testing::TemporaryFolder folder;
    SqliteStore store;
};

DeclaredStore transcriptsStore() {
    return {{"mediastorage", testing::kRecordingTables}, {"transcription", testing::kTranscriptTables}};
}

// 40 recordings (one deleted) of two transcripts, one primary; 30 segments each.
void fillTranscripts(RawDatabase& raw) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> word(0, kWords.size() - 1);
    std::uniform_int_distribution<int> length(1, 8);
    ASSERT_EQ(raw.run("BEGIN;"), SQLITE_OK);
    for (int r = 0; r < 40; ++r) {
        const std::string recording = "rec-" + std::to_string(r);
        ASSERT_EQ(raw.run("INSERT INTO recordings (id, deleted_at) VALUES ('" + recording + "', " +
                          (r == 13 ? "5" : "0") + ");"),
                  SQLITE_OK);
        for (int t = 0; t < 2; ++t) {
            const std::string transcript = recording + "-" + std::to_string(t);
            ASSERT_EQ(raw.run("INSERT INTO transcripts (id, recording_id, status, is_primary) VALUES ('" +
                              transcript + "', '" + recording + "', 'done', " + (t == 0 ? "1" : "0") + ");"),
                      SQLITE_OK);
            for (int s = 0; s < 30; ++s) {
                std::string text;
                for (int w = length(random); w > 0; --w) {
                    text += kWords[word(random)] + (w > 1 ? " " : "");
                }
                sqlite3_stmt* insert = nullptr;
                sqlite3_prepare_v2(raw.handle(),
                                   "INSERT INTO transcript_segments (transcript_id, ordinal, start_ms, voice, "
                                   "text) VALUES (?, ?, ?, ?, ?);",
                                   -1, &insert, nullptr);
                sqlite3_bind_text(insert, 1, transcript.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(insert, 2, s);
                sqlite3_bind_int(insert, 3, s * 1000);
                sqlite3_bind_text(insert, 4, s % 2 == 0 ? "near" : "far", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 5, text.c_str(), -1, SQLITE_TRANSIENT);
                ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE) << raw.error();
                sqlite3_finalize(insert);
            }
        }
    }
    ASSERT_EQ(raw.run("COMMIT;"), SQLITE_OK);
}

// Runs one statement with text parameters, as a test builds its rows.
void insertRow(RawDatabase& raw, const char* sql, const std::vector<std::string>& texts) {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw.handle(), sql, -1, &statement, nullptr), SQLITE_OK) << sql;
    int index = 1;
    for (const std::string& text : texts) {
        sqlite3_bind_text(statement, index++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(raw.handle());
    sqlite3_finalize(statement);
}

// The hits of the reference statement, with the expression the store makes of the text.
std::vector<core::TranscriptHit> referenceHits(sqlite3* handle, const std::string& text, const std::string& recording,
                                               std::int64_t limit) {
    const SearchTokenizer tokenizer(handle);
    const std::string match =
        asMatchQuery(text, [&](std::string_view term) { return tokenizer.holdsToken(term); });
    std::vector<core::TranscriptHit> hits;
    if (!match.empty()) {
        EXPECT_EQ(testing::referenceTranscriptSearch(handle, match, recording, limit, hits), SQLITE_DONE);
    }
    return hits;
}

TEST(TranscriptSearchEquivalence, FindsTheRowsOfTheSingleStatementInItsOrder) {
    DeclaredStore declared = transcriptsStore();
    RawDatabase raw(declared.file());
    fillTranscripts(raw);
    for (const std::string& text : kTexts) {
        for (const std::string recording : {"", "rec-3", "rec-13", "nobody"}) {
            for (const std::int64_t limit : {1, 3, 50, -1, 0}) {
                SCOPED_TRACE(::testing::PrintToString(text) + " in '" + recording + "' limit " + std::to_string(limit));
                std::vector<core::TranscriptHit> hits;
                ASSERT_EQ(declared.store.search({text, recording, limit}, hits), StoreStatus::ok)
                    << declared.store.lastError();
                EXPECT_EQ(hits, referenceHits(raw.handle(), text, recording, limit));
            }
        }
    }
}

// Enough segments that a common word ties across many rows and its page is cut among them.
TEST(TranscriptSearchTies, TheCutAmongEqualScoresKeepsTheEarlierRows) {
    DeclaredStore declared = transcriptsStore();
    SqliteStore& store = declared.store;
    RawDatabase raw(declared.file());
    ASSERT_EQ(raw.run("BEGIN; INSERT INTO recordings (id) VALUES ('r');"
                      "INSERT INTO transcripts (id, recording_id, status, is_primary) VALUES ('t', 'r', 'done', 1);"),
              SQLITE_OK);
    for (int s = 0; s < 1'200; ++s) {
        const char* text = s % 3 == 0 ? "same words here" : s % 3 == 1 ? "same same words" : "other words";
        ASSERT_EQ(raw.run("INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t', " +
                          std::to_string(s) + ", '" + text + "');"),
                  SQLITE_OK);
    }
    ASSERT_EQ(raw.run("COMMIT;"), SQLITE_OK);
    for (const std::string text : {"same", "words", "same words", "s", "wor"}) {
        for (const std::int64_t limit : {1, 50, 500, -1}) {
            std::vector<core::TranscriptHit> hits;
            ASSERT_EQ(store.search({text, "", limit}, hits), StoreStatus::ok);
            EXPECT_EQ(hits, referenceHits(raw.handle(), text, "", limit)) << text << " " << limit;
        }
    }
}

DeclaredStore callLogStore() {
    return {{"tovalin", testing::kTelephoneTables},
            {"directory", testing::kDirectoryTables},
            {"mediastorage", testing::kMediaTables}};
}

// Calls and contacts whose names and numbers hold what texts trip over: quotes, wildcards, other
// scripts and cases, a NUL, bytes that are no UTF-8.
void fillCallLog(RawDatabase& raw) {
    const std::vector<std::string> names{"",
                                         "Caller ",
                                         "O'Brien",
                                         "100% sure",
                                         "snake_case",
                                         "ΣΟΦΙΑ Παππά",
                                         "Müller",
                                         "MÜLLER",
                                         "Контакт",
                                         std::string("nul\0name", 8),
                                         "bad\xff" "byte",
                                         "\xF0\x9F\x98\x80 smile",
                                         "say \"hi\""};
    ASSERT_EQ(raw.run("BEGIN;"), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw.handle(),
                                 "INSERT INTO calls (id, started_at, direction, answered, end_reason, number, "
                                 "number_key, name, dialed_number) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    for (int i = 0; i < 3'000; ++i) {
        const std::string id = "c" + std::to_string(i);
        const std::string number = i % 97 == 0 ? "" : "+1555" + std::to_string(1'000 + i % 400);
        std::string name = names[static_cast<std::size_t>(i) % names.size()];
        if (name == "Caller ") {
            name += std::to_string(i % 300);
        }
        const bool incoming = i % 2 == 0;
        const std::string key = core::numberKey(number);
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        // Several calls share each second, so the row ids order them.
        sqlite3_bind_int64(insert, 2, 1'700'000'000 + i / 3);
        sqlite3_bind_text(insert, 3, incoming ? "incoming" : "outgoing", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, i % 5 == 0 ? 0 : 1);
        sqlite3_bind_text(insert, 5, i % 5 == 0 ? (i % 10 == 0 ? "no-answer" : "busy") : "remote-hangup", -1,
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, number.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 8, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        const std::string dialed = incoming ? "" : "+1 (666) " + std::to_string(2'000 + i % 50);
        sqlite3_bind_text(insert, 9, dialed.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE) << raw.error();
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    for (int i = 0; i < 60; ++i) {
        // Some own a called number, some a dialled one, one owns no number at all.
        const std::string number = i == 59   ? ""
                                   : i % 2 == 0 ? "+1555" + std::to_string(1'000 + i * 7)
                                                : "+1666" + std::to_string(2'000 + i % 50);
        const std::string name = i % 3 == 0 ? "Контакт " + std::to_string(i)
                                 : i % 3 == 1 ? "Ann Smith " + std::to_string(i)
                                              : "o'hara_" + std::to_string(i);
        insertRow(raw, "INSERT INTO contacts (id, name, number, number_key) VALUES (?, ?, ?, ?);",
               {"k" + std::to_string(i), name, number, core::numberKey(number)});
    }
    ASSERT_EQ(raw.run("COMMIT;"), SQLITE_OK);
}

// The same query read by the store and by the statement of before, with every filter and paging.
std::vector<core::CallLogQuery> queriesFor(const std::string& text) {
    std::vector<core::CallLogQuery> queries;
    const auto add = [&](auto change) {
        core::CallLogQuery query;
        query.text = text;
        query.limit = 50;
        change(query);
        queries.push_back(query);
    };
    add([](core::CallLogQuery&) {});
    add([](core::CallLogQuery& q) { q.limit = -1; });
    add([](core::CallLogQuery& q) {
        q.limit = 7;
        q.offset = 5;
    });
    add([](core::CallLogQuery& q) { q.limit = 1; });
    add([](core::CallLogQuery& q) { q.direction = core::CallDirection::outgoing; });
    add([](core::CallLogQuery& q) { q.missedOnly = true; });
    add([](core::CallLogQuery& q) { q.declinedOnly = true; });
    add([](core::CallLogQuery& q) { q.numberKey = core::numberKey("+15551042"); });
    add([](core::CallLogQuery& q) {
        q.before = core::CallLogQuery::Position{core::WallTime(std::chrono::seconds(1'700'000'500)), 1'502};
    });
    add([](core::CallLogQuery& q) {
        q.limit = -1;
        q.missedOnly = true;
        q.before = core::CallLogQuery::Position{core::WallTime(std::chrono::seconds(1'700'000'900)), 2'701};
    });
    return queries;
}

// Texts a person may type into the history's search, and texts meant to break it.
const std::vector<std::string> kCallTexts{"caller 4", "caller 42", "aller", "CALLER", "o'b", "O'BRIEN", "100%", "0% s", "_case",
                      "snake_", "σοφ", "ΣΟΦ", "παππά", "контакт", "нтак", "КОНТАКТ 3", "mül", "MÜL", "ann",
                      "smith 1", "hara_", "555", "5551", "+1555", "10", "666", "(666)", "2010", "a", "ab", "%", "_",
                      "%%%", "a%b", "abc%", "%ler", "ca%er", "c_ll", std::string("nul\0name", 8), "nul", "bad\xff",
                      "\xff", "\xc3", "zzz", "nobody", "'", "\"", "say \"h", "'; DROP TABLE calls; --",
                      "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80 sm", std::string(1'200, 'x'), "caller 1999", "к",
                      "  ", "e "};

TEST(CallLogFilterEquivalence, FindsTheRowsOfTheScanInItsOrder) {
    DeclaredStore declared = callLogStore();
    RawDatabase raw(declared.file());
    fillCallLog(raw);
    for (const std::string& text : kCallTexts) {
        for (const core::CallLogQuery& query : queriesFor(text)) {
            SCOPED_TRACE(::testing::PrintToString(text) + " limit " + std::to_string(query.limit) + " offset " +
                         std::to_string(query.offset));
            std::vector<core::CallRecord> found;
            ASSERT_EQ(declared.store.calls(query, found), StoreStatus::ok) << declared.store.lastError();
            std::vector<std::string> ids;
            for (const auto& call : found) {
                ids.push_back(call.id);
            }
            std::vector<std::string> expected;
            ASSERT_EQ(testing::referenceCalls(raw.handle(), query, expected), SQLITE_DONE);
            EXPECT_EQ(ids, expected);
        }
    }
}

// Every change to the call log and the address book reaches the indexes the free text reads.
TEST(CallLogFilterChanges, EveryWriteKeepsTheFilterTrue) {
    DeclaredStore declared = callLogStore();
    SqliteStore& store = declared.store;
    RawDatabase raw(declared.file());
    const auto agree = [&](const std::string& text) {
        core::CallLogQuery query;
        query.text = text;
        query.limit = -1;
        std::vector<core::CallRecord> found;
        EXPECT_EQ(store.calls(query, found), StoreStatus::ok) << store.lastError();
        std::vector<std::string> ids;
        for (const auto& call : found) {
            ids.push_back(call.id);
        }
        std::vector<std::string> expected;
        EXPECT_EQ(testing::referenceCalls(raw.handle(), query, expected), SQLITE_DONE);
        EXPECT_EQ(ids, expected) << text;
        return ids.size();
    };
    core::Contact contact;
    contact.name = "Rosalind Franklin";
    contact.number = "+44 20 7000 0001";
    ASSERT_EQ(store.save(contact), StoreStatus::ok);
    for (const char* id : {"a", "b"}) {
        core::CallRecord call;
        call.id = id;
        call.number = "+442070000001";
        call.name = std::string("Caller ") + id;
        ASSERT_EQ(store.record(call), StoreStatus::ok);
    }
    EXPECT_EQ(agree("rosalind"), 2u);
    EXPECT_EQ(agree("caller a"), 1u);

    contact.name = "Dorothy Hodgkin";
    ASSERT_EQ(store.save(contact), StoreStatus::ok);
    EXPECT_EQ(agree("rosalind"), 0u);
    EXPECT_EQ(agree("hodgkin"), 2u);
    ASSERT_EQ(raw.run("UPDATE calls SET name = 'Renamed' WHERE id = 'a';"), SQLITE_OK);
    EXPECT_EQ(agree("caller a"), 0u);
    EXPECT_EQ(agree("renamed"), 1u);
    ASSERT_EQ(store.removeCall("b"), StoreStatus::ok);
    EXPECT_EQ(agree("hodgkin"), 1u);
    ASSERT_EQ(store.removeContact(contact.id), StoreStatus::ok);
    EXPECT_EQ(agree("hodgkin"), 0u);
    ASSERT_EQ(store.clearCalls(), StoreStatus::ok);
    EXPECT_EQ(agree("renamed"), 0u);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM call_search;"), 0);
}

// A file written by the build before these indexes, at its schema, is migrated: every row stays, and
// both searches find what the statements of before found in it.
TEST(SearchMigration, AFileOfThePreviousSchemaKeepsItsRowsAndItsResults) {
    testing::TemporaryFolder folder;
    const auto file = databaseFileIn(folder.path());
    constexpr int kPrevious = kCurrentSchema - 1;
    {
        SqliteStore store;
        ASSERT_EQ(store.open(file), StoreStatus::ok);
    }
    {
        // What the previous build made of the plug-ins' declarations: their tables exactly as declared.
        RawDatabase raw(file);
        for (const char* tables : {testing::kTelephoneTables, testing::kDirectoryTables, testing::kRecordingTables,
                                   testing::kTranscriptTables}) {
            ASSERT_EQ(raw.run(tables), SQLITE_OK) << raw.error();
        }
        ASSERT_EQ(raw.run("PRAGMA user_version = " + std::to_string(kPrevious) + ";"), SQLITE_OK);
        ASSERT_EQ(raw.run("BEGIN;"), SQLITE_OK);
        for (int i = 0; i < 400; ++i) {
            const std::string n = std::to_string(i);
            insertRow(raw, "INSERT INTO calls (id, started_at, number, number_key, name) VALUES (?, ?, ?, ?, ?);",
                   {"c" + n, std::to_string(1'700'000'000 + i / 2), "+1555" + n, core::numberKey("+1555" + n),
                    "Caller " + std::to_string(i % 40)});
            insertRow(raw, "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t', ?, ?);",
                   {n, kWords[static_cast<std::size_t>(i) % kWords.size()] + " said " +
                           kWords[static_cast<std::size_t>(i * 7) % kWords.size()]});
        }
        ASSERT_EQ(raw.run("INSERT INTO contacts (id, name, number, number_key) VALUES ('k', 'Ann', '+15557', '" +
                          core::numberKey("+15557") + "');"
                          "INSERT INTO recordings (id) VALUES ('r');"
                          "INSERT INTO transcripts (id, recording_id, status, is_primary) VALUES ('t', 'r', 'done', 1);"
                          "COMMIT;"),
                  SQLITE_OK);
        ASSERT_EQ(raw.text("SELECT sql FROM sqlite_master WHERE name = 'transcript_search';").find("prefix"),
                  std::string::npos);
    }
    const std::vector<std::string> texts{"alpha", "al", "said i", "caller 1", "ann", "555", "caller", "x"};
    std::map<std::string, std::vector<core::TranscriptHit>> hitsBefore;
    std::map<std::string, std::vector<std::string>> callsBefore;
    {
        RawDatabase raw(file);
        for (const auto& text : texts) {
            hitsBefore[text] = referenceHits(raw.handle(), text, "", 20);
            core::CallLogQuery query;
            query.text = text;
            query.limit = 20;
            ASSERT_EQ(testing::referenceCalls(raw.handle(), query, callsBefore[text]), SQLITE_DONE);
        }
    }

    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
    RawDatabase raw(file);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM calls;"), 400);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM call_search;"), 400);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_segments;"), 400);
    EXPECT_NE(raw.text("SELECT sql FROM sqlite_master WHERE name = 'transcript_search';").find("prefix='1 2 3'"),
              std::string::npos);
    for (const auto& text : texts) {
        std::vector<core::TranscriptHit> hits;
        ASSERT_EQ(store.search({text, "", 20}, hits), StoreStatus::ok);
        EXPECT_EQ(hits, hitsBefore[text]) << text;
        core::CallLogQuery query;
        query.text = text;
        query.limit = 20;
        std::vector<core::CallRecord> found;
        ASSERT_EQ(store.calls(query, found), StoreStatus::ok);
        std::vector<std::string> ids;
        for (const auto& call : found) {
            ids.push_back(call.id);
        }
        EXPECT_EQ(ids, callsBefore[text]) << text;
    }
    // New rows are indexed as they come.
    core::CallRecord call;
    call.name = "Zebedee";
    ASSERT_EQ(store.record(call), StoreStatus::ok);
    core::CallLogQuery query;
    query.text = "ebed";
    query.limit = -1;
    std::vector<core::CallRecord> found;
    ASSERT_EQ(store.calls(query, found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, call.id);
}

}  // namespace
}  // namespace tovalin::storage
