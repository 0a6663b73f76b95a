// Transcript search and the call log's free-text filter at 100,000 rows, each side by side with raw
// SQLite on the same file in the same run: p50, p95 and the slowest query, and the ratio ours/raw.
// "before" is the single statement each search ran until their indexes came, with the same rows.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../src/match_query.h"
#include "../src/search_tokenizer.h"
#include "benchmark_files.h"
#include "recording_tables.h"
#include "reference_queries.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage::benchmarks {
namespace {

constexpr int kSegments = 100'000;
constexpr int kCalls = 100'000;
constexpr int kContacts = 2'000;
constexpr int kRounds = 15;
constexpr std::int64_t kPage = 50;

using Clock = std::chrono::steady_clock;

struct Query {
    std::string category;
    std::string text;
};

// One way of answering the queries: it returns the rows it found, as texts to compare.
struct Side {
    const char* name;
    std::function<std::vector<std::string>(const Query&)> run;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Milliseconds of every round of every query, per side.
using Timings = std::vector<std::vector<std::vector<double>>>;

void printTable(const std::vector<Query>& queries, const std::vector<Side>& sides, const Timings& timings) {
    std::printf("%-20s %3s", "queries (ms)", "n");
    for (const Side& side : sides) {
        std::printf(" | %-6s %8s %8s %8s", side.name, "p50", "p95", "max");
    }
    std::printf(" | ours/%s p50  p95\n", sides[1].name);
    std::vector<std::string> categories;
    for (const Query& query : queries) {
        if (std::find(categories.begin(), categories.end(), query.category) == categories.end()) {
            categories.push_back(query.category);
        }
    }
    categories.push_back("all");
    for (const std::string& category : categories) {
        std::size_t count = 0;
        std::vector<std::vector<double>> pooled(sides.size());
        for (std::size_t q = 0; q < queries.size(); ++q) {
            if (category != "all" && queries[q].category != category) {
                continue;
            }
            ++count;
            for (std::size_t s = 0; s < sides.size(); ++s) {
                pooled[s].insert(pooled[s].end(), timings[s][q].begin(), timings[s][q].end());
            }
        }
        std::printf("%-20s %3zu", category.c_str(), count);
        for (std::size_t s = 0; s < sides.size(); ++s) {
            std::printf(" | %-6s %8.3f %8.3f %8.3f", "", percentile(pooled[s], 0.5), percentile(pooled[s], 0.95),
                        percentile(pooled[s], 1.0));
        }
        std::printf(" |       %5.2fx %5.2fx\n", percentile(pooled[0], 0.5) / percentile(pooled[1], 0.5),
                    percentile(pooled[0], 0.95) / percentile(pooled[1], 0.95));
    }
}

// Every query of every round on every side, the order of the sides turning round by round. Before
// timing, the first side's rows are compared with the last side's.
Timings measure(const std::vector<Query>& queries, const std::vector<Side>& sides) {
    std::size_t differing = 0;
    for (const Query& query : queries) {
        const auto ours = sides.front().run(query);
        for (std::size_t s = 1; s < sides.size(); ++s) {
            sides[s].run(query);
        }
        if (ours != sides.back().run(query)) {
            ++differing;
            std::printf("  differs from %s: %s\n", sides.back().name, query.text.c_str());
        }
    }
    Timings timings(sides.size(), std::vector<std::vector<double>>(queries.size()));
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t q = 0; q < queries.size(); ++q) {
            for (std::size_t i = 0; i < sides.size(); ++i) {
                const std::size_t s = (i + static_cast<std::size_t>(round)) % sides.size();
                const auto start = Clock::now();
                sides[s].run(queries[q]);
                timings[s][q].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
        }
    }
    std::printf("%zu of %zu queries found other rows than %s\n", differing, queries.size(), sides.back().name);
    return timings;
}

// The slowest queries of ours by their median, beside the other sides'.
void printSlowest(const std::vector<Query>& queries, const std::vector<Side>& sides, const Timings& timings,
                  std::size_t shown) {
    std::vector<std::size_t> order(queries.size());
    for (std::size_t q = 0; q < order.size(); ++q) {
        order[q] = q;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return percentile(timings[0][a], 0.5) > percentile(timings[0][b], 0.5);
    });
    std::printf("slowest of ours by median:\n");
    for (std::size_t i = 0; i < std::min(shown, order.size()); ++i) {
        std::printf(" ");
        for (std::size_t s = 0; s < sides.size(); ++s) {
            std::printf(" %s %8.3f ms", sides[s].name, percentile(timings[s][order[i]], 0.5));
        }
        std::printf("  %s\n", queries[order[i]].text.c_str());
    }
}

