import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before the phone button on the open card goes.
ConfirmDialog {
    id: removeKeyDialog
    objectName: "removeKeyDialog"
    title: qsTranslate("SettingsBody", "Delete this button?")
    actionText: qsTranslate("SettingsBody", "Delete")
    Label {
        Layout.fillWidth: true
        text: qsTranslate("SettingsBody", "The button and what it watches will be deleted. Deleting cannot be undone.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: buttons.removeButton(buttons.selectedId)
}
