import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material

// The one form of a dictionary entry of `taxonomy`. Its code is what everything else stores, so it is
// fixed once conversations refer to the entry; deleting asks first, in the window that holds the card.
Item {
    id: card
    readonly property Item firstField: entryTitle

    signal removeAsked()

    implicitHeight: entryColumn.implicitHeight + 24

    ColumnLayout {
        id: entryColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12

        TextField {
            id: entryTitle
            objectName: "entryTitle"
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            text: taxonomy.title
            onTextEdited: taxonomy.title = text
            TextMenu {}
        }
        TextField {
            objectName: "entryCode"
            visible: !taxonomy.codeLocked
            Layout.fillWidth: true
            placeholderText: qsTr("Code")
            text: taxonomy.code
            onTextEdited: taxonomy.code = text
            TextMenu {}
        }
        Label {
            Layout.fillWidth: true
            visible: !taxonomy.codeLocked
            font.pixelSize: 12
            opacity: 0.6
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.")
        }
        Label {
            objectName: "entryCodeFixed"
            Layout.fillWidth: true
            visible: taxonomy.codeLocked
            font.pixelSize: 12
            opacity: 0.6
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: qsTr("Code: %1").arg(taxonomy.code)
        }
        Label {
            objectName: "entryRefusal"
            Layout.fillWidth: true
            visible: text !== ""
            color: Ink.bad(Material.theme)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: taxonomy.refusal
        }
        TextArea {
            objectName: "entryDescription"
            Layout.fillWidth: true
            placeholderText: taxonomy.editingKind === "instruction" ? qsTr("What the model is told")
                                                                    : qsTr("What this means")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            text: taxonomy.description
            onTextChanged: if (text !== taxonomy.description) taxonomy.description = text
            TextMenu {}
        }
        ValuePicker {
            objectName: "entrySeverity"
            visible: taxonomy.editingKind === "red_flag"
            placeholderText: qsTr("Severity")
            values: ["low", "medium", "high"]
            current: taxonomy.severity
            follows: taxonomy
            words: value => {
                void Qt.uiLanguage
                return value === "high" ? qsTr("High") : value === "medium" ? qsTr("Medium") : qsTr("Low")
            }
            onChosen: value => taxonomy.severity = value
        }
        CheckBox {
            objectName: "entryRetired"
            visible: taxonomy.editingId !== "" && taxonomy.editingKind !== "instruction"
            text: qsTr("Deleted")
            checked: taxonomy.retired
            onToggled: {
                taxonomy.retired = checked
                checked = Qt.binding(() => taxonomy.retired)
            }
        }
        CardButtons {
            Layout.fillWidth: true
            canSave: taxonomy.complete && taxonomy.code.trim() !== "" && taxonomy.title.trim() !== ""
            removable: taxonomy.editingId !== ""
            onSave: taxonomy.save()
            onCancel: taxonomy.cancel()
            onRemove: card.removeAsked()
        }
    }
}
