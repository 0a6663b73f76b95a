// Every SIP header value made from a setting, a caller or a local program is written by one of
// these, one writer per kind of value, so that no text can close the value it stands in and add a
// parameter, an address or a header of its own. The account rules that judge those settings read
// hosts the same way.
#pragma once

#include <string>
#include <string_view>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::core {

// A host as RFC 3261 writes one: a host name, an IPv4 address, or an IPv6 literal in brackets.
bool isSipHost(std::string_view host);
// Such a host, then a port from 1 to 65535 after a colon when one is named.
bool isSipHostPort(std::string_view text);
// A host with an optional port, or a sip or sips URI of one, without a user part or headers, whose
// parameters hold nothing but the characters RFC 3261 allows in them.
bool isProxyAddress(std::string_view text);

// A URI's user part: every byte but RFC 3261's unreserved and user-unreserved characters escaped
// as "%XX", "%" included, so the text stands for itself and ends at the "@".
std::string uriUser(std::string_view user);
// A URI's host: bytes a URI cannot carry (brackets, quotes, blanks and the like) escaped as "%XX",
// so a text that is not a host still cannot close the URI.
std::string uriHost(std::string_view host);
// The inside of a quoted-string: '"' and '\' as quoted pairs. Display names and the digest's
// username are written so; the quotes around it are the writer's of the header.
std::string quotedPairs(std::string_view text);
// A Route's URI without its own ";lr", which the one who writes the Route adds once, and with bytes
// no URI may carry escaped as "%XX".
std::string routeUri(std::string_view proxy);
// The Route header line a request made here carries to the proxy: "Route: <uri;lr>\r\n".
std::string routeHeader(std::string_view proxy);

// The account's address of record, "sip:" user "@" domain, as From and To carry it.
std::string addressOfRecord(const AccountConfig& account);
// The user part of the account's Contact.
std::string contactUser(const AccountConfig& account);
// The username of its digest answers, as the inside of the quoted-string.
std::string digestUser(const AccountConfig& account);

}  // namespace tovalin::core
