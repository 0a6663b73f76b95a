#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace tovalin::storage {

// A person's search text as an FTS5 expression: every term quoted (quotes doubled), words as prefix
// terms, quoted phrases as phrases, all joined by AND. No operator or column filter can come from the
// text; empty when it holds no term.
inline std::string asMatchQuery(std::string_view text) {
    std::string result;
    std::string term;
    const auto emit = [&](bool prefix) {
        // A term of ASCII punctuation only holds no token: as an empty phrase it would make the
        // whole AND match nothing.
        bool hasToken = false;
        for (const char byte : term) {
            const auto value = static_cast<unsigned char>(byte);
            if (value >= 0x80 || std::isalnum(value) != 0) {
                hasToken = true;
                break;
            }
        }
        if (hasToken) {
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

}  // namespace tovalin::storage
