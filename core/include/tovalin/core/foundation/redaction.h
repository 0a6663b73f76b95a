#pragma once

#include <string>
#include <string_view>

namespace tovalin::core {

// Replaces the value after a secret word (response, password, passwd, secret, pwd, authorization,
// token and the API key names x-api-key, xi-api-key, api-key, api_key, apikey) followed by ":" or
// "=" with "<redacted>"; the separator is written as "=". Also hides the token after "Bearer", the
// body of a service key that begins "sk-", "sk_" or "xai-", and the value of a query parameter
// named token or key (or ending in "_token", "-token", "_key", "-key"), up to the next "&".
std::string redact(std::string_view text);
// Cuts absolute source-file paths down to their part from a "pj..." folder, or to the file name.
std::string shortenBuildPaths(std::string_view text);
// False for the characters that end a path token: tab, line feed, carriage return, blank, '"', '\'',
// ')', '>' and ']'.
bool partOfAPath(char c);

}  // namespace tovalin::core