// The text as it stands after each character typed, from the `from`th on; a space typed adds nothing.
std::vector<Query> typed(const std::string& category, const std::string& text, std::size_t from) {
    std::vector<Query> prefixes;
    std::size_t characters = 0;
    for (std::size_t length = 1; length <= text.size(); ++length) {
        const bool whole = length == text.size() || (static_cast<unsigned char>(text[length]) & 0xC0) != 0x80;
        if (!whole) {
            continue;
        }
        if (++characters >= from && text[length - 1] != ' ') {
            prefixes.push_back({category, text.substr(0, length)});
        }
    }
    return prefixes;
}

std::vector<std::string> asTexts(const std::vector<core::TranscriptHit>& hits) {
    std::vector<std::string> texts;
    for (const auto& hit : hits) {
        texts.push_back(hit.transcript_id + "/" + std::to_string(hit.ordinal) + " " + hit.snippet);
    }
    return texts;
}

void transcriptSearch() {
    testing::TemporaryFolder folder;
    const auto file = databaseFileIn(folder.path());
    SqliteStore store;
    openWithTables(store, file,
                   {{"mediastorage", testing::kRecordingTables}, {"transcription", testing::kTranscriptTables}});
    testing::RawDatabase raw(file);
    fillConversations(raw.handle(), kSegments);

    std::vector<Query> queries;
    for (const char* text : {"the", "you", "know", "okay", "going", "think", "meeting", "really"}) {
        queries.push_back({"common word", text});
    }
    for (const char* text : {"i", "a", "t", "s", "th", "we", "o", "go"}) {
        queries.push_back({"short", text});
    }
    for (const char* text : {"zanzibar", "quetzal", "wombat", "fjord", "oblique", "xylem", "dentist", "roaming"}) {
        queries.push_back({"rare word", text});
    }
    for (const char* text :
         {"thank you", "next week", "send email", "the meeting", "i think", "call back", "invoice payment",
          "zanzibar wombat"}) {
        queries.push_back({"two words", text});
    }
    for (const char* text : {"xylophone", "qqq", "meetingz", "zzzz top", "\"you the\"", "supercalifragilistic"}) {
        queries.push_back({"no match", text});
    }
    for (const auto& prefix : typed("typed", "invoice payment tomorrow", 1)) {
        queries.push_back(prefix);
    }
    for (const auto& prefix : typed("typed", "the quarterly report", 1)) {
        queries.push_back(prefix);
    }

    const SearchTokenizer tokenizer(raw.handle());
    const auto matchOf = [&](const std::string& text) {
        return asMatchQuery(text, [&](std::string_view term) { return tokenizer.holdsToken(term); });
    };
    sqlite3_stmt* plain = prepared(raw.handle(),
                                   "SELECT rowid FROM transcript_search WHERE transcript_search MATCH ? "
                                   "ORDER BY rank LIMIT 50;");
    const std::vector<Side> sides{
        {"ours",
         [&](const Query& query) {
             std::vector<core::TranscriptHit> hits;
             if (store.search({query.text, "", kPage}, hits) != core::StoreStatus::ok) {
                 std::fprintf(stderr, "search failed: %s\n", store.lastError().c_str());
                 std::exit(1);
             }
             return asTexts(hits);
         }},
        {"fts5",
         [&](const Query& query) {
             const std::string match = matchOf(query.text);
             std::vector<std::string> rows;
             bindText(plain, 1, match);
             while (sqlite3_step(plain) == SQLITE_ROW) {
                 rows.push_back(std::to_string(sqlite3_column_int64(plain, 0)));
             }
             sqlite3_reset(plain);
             return rows;
         }},
        {"before",
         [&](const Query& query) {
             std::vector<core::TranscriptHit> hits;
             const std::string match = matchOf(query.text);
             if (!match.empty()) {
                 testing::referenceTranscriptSearch(raw.handle(), match, "", kPage, hits);
             }
             return asTexts(hits);
         }},
    };
    std::printf("\ntranscript search, %d segments of conversation, pages of %lld; fts5 is a plain FTS5 MATCH ... "
                "ORDER BY rank LIMIT 50 (no snippets, no joins)\n",
                kSegments, static_cast<long long>(kPage));
    const Timings timings = measure(queries, sides);
    printTable(queries, sides, timings);
    printSlowest(queries, sides, timings, 6);
    sqlite3_finalize(plain);
}

