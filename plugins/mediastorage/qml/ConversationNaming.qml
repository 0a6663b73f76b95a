import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks for a conversation's name: beside the one it has, or in place of the application's or file's.
ConfirmDialog {
    id: naming
    objectName: "naming"
    property string recordingId: ""
    function ask(entry) {
        const hasName = entry.external === true || entry.imported === true
        recordingId = entry.id
        capture = entry.external === true
        imported = entry.imported === true
        named = hasName
        unfinished = entry.unfinished === true
        was = hasName ? entry.remoteName : entry.title
        open()
    }
    property string was: ""
    property bool unfinished: false
    property bool capture: false
    property bool named: false
    property bool imported: false
    title: qsTranslate("RecordingsBody", "Name this conversation")
    actionText: qsTranslate("RecordingsBody", "Save")
    destructive: false
    actionEnabled: !named || chosenName.text.trim() !== ""
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: naming.imported
              ? qsTranslate("RecordingsBody", "What this conversation is called. It arrived named after the file it was brought in from.")
              : naming.capture
                ? qsTranslate("RecordingsBody", "What this conversation is called. It arrived named after the application it was heard in.")
                : qsTranslate("RecordingsBody", "Shown beside the name this conversation already has. Leave it empty for none.")
    }
    TextField {
        id: chosenName
        objectName: "chosenName"
        Layout.fillWidth: true
        placeholderText: qsTranslate("RecordingsBody", "Name")
        onAccepted: if (naming.actionEnabled) naming.accept()
        TextMenu {}
    }
    onOpened: {
        chosenName.text = was
        chosenName.forceActiveFocus()
        chosenName.selectAll()
    }
    onAccepted: {
        const text = chosenName.text
        recordings.rename(recordingId, text)
        if (capture && unfinished)
            settings.renameCapture(text)
    }
}
