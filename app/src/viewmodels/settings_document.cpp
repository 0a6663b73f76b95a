#include "settings_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/core/settings/settings_group_json.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::ui {
namespace {

using nlohmann::json;

constexpr std::string_view kNotAnObject = "the body is not a JSON object";
constexpr std::string_view kUnknownPlaceholder = "the URL template names something this phone does not know";
constexpr std::string_view kPortOutOfRange = "the API port must be a whole number from 1024 to 65535";
// Far more than the document's own depth; a deeper body is no settings document.
constexpr int kDeepestDocument = 64;

std::string text(std::string_view view) {
    return std::string(view);
}


// What the document shows of a webhook address: its scheme and host, or nothing.
std::string shownAddress(const std::string& address) {
    if (address.empty()) {
        return address;
    }
    const std::string origin = core::webhookOrigin(address);
    return origin.find("://") == std::string::npos ? std::string() : origin;
}

json appearanceJson(const core::AppearanceSettings& appearance) {
    return json{{"language", appearance.language},
                {"theme", text(core::toString(appearance.theme))},
                {"callNotice", text(core::toString(appearance.callNotice))},
                {"glyphs", text(core::toString(appearance.glyphs))},
                {"glyphSize", text(core::toString(appearance.glyphSize))},
                {"visualisation", text(core::toString(appearance.visualisation))},
                {"endedCallSeconds", appearance.endedCallSeconds},
                {"layout", text(core::toString(appearance.layout))}};
}

json audioJson(const core::AudioSettings& audio) {
    const std::string ringtone =
        !audio.ringtone.bundled.empty() ? audio.ringtone.bundled : core::asUtf8(audio.ringtone.file);
    return json{{"microphone", audio.microphone.name},
                {"speakers", audio.speakers.name},
                {"ringer", audio.ringer.name},
                {"ringtone", ringtone},
                {"volumes",
                 json{{"microphone", audio.volumes.microphone},
                      {"speakers", audio.volumes.speakers},
                      {"ring", audio.volumes.ring},
                      {"notifications", audio.volumes.notifications}}}};
}

json callsJson(const core::CallSettings& calls) {
    json codecs = json::array();
    for (const core::CodecChoice& choice : calls.codecs) {
        codecs.push_back(json{{"id", choice.id}, {"enabled", choice.enabled}});
    }
    return json{{"codecs", std::move(codecs)},
                {"dialAccount", calls.dialAccount},
                {"callWaiting", text(core::toString(calls.callWaiting))},
                {"redialIntervalSeconds", calls.redialIntervalSeconds},
                {"redialGiveUpMinutes", calls.redialGiveUpMinutes}};
}

json hotkeysJson(const core::HotkeySettings& hotkeys) {
    json bindings = json::array();
    for (const core::Hotkey& hotkey : hotkeys.hotkeys) {
        bindings.push_back(
            json{{"action", text(core::toString(hotkey.action))}, {"sequence", hotkey.sequence}, {"global", hotkey.global}});
    }
    return bindings;
}

// The seven stored groups the document shows, read through their readers.
struct Groups {
    core::AppearanceSettings appearance;
    core::UpdateSettings updates;
    core::StartupSettings startup;
    core::HotkeySettings hotkeys;
    core::DiagnosticsSettings diagnostics;
    core::WebhookSettings webhooks;
    core::ApiSettings api;
};

Groups groupsOf(const core::StoredConfiguration& configuration) {
    return Groups{core::appearanceFrom(core::groupText(configuration, "appearance")),
                  core::updatesFrom(core::groupText(configuration, "updates")),
                  core::startupFrom(core::groupText(configuration, "startup")),
                  core::hotkeysFrom(core::groupText(configuration, "hotkeys")),
                  core::diagnosticsFrom(core::groupText(configuration, "diagnostics")),
                  core::webhooksFrom(core::groupText(configuration, "webhooks")),
                  core::apiFrom(core::groupText(configuration, "api"))};
}

const json* memberOf(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

void takeText(const json& object, const char* key, std::string& field) {
    if (const json* member = memberOf(object, key); member != nullptr && member->is_string()) {
        field = member->get<std::string>();
    }
}

void takeFlag(const json& object, const char* key, bool& field) {
    if (const json* member = memberOf(object, key); member != nullptr && member->is_boolean()) {
        field = member->get<bool>();
    }
}

// An enumeration text its parser does not know leaves the value as it is.
template <typename Enum>
void takeChoice(const json& object, const char* key, Enum& field,
                const std::function<std::optional<Enum>(std::string_view)>& parse) {
    if (const json* member = memberOf(object, key); member != nullptr && member->is_string()) {
        if (const std::optional<Enum> parsed = parse(member->get_ref<const std::string&>())) {
            field = *parsed;
        }
    }
}

// An array of strings only; any other value, or an array holding anything else, is ignored.
void takeNames(const json& object, const char* key, std::vector<std::string>& field) {
    const json* member = memberOf(object, key);
    if (member == nullptr || !member->is_array() ||
        !std::all_of(member->begin(), member->end(), [](const json& element) { return element.is_string(); })) {
        return;
    }
    field.clear();
    for (const json& element : *member) {
        field.push_back(element.get<std::string>());
    }
}

struct Switch {
    const char* key;
    const char* name;
};

// True serves or sends the name (its first occurrence leaves the list); false lists it once.
void takeSwitches(const json& object, std::span<const Switch> switches, std::vector<std::string>& listed) {
    for (const Switch& one : switches) {
        const json* member = memberOf(object, one.key);
        if (member == nullptr || !member->is_boolean()) {
            continue;
        }
        const auto found = std::find(listed.begin(), listed.end(), one.name);
        if (member->get<bool>()) {
            if (found != listed.end()) {
                listed.erase(found);
            }
        } else if (found == listed.end()) {
            listed.emplace_back(one.name);
        }
    }
}

// A webhook address sent back as the document showed it keeps the stored one.
void takeAddress(const json& object, const char* key, std::string& field) {
    std::string given = field;
    takeText(object, key, given);
    if (given != shownAddress(field)) {
        field = std::move(given);
    }
}

void overlayAppearance(const json& object, core::AppearanceSettings& appearance) {
    takeText(object, "language", appearance.language);
    takeChoice<core::Theme>(object, "theme", appearance.theme, core::parseTheme);
    takeChoice<core::CallNotice>(object, "callNotice", appearance.callNotice, core::parseCallNotice);
    takeChoice<core::Glyphs>(object, "glyphs", appearance.glyphs, core::parseGlyphs);
    takeChoice<core::Visualisation>(object, "visualisation", appearance.visualisation, core::parseVisualisation);
    takeChoice<core::GlyphSize>(object, "glyphSize", appearance.glyphSize, core::parseGlyphSize);
    takeChoice<core::Layout>(object, "layout", appearance.layout, core::parseLayout);
    // Whole numbers only; a fraction, however large, is no number of seconds.
    if (const json* seconds = memberOf(object, "endedCallSeconds")) {
        if (seconds->is_number_unsigned()) {
            appearance.endedCallSeconds = static_cast<std::int32_t>(std::min<std::uint64_t>(seconds->get<std::uint64_t>(), 10));
        } else if (seconds->is_number_integer()) {
            appearance.endedCallSeconds = static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds->get<std::int64_t>(), 0, 10));
        }
    }
}

