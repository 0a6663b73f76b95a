#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace tovalin::storage {

// Without the tokenizer at hand: ASCII letters and digits are tokens, and any other byte might be.
inline bool mightHoldToken(std::string_view term) {
    for (const char byte : term) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 || std::isalnum(value) != 0) {
            return true;
        }
    }
    return false;
}

// A person's search text as an FTS5 expression: every term quoted (quotes doubled), words as prefix
// terms, quoted phrases as phrases, all joined by AND. No operator or column filter can come from the
// text; empty when it holds no term. `holdsToken` says whether the tokenizer finds anything in a term.
template <typename HoldsToken>
std::string asMatchQuery(std::string_view text, HoldsToken&& holdsToken) {
    std::string result;
    std::string term;
    const auto emit = [&](bool prefix) {
        // A term the tokenizer reduces to nothing (punctuation, a dash, an ellipsis) would be an empty
        // phrase and make the whole AND match nothing: it is left out.
        if (!term.empty() && holdsToken(std::string_view(term))) {
            if (!result.empty()) {
                result += " AND ";
            }
            result += '"';
            for (const char byte : term) {
                result += byte;
                if (byte == '"') {
                    result += '"';
                }
            }
            result += '"';
            if (prefix) {
                result += '*';
            }
        }
        term.clear();
    };
    bool inPhrase = false;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        // FTS5 reads its expression only up to a NUL, which would cut a quoted term open.
        const bool space = value == 0 || std::isspace(value) != 0;
        if (byte == '"') {
            if (inPhrase) {
                inPhrase = false;
                emit(false);
            } else {
                inPhrase = true;
            }
        } else if (inPhrase) {
            term += value == 0 ? ' ' : byte;
        } else if (space) {
            emit(true);
        } else {
            term += byte;
        }
    }
    emit(true);
    return result;
}

inline std::string asMatchQuery(std::string_view text) { return asMatchQuery(text, &mightHoldToken); }

}  // namespace tovalin::storage
