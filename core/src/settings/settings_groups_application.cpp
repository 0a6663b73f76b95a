#include "tovalin/core/settings/settings_groups_application.h"

#include <array>
#include <utility>

#include "settings/settings_group_enum_texts.h"
#include "tovalin/core/settings/settings_group_json.h"
#include "tovalin/core/settings/countries.h"

namespace tovalin::core {
namespace {

using settings_json::EnumTexts;
using settings_json::flagAt;
using settings_json::Json;
using settings_json::textAt;

constexpr std::array<std::pair<MenuEntry, std::string_view>, 3> kMenuEntryTexts{{
    {MenuEntry::notAsked, "not-asked"},
    {MenuEntry::wanted, "wanted"},
    {MenuEntry::notWanted, "not-wanted"},
}};

constexpr std::array<std::pair<HotkeyAction, std::string_view>, 5> kHotkeyActionTexts{{
    {HotkeyAction::answer, "answer"},
    {HotkeyAction::hangUp, "hang-up"},
    {HotkeyAction::holdResume, "hold-resume"},
    {HotkeyAction::mute, "mute"},
    {HotkeyAction::showWindow, "show-window"},
}};

}  // namespace

std::string_view toString(MenuEntry entry) {
    return settings_json::textOf(EnumTexts<MenuEntry>(kMenuEntryTexts), entry, "unknown");
}

MenuEntry parseMenuEntry(std::string_view text) {
    return settings_json::valueOf(EnumTexts<MenuEntry>(kMenuEntryTexts), text).value_or(MenuEntry::notAsked);
}

std::string_view toString(HotkeyAction action) {
    return settings_json::textOf(EnumTexts<HotkeyAction>(kHotkeyActionTexts), action, "unknown");
}

std::optional<HotkeyAction> parseHotkeyAction(std::string_view text) {
    return settings_json::valueOf(EnumTexts<HotkeyAction>(kHotkeyActionTexts), text);
}

std::string asText(const UpdateSettings& settings) {
    Json object = Json::object();
    object["automatic"] = settings.automatic;
    return settings_json::compactText(object);
}

std::string asText(const RegionSettings& settings) {
    Json object = Json::object();
    object["country"] = settings.country;
    object["decided"] = settings.decided;
    return settings_json::compactText(object);
}

std::string asText(const TelemetrySettings& settings) {
    Json object = Json::object();
    object["mode"] = toString(settings.mode);
    return settings_json::compactText(object);
}

std::string asText(const StartupSettings& settings) {
    Json object = Json::object();
    object["closeToTray"] = settings.closeToTray;
    object["autostart"] = settings.autostart;
    object["startMinimised"] = settings.startMinimised;
    object["menuEntry"] = toString(settings.menuEntry);
    object["callLinkDialsAtOnce"] = settings.callLinkDialsAtOnce;
    return settings_json::compactText(object);
}

std::string asText(const HotkeySettings& settings) {
    Json array = Json::array();
    for (const Hotkey& hotkey : settings.hotkeys) {
        Json object = Json::object();
        object["action"] = toString(hotkey.action);
        object["sequence"] = hotkey.sequence;
        object["global"] = hotkey.global;
        array.push_back(std::move(object));
    }
    return settings_json::compactText(array);
}

std::string asText(const DiagnosticsSettings& settings) {
    Json object = Json::object();
    object["level"] = toString(settings.level);
    object["systemLog"] = settings.systemLog;
    return settings_json::compactText(object);
}

UpdateSettings updatesFrom(std::string_view text) {
    UpdateSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.automatic = flagAt(object, "automatic", settings.automatic);
    return settings;
}

RegionSettings regionFrom(std::string_view text) {
    RegionSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    std::string country = textAt(object, "country", "");
    if (isCountry(country)) {
        settings.country = std::move(country);
    }
    settings.decided = flagAt(object, "decided", settings.decided);
    return settings;
}

TelemetrySettings telemetryFrom(std::string_view text) {
    TelemetrySettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.mode = parseTelemetryMode(textAt(object, "mode", ""));
    return settings;
}

StartupSettings startupFrom(std::string_view text) {
    StartupSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.closeToTray = flagAt(object, "closeToTray", settings.closeToTray);
    settings.autostart = flagAt(object, "autostart", settings.autostart);
    settings.startMinimised = flagAt(object, "startMinimised", settings.startMinimised);
    settings.menuEntry = parseMenuEntry(textAt(object, "menuEntry", "not-asked"));
    settings.callLinkDialsAtOnce = flagAt(object, "callLinkDialsAtOnce", settings.callLinkDialsAtOnce);
    return settings;
}

HotkeySettings hotkeysFrom(std::string_view text) {
    HotkeySettings settings;
    const Json array = settings_json::objectIn(text);
    if (!array.is_array()) {
        return settings;
    }
    for (const Json& element : array) {
        if (!element.is_object()) {
            continue;
        }
        const auto action = parseHotkeyAction(textAt(element, "action", ""));
        if (!action) {
            continue;
        }
        settings.hotkeys.push_back(
            Hotkey{*action, textAt(element, "sequence", ""), flagAt(element, "global", false)});
    }
    return settings;
}

DiagnosticsSettings diagnosticsFrom(std::string_view text) {
    DiagnosticsSettings settings;
    const Json object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.level = parseLogLevel(textAt(object, "level", "info")).value_or(settings.level);
    settings.systemLog = flagAt(object, "systemLog", settings.systemLog);
    return settings;
}

}  // namespace tovalin::core
