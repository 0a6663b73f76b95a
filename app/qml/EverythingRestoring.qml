import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before every prompt and rule is put back as the program came.
ConfirmDialog {
    id: restoringEverythingDialog
    objectName: "restoringEverything"
    title: qsTranslate("SettingsBody", "Start again?")
    actionText: qsTranslate("SettingsBody", "Restore")
    Label {
        Layout.fillWidth: true
        text: qsTranslate("SettingsBody", "Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: templates.restoreEverything()
}
