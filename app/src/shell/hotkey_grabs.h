#pragma once

#include <memory>

#include <QMetaObject>

#include "desktop/global_hotkeys.h"

namespace tovalin::ui {
class SettingsViewModel;
}

namespace tovalin::shell {

// Takes the global shortcuts from the desktop whenever the settings view model's shortcuts move,
// tells it what the desktop made of each, and hands it every chord pressed. While the shortcuts page
// waits for a key every chord is given back, so the key reaches the page.
class HotkeyGrabs {
public:
    // The view model outlives this object; made on the GUI thread, which hears the presses.
    explicit HotkeyGrabs(ui::SettingsViewModel& settings,
                         std::unique_ptr<ui::IGlobalHotkeys> service = nullptr);
    ~HotkeyGrabs();
    HotkeyGrabs(const HotkeyGrabs&) = delete;
    HotkeyGrabs& operator=(const HotkeyGrabs&) = delete;

    // Takes the chords the view model holds now (also done on every change).
    void takeThem();

private:
    ui::SettingsViewModel& settings_;
    std::unique_ptr<ui::IGlobalHotkeys> service_;
    // The report of a grab changes the view model again; that change must not grab once more.
    bool grabbing_ = false;
    QMetaObject::Connection following_;
};

}  // namespace tovalin::shell
