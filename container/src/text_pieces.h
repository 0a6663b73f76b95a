#pragma once

#include <string_view>
#include <vector>

namespace tovalin::container {

// The pieces between successive occurrences of the separator, empty pieces included: n
// separators give n + 1 pieces. Each piece is a view into the text.
std::vector<std::string_view> split(std::string_view text, char separator);

// The text without the spaces and tabs at either end.
std::string_view withoutBlanks(std::string_view text);

}  // namespace tovalin::container
