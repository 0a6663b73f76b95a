#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// Reading JSON that comes from outside: files a person may edit, services' and models' answers.
namespace tovalin::core::json_guard {

// Whether arrays and objects nest deeper than this program reads: copying, printing or walking such
// a value recurses once per level and would overflow the stack.
bool nestsTooDeep(std::string_view text);
// Without exceptions and without comments; discarded when the text is not JSON or nests too deep.
nlohmann::json parsed(std::string_view text);

}  // namespace tovalin::core::json_guard
