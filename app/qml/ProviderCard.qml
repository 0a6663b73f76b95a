import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Tovalin.Style
import Tovalin

// The one form of a configured recogniser or language model, over the draft of the list it was opened
// for. It keeps nothing of its own: every field writes the draft on each keystroke, so what Save stores
// is what is on the screen, and a stored key is never read back into it.
Item {
    id: card

    // The settings body, read by name: typed as it, the body and its cards would name each other.
    required property var body
    // The loader's list when it names one, else the recognisers.
    readonly property var page: parent && parent.about ? parent.about : body.named("providers") // qmllint disable type
    readonly property Item firstField: nameField
    readonly property bool twoColumns: page.canStream && width >= 520

    implicitHeight: column.implicitHeight + 24

    Connections {
        target: card.body
        function onForgetTypedSecrets() {
            keyField.clear()
            card.page.setToken("")
        }
    }

    component SmallPrint: Label {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }

    // A control and the small print under it, kept together when the grid folds. A plain column
    // inside: wrapped words measured by a nested layout grow tall at the first narrow pass and stay so.
    component Cell: Item {
        default property alias held: inside.data
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        implicitHeight: inside.implicitHeight
        Column {
            id: inside
            width: parent.width
            spacing: 4
        }
    }

    // A name that may be typed or chosen; the list holds suggestions. Only the user's own acts write:
    // text moved by a new list under the box never reaches the draft.
    component ModelPicker: LabelledPicker {
        id: picker
        property string draft: ""
        property var write: function(text) {}
        width: parent ? parent.width : 0
        editable: true
        // A name is typed here: the style's own field, where a closed picker shows words that end in
        // an ellipsis.
        contentItem: T.TextField {
            padding: 6
            leftPadding: 2
            rightPadding: 2
            text: picker.editText
            autoScroll: true
            readOnly: picker.down
            inputMethodHints: picker.inputMethodHints
            validator: picker.validator
            selectByMouse: picker.selectTextByMouse
            color: picker.enabled ? picker.Material.foreground : picker.Material.hintTextColor
            selectionColor: picker.Material.accentColor
            selectedTextColor: picker.Material.primaryHighlightedTextColor
            verticalAlignment: Text.AlignVCenter
            cursorDelegate: CursorDelegate {}
        }

        function showTheDraft() {
            const at = find(draft)
            if (at >= 0)
                currentIndex = at
            else if (!activeFocus && !(contentItem && contentItem.activeFocus))
                currentIndex = -1
            if (editText !== draft)
                editText = draft
        }

        Component.onCompleted: showTheDraft()
        onModelChanged: Qt.callLater(showTheDraft)
        onActivated: index => {
            const chosen = model[index]
            write(chosen)
            editText = chosen
        }
        onAccepted: write(editText)
        property var page: null
        Connections {
            target: picker.page
            function onDraftChanged() { picker.showTheDraft() }
        }
        Connections {
            target: picker.contentItem
            ignoreUnknownSignals: true
            function onTextEdited() { picker.write(picker.contentItem.text) } // qmllint disable type
        }
        TextMenu { field: picker.contentItem }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12

        GridLayout {
            objectName: "providerGrid"
            Layout.fillWidth: true
            columns: card.twoColumns ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12

            // The name and the kind each on a row of their own: the kinds' names ("OpenAI-compatible
            // (Whisper, …)") do not fit half a card.
            Cell {
                Layout.columnSpan: card.twoColumns ? 2 : 1
                TextField {
                    id: nameField
                    objectName: "providerName"
                    width: parent.width
                    placeholderText: qsTr("Name")
                    text: card.page.name
                    onTextEdited: card.page.setName(text)
                    TextMenu {}
                }
            }
            Cell {
                Layout.columnSpan: card.twoColumns ? 2 : 1
                LabelledPicker {
                    id: kindPicker
                    objectName: "providerKind"
                    width: parent.width
                    placeholderText: qsTr("Kind")
                    model: card.page.types
                    textRole: "label"
                    valueRole: "id"
                    currentIndex: Math.max(0, indexOfType())
                    displayText: indexOfType() >= 0 ? card.page.types[indexOfType()].label : ""
                    function indexOfType() {
                        const types = card.page.types
                        for (let at = 0; at < types.length; ++at) {
                            if (types[at].id === card.page.type)
                                return at
                        }
                        return -1
                    }
                    delegate: ItemDelegate {
                        id: kindRow
                        required property var modelData
                        required property int index
                        width: kindPicker.width
                        highlighted: kindPicker.highlightedIndex === index
                        contentItem: RowLayout {
                            spacing: 4
                            Label {
                                Layout.fillWidth: true
                                text: kindRow.modelData.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Glyph {
                                objectName: "transcribesMark"
                                visible: kindRow.modelData.transcribes === true
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                opacity: 0.7
                                source: settings.glyphSet + "/clock.svg"
                            }
                            Glyph {
                                objectName: "listensMark"
                                visible: kindRow.modelData.listens === true
                                Layout.preferredWidth: 14
                                Layout.preferredHeight: 14
                                opacity: 0.7
                                source: settings.glyphSet + "/flash.svg"
                            }
                        }
                    }
                    onActivated: index => card.page.setType(card.page.types[index].id)
                }
            }
            Cell {
                TextField {
                    objectName: "providerAddress"
                    width: parent.width
                    placeholderText: card.page.canStream ? qsTr("Address for transcripts") : qsTr("Address")
                    text: card.page.endpoint
                    onTextEdited: card.page.setEndpoint(text)
                    TextMenu {}
                }
                SmallPrint {
                    objectName: "addressExample"
                    text: {
                        void card.page.type
                        return Words.filled(qsTr("For example: %1"), [card.page.addressExample()])
                    }
                }
            }
            Cell {
                visible: card.page.canStream
                TextField {
                    objectName: "providerLiveAddress"
                    width: parent.width
                    placeholderText: qsTr("Address for the prompter")
                    text: card.page.realtimeEndpoint
                    onTextEdited: card.page.setRealtimeEndpoint(text)
                    TextMenu {}
                }
                SmallPrint {
                    objectName: "liveAddressNote"
                    text: {
                        void card.page.type
                        if (card.page.runsHere)
                            return qsTr("Empty is worked out from the address beside it.")
                        const example = card.page.liveAddressExample()
                        return example !== "" ? Words.filled(qsTr("For example: %1"), [example])
                                              : qsTr("A prompter needs this filled in.")
                    }
                }
            }
            Cell {
                TextField {
                    id: keyField
                    objectName: "providerKey"
                    width: parent.width
                    placeholderText: qsTr("Key")
                    echoMode: TextInput.Password
                    text: card.page.token
                    onTextEdited: card.page.setToken(text)
                    TextMenu {}
                }
                SmallPrint {
                    objectName: "providerSecretNote"
                    text: card.body.secretNote()
                    color: card.body.secretNoteIsPlain() ? card.Material.foreground : Ink.warn(card.Material.theme)
                    opacity: card.body.secretNoteIsPlain() ? 0.6 : 1.0
                }
            }
            Cell {
                Button {
                    objectName: "providerTest"
                    width: parent.width
                    height: keyField.implicitHeight
                    topInset: 0
                    bottomInset: 0
                    text: qsTr("Test")
                    enabled: card.page.endpoint !== "" && card.page.testState !== "trying"
                    onClicked: card.page.test()
                }
                Label {
                    objectName: "testResult"
                    width: parent.width
                    visible: card.page.testDetail !== ""
                    text: card.page.testDetail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: card.page.testState === "refused" ? Ink.bad(card.Material.theme)
                         : card.page.testState === "reached" ? Ink.good(card.Material.theme)
                         : card.Material.foreground
                    opacity: card.page.testState === "trying" ? 0.6 : 1.0
                }
            }
            Cell {
                visible: card.page.needsModel
                ModelPicker {
                    objectName: "providerModel"
                    placeholderText: card.page.canStream ? qsTr("Model for transcripts") : qsTr("Model")
                    model: card.page.offeredModels
                    page: card.page
                    draft: card.page.model
                    write: text => card.page.setModel(text)
                }
                SmallPrint {
                    objectName: "withoutTimes"
                    visible: card.page.modelAnswersWithoutTimes
                    text: qsTr("This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.")
                }
            }
            Cell {
                visible: card.page.canStream
                ModelPicker {
                    objectName: "providerLiveModel"
                    placeholderText: qsTr("Model for the prompter")
                    model: card.page.offeredRealtimeModels
                    page: card.page
                    draft: card.page.realtimeModel
                    write: text => card.page.setRealtimeModel(text)
                }
                SmallPrint {
                    objectName: "liveModelNote"
                    text: {
                        void card.page.type
                        const example = card.page.liveModelExample()
                        return example !== "" ? Words.filled(qsTr("Empty sends no model name. This vendor publishes %1."), [example])
                                              : qsTr("Empty sends no model name.")
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            ListCheckBox {
                objectName: "providerDefault"
                visible: !card.page.listens || card.page.canTranscribe
                text: card.page.listens ? qsTr("Default for transcripts") : qsTr("Use as default")
                checked: card.page.isDefault
                onToggled: {
                    card.page.setIsDefault(checked)
                    checked = Qt.binding(() => card.page.isDefault)
                }
            }
            ListCheckBox {
                objectName: "providerLiveDefault"
                visible: card.page.listens && card.page.canStream
                text: qsTr("Default for the prompter")
                checked: card.page.isRealtimeDefault
                onToggled: {
                    card.page.setIsRealtimeDefault(checked)
                    checked = Qt.binding(() => card.page.isRealtimeDefault)
                }
            }
            ListCheckBox {
                objectName: "providerEnabled"
                text: qsTr("Enabled")
                checked: card.page.switchedOn
                onToggled: {
                    card.page.setSwitchedOn(checked)
                    checked = Qt.binding(() => card.page.switchedOn)
                }
            }
        }

        Button {
            objectName: "providerExtras"
            Layout.fillWidth: true
            flat: true
            text: card.body.providerExtrasShown ? qsTr("Hide advanced settings") : qsTr("Advanced settings")
            onClicked: card.body.providerExtrasShown = !card.body.providerExtrasShown
        }

        ProviderExtras {
            visible: card.body.providerExtrasShown
            Layout.fillWidth: true
            page: card.page
        }

        CardButtons {
            Layout.fillWidth: true
            canSave: card.page.complete
            removable: card.page.editingId !== ""
            onSave: card.page.save()
            onCancel: card.page.cancel()
            onRemove: card.body.confirmProviderRemoval(card.page)
        }
    }
}
