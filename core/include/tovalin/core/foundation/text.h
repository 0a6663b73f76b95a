#pragma once

#include <string>
#include <string_view>

namespace tovalin::core {

// Capital letters of Latin, Latin-1, Latin Extended-A, Greek and Cyrillic made small;
// malformed UTF-8 is copied through.
std::string casefolded(std::string_view text);
// Without leading and trailing bytes of value 32 or less.
std::string tidiedLine(std::string_view text);

}  // namespace tovalin::core
