#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tovalin::container {

// Parses without exceptions and without comments; a text that does not parse gives a discarded
// value.
nlohmann::json parseJson(std::string_view text);

// The same for a text whose value will be written out again: writing recurses once per level,
// so a text nested deeper than writing could bear is discarded as well.
nlohmann::json parseWritableJson(std::string_view text);

// Pretty-printed with two spaces of indentation, UTF-8 written as it is; bytes that are not
// UTF-8 become U+FFFD instead of an exception.
std::string prettyJson(const nlohmann::json& value);

}  // namespace tovalin::container
