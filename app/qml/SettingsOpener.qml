import QtQuick
import Tovalin

// The settings: one body, in a window of its own beside the phone in the "windows" arrangement, a tab
// of the workspace in the others. The window is built at the first request and kept, so a half-typed
// form survives closing it; in a workspace arrangement it is never built.
Item {
    id: opener

    required property var phone
    // The workspace inside the phone's window, and the one in a window of its own once built.
    property var zonesHere: null
    property var apartWindow: null
    property SettingsWindow settingsWindow: null

    // The window the settings are drawn in: their own, or the one the workspace stands in.
    function settingsWindowNow() {
        if (shape.inAWorkspace)
            return opener.phone.zonesInside ? opener.phone : opener.phone.workspaceWindow()
        if (!settingsWindow)
            settingsWindow = settingsWindowMaker.createObject(opener.phone)
        return settingsWindow
    }

    function showSettings(section) {
        const chosen = section !== undefined && section !== ""
        if (shape.inAWorkspace) {
            // Chosen before the tab shows, so it opens on the section instead of moving after.
            const zones = opener.phone.zonesNow()
            if (zones && chosen)
                zones.openSettingsAt(section)
            opener.phone.showInTheMiddle("settings")
            opener.phone.raiseTheZoneWindow()
            return
        }
        const window = settingsWindowNow()
        if (!window)
            return
        if (chosen)
            window.section = section
        if (!window.visible) {
            window.openBeside(opener.phone)
        } else {
            window.raise()
            window.requestActivate()
        }
    }

    function hideSettings() {
        const zones = opener.phone.workspaceApart ? opener.apartWindow ? opener.apartWindow.zones : null
                                                  : opener.phone.zonesInside ? opener.zonesHere : null
        if (zones)
            zones.closeTab("settings")
        else if (settingsWindow)
            settingsWindow.hide()
    }

    Component {
        id: settingsWindowMaker
        SettingsWindow {
            phone: opener.phone
            transientParent: opener.phone.isTheBar || opener.phone.hasNoWindow ? null : opener.phone
            glyphs: opener.phone.glyphs
            phoneX: opener.phone.placeKnown ? opener.phone.wanted.x : opener.phone.x
            phoneY: opener.phone.placeKnown ? opener.phone.wanted.y : opener.phone.y
            takenRight: opener.phone.roomTaken(this, "right")
            takenLeft: opener.phone.roomTaken(this, "left")
            registrationProblem: opener.phone.settingsProblem
            registrationSummary: opener.phone.settingsSummary
            trayAvailable: opener.phone.trayAvailable
            trayShown: opener.phone.trayShown
            onDiagnosticsRequested: opener.phone.showPanelNamed("diagnostics")
            onApiPageRequested: address => desktop.openApiPage(address, settings.apiPort)
            onWindowRequested: (id, control) => opener.phone.showPanelNamed(id, control)
            onPhoneRequested: opener.phone.showTheWindow()
        }
    }
}
