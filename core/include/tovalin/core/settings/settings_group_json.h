#pragma once

// Reading and writing the settings group texts, for the core's groups and the programs' own.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::core::settings_json {

using Json = nlohmann::json;

// The parsed object or array; an empty object for an empty text, a text that does not parse or
// any other JSON value.
Json objectIn(std::string_view text);

// A member of the wrong JSON kind reads as missing, so a hand-edited file cannot stop the program.
std::string textAt(const Json& object, std::string_view key, std::string_view fallback);
bool flagAt(const Json& object, std::string_view key, bool fallback);
// Any JSON number, a fraction cut toward zero, held to the 32-bit range.
std::int32_t numberAt(const Json& object, std::string_view key, std::int32_t fallback);
// Any JSON number, a fraction cut toward zero, held to the 64-bit range before it is converted.
std::optional<std::int64_t> wholeNumberAt(const Json& object, std::string_view key);
// A JSON number, a fraction cut toward zero, only when it lies in [low, high].
std::optional<std::int64_t> numberWithin(const Json& object, std::string_view key, std::int64_t low,
                                         std::int64_t high);
// The string elements of the member when it is an array; other elements are skipped.
std::optional<std::vector<std::string>> textsAt(const Json& object, std::string_view key);

// Compact, members in byte order of their keys; malformed UTF-8 is replaced, never thrown on.
std::string compactText(const Json& value);

}  // namespace tovalin::core::settings_json
