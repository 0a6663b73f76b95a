#include "tovalin/core/telephony/sip_address.h"

#include <cstddef>

#include "foundation/ascii_text.h"

namespace tovalin::core {

namespace {

using ascii::equalIgnoringCase;
using ascii::isBlank;
using ascii::startsWithIgnoringCase;

std::string_view trimmedOfBlanks(std::string_view text) {
    return ascii::trimmed(text, isBlank);
}

// Links come from command lines and the desktop, where line ends and other controls ride along.
std::string_view trimmedOfControls(std::string_view text) {
    return ascii::trimmed(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint16_t defaultPortOf(SipTransport transport) {
    return transport == SipTransport::tls ? 5061 : 5060;
}

// The value of a ";"-separated parameter of a tel: or callto: link; empty when it is missing.
std::string_view parameter(std::string_view parameters, std::string_view name) {
    while (true) {
        const std::size_t end = parameters.find(';');
        const std::string_view segment = parameters.substr(0, end);
        const std::size_t equals = segment.find('=');
        if (equals != std::string_view::npos && equalIgnoringCase(segment.substr(0, equals), name)) {
            return segment.substr(equals + 1);
        }
        if (end == std::string_view::npos) {
            return {};
        }
        parameters.remove_prefix(end + 1);
    }
}

}  // namespace

SipAddress parseSipAddress(std::string_view text) {
    const std::string_view trimmed = trimmedOfBlanks(text);
    SipAddress address;
    const std::size_t open = trimmed.find('<');
    if (open == std::string_view::npos) {
        address.uri = std::string(trimmed);
        return address;
    }
    std::string_view name = trimmedOfBlanks(trimmed.substr(0, open));
    if (!name.empty() && name.front() == '"' && name.back() == '"') {
        name = name.size() >= 2 ? name.substr(1, name.size() - 2) : std::string_view{};
    }
    address.displayName = std::string(name);
    const std::string_view afterOpen = trimmed.substr(open + 1);
    address.uri = std::string(afterOpen.substr(0, afterOpen.find('>')));
    return address;
}

std::string sipUserPart(std::string_view address) {
    std::string_view rest = address;
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view scheme = rest.substr(0, colon);
        if (scheme == "sip" || scheme == "sips" || scheme == "tel") {
            rest.remove_prefix(colon + 1);
            if (rest.empty()) {
                return {};
            }
        }
    }
    const std::size_t at = rest.find('@');
    if (at != std::string_view::npos) {
        rest = rest.substr(0, at);
        if (rest.empty()) {
            return {};
        }
    }
    return std::string(rest.substr(0, rest.find(';')));
}

std::string dialable(std::string_view text) {
    std::string_view rest = text;
    const std::size_t open = rest.find('<');
    if (open != std::string_view::npos) {
        const std::size_t close = rest.find('>', open + 1);
        if (close != std::string_view::npos) {
            rest = rest.substr(open + 1, close - open - 1);
            if (rest.empty()) {
                return {};
            }
        }
    }
    rest = trimmedOfBlanks(rest);
    if (rest.empty()) {
        return {};
    }
    for (const std::string_view prefix : {std::string_view("tel:"), std::string_view("callto:")}) {
        if (rest.size() > prefix.size() && startsWithIgnoringCase(rest, prefix)) {
            rest.remove_prefix(prefix.size());
            break;
        }
    }

    bool isAddress = false;
    for (const char c : rest) {
        if (c == '@' || isAsciiLetter(c)) {
            isAddress = true;
            break;
        }
    }
    std::string result;
    result.reserve(rest.size());
    for (const char c : rest) {
        if (isAddress) {
            if (static_cast<unsigned char>(c) >= static_cast<unsigned char>('!')) {
                result += c;
            }
        } else if (isDigit(c) || c == '*' || c == '#' || (c == '+' && result.empty())) {
            result += c;
        }
    }
    return result;
}

std::string dialTarget(std::string_view text, const AccountConfig& account) {
    const std::string_view trimmed = trimmedOfBlanks(text);
    if (trimmed.empty()) {
        return {};
    }
    for (const std::string_view scheme :
         {std::string_view("sip:"), std::string_view("sips:"), std::string_view("tel:")}) {
        if (startsWithIgnoringCase(trimmed, scheme)) {
            // Schemes are case-insensitive; the lower-case form is what the transport rule reads.
            std::string uri(scheme);
            uri.append(trimmed.substr(scheme.size()));
            return sayingTheTransport(uri, account.transport);
        }
    }
    std::string uri = "sip:";
    uri.append(trimmed);
    if (trimmed.find('@') == std::string_view::npos) {
        uri += '@';
        uri += account.domain;
        if (account.port != 0 && account.port != defaultPortOf(account.transport)) {
            uri += ':';
            uri += std::to_string(account.port);
        }
    }
    return sayingTheTransport(uri, account.transport);
}

std::string percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && ascii::hexValue(text[i + 1]) >= 0 &&
            ascii::hexValue(text[i + 2]) >= 0) {
            result += static_cast<char>(ascii::hexValue(text[i + 1]) * 16 + ascii::hexValue(text[i + 2]));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::optional<std::string> dialLink(std::string_view text) {
    const std::string_view trimmed = trimmedOfControls(text);
    const std::size_t colon = trimmed.find(':');
    if (trimmed.empty() || colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    const std::string_view scheme = trimmed.substr(0, colon);
    std::string_view rest = trimmed.substr(colon + 1);
    std::string_view known;
    for (const std::string_view candidate : kDialSchemes) {
        if (equalIgnoringCase(scheme, candidate)) {
            known = candidate;
        }
    }
    if (known.empty()) {
        return std::nullopt;
    }

    if (known == "sip" || known == "sips") {
        const std::string_view uri = rest.substr(0, rest.find('?'));
        if (uri.empty()) {
            return std::string();
        }
        std::string result(scheme);
        result += ':';
        result.append(uri);
        return result;
    }
    if (known == "callto" && rest.size() > 1 && rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
    }
    const std::size_t semicolon = rest.find(';');
    const std::string number = percentDecoded(rest.substr(0, semicolon));
    if (!number.empty() && number.front() != '+' && semicolon != std::string_view::npos) {
        const std::string context = percentDecoded(parameter(rest.substr(semicolon + 1), "phone-context"));
        if (!context.empty() && context.front() == '+') {
            // A local number with a global context dials as the full international number.
            return dialable(context + number);
        }
    }
    return dialable(number);
}

}  // namespace tovalin::core
