#pragma once

#include <QString>

#include <memory>

#include "desktop/desktop.h"
#include "desktop/phone_shape.h"
#include "desktop/window_memory.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/tray_view_model.h"

namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::ui {
class AccountsViewModel;
class SettingsViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// What the windows read of the telephone and the desk: the calls, the lists, the buttons, the
// arrangement of the run, the windows' memory, the desktop and the tray.
struct DeskViews {
    std::unique_ptr<ui::CallViewModel> calls;
    std::unique_ptr<ui::ContactsViewModel> contacts;
    std::unique_ptr<ui::HistoryViewModel> history;
    std::unique_ptr<ui::ButtonsViewModel> buttons;
    std::unique_ptr<ui::PhoneShape> shape;
    std::unique_ptr<ui::WindowMemory> windows;
    std::unique_ptr<ui::Desktop> desktop;
    std::unique_ptr<ui::TrayViewModel> trayModel;
};

// The call view model over the engine host, following the appearance and the line chosen for
// dialling, and the desktop's objects the windows read.
void makeTheCallViewModel(DeskViews& desk, plugins::tovalin::EngineHost& engine,
                          ui::SettingsViewModel& settings, ui::AccountsViewModel& accounts,
                          const QString& interfaceLanguage);

}  // namespace tovalin::shell
