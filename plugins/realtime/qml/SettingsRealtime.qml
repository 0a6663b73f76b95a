import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// Whether a prompter may be used, how large its window draws its text, the assistants it can run and
// their order, and the two monthly ceilings of live prompting. Every change goes to the view model at
// once, the sliders' when they are let go.
ColumnLayout {
    id: section
    objectName: "realtimeSection"

    required property var page

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    // Every change of a setting stores the whole settings file: a drag stores once, when let go.
    component StoringSlider: Slider {
        id: slider
        required property int shown
        signal settled(int value)
        Layout.fillWidth: true
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: shown
        onPressedChanged: {
            if (!pressed)
                settled(Math.round(value))
        }
        onMoved: {
            if (!pressed)
                settled(Math.round(value))
        }
        Connections {
            target: settings
            function onRealtimeChanged() { slider.value = Qt.binding(() => slider.shown) }
        }
    }
    component OrderButton: Button {
        flat: true
        focusPolicy: Qt.NoFocus
        Layout.minimumWidth: 24
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignVCenter
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
    }

    Heading { text: qsTr("Prompter") }
    Small { text: qsTr("Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        ListCheckBox {
            objectName: "theWayIn"
            Layout.fillWidth: true
            text: qsTr("Allow the prompter to be used")
            checked: settings.prompterOffered
            onToggled: settings.setPrompterOffered(checked)
        }
    }
    Small { text: qsTr("The other party's voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.") }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Text size")
    }
    Small { text: qsTr("The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.") }
    Label {
        objectName: "columnTextSize"
        Layout.fillWidth: true
        text: qsTr("Transcript and suggestions: %n pixel(s)", "", settings.prompterColumnText)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    StoringSlider {
        objectName: "columnTextSlider"
        from: settings.leastPrompterColumnText
        to: settings.mostPrompterColumnText
        shown: settings.prompterColumnText
        onSettled: value => settings.prompterColumnText = value
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        ListCheckBox {
            objectName: "repeatTheLast"
            Layout.fillWidth: true
            text: qsTr("Repeat the newest line above the columns")
            checked: settings.prompterRepeatsTheLast
            onToggled: settings.prompterRepeatsTheLast = checked
        }
    }
    Small { text: qsTr("The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.") }
    Label {
        objectName: "repeatTextSize"
        visible: settings.prompterRepeatsTheLast
        Layout.fillWidth: true
        text: qsTr("The repeated line: %n pixel(s)", "", settings.prompterRepeatText)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    StoringSlider {
        objectName: "repeatTextSlider"
        visible: settings.prompterRepeatsTheLast
        from: settings.leastPrompterRepeatText
        to: settings.mostPrompterRepeatText
        shown: settings.prompterRepeatText
        onSettled: value => settings.prompterRepeatText = value
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        Heading { text: qsTr("Assistants") }
        Button {
            objectName: "addAssistant"
            visible: !templates.editing
            text: qsTr("Add")
            onClicked: templates.addRealtime()
        }
    }
    Small { text: qsTr("Each one listens to a conversation as it happens and writes something into the prompter's window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.") }
    ColumnLayout {
        id: assistants
        objectName: "prompterTemplatesColumn"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: templates.realtimeRows
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                objectName: "prompterTemplateEntry"
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    id: row
                    objectName: "assistant-" + entry.modelData.id
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: templates.editingId === entry.modelData.id
                    onClicked: {
                        if (templates.editing && templates.editingId === entry.modelData.id)
                            templates.cancel()
                        else
                            templates.edit(entry.modelData.id)
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "assistantName"
                                Layout.fillWidth: true
                                text: entry.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                opacity: entry.modelData.enabled ? 1.0 : 0.5
                            }
                            Label {
                                objectName: "assistantKind"
                                Layout.fillWidth: true
                                text: entry.modelData.kindLabel + " · " + entry.modelData.shapeLabel
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.6
                            }
                        }
                        Label {
                            objectName: "changedMark"
                            visible: entry.modelData.edited === true
                            text: qsTr("changed")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                        Label {
                            objectName: "offMark"
                            visible: !entry.modelData.enabled
                            //: Said of a prompt that is switched off
                            text: qsTr("off", "a prompt")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                        // They arrange the list; they say nothing about priority.
                        OrderButton {
                            objectName: "moveUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: entry.index > 0
                            onClicked: templates.move(entry.modelData.id, -1)
                        }
                        OrderButton {
                            objectName: "moveDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: entry.index < templates.realtimeRows.length - 1
                            onClicked: templates.move(entry.modelData.id, 1)
                        }
                    }
                }
                CardLoader {
                    objectName: "assistantCard"
                    settingsPage: section.page
                    shows: entry
                    card: section.page.templateCard !== undefined ? section.page.templateCard : null
                    active: card !== null && templates.editing && templates.editingId === entry.modelData.id
                }
            }
        }
    }
    Button {
        objectName: "addAtTheFoot"
        visible: !templates.editing && assistants.implicitHeight > section.page.scroller.height - 140
        Layout.fillWidth: true
        text: qsTr("Add")
        onClicked: templates.addRealtime()
    }
    // A new assistant has no row yet: its card stands at the end of the list.
    CardLoader {
        objectName: "newAssistantCard"
        // Out of the column while closed, so it adds no spacing above Restore defaults.
        visible: active
        settingsPage: section.page
        card: section.page.templateCard !== undefined ? section.page.templateCard : null
        active: card !== null && templates.editing && templates.editingId === ""
    }
    Button {
        objectName: "restoreDefaults"
        visible: !templates.editing && section.page.restoreEverything !== undefined
        Layout.fillWidth: true
        Layout.topMargin: 12
        topInset: 0
        bottomInset: 0
        text: qsTr("Restore defaults")
        onClicked: section.page.restoreEverything.open()
    }
    Small {
        visible: section.page.restoreEverything !== undefined
        text: qsTr("Puts the prompts and the rules back as they came with the program. Your language models are left alone.")
    }

    Heading {
        Layout.topMargin: 12
        text: qsTr("Spending")
    }
    Small { text: qsTr("Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.") }
    LimitField {
        objectName: "recogniserCeiling"
        placeholder: qsTr("Recognisers, a month")
        shown: settings.realtimeRecogniserCeiling
        onTyped: text => settle(settings.typeRealtimeRecogniserCeiling(text, Qt.uiLanguage))
    }
    Small { text: qsTr("Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.") }
    LimitField {
        objectName: "modelCeiling"
        placeholder: qsTr("Models, a month")
        shown: settings.realtimeModelCeiling
        onTyped: text => settle(settings.typeRealtimeModelCeiling(text, Qt.uiLanguage))
    }
    Small { text: qsTr("Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.") }
    Small {
        Layout.topMargin: 4
        text: qsTr("Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.")
    }
    Item {
        Layout.fillHeight: true
    }
}
