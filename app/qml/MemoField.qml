import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A box for several lines that grows with its text between two heights, then scrolls with its bar
// standing; with nothing of its own to scroll it hands the wheel to the page.
ScrollView {
    id: memo

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias wrapMode: area.wrapMode
    property alias readOnly: area.readOnly
    // Not `font`: a scroll view declares font final, and an alias over it is refused at load.
    property alias textFont: area.font
    property int shortest: 72
    property int tallest: 260
    readonly property bool canScroll: contentItem !== null && contentItem.contentHeight !== undefined // qmllint disable type
                                      && contentItem.contentHeight - contentItem.height > 1
    readonly property alias area: area
    signal edited(string value)

    readonly property real wanted: Math.max(shortest, Math.min(tallest, area.implicitHeight + 4))
    implicitHeight: wanted
    Layout.preferredHeight: wanted
    clip: true
    // Wrapped text takes the width it is given; asking it for its own width is a binding loop.
    contentWidth: area.wrapMode === TextEdit.NoWrap ? area.implicitWidth : availableWidth
    // Unseen, Material's horizontal bar would take the presses at the field's foot.
    ScrollBar.horizontal.policy: area.wrapMode === TextEdit.NoWrap ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

    Component.onCompleted: if (contentItem) contentItem.interactive = Qt.binding(function() { return memo.canScroll })

    // A bar assigned from outside is placed by nobody else: the style places only the bar it makes.
    ScrollBar.vertical: ThinScrollBar {
        parent: memo
        always: true
        x: memo.mirrored ? 0 : memo.width - width
        y: memo.topPadding
        height: memo.availableHeight
    }

    TextArea {
        id: area
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        // The first line starts at the top, as far from the edge as the last line is from the bottom.
        topPadding: topInset + 8
        onTextChanged: memo.edited(text)

        TextMenu {
            field: area
        }

        // The wheel belongs to the page unless the box has room to move: a scroll view that only
        // stops being interactive swallows the wheel without handing it on.
        WheelHandler {
            target: null
            onWheel: function(event) {
                const page = memo.canScroll ? memo.contentItem : memo.page()
                event.accepted = page !== null
                if (!page)
                    return
                const highest = Math.max(0, page.contentHeight - page.height)
                page.contentY = Math.max(0, Math.min(highest, page.contentY - event.angleDelta.y))
            }
        }
    }

    function page() {
        for (let up = memo.parent; up; up = up.parent) {
            if (up.contentY !== undefined && up.contentHeight !== undefined)
                return up
        }
        return null
    }
}
