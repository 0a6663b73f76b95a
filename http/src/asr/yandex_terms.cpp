#include "tovalin/http/yandex_terms.h"

#include <algorithm>
#include <array>

namespace tovalin::http {
namespace {

// The prefix of every IAM token the service issues; API keys never begin with it.
constexpr std::string_view kIamTokenPrefix = "t1.";

struct LanguagePair {
    std::string_view code;
    std::string_view vendor;
};

constexpr std::array<LanguagePair, 15> kLanguages{{
    {"de", "de-DE"}, {"en", "en-US"}, {"es", "es-ES"}, {"fi", "fi-FI"}, {"fr", "fr-FR"},
    {"he", "he-IL"}, {"it", "it-IT"}, {"kk", "kk-KZ"}, {"nl", "nl-NL"}, {"pl", "pl-PL"},
    {"pt", "pt-PT"}, {"ru", "ru-RU"}, {"sv", "sv-SE"}, {"tr", "tr-TR"}, {"uz", "uz-UZ"},
}};

}  // namespace

std::string yandexLanguageFor(std::string_view code) {
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                    [&](const LanguagePair& pair) { return pair.code == code; });
    return found == kLanguages.end() ? std::string{} : std::string{found->vendor};
}

bool hasYandexIamTokenForm(std::string_view key) {
    return key.starts_with(kIamTokenPrefix);
}

bool isYandexIamToken(std::string_view key, const std::vector<std::pair<std::string, std::string>>& params) {
    const auto auth = std::find_if(params.begin(), params.end(), [](const auto& pair) { return pair.first == "auth"; });
    if (auth != params.end()) {
        return auth->second == "iam";
    }
    return hasYandexIamTokenForm(key);
}

std::string yandexAuthorization(std::string_view key, const std::vector<std::pair<std::string, std::string>>& params) {
    if (key.empty()) {
        return {};
    }
    return (isYandexIamToken(key, params) ? "Bearer " : "Api-Key ") + std::string{key};
}

}  // namespace tovalin::http
