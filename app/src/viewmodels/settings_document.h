#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::ui {

// The settings as the local web API shows them: one compact JSON object of nine groups. Webhook
// addresses show only their scheme and host, since their paths and queries often carry a secret.
std::string settingsToJson(const core::StoredConfiguration& configuration);

// A settings document read and checked, not yet laid over any configuration.
struct SettingsChange {
    nlohmann::json document;
};

// The document of a body, read where the request arrives: nothing when it is no JSON object or a
// member of its six groups is of the wrong type or out of range, with the reason, naming the member,
// in `error` (assigned only then).
std::optional<SettingsChange> settingsChangeFromJson(std::string_view body, std::string& error);
// The configuration with the document read over it, where the configuration lives; six of the nine
// groups are taken back. Nothing when the result would be refused, with the reason in `error`.
std::optional<core::StoredConfiguration> settingsWith(const SettingsChange& change,
                                                      const core::StoredConfiguration& current,
                                                      std::string& error);
// Both in one.
std::optional<core::StoredConfiguration> settingsFromJson(std::string_view body,
                                                          const core::StoredConfiguration& current,
                                                          std::string& error);

}  // namespace tovalin::ui
