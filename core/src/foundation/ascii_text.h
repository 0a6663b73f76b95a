#pragma once

#include <cstddef>
#include <string_view>

// Small ASCII text helpers for protocol texts (SIP headers, links), where letter case and
// white space follow ASCII rules whatever the locale.
namespace tovalin::core::ascii {

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

inline bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Blank or tab.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blank, tab, line feed, carriage return, vertical tab or form feed.
inline bool isWhite(char c) {
    return isBlank(c) || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The value of a hexadecimal digit of either case, or -1.
inline int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The text without the leading and trailing characters that `drop` accepts.
template <typename Predicate>
std::string_view trimmed(std::string_view text, Predicate drop) {
    while (!text.empty() && drop(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && drop(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace tovalin::core::ascii
