#include "tovalin/core/foundation/redaction.h"

#include <array>

namespace tovalin::core {

namespace {

constexpr std::string_view redactedText = "<redacted>";
constexpr std::string_view maskedText = "<masked>";
constexpr std::string_view ellipsis = "\xE2\x80\xA6";

struct SecretWord {
    std::string_view word;
    // An Authorization value is a scheme and its credentials, separated by a blank.
    bool valueRunsToEndOfLine;
};

constexpr std::array<SecretWord, 13> secretWords = {{
    {"response", false},
    {"password", false},
    {"passwd", false},
    {"secret", false},
    {"pwd", false},
    {"authorization", true},
    {"token", false},
    // The key headers and fields of the speech and language-model services.
    {"x-api-key", false},
    {"xi-api-key", false},
    {"api-key", false},
    {"api_key", false},
    {"apikey", false},
    // The SRTP master key of an SDES offer ("a=crypto:1 AES_CM_128_HMAC_SHA1_80 inline:<key>|2^20").
    {"inline", false},
}};

// Keys of the model and speech services carry a fixed prefix; what follows it is the secret.
constexpr std::array<std::string_view, 3> providerKeyPrefixes = {"sk-", "sk_", "xai-"};
constexpr std::size_t shortestProviderKey = 16;
// Shorter words after "Bearer" are prose ("the bearer token was refused"), not credentials.
constexpr std::size_t shortestBearerToken = 8;

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::size_t position, std::string_view word) {
    if (text.size() - position < word.size()) {
        return false;
    }
    for (std::size_t index = 0; index < word.size(); ++index) {
        if (asciiLower(text[position + index]) != word[index]) {
            return false;
        }
    }
    return true;
}

bool standsAloneOnTheLeft(std::string_view text, std::size_t position) {
    if (position == 0) {
        return true;
    }
    const char before = text[position - 1];
    return !isAsciiLetter(before) && !isAsciiDigit(before) && before != '-' && before != '_';
}

std::size_t skipBlanks(std::string_view text, std::size_t position) {
    while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) {
        ++position;
    }
    return position;
}

bool endsAValue(char c, bool runsToEndOfLine) {
    return c == '\n' || c == '\r' || c == ',' || c == ';' || (!runsToEndOfLine && c == ' ');
}

struct Match {
    std::size_t wordLength = 0;
    bool closingQuote = false;
    bool valueRunsToEndOfLine = false;
    std::size_t afterSeparator = 0;
};

// A secret word at the position, with an optional closing quote (JSON keys) and its separator.
bool matchSecret(std::string_view text, std::size_t position, Match& match) {
    // Most characters begin no secret word; the logger redacts every line, so they are passed cheaply.
    switch (asciiLower(text[position])) {
        case 'a':
        case 'i':
        case 'p':
        case 'r':
        case 's':
        case 't':
        case 'x':
            break;
        default:
            return false;
    }
    const bool alone = standsAloneOnTheLeft(text, position);
    // "Proxy-Authorization" carries credentials just as "Authorization" does.
    const bool afterHyphen = position > 0 && text[position - 1] == '-';
    for (const SecretWord& secret : secretWords) {
        if (!(alone || (afterHyphen && secret.valueRunsToEndOfLine)) ||
            !startsWithIgnoringCase(text, position, secret.word)) {
            continue;
        }
        std::size_t next = position + secret.word.size();
        const bool quoted = next < text.size() && text[next] == '"';
        if (quoted) {
            ++next;
        }
        next = skipBlanks(text, next);
        if (next < text.size() && (text[next] == ':' || text[next] == '=')) {
            // A value already masked where it was written (the SIP stack's SDES keys) stays as written,
            // so that a message reads as it went out.
            if (text.substr(skipBlanks(text, next + 1)).starts_with(maskedText)) {
                return false;
            }
            match = {secret.word.size(), quoted, secret.valueRunsToEndOfLine, next + 1};
            return true;
        }
    }
    return false;
}

bool isKeyCharacter(char c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '_';
}

// The characters of an OAuth bearer token: letters, digits and "-._~+/", then "=" padding.
bool isBearerCharacter(char c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '+' ||
           c == '/' || c == '=';
}

// "Bearer" and its blanks before a token; the length of that lead, or 0.
std::size_t bearerLead(std::string_view text, std::size_t position) {
    constexpr std::string_view word = "bearer";
    if (asciiLower(text[position]) != 'b' || !standsAloneOnTheLeft(text, position) || !startsWithIgnoringCase(text, position, word)) {
        return 0;
    }
    const std::size_t start = position + word.size();
    const std::size_t token = skipBlanks(text, start);
    if (token == start) {
        return 0;
    }
    std::size_t end = token;
    while (end < text.size() && isBearerCharacter(text[end])) {
        ++end;
    }
    return end - token >= shortestBearerToken ? token - position : 0;
}

// A provider key's prefix at the position; its length, or 0.
std::size_t providerKeyPrefix(std::string_view text, std::size_t position) {
    if ((text[position] != 's' && text[position] != 'x') || (position > 0 && isKeyCharacter(text[position - 1]))) {
        return 0;
    }
    for (const std::string_view prefix : providerKeyPrefixes) {
        if (!text.substr(position).starts_with(prefix)) {
            continue;
        }
        std::size_t end = position + prefix.size();
        while (end < text.size() && isKeyCharacter(text[end])) {
            ++end;
        }
        if (end - position - prefix.size() >= shortestProviderKey) {
            return prefix.size();
        }
    }
    return 0;
}

