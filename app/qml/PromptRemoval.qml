import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before a prompt goes; ask(id) reads the prompt as it stands.
ConfirmDialog {
    id: removeTemplateDialog
    objectName: "removeTemplateDialog"
    property string promptId: ""
    property string promptName: ""
    property bool builtIn: false
    title: qsTranslate("SettingsBody", "Delete this prompt?")
    actionText: qsTranslate("SettingsBody", "Delete")
    function ask(id) {
        const prompt = templates.rowFor(id)
        promptId = id
        promptName = prompt.name !== undefined ? prompt.name : ""
        builtIn = prompt.builtIn === true
        open()
    }
    Label {
        Layout.fillWidth: true
        text: removeTemplateDialog.builtIn
              ? Words.filled(qsTranslate("SettingsBody", "%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone."), [removeTemplateDialog.promptName])
              : Words.filled(qsTranslate("SettingsBody", "%1 will be deleted. What it has already written is kept. Deleting cannot be undone."), [removeTemplateDialog.promptName])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: templates.remove(promptId)
}
