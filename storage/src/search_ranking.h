#pragma once

#include <cstdint>
#include <vector>

struct sqlite3;
struct fts5_api;

namespace tovalin::storage {

// FTS5's own best-match order (its bm25 with the default weights, which "ORDER BY rank" sorts by),
// computed by "tovalin_rank(table, window)" so that rows which cannot reach the page are left out
// cheaply: the function returns NULL for them instead of the score.
//
// The score is bm25's to the bit: the same inputs (phrase frequencies, the row's token count, the
// table's average, each phrase's inverse document frequency) in the same order of operations.
inline constexpr const char* kRankFunction = "tovalin_rank";
inline constexpr const char* kRankWindowType = "tovalin_rank_window";

// The page being filled, as the function sees it while the scan walks the rows by ascending rowid.
struct RankWindow {
    // Set once the page holds as many rows as it may; a later row must then score strictly better
    // than `worst` (a tie loses: the rows held came first).
    bool full = false;
    double worst = 0;
    // When set, only these rowids (ascending) can be on the page.
    const std::vector<std::int64_t>* only = nullptr;
};

// "tovalin_on_page(rowid, page)": whether the rowid is one of the page's (ascending), so that one walk
// over the matches joins and cuts snippets for the page's rows alone.
inline constexpr const char* kOnPageFunction = "tovalin_on_page";
inline constexpr const char* kPageType = "tovalin_page";

// A match and its rank, as a search keeps them while it walks the matches.
struct RankedMatch {
    double score;
    std::int64_t rowid;
};

// The connection's FTS5 programming interface; null without FTS5 or with one too old to have it.
fts5_api* fts5Of(sqlite3* handle);

// Registers both functions with the connection; false when FTS5 or its API is missing.
bool addRankFunctions(sqlite3* handle);

}  // namespace tovalin::storage