// A query parameter that names a token or a key ("?token=", "&key=", "&access_token=", "&api-key=");
// the length of its name, or 0.
std::size_t secretParameter(std::string_view text, std::size_t position) {
    if (position == 0 || (text[position - 1] != '?' && text[position - 1] != '&')) {
        return 0;
    }
    std::size_t end = position;
    while (end < text.size() && (isKeyCharacter(text[end]) || text[end] == '.')) {
        ++end;
    }
    if (end == position || end >= text.size() || text[end] != '=') {
        return 0;
    }
    std::string name;
    for (std::size_t at = position; at < end; ++at) {
        name += asciiLower(text[at]);
    }
    for (const std::string_view exact : {"token", "key", "apikey", "apitoken"}) {
        if (name == exact) {
            return end - position;
        }
    }
    for (const std::string_view ending : {"_token", "-token", "_key", "-key"}) {
        if (name.size() > ending.size() && name.ends_with(ending)) {
            return end - position;
        }
    }
    return 0;
}

// A query value runs to the next parameter, the fragment or the end of the address.
bool endsAParameterValue(char c) {
    switch (c) {
        case '&':
        case '#':
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '"':
        case '\'':
        case '<':
        case '>':
            return true;
        default:
            return false;
    }
}

bool isPathSeparator(char c) {
    return c == '/' || c == '\\';
}

bool startsASlashToken(std::string_view text, std::size_t position) {
    if (text[position] != '/') {
        return false;
    }
    if (position == 0) {
        return true;
    }
    switch (text[position - 1]) {
        case '\t':
        case '\n':
        case '\r':
        case ' ':
        case '"':
        case '\'':
        case ')':
        case '>':
        case ']':
        case '[':
            return true;
        default:
            return false;
    }
}

bool startsADriveToken(std::string_view text, std::size_t position) {
    if (text.size() - position < 3 || !isAsciiLetter(text[position]) || text[position + 1] != ':' ||
        !isPathSeparator(text[position + 2])) {
        return false;
    }
    return position == 0 || (!isAsciiLetter(text[position - 1]) && !isAsciiDigit(text[position - 1]));
}

bool namesASourceFile(std::string_view token) {
    while (!token.empty() && isAsciiDigit(token.back())) {
        token.remove_suffix(1);
    }
    if (!token.empty() && token.back() == ':') {
        token.remove_suffix(1);
    }
    for (const std::string_view ending : {".c", ".cc", ".cpp", ".cxx", ".h", ".hpp"}) {
        if (token.size() > ending.size() && token.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

std::string_view shortFormOf(std::string_view token) {
    for (std::size_t start = 0; start < token.size(); ++start) {
        const bool beginsAComponent = start == 0 || isPathSeparator(token[start - 1]);
        if (beginsAComponent && token.substr(start).starts_with("pj")) {
            return token.substr(start);
        }
    }
    const std::size_t lastSeparator = token.find_last_of("/\\");
    const std::string_view name =
        lastSeparator == std::string_view::npos ? token : token.substr(lastSeparator + 1);
    return name.empty() ? ellipsis : name;
}

}  // namespace

std::string redact(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        // Keeps what leads up to the secret and hides the secret's run of characters.
        const auto hide = [&](std::size_t lead, auto partOfTheSecret) {
            result += text.substr(position, lead);
            result += redactedText;
            position += lead;
            while (position < text.size() && partOfTheSecret(text[position])) {
                ++position;
            }
        };
        if (const std::size_t name = secretParameter(text, position); name != 0) {
            hide(name + 1, [](char c) { return !endsAParameterValue(c); });
            continue;
        }
        if (const std::size_t lead = bearerLead(text, position); lead != 0) {
            hide(lead, isBearerCharacter);
            continue;
        }
        if (const std::size_t prefix = providerKeyPrefix(text, position); prefix != 0) {
            hide(prefix, isKeyCharacter);
            continue;
        }
        Match match;
        if (!matchSecret(text, position, match)) {
            result += text[position];
            ++position;
            continue;
        }
        result += text.substr(position, match.wordLength);
        if (match.closingQuote) {
            result += '"';
        }
        result += '=';
        position = skipBlanks(text, match.afterSeparator);
        if (position < text.size() && text[position] == '"') {
            result += '"';
            result += redactedText;
            result += '"';
            const std::size_t closing = text.find('"', position + 1);
            position = closing == std::string_view::npos ? text.size() : closing + 1;
            continue;
        }
        result += redactedText;
        while (position < text.size() && !endsAValue(text[position], match.valueRunsToEndOfLine)) {
            ++position;
        }
    }
    return result;
}

bool partOfAPath(char c) {
    switch (c) {
        case '\t':
        case '\n':
        case '\r':
        case ' ':
        case '"':
        case '\'':
        case ')':
        case '>':
        case ']':
            return false;
        default:
            return true;
    }
}

std::string shortenBuildPaths(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const bool slashToken = startsASlashToken(text, position);
        if (!slashToken && !startsADriveToken(text, position)) {
            result += text[position];
            ++position;
            continue;
        }
        std::size_t end = position;
        while (end < text.size() && partOfAPath(text[end])) {
            ++end;
        }
        const std::string_view token = text.substr(position, end - position);
        result += (slashToken && !namesASourceFile(token)) ? token : shortFormOf(token);
        position = end;
    }
    return result;
}

}  // namespace tovalin::core
