// Shared by the webhook rules and every outward transport of the HTTP library: an address is read
// one way only, so what a rule judges is what a transport dials.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::core {

// An http, https, ws or wss address taken apart.
struct WebAddress {
    std::string scheme;      // "http", "https", "ws" or "wss", in lower case
    std::string userinfo;    // what stood before an "@" in the authority; empty when nothing did
    std::string host;        // lower case; an IPv6 literal keeps its brackets
    std::uint16_t port = 0;  // 1 to 65535: the one written, else the scheme's own
    std::string path;        // from the first "/" after the authority; "/" when there is none
    std::string query;       // after the "?", without it; the fragment is never kept

    bool secure() const { return scheme == "https" || scheme == "wss"; }
    // The host as the resolver takes it: an IPv6 literal without its brackets.
    std::string hostName() const;
    // The host, with ":port" when the port is not the scheme's own.
    std::string authority() const;
    // "scheme://" and the authority.
    std::string origin() const;
    // The path, then "?" and the query when there is one: what a request line carries.
    std::string target() const;

    friend bool operator==(const WebAddress&, const WebAddress&) = default;
};

// The address, or nothing when the text is not one: the scheme must be one of the four, in any
// case, followed by "//"; the host a name of letters, digits, "-", "." and "_", or an IPv6 literal
// in brackets; a port, when written, 1 to 65535; no control character anywhere. Never throws.
std::optional<WebAddress> readWebAddress(std::string_view text);

// The port a scheme uses when none is written; 0 for a scheme that is not one of the four.
std::uint16_t usualPort(std::string_view scheme);

}  // namespace tovalin::core
