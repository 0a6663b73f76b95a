import QtQuick
import Tovalin
import Tovalin.ViewModels

// The keyboard of the phone's window: the settings shortcut and the hotkeys the person chose.
Item {
    id: keys

    required property var phone

    // What a hotkey does, pressed in the window or grabbed from the whole desktop.
    function runHotkey(action) {
        if (typeof trayModel === "undefined")
            return
        switch (action) {
        case SettingsViewModel.Answer:
            if (trayModel.canAnswer) {
                calls.answer()
                keys.phone.showTheWindow()
            }
            return
        case SettingsViewModel.HangUp:
            if (trayModel.canReject)
                calls.reject()
            else if (trayModel.canHangUp)
                calls.hangUp()
            return
        case SettingsViewModel.HoldResume:
            if (calls.hasCall)
                calls.toggleHold()
            return
        case SettingsViewModel.Mute:
            if (trayModel.canMute)
                calls.toggleMute()
            return
        case SettingsViewModel.ShowWindow:
            keys.phone.toggleWindow()
            return
        }
    }

    Shortcut {
        sequences: [StandardKey.Preferences, "Ctrl+,"]
        context: Qt.WindowShortcut
        onActivated: keys.phone.showSettings()
    }
    Instantiator {
        model: settings.hotkeys === undefined ? [] : settings.hotkeys
        delegate: Shortcut {
            required property var modelData
            sequence: modelData.sequence
            enabled: modelData.sequence !== "" && !modelData.global && settings.capturingKeys !== true
            context: Qt.WindowShortcut
            onActivated: keys.runHotkey(modelData.action)
        }
    }
    Connections {
        target: settings
        ignoreUnknownSignals: true
        function onHotkeyActivated(action) { keys.runHotkey(action) }
    }
}
