import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before a captured recording goes and its number is kept from being recorded again.
ConfirmDialog {
    id: notAConversation
    objectName: "notAConversation"
    property string recordingId: ""
    function ask(entry) {
        recordingId = entry.id
        what = entry.number
        open()
    }
    property string what: ""
    title: qsTranslate("RecordingsBody", "Not a conversation?")
    actionText: qsTranslate("RecordingsBody", "Delete")
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTranslate("RecordingsBody", "The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.").arg(notAConversation.what)
    }
    onAccepted: settings.notACall(recordingId)
}
