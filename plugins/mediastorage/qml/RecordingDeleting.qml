import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before a recording and its audio go.
ConfirmDialog {
    id: deleting
    objectName: "deleting"
    property string recordingId: ""
    function ask(id) {
        recordingId = id
        open()
    }
    title: qsTranslate("RecordingsBody", "Delete this recording?")
    actionText: qsTranslate("RecordingsBody", "Delete")
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTranslate("RecordingsBody", "The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.")
    }
    onAccepted: recordings.remove(recordingId)
}
