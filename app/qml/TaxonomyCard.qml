import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The one form of a dictionary entry of `taxonomy`. Its code is what everything else stores, so it is
// fixed once conversations refer to the entry; deleting asks first, in the window that holds the card.
Item {
    id: card
    // The settings body, for its words; without one a severity reads as its code.
    property Item body: null
    readonly property Item firstField: entryTitle
    readonly property bool instruction: taxonomy.editingKind === "instruction"
    readonly property bool redFlag: taxonomy.editingKind === "red_flag"

    signal removeAsked(string id)

    implicitHeight: entryColumn.implicitHeight + 24

    component SmallPrint: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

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
        SmallPrint {
            visible: !taxonomy.codeLocked
            text: qsTr("Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.")
        }
        SmallPrint {
            objectName: "entryCodeFixed"
            visible: taxonomy.codeLocked
            text: Words.filled(qsTr("Code: %1 — fixed, because conversations already refer to it. The name above is free to change."),
                               [taxonomy.code])
        }
        Label {
            objectName: "entryRefusal"
            Layout.fillWidth: true
            visible: text !== ""
            color: Ink.bad(Material.theme)
            font.pixelSize: 12
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: taxonomy.refusal
        }
        MemoField {
            objectName: "entryDescription"
            Layout.fillWidth: true
            shortest: 88
            placeholderText: card.instruction ? qsTr("What the model is told") : qsTr("What this means")
            text: taxonomy.description
            onTextChanged: if (text !== taxonomy.description) taxonomy.description = text
        }
        SmallPrint {
            objectName: "entryDescriptionNote"
            text: card.instruction
                  ? qsTr("Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.")
                  : qsTr("This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.")
        }
        ValuePicker {
            objectName: "entrySeverity"
            visible: card.redFlag
            placeholderText: qsTr("Severity")
            values: ["low", "medium", "high"]
            current: taxonomy.severity
            follows: taxonomy
            words: value => card.body ? card.body.severityLabel(value) : value
            onChosen: value => taxonomy.severity = value
        }
        SmallPrint {
            visible: card.redFlag
            text: qsTr("What an occurrence gets when the model does not say otherwise.")
        }
        ColumnLayout {
            visible: taxonomy.editingId !== "" && !card.instruction
            Layout.fillWidth: true
            spacing: 0
            ListCheckBox {
                objectName: "entryRetired"
                text: qsTr("Deleted")
                checked: taxonomy.retired
                onToggled: {
                    taxonomy.retired = checked
                    checked = Qt.binding(() => taxonomy.retired)
                }
            }
            SmallPrint {
                text: qsTr("A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.")
            }
        }
        SmallPrint {
            objectName: "entryBuiltIn"
            visible: taxonomy.builtIn
            text: qsTr("This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.")
        }
        CardButtons {
            Layout.fillWidth: true
            canSave: taxonomy.complete && taxonomy.code.trim() !== "" && taxonomy.title.trim() !== ""
            removable: taxonomy.editingId !== ""
            onSave: taxonomy.save()
            onCancel: taxonomy.cancel()
            onRemove: card.removeAsked(taxonomy.editingId)
        }
    }
}
