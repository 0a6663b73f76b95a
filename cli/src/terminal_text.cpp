#include "terminal_text.h"

#include <cstddef>
#include <cstdint>

namespace tovalin::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of the text, 0 when there is none.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const auto continues = [&](std::size_t at, std::uint8_t low = 0x80, std::uint8_t high = 0xBF) {
        return at < text.size() && byte(at) >= low && byte(at) <= high;
    };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continues(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms, no surrogates.
        const std::uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
        const std::uint8_t high = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, low, high) && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const std::uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
        const std::uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

void writeByte(std::string& out, std::uint8_t byte) {
    constexpr char digits[] = "0123456789abcdef";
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
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
}

std::string written(std::string_view text, bool quoting) {
    std::string out;
    out.reserve(text.size() + (quoting ? 2 : 0));
    if (quoting) {
        out += '"';
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(text.substr(at));
        const auto lead = static_cast<std::uint8_t>(text[at]);
        if (length == 0) {
            writeByte(out, lead);
            ++at;
            continue;
        }
        // U+0080 to U+009F: a terminal may take them as the 8-bit forms of ESC [ and its kin.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) <= 0x9F;
        if (lead < 0x20 || lead == 0x7F || c1) {
            for (std::size_t i = 0; i < length; ++i) {
                writeByte(out, static_cast<std::uint8_t>(text[at + i]));
            }
        } else if (quoting && (lead == '"' || lead == '\\')) {
            out += '\\';
            out += static_cast<char>(lead);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    if (quoting) {
        out += '"';
    }
    return out;
}

}  // namespace

std::string printable(std::string_view text) {
    return written(text, false);
}

std::string inQuotes(std::string_view text) {
    return written(text, true);
}

}  // namespace tovalin::cli
