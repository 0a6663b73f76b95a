#include "settings_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/json_members.h"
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

struct Switch {
    const char* key;
    const char* name;
};

// True serves or sends the name (its first occurrence leaves the list); false lists it once.
void takeSwitches(core::JsonMembers& read, std::span<const Switch> switches,
                  std::vector<std::string>& listed) {
    for (const Switch& one : switches) {
        std::optional<bool> on;
        read.flag(one.key, on);
        if (!on) {
            continue;
        }
        const auto found = std::find(listed.begin(), listed.end(), one.name);
        if (*on) {
            if (found != listed.end()) {
                listed.erase(found);
            }
        } else if (found == listed.end()) {
            listed.emplace_back(one.name);
        }
    }
}

// A webhook address sent back as the document showed it keeps the stored one.
void takeAddress(core::JsonMembers& read, const char* key, std::string& field) {
    std::string given = field;
    read.text(key, given);
    if (given != shownAddress(field)) {
        field = std::move(given);
    }
}

constexpr std::string_view kNoChoice = "names none of its choices";

bool overlayAppearance(core::JsonMembers& read, core::AppearanceSettings& appearance) {
    read.text("language", appearance.language);
    read.choice<core::Theme>("theme", appearance.theme, core::parseTheme, kNoChoice);
    read.choice<core::CallNotice>("callNotice", appearance.callNotice, core::parseCallNotice, kNoChoice);
    read.choice<core::Glyphs>("glyphs", appearance.glyphs, core::parseGlyphs, kNoChoice);
    read.choice<core::Visualisation>("visualisation", appearance.visualisation, core::parseVisualisation,
                                     kNoChoice);
    read.choice<core::GlyphSize>("glyphSize", appearance.glyphSize, core::parseGlyphSize, kNoChoice);
    read.choice<core::Layout>("layout", appearance.layout, core::parseLayout, kNoChoice);
    read.wholeNumber("endedCallSeconds", appearance.endedCallSeconds, 0, 10);
    return !read.refused();
}

bool overlayWebhooks(core::JsonMembers& read, core::WebhookSettings& webhooks) {
    read.flag("enabled", webhooks.enabled);
    takeAddress(read, "url", webhooks.url);
    read.choice<core::HttpMethod>("method", webhooks.method, core::parseHttpMethod, kNoChoice);
    read.texts("silenced", webhooks.silenced);
    takeAddress(read, "urlTemplate", webhooks.urlTemplate);
    read.text("headerName", webhooks.headerName);
    static constexpr std::array<Switch, 3> kEvents{
        {{"onStarted", "call-started"}, {"onEnded", "call-ended"}, {"onStateChanged", "call-state-changed"}}};
    takeSwitches(read, kEvents, webhooks.silenced);
    return !read.refused();
}

// A port outside 1024 to 65535, or one that is not a whole number, refuses the document: it is
// never wrapped into another port.
bool overlayApi(core::JsonMembers& read, core::ApiSettings& api, std::string& error) {
    read.flag("enabled", api.enabled);
    if (const json* port = read.present("port")) {
        const bool inRange = port->is_number_unsigned() ? port->get<std::uint64_t>() <= 65535
                             : port->is_number_integer()
                                 ? port->get<std::int64_t>() >= 0 && port->get<std::int64_t>() <= 65535
                                 : false;
        const auto value = inRange ? static_cast<std::uint16_t>(port->get<std::int64_t>()) : std::uint16_t{0};
        if (!inRange || value < 1024) {
            error = kPortOutOfRange;
            return false;
        }
        api.port = value;
    }
    read.texts("disabled", api.disabled);
    static constexpr std::array<Switch, 6> kResources{{{"contacts", "contacts"},
                                                       {"history", "history"},
                                                       {"calls", "calls"},
                                                       {"accounts", "accounts"},
                                                       {"settings", "settings"},
                                                       {"metrics", "metrics"}}};
    takeSwitches(read, kResources, api.disabled);
    return !read.refused();
}

// The groups the document shows; the last three are never taken back.
constexpr std::array<std::string_view, 9> kDocumentGroups{
    "api", "appearance", "diagnostics", "startup", "updates", "webhooks", "audio", "calls", "hotkeys"};

// A list whose every element is an object, each read by `element` with its members named by the
// list's name and place ("calls.codecs[1].id").
bool listOfObjects(const json& list, const std::string& name, std::string& error,
                   const std::function<void(core::JsonMembers&)>& element) {
    if (!list.is_array()) {
        error = "the member " + name + " must be a list";
        return false;
    }
    for (std::size_t at = 0; at < list.size(); ++at) {
        const std::string place = name + "[" + std::to_string(at) + "]";
        if (!list[at].is_object()) {
            error = "the member " + place + " must be an object";
            return false;
        }
        core::JsonMembers read(list[at], place + ".", error);
        element(read);
        if (read.refused()) {
            return false;
        }
    }
    return true;
}

// The audio, call and hotkey groups are shown and carried over, never taken: what a document holds
// of them is still checked as the taken groups are, into a scratch copy.
bool checkAudio(core::JsonMembers& read, std::string& error) {
    core::AudioSettings scratch;
    read.text("microphone", scratch.microphone.name);
    read.text("speakers", scratch.speakers.name);
    read.text("ringer", scratch.ringer.name);
    read.text("ringtone", scratch.ringtone.bundled);
    const json* volumes = read.present("volumes");
    if (volumes == nullptr) {
        return !read.refused();
    }
    if (!volumes->is_object()) {
        read.refuse("volumes", "must be an object");
        return false;
    }
    core::JsonMembers levels(*volumes, "audio.volumes.", error);
    for (const char* key : {"microphone", "speakers", "ring", "notifications"}) {
        levels.wholeNumber(key, scratch.volumes.ring, 0, 100);
    }
    return !levels.refused();
}

