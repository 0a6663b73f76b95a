#pragma once

// The telephone's own settings groups, "audio" and "calls", in the settings document, and the
// typed look-ups the configuration store reads its JSON with. Used by the store only.

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::core {

namespace config_json {

using Json = nlohmann::json;

// A member of a JSON kind the form does not allow reads as missing, so a hand-edited file
// cannot stop the program.
const Json* memberOf(const Json& object, std::string_view key);
std::optional<std::string> textOf(const Json& object, std::string_view key);
std::optional<bool> flagOf(const Json& object, std::string_view key);
// Any JSON number (a fraction cut toward zero) or boolean, held to the 64-bit range.
std::optional<std::int64_t> wholeNumberOf(const Json& object, std::string_view key);
// The same, held to the 32-bit range.
std::optional<std::int32_t> int32Of(const Json& object, std::string_view key);

// Malformed UTF-8 is replaced, never thrown on; members come in byte order of their keys.
std::string compact(const Json& value);
std::string indented(const Json& value);
using json_guard::nestsTooDeep;
using json_guard::parsed;

}  // namespace config_json

nlohmann::json toJson(const AudioDevice& device);
// {"audio": writeAudio, "calls": writeCalls}.
nlohmann::json toJson(const Settings& settings);
nlohmann::json writeAudio(const Settings& settings);
nlohmann::json writeCalls(const Settings& settings);

// Each changes only the fields of its own group; a value that is not an object changes nothing.
void readAudio(const nlohmann::json& value, Settings& settings);
void readCalls(const nlohmann::json& value, Settings& settings);

AudioDevice deviceFrom(const nlohmann::json& value);
Volumes volumesFrom(const nlohmann::json& value);

struct TelephoneGroup {
    std::string_view name;
    std::string ConfigLayout::*owner;
    nlohmann::json (*write)(const Settings&);
    void (*read)(const nlohmann::json&, Settings&);
};

inline constexpr std::array<TelephoneGroup, 2> kGroups{{
    {"audio", &ConfigLayout::telephone, &writeAudio, &readAudio},
    {"calls", &ConfigLayout::telephone, &writeCalls, &readCalls},
}};

}  // namespace tovalin::core
