#pragma once

// Hooks into the platform's own tray and dock classes where a platform needs them: one keeps a tray
// click from aborting the program, the other reports a click on the dock icon. This build's tray is
// Qt's own on X11 or D-Bus, and there is no dock, so neither has a class to hook: both answer so.

#include <functional>
#include <string>

namespace tovalin::ui {

enum class TrayGuard { installed = 0, noCocoaPlugin = 1, qtHasMoved = 2 };
enum class DockHook { installed = 0, noCocoaPlugin = 1, qtHasMoved = 2 };

std::string toString(TrayGuard outcome);
std::string toString(DockHook outcome);

// Whether the platform event of this type carries a click count that can be read: the mouse
// buttons' presses, releases, moves and drags.
bool clickCountIsRead(unsigned type);

TrayGuard keepTheTrayFromAborting();
// The callback is kept (replacing an earlier one) for as long as the process runs.
DockHook whenTheDockIconIsClicked(std::function<void()> callback);

}  // namespace tovalin::ui
