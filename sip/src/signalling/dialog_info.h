#pragma once

#include <optional>
#include <string_view>

#include "tovalin/core/telephony/busy_lamps.h"

namespace tovalin::sip {

// The dialog-info notice (RFC 4235) in the body of a received message, headers included; none when
// the body is not a dialog-info document or cannot be read.
std::optional<core::DialogInfoNotice> dialogInfoIn(std::string_view message);

}  // namespace tovalin::sip
