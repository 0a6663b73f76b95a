import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before the account on the open card goes, with its password.
ConfirmDialog {
    id: removeAccountDialog
    objectName: "removeAccountDialog"
    // The name of the account asked about, as the body finds it.
    property string accountLabel: ""
    title: qsTranslate("SettingsBody", "Delete this account?")
    actionText: qsTranslate("SettingsBody", "Delete")
    Label {
        Layout.fillWidth: true
        text: Words.filled(qsTranslate("SettingsBody", "%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone."),
                           [removeAccountDialog.accountLabel])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: accounts.removeAccount(accounts.selectedId)
}
