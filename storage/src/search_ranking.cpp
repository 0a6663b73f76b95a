#include "search_ranking.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace tovalin::storage {
namespace {

// bm25's constants.
constexpr double k1 = 1.2;
constexpr double b = 0.75;

// What bm25 works out once per query.
struct QueryFigures {
    int phrases = 0;
    double averageLength = 0;
    std::vector<double> inverseFrequency;
    std::vector<double> frequency;  // of the current row
};

int countRow(const Fts5ExtensionApi*, Fts5Context*, void* rows) {
    ++*static_cast<sqlite3_int64*>(rows);
    return SQLITE_OK;
}

void forget(void* figures) { delete static_cast<QueryFigures*>(figures); }

int figuresFor(const Fts5ExtensionApi* api, Fts5Context* fts, QueryFigures*& out) {
    out = static_cast<QueryFigures*>(api->xGetAuxdata(fts, 0));
    if (out != nullptr) {
        return SQLITE_OK;
    }
    auto* figures = new (std::nothrow) QueryFigures;
    if (figures == nullptr) {
        return SQLITE_NOMEM;
    }
    figures->phrases = api->xPhraseCount(fts);
    sqlite3_int64 rows = 0;
    sqlite3_int64 tokens = 0;
    int code = api->xRowCount(fts, &rows);
    if (code == SQLITE_OK) {
        code = api->xColumnTotalSize(fts, -1, &tokens);
    }
    if (code == SQLITE_OK) {
        figures->averageLength = static_cast<double>(tokens) / static_cast<double>(rows);
    }
    for (int i = 0; code == SQLITE_OK && i < figures->phrases; ++i) {
        sqlite3_int64 hits = 0;
        code = api->xQueryPhrase(fts, i, &hits, &countRow);
        if (code == SQLITE_OK) {
            // Negative for a phrase in more than half of the rows; bm25 then takes a tiny positive value.
            double idf = std::log((rows - hits + 0.5) / (hits + 0.5));
            if (idf <= 0.0) {
                idf = 1e-6;
            }
            figures->inverseFrequency.push_back(idf);
        }
    }
    figures->frequency.assign(static_cast<std::size_t>(figures->phrases), 0.0);
    if (code == SQLITE_OK) {
        code = api->xSetAuxdata(fts, figures, &forget);
    } else {
        delete figures;
    }
    if (code == SQLITE_OK) {
        out = figures;
    }
    return code;
}

// Written as bm25 writes it, so that the same inputs round the same way.
double scoreOf(const QueryFigures& figures, double length) {
    double score = 0.0;
    for (int i = 0; i < figures.phrases; ++i) {
        const double frequency = figures.frequency[static_cast<std::size_t>(i)];
        score += figures.inverseFrequency[static_cast<std::size_t>(i)] *
                 ((frequency * (k1 + 1.0)) / (frequency + k1 * (1 - b + b * length / figures.averageLength)));
    }
    return -1.0 * score;
}

void rank(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context, int count, sqlite3_value** values) {
    const auto* window =
        count > 0 ? static_cast<const RankWindow*>(sqlite3_value_pointer(values[0], kRankWindowType)) : nullptr;
    if (window != nullptr && window->only != nullptr &&
        !std::binary_search(window->only->begin(), window->only->end(), api->xRowid(fts))) {
        sqlite3_result_null(context);
        return;
    }
    QueryFigures* figures = nullptr;
    int code = figuresFor(api, fts, figures);
    if (code != SQLITE_OK) {
        sqlite3_result_error_code(context, code);
        return;
    }
    // Each phrase's matches in the row, and how far into the row the last one lies.
    int lastOffset = 0;
    for (int i = 0; i < figures->phrases; ++i) {
        Fts5PhraseIter walk{};
        int column = 0;
        int offset = 0;
        double found = 0.0;
        for (api->xPhraseFirst(fts, i, &walk, &column, &offset); column >= 0;
             api->xPhraseNext(fts, &walk, &column, &offset)) {
            found += 1.0;
            lastOffset = std::max(lastOffset, offset);
        }
        figures->frequency[static_cast<std::size_t>(i)] = found;
    }
    // The row holds at least the tokens up to its last match, and a score falls as the row grows:
    // with that length the row scores at best this.
    if (window != nullptr && window->full && scoreOf(*figures, static_cast<double>(lastOffset) + 1.0) >= window->worst) {
        sqlite3_result_null(context);
        return;
    }
    int tokens = 0;
    code = api->xColumnSize(fts, -1, &tokens);
    if (code != SQLITE_OK) {
        sqlite3_result_error_code(context, code);
        return;
    }
    sqlite3_result_double(context, scoreOf(*figures, static_cast<double>(tokens)));
}


void onPage(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* page = static_cast<const std::vector<std::int64_t>*>(sqlite3_value_pointer(values[1], kPageType));
    sqlite3_result_int(context,
                       page != nullptr && std::binary_search(page->begin(), page->end(), sqlite3_value_int64(values[0])));
}

}  // namespace

fts5_api* fts5Of(sqlite3* handle) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT fts5(?1);", -1, &statement, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return api != nullptr && api->iVersion >= 2 ? api : nullptr;
}

bool addRankFunctions(sqlite3* handle) {
    fts5_api* api = fts5Of(handle);
    return api != nullptr && api->xCreateFunction(api, kRankFunction, nullptr, &rank, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(handle, kOnPageFunction, 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, &onPage,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace tovalin::storage
