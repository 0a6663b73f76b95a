import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The one form of an automation rule, laid out as the sentence it will read as: what has to be true,
// then what to do, with the sentence itself echoed above. Every code is chosen from a list, so a rule
// cannot name a category, tag or prompt that does not exist.
Item {
    id: card

    // The settings body, read by name: typed as it, the body and its cards would name each other.
    required property var body
    readonly property var rules: body.named("automations")
    readonly property Item firstField: nameField

    implicitHeight: column.implicitHeight + 24

    // The label of the entry with that id; nothing for no entry.
    function labelIn(entries, id) {
        if (id === undefined)
            return ""
        for (const entry of entries) {
            if (entry.id === id)
                return entry.label
        }
        return id
    }

    function idsOf(entries) {
        return entries.map(entry => entry.id)
    }

    // What a clause's value is chosen from; "there is one" over a list starts with nothing named.
    function choicesFor(field, op) {
        void Qt.uiLanguage
        const entries = rules.valuesFor(field)
        if (op === "present" || op === "absent")
            return [{ id: "", label: qsTr("any of them") }].concat(entries) // qmllint disable type
        return entries
    }

    component SmallPrint: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12

        Label {
            objectName: "ruleSentence"
            Layout.fillWidth: true
            text: card.rules.sentence
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.italic: true
            opacity: 0.8
        }
        TextField {
            id: nameField
            objectName: "ruleName"
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            text: card.rules.name
            onTextEdited: card.rules.setName(text)
            TextMenu {}
        }
        SmallPrint {
            Layout.topMargin: 4
            text: qsTr("Only if all of these are true")
        }

        // One row per clause, kept while the clauses change: a picker that took away its own row while
        // its choice was being delivered brought Qt down. Only a change of their number makes them anew,
        // and that waits until the press that asked for it is over.
        Repeater {
            model: card.rules.conditions.length

            RowLayout {
                id: clause
                objectName: "ruleClause"
                required property int index
                readonly property var modelData: card.rules.conditions[index] || { field: "", op: "", value: "" }
                readonly property string kind: card.rules.valueKindFor(modelData.field, modelData.op)
                Layout.fillWidth: true
                spacing: 6

                ValuePicker {
                    objectName: "clauseField"
                    Layout.preferredWidth: 2
                    placeholderText: qsTr("What")
                    popupAlong: clause
                    follows: card.rules
                    values: card.idsOf(card.rules.fields)
                    current: clause.modelData.field
                    words: id => card.body.fieldLabel(id)
                    onChosen: id => card.rules.setConditionField(clause.index, id)
                }
                ValuePicker {
                    objectName: "clauseOperator"
                    Layout.preferredWidth: 2
                    placeholderText: qsTr("How")
                    popupAlong: clause
                    follows: card.rules
                    values: card.idsOf(card.rules.operatorsFor(clause.modelData.field))
                    current: clause.modelData.op
                    words: id => card.body.operatorLabel(id)
                    onChosen: id => card.rules.setConditionOperator(clause.index, id)
                }
                ValuePicker {
                    id: which
                    objectName: "clauseValue"
                    readonly property var entries: card.choicesFor(clause.modelData.field, clause.modelData.op)
                    visible: clause.kind === "choice"
                    Layout.preferredWidth: 2
                    placeholderText: qsTr("Which")
                    follows: card.rules
                    popupAlong: clause
                    values: card.idsOf(entries)
                    // A value alone changes without the clauses being announced again.
                    current: {
                        void card.rules.sentence
                        const now = card.rules.conditions[clause.index]
                        return now ? now.value : ""
                    }
                    words: id => card.labelIn(which.entries, id)
                    onChosen: id => card.rules.setConditionValue(clause.index, id)
                }
                TextField {
                    objectName: "clauseTyped"
                    visible: clause.kind === "number" || clause.kind === "text"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    placeholderText: clause.kind === "number" ? qsTr("How many") : qsTr("Value")
                    inputMethodHints: clause.kind === "number" ? Qt.ImhDigitsOnly : Qt.ImhNone
                    validator: clause.kind === "number" ? wholeNumber : null
                    text: clause.modelData.value
                    onTextEdited: card.rules.setConditionValue(clause.index, text)
                    TextMenu {}
                    IntValidator {
                        id: wholeNumber
                        bottom: 0
                        top: 1000000
                    }
                }
                Item {
                    visible: clause.kind === "none"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                }
                ToolButton {
                    objectName: "clauseDelete"
                    text: "✕"
                    Accessible.name: qsTr("Delete this condition")
                    onClicked: {
                        const at = clause.index
                        Qt.callLater(() => card.rules.removeCondition(at))
                    }
                }
            }
        }

        Button {
            objectName: "ruleAddCondition"
            Layout.fillWidth: true
            topInset: 0
            bottomInset: 0
            text: qsTr("Add a condition")
            onClicked: card.rules.addCondition()
        }

        RowLayout {
            id: actionRow
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 6

            ValuePicker {
                objectName: "ruleAction"
                placeholderText: qsTr("Action")
                popupAlong: actionRow
                follows: card.rules
                values: card.idsOf(card.rules.actions)
                current: card.rules.action
                words: id => card.body.ruleActionLabel(id)
                onChosen: id => card.rules.setAction(id)
            }
            ValuePicker {
                objectName: "rulePrompt"
                visible: card.rules.action === "generate"
                placeholderText: qsTr("Prompt")
                popupAlong: actionRow
                follows: card.rules
                values: card.idsOf(card.rules.prompts)
                current: card.rules.templateCode
                words: id => id === undefined ? "" : card.body.promptLabel(id)
                onChosen: id => card.rules.setTemplateCode(id)
            }
            ValuePicker {
                id: tagPicker
                objectName: "ruleTag"
                readonly property var entries: {
                    void card.rules.conditions
                    return card.rules.valuesFor("tag")
                }
                visible: card.rules.action === "tag"
                placeholderText: qsTr("Tag")
                popupAlong: actionRow
                follows: card.rules
                values: card.idsOf(entries)
                current: card.rules.tagCode
                words: id => card.labelIn(tagPicker.entries, id)
                onChosen: id => card.rules.setTagCode(id)
            }
        }

        ListCheckBox {
            objectName: "ruleEnabled"
            text: qsTr("Enabled")
            checked: card.rules.switchedOn
            onToggled: {
                card.rules.setSwitchedOn(checked)
                checked = Qt.binding(() => card.rules.switchedOn)
            }
        }

        CardButtons {
            Layout.fillWidth: true
            canSave: card.rules.complete
            removable: card.rules.editingId !== ""
            onSave: card.rules.save()
            onCancel: card.rules.cancel()
            onRemove: card.body.removeAutomation.ask(card.rules.editingId)
        }
    }
}
