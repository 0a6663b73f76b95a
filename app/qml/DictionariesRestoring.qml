import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before every dictionary is put back as the program came.
ConfirmDialog {
    id: restoreDictionariesDialog
    objectName: "restoreDictionaries"
    title: qsTranslate("SettingsBody", "Start again?")
    actionText: qsTranslate("SettingsBody", "Restore")
    Label {
        Layout.fillWidth: true
        text: qsTranslate("SettingsBody", "Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: taxonomy.restoreEverything()
}
