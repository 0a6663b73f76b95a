#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::ui {

// The settings as the local web API shows them: one compact JSON object of nine groups. Webhook
// addresses show only their scheme and host, since their paths and queries often carry a secret.
std::string settingsToJson(const core::StoredConfiguration& configuration);

// The configuration with the document read over it; six of the nine groups are taken back. Nothing
// when the document is refused, with the reason in `error` (assigned only then).
std::optional<core::StoredConfiguration> settingsFromJson(std::string_view body,
                                                          const core::StoredConfiguration& current,
                                                          std::string& error);

}  // namespace tovalin::ui
