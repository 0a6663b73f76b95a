import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The library of kept conversations above and the one open conversation below. The container sets
// the five window facts after loading, so every one of them works from its default until then.
RecordingsWords {
    id: recordingsBody
    objectName: "recordingsBody"

    implicitWidth: 760
    property int leastWidth: 560
    readonly property string drawing: "library"
    property bool assembled: false
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false
    readonly property bool buildEverything: Qt.application.arguments.indexOf("--build-every-page") >= 0
    readonly property string openRecordingId: recordings.openId

    readonly property int filterHeight: 44
    readonly property int controlTarget: 40
    readonly property int controlCircle: 32
    readonly property int rowGlyph: 18
    readonly property int filterWidth: 200

    property bool resizing: false
    property real tableHeight: 0
    readonly property bool split: tableHeight > 0
    readonly property real libraryFloor: 3 * 56
    // Read from the column as it stands now, never from the two halves' own heights, so the answer is
    // not a frame late; children are walked so that one added later counts without edits.
    readonly property real roomForThePair: {
        let rest = windowColumn.height
        let count = 0
        const children = windowColumn.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible)
                continue
            ++count
            if (child !== libraryArea && child !== conversationPanel)
                rest -= child.height
        }
        return Math.max(0, rest - Math.max(0, count - 1) * windowColumn.spacing)
    }
    // What the library's rows (or the sentence standing in their place) take, and so the least it is
    // given beside a reading: never more than three rows, and no empty rows kept under a short list.
    readonly property real libraryNeeds: table.visible ? table.contentHeight
                                         : Math.max(unavailableSentence.visible ? unavailableSentence.implicitHeight : 0,
                                                    emptySentence.visible ? emptySentence.implicitHeight : 0)
    readonly property real libraryLeast: Math.min(libraryFloor, Math.max(1, Math.ceil(libraryNeeds)))
    // Beside a reading, and until the divider is moved, the library keeps what its rows need up to
    // three of them and the reading takes the rest: the reading is what was opened.
    readonly property real forTheLibrary: {
        const room = roomForThePair
        const open = conversationPanel.visible
        const chosen = open && conversationPanel.spread ? (split ? tableHeight : libraryLeast) : room
        return SplitPanes.forTheFirst(room, libraryLeast, open ? conversationPanel.floor : 0, chosen)
    }
    readonly property color faintColour: Qt.rgba(Material.foreground.r, Material.foreground.g,
                                                 Material.foreground.b, 0.14)

    // The smoothed playhead: reports come in coarse steps either side of the truth, a line needs a
    // place every frame that never steps back.
    property real playhead: 0
    property real anchorMs: 0
    property real anchorAt: 0
    readonly property int aJumpRatherThanJitter: 400
    property real coveredUntil: 0

    readonly property bool spaceIsSomebodyElses: {
        const focusItem = recordingsBody.Window.activeFocusItem
        if (!focusItem)
            return false
        if (focusItem instanceof TextInput || focusItem instanceof TextEdit)
            return true
        const overlay = recordingsBody.Overlay.overlay
        for (let item = focusItem; item; item = item.parent) {
            if (overlay && item === overlay)
                return true
        }
        return false
    }

    function squeezeTheConversation() { tableHeight = 100000 }
    function stretchTheConversation() { tableHeight = 1 }
    function shareTheWindow() { tableHeight = 0 }

    function glyph(name) {
        return glyphs === "" ? "" : glyphs + "/" + name + ".svg"
    }

    function laidOver(top, bottom) {
        return Qt.rgba(top.r * top.a + bottom.r * (1 - top.a),
                       top.g * top.a + bottom.g * (1 - top.a),
                       top.b * top.a + bottom.b * (1 - top.a), 1)
    }

    // A press on the table is for the table only when no calendar hangs over it, nor did a moment ago.
    function pressIsForTheTable() {
        return !filterRow.calendar.opened && Date.now() > coveredUntil
    }

    function showTheAiMenu(under) {
        transcriptPanel.showTheAiMenu(under)
    }

    function filterLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case filterRow.fromTheHistory: return qsTr("One call")
        case RecordingsViewModel.All: return qsTr("All calls")
        case RecordingsViewModel.Incoming: return qsTr("Incoming")
        case RecordingsViewModel.Outgoing: return qsTr("Outgoing")
        case RecordingsViewModel.Captured: return qsTr("Captured")
        case RecordingsViewModel.Imported: return qsTr("Imported")
        case RecordingsViewModel.Pinned: return qsTr("Kept")
        case RecordingsViewModel.Conference: return qsTr("Conferences")
        }
        return ""
    }

    function filterClosed(value) {
        void Qt.uiLanguage
        return value === RecordingsViewModel.All ? qsTr("Type") : filterLabel(value)
    }

    function showTheLibraryMenu() {
        libraryTools.showTheLibraryMenu()
    }

    function offerToImport() {
        libraryTools.offerToImport()
    }

    function offerToSaveTheList() {
        libraryTools.offerToSaveTheList()
    }

    function movePlayhead() {
        if (!recordings.playing) {
            playhead = recordings.positionMs
            return
        }
        const since = Date.now() - anchorAt
        const wanted = Math.min(recordings.durationMs, anchorMs + since * recordings.speed)
        if (Math.abs(wanted - playhead) > aJumpRatherThanJitter)
            playhead = wanted
        else
            playhead = Math.max(playhead, wanted)
    }

    function seekTo(x, width) {
        if (!(width > 0) || !(recordings.durationMs > 0))
            return
        const across = Math.max(0, Math.min(1, x / width))
        recordings.seek(Math.round(player.offsetMs + across * player.windowMs))
    }

    function keepTheOpenRowVisible() {
        if (recordings.openId === "" || !table.visible)
            return
        const at = recordings.indexOf(recordings.openId)
        if (at >= 0)
            table.positionViewAtIndex(at, ListView.Contain)
    }

    function moving() {
        if (!onScreen || settling)
            return
        resizing = true
        steadying.restart()
    }

    Component.onCompleted: {
        assembled = true
        Qt.callLater(transcriptPanel.gatherReadables)
    }
    onOnScreenChanged: if (onScreen) recordings.refresh()
    onPlayheadChanged: {
        const readables = transcriptPanel.readables
        for (let i = 0; i < readables.length; ++i) {
            if (readables[i])
                readables[i].playhead = Math.round(playhead)
        }
    }

    Connections {
        target: recordingsBody
        function onWidthChanged() { recordingsBody.moving() }
        function onHeightChanged() { recordingsBody.moving() }
    }

    Timer {
        id: steadying
        interval: 150
        onTriggered: recordingsBody.resizing = false
    }

    Connections {
        target: recordings
        function onPlaybackChanged() {
            recordingsBody.anchorMs = recordings.positionMs
            recordingsBody.anchorAt = Date.now()
            if (!recordings.playing) {
                recordingsBody.movePlayhead()
                player.following = true
            }
        }
        function onSought() {
            recordingsBody.anchorMs = recordings.positionMs
            recordingsBody.anchorAt = Date.now()
            recordingsBody.playhead = recordings.positionMs
            player.following = true
        }
        function onOpenChanged() { player.offsetMs = 0 }
    }

    FrameAnimation {
        running: recordings.playing && recordingsBody.onScreen
        onTriggered: recordingsBody.movePlayhead()
    }

    Shortcut {
        objectName: "spaceKey"
        sequence: "Space"
        context: Qt.WindowShortcut
        enabled: recordingsBody.onScreen && recordings.playerShown && !recordingsBody.spaceIsSomebodyElses
        onActivated: recordings.togglePlay()
    }

    // Puts every part of the window on the screen without a press, for the program's warning check.
    Timer {
        interval: 250
        repeat: true
        triggeredOnStart: true
        running: recordingsBody.buildEverything
        onTriggered: {
            let waiting = false
            for (const readable of transcriptPanel.readables) {
                if (!readable || !readable.entries || readable.entries.length === 0) {
                    waiting = true
                } else if (readable.openId === "") {
                    readable.open(readable.entries[0].id)
                    waiting = true
                }
            }
            if (!waiting)
                stop()
        }
    }


    ColumnLayout {
        id: windowColumn
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        LibraryFilters {
            id: filterRow
            body: recordingsBody
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
        }

        // A recording a full disk stopped, told here as on the call's card until it is put away.
        RowLayout {
            objectName: "cutShortNote"
            visible: recordings.cutShortMs >= 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 12
                textFormat: Text.PlainText
                color: Ink.bad(Material.theme)
                text: qsTr("The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.")
                      .arg(Duration.text(Math.max(recordings.cutShortMs, 0)))
            }
            Button {
                flat: true
                focusPolicy: Qt.NoFocus
                text: qsTr("OK")
                onClicked: recordings.dismissCutShort()
            }
        }

        // What an import brought and refused, for a while: the new rows cannot say how many files
        // were refused, nor show rows a narrowing hides.
        Label {
            id: importNote
            objectName: "importNote"
            property int brought: 0
            property int refused: 0
            property bool warning: false
            visible: text !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            font.pixelSize: 12
            textFormat: Text.PlainText
            color: warning ? Ink.warn(Material.theme) : Material.foreground
            opacity: warning ? 1 : 0.6

            function report(line, warn) {
                warning = warn
                text = line
                importNoteFades.restart()
            }

            Timer {
                id: importNoteFades
                objectName: "importNoteFades"
                interval: 8000
                onTriggered: importNote.text = ""
            }
            Connections {
                target: recordings
                function onImported(brought, refused) {
                    importNote.brought = brought
                    importNote.refused = refused
                    const arrived = qsTr("%n conversation(s) imported.", "", brought)
                    const unread = qsTr("%n file(s) could not be read as a recording.", "", refused)
                    // Both numbers whenever a file was refused: a list two files short is no success.
                    importNote.report(refused === 0 ? arrived : brought === 0 ? unread : qsTr("%1 %2").arg(arrived).arg(unread),
                                      refused > 0)
                }
                function onListSaved(path, saved) {
                    importNote.report(saved ? qsTr("The list was saved as %1.").arg(path)
                                            : qsTr("The list could not be written to %1.").arg(path), !saved)
                }
            }
        }

        // The library: three things that take each other's place, so the area's height never depends
        // on how many rows the narrowing left.
        ColumnLayout {
            id: libraryArea
            objectName: "libraryArea"
            spacing: 0
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: recordingsBody.forTheLibrary
            Layout.maximumHeight: recordingsBody.forTheLibrary
            Layout.minimumHeight: 0

            Label {
                id: unavailableSentence
                objectName: "unavailableSentence"
                visible: !recordings.available
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
                opacity: 0.7
                textFormat: Text.PlainText
                text: qsTr("The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.")
            }
            Label {
                id: emptySentence
                objectName: "emptySentence"
                visible: recordings.available && recordings.count === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
                opacity: 0.7
                textFormat: Text.PlainText
                text: recordings.filtered
                      ? qsTr("Nothing matches what you are looking for.")
                      : qsTr("Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.")
            }

            RecordingsTable {
                id: table
                body: recordingsBody
                onRenameAsked: entry => naming.ask(entry)
                onExcuseAsked: entry => notAConversation.ask(entry)
                onDeleteAsked: (id, whose, when) => deleting.ask(id, whose, when)
            }
        }

        // The open conversation: the player row and, under a hairline, what there is to read.
        Item {
            id: conversationPanel
            objectName: "conversationPanel"

            readonly property bool spread: transcriptPanel.visible
            readonly property real floor: (player.drawing ? player.fixedHeight : player.implicitHeight)
                                          + (copyTrouble.visible ? copyTrouble.implicitHeight + conversationBody.spacing : 0)
                                          + (copySaved.visible ? copySaved.implicitHeight + conversationBody.spacing : 0)
                                          + (transcriptPanel.visible ? transcriptPanel.floor + 2 * conversationBody.spacing + 1 : 0)

            visible: recordings.openId !== "" && (recordings.playerShown || recordings.readingShown)
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.fillHeight: true
            Layout.preferredHeight: 0
            Layout.minimumHeight: 0
            clip: true

            ColumnLayout {
                id: conversationBody
                anchors.fill: parent
                spacing: 8

                ConversationPlayer {
                    id: player
                    body: recordingsBody
                    onSaveAsked: {
                        saving.currentFolder = ConversationFiles.folderForSounds()
                        saving.selectedFile = ConversationFiles.fileIn(saving.currentFolder, recordings.exportName)
                        saving.open()
                    }
                }

                // Where a copy asked for from the player went, said where it was asked for, until the
                // next copy or another conversation.
                Label {
                    id: copySaved
                    objectName: "copySaved"
                    property string savedOf: ""
                    visible: text !== "" && savedOf === recordings.openId
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    textFormat: Text.PlainText
                    opacity: 0.7
                    Connections {
                        target: recordings
                        function onExported(path, saved) {
                            copySaved.savedOf = copyTrouble.askedFor
                            copySaved.text = saved ? qsTr("The copy was saved as %1.").arg(path) : ""
                        }
                    }
                }

                // A copy asked for from the player that wrote nothing, said where it was asked for.
                Label {
                    id: copyTrouble
                    objectName: "copyTrouble"
                    // The conversation the copy was asked of; another one opened since hides the line.
                    property string askedFor: ""
                    property string troubleOf: ""
                    visible: text !== "" && troubleOf === recordings.openId
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    textFormat: Text.PlainText
                    color: Ink.warn(Material.theme)
                    Connections {
                        target: recordings
                        function onExported(path, saved) {
                            copyTrouble.troubleOf = copyTrouble.askedFor
                            copyTrouble.text = saved ? ""
                                             : path === "" ? qsTr("The copy was not saved: only a file on this computer can be written.")
                                                           : qsTr("The copy was not saved: %1 could not be written.").arg(path)
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: recordingsBody.faintColour
                    visible: transcriptPanel.visible
                }

                ReadingSlot {
                    id: transcriptPanel
                    body: recordingsBody
                    visible: recordings.openId !== "" && recordings.readingShown && readables.length > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: visible ? floor : 0
                }
            }
        }

        // Last in the column, so that its coming and going moves nothing above it.
        QueueStrip {
            id: queueStrip
            body: recordingsBody
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
        }
    }

    // In the gap between the library and the open conversation, not a row of the column: a row would
    // put its own height and a second gap between the two.
    SplitGrip {
        objectName: "splitGrip"
        visible: conversationPanel.visible && conversationPanel.spread
        x: windowColumn.x + 16
        y: windowColumn.y + libraryArea.y + libraryArea.height + Math.floor((windowColumn.spacing - height) / 2)
        width: windowColumn.width - 32
        sizeNow: libraryArea.height
        hairline: recordingsBody.faintColour
        onMoved: function(size) { recordingsBody.tableHeight = size }
    }

    LibraryTools {
        id: libraryTools
        body: recordingsBody
        corner: filterRow.libraryActs
    }

    FileChooser {
        id: saving
        objectName: "saving"
        title: qsTr("Save the recording")
        fileMode: FileChooser.SaveFile
        nameFilters: [qsTr("Sound files (*.mp3)"), qsTr("All files (*)")]
        onAccepted: {
            copyTrouble.askedFor = recordings.openId
            recordings.saveAs(ConversationFiles.fileChosen(selectedFile, currentFolder))
        }
    }

    RecordingDeleting {
        id: deleting
    }

    NotAConversation {
        id: notAConversation
    }

    ConversationNaming {
        id: naming
    }
}
