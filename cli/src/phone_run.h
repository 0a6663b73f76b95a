#pragma once

#include "keyring_on_demand.h"
#include "phone_options.h"
#include "stored_settings.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::cli {

// The run itself, once the account is resolved and valid: logging, the event loop, the SIP stack,
// registration, the call, the keys and the ending. Answers the exit code.
int runThePhone(const Arguments& arguments, StoredSettings& settings, core::StoredConfiguration loaded,
                KeyringOnDemand& credentials);

}  // namespace tovalin::cli
