#include "search_tokenizer.h"

#include <climits>

#include "match_query.h"
#include "search_ranking.h"

namespace tovalin::storage {
namespace {


int stopAtFirstToken(void* found, int, const char*, int, int, int) {
    *static_cast<bool*>(found) = true;
    return SQLITE_DONE;  // any code but ok ends the walk
}

}  // namespace

SearchTokenizer::SearchTokenizer(sqlite3* handle) {
    fts5_api* api = fts5Of(handle);
    if (api == nullptr) {
        return;
    }
    void* context = nullptr;
    if (api->xFindTokenizer(api, "unicode61", &context, &methods_) != SQLITE_OK) {
        return;
    }
    const char* arguments[] = {"remove_diacritics", "2"};
    Fts5Tokenizer* instance = nullptr;
    if (methods_.xCreate(context, arguments, 2, &instance) == SQLITE_OK) {
        instance_ = instance;
    }
}

SearchTokenizer::~SearchTokenizer() {
    if (instance_ != nullptr) {
        methods_.xDelete(instance_);
    }
}

bool SearchTokenizer::holdsToken(std::string_view term) const {
    if (instance_ == nullptr || term.size() > static_cast<std::size_t>(INT_MAX)) {
        return mightHoldToken(term);
    }
    bool found = false;
    methods_.xTokenize(instance_, &found, FTS5_TOKENIZE_QUERY, term.data(), static_cast<int>(term.size()),
                        &stopAtFirstToken);
    return found;
}

}  // namespace tovalin::storage
