// What the Yandex recognisers, the file one and the live one, agree on: the service's language
// codes and how a configured key is told to the service.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::http {

// The service's language code ("ru-RU") for a two-letter code in lower case ("ru"); empty for any
// other text, upper case and locales among it.
std::string yandexLanguageFor(std::string_view code);

// Whether the key has the form of the IAM tokens the service issues ("t1." and the rest); API keys
// never have it.
bool hasYandexIamTokenForm(std::string_view key);

// Whether the key is a short-lived IAM token rather than an API key. The setting "auth" decides
// when it is there ("iam" for a token, any other value for an API key); without it a key in the
// token form the service issues ("t1." and the rest) is a token.
bool isYandexIamToken(std::string_view key, const std::vector<std::pair<std::string, std::string>>& params);

// The value of the authorisation header: "Bearer " and an IAM token, "Api-Key " and an API key;
// empty for an empty key, which sends no header at all.
std::string yandexAuthorization(std::string_view key, const std::vector<std::pair<std::string, std::string>>& params);

}  // namespace tovalin::http
