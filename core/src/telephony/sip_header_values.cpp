#include "tovalin/core/telephony/sip_header_values.h"

#include <arpa/inet.h>

#include <algorithm>
#include <vector>

#include "foundation/ascii_text.h"

namespace tovalin::core {

namespace {

bool isAlphanumeric(char c) {
    return ascii::isLetter(c) || ascii::isDigit(c);
}

bool isUnreserved(char c) {
    return isAlphanumeric(c) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

bool isHexDigit(char c) {
    return ascii::isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Every byte that is neither alphanumeric nor one of the kept characters, as "%XX".
std::string escapedBut(std::string_view text, std::string_view kept) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (isAlphanumeric(c) || kept.find(c) != std::string_view::npos) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    return out;
}

// Letters and digits with "-" inside; the last label begins with a letter, so that no run of
// numbers that is not an address passes for a name.
bool isHostName(std::string_view host) {
    if (!host.empty() && host.back() == '.') {
        host.remove_suffix(1);
    }
    if (host.empty()) {
        return false;
    }
    std::string_view label;
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        label = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (label.empty() || !isAlphanumeric(label.front()) || !isAlphanumeric(label.back()) ||
            !std::all_of(label.begin(), label.end(), [](char c) { return isAlphanumeric(c) || c == '-'; })) {
            return false;
        }
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return ascii::isLetter(label.front());
}

bool isIpv4Address(std::string_view host) {
    int parts = 0;
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        const std::string_view part =
            host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ascii::isDigit) ||
            std::stoi(std::string(part)) > 255) {
            return false;
        }
        ++parts;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return parts == 4;
}

bool isIpv6Literal(std::string_view inside) {
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(),
                                       [](char c) { return isHexDigit(c) || c == ':' || c == '.'; })) {
        return false;
    }
    struct in6_addr parsed {};
    // The SIP stack reads an IPv4-mapped literal ([::ffff:1.2.3.4]) as the IPv4 address inside it,
    // a host other than the one written: no setting names one.
    return inet_pton(AF_INET6, std::string(inside).c_str(), &parsed) == 1 && !IN6_IS_ADDR_V4MAPPED(&parsed);
}

bool isPort(std::string_view digits) {
    return !digits.empty() && digits.size() <= 5 &&
           std::all_of(digits.begin(), digits.end(), ascii::isDigit) && std::stoi(std::string(digits)) >= 1 &&
           std::stoi(std::string(digits)) <= 65535;
}

// RFC 3261's paramchar: unreserved, param-unreserved and escapes.
bool isParameterText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!isUnreserved(c) && std::string_view("[]/:&+$").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

}  // namespace

bool isSipHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        return isIpv6Literal(host.substr(1, host.size() - 2));
    }
    return isIpv4Address(host) || isHostName(host);
}

bool isSipHostPort(std::string_view text) {
    const std::size_t close = text.starts_with('[') ? text.find(']') : 0;
    if (close == std::string_view::npos) {
        return false;
    }
    const std::size_t colon = text.find(':', close);
    if (colon == std::string_view::npos) {
        return isSipHost(text);
    }
    return isSipHost(text.substr(0, colon)) && isPort(text.substr(colon + 1));
}

bool isProxyAddress(std::string_view text) {
    if (ascii::startsWithIgnoringCase(text, "sip:")) {
        text.remove_prefix(4);
    } else if (ascii::startsWithIgnoringCase(text, "sips:")) {
        text.remove_prefix(5);
    }
    const std::vector<std::string_view> parts = splitAt(text, ';');
    if (!isSipHostPort(parts.front())) {
        return false;
    }
    // A maddr would have the stack send to another host than the one named, which the line's
    // digest is not given.
    return std::all_of(parts.begin() + 1, parts.end(), [](std::string_view parameter) {
        const std::size_t equals = parameter.find('=');
        return isParameterText(parameter.substr(0, equals)) &&
               !ascii::equalIgnoringCase(parameter.substr(0, equals), "maddr") &&
               (equals == std::string_view::npos || isParameterText(parameter.substr(equals + 1)));
    });
}

std::string uriUser(std::string_view user) {
    return escapedBut(user, "-_.!~*'()&=+$,;?/");
}

std::string uriHost(std::string_view host) {
    return escapedBut(host, "-_.~[]:");
}

std::string quotedPairs(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted;
}

std::string routeUri(std::string_view proxy) {
    const std::string escaped = escapedBut(proxy, "-_.!~*'()%;/?:@&=+$,[]");
    std::string uri;
    for (const std::string_view part : splitAt(escaped, ';')) {
        if (!uri.empty() &&
            (ascii::equalIgnoringCase(part, "lr") || ascii::startsWithIgnoringCase(part, "lr="))) {
            continue;
        }
        uri += uri.empty() ? std::string(part) : ";" + std::string(part);
    }
    return uri;
}

std::string routeHeader(std::string_view proxy) {
    return "Route: <" + routeUri(proxy) + ";lr>\r\n";
}

std::string addressOfRecord(const AccountConfig& account) {
    return "sip:" + uriUser(account.username) + "@" + uriHost(account.domain);
}

std::string contactUser(const AccountConfig& account) {
    return uriUser(account.username);
}

std::string digestUser(const AccountConfig& account) {
    return quotedPairs(account.effectiveAuthUser());
}

}  // namespace tovalin::core
