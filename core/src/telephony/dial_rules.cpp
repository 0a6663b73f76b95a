#include "tovalin/core/telephony/dial_rules.h"

#include <algorithm>

#include "foundation/ascii_text.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {

namespace {

constexpr std::string_view kCannotDial = "that number cannot be dialled";

bool isAlphanumeric(char c) {
    return ascii::isLetter(c) || ascii::isDigit(c);
}

bool plainUserCharacter(char c) {
    return isAlphanumeric(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '*' || c == '#' ||
           c == '+';
}

bool plainHostCharacter(char c) {
    return isAlphanumeric(c) || c == '-' || c == '.';
}

std::string lowered(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        result += ascii::lower(c);
    }
    return result;
}

}  // namespace

std::optional<DialParts> dialPartsOf(std::string_view text) {
    std::string made = dialable(text);
    std::string_view rest = made;
    DialParts parts;
    for (const std::string_view scheme : {std::string_view("sips:"), std::string_view("sip:")}) {
        if (rest.size() > scheme.size() && ascii::startsWithIgnoringCase(rest, scheme)) {
            parts.scheme = scheme;
            rest.remove_prefix(scheme.size());
            break;
        }
    }
    const std::size_t at = rest.find('@');
    parts.user = std::string(rest.substr(0, at));
    if (parts.user.empty() || !std::all_of(parts.user.begin(), parts.user.end(), plainUserCharacter)) {
        return std::nullopt;
    }
    if (at == std::string_view::npos) {
        return parts;
    }
    std::string_view address = rest.substr(at + 1);
    const std::size_t colon = address.find(':');
    parts.host = std::string(address.substr(0, colon));
    if (parts.host.empty() || !std::all_of(parts.host.begin(), parts.host.end(), plainHostCharacter)) {
        return std::nullopt;
    }
    if (colon != std::string_view::npos) {
        parts.port = std::string(address.substr(colon + 1));
        const bool digits = !parts.port.empty() && parts.port.size() <= 5 &&
                            std::all_of(parts.port.begin(), parts.port.end(), ascii::isDigit);
        if (!digits || std::stoi(parts.port) < 1 || std::stoi(parts.port) > 65535) {
            return std::nullopt;
        }
    }
    return parts;
}

std::optional<std::string> dialRefusal(std::string_view text) {
    if (text.size() > kLongestDialText) {
        return "that number is too long";
    }
    const bool unsafe = std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '<' || c == '>' || c == '"';
    });
    const std::string_view inner = ascii::trimmed(text, ascii::isBlank);
    const bool address = std::any_of(inner.begin(), inner.end(),
                                     [](char c) { return c == '@' || c == ':' || ascii::isLetter(c); });
    const bool blankInAddress = address && std::any_of(inner.begin(), inner.end(), ascii::isBlank);
    if (unsafe || blankInAddress || !dialPartsOf(text)) {
        return std::string(kCannotDial);
    }
    return std::nullopt;
}

std::optional<std::string> confinedDialTarget(std::string_view text, const AccountConfig& account) {
    const std::optional<DialParts> parts = dialPartsOf(text);
    if (!parts || (!parts->host.empty() && lowered(parts->host) != lowered(account.domain))) {
        return std::nullopt;
    }
    // A scheme before a user part alone would make that part the host ("sip:evil.example"): without
    // a host the user part is dialled at the line's own domain, as a bare number is.
    std::string dialled = parts->host.empty() ? parts->user : parts->scheme + parts->user + "@" + parts->host;
    if (!parts->host.empty() && !parts->port.empty()) {
        dialled += ":" + parts->port;
    }
    std::string target = dialTarget(dialled, account);
    if (target.empty()) {
        return std::nullopt;
    }
    if (parts->host.empty() && parts->scheme == "sips:" && target.starts_with("sip:")) {
        target.insert(3, "s");
    }
    return target;
}

}  // namespace tovalin::core
