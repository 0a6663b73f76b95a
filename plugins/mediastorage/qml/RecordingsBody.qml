import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The library of kept conversations above and the one open conversation below. The container sets
// the five window facts after loading, so every one of them works from its default until then.
Item {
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
    readonly property real forTheLibrary: {
        const room = roomForThePair
        const open = conversationPanel.visible
        const chosen = open && conversationPanel.spread ? (split ? tableHeight : -1) : room
        return SplitPanes.forTheFirst(room, libraryFloor, open ? conversationPanel.floor : 0, chosen)
    }
    readonly property color faintColour: Qt.rgba(Material.foreground.r, Material.foreground.g,
                                                 Material.foreground.b, 0.14)
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property var formatLocale: Qt.locale()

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

    function stamp(ms) {
        void Qt.uiLanguage
        return new Date(ms).toLocaleString(formatLocale, Locale.ShortFormat)
    }

    function size(bytes) {
        void Qt.uiLanguage
        return qsTr("%1 MB").arg((bytes / (1024 * 1024)).toFixed(1))
    }

    function speedLabel(value) {
        void Qt.uiLanguage
        //: A playing speed, as in 1.5×
        return qsTr("%1×").arg(String(value))
    }

    function sidesLabel(value) {
        void Qt.uiLanguage
        if (value === 1)
            return qsTr("Me")
        if (value === 2)
            return qsTr("Them")
        return qsTr("Both", "both sides of a conversation")
    }

    // A press on the table is for the table only when no calendar hangs over it, nor did a moment ago.
    function pressIsForTheTable() {
        return !filterRow.calendar.opened && Date.now() > coveredUntil
    }

    function readableName(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        return entry.working ? entry.label + " …" : entry.label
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

    function periodEntry(value) {
        void Qt.uiLanguage
        switch (value) {
        case RecordingsViewModel.Any: return qsTr("Any time")
        case RecordingsViewModel.Today: return qsTr("Today")
        case RecordingsViewModel.Yesterday: return qsTr("Yesterday")
        case RecordingsViewModel.Week: return qsTr("Last 7 days")
        case RecordingsViewModel.Range: return qsTr("Choose dates…")
        }
        return ""
    }

    function periodLabel(value) {
        void Qt.uiLanguage
        if (value === RecordingsViewModel.Any)
            return qsTr("Period")
        if (value === RecordingsViewModel.Range)
            return rangeText(recordings.fromMs, recordings.toMs)
        return periodEntry(value)
    }

    function rangeText(fromMs, toMs) {
        void Qt.uiLanguage
        const first = new Date(fromMs).toLocaleDateString(formatLocale, Locale.ShortFormat)
        if (fromMs === toMs)
            return first
        return qsTr("%1 – %2").arg(first).arg(new Date(toMs).toLocaleDateString(formatLocale, Locale.ShortFormat))
    }

    // Titles are read again whenever the dictionaries change, so a renamed entry is renamed here at once.
    function categoryLabel(value) {
        void Qt.uiLanguage
        void taxonomy.count
        return value === "" ? qsTr("Any category") : taxonomy.titleOf("category", value)
    }

    function categoryClosed(value) {
        void Qt.uiLanguage
        return value === "" ? qsTr("Category") : categoryLabel(value)
    }

    function labelText(entry) {
        void Qt.uiLanguage
        void taxonomy.count
        if (!entry || entry.kind === "")
            return qsTr("Any tag or flag")
        return taxonomy.titleOf(entry.kind, entry.code)
    }

    function labelClosed(entry) {
        void Qt.uiLanguage
        return !entry || entry.kind === "" ? qsTr("Mark") : labelText(entry)
    }

    // The stand-alone name: inside a date a month may take another grammatical case.
    function monthName(year, month) {
        void Qt.uiLanguage
        return qsTr("%1 %2").arg(textLocale.standaloneMonthName(month)).arg(String(year))
    }

    function jobStateLabel(row) {
        void Qt.uiLanguage
        if (row.failed)
            return row.attempts > 1 ? qsTr("gave up after %n attempt(s)", "", row.attempts) : qsTr("gave up")
        return row.running ? qsTr("listening") : qsTr("waiting")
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

    // A row's categories, score, red flags and tags as escaped styled text: titles are outside words.
    function filedAs(entry, flagColour) {
        void Qt.uiLanguage
        void taxonomy.count
        const escaped = text => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        const parts = []
        if (entry.category)
            parts.push("<b>" + escaped(taxonomy.titleOf("category", entry.category)) + "</b>")
        if (entry.score > 0)
            parts.push(String(entry.score))
        for (const flag of (entry.redFlags || []))
            parts.push("<font color=\"" + flagColour + "\">" + escaped(taxonomy.titleOf("red_flag", flag)) + "</font>")
        for (const tag of (entry.tags || []))
            parts.push(escaped(taxonomy.titleOf("tag", tag)))
        return parts.join(" · ")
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

    component RoundGlyphButton: RowButton {
        property string picture: ""
        property string hint: ""
        glyph: picture
        text: hint
        glyphs: recordingsBody.glyphs
        box: recordingsBody.controlTarget
        target: recordingsBody.controlTarget
        circle: recordingsBody.controlCircle
        pictureSize: recordingsBody.rowGlyph
    }

    component PlayerGlyph: RoundGlyphButton {
        box: 30
        target: 30
        circle: 26
        pictureSize: 16
        Layout.alignment: Qt.AlignRight
        focusPolicy: Qt.NoFocus
    }

    component PlayerChoice: Button {
        id: choice
        property string hint: ""
        flat: true
        topInset: 0
        bottomInset: 0
        topPadding: 2
        bottomPadding: 2
        leftPadding: 4
        rightPadding: 4
        implicitHeight: 30
        font.pixelSize: 11
        Layout.alignment: Qt.AlignHCenter
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        contentItem: Label {
            text: choice.text
            textFormat: Text.PlainText
            font: choice.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Hint {
            owner: choice
            text: choice.hint
            visible: choice.hovered && choice.hint !== ""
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
                    if (!saved)
                        importNote.report(qsTr("The list could not be written to %1.").arg(path), true)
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

            ListView {
                id: table
                objectName: "table"
                visible: recordings.available && recordings.count > 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 0
                clip: true
                spacing: 0
                model: recordings.rows
                ScrollBar.vertical: ThinScrollBar {}

                onHeightChanged: if (!recordingsBody.resizing) Qt.callLater(recordingsBody.keepTheOpenRowVisible)

                footer: Item {
                    width: table.width
                    height: older.visible ? older.height + 4 : 0
                    Button {
                        id: older
                        objectName: "older"
                        flat: true
                        topInset: 0
                        bottomInset: 0
                        height: 36
                        width: table.width - 32
                        x: 16
                        y: 4
                        visible: recordings.more
                        enabled: !recordings.fetching
                        text: recordings.fetching ? qsTr("Fetching…") : qsTr("Show older conversations")
                        onClicked: recordings.loadMore()
                    }
                }

                delegate: ItemDelegate {
                    id: row
                    objectName: "row"

                    // The model's one role; a row refreshed in place hands the new map here.
                    required property var recording
                    required property int index
                    readonly property var entry: recording
                    readonly property bool canExcuse: entry.external === true && entry.number !== ""
                                                      && settings.captureEnabled
                    readonly property bool canDelete: entry.unfinished !== true
                    readonly property string shownName: entry.name !== "" ? entry.name : entry.number

                    width: ListView.view.width
                    leftPadding: 16
                    rightPadding: 16
                    hoverEnabled: true
                    highlighted: recordings.openId === entry.id
                    implicitHeight: Math.max(content.implicitHeight, recordingsBody.controlTarget)
                                    + topPadding + bottomPadding

                    onClicked: if (recordingsBody.pressIsForTheTable()) recordings.open(entry.id)
                    onDoubleClicked: if (recordingsBody.pressIsForTheTable()) recordings.play(entry.id)
                    Component.onCompleted: {
                        if (recordingsBody.buildEverything && recordings.openId === "")
                            recordings.open(entry.id)
                    }

                    // The style's ripple is not clipped by the software renderer; the row paints its own
                    // coat, and marks the other rows of the open conversation more quietly.
                    background: Rectangle {
                        color: row.highlighted ? row.Material.listHighlightColor
                               : row.hovered ? row.Material.rippleColor
                               : recordings.openSeance !== "" && row.entry.seanceId === recordings.openSeance
                                 ? Qt.alpha(row.Material.accent, 0.12) : "transparent"
                    }

                    contentItem: RowLayout {
                        id: content
                        spacing: 10

                        Glyph {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            Layout.alignment: Qt.AlignVCenter
                            source: recordingsBody.glyph(RecordingGlyph.forRecording(row.entry))
                            color: row.entry.pinned ? Mark.warn(row.Material.theme) : row.Material.foreground
                            opacity: row.entry.pinned ? 1.0 : 0.6
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                Label {
                                    id: nameLabel
                                    objectName: "nameLabel"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: Math.ceil(implicitWidth)
                                    elide: Text.ElideRight
                                    font.weight: Font.Medium
                                    textFormat: Text.PlainText
                                    text: row.entry.title !== "" ? qsTr("%1 · %2").arg(row.shownName).arg(row.entry.title)
                                                                 : row.shownName
                                }
                                Label {
                                    objectName: "peopleLabel"
                                    visible: row.entry.parties > 1
                                    font.pixelSize: 12
                                    opacity: 0.6
                                    textFormat: Text.PlainText
                                    text: qsTr("%1 people").arg(row.entry.parties + 1)
                                }
                                Item { Layout.fillWidth: true }
                            }
                            Label {
                                objectName: "dateLine"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.6
                                textFormat: Text.PlainText
                                text: recordingsBody.stamp(row.entry.startedAtMs)
                                      + (row.entry.summary !== "" ? "  ·  " + row.entry.summary : "")
                            }
                        }
                        // escaped styled text: filedAs escapes every title before it adds its tags
                        Label {
                            id: filed
                            objectName: "filedAs"
                            Layout.preferredWidth: 170
                            Layout.alignment: Qt.AlignVCenter
                            visible: text !== ""
                            textFormat: Text.StyledText
                            text: recordingsBody.filedAs(row.entry, Ink.bad(row.Material.theme))
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            opacity: 0.85
                        }
                        Label {
                            visible: row.entry.hasAudio === false
                            font.pixelSize: 12
                            opacity: 0.6
                            textFormat: Text.PlainText
                            text: qsTr("audio deleted")
                        }
                        RowLayout {
                            objectName: "recordingNow"
                            visible: row.entry.unfinished === true
                            spacing: 5
                            Layout.alignment: Qt.AlignVCenter
                            Rectangle {
                                width: 7
                                height: 7
                                radius: 3.5
                                color: row.Material.accent
                            }
                            Label {
                                font.pixelSize: 12
                                color: row.Material.accent
                                textFormat: Text.PlainText
                                text: qsTr("recording")
                            }
                        }
                        Label {
                            objectName: "length"
                            visible: row.entry.unfinished !== true
                            font.pixelSize: 12
                            opacity: 0.7
                            textFormat: Text.PlainText
                            text: Duration.text(row.entry.durationMs)
                        }
                    }

                    // Drawn over the row's end, so nothing in the row moves when the pointer arrives.
                    RowActs {
                        id: rowActs
                        objectName: "rowActs"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.hovered
                        over: row.hovered
                        picked: row.highlighted
                        height: recordingsBody.controlTarget
                        width: fade + recordingsBody.controlTarget * (2 + (row.canExcuse ? 1 : 0) + (row.canDelete ? 1 : 0))

                        RoundGlyphButton {
                            objectName: "pinAct"
                            picture: "pin"
                            hint: row.entry.pinned ? qsTr("Stop keeping it") : qsTr("Keep this one")
                            tint: row.entry.pinned ? Mark.warn(row.Material.theme) : row.Material.foreground
                            tintOpacity: row.entry.pinned ? 1.0 : 0.5
                            onClicked: recordings.togglePin(row.entry.id)
                        }
                        RoundGlyphButton {
                            objectName: "renameAct"
                            picture: "edit"
                            hint: qsTr("Rename")
                            onClicked: {
                                const named = row.entry.external === true || row.entry.imported === true
                                naming.recordingId = row.entry.id
                                naming.capture = row.entry.external === true
                                naming.imported = row.entry.imported === true
                                naming.named = named
                                naming.unfinished = row.entry.unfinished === true
                                naming.was = named ? row.entry.remoteName : row.entry.title
                                naming.open()
                            }
                        }
                        RoundGlyphButton {
                            objectName: "excuseAct"
                            picture: "call-prohibited"
                            hint: qsTr("Not a conversation")
                            visible: row.canExcuse
                            onClicked: {
                                notAConversation.recordingId = row.entry.id
                                notAConversation.what = row.entry.number
                                notAConversation.open()
                            }
                        }
                        RoundGlyphButton {
                            objectName: "deleteAct"
                            picture: "delete"
                            hint: qsTr("Delete this recording")
                            visible: row.canDelete
                            onClicked: {
                                deleting.recordingId = row.entry.id
                                deleting.open()
                            }
                        }
                    }

                    RowMenu {
                        acts: rowActs
                        number: row.entry.number
                    }
                }
            }
        }

        SplitGrip {
            objectName: "splitGrip"
            visible: conversationPanel.visible && conversationPanel.spread
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            sizeNow: libraryArea.height
            hairline: recordingsBody.faintColour
            onMoved: function(size) { recordingsBody.tableHeight = size }
        }

        // The open conversation: the player row and, under a hairline, what there is to read.
        Item {
            id: conversationPanel
            objectName: "conversationPanel"

            readonly property bool spread: transcriptPanel.visible
            readonly property real floor: (player.drawing ? player.fixedHeight : player.implicitHeight)
                                          + (copyTrouble.visible ? copyTrouble.implicitHeight + conversationBody.spacing : 0)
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

                RowLayout {
                    id: player
                    objectName: "player"
                    spacing: 8

                    readonly property int fixedHeight: 106
                    readonly property bool drawing: recordings.openHasAudio && !recordings.openUnreadable
                                                    && !recordings.openUnfinished
                    readonly property int sides: recordings.nearSide && recordings.farSide ? 0
                                                 : recordings.nearSide ? 1 : 2

                    // The drawn minute: one minute of the conversation, or the whole of a shorter one.
                    readonly property real fullMs: Math.max(1, recordings.durationMs)
                    readonly property real windowMs: Math.min(60000, fullMs)
                    readonly property real maxOffsetMs: Math.max(0, fullMs - windowMs)
                    readonly property bool zoomed: windowMs < fullMs
                    property real offsetMs: 0
                    readonly property real head: recordingsBody.playhead
                    property bool following: true

                    function scrollTo(ms) {
                        offsetMs = Math.max(0, Math.min(maxOffsetMs, ms))
                    }
                    function nudged() {
                        following = false
                    }

                    onHeadChanged: {
                        if (!recordings.playing)
                            return
                        if (following)
                            scrollTo(head - windowMs / 2)
                        else if (head >= offsetMs + windowMs / 2 && head <= offsetMs + windowMs)
                            following = true
                    }

                    Layout.fillWidth: true
                    // A nested layout fills by default, and then took the transcript's height.
                    Layout.fillHeight: false
                    Layout.preferredHeight: drawing ? fixedHeight : implicitHeight
                    Layout.minimumHeight: drawing ? fixedHeight : 0
                    Layout.maximumHeight: drawing ? fixedHeight : Number.POSITIVE_INFINITY

                    ColumnLayout {
                        id: transport
                        visible: player.drawing
                        spacing: 6
                        Layout.fillHeight: true

                        Item { Layout.fillHeight: true }
                        Label {
                            objectName: "position"
                            Layout.alignment: Qt.AlignHCenter
                            font.pixelSize: 12
                            opacity: 0.7
                            textFormat: Text.PlainText
                            text: Duration.text(recordingsBody.playhead)
                        }
                        Button {
                            id: playButton
                            objectName: "playButton"
                            readonly property bool sounding: recordings.playing || recordings.starting
                            Layout.alignment: Qt.AlignHCenter
                            display: AbstractButton.IconOnly
                            icon.width: 20
                            icon.height: 20
                            icon.source: recordingsBody.glyph(sounding ? "hold" : "resume")
                            text: sounding ? qsTr("Pause") : qsTr("Play")
                            Accessible.name: text
                            hoverEnabled: true
                            onClicked: recordings.togglePlay()
                            Hint {
                                owner: playButton
                                text: playButton.text
                                visible: playButton.hovered
                            }
                        }
                        Label {
                            objectName: "length"
                            Layout.alignment: Qt.AlignHCenter
                            font.pixelSize: 12
                            opacity: 0.7
                            textFormat: Text.PlainText
                            text: Duration.text(recordings.durationMs)
                        }
                        Item { Layout.fillHeight: true }
                    }

                    Item {
                        id: waveStrip
                        objectName: "waveStrip"
                        visible: player.drawing
                        clip: true
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8
                            // Nothing is drawn while an edge is dragged; the strip keeps its place.
                            visible: !recordingsBody.resizing

                            Repeater {
                                model: 2
                                delegate: Item {
                                    id: channel
                                    objectName: index === 0 ? "nearChannel" : "farChannel"

                                    required property int index
                                    property var values: []
                                    readonly property bool audible: index === 0 ? recordings.nearSide : recordings.farSide
                                    readonly property int barStep: 3
                                    readonly property int barWidth: 2
                                    property string paintedAs: ""
                                    readonly property real headHere: (recordingsBody.playhead - player.offsetMs) / player.windowMs

                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    Layout.minimumHeight: 40
                                    implicitHeight: 56
                                    opacity: audible ? 1.0 : 0.3

                                    function readTheWave() {
                                        values = index === 0 ? recordings.nearWaveNow() : recordings.farWaveNow()
                                        paintedAs = ""
                                        picture.requestPaint()
                                    }
                                    function originPx(canvas) {
                                        return Math.round(player.offsetMs * canvas.width / player.windowMs)
                                    }
                                    function pictureAs(canvas) {
                                        if (!canvas || !(canvas.width > 0))
                                            return ""
                                        const perBar = barStep * player.windowMs / canvas.width
                                        return [canvas.width, canvas.height, originPx(canvas),
                                                Math.floor(recordingsBody.playhead / perBar),
                                                channel.Material.accent].join("/")
                                    }
                                    function repaintIfItMoved() {
                                        if (pictureAs(picture) !== paintedAs)
                                            picture.requestPaint()
                                    }
                                    function drawInto(canvas) {
                                        paintedAs = pictureAs(canvas)
                                        const context = canvas.getContext("2d")
                                        context.reset()
                                        const middle = canvas.height / 2
                                        const fg = channel.Material.foreground
                                        if (values.length === 0) {
                                            context.fillStyle = Qt.rgba(fg.r, fg.g, fg.b, 0.15)
                                            context.fillRect(0, Math.floor(middle), canvas.width, 1)
                                            return
                                        }
                                        const accent = channel.Material.accent
                                        const played = Qt.rgba(accent.r, accent.g, accent.b, 0.9)
                                        const ahead = Qt.rgba(fg.r, fg.g, fg.b, 0.30)
                                        const perBar = barStep * player.windowMs / canvas.width
                                        const first = Math.floor(player.offsetMs / perBar)
                                        const last = Math.ceil((player.offsetMs + player.windowMs) / perBar)
                                        const origin = originPx(canvas)
                                        const count = values.length
                                        const perBucket = player.fullMs / count
                                        for (let bar = first; bar <= last; ++bar) {
                                            const at = bar * perBar
                                            if (at < 0 || at > player.fullMs)
                                                continue
                                            const from = Math.max(0, Math.min(count - 1, Math.floor(at / perBucket)))
                                            const to = Math.max(from + 1, Math.min(count, Math.ceil((at + perBar) / perBucket)))
                                            let loudest = 0
                                            for (let i = from; i < to; ++i)
                                                loudest = Math.max(loudest, values[i])
                                            const half = Math.max(1, loudest * middle)
                                            context.fillStyle = at <= recordingsBody.playhead ? played : ahead
                                            context.fillRect(bar * barStep - origin, middle - half, barWidth, 2 * half)
                                        }
                                    }

                                    Component.onCompleted: readTheWave()
                                    Connections {
                                        target: recordings
                                        function onWaveChanged() { channel.readTheWave() }
                                    }
                                    Connections {
                                        target: player
                                        function onOffsetMsChanged() { channel.repaintIfItMoved() }
                                        function onWindowMsChanged() { channel.repaintIfItMoved() }
                                        function onHeadChanged() { channel.repaintIfItMoved() }
                                    }
                                    Connections {
                                        target: recordingsBody
                                        function onResizingChanged() {
                                            if (!recordingsBody.resizing)
                                                picture.requestPaint()
                                        }
                                    }

                                    Canvas {
                                        id: picture
                                        anchors.fill: parent
                                        renderStrategy: Canvas.Immediate
                                        onPaint: channel.drawInto(picture)
                                        onWidthChanged: channel.repaintIfItMoved()
                                        onHeightChanged: channel.repaintIfItMoved()
                                    }
                                    Rectangle {
                                        objectName: "playheadLine"
                                        width: 2
                                        height: channel.height
                                        color: channel.Material.accent
                                        x: Math.round(Math.min(channel.width - 2,
                                                               channel.width * Math.max(0, Math.min(1, channel.headHere))))
                                        visible: channel.headHere >= 0 && channel.headHere <= 1
                                    }
                                    MouseArea {
                                        objectName: "seeker"
                                        anchors.fill: parent
                                        onPressed: function(mouse) { recordingsBody.seekTo(mouse.x, width) }
                                        onPositionChanged: function(mouse) {
                                            if (pressed)
                                                recordingsBody.seekTo(mouse.x, width)
                                        }
                                    }
                                    WheelHandler {
                                        enabled: player.zoomed
                                        onWheel: function(event) {
                                            const steps = event.angleDelta.y / 120
                                            player.nudged()
                                            player.scrollTo(player.offsetMs - steps * player.windowMs * 0.25)
                                        }
                                    }
                                }
                            }

                            ThinScrollBar {
                                id: waveScroll
                                objectName: "waveScroll"
                                orientation: Qt.Horizontal
                                always: true
                                visible: player.zoomed
                                Layout.fillWidth: true
                                size: player.windowMs / player.fullMs
                                position: player.offsetMs / player.fullMs
                                onPositionChanged: {
                                    const wanted = position * player.fullMs
                                    if (Math.abs(wanted - player.offsetMs) > 1) {
                                        if (pressed)
                                            player.nudged()
                                        player.scrollTo(wanted)
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "sentences"
                        visible: !player.drawing
                        spacing: 4
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter

                        Label {
                            objectName: "audioGone"
                            visible: !recordings.openHasAudio
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            opacity: 0.7
                            textFormat: Text.PlainText
                            text: qsTr("The audio is no longer kept: a retention rule deleted it.")
                        }
                        Label {
                            objectName: "unreadable"
                            visible: recordings.openHasAudio && recordings.openUnreadable
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Ink.bad(Material.theme)
                            textFormat: Text.PlainText
                            text: qsTr("This recording could not be opened: the file is not where the library says it is, or something else has written over it.")
                        }
                        Label {
                            objectName: "beingRecorded"
                            visible: recordings.openUnfinished
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            opacity: 0.7
                            textFormat: Text.PlainText
                            text: qsTr("This conversation is being recorded now. It can be played once the recording stops.")
                        }
                    }

                    ColumnLayout {
                        id: playerActs
                        spacing: 4
                        Layout.fillHeight: true

                        RowLayout {
                            spacing: 0
                            Layout.alignment: Qt.AlignHCenter
                            PlayerGlyph {
                                objectName: "saveAct"
                                picture: "save"
                                visible: player.drawing
                                hint: qsTr("Save a copy of this recording · %1").arg(recordingsBody.size(recordings.openBytes))
                                onClicked: {
                                    saving.currentFolder = ConversationFiles.folderForSounds()
                                    saving.selectedFile = ConversationFiles.fileIn(saving.currentFolder, recordings.exportName)
                                    saving.open()
                                }
                            }
                            PlayerGlyph {
                                objectName: "closeAct"
                                picture: "dismiss"
                                hint: qsTr("Close this conversation")
                                onClicked: recordings.stop()
                            }
                        }
                        PlayerChoice {
                            id: speedChoice
                            objectName: "speedChoice"
                            visible: player.drawing
                            text: recordingsBody.speedLabel(recordings.speed)
                            hint: qsTr("How fast to play it")
                            Layout.preferredWidth: Math.max(speedChoice.implicitWidth, sidesChoice.implicitWidth)
                            onClicked: speedMenu.popup(speedChoice, 0, speedChoice.height)
                            Menu {
                                id: speedMenu
                                objectName: "speedMenu"
                                Repeater {
                                    model: [0.5, 0.75, 1.0, 1.25, 1.5, 2.0]
                                    delegate: MenuItem {
                                        required property var modelData
                                        checkable: true
                                        checked: recordings.speed === modelData
                                        text: recordingsBody.speedLabel(modelData)
                                        onTriggered: recordings.speed = modelData
                                    }
                                }
                            }
                        }
                        PlayerChoice {
                            id: sidesChoice
                            objectName: "sidesChoice"
                            visible: player.drawing && !recordings.openMixed
                            text: recordingsBody.sidesLabel(player.sides)
                            hint: qsTr("Which voice to listen to")
                            Layout.preferredWidth: Math.max(speedChoice.implicitWidth, sidesChoice.implicitWidth)
                            onClicked: sidesMenu.popup(sidesChoice, 0, sidesChoice.height)
                            Menu {
                                id: sidesMenu
                                objectName: "sidesMenu"
                                Repeater {
                                    model: [0, 1, 2]
                                    delegate: MenuItem {
                                        required property int modelData
                                        checkable: true
                                        checked: player.sides === modelData
                                        text: recordingsBody.sidesLabel(modelData)
                                        onTriggered: recordings.listenTo(modelData !== 2, modelData !== 1)
                                    }
                                }
                            }
                        }
                        Item { Layout.fillHeight: true }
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

    LibraryTools {
        id: libraryTools
        body: recordingsBody
        corner: filterRow.libraryActs
    }

    FileDialog {
        id: saving
        objectName: "saving"
        title: qsTr("Save the recording")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Sound files (*.mp3)"), qsTr("All files (*)")]
        onAccepted: {
            copyTrouble.askedFor = recordings.openId
            recordings.saveAs(ConversationFiles.fileChosen(selectedFile, currentFolder))
        }
    }

    ConfirmDialog {
        id: deleting
        objectName: "deleting"
        property string recordingId: ""
        title: qsTr("Delete this recording?")
        actionText: qsTr("Delete")
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.")
        }
        onAccepted: recordings.remove(recordingId)
    }

    ConfirmDialog {
        id: notAConversation
        objectName: "notAConversation"
        property string recordingId: ""
        property string what: ""
        title: qsTr("Not a conversation?")
        actionText: qsTr("Delete")
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.").arg(notAConversation.what)
        }
        onAccepted: settings.notACall(recordingId)
    }

    ConfirmDialog {
        id: naming
        objectName: "naming"
        property string recordingId: ""
        property string was: ""
        property bool unfinished: false
        property bool capture: false
        property bool named: false
        property bool imported: false
        title: qsTr("Name this conversation")
        actionText: qsTr("Save")
        destructive: false
        actionEnabled: !named || chosenName.text.trim() !== ""
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: naming.imported
                  ? qsTr("What this conversation is called. It arrived named after the file it was brought in from.")
                  : naming.capture
                    ? qsTr("What this conversation is called. It arrived named after the application it was heard in.")
                    : qsTr("Shown beside the name this conversation already has. Leave it empty for none.")
        }
        TextField {
            id: chosenName
            objectName: "chosenName"
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            onAccepted: if (naming.actionEnabled) naming.accept()
            TextMenu {}
        }
        onOpened: {
            chosenName.text = was
            chosenName.forceActiveFocus()
            chosenName.selectAll()
        }
        onAccepted: {
            const text = chosenName.text
            recordings.rename(recordingId, text)
            if (capture && unfinished)
                settings.renameCapture(text)
        }
    }
}
