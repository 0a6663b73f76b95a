import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.Realtime

// What is said in a conversation as it is said and what a model suggests about it, read while
// talking: the assistant and the controls, the newest line repeated large in a band, the two columns,
// and the rehearsal against a kept conversation or a sound file. The frame sets the five window facts
// after loading, so each works from its default until then.
Item {
    id: prompterBody
    objectName: "prompterBody"

    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false

    implicitWidth: 520
    property int leastWidth: 360
    readonly property string drawing: "sparkle"
    readonly property string windowTitle: { void Qt.uiLanguage; return qsTr("Prompter") }

    property int bandHeight: 0
    readonly property int bandRoom: {
        const least = settings.prompterRepeatText + 28
        const most = Math.max(least, Math.round(height * 0.6))
        const wanted = bandHeight > 0 ? bandHeight : Math.round(height * 0.125)
        return Math.min(most, Math.max(least, wanted))
    }
    property string pinned: ""
    // Raised on every change of either column: a binding over a call records no dependency of its own.
    property int columnsRevision: 0
    readonly property var followed: prompter.suggesting ? prompter.answers : prompter.said
    readonly property string repeating: {
        if (pinned !== "")
            return pinned
        void columnsRevision
        const rows = followed
        if (!rows || rows.count === 0)
            return ""
        const last = rows.get(rows.count - 1)
        return last && last.text ? last.text : ""
    }

    function hold(text, letGo) {
        pinned = letGo ? "" : text
    }
    function showSection(which) {
    }
    // The dialogs start in the program's working folder; the person's own folders are offered the
    // first time, and afterwards each dialog keeps the folder it was left in.
    property bool savedBefore: false
    property bool openedBefore: false

    function offerToSave() {
        if (!savedBefore)
            exporting.currentFolder = ConversationFiles.folderForDocuments()
        savedBefore = true
        exporting.selectedFile = ConversationFiles.fileIn(exporting.currentFolder, prompter.exportName())
        exporting.open()
    }
    function askForTheLibrary() {
        prompter.listRehearsals()
    }
    function offerToRehearse(under) {
        askForTheLibrary()
        rehearsals.present(under)
    }
    function offerToOpen() {
        if (!openedBefore)
            opening.currentFolder = ConversationFiles.folderForSounds()
        openedBefore = true
        opening.open()
    }

    Component.onCompleted: askForTheLibrary()
    onOnScreenChanged: if (onScreen) askForTheLibrary()
    onRepeatingChanged: if (pinned === "") bandView.contentY = 0

    Connections {
        target: prompter
        function onSaidChanged() { ++prompterBody.columnsRevision }
        function onAnswersChanged() { ++prompterBody.columnsRevision }
    }

    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Small {
            objectName: "statusLine"
            opacity: 0.6
            // The view model words these lines itself, so they are read again when the language changes.
            text: {
                void Qt.uiLanguage
                return prompter.running ? prompter.heading : prompter.waiting ? prompter.waitingLine : prompter.unavailable
            }
            visible: text !== ""
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            LabelledPicker {
                id: templatePicker
                objectName: "templatePicker"
                Layout.fillWidth: true
                Layout.rightMargin: 8
                placeholderText: { void Qt.uiLanguage; return qsTr("Assistant") }
                enabled: prompter.configured && !prompter.running
                readonly property var ids: prompter.templates.map(entry => entry.id)
                model: ids
                currentIndex: ids.indexOf(prompter.chosen)
                displayText: labelOf(prompter.chosen)
                function labelOf(id) {
                    const entry = prompter.templates.find(candidate => candidate.id === id)
                    return entry ? entry.label : ""
                }
                onActivated: index => prompter.choose(ids[index])
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : templatePicker.width
                    highlighted: templatePicker.highlightedIndex === index
                    contentItem: Label {
                        text: templatePicker.labelOf(modelData)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Connections {
                    target: prompter
                    function onChosenChanged() {
                        templatePicker.currentIndex = Qt.binding(() => templatePicker.ids.indexOf(prompter.chosen))
                    }
                }
            }
            PanelAct {
                id: startAct
                objectName: "prompterStart"
                readonly property bool begun: prompter.begun
                glyphs: prompterBody.glyphs
                picture: begun ? "record-stop" : "resume"
                text: { void Qt.uiLanguage; return begun ? qsTr("Stop") : qsTr("Start") }
                hint: {
                    void Qt.uiLanguage
                    return prompter.waiting ? qsTr("Do not start after all")
                         : prompter.running ? qsTr("Stop listening. What was said stays on the screen.")
                                            : qsTr("Start listening to this call")
                }
                enabled: begun || (prompter.available && prompter.chosen.length > 0)
                onClicked: begun ? prompter.stop() : prompter.start()
            }
            PanelAct {
                objectName: "askNow"
                glyphs: prompterBody.glyphs
                picture: prompter.suggesting ? "sparkle" : "split"
                text: { void Qt.uiLanguage; return prompter.suggesting ? qsTr("Prompt me") : qsTr("End the reply") }
                hint: {
                    void Qt.uiLanguage
                    return prompter.suggesting ? qsTr("End the reply here and suggest what to say")
                                               : qsTr("End the reply here, so the next one starts clean")
                }
                enabled: prompter.running
                onClicked: prompter.askNow()
            }
            PanelAct {
                objectName: "clear"
                glyphs: prompterBody.glyphs
                picture: "delete"
                text: { void Qt.uiLanguage; return qsTr("Clear") }
                hint: { void Qt.uiLanguage; return qsTr("Forget what is on the screen") }
                enabled: prompter.anything
                onClicked: clearing.open()
            }
            PanelAct {
                objectName: "export"
                glyphs: prompterBody.glyphs
                picture: "save"
                text: { void Qt.uiLanguage; return qsTr("Export…") }
                hint: { void Qt.uiLanguage; return qsTr("Write both columns to a file, with their times") }
                enabled: prompter.anything
                onClicked: prompterBody.offerToSave()
            }
            PanelAct {
                id: rehearseAct
                objectName: "rehearse"
                glyphs: prompterBody.glyphs
                picture: "library"
                text: { void Qt.uiLanguage; return qsTr("Rehearse…") }
                hint: { void Qt.uiLanguage; return qsTr("Try an assistant out on a recording instead of a call") }
                enabled: !prompter.begun
                shown: !prompter.rehearsing
                onClicked: prompterBody.offerToRehearse(rehearseAct)
            }
        }

        // Where an export went, or that it wrote nothing, said under the act that asked for it.
        Small {
            id: exportSaved
            objectName: "exportSaved"
            visible: text !== ""
        }
        Small {
            id: exportTrouble
            objectName: "exportTrouble"
            visible: text !== ""
            color: Ink.warn(Material.theme)
            Connections {
                target: prompter
                function onSaved(where, ok) {
                    exportTrouble.text = ok ? "" : qsTr("The prompter was not saved: %1 could not be written.")
                                                       .arg(ConversationFiles.pathOf(where))
                    exportSaved.text = ok ? qsTr("The prompter was saved as %1.").arg(ConversationFiles.pathOf(where)) : ""
                }
            }
        }
        Small {
            objectName: "troubleLine"
            text: {
                void Qt.uiLanguage
                return prompter.trouble
            }
            visible: text !== ""
            color: Ink.warn(Material.theme)
        }
        Small {
            objectName: "troubleSaid"
            text: prompter.troubleSaid
            visible: text !== ""
            opacity: 0.6
        }

        RehearsalBar {
            objectName: "rehearsalBar"
            Layout.fillWidth: true
            visible: prompter.rehearsing
            glyphs: prompterBody.glyphs
            onScreen: prompterBody.onScreen
        }
        Small {
            objectName: "rehearsalNote"
            text: {
                void Qt.uiLanguage
                return prompter.rehearsalNote
            }
            visible: prompter.rehearsing && text !== ""
            opacity: 0.6
        }

        Frame {
            id: band
            objectName: "band"
            Layout.fillWidth: true
            Layout.preferredHeight: prompterBody.bandRoom
            Layout.minimumHeight: 0
            visible: settings.prompterRepeatsTheLast
            padding: 8

            Item {
                anchors.fill: parent

                RowLayout {
                    anchors.fill: parent
                    spacing: 0

                    Flickable {
                        id: bandView
                        objectName: "bandView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        contentWidth: width
                        contentHeight: repeated.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ThinScrollBar { always: true }

                        Label {
                            id: repeated
                            objectName: "repeated"
                            width: bandView.width - 12
                            y: Math.max(0, (bandView.height - repeated.implicitHeight) / 2)
                            text: prompterBody.repeating
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: settings.prompterRepeatText

                            RowMenu {
                                extra: {
                                    void Qt.uiLanguage
                                    return [{ label: qsTr("Copy this"), picture: settings.glyphSet + "/copy.svg",
                                              act: function() { settings.copyToClipboard(prompterBody.repeating) } }]
                                }
                            }
                        }
                    }
                    PanelAct {
                        objectName: "pin"
                        glyphs: prompterBody.glyphs
                        picture: "pin"
                        shown: prompterBody.pinned !== ""
                        text: { void Qt.uiLanguage; return qsTr("Follow the newest") }
                        hint: { void Qt.uiLanguage; return qsTr("Stop holding this one") }
                        onClicked: prompterBody.pinned = ""
                    }
                }
                Label {
                    objectName: "bandEmpty"
                    anchors.centerIn: parent
                    width: parent.width - 24
                    visible: prompterBody.repeating === ""
                    text: { void Qt.uiLanguage; return qsTr("The newest line appears here") }
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    opacity: 0.6
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }

        SplitGrip {
            Layout.fillWidth: true
            visible: band.visible
            sizeNow: band.height
            hairline: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.2)
            onMoved: size => prompterBody.bandHeight = Math.round(size)
        }

        GridLayout {
            objectName: "columns"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: prompterBody.width >= 640 && prompter.suggesting ? 2 : 1
            columnSpacing: 12
            rowSpacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: 4

                Label {
                    text: { void Qt.uiLanguage; return qsTr("Transcript") }
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.bold: true
                    opacity: 0.6
                }
                Tail {
                    objectName: "transcript"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: prompter.said
                    textPixels: settings.prompterColumnText
                    pickable: settings.prompterRepeatsTheLast
                    empty: { void Qt.uiLanguage; return qsTr("Nothing yet") }
                    onPicked: (text, theLastOne) => prompterBody.hold(text, theLastOne && !prompter.suggesting)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: prompter.suggesting
                spacing: 4

                Label {
                    text: { void Qt.uiLanguage; return qsTr("Suggestions") }
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.bold: true
                    opacity: 0.6
                }
                Tail {
                    objectName: "suggestions"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: prompter.answers
                    answersColumn: true
                    textPixels: settings.prompterColumnText
                    pickable: settings.prompterRepeatsTheLast
                    empty: { void Qt.uiLanguage; return qsTr("No suggestions yet") }
                    onPicked: (text, theLastOne) => prompterBody.hold(text, theLastOne && prompter.suggesting)
                }
            }
        }
    }

    ConfirmDialog {
        id: clearing
        objectName: "clearing"
        title: qsTr("Clear the prompter?")
        actionText: qsTr("Clear")
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.")
        }
        onAccepted: {
            prompter.clearEverything()
            prompterBody.pinned = ""
        }
    }

    RehearsalChooser {
        id: rehearsals
        objectName: "rehearsals"
        host: rehearseAct
        glyphs: prompterBody.glyphs
        rows: prompter.rehearsalChoices
        empty: { void Qt.uiLanguage; return qsTr("No conversations in the library yet") }
        fileEntry: { void Qt.uiLanguage; return qsTr("A file on this computer…") }
        onChose: id => prompter.rehearse(id)
        onWantsAFile: prompterBody.offerToOpen()
    }

    FileChooser {
        id: opening
        objectName: "opening"
        title: qsTr("Rehearse against a file")
        fileMode: FileChooser.OpenFile
        nameFilters: [qsTr("Sound files (*.mp3 *.wav)")]
        onAccepted: prompter.rehearseFile(ConversationFiles.fileChosen(selectedFile, currentFolder))
    }

    FileChooser {
        id: exporting
        objectName: "exporting"
        title: qsTr("Save the prompter")
        fileMode: FileChooser.SaveFile
        defaultSuffix: "txt"
        nameFilters: [qsTr("Text files (*.txt)"), qsTr("Spreadsheets (*.csv)")]
        onAccepted: prompter.save(ConversationFiles.fileChosen(selectedFile, currentFolder))
    }
}
