import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The recognisers: each listed with the jobs it can do and whether it is the one used for them by
// default, opened for editing in the settings window's own card. Which one is open is the view
// model's; the section keeps nothing.
ColumnLayout {
    id: section
    objectName: "transcriptionSection"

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
    // A job the recogniser can do: amber where it is the one used for it by default; a press makes it
    // so, or no longer so.
    component JobMark: Glyph {
        id: mark
        required property string sentence
        required property bool chosen
        signal toggled()
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        Layout.alignment: Qt.AlignVCenter
        color: chosen ? Mark.warn(Material.theme) : Material.foreground
        opacity: chosen ? 1.0 : 0.7
        HoverHandler {
            id: hovering
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: mark.toggled()
        }
        Hint {
            objectName: "markTip"
            owner: mark
            visible: hovering.hovered
            text: {
                void Qt.uiLanguage
                const said = mark.chosen ? qsTr("%1 · %2").arg(mark.sentence).arg(qsTr("by default")) : mark.sentence
                return qsTr("%1 · %2").arg(said).arg(qsTr("Press to change"))
            }
        }
    }

    Heading { text: qsTr("Transcription") }
    Small { text: qsTr("A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.") }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        Heading { text: qsTr("Recognisers") }
        RaisedButton {
            objectName: "theWayIn"
            visible: !providers.editing
            text: qsTr("Add")
            onClicked: providers.add()
        }
    }
    Small {
        objectName: "nothingSetUp"
        visible: providers.count === 0 && !providers.editing
        text: qsTr("Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.")
    }

    ColumnLayout {
        id: providersColumn
        objectName: "providersColumn"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: providers.rows
            delegate: ColumnLayout {
                id: providerEntry
                required property var modelData
                objectName: "providerEntry"
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    objectName: "recogniser-" + providerEntry.modelData.id
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: providers.editingId === providerEntry.modelData.id
                    onClicked: {
                        if (providers.editing && providers.editingId === providerEntry.modelData.id)
                            providers.cancel()
                        else
                            providers.edit(providerEntry.modelData.id)
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "recogniserName"
                                Layout.fillWidth: true
                                text: providerEntry.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "recogniserWhere"
                                Layout.fillWidth: true
                                text: providerEntry.modelData.model !== ""
                                      ? providerEntry.modelData.model + " · " + providerEntry.modelData.endpoint
                                      : providerEntry.modelData.endpoint
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.6
                            }
                        }
                        JobMark {
                            objectName: "transcribesMark"
                            visible: providerEntry.modelData.transcribes === true
                            source: settings.glyphSet + "/clock.svg"
                            chosen: providerEntry.modelData.isDefault === true
                            sentence: qsTr("Transcribes recorded conversations")
                            onToggled: providers.makeDefault(providerEntry.modelData.id, false, !chosen)
                        }
                        JobMark {
                            objectName: "listensMark"
                            visible: providerEntry.modelData.listens === true
                            source: settings.glyphSet + "/flash.svg"
                            chosen: providerEntry.modelData.isRealtimeDefault === true
                            sentence: qsTr("Listens while a conversation is happening")
                            onToggled: providers.makeDefault(providerEntry.modelData.id, true, !chosen)
                        }
                        Label {
                            objectName: "offMark"
                            visible: !providerEntry.modelData.enabled
                            //: Said of a recogniser that is switched off
                            text: qsTr("off", "a recogniser")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                }
                CardLoader {
                    objectName: "recogniserCard"
                    settingsPage: section.page
                    shows: providerEntry
                    about: providers
                    card: section.page.providerCard
                    active: providers.editing && providers.editingId === providerEntry.modelData.id
                }
            }
        }
    }
    RaisedButton {
        objectName: "addAtTheFoot"
        visible: !providers.editing && providersColumn.implicitHeight > section.page.scroller.height - 140
        Layout.fillWidth: true
        text: qsTr("Add")
        onClicked: providers.add()
    }
    // A new recogniser has no row yet: its card stands at the end of the list.
    CardLoader {
        objectName: "newRecogniserCard"
        settingsPage: section.page
        about: providers
        card: section.page.providerCard
        active: providers.editing && providers.editingId === ""
    }
    Item {
        Layout.fillHeight: true
    }
}
