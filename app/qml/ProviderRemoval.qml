import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before a language model or a recogniser goes, on the list it belongs to.
ConfirmDialog {
    id: removeProviderDialog
    objectName: "removeProviderDialog"
    property var list: null
    // The name as it stood when asked: the card's field may change under the question.
    property string providerName: ""
    readonly property string removing: list ? list.editingId : ""
    title: list && list.listens ? qsTranslate("SettingsBody", "Delete this recogniser?") : qsTranslate("SettingsBody", "Delete this model?")
    actionText: qsTranslate("SettingsBody", "Delete")
    Label {
        objectName: "removalWords"
        Layout.fillWidth: true
        text: Words.filled(removeProviderDialog.list && removeProviderDialog.list.listens
                           ? qsTranslate("SettingsBody", "%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.")
                           : qsTranslate("SettingsBody", "%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone."),
                           [removeProviderDialog.providerName])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: {
        if (list && removing !== "")
            list.remove(removing)
    }
}
