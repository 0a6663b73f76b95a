import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// Every drop-down choice: its list is a bounded number of whole rows with the program's scroll bar and
// follows the row the keys light; its width follows the words it shows (pickers turn codes into words
// through displayText, so measuring the model would cut translated words); it may carry a drawing.
ComboBox {
    id: box

    property int visibleRows: 10
    property string picture: ""
    readonly property int pictureRoom: picture === "" ? 0 : 24
    readonly property real insideLeft: contentItem && contentItem.leftPadding !== undefined ? contentItem.leftPadding : 0 // qmllint disable type
    readonly property real insideRight: contentItem && contentItem.rightPadding !== undefined ? contentItem.rightPadding : 0 // qmllint disable type
    readonly property real arrowRoom: indicator ? indicator.width : 0
    // A list that opens as wide as a row the box stands in, from the row's left edge.
    property Item popupAlong: null
    property real popupWidth: popupAlong ? popupAlong.width : width

    // Where the style puts the words, learned before a drawing moves them.
    property real styleInsideLeft: 0
    property bool learned: false

    selectTextByMouse: true
    implicitWidth: widthFor(shownWords.advanceWidth)

    function widthFor(advance) {
        // A pixel either side: an advance is where the next character would start, not where the ink ends.
        return Math.max(implicitBackgroundWidth + leftInset + rightInset,
                        Math.ceil(advance) + 2 + leftPadding + insideLeft
                        + Math.max(rightPadding, insideRight + arrowRoom))
    }

    function widthOfText(words) {
        otherWords.text = words
        return widthFor(otherWords.advanceWidth)
    }

    TextMetrics {
        id: shownWords
        font: box.font
        text: box.displayText
    }
    // Asking about other words never moves the box.
    TextMetrics {
        id: otherWords
        font: box.font
    }

    Component.onCompleted: {
        styleInsideLeft = insideLeft
        learned = true
    }
    Binding {
        target: box.contentItem
        property: "leftPadding"
        value: box.styleInsideLeft + box.pictureRoom
        when: box.learned && box.picture !== ""
        restoreMode: Binding.RestoreBindingOrValue
    }
    Glyph {
        objectName: "picture"
        visible: box.picture !== ""
        x: box.leftPadding + box.styleInsideLeft
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: box.picture
        color: box.Material.foreground
        opacity: box.enabled ? 1 : 0.5
    }

    // The closed box's words end in an ellipsis where the box is narrower than they are (a longer
    // language, a narrow window): the style's text field cut them off mid-letter. The paddings are
    // the style's for a box that is not edited.
    contentItem: Text {
        padding: 6
        leftPadding: box.mirrored ? 0 : 12
        rightPadding: box.mirrored ? 12 : 0
        text: box.displayText
        textFormat: Text.PlainText
        font: box.font
        color: box.enabled ? box.Material.foreground : box.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    // Plain words: a rich-text label in a list row crashed Qt with an <img> in it.
    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : box.width
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
        contentItem: Text {
            text: box.textAt(index)
            textFormat: Text.PlainText
            font: box.font
            color: box.Material.foreground
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: Popup {
        id: list

        readonly property real rowHeight: view.count > 0 && view.contentHeight > 0 ? view.contentHeight / view.count : 48

        // As wide as its longest row in the language shown (of the rows built, which is every row of
        // a list up to a screenful), and never wider than the window.
        readonly property real widestRow: {
            const rows = view.contentItem.children
            let widest = 0
            for (let at = 0; at < rows.length; ++at)
                widest = Math.max(widest, rows[at].implicitWidth)
            return Math.ceil(widest) + leftPadding + rightPadding
        }
        readonly property real windowRoom: box.Window.window ? box.Window.window.width - 2 * margins : box.popupWidth

        y: box.height
        width: Math.min(windowRoom, Math.max(box.popupWidth, widestRow))
        margins: 8
        padding: 1
        implicitHeight: Math.min(view.contentHeight, box.visibleRows * rowHeight) + topPadding + bottomPadding

        // Assigned as it opens and as its rows widen it: a binding over a mapped position does not
        // follow the layout it read.
        function place() {
            const along = box.popupAlong ? box.popupAlong.mapToItem(box, 0, 0).x : 0
            const inWindow = box.mapToItem(null, 0, 0).x
            const windowWidth = box.Window.window ? box.Window.window.width : 0
            const room = windowWidth - margins - width - inWindow
            x = Math.max(margins - inWindow, Math.min(along, room))
        }
        onAboutToShow: place()
        onWidthChanged: if (visible) place()

        contentItem: ListView {
            id: view
            clip: true
            implicitHeight: contentHeight
            // No rows exist while the list is closed.
            model: list.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}
            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
        }

        // A hairline instead of the style's elevation, which costs a render layer per picker.
        background: Rectangle {
            readonly property color fg: box.Material.foreground
            radius: 4
            color: box.Material.dialogColor
            border.width: 1
            border.color: Qt.rgba(fg.r, fg.g, fg.b, 0.12)
        }
    }
}
