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
    property string whose: ""
    property string when: ""
    // Named, since another conversation may stand open in the player meanwhile.
    function ask(id, named, at) {
        recordingId = id
        whose = named
        when = at
        open()
    }
    title: qsTranslate("RecordingsBody", "Delete this recording?")
    actionText: qsTranslate("RecordingsBody", "Delete")
    Label {
        objectName: "deletingWhat"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.bold: true
        text: Words.filled(qsTranslate("RecordingsBody", "%1 · %2"), [deleting.whose, deleting.when])
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTranslate("RecordingsBody", "The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.")
    }
    onAccepted: recordings.remove(recordingId)
}
