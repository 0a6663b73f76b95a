import QtQuick
import Tovalin.ViewModels

// The one vocabulary of the six arrangements: what each is called, and the word it is stored and
// drawn under. Both places that show them ask this rather than holding a copy.
QtObject {
    function labelFor(value) {
        void Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Compact: return qsTr("Compact")
        case SettingsViewModel.Workspace: return qsTr("One window")
        case SettingsViewModel.WorkspaceAndPhone: return qsTr("Two windows")
        case SettingsViewModel.Bar: return qsTr("Edge bar")
        case SettingsViewModel.NoWindow: return qsTr("Tray only")
        }
        return qsTr("Multiple windows")
    }

    function wordFor(value) {
        switch (value) {
        case SettingsViewModel.Compact: return "compact"
        case SettingsViewModel.Workspace: return "workspace"
        case SettingsViewModel.WorkspaceAndPhone: return "workspace-and-phone"
        case SettingsViewModel.Bar: return "bar"
        case SettingsViewModel.NoWindow: return "no-window"
        }
        return "windows"
    }
}
