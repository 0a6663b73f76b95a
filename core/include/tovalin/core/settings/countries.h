#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovalin::core {

// One row of a country list.
struct Country {
    std::string code;
    std::string name;
};

// The countries named and ordered in the language, or the English list when the language has none.
const std::vector<Country>& countries(std::string_view language);
// Whether the code is an ISO 3166-1 two-letter code of the shipped list (exact, capitals).
bool isCountry(std::string_view code);
// The country's name in the language (English when the language has no list), or the empty text.
std::string countryNameIn(std::string_view language, std::string_view code);
// The country of a locale name such as "en_US.UTF-8", or the empty text.
std::string countryFromLocale(std::string_view locale);
// The country of the system's current locale when it is a known country, else the empty text.
std::string machineCountry();

}  // namespace tovalin::core
