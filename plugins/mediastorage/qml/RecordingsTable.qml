import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The library's rows, the acts over a row's end and the button that fetches older ones.
ListView {
    id: table
    // The recordings body: its sizes, its words and whether the window is being resized.
    // The recordings body, read by name: typed as it, the body and its parts would name each other.
    required property var body
    signal renameAsked(var entry)
    signal excuseAsked(var entry)
    // With whose and when it is, as the row says them: the question names what it deletes.
    signal deleteAsked(string id, string whose, string when)
    objectName: "table"
    visible: recordings.available && recordings.count > 0
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 0
    clip: true
    spacing: 0
    model: recordings.rows
    ScrollBar.vertical: ThinScrollBar {}

    onHeightChanged: if (!table.body.resizing) Qt.callLater(table.body.keepTheOpenRowVisible)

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
            text: recordings.fetching ? qsTranslate("RecordingsBody", "Fetching…") : qsTranslate("RecordingsBody", "Show older conversations")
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
        implicitHeight: Math.max(content.implicitHeight, table.body.controlTarget)
                        + topPadding + bottomPadding

        onClicked: if (table.body.pressIsForTheTable()) recordings.open(entry.id)
        onDoubleClicked: if (table.body.pressIsForTheTable()) recordings.play(entry.id)
        Component.onCompleted: {
            if (table.body.buildEverything && recordings.openId === "")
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
                source: table.body.glyph(RecordingGlyph.forRecording(row.entry))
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
                        text: row.entry.title !== "" ? Words.filled(qsTranslate("RecordingsBody", "%1 · %2"), [row.shownName, row.entry.title])
                                                     : row.shownName
                    }
                    Label {
                        objectName: "peopleLabel"
                        visible: row.entry.parties > 1
                        font.pixelSize: 12
                        opacity: 0.6
                        textFormat: Text.PlainText
                        text: qsTranslate("RecordingsBody", "%1 people").arg(row.entry.parties + 1)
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
                    text: table.body.stamp(row.entry.startedAtMs)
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
                text: table.body.filedAs(row.entry, Ink.bad(row.Material.theme))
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
                text: qsTranslate("RecordingsBody", "audio deleted")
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
                    text: qsTranslate("RecordingsBody", "recording")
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
            height: table.body.controlTarget
            width: fade + table.body.controlTarget * (2 + (row.canExcuse ? 1 : 0) + (row.canDelete ? 1 : 0))

            RoundGlyphButton {
                body: table.body
                objectName: "pinAct"
                picture: "pin"
                hint: row.entry.pinned ? qsTranslate("RecordingsBody", "Stop keeping it") : qsTranslate("RecordingsBody", "Keep this one")
                tint: row.entry.pinned ? Mark.warn(row.Material.theme) : row.Material.foreground
                tintOpacity: row.entry.pinned ? 1.0 : 0.5
                onClicked: recordings.togglePin(row.entry.id)
            }
            RoundGlyphButton {
                body: table.body
                objectName: "renameAct"
                picture: "edit"
                hint: qsTranslate("RecordingsBody", "Rename")
                onClicked: table.renameAsked(row.entry)
            }
            RoundGlyphButton {
                body: table.body
                objectName: "excuseAct"
                picture: "call-prohibited"
                hint: qsTranslate("RecordingsBody", "Not a conversation")
                visible: row.canExcuse
                onClicked: table.excuseAsked(row.entry)
            }
            RoundGlyphButton {
                body: table.body
                objectName: "deleteAct"
                picture: "delete"
                hint: qsTranslate("RecordingsBody", "Delete this recording")
                visible: row.canDelete
                onClicked: table.deleteAsked(row.entry.id, row.shownName, table.body.stamp(row.entry.startedAtMs))
            }
        }

        RowMenu {
            acts: rowActs
            number: row.entry.number
        }
    }
}
