#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {

// The user's answer about an entry in the applications menu.
enum class MenuEntry : std::int32_t {
    notAsked = 0,
    wanted = 1,
    notWanted = 2,
};

// What a keyboard shortcut does.
enum class HotkeyAction : std::int32_t {
    answer = 0,
    hangUp = 1,
    holdResume = 2,
    mute = 3,
    showWindow = 4,
};

// "not-asked", "wanted", "not-wanted"; "unknown" otherwise.
std::string_view toString(MenuEntry entry);
// "wanted" and "not-wanted" give their answers; every other text gives not-asked.
MenuEntry parseMenuEntry(std::string_view text);
// "answer", "hang-up", "hold-resume", "mute", "show-window"; "unknown" otherwise.
std::string_view toString(HotkeyAction action);
std::optional<HotkeyAction> parseHotkeyAction(std::string_view text);

// The "updates" group.
struct UpdateSettings {
    bool automatic = true;

    friend bool operator==(const UpdateSettings&, const UpdateSettings&) = default;
};

// The "region" group.
struct RegionSettings {
    std::string country;  // a code of the shipped country list, or empty
    bool decided = false;

    friend bool operator==(const RegionSettings&, const RegionSettings&) = default;
};

// The "telemetry" group.
struct TelemetrySettings {
    TelemetryMode mode = TelemetryMode::basic;

    friend bool operator==(const TelemetrySettings&, const TelemetrySettings&) = default;
};

// The "startup" group.
struct StartupSettings {
    bool closeToTray = true;
    bool autostart = false;
    bool startMinimised = false;
    MenuEntry menuEntry = MenuEntry::notAsked;
    bool callLinkDialsAtOnce = false;  // otherwise a call link only fills the number field

    friend bool operator==(const StartupSettings&, const StartupSettings&) = default;
};

struct Hotkey {
    HotkeyAction action = HotkeyAction::answer;
    std::string sequence;  // in the desktop program's key-sequence text form
    bool global = false;   // works while another program has the focus

    friend bool operator==(const Hotkey&, const Hotkey&) = default;
};

// The "hotkeys" group, in the user's order.
struct HotkeySettings {
    std::vector<Hotkey> hotkeys;

    friend bool operator==(const HotkeySettings&, const HotkeySettings&) = default;
};

// The "diagnostics" group.
struct DiagnosticsSettings {
    LogLevel level = LogLevel::info;
    bool systemLog = false;

    friend bool operator==(const DiagnosticsSettings&, const DiagnosticsSettings&) = default;
};

std::string asText(const UpdateSettings& settings);
std::string asText(const RegionSettings& settings);
std::string asText(const TelemetrySettings& settings);
std::string asText(const StartupSettings& settings);
std::string asText(const HotkeySettings& settings);
std::string asText(const DiagnosticsSettings& settings);

// The readers never fail: whatever is missing or unusable keeps its default.
UpdateSettings updatesFrom(std::string_view text);
RegionSettings regionFrom(std::string_view text);
TelemetrySettings telemetryFrom(std::string_view text);
StartupSettings startupFrom(std::string_view text);
HotkeySettings hotkeysFrom(std::string_view text);
DiagnosticsSettings diagnosticsFrom(std::string_view text);

}  // namespace tovalin::core
