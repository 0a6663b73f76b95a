#include "tovalin/core/foundation/http_records.h"

#include "tovalin/core/foundation/text.h"

namespace tovalin::core {

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool isTokenCharacter(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Line feed, vertical tab, form feed, carriage return; the file, group and record separators, which
// Unicode counts as paragraph separators; NEXT LINE; LINE and PARAGRAPH SEPARATOR.
bool breaksLine(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string_view toString(HttpVerb verb) {
    switch (verb) {
        case HttpVerb::get:
            return "GET";
        case HttpVerb::put:
            return "PUT";
        case HttpVerb::del:
            return "DELETE";
        case HttpVerb::post:
            break;
    }
    return "POST";
}

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalIgnoringAsciiCase(key, name)) {
            return value;
        }
    }
    return {};
}

std::string headerSafeValue(std::string_view text) {
    std::string safe(text);
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 32 && byte != '\t') || byte == 127) {
            c = ' ';
        }
    }
    return safe;
}

std::string headerSafeName(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isTokenCharacter(byte)) {
            safe += c;
        } else {
            safe += '%';
            safe += digits[byte >> 4];
            safe += digits[byte & 0x0F];
        }
    }
    return safe;
}

std::string asOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    std::size_t at = 0;
    // Read as characters first: bytes that are no character become U+FFFD, so that dropping a break
    // can never join its neighbours into another one.
    while (at < text.size()) {
        const Utf8Character character = utf8CharacterAt(text, at);
        if (!breaksLine(character.codePoint)) {
            line.append(character.valid ? text.substr(at, character.length) : std::string_view("\xEF\xBF\xBD"));
        }
        at += character.length;
    }
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

}  // namespace tovalin::core
