#pragma once

// The files the storage benchmarks search: a call log and a body of transcribed conversations, made
// with a fixed seed so that every run measures the same rows.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage::benchmarks {

// Runs a statement of the benchmark's own making; a failure ends the program, whose figures would lie.
inline void run(sqlite3* handle, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "benchmark file: %s: %s\n", sql.c_str(), message != nullptr ? message : "failed");
        std::exit(1);
    }
}

// Opens the store on the file and declares the plug-ins' tables; a failure ends the program.
inline void openWithTables(SqliteStore& store, const std::filesystem::path& file,
                           std::initializer_list<std::pair<const char*, const char*>> owners) {
    bool opened = store.open(file) == core::StoreStatus::ok;
    for (const auto& [owner, tables] : owners) {
        opened = opened && store.declareCollections(owner, 1, tables) == core::StoreStatus::ok;
    }
    if (!opened) {
        std::fprintf(stderr, "benchmark file: %s\n", store.lastError().c_str());
        std::exit(1);
    }
}

inline sqlite3_stmt* prepared(sqlite3* handle, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "benchmark file: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
    return statement;
}

inline void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

inline void stepOnce(sqlite3* handle, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        std::fprintf(stderr, "benchmark file: %s: %s\n", sqlite3_sql(statement), sqlite3_errmsg(handle));
        std::exit(1);
    }
    sqlite3_reset(statement);
}

