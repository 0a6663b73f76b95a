import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Renames the capture in progress: the name it is listed under in the recordings window.
ConfirmDialog {
    id: naming

    title: qsTr("Name this recording")
    actionText: qsTr("Save")
    destructive: false
    // A blank name would list the recording under the machine's process name.
    actionEnabled: chosen.text.trim() !== ""

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("This is what the recording is listed under. It can be changed later in the recordings window.")
    }
    TextField {
        id: chosen
        objectName: "chosen"
        Layout.fillWidth: true
        placeholderText: qsTr("Name")
        selectByMouse: true
        onAccepted: naming.accept()
        TextMenu {}
    }

    onOpened: {
        chosen.text = settings.captureWhat
        chosen.forceActiveFocus()
        chosen.selectAll()
    }
    // The view model ignores a blank name, so Return in an empty field renames nothing.
    onAccepted: settings.renameCapture(chosen.text)
}
