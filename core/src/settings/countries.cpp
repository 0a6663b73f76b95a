#include "tovalin/core/settings/countries.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFallbackLanguage = "en";
// The platform reports a locale country of at most this many characters.
constexpr std::size_t kMaxLocaleCountryLength = 7;

std::vector<Country> readCountries(std::string_view language) {
    std::vector<Country> rows;
    const std::string key = "countries-" + std::string(language);
    const std::string_view bytes = content::shippedBytes(key);
    if (bytes.empty()) {
        return rows;
    }
    const Json document = Json::parse(bytes, nullptr, false);
    if (!document.is_object()) {
        return rows;
    }
    const auto list = document.find("countries");
    if (list == document.end() || !list->is_array()) {
        return rows;
    }
    for (const Json& element : *list) {
        if (!element.is_object()) {
            continue;
        }
        const auto code = element.find("code");
        const auto name = element.find("name");
        if (code == element.end() || name == element.end() || !code->is_string() || !name->is_string()) {
            continue;
        }
        Country country{code->get<std::string>(), name->get<std::string>()};
        if (!country.code.empty() && !country.name.empty()) {
            rows.push_back(std::move(country));
        }
    }
    return rows;
}

// Lists stay in the map for the process, so references into it never dangle.
const std::vector<Country>& table(std::string_view language) {
    static std::mutex mutex;
    static std::map<std::string, std::vector<Country>, std::less<>> lists;
    const std::lock_guard lock(mutex);
    if (const auto found = lists.find(language); found != lists.end()) {
        return found->second;
    }
    return lists.emplace(std::string(language), readCountries(language)).first->second;
}

const Country* findCountry(const std::vector<Country>& list, std::string_view code) {
    for (const Country& country : list) {
        if (country.code == code) {
            return &country;
        }
    }
    return nullptr;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isLocaleSeparator(char c) {
    return c == '-' || c == '_' || c == '.' || c == '@';
}

// The first non-empty of the variables that decide the language of messages, as the C library reads them.
std::string_view currentLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace

const std::vector<Country>& countries(std::string_view language) {
    const std::vector<Country>& list = table(language);
    if (!list.empty()) {
        return list;
    }
    return table(kFallbackLanguage);
}

bool isCountry(std::string_view code) {
    return findCountry(table(kFallbackLanguage), code) != nullptr;
}

std::string countryNameIn(std::string_view language, std::string_view code) {
    const Country* country = findCountry(countries(language), code);
    return country != nullptr ? country->name : std::string();
}

std::string countryFromLocale(std::string_view locale) {
    bool first = true;
    std::size_t start = 0;
    while (start <= locale.size()) {
        std::size_t end = start;
        while (end < locale.size() && !isLocaleSeparator(locale[end])) {
            ++end;
        }
        const std::string_view piece = locale.substr(start, end - start);
        start = end + 1;
        if (first) {
            first = false;
            continue;
        }
        if (piece.size() == 2 && isAsciiLetter(piece[0]) && isAsciiLetter(piece[1])) {
            const std::string code{upper(piece[0]), upper(piece[1])};
            if (isCountry(code)) {
                return code;
            }
        }
    }
    return {};
}

std::string machineCountry() {
    std::string code = countryFromLocale(currentLocaleName());
    if (code.size() > kMaxLocaleCountryLength || !isCountry(code)) {
        return {};
    }
    return code;
}

}  // namespace tovalin::core
