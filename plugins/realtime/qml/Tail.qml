import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// One column of the prompter: the transcript, or the suggestions. It follows what arrives, keeping the
// newest row whole at the bottom, until somebody scrolls; then it keeps their place while rows keep
// arriving, until a gesture of theirs ends at the bottom again. The rows are a list model told of each
// row that arrives or changes, so an arrival adds one delegate and never resets the view.
Item {
    id: tail

    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    property var model: null
    property string empty: ""
    property bool answersColumn: false
    property bool following: true
    property int heldIndex: -1
    property int textPixels: 13
    readonly property int stampPixels: Math.max(9, textPixels - 2)
    property bool pickable: false
    readonly property alias count: rows.count
    readonly property alias view: rows

    signal picked(string text, bool theLastOne)

    function stamp(row) {
        void Qt.uiLanguage
        const at = row.at ? row.at : ""
        if (answersColumn) {
            const covers = row.covers ? row.covers : 1
            return covers > 1 ? qsTr("%1 · about %n replies", "", covers).arg(at) : at
        }
        const side = prompter.sideWord(row.near ? "near" : "far")
        return at !== "" ? qsTr("%1 · %2").arg(at).arg(side) : side
    }

    function copyTheWhole() {
        settings.copyToClipboard(answersColumn ? prompter.answersAsText() : prompter.saidAsText())
    }

    function wholeEntry() {
        void Qt.uiLanguage
        return { label: answersColumn ? qsTr("Copy every suggestion") : qsTr("Copy the whole transcript"),
                 enabled: rows.count > 0, act: tail.copyTheWhole, picture: settings.glyphSet + "/copy.svg" }
    }

    // A gesture ended: following comes back only where it ended at the bottom. Not read from contentY
    // or atYEnd as they change: an arrival moves both for a moment on its own.
    function settle() {
        following = rows.atYEnd
        heldIndex = following ? -1 : topRow()
    }

    // The row the reader sees first: where the top of the view falls between two rows, the one below.
    function topRow() {
        const at = rows.indexAt(1, rows.contentY + 1)
        return at >= 0 ? at : rows.indexAt(1, rows.contentY + 1 + rows.spacing)
    }

    function toTheNewest() {
        if (following)
            rows.positionViewAtEnd()
    }

    function keepThePlace() {
        if (following || heldIndex < 0 || rows.count === 0)
            return
        rows.positionViewAtIndex(Math.min(heldIndex, rows.count - 1), ListView.Beginning)
    }

    RowMenu {
        id: behind
        z: -1
        mayAnswer: function(where) { return rows.itemAt(where.x, where.y + rows.contentY) === null }
        extra: [tail.wholeEntry()]
    }

    ListView {
        id: rows
        objectName: "rows"
        anchors.fill: parent
        clip: true
        spacing: 6
        model: tail.model
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThinScrollBar {
            id: bar
            always: true
            onPressedChanged: {
                if (pressed)
                    tail.following = false
                else
                    tail.settle()
            }
        }

        onMovementStarted: tail.following = false
        onMovementEnded: tail.settle()
        // The height and not the count: a provisional line that grows changes only the height, after
        // its delegate is laid out; deferred, so the layout that reports it has finished.
        onContentHeightChanged: if (tail.following) Qt.callLater(tail.toTheNewest)
        // A shorter view keeps its top where it was, which would leave the newest row below it.
        onHeightChanged: if (tail.following) Qt.callLater(tail.toTheNewest)
        onCountChanged: if (!tail.following) Qt.callLater(tail.keepThePlace)

        delegate: Item {
            id: line

            required property int index
            required property var row

            readonly property var fields: row ? row : ({})
            width: rows.width - bar.width - 4
            height: words.height

            TapHandler {
                acceptedButtons: Qt.LeftButton
                enabled: tail.pickable
                onTapped: tail.picked(line.fields.text ?? "", line.index === rows.count - 1)
            }
            HoverHandler {
                enabled: tail.pickable
                cursorShape: Qt.PointingHandCursor
            }

            Column {
                id: words
                width: parent.width
                spacing: 2

                Label {
                    objectName: "lost"
                    width: parent.width
                    visible: !tail.answersColumn && (line.fields.gap ?? 0) > 0
                    text: visible ? qsTr("— %1 s missing —").arg(Number(line.fields.gap / 1000).toLocaleString(tail.textLocale, "f", 1)) : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: tail.stampPixels
                    color: Ink.warn(Material.theme)
                }
                Label {
                    objectName: "stamp"
                    width: parent.width
                    text: tail.stamp(line.fields)
                    visible: text !== ""
                    textFormat: Text.PlainText
                    font.pixelSize: tail.stampPixels
                    opacity: 0.6
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "words"
                    width: parent.width
                    text: line.fields.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: tail.textPixels
                    opacity: line.fields.provisional === true ? 0.55 : 1.0
                }
            }

            // Over the whole row, so the stamp and the empty end of a short line answer as well.
            RowMenu {
                extra: {
                    void Qt.uiLanguage
                    const own = line.fields.text ?? ""
                    return [{ label: tail.answersColumn ? qsTr("Copy this suggestion") : qsTr("Copy this line"),
                              act: function() { settings.copyToClipboard(own) },
                              picture: settings.glyphSet + "/copy.svg" },
                            tail.wholeEntry()]
                }
            }
        }
    }

    Label {
        objectName: "emptyLine"
        anchors.centerIn: parent
        width: parent.width - 24
        visible: rows.count === 0 && tail.empty !== ""
        text: tail.empty
        textFormat: Text.PlainText
        font.pixelSize: 12
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
