import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before an automation rule goes; ask(id) reads the rule as it stands.
ConfirmDialog {
    id: removeAutomationDialog
    objectName: "removeAutomationDialog"
    property string ruleId: ""
    property string ruleName: ""
    property bool builtIn: false
    title: qsTranslate("SettingsBody", "Delete this rule?")
    actionText: qsTranslate("SettingsBody", "Delete")
    function ask(id) {
        const rule = automations.rowFor(id)
        ruleId = id
        ruleName = rule.name !== undefined ? rule.name : ""
        builtIn = rule.builtIn === true
        open()
    }
    Label {
        Layout.fillWidth: true
        text: removeAutomationDialog.builtIn
              ? Words.filled(qsTranslate("SettingsBody", "%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone."), [removeAutomationDialog.ruleName])
              : Words.filled(qsTranslate("SettingsBody", "%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone."), [removeAutomationDialog.ruleName])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    onAccepted: automations.remove(ruleId)
}
