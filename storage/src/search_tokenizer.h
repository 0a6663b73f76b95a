#pragma once

#include <sqlite3.h>

#include <string_view>

namespace tovalin::storage {

// The full-text tables' own tokenizer ("unicode61 remove_diacritics 2"), asked whether a term of a
// person's search holds anything it would index. Lives with one connection and goes before it.
class SearchTokenizer {
public:
    explicit SearchTokenizer(sqlite3* handle);
    ~SearchTokenizer();
    SearchTokenizer(const SearchTokenizer&) = delete;
    SearchTokenizer& operator=(const SearchTokenizer&) = delete;

    // False when the connection has no FTS5; holdsToken then guesses from ASCII alone.
    bool ready() const { return instance_ != nullptr; }
    bool holdsToken(std::string_view term) const;

private:
    fts5_tokenizer methods_{};
    Fts5Tokenizer* instance_ = nullptr;
};

}  // namespace tovalin::storage
