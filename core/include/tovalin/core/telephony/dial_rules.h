// The rules a number or address from outside the phone passes before it is dialled: from the local
// API, and from a link another program or a second start hands over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::core {

// The longest number or address a caller may dial or transfer to.
inline constexpr std::size_t kLongestDialText = 256;

// A dial text taken apart: the scheme it named (sip: or sips:, or none), a plain user part, and
// the host and port when it named them.
struct DialParts {
    std::string scheme;
    std::string user;
    std::string host;
    std::string port;
};

// Nothing for a text that asks for more than a plain user, host and port: URI parameters, headers,
// a password or a second address are no part of what may be dialled.
std::optional<DialParts> dialPartsOf(std::string_view text);

// Why a number or address from outside cannot be dialled before any account is looked at: too
// long, or holding control characters, quotes or angle brackets, or blanks inside an address, or
// more than dialPartsOf takes.
std::optional<std::string> dialRefusal(std::string_view text);

// The request URI for a number or address from outside, placed from the account: only a plain user
// part, and only the account's own domain (any port). Nothing when it asks for anything else.
std::optional<std::string> confinedDialTarget(std::string_view text, const AccountConfig& account);

}  // namespace tovalin::core
