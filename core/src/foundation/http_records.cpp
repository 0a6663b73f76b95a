#include "tovalin/core/foundation/http_records.h"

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

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The code point at `at`, strictly: an overlong form, a surrogate, a value beyond U+10FFFF or a cut
// sequence reads as one U+FFFD over its longest valid start, as Unicode recommends.
Decoded decodedAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {kReplacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            return {kReplacement, i};
        }
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (byte < low || byte > high) {
            return {kReplacement, i};
        }
        low = 0x80;
        high = 0xBF;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length};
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
    while (at < text.size()) {
        const auto [codePoint, length] = decodedAt(text, at);
        if (!breaksLine(codePoint)) {
            if (codePoint == kReplacement) {
                line += "\xEF\xBF\xBD";
            } else {
                line.append(text.substr(at, length));
            }
        }
        at += length;
    }
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

}  // namespace tovalin::core