// 100,000 calls a minute apart over 5,000 numbers, a third of them named "Caller n"; 2,000 contacts
// "Контакт n" own the first 2,000 numbers. Outgoing calls keep what was dialled.
inline void fillCallLog(sqlite3* handle, int calls, int contacts) {
    run(handle, "BEGIN;");
    sqlite3_stmt* insert = prepared(handle,
                                    "INSERT INTO calls (id, started_at, duration_seconds, direction, answered, "
                                    "end_reason, number, number_key, name, dialed_number) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (int i = 0; i < calls; ++i) {
        const std::string number = "+1555" + std::to_string(1'000'000 + i % 5'000);
        const bool incoming = i % 2 == 0;
        bindText(insert, 1, "call-" + std::to_string(i));
        sqlite3_bind_int64(insert, 2, 1'600'000'000 + static_cast<std::int64_t>(i) * 60);
        sqlite3_bind_int64(insert, 3, i % 7 == 0 ? 0 : 90);
        bindText(insert, 4, incoming ? "incoming" : "outgoing");
        sqlite3_bind_int(insert, 5, i % 7 == 0 ? 0 : 1);
        bindText(insert, 6, i % 7 == 0 ? "no-answer" : "remote-hangup");
        bindText(insert, 7, number);
        bindText(insert, 8, core::numberKey(number));
        bindText(insert, 9, i % 3 == 0 ? "Caller " + std::to_string(i % 5'000) : "");
        bindText(insert, 10, incoming ? "" : number);
        stepOnce(handle, insert);
    }
    sqlite3_finalize(insert);
    sqlite3_stmt* contact =
        prepared(handle, "INSERT INTO contacts (id, name, number, number_key) VALUES (?, ?, ?, ?);");
    for (int i = 0; i < contacts; ++i) {
        const std::string number = "+1555" + std::to_string(1'000'000 + i);
        bindText(contact, 1, "k" + std::to_string(i));
        bindText(contact, 2, "Контакт " + std::to_string(i));
        bindText(contact, 3, number);
        bindText(contact, 4, core::numberKey(number));
        stepOnce(handle, contact);
    }
    sqlite3_finalize(contact);
    run(handle, "COMMIT;");
}

// Words of spoken English, most frequent first; a word's weight falls with its place (Zipf's law).
inline constexpr std::string_view kSpokenWords[] = {
    "i",        "you",      "the",      "to",        "and",      "a",        "it",       "that",     "yeah",
    "so",       "know",     "of",       "is",        "we",       "it's",     "like",     "in",       "just",
    "okay",     "don't",    "have",     "what",      "but",      "i'm",      "be",       "for",      "do",
    "on",       "that's",   "right",    "this",      "can",      "think",    "was",      "not",      "if",
    "they",     "get",      "go",       "so",        "with",     "well",     "there",    "oh",       "all",
    "are",      "we're",    "mean",     "um",        "uh",       "your",     "would",    "about",    "one",
    "me",       "no",       "out",      "at",        "going",    "really",   "see",      "then",     "want",
    "my",       "time",     "good",     "because",   "or",       "up",       "thing",    "gonna",    "can't",
    "let",      "could",    "need",     "how",       "actually", "sure",     "maybe",    "here",     "now",
    "some",     "said",     "did",      "look",      "an",       "thank",    "back",     "yes",      "people",
    "work",     "new",      "call",     "make",      "week",     "next",     "today",    "tomorrow", "send",
    "email",    "meeting",  "order",    "price",     "account",  "number",   "problem",  "help",     "team",
    "quarter",  "report",   "contract", "customer",  "support",  "delivery", "invoice",  "payment",  "service",
    "monday",   "friday",   "morning",  "afternoon", "office",   "project",  "update",   "issue",    "question",
    "answer",   "minute",   "second",   "check",     "little",   "great",    "sorry",    "please",   "later",
    "already",  "probably", "last",     "first",     "other",    "into",     "over",     "more",     "much",
    "very",     "those",    "these",    "them",      "their",    "from",     "which",    "when",     "where",
    "who",      "why",      "been",     "had",       "has",      "were",     "will",     "should",   "might",
    "still",    "even",     "again",    "around",    "before",   "after",    "something","anything", "everything",
    "nothing",  "someone",  "anyone",   "nobody",    "always",   "never",    "sometimes","usually",  "basically",
    "exactly",  "totally",  "anyway",   "hello",     "hi",       "bye",      "thanks",   "alright",  "cool",
    "perfect",  "fine",     "true",     "wrong",     "different","same",     "big",      "small",    "long",
    "short",    "early",    "late",     "hour",      "day",      "month",    "year",     "money",    "budget",
    "discount", "shipping", "warehouse","manager",   "director", "schedule", "calendar", "proposal", "quote",
    "renewal",  "license",  "server",   "network",   "password", "login",    "screen",   "phone",    "voicemail",
    "address",  "postcode", "refund",   "warranty",  "repair",   "replacement","cancel",  "upgrade",  "feature",
    "release",  "version",  "bug",      "crash",     "backup",   "database", "download", "install",  "settings",
    "printer",  "laptop",   "battery",  "cable",     "router",   "signal",   "coverage", "roaming",  "tariff",
    "weekend",  "holiday",  "vacation", "birthday",  "lunch",    "coffee",   "traffic",  "weather",  "rain",
    "sunny",    "football", "game",     "score",     "kids",     "school",   "doctor",   "dentist",  "appointment",
    "zanzibar", "quetzal",  "fjord",    "xylem",     "wombat",   "oblique"};

// `segments` segments of 4 to 30 spoken words in transcripts of 50 segments, one recording each. One
// recording in twenty is deleted and one in ten has a second transcript that is not primary, so the
// search's joins have rows to leave out.
inline void fillConversations(sqlite3* handle, int segments) {
    std::mt19937_64 random(20240531);
    std::vector<double> weights;
    for (std::size_t i = 0; i < std::size(kSpokenWords); ++i) {
        weights.push_back(1.0 / static_cast<double>(i + 1));
    }
    std::discrete_distribution<std::size_t> word(weights.begin(), weights.end());
    std::uniform_int_distribution<int> length(4, 30);
    std::uniform_int_distribution<int> mark(0, 19);

    run(handle, "BEGIN;");
    sqlite3_stmt* recording = prepared(handle, "INSERT INTO recordings (id, started_at, deleted_at) VALUES (?, ?, ?);");
    sqlite3_stmt* transcript = prepared(
        handle, "INSERT INTO transcripts (id, recording_id, status, is_primary, requested_at) VALUES (?, ?, 'done', ?, ?);");
    sqlite3_stmt* segment = prepared(handle,
                                     "INSERT INTO transcript_segments (transcript_id, ordinal, start_ms, end_ms, voice, "
                                     "text) VALUES (?, ?, ?, ?, ?, ?);");
    constexpr int kPerTranscript = 50;
    int written = 0;
    for (int r = 0; written < segments; ++r) {
        const std::string recordingId = "rec-" + std::to_string(r);
        bindText(recording, 1, recordingId);
        sqlite3_bind_int64(recording, 2, 1'700'000'000 + r);
        sqlite3_bind_int64(recording, 3, r % 20 == 19 ? 1'700'100'000 : 0);
        stepOnce(handle, recording);
        const int transcripts = r % 10 == 9 ? 2 : 1;
        for (int t = 0; t < transcripts && written < segments; ++t) {
            const std::string transcriptId = recordingId + "-t" + std::to_string(t);
            bindText(transcript, 1, transcriptId);
            bindText(transcript, 2, recordingId);
            sqlite3_bind_int(transcript, 3, t == 0 ? 1 : 0);
            sqlite3_bind_int64(transcript, 4, 1'700'000'000 + r + t);
            stepOnce(handle, transcript);
            for (int s = 0; s < kPerTranscript && written < segments; ++s, ++written) {
                std::string text;
                const int words = length(random);
                for (int w = 0; w < words; ++w) {
                    std::string_view next = kSpokenWords[word(random)];
                    text += w == 0 ? "" : " ";
                    text += next;
                    const int m = mark(random);
                    text += m == 0 ? "," : m == 1 ? "." : m == 2 && w + 1 == words ? "?" : "";
                }
                bindText(segment, 1, transcriptId);
                sqlite3_bind_int(segment, 2, s);
                sqlite3_bind_int64(segment, 3, s * 4'000);
                sqlite3_bind_int64(segment, 4, s * 4'000 + 3'500);
                bindText(segment, 5, s % 2 == 0 ? "near" : "far");
                bindText(segment, 6, text);
                stepOnce(handle, segment);
            }
        }
    }
    sqlite3_finalize(recording);
    sqlite3_finalize(transcript);
    sqlite3_finalize(segment);
    run(handle, "COMMIT;");
}

}  // namespace tovalin::storage::benchmarks