bool checkCalls(core::JsonMembers& read, std::string& error) {
    core::CallSettings scratch;
    read.text("dialAccount", scratch.dialAccount);
    read.choice<core::CallWaiting>("callWaiting", scratch.callWaiting, core::parseCallWaiting, kNoChoice);
    read.wholeNumber("redialIntervalSeconds", scratch.redialIntervalSeconds, 5, 120);
    read.wholeNumber("redialGiveUpMinutes", scratch.redialGiveUpMinutes, 1, 120);
    const json* codecs = read.present("codecs");
    if (codecs == nullptr) {
        return !read.refused();
    }
    return listOfObjects(*codecs, "calls.codecs", error, [](core::JsonMembers& codec) {
        core::CodecChoice choice;
        codec.text("id", choice.id);
        codec.flag("enabled", choice.enabled);
    });
}

bool checkHotkeys(const json& document, std::string& error) {
    const json* hotkeys = memberOf(document, "hotkeys");
    return hotkeys == nullptr || listOfObjects(*hotkeys, "hotkeys", error, [](core::JsonMembers& binding) {
               core::Hotkey hotkey;
               binding.choice<core::HotkeyAction>("action", hotkey.action, core::parseHotkeyAction,
                                                  kNoChoice);
               binding.text("sequence", hotkey.sequence);
               binding.flag("global", hotkey.global);
           });
}

// Reads the document's six groups over the settings and checks the three it does not take; false,
// with the reason, at the first member refused or one that names no group.
bool overlay(const json& document, Groups& groups, std::string& error) {
    for (const auto& [name, member] : document.items()) {
        if (std::find(kDocumentGroups.begin(), kDocumentGroups.end(), name) == kDocumentGroups.end()) {
            error = "the member " + name + " is none of the settings' groups";
            return false;
        }
    }
    const auto group = [&](const char* name, const std::function<bool(core::JsonMembers&)>& read) {
        const json* member = memberOf(document, name);
        if (member == nullptr) {
            return true;
        }
        if (!member->is_object()) {
            error = std::string("the member ") + name + " must be an object";
            return false;
        }
        core::JsonMembers reader(*member, std::string(name) + ".", error);
        return read(reader);
    };
    return group("appearance",
                 [&](core::JsonMembers& read) { return overlayAppearance(read, groups.appearance); }) &&
           group("updates",
                 [&](core::JsonMembers& read) {
                     read.flag("automatic", groups.updates.automatic);
                     return !read.refused();
                 }) &&
           group("startup",
                 [&](core::JsonMembers& read) {
                     read.flag("closeToTray", groups.startup.closeToTray);
                     read.flag("autostart", groups.startup.autostart);
                     read.flag("startMinimised", groups.startup.startMinimised);
                     read.flag("callLinkDialsAtOnce", groups.startup.callLinkDialsAtOnce);
                     return !read.refused();
                 }) &&
           group("diagnostics",
                 [&](core::JsonMembers& read) {
                     read.choice<core::LogLevel>("level", groups.diagnostics.level, core::parseLogLevel,
                                                 kNoChoice);
                     read.flag("systemLog", groups.diagnostics.systemLog);
                     return !read.refused();
                 }) &&
           group("webhooks",
                 [&](core::JsonMembers& read) {
                     if (!overlayWebhooks(read, groups.webhooks)) {
                         return false;
                     }
                     if (!core::unknownPlaceholders(groups.webhooks.urlTemplate).empty()) {
                         error = kUnknownPlaceholder;
                         return false;
                     }
                     return true;
                 }) &&
           group("api", [&](core::JsonMembers& read) { return overlayApi(read, groups.api, error); }) &&
           group("audio", [&](core::JsonMembers& read) { return checkAudio(read, error); }) &&
           group("calls", [&](core::JsonMembers& read) { return checkCalls(read, error); }) &&
           checkHotkeys(document, error);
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

std::optional<SettingsChange> settingsChangeFromJson(std::string_view body, std::string& error) {
    SettingsChange change;
    change.document = core::json_guard::nestsTooDeep(body, kDeepestDocument)
                          ? json()
                          : json::parse(body.begin(), body.end(), nullptr, false, false);
    if (!change.document.is_object()) {
        error = kNotAnObject;
        return std::nullopt;
    }
    // Read once over the defaults, so that what is refused is refused here.
    Groups scratch;
    if (!overlay(change.document, scratch, error)) {
        return std::nullopt;
    }
    return change;
}

std::optional<core::StoredConfiguration> settingsWith(const SettingsChange& change,
                                                      const core::StoredConfiguration& current,
                                                      std::string& error) {
    core::StoredConfiguration result = current;
    Groups groups = groupsOf(current);
    if (!overlay(change.document, groups, error)) {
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

std::optional<core::StoredConfiguration> settingsFromJson(std::string_view body,
                                                          const core::StoredConfiguration& current,
                                                          std::string& error) {
    const std::optional<SettingsChange> change = settingsChangeFromJson(body, error);
    return change ? settingsWith(*change, current, error) : std::nullopt;
}

}  // namespace tovalin::ui
