#pragma once

#include <string>
#include <string_view>

namespace tovalin::core {

// Replaces the value after a secret word (response, password, passwd, secret, pwd, authorization,
// token) followed by ":" or "=" with "<redacted>"; the separator is written as "=".
std::string redact(std::string_view text);
// Cuts absolute source-file paths down to their part from a "pj..." folder, or to the file name.
std::string shortenBuildPaths(std::string_view text);
// False for the characters that end a path token: tab, line feed, carriage return, blank, '"', '\'',
// ')', '>' and ']'.
bool partOfAPath(char c);

}  // namespace tovalin::core
