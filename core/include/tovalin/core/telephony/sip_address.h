#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::core {

// A SIP name-address taken apart: the display name without its quotes, and the URI without its
// angle brackets.
struct SipAddress {
    std::string displayName;
    std::string uri;

    friend bool operator==(const SipAddress&, const SipAddress&) = default;
};

// The link schemes the program dials, in the order it registers as their handler.
inline constexpr std::array<std::string_view, 4> kDialSchemes{"tel", "callto", "sip", "sips"};

// A From, To, Contact or identity header value read as name-addr or addr-spec: a quoted display
// name may hold "<", ">" and escaped quotes, and header parameters after the address are left out.
SipAddress parseSipAddress(std::string_view text);
// The header parameters after the address of such a value, from the first ";" after it.
std::string_view sipHeaderParameters(std::string_view text);
// The user part (number) of a "sip:", "sips:" or "tel:" URI, or of a bare address.
std::string sipUserPart(std::string_view address);
// The host of a "sip:" or "sips:" URI or of a bare user@host address, in ASCII lower case, without
// its port or an IPv6 literal's brackets; empty for a tel: URI and an address that names no host.
std::string sipHost(std::string_view address);
// The hosts that are the account's own: its domain, registrar and outbound proxy, as sipHost gives
// a host.
std::vector<std::string> ownHosts(const AccountConfig& account);
// The address's host when it is none of the own hosts; empty when it is one, or names no host.
std::string foreignHost(std::string_view address, std::span<const std::string> own);
// A number as it is shown: its user part, with "@" and the host after it when that host is foreign.
std::string shownNumber(std::string_view address, std::string_view foreign);
// The number with "@" and the foreign host after it; the number alone when no host is foreign.
std::string numberWithHost(std::string_view number, std::string_view foreign);
// The far end's host when it is not of the line a stored call or recording was made on: the line a
// call back would take (chooseAccount over the row's line identity, its address and the fallback
// id); a line that is gone is judged by the address the row kept of it.
std::string foreignHostOnLine(std::string_view address, std::span<const AccountConfig> lines,
                              std::string_view lineIdentity, std::string_view lineAddress,
                              std::string_view fallbackId);
// Pasted text made dialable: a number keeps its digits, "*", "#" and a leading "+"; an address
// keeps every byte from "!" upward.
std::string dialable(std::string_view text);
// The request URI to place from the account; empty for blank text.
std::string dialTarget(std::string_view text, const AccountConfig& account);
// Every "%" followed by two hexadecimal digits becomes the byte they give; "+" stays.
std::string percentDecoded(std::string_view text);
// What a tel:, callto:, sip: or sips: link dials; empty for anything that is not such a link.
std::optional<std::string> dialLink(std::string_view text);

}  // namespace tovalin::core
