#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "tovalin/core/settings/settings_groups_application.h"

namespace tovalin::ui {

// What became of one shortcut the service tried to take; the values of SettingsViewModel::Grab.
enum class Grab : std::int32_t {
    working = 0,
    unsupported = 1,
    taken = 2,      // the desktop would not give the chord up
    noSuchKey = 3,  // the chord cannot be expressed for this window system
};

struct GrabOutcome {
    core::HotkeyAction action = core::HotkeyAction::answer;
    Grab grab = Grab::working;

    friend bool operator==(const GrabOutcome&, const GrabOutcome&) = default;
};

class IGlobalHotkeys {
public:
    virtual ~IGlobalHotkeys() = default;
    // Releases every chord taken before, then takes the global ones of the list.
    virtual std::vector<GrabOutcome> grab(const std::vector<core::Hotkey>& hotkeys) = 0;
    // This window system can take chords at all.
    virtual bool supported() const = 0;
};

std::vector<core::HotkeyAction> hotkeyActions();
std::vector<core::Hotkey> defaultHotkeys();
// 0 usable (or empty), 1 not one key chord, 2 no Ctrl, Alt or Meta.
std::int32_t checkHotkey(const std::string& chord);
std::string normaliseHotkey(const std::string& chord);
std::vector<core::Hotkey> planHotkeys(const std::vector<core::Hotkey>& configured);
std::vector<core::HotkeyAction> clashingHotkeys(const std::vector<core::Hotkey>& hotkeys);

// The key readers, one set per window system.
std::string hotkeyKeyName(const std::string& chord);
std::uint16_t xModifiers(const std::string& chord);
std::string xKeyName(const std::string& chord);
std::vector<std::uint16_t> withIgnoredModifiers(std::uint16_t mask);
std::uint32_t winModifiers(const std::string& chord);
std::uint32_t winVirtualKey(const std::string& chord);
std::uint32_t carbonModifiers(const std::string& chord);
std::optional<std::uint32_t> carbonKeyCode(const std::string& chord);
// The X11 keysym of the chord's key, mapped from Qt's key (Qt's key names are not keysym names:
// PgUp is Prior, Esc is Escape); 0 for none.
std::uint32_t xKeysym(const std::string& chord);

using HotkeyCallback = std::function<void(core::HotkeyAction)>;

// X11 key grabs on the root window when the program runs on X11; otherwise a service that
// answers "unsupported" for every global shortcut.
std::unique_ptr<IGlobalHotkeys> makeGlobalHotkeys(HotkeyCallback callback);

}  // namespace tovalin::ui
