import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The one form of a prompt, for a finished recording or for the live prompter. The prompt is checked
// as it is typed, so a misspelt placeholder is refused here rather than failing later in the queue; a
// preview shows what would be sent without sending it; a prompt that came with the program can have
// its shipped words back.
Item {
    id: card

    // The settings body, read by name: typed as it, the body and its cards would name each other.
    required property var body
    readonly property var prompts: body.named("templates")
    readonly property Item firstField: nameField
    readonly property bool twoColumns: column.width >= 520

    implicitHeight: column.implicitHeight + 24

    // The label of the entry with that id; the id itself when no entry has it.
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

    component SmallPrint: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }

    // A caption over the box it names.
    component Captioned: ColumnLayout {
        property string caption: ""
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 2
        SmallPrint {
            text: parent.caption
        }
    }

    component TryButton: RaisedButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topInset: 0
        bottomInset: 0
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12

        TextField {
            id: nameField
            objectName: "templateName"
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            text: card.prompts.name
            onTextEdited: card.prompts.setName(text)
            TextMenu {}
        }
        ValuePicker {
            objectName: "templateKind"
            visible: !card.prompts.realtime
            placeholderText: qsTr("Produces")
            follows: card.prompts
            values: card.idsOf(card.prompts.kinds)
            current: card.prompts.kind
            words: id => id === undefined ? "" : card.body.templateKindLabel(id)
            onChosen: id => card.prompts.setKind(id)
        }
        SmallPrint {
            text: qsTr("What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.")
        }
        ValuePicker {
            objectName: "templateShape"
            placeholderText: qsTr("Answer shape")
            follows: card.prompts
            values: card.idsOf(card.prompts.shapes)
            current: card.prompts.shape
            words: id => id === undefined ? "" : card.body.templateShapeLabel(id)
            onChosen: id => card.prompts.setShape(id)
        }
        SmallPrint {
            objectName: "templateShapeNote"
            text: {
                void Qt.uiLanguage
                void card.prompts.shape
                const title = card.prompts.shapeInstructionTitle()
                return title !== ""
                        ? Words.filled(qsTr("The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions."), [title])
                        : qsTr("The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.")
            }
        }

        Captioned {
            objectName: "templateAlsoSend"
            visible: card.prompts.instructions.length > 0
            caption: qsTr("Also send")
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: card.prompts.instructions
                    ListCheckBox {
                        required property var modelData
                        objectName: "templateInstruction"
                        Layout.fillWidth: true
                        text: modelData.label
                        checked: modelData.chosen
                        onToggled: card.prompts.toggleInstruction(modelData.id, checked)
                    }
                }
            }
        }
        SmallPrint {
            visible: card.prompts.instructions.length > 0
            text: qsTr("Added after the shape's own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.")
        }

        GridLayout {
            objectName: "templateLivePair"
            visible: card.prompts.realtime
            Layout.fillWidth: true
            columns: card.twoColumns ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                ValuePicker {
                    id: recogniserPicker
                    objectName: "templateRecogniser"
                    placeholderText: qsTr("Recogniser")
                    follows: card.prompts
                    values: card.idsOf(card.prompts.recognisers)
                    current: card.prompts.asrProviderId
                    words: id => card.labelIn(card.prompts.recognisers, id)
                    onChosen: id => card.prompts.setAsrProviderId(id)
                }
                SmallPrint {
                    objectName: "templateNoListener"
                    visible: card.prompts.recognisers.length <= 1
                    text: qsTr("No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.")
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                ValuePicker {
                    objectName: "templateTurnPolicy"
                    placeholderText: qsTr("When a reply has ended")
                    follows: card.prompts
                    values: card.idsOf(card.prompts.turnPolicies)
                    current: card.prompts.turnPolicy
                    words: id => card.labelIn(card.prompts.turnPolicies, id)
                    onChosen: id => card.prompts.setTurnPolicy(id)
                }
                SmallPrint {
                    text: qsTr("Six of the recognisers say where a reply ends and four do not. The recogniser's own answer falls back to a pause where it has none, which is why it is the one to leave this on.")
                }
            }
        }

        ColumnLayout {
            visible: card.prompts.realtime
            Layout.fillWidth: true
            spacing: 0
            ListCheckBox {
                objectName: "templateNear"
                text: qsTr("Recognise my side too")
                checked: card.prompts.realtimeNear
                onToggled: {
                    card.prompts.setRealtimeNear(checked)
                    checked = Qt.binding(() => card.prompts.realtimeNear)
                }
            }
            SmallPrint {
                text: qsTr("A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.")
            }
        }

        Captioned {
            caption: qsTr("Role — what the model is")
            MemoField {
                objectName: "templateSystem"
                Layout.fillWidth: true
                shortest: 72
                text: card.prompts.system
                onTextChanged: {
                    if (text !== card.prompts.system)
                        card.prompts.setSystem(text)
                }
            }
        }
        Captioned {
            caption: qsTr("The prompt")
            MemoField {
                objectName: "templateBody"
                Layout.fillWidth: true
                shortest: 160
                tallest: 420
                text: card.prompts.body
                onTextChanged: {
                    if (text !== card.prompts.body)
                        card.prompts.setBody(text)
                }
            }
            SmallPrint {
                objectName: "templateAsksNothing"
                visible: card.prompts.realtime && !card.prompts.asksAModel
                text: qsTr("Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.")
            }
        }
        Label {
            objectName: "templateRefusal"
            Layout.fillWidth: true
            visible: text !== ""
            text: card.prompts.refusal
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.bad(card.Material.theme)
        }
        SmallPrint {
            objectName: "templatePlaceholders"
            text: Words.filled(qsTr("You can use: %1"), [card.prompts.placeholders.join("  ")])
        }

        GridLayout {
            objectName: "templateAnswerPair"
            Layout.fillWidth: true
            columns: card.twoColumns ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 12
                ValuePicker {
                    objectName: "templatePolicy"
                    placeholderText: qsTr("Answer in")
                    follows: card.prompts
                    values: card.idsOf(card.prompts.policies)
                    current: card.prompts.policy
                    words: id => id === undefined ? "" : card.body.templatePolicyLabel(id)
                    onChosen: id => card.prompts.setPolicy(id)
                }
                TextField {
                    objectName: "templateLanguage"
                    visible: card.prompts.policy === "fixed"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Language code")
                    text: card.prompts.language
                    onTextEdited: card.prompts.setLanguage(text)
                    TextMenu {}
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                ValuePicker {
                    objectName: "templateModel"
                    visible: card.prompts.models.length > 1
                    placeholderText: qsTr("Model")
                    follows: card.prompts
                    values: card.idsOf(card.prompts.models)
                    current: card.prompts.providerId
                    words: id => card.labelIn(card.prompts.models, id)
                    onChosen: id => card.prompts.setProviderId(id)
                }
            }
        }

        ListCheckBox {
            objectName: "templateEnabled"
            text: qsTr("Enabled")
            checked: card.prompts.switchedOn
            onToggled: {
                card.prompts.setSwitchedOn(checked)
                checked = Qt.binding(() => card.prompts.switchedOn)
            }
        }

        Captioned {
            caption: qsTr("Extras")
            MemoField {
                objectName: "templateParams"
                Layout.fillWidth: true
                shortest: 60
                wrapMode: TextEdit.NoWrap
                text: card.prompts.params
                onTextChanged: {
                    if (text !== card.prompts.params)
                        card.prompts.setParams(text)
                }
            }
            SmallPrint {
                text: qsTr("One name = value a line — temperature = 0.7, say. These win over the model's own for this prompt alone.")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            TryButton {
                objectName: "templatePreview"
                enabled: card.prompts.refusal === ""
                text: qsTr("Preview")
                onClicked: card.prompts.askForPreview()
            }
            TryButton {
                objectName: "templateRestore"
                visible: card.prompts.restorable
                text: qsTr("Restore")
                onClicked: card.prompts.restore()
            }
            TryButton {
                objectName: "templateDuplicate"
                visible: card.prompts.editingId !== ""
                text: qsTr("Duplicate")
                onClicked: card.prompts.duplicate()
            }
        }
        SmallPrint {
            objectName: "templatePreviewProblem"
            visible: text !== ""
            text: card.prompts.previewProblem
        }
        SmallPrint {
            objectName: "templatePreviewSource"
            visible: text !== "" && card.prompts.preview !== ""
            text: card.prompts.previewSource
        }
        MemoField {
            objectName: "templatePreviewText"
            visible: card.prompts.preview !== ""
            Layout.fillWidth: true
            shortest: 200
            tallest: 460
            readOnly: true
            textFont.family: "monospace"
            textFont.pixelSize: 12
            text: card.prompts.preview
        }

        CardButtons {
            Layout.fillWidth: true
            canSave: card.prompts.complete
            removable: card.prompts.editingId !== ""
            onSave: card.prompts.save()
            onCancel: card.prompts.cancel()
            onRemove: card.body.removeTemplate.ask(card.prompts.editingId)
        }
    }
}
