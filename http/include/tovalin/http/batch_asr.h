// What the file-transcription providers share and other callers may use: the ISO 639 table and the
// test for a service saying the account has run out of credit.
#pragma once

#include <string>
#include <string_view>

namespace tovalin::http {

// The two-letter ISO 639-1 code of a three-letter ISO 639-2 code or an English language name, in
// any ASCII letter case; anything else (two-letter codes among it) comes back unchanged.
std::string iso639Alpha2(std::string_view text);

namespace streaming {

// Whether a service's text says the account has no quota or credit left (ASCII case ignored).
bool outOfCredit(std::string_view text);

}  // namespace streaming

}  // namespace tovalin::http
