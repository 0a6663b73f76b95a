import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.MediaStorage

// The transcripts of the conversation open in the recordings window: its lines with their times and
// voices, the line being heard lit and the word being spoken coloured, and what the window draws for
// them (picker rows, the first Transcribe, the assistant menu's recognisers, the acts and notices).
// The window sets glyphs, chosen and playhead and reads the rest; the panel never sees the window.
Item {
    id: panel
    objectName: "readingPanel"

    property string glyphs: ""
    property bool chosen: false
    property real playhead: 0
    property bool following: true

    readonly property var entries: transcript.choices.map(choice => ({
        id: choice.id, label: choice.label, glyph: choice.primary ? "star" : "mic",
        working: false, failed: choice.failed }))
    readonly property string openId: transcript.openId
    readonly property bool working: transcript.working
    readonly property string provenance: chosen ? provenanceText() : ""
    // A save says where it wrote or that it wrote nothing; another save, or another reading, takes
    // the sentence away.
    property string savingTrouble: ""
    property string savedTo: ""
    readonly property var notices: [
        { text: transcript.failure, kind: "failure" },
        { text: transcript.notice, kind: "notice" },
        { text: savingTrouble, kind: "notice" },
        { text: savedTo, kind: "done" }
    ]
    readonly property int jobRank: 10
    readonly property string jobsTitle: { void Qt.uiLanguage; return qsTr("Transcription") }
    readonly property string jobsNote: {
        void Qt.uiLanguage
        if (recordings.openUnfinished)
            return qsTr("This conversation is still being recorded")
        if (!recordings.openHasAudio)
            return qsTr("The sound of this conversation is no longer here")
        if (providers.usable.length === 0)
            return qsTr("No recogniser is set up yet. Add one in Settings, under Transcription.")
        return ""
    }
    readonly property int actRank: 20
    property Component whenEmpty: firstAskButton
    property Component acts: panelActs

    onPlayheadChanged: transcript.setPosition(Math.round(playhead))
    onOpenIdChanged: {
        savingTrouble = ""
        savedTo = ""
    }

    function open(id) {
        // Another readable's row: the transcript stays on the reading it was on.
        if (id !== "")
            transcript.choose(id)
    }

    function recogniserName(row) {
        void Qt.uiLanguage
        return row.isDefault ? qsTr("%1 (default)").arg(row.name) : row.name
    }

    function jobsNow() {
        if (!recordings.openHasAudio || recordings.openUnfinished)
            return []
        return providers.usable.map(row => ({
            label: recogniserName(row), offered: !transcript.working, picture: "",
            act: () => transcript.transcribeWith(row.id) }))
    }

    function provenanceText() {
        void Qt.uiLanguage
        if (transcript.language === "")
            return transcript.provenance
        return qsTr("%1 · %2").arg(transcript.provenance).arg(transcript.language)
    }

    function askForAReading(under) {
        if (providers.usable.length > 1)
            whichProvider.present(under)
        else
            transcript.transcribe()
    }

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    // The line's own text with one span coloured: the words are found in the text and never joined
    // back together, and each slice is escaped after cutting, so an "&" or "<" moves no offset.
    // Colour, not weight: a bolder word is wider and would re-wrap the line under the reader's eye.
    function spoken(line, litWord, lit) {
        const text = line.text
        const wordAt = line.wordAt
        const wordTo = line.wordTo
        if (litWord < 0 || !wordAt || !wordTo || litWord >= wordAt.length || litWord >= wordTo.length)
            return escaped(text)
        const from = wordAt[litWord]
        const to = wordTo[litWord]
        if (from < 0 || to <= from)
            return escaped(text)
        return escaped(text.slice(0, from)) + "<font color=\"" + lit + "\">" + escaped(text.slice(from, to))
               + "</font>" + escaped(text.slice(to))
    }

    function offerToSave(format) {
        // The documents folder the first time; afterwards the folder last used.
        if (!savingTranscript.usedBefore)
            savingTranscript.currentFolder = ConversationFiles.folderForDocuments()
        savingTranscript.usedBefore = true
        savingTranscript.chosenFormat = format
        savingTranscript.selectedFile = ConversationFiles.fileIn(savingTranscript.currentFolder,
                                                                 transcript.exportName(format))
        savingTrouble = ""
        savedTo = ""
        savingTranscript.open()
    }

    function saveTo(answer) {
        const file = ConversationFiles.fileChosen(answer, savingTranscript.currentFolder)
        if (String(file) === "") {
            savingTrouble = qsTr("The transcript was not saved: only a file on this computer can be written.")
            return
        }
        transcript.exportTo(file, savingTranscript.chosenFormat)
    }

    // The reading asked about, kept from the question to its answer: meanwhile the view model may have
    // opened another one that arrived.
    function forgetTheOneAskedAbout(id) {
        if (!transcript.choices.some(choice => choice.id === id))
            return
        if (transcript.openId !== id)
            transcript.choose(id)
        transcript.forget()
    }

    Connections {
        target: transcript
        function onPlayheadChanged() {
            if (panel.following && transcript.currentLine >= 0)
                turns.positionViewAtIndex(transcript.currentLine, ListView.Contain)
        }
        function onSaved(path, ok) {
            panel.savingTrouble = ok ? ""
                                     : qsTr("The transcript was not saved: %1 could not be written.").arg(path)
            panel.savedTo = ok ? qsTr("The transcript was saved as %1.").arg(path) : ""
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "nothingYet"
            Layout.fillWidth: true
            visible: !transcript.available && transcript.failure.length === 0
            text: transcript.working ? qsTr("Listening to it…")
                  : providers.usable.length > 0 ? qsTr("This conversation has not been transcribed yet. Press Transcribe to have it written down.")
                  : qsTr("This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
        }
        Label {
            objectName: "cameBackEmpty"
            Layout.fillWidth: true
            visible: transcript.available && transcript.done && transcript.count === 0
            text: qsTr("The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
        }
        // Takes the height the hidden words leave, so the sentence above stays under the toolbar.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !(transcript.available && transcript.count > 0)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: transcript.available && transcript.count > 0

            ListView {
                id: turns
                objectName: "turns"
                anchors.fill: parent
                clip: true
                spacing: 2
                model: transcript.lines
                // Only the reader's own scrolling lets go of the sound; positionViewAtIndex and a
                // resize raise no movement.
                onMovementStarted: panel.following = false
                ScrollBar.vertical: ThinScrollBar {
                    id: turnsBar
                    always: true
                    // Dragging the handle moves the content without any movement signal.
                    onPressedChanged: if (pressed) panel.following = false
                }

                delegate: ItemDelegate {
                    id: turn
                    objectName: "turn"
                    required property var modelData
                    required property int index
                    readonly property var line: modelData

                    width: ListView.view.width
                    highlighted: index === transcript.currentLine
                    topPadding: 3
                    bottomPadding: 3
                    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

                    onClicked: {
                        panel.following = true
                        recordings.seek(transcript.startOf(index))
                    }
                    onDoubleClicked: {
                        panel.following = true
                        recordings.seek(transcript.startOf(index))
                        recordings.startPlaying()
                    }

                    // One line a turn where the words fit: when, who and what said side by side, so a
                    // window of ordinary height reads a stretch of the conversation, not two turns.
                    contentItem: RowLayout {
                        spacing: 8
                        Label {
                            objectName: "stamp"
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 2
                            Layout.preferredWidth: 40
                            text: Duration.text(turn.line.atMs)
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            opacity: 0.5
                        }
                        // Never in the accent colour: that colour means the word being spoken.
                        Label {
                            objectName: "who"
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 2
                            Layout.preferredWidth: 128
                            Layout.maximumWidth: 128
                            text: turn.line.speaker !== "" ? Words.filled(qsTr("%1 · %2"), [turn.line.who, turn.line.speaker])
                                                           : turn.line.who
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            font.bold: true
                            opacity: turn.line.near ? 0.85 : 0.6
                        }
                        // escaped styled text: spoken() escapes every slice of the line
                        Text {
                            objectName: "words"
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: true
                            text: panel.spoken(turn.line, turn.index === transcript.currentLine ? transcript.currentWord : -1,
                                               turn.Material.accentColor)
                            textFormat: Text.StyledText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 13
                            color: turn.Material.foreground
                        }
                    }

                    RowMenu {
                        extra: [
                            { label: qsTr("Copy this line"), picture: settings.glyphSet + "/copy.svg",
                              act: () => settings.copyToClipboard(turn.line.text) },
                            { label: qsTr("Copy the whole transcript"), picture: settings.glyphSet + "/copy.svg",
                              act: () => settings.copyToClipboard(transcript.openAsText()) }
                        ]
                    }
                }
            }
        }
    }

    Component {
        id: firstAskButton
        // The tip says why the button is dimmed, so the pointer is followed around it: a disabled
        // button hears no hovering of its own.
        Item {
            implicitWidth: firstAsk.implicitWidth
            implicitHeight: firstAsk.implicitHeight
            visible: !transcript.available

            RaisedButton {
                id: firstAsk
                objectName: "firstAsk"
                anchors.fill: parent
                text: qsTr("Transcribe")
                highlighted: true
                topInset: 0
                bottomInset: 0
                enabled: !transcript.working && recordings.openHasAudio && !recordings.openUnfinished
                onClicked: panel.askForAReading(firstAsk)
            }
            HoverHandler {
                id: overFirstAsk
            }
            Hint {
                objectName: "firstAskTip"
                owner: firstAsk
                visible: overFirstAsk.hovered
                text: transcript.working ? qsTr("This conversation is being transcribed now")
                      : recordings.openUnfinished ? qsTr("This conversation is still being recorded")
                      : recordings.openHasAudio ? qsTr("Send this conversation to the recogniser")
                      : qsTr("The sound of this conversation is no longer here")
            }
        }
    }

    Component {
        id: panelActs
        Row {
            spacing: 0
            PanelAct {
                objectName: "useAct"
                picture: "star"
                glyphs: panel.glyphs
                shown: panel.chosen && transcript.done && !transcript.primary
                text: qsTr("Use this transcription")
                hint: qsTr("Make this the transcription that searching and the summaries use")
                onClicked: transcript.makePrimary()
            }
            PanelAct {
                objectName: "copyAct"
                picture: "copy"
                glyphs: panel.glyphs
                shown: panel.chosen && transcript.done && transcript.count > 0
                text: qsTr("Copy")
                onClicked: settings.copyToClipboard(transcript.openAsText())
            }
            PanelAct {
                id: saveAct
                objectName: "saveAct"
                picture: "save"
                glyphs: panel.glyphs
                shown: panel.chosen && transcript.done
                text: qsTr("Save as…")
                onClicked: transcriptFormats.present(saveAct)
            }
            PanelAct {
                objectName: "deleteAct"
                picture: "delete"
                glyphs: panel.glyphs
                shown: panel.chosen && transcript.available
                text: qsTr("Delete this transcription")
                onClicked: {
                    removeReadingDialog.askedAbout = transcript.openId
                    removeReadingDialog.open()
                }
            }
        }
    }

    RightMenu {
        id: transcriptFormats
        objectName: "transcriptFormats"
        host: panel

        TextMenuItem {
            objectName: "asText"
            text: qsTr("As text")
            onTriggered: panel.offerToSave(0)
        }
        TextMenuItem {
            objectName: "asSrt"
            text: qsTr("As subtitles (SRT)")
            onTriggered: panel.offerToSave(1)
        }
        TextMenuItem {
            objectName: "asVtt"
            text: qsTr("As subtitles (VTT)")
            onTriggered: panel.offerToSave(2)
        }
        // A hidden entry takes no height: the menu lays its entries out by their heights.
        MenuSeparator {
            readonly property bool shown: transcript.rawKept
            visible: shown
            height: shown ? implicitHeight : 0
        }
        TextMenuItem {
            objectName: "asSource"
            shown: transcript.rawKept
            text: qsTr("Source (JSON)")
            onTriggered: panel.offerToSave(3)
        }
    }

    RightMenu {
        id: whichProvider
        objectName: "whichProvider"
        host: panel

        // The style's own list: one declared in its place is left half made when the window is built in
        // slices, and the engine reports it at the end. A menu taller than its window scrolls in it too.
        MenuEntries {
            menu: whichProvider
            model: providers.usable
            delegate: TextMenuItem {
                required property var modelData
                objectName: "recogniserEntry"
                text: panel.recogniserName(modelData)
                onTriggered: transcript.transcribeWith(modelData.id)
            }
        }
    }

    FileChooser {
        id: savingTranscript
        objectName: "savingTranscript"
        property int chosenFormat: 0
        property bool usedBefore: false
        title: qsTr("Save the transcript")
        fileMode: FileChooser.SaveFile
        nameFilters: [qsTr("Text files (*.txt)"), qsTr("Subtitles (*.srt *.vtt)"), qsTr("Data files (*.json)"),
                      qsTr("All files (*)")]
        onAccepted: panel.saveTo(selectedFile)
    }

    ConfirmDialog {
        id: removeReadingDialog
        objectName: "removeReadingDialog"
        property string askedAbout: ""
        title: qsTr("Delete this transcription?")
        actionText: qsTr("Delete")
        destructive: true
        onAccepted: panel.forgetTheOneAskedAbout(askedAbout)

        Label {
            Layout.fillWidth: true
            text: qsTr("The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }
}
