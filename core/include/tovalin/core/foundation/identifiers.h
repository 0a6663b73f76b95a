#pragma once

#include <string>
#include <string_view>

namespace tovalin::core {

// A random version-4 UUID in lower-case 8-4-4-4-12 form.
std::string makeUuid();
// True for 36 characters of lower-case hexadecimal with "-" at 8, 13, 18 and 23.
bool isUuid(std::string_view text);

}  // namespace tovalin::core
