// The one rule by which a line's password answers a digest challenge, for every request but the
// line's own REGISTER: calls placed here (typed, links, redials, the local API), calls a far end's
// REFER asked for, their re-INVITEs and REFERs, and watches.
#pragma once

#include <span>
#include <string>

#include "tovalin/core/telephony/account_config.h"

struct uri;

namespace tovalin::sip {

// Why the line's digest may not answer a challenge in the realm to a request whose next hop is
// `hop` (the stack's own decoding of the first route, else of the request URI); empty when it may.
// It may only where the realm is one of `switchRealms` (those the line's registrar challenged it
// with) and the hop is the line's switch (reachesLineSwitch). A far end behind the switch that
// answers in the switch's own realm cannot be told from the switch itself.
std::string credentialRefusal(const char* realm, const struct ::uri* hop, const core::AccountConfig& line,
                              std::span<const std::string> switchRealms);

}  // namespace tovalin::sip
