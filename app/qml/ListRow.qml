import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A row of a list or a picker, marked on itself when hovered or pressed. The style marks it with a
// ripple that the software renderer draws over the window's top left corner instead, a disc as wide
// as the row; this mark is a plain tint of the row, drawn alike by every renderer.
ItemDelegate {
    id: row

    background: Rectangle {
        implicitHeight: row.Material.delegateHeight
        color: row.highlighted ? row.Material.listHighlightColor : "transparent"
        Rectangle {
            anchors.fill: parent
            visible: row.enabled && (row.down || row.hovered || row.visualFocus)
            color: row.Material.rippleColor
        }
    }
}
