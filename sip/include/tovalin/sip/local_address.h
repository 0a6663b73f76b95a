#pragma once

#include <cstdint>
#include <string>

#include "tovalin/core/telephony/account_config.h"

namespace tovalin::sip {

// The address this machine sends from to reach the host: a UDP socket is connected to it (which
// sends nothing) and asked its own address. Empty when the host does not resolve or no route leads
// there; the stack then takes the default interface. A registrar on 127.0.0.1 thus sees 127.0.0.1
// in Via, Contact and SDP, and a machine with several interfaces announces the one that leads there.
std::string localAddressToward(const std::string& host, std::uint16_t port);

// The address for SipOptions when the account is the line that matters: the one this machine sends
// from toward the account's switch (its outbound proxy, else its registrar).
std::string localAddressFor(const core::AccountConfig& account);

}  // namespace tovalin::sip
