import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// What there is to read about the open conversation, none of it the window's own: the readables other
// interfaces contribute to "recordings.reading", one picker over all their entries, the AI button that
// gathers the jobs they offer, their acts and their notices. A readable never sees the window or
// another readable; the window sets its glyphs, chosen and playhead and reads the rest.
Item {
    id: transcriptPanel
    objectName: "transcriptPanel"

    // The recordings body (a stand-in in some tests), read by name: typed as it, the body and its
    // parts would name each other.
    required property var body

    property var readables: []
    property int readableRevision: 0
    property bool hadReadables: false
    readonly property bool anythingToRead: {
        void readableRevision
        for (const readable of readables) {
            if (readable && readable.entries && readable.entries.length > 0)
                return true
        }
        return false
    }
    readonly property var chosenReadable: {
        void readableRevision
        for (let i = readables.length - 1; i >= 0; --i) {
            if (readables[i] && readables[i].openId !== "")
                return readables[i]
        }
        return readables.length > 0 ? readables[0] : null
    }
    readonly property bool anyJobs: {
        void readableRevision
        for (const readable of readables) {
            if (readable && readable.jobsTitle !== undefined && readable.jobsTitle !== "")
                return true
        }
        return false
    }
    readonly property real floor: readingTools.implicitHeight + 8 + 2 * 22

    function gatherReadables() {
        // Nothing in the body may be rebuilt while the body itself is being made.
        if (!body.assembled) {
            Qt.callLater(gatherReadables)
            return
        }
        const found = []
        for (let i = 0; i < readablePanels.count; ++i) {
            const loader = readablePanels.itemAt(i)
            if (loader && loader.item)
                found.push(loader.item)
        }
        readables = found
        ++readableRevision
        if (found.length === 0 && recordings.readingShown)
            recordings.closeReading()
        // Only when a plug-in comes back: a half the person closed stays closed.
        if (found.length > 0 && !hadReadables)
            recordings.showReading()
        hadReadables = found.length > 0
    }

    // The picker's rows: every readable's entries, in the readables' order.
    readonly property var pickerRows: {
        void readableRevision
        const rows = []
        for (const readable of readables) {
            if (!readable || !readable.entries)
                continue
            for (const entry of readable.entries) {
                rows.push({ panel: readable, id: entry.id, label: entry.label, glyph: entry.glyph,
                            working: entry.working === true, failed: entry.failed === true })
            }
        }
        return rows
    }
    readonly property int wantedIndex: {
        const chosen = chosenReadable
        if (!chosen)
            return -1
        for (let i = 0; i < pickerRows.length; ++i) {
            if (pickerRows[i].panel === chosen && pickerRows[i].id === chosen.openId)
                return i
        }
        return -1
    }
    readonly property var noticeLines: {
        void readableRevision
        const lines = []
        for (const readable of readables) {
            if (!readable || !readable.notices)
                continue
            for (const notice of readable.notices) {
                if (notice.text)
                    lines.push(notice)
            }
        }
        return lines
    }
    readonly property var actsInOrder: {
        void readableRevision
        const present = readables.filter(readable => readable !== null && readable !== undefined)
        // Array.sort is stable: equal ranks keep the registry's order.
        return present.slice().sort((a, b) => a.actRank - b.actRank)
    }

    function markTheOpenOne() {
        if (wantedIndex >= 0 && whatPicker.currentIndex !== wantedIndex)
            whatPicker.currentIndex = wantedIndex
    }
    onWantedIndexChanged: Qt.callLater(markTheOpenOne)

    // The AI menu's rows, made at each press: the readables' headings, jobs and notes.
    function showTheAiMenu(under) {
        const offering = readables.filter(readable => readable && readable.jobsTitle !== undefined
                                                     && readable.jobsTitle !== "")
            .sort((a, b) => a.jobRank - b.jobRank)
        const rows = []
        for (const readable of offering) {
            const jobs = readable.jobsNow() || []
            const note = readable.jobsNote || ""
            if (jobs.length === 0 && note === "")
                continue
            rows.push({ kind: "heading", label: readable.jobsTitle, offered: false, picture: "", act: null })
            if (jobs.length === 0) {
                rows.push({ kind: "note", label: note, offered: false, picture: "", act: null })
                continue
            }
            for (const job of jobs)
                rows.push({ kind: "job", label: job.label, offered: job.offered === true, picture: "", act: job.act })
        }
        aiEntries.model = rows
        aiMenu.present(under)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            id: readingTools
            objectName: "readingTools"
            spacing: 4
            Layout.fillWidth: true
            // The picker's height whether it stands or not, so the buttons keep their line.
            Layout.minimumHeight: transcriptPanel.body.filterHeight

            PickerBox {
                id: whatPicker
                objectName: "whatPicker"
                visible: transcriptPanel.anythingToRead
                Layout.fillWidth: true
                Layout.preferredHeight: transcriptPanel.body.filterHeight
                model: transcriptPanel.pickerRows
                readonly property var currentRow: currentIndex >= 0 && currentIndex < transcriptPanel.pickerRows.length
                                                  ? transcriptPanel.pickerRows[currentIndex] : null
                displayText: transcriptPanel.body.readableName(currentRow)
                picture: currentRow ? transcriptPanel.body.glyph(currentRow.glyph) : ""
                hoverEnabled: true

                onCountChanged: Qt.callLater(transcriptPanel.markTheOpenOne)
                onModelChanged: Qt.callLater(transcriptPanel.markTheOpenOne)
                onActivated: function(index) {
                    const row = transcriptPanel.pickerRows[index]
                    if (!row)
                        return
                    for (const readable of transcriptPanel.readables) {
                        if (readable && readable !== row.panel)
                            readable.open("")
                    }
                    row.panel.open(row.id)
                }

                // Plain words: the labels are the readables', and a list row with rich text crashed Qt.
                delegate: ItemDelegate {
                    id: pickerRow
                    required property int index
                    readonly property var row: transcriptPanel.pickerRows[index]
                    readonly property color ink: row && row.failed ? Ink.bad(Material.theme) : Material.foreground
                    width: ListView.view ? ListView.view.width : whatPicker.width
                    height: 30
                    topPadding: 6
                    bottomPadding: 6
                    highlighted: whatPicker.highlightedIndex === index
                    hoverEnabled: whatPicker.hoverEnabled
                    Accessible.name: transcriptPanel.body.readableName(row)
                    contentItem: Row {
                        spacing: 8
                        Glyph {
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: pickerRow.row ? transcriptPanel.body.glyph(pickerRow.row.glyph) : ""
                            color: pickerRow.ink
                        }
                        Text {
                            objectName: "pickerWords"
                            width: pickerRow.availableWidth - 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: transcriptPanel.body.readableName(pickerRow.row)
                            textFormat: Text.PlainText
                            font: whatPicker.font
                            color: pickerRow.ink
                            elide: Text.ElideRight
                        }
                    }
                }

                Hint {
                    objectName: "provenanceTip"
                    owner: whatPicker
                    text: transcriptPanel.chosenReadable ? (transcriptPanel.chosenReadable.provenance || "") : ""
                    visible: whatPicker.hovered && text !== ""
                }
            }

            Loader {
                id: whenNothingToRead
                objectName: "whenNothingToRead"
                sourceComponent: {
                    if (transcriptPanel.anythingToRead)
                        return null
                    for (const readable of transcriptPanel.readables) {
                        if (readable && readable.whenEmpty)
                            return readable.whenEmpty
                    }
                    return null
                }
                visible: sourceComponent !== null
            }

            Item {
                visible: !whatPicker.visible
                Layout.fillWidth: true
            }

            // One row for every readable's buttons keeps every gap between them the same.
            Row {
                objectName: "readableActs"
                spacing: 0
                Repeater {
                    model: transcriptPanel.actsInOrder
                    delegate: Loader {
                        required property var modelData
                        sourceComponent: modelData.acts
                    }
                }
            }

            // Last in the row, where the readables' buttons coming and going move it nowhere: a second
            // press in the same place reaches it again.
            PanelAct {
                id: aiAct
                objectName: "aiAct"
                picture: "sparkle"
                glyphs: transcriptPanel.body.glyphs
                shown: transcriptPanel.anyJobs
                text: qsTr("Transcribe or ask a model…")
                onClicked: transcriptPanel.body.showTheAiMenu(aiAct)
            }
        }

        Repeater {
            objectName: "notices"
            model: transcriptPanel.noticeLines
            delegate: Label {
                required property var modelData
                objectName: "notice"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 12
                textFormat: Text.PlainText
                // "done" tells what happened as asked (where a save went), in the ordinary ink.
                color: modelData.kind === "failure" ? Ink.bad(Material.theme)
                       : modelData.kind === "done" ? Material.foreground : Ink.warn(Material.theme)
                opacity: modelData.kind === "done" ? 0.7 : 1
                text: modelData.text
            }
        }

        Repeater {
            id: readablePanels
            objectName: "readablePanels"
            model: {
                void uiRegistry.slotRevision
                return uiRegistry.itemsIn("recordings.reading")
            }
            onCountChanged: transcriptPanel.gatherReadables()

            delegate: Loader {
                id: readableLoader
                objectName: "readableLoader"
                required property var modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: item !== null && item === transcriptPanel.chosenReadable
                source: {
                    void uiRegistry.slotRevision
                    const address = uiRegistry.componentOfItem(modelData)
                    // Only the program's own components: a contribution names a file of its module.
                    return address.toString().startsWith("qrc:") ? address : ""
                }
                onLoaded: {
                    const readable = item
                    readable.glyphs = Qt.binding(() => transcriptPanel.body.glyphs)
                    readable.chosen = Qt.binding(() => transcriptPanel.chosenReadable === readable)
                    readable.playhead = Math.round(transcriptPanel.body.playhead)
                    transcriptPanel.gatherReadables()
                }
                onStatusChanged: {
                    if (status === Loader.Error)
                        console.warn("the readable", modelData, "did not load:", String(source))
                }
            }
        }
    }

    RightMenu {
        id: aiMenu
        objectName: "aiMenu"
        host: aiAct
        height: Math.min(implicitHeight, 12 * 32 + 8, room)

        Repeater {
            id: aiEntries
            objectName: "aiEntries"
            model: []
            delegate: JobEntry {}
        }
    }

    component JobEntry: MenuItem {
        id: entry
        required property var modelData
        readonly property string kind: modelData.kind
        readonly property bool choosable: kind === "job" && modelData.offered

        objectName: kind + "Entry"
        horizontalPadding: 12
        verticalPadding: 4
        implicitHeight: kind === "note" ? words.implicitHeight + 12 : kind === "heading" ? 26 : 32
        enabled: choosable
        Accessible.name: modelData.label
        onTriggered: if (choosable && modelData.act) modelData.act()

        readonly property alias words: words
        contentItem: Item {
            implicitWidth: entry.kind === "note" ? 260 : Math.ceil(words.implicitWidth)
            implicitHeight: words.implicitHeight
            Label {
                id: words
                width: entry.kind === "note" ? 260 : parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: entry.modelData.label
                textFormat: Text.PlainText
                wrapMode: entry.kind === "note" ? Text.Wrap : Text.NoWrap
                elide: entry.kind === "note" ? Text.ElideNone : Text.ElideRight
                font.pixelSize: entry.kind === "heading" ? 11 : entry.kind === "note" ? 12 : 13
                font.bold: entry.kind === "heading"
                color: entry.kind === "heading" ? entry.Material.accent
                       : entry.kind === "job" && entry.choosable ? entry.Material.foreground
                       : entry.Material.hintTextColor
            }
        }
    }
}