void overlayWebhooks(const json& object, core::WebhookSettings& webhooks) {
    takeFlag(object, "enabled", webhooks.enabled);
    takeAddress(object, "url", webhooks.url);
    takeChoice<core::HttpMethod>(object, "method", webhooks.method, core::parseHttpMethod);
    takeNames(object, "silenced", webhooks.silenced);
    takeAddress(object, "urlTemplate", webhooks.urlTemplate);
    takeText(object, "headerName", webhooks.headerName);
    static constexpr std::array<Switch, 3> kEvents{{{"onStarted", "call-started"},
                                                    {"onEnded", "call-ended"},
                                                    {"onStateChanged", "call-state-changed"}}};
    takeSwitches(object, kEvents, webhooks.silenced);
}

// A port outside 1024 to 65535, or one that is not a whole number, refuses the document: it is
// never wrapped into another port.
bool overlayApi(const json& object, core::ApiSettings& api) {
    takeFlag(object, "enabled", api.enabled);
    if (const json* port = memberOf(object, "port")) {
        if (!port->is_number_integer()) {
            return false;
        }
        const bool inRange = port->is_number_unsigned() ? port->get<std::uint64_t>() <= 65535
                                                        : port->get<std::int64_t>() >= 0 && port->get<std::int64_t>() <= 65535;
        const auto value = inRange ? static_cast<std::uint16_t>(port->get<std::int64_t>()) : std::uint16_t{0};
        if (!inRange || value < 1024) {
            return false;
        }
        api.port = value;
    }
    takeNames(object, "disabled", api.disabled);
    static constexpr std::array<Switch, 6> kResources{{{"contacts", "contacts"},
                                                       {"history", "history"},
                                                       {"calls", "calls"},
                                                       {"accounts", "accounts"},
                                                       {"settings", "settings"},
                                                       {"metrics", "metrics"}}};
    takeSwitches(object, kResources, api.disabled);
    return true;
}

