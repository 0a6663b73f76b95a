import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A first-start question in a window of its own, since the phone may be a strip or no window at all
// when it is asked. Not modal: a call ringing meanwhile is answered from its corner notice. Only ever
// hidden, never closed, while the phone runs: a window whose platform window has gone stops being
// told its own size. Its corner means what `cornered` says.
ApplicationWindow {
    id: window

    required property var phone
    signal cornered()

    flags: Qt.Dialog | Qt.WindowStaysOnTopHint
    modality: Qt.NonModal
    Material.theme: settings.darkWanted === true ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: settings.darkWanted === true ? "#1c1b1f" : "#fffbfe"

    // Centred across the screen the phone's windows belong on and a third of the way down.
    function ask() {
        if (!visible) {
            const screen = typeof phone.screenForOurWindows === "function" ? phone.screenForOurWindows() : window.screen
            if (screen) {
                x = Math.round(screen.virtualX + (screen.width - width) / 2)
                y = Math.round(screen.virtualY + (screen.height - height) / 3)
            }
            desktop.setTaskbarEntry(window, false)
            show()
        }
        raise()
        requestActivate()
    }

    function away() {
        hide()
    }

    onClosing: close => {
        if (phone.quitting === true)
            return
        close.accepted = false
        hide()
        cornered()
    }
}