void callLogFilter() {
    testing::TemporaryFolder folder;
    const auto file = databaseFileIn(folder.path());
    SqliteStore store;
    openWithTables(store, file,
                   {{"tovalin", testing::kTelephoneTables},
                    {"directory", testing::kDirectoryTables},
                    {"mediastorage", testing::kMediaTables}});
    testing::RawDatabase raw(file);
    fillCallLog(raw.handle(), kCalls, kContacts);

    std::vector<Query> queries;
    for (const char* text : {"caller 42", "Caller 4999", "aller 123"}) {
        queries.push_back({"name in the log", text});
    }
    for (const char* text : {"КОНТАКТ 1999", "контакт 7", "нтакт 15"}) {
        queries.push_back({"contact's name", text});
    }
    for (const char* text : {"nobody by this name", "zzz", "caller 99999"}) {
        queries.push_back({"no match", text});
    }
    for (const char* text : {"+15551004", "5551000042", "1003999"}) {
        queries.push_back({"number", text});
    }
    for (const char* text : {"caller", "555", "+1555", "all"}) {
        queries.push_back({"dense text", text});
    }
    for (const auto& prefix : typed("typed", "caller 4217", 3)) {
        queries.push_back(prefix);
    }
    for (const auto& prefix : typed("typed", "контакт 1234", 3)) {
        queries.push_back(prefix);
    }
    for (const char* text : {"c", "ca", "5", "к"}) {
        queries.push_back({"shorter than three", text});
    }

    const auto asked = [](const Query& query) {
        core::CallLogQuery call;
        call.limit = static_cast<std::int32_t>(kPage);
        call.text = query.text;
        return call;
    };
    const std::vector<Side> sides{
        {"ours",
         [&](const Query& query) {
             std::vector<core::CallRecord> page;
             if (store.calls(asked(query), page) != core::StoreStatus::ok) {
                 std::fprintf(stderr, "calls failed: %s\n", store.lastError().c_str());
                 std::exit(1);
             }
             std::vector<std::string> ids;
             for (const auto& call : page) {
                 ids.push_back(call.id);
             }
             return ids;
         }},
        {"scan",
         [&](const Query& query) {
             std::vector<std::string> ids;
             testing::referenceCalls(raw.handle(), asked(query), ids);
             return ids;
         }},
    };
    std::printf("\ncall log free-text filter, %d calls and %d contacts, pages of %lld; scan is the plain statement "
                "(before)\n",
                kCalls, kContacts, static_cast<long long>(kPage));
    const Timings timings = measure(queries, sides);
    printTable(queries, sides, timings);
    printSlowest(queries, sides, timings, 6);
}

}  // namespace
}  // namespace tovalin::storage::benchmarks

int main() {
    tovalin::storage::benchmarks::transcriptSearch();
    tovalin::storage::benchmarks::callLogFilter();
    return 0;
}
