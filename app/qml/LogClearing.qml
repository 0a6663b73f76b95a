import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before the diagnostic log is emptied.
ConfirmDialog {
    id: clearLogDialog
    objectName: "clearLogDialog"
    title: qsTranslate("SettingsBody", "Clear the log?")
    actionText: qsTranslate("SettingsBody", "Clear")
    Label {
        Layout.fillWidth: true
        text: qsTranslate("SettingsBody", "Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: settings.clearLog()
}
