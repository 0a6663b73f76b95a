#pragma once

#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::cli {

// How a call ended, as the exit code of a run that placed or took it (0, 20 to 29).
int exitCodeFor(core::CallEndReason reason);
// Why a registration failed, as the exit code of the run (0 to 12).
int exitCodeFor(core::RegistrationErrorCategory category);

}  // namespace tovalin::cli
