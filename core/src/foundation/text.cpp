#include "tovalin/core/foundation/text.h"

#include <cstdint>

namespace tovalin::core {
namespace {

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the complete UTF-8 sequence at the front of the text, or 0 when there is none.
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return length;
}

char32_t folded(char32_t c) {
    if (c >= 0x41 && c <= 0x5A) {
        return c + 0x20;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c | 1;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) != 0 ? c + 1 : c;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3A9)) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// U+202A to U+202E and U+2066 to U+2069 reorder what follows them, up to the end of the line; the
// marks (U+061C, U+200E, U+200F) are strong letters of no width that turn the digits and blanks
// around them ("\u061c1 555 0100" reads "0100 555 1").
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void writeHex(std::string& out, unsigned value, int digitCount) {
    constexpr char digits[] = "0123456789abcdef";
    for (int shift = (digitCount - 1) * 4; shift >= 0; shift -= 4) {
        out += digits[(value >> shift) & 0x0F];
    }
}

void writeByte(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            out += "\\x";
            writeHex(out, byte, 2);
    }
}

}  // namespace

std::string casefolded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceAt(text, at, codePoint);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(text[at]);
            out.push_back(byte < 0x80 ? static_cast<char>(folded(byte)) : text[at]);
            ++at;
            continue;
        }
        appendUtf8(out, folded(codePoint));
        at += length;
    }
    return out;
}

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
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
        return {0xFFFD, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            return {0xFFFD, i, false};
        }
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (byte < low || byte > high) {
            return {0xFFFD, i, false};
        }
        low = 0x80;
        high = 0xBF;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length, true};
}

bool isWellFormedUtf8WithoutNul(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, at);
        if (!character.valid || character.codePoint == 0) {
            return false;
        }
        at += character.length;
    }
    return true;
}

std::string tidiedLine(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlankOrControl(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlankOrControl(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string loggableComplaint(std::string_view complaint) {
    constexpr std::size_t kLongestLoggedText = 240;
    std::string clean;
    clean.reserve(complaint.size());
    for (std::size_t i = 0; i < complaint.size(); ++i) {
        const auto c = static_cast<unsigned char>(complaint[i]);
        if (c < 0x20 || c == 0x7F) {
            continue;
        }
        // The C1 controls, U+0080 to U+009F, written in UTF-8; checked against what is kept, so
        // that taking one out cannot bring the halves of another together.
        if (c >= 0x80 && c <= 0x9F && !clean.empty() && static_cast<unsigned char>(clean.back()) == 0xC2) {
            clean.pop_back();
            continue;
        }
        clean += complaint[i];
    }
    clean.resize(cutBetweenCharacters(clean, kLongestLoggedText).size());
    return clean;
}

std::string_view cutBetweenCharacters(std::string_view text, std::size_t most) {
    if (text.size() <= most) {
        return text;
    }
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

std::string controlsWrittenOut(std::string_view text, bool inQuotes) {
    std::string out;
    out.reserve(text.size() + (inQuotes ? 2 : 0));
    if (inQuotes) {
        out += '"';
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Character character = utf8CharacterAt(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        if (!character.valid) {
            writeByte(out, lead);
            ++at;
            continue;
        }
        // U+0080 to U+009F: a terminal may take them as the 8-bit forms of ESC [ and its kin.
        const char32_t c = character.codePoint;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            for (std::size_t i = 0; i < character.length; ++i) {
                writeByte(out, static_cast<unsigned char>(text[at + i]));
            }
        } else if (isBidiControl(c)) {
            out += "\\u";
            writeHex(out, static_cast<unsigned>(c), 4);
        } else if (inQuotes && (c == '"' || c == '\\')) {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out.append(text.substr(at, character.length));
        }
        at += character.length;
    }
    if (inQuotes) {
        out += '"';
    }
    return out;
}

std::string escapedForMarkup(std::string_view text, Quotes quotes) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += quotes == Quotes::Escaped ? "&quot;" : "\"";
                break;
            case '\'':
                escaped += quotes == Quotes::Escaped ? "&apos;" : "'";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace tovalin::core