// The group's object in the body, when the body has one of that name.
const json* groupIn(const json& body, const char* name) {
    const json* member = memberOf(body, name);
    return member != nullptr && member->is_object() ? member : nullptr;
}

}  // namespace

std::string settingsToJson(const core::StoredConfiguration& configuration) {
    const Groups groups = groupsOf(configuration);
    json webhooks{{"enabled", groups.webhooks.enabled},
                  {"url", shownAddress(groups.webhooks.url)},
                  {"method", text(core::toString(groups.webhooks.method))},
                  {"silenced", groups.webhooks.silenced},
                  {"urlTemplate", shownAddress(groups.webhooks.urlTemplate)},
                  {"headerName", groups.webhooks.headerName}};
    json document{
        {"api", json{{"enabled", groups.api.enabled}, {"port", groups.api.port}, {"disabled", groups.api.disabled}}},
        {"appearance", appearanceJson(groups.appearance)},
        {"audio", audioJson(configuration.settings.audio)},
        {"calls", callsJson(configuration.settings.calls)},
        {"diagnostics",
         json{{"level", text(core::toString(groups.diagnostics.level))}, {"systemLog", groups.diagnostics.systemLog}}},
        {"hotkeys", hotkeysJson(groups.hotkeys)},
        {"startup",
         json{{"closeToTray", groups.startup.closeToTray},
              {"autostart", groups.startup.autostart},
              {"startMinimised", groups.startup.startMinimised},
              {"callLinkDialsAtOnce", groups.startup.callLinkDialsAtOnce}}},
        {"updates", json{{"automatic", groups.updates.automatic}}},
        {"webhooks", std::move(webhooks)}};
    return core::settings_json::compactText(document);
}

std::optional<core::StoredConfiguration> settingsFromJson(std::string_view body,
                                                          const core::StoredConfiguration& current,
                                                          std::string& error) {
    const json parsed = core::json_guard::nestsTooDeep(body, kDeepestDocument)
                            ? json()
                            : json::parse(body.begin(), body.end(), nullptr, false, false);
    if (!parsed.is_object()) {
        error = kNotAnObject;
        return std::nullopt;
    }
    core::StoredConfiguration result = current;
    Groups groups = groupsOf(current);
    if (const json* appearance = groupIn(parsed, "appearance")) {
        overlayAppearance(*appearance, groups.appearance);
    }
    if (const json* updates = groupIn(parsed, "updates")) {
        takeFlag(*updates, "automatic", groups.updates.automatic);
    }
    if (const json* startup = groupIn(parsed, "startup")) {
        takeFlag(*startup, "closeToTray", groups.startup.closeToTray);
        takeFlag(*startup, "autostart", groups.startup.autostart);
        takeFlag(*startup, "startMinimised", groups.startup.startMinimised);
        takeFlag(*startup, "callLinkDialsAtOnce", groups.startup.callLinkDialsAtOnce);
    }
    if (const json* diagnostics = groupIn(parsed, "diagnostics")) {
        takeChoice<core::LogLevel>(*diagnostics, "level", groups.diagnostics.level, core::parseLogLevel);
        takeFlag(*diagnostics, "systemLog", groups.diagnostics.systemLog);
    }
    if (const json* webhooks = groupIn(parsed, "webhooks")) {
        overlayWebhooks(*webhooks, groups.webhooks);
        if (!core::unknownPlaceholders(groups.webhooks.urlTemplate).empty()) {
            error = kUnknownPlaceholder;
            return std::nullopt;
        }
    }
    if (const json* api = groupIn(parsed, "api"); api != nullptr && !overlayApi(*api, groups.api)) {
        error = kPortOutOfRange;
        return std::nullopt;
    }
    const auto put = [&result](const char* group, std::string groupText) {
        core::putGroup(result, group, std::move(groupText), ownerOfGroup(group));
    };
    put("appearance", core::asText(groups.appearance));
    put("updates", core::asText(groups.updates));
    put("startup", core::asText(groups.startup));
    put("hotkeys", core::asText(groups.hotkeys));
    put("diagnostics", core::asText(groups.diagnostics));
    put("webhooks", core::asText(groups.webhooks));
    put("api", core::asText(groups.api));
    return result;
}

}  // namespace tovalin::ui
