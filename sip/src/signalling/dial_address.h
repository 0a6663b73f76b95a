// Every address this phone dials or hands to a far end (typed, a link, a redial, the local API, a
// transfer, a conference's call, a far end's REFER), read once by the stack's own URI parser. What
// is judged of an address is what that parser read, and what is dialled is made from the same
// parts, so the judge and the stack cannot disagree about where a request goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/account_config.h"

struct uri;

namespace tovalin::sip {

struct DialAddress {
    std::string scheme;  // "sip" or "sips"
    std::string user;    // as written, escapes kept; empty when none is named
    std::string host;    // in lower case; an IPv6 literal without its brackets
    bool ipv6 = false;
    std::uint16_t port = 0;  // 0: none named
    std::string parameters;  // from the first ";" on, as written
    std::string headers;     // after the "?", as written
    std::string transport;   // the transport parameter in lower case; empty when none is named
};

struct DialReading {
    std::optional<DialAddress> address;
    std::string refusal;  // why there is no address, a sentence
};

// The address a text names. A tel: number becomes the line's sip: URI with ";user=phone". Refused:
// anything but a sip or tel URI (the stack places no sips: one); a byte that is no URI character; a text the
// stack's parser reads only part of (a second address, a port above 65535 or followed by more); a password; a
// user part or host that is not one; a maddr, which sends the request to another host than the
// one named; a transport the phone does not speak.
DialReading readDialAddress(std::string_view text, const core::AccountConfig& line);

// The request URI that is dialled: scheme, user, host, port and parameters. URI headers never go
// into a request line.
std::string requestUriOf(const DialAddress& address);

// Its host and port as an address is written ("[::1]:5070", "pbx.example").
std::string hostPortOf(const DialAddress& address);

// Whether a request sent to the address reaches the line's own switch: its domain, registrar or
// outbound proxy, at that server's port (the line's port where the setting names none). An address
// that names no port matches a host name, which the switch's DNS resolves, and an address literal
// only where the port the stack takes by default is the switch's.
bool reachesOwnSwitch(const DialAddress& address, const core::AccountConfig& line);

// The same judgement of a route the stack decoded itself (a dialog's next hop).
bool reachesOwnSwitch(const struct ::uri& route, const core::AccountConfig& line);

// Whether a request whose next hop the stack decoded as `hop` is sent to the line's switch itself:
// its outbound proxy when it has one (the proxy it names, or its registrar at a port of its own),
// else its registrar. A server's port is the one its setting names, else the one the stack takes
// by default; a hop that names no port matches a host name, which the switch's DNS resolves, and
// an address literal only at that default port. A maddr on either side matches nothing.
bool reachesLineSwitch(const struct ::uri& hop, const core::AccountConfig& line);

}  // namespace tovalin::sip
