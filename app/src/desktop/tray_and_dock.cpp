#include "tray_and_dock.h"

#include <mutex>
#include <utility>

namespace tovalin::ui {
namespace {

template <typename Outcome>
std::string outcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::installed:
            return "installed";
        case Outcome::noCocoaPlugin:
            return "no cocoa plugin";
        case Outcome::qtHasMoved:
            return "qt has moved";
    }
    return "unknown";
}

std::mutex dockMutex;
std::function<void()>& dockCallback() {
    static std::function<void()> kept;
    return kept;
}

}  // namespace

std::string toString(TrayGuard outcome) {
    return outcomeText(outcome);
}

std::string toString(DockHook outcome) {
    return outcomeText(outcome);
}

bool clickCountIsRead(unsigned type) {
    return (type >= 1 && type <= 7) || (type >= 25 && type <= 27);
}

TrayGuard keepTheTrayFromAborting() {
    return TrayGuard::noCocoaPlugin;
}

DockHook whenTheDockIconIsClicked(std::function<void()> callback) {
    const std::lock_guard lock(dockMutex);
    dockCallback() = std::move(callback);
    return DockHook::noCocoaPlugin;
}

}  // namespace tovalin::ui
