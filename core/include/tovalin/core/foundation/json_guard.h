#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// Reading JSON that comes from outside: files a person may edit, services' and models' answers.
namespace tovalin::core::json_guard {

// Far beyond anything a person or a model writes, far below what a thread's stack holds.
inline constexpr int kDeepestNesting = 512;

// Whether arrays and objects nest deeper than the bound, counted outside strings: copying, printing
// or walking such a value recurses once per level and would overflow the stack.
bool nestsTooDeep(std::string_view text, int deepest = kDeepestNesting);
// Without exceptions and without comments; discarded when the text is not JSON or nests too deep.
nlohmann::json parsed(std::string_view text);

}  // namespace tovalin::core::json_guard
