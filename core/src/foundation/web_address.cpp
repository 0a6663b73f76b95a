#include "tovalin/core/foundation/web_address.h"

#include "foundation/ascii_text.h"

namespace tovalin::core {

namespace {

constexpr std::uint32_t kHighestPort = 65535;

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool isUnreserved(char c) {
    return ascii::isLetter(c) || ascii::isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isHexDigit(char c) {
    return ascii::isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Letters, digits, "-", "." and "_": a name a resolver can take, or an IPv4 address. Anything
// else (a "\", a "%", a bracket) is read differently by different readers.
bool isHostName(std::string_view host) {
    if (host.empty()) {
        return false;
    }
    for (const char c : host) {
        if (!ascii::isLetter(c) && !ascii::isDigit(c) && c != '-' && c != '.' && c != '_') {
            return false;
        }
    }
    return true;
}

// The inside of "[...]": hex digits, colons and the dots of an embedded IPv4 address, with at
// least the two colons every IPv6 address has. No zone, no future version.
bool isIpv6Literal(std::string_view inside) {
    std::size_t colons = 0;
    for (const char c : inside) {
        if (c == ':') {
            ++colons;
        } else if (!isHexDigit(c) && c != '.') {
            return false;
        }
    }
    return colons >= 2;
}

// Unreserved characters, percent escapes, the sub-delimiters and ":".
bool isUserinfo(std::string_view text) {
    for (const char c : text) {
        if (!isUnreserved(c) && c != '%' && c != ':' && c != '!' && c != '$' && c != '&' && c != '\'' && c != '(' &&
            c != ')' && c != '*' && c != '+' && c != ',' && c != ';' && c != '=') {
            return false;
        }
    }
    return true;
}

// 1 to 65535 in decimal digits only; leading zeros are taken as the number they spell.
std::optional<std::uint16_t> portOf(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (!ascii::isDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > kHighestPort) {
            return std::nullopt;
        }
    }
    if (value == 0) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::string lowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out.push_back(ascii::lower(c));
    }
    return out;
}

}  // namespace

std::uint16_t usualPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") {
        return 80;
    }
    if (scheme == "https" || scheme == "wss") {
        return 443;
    }
    return 0;
}

std::string WebAddress::hostName() const {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        return host.substr(1, host.size() - 2);
    }
    return host;
}

std::string WebAddress::authority() const {
    return port == usualPort(scheme) ? host : host + ":" + std::to_string(port);
}

std::string WebAddress::origin() const {
    return scheme + "://" + authority();
}

std::string WebAddress::target() const {
    return query.empty() ? path : path + "?" + query;
}

std::optional<WebAddress> readWebAddress(std::string_view text) {
    for (const char c : text) {
        if (isControl(c)) {
            return std::nullopt;
        }
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    WebAddress address;
    // Schemes are read whatever their case, and kept in the lower case they are compared in.
    address.scheme = lowerCase(text.substr(0, colon));
    if (usualPort(address.scheme) == 0 || text.substr(colon + 1, 2) != "//") {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(colon + 3);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

    if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
        const std::string_view userinfo = authority.substr(0, at);
        authority.remove_prefix(at + 1);
        // A second "@" leaves it to the reader which one ends the credentials.
        if (authority.find('@') != std::string_view::npos || !isUserinfo(userinfo)) {
            return std::nullopt;
        }
        address.userinfo = std::string(userinfo);
    }

    std::string_view host = authority;
    std::optional<std::string_view> port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !isIpv6Literal(authority.substr(1, close - 1))) {
            return std::nullopt;
        }
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else {
        const std::size_t portColon = authority.find(':');
        if (portColon != std::string_view::npos) {
            host = authority.substr(0, portColon);
            port = authority.substr(portColon + 1);
        }
        if (!isHostName(host)) {
            return std::nullopt;
        }
    }
    address.host = lowerCase(host);
    if (port) {
        const std::optional<std::uint16_t> number = portOf(*port);
        if (!number) {
            return std::nullopt;
        }
        address.port = *number;
    } else {
        address.port = usualPort(address.scheme);
    }

    if (const std::size_t fragment = tail.find('#'); fragment != std::string_view::npos) {
        tail = tail.substr(0, fragment);
    }
    const std::size_t question = tail.find('?');
    address.path = std::string(tail.substr(0, question));
    if (address.path.empty()) {
        address.path = "/";
    }
    if (question != std::string_view::npos) {
        address.query = std::string(tail.substr(question + 1));
    }
    return address;
}

}  // namespace tovalin::core
