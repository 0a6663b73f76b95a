#include "tovalin/core/settings/settings_groups_integration.h"

#include <array>
#include <limits>
#include <span>
#include <utility>

#include "tovalin/core/settings/settings_group_json.h"

namespace tovalin::core {
namespace {

// The ports below are the system's; a stored one of them is as unusable as one past the end.
constexpr std::int64_t kLowestApiPort = 1024;

using settings_json::flagAt;
using settings_json::Json;
using settings_json::textAt;

Json arrayOf(const std::vector<std::string>& texts) {
    Json array = Json::array();
    for (const std::string& text : texts) {
        array.push_back(text);
    }
    return array;
}

// Older texts kept one flag per name, true when missing; a false flag means the name is listed.
std::vector<std::string> namesTurnedOff(const Json& object, std::span<const std::string_view> keysAndNames) {
    std::vector<std::string> names;
    for (std::string_view key : keysAndNames) {
        if (!flagAt(object, key, true)) {
            names.emplace_back(key);
        }
    }
    return names;
}

}  // namespace

std::string asText(const ButtonSettings& settings) {
    Json array = Json::array();
    for (const PhoneButton& button : settings.buttons) {
        Json object = Json::object();
        object["id"] = button.id;
        object["title"] = button.title;
        object["number"] = button.number;
        object["account"] = button.account;
        object["watched"] = button.watched;
        array.push_back(std::move(object));
    }
    return settings_json::compactText(array);
}

std::string asText(const WebhookSettings& settings) {
    Json object = Json::object();
    object["enabled"] = settings.enabled;
    object["url"] = settings.url;
    object["method"] = toString(settings.method);
    object["silenced"] = arrayOf(settings.silenced);
    object["urlTemplate"] = settings.urlTemplate;
    object["headerName"] = settings.headerName;
    return settings_json::compactText(object);
}

std::string asText(const ApiSettings& settings) {
    Json object = Json::object();
    object["enabled"] = settings.enabled;
    object["port"] = settings.port;
    object["disabled"] = arrayOf(settings.disabled);
    object["openReads"] = settings.openReads;
    return settings_json::compactText(object);
}

ButtonSettings buttonsFrom(std::string_view text) {
    ButtonSettings settings;
    const Json array = settings_json::objectIn(text);
    if (!array.is_array()) {
        return settings;
    }
    for (const Json& element : array) {
        if (!element.is_object()) {
            continue;
        }
        PhoneButton button{
            textAt(element, "id", ""),      textAt(element, "title", ""),     textAt(element, "number", ""),
            textAt(element, "account", ""), flagAt(element, "watched", true),
        };
        if (button.id.empty() || button.number.empty()) {
            continue;
        }
        settings.buttons.push_back(std::move(button));
    }
    return settings;
}

WebhookSettings webhooksFrom(std::string_view text) {
    WebhookSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.enabled = flagAt(object, "enabled", settings.enabled);
    settings.url = textAt(object, "url", "");
    settings.method = parseHttpMethod(textAt(object, "method", "POST")).value_or(settings.method);
    if (auto silenced = settings_json::textsAt(object, "silenced")) {
        settings.silenced = std::move(*silenced);
    } else {
        const std::array<std::pair<std::string_view, std::string_view>, 3> olderFlags{{
            {"onStarted", "call-started"},
            {"onEnded", "call-ended"},
            {"onStateChanged", "call-state-changed"},
        }};
        for (const auto& [key, event] : olderFlags) {
            if (!flagAt(object, key, true)) {
                settings.silenced.emplace_back(event);
            }
        }
    }
    settings.urlTemplate = renamedPlaceholders(textAt(object, "urlTemplate", ""));
    settings.headerName = textAt(object, "headerName", settings.headerName);
    return settings;
}

ApiSettings apiFrom(std::string_view text) {
    ApiSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.enabled = flagAt(object, "enabled", settings.enabled);
    settings.openReads = flagAt(object, "openReads", settings.openReads);
    if (const auto port =
            settings_json::numberWithin(object, "port", kLowestApiPort, std::numeric_limits<std::uint16_t>::max())) {
        settings.port = static_cast<std::uint16_t>(*port);
    }
    if (auto disabled = settings_json::textsAt(object, "disabled")) {
        settings.disabled = std::move(*disabled);
    } else {
        constexpr std::array<std::string_view, 6> olderFlags{"contacts", "history",  "calls",
                                                             "accounts", "settings", "metrics"};
        settings.disabled = namesTurnedOff(object, olderFlags);
    }
    return settings;
}

}  // namespace tovalin::core
