import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Drawn

// Hover and press tint the row.
Drawn.ItemDelegate {
    id: control

    background: Rectangle {
        implicitHeight: control.Material.delegateHeight
        color: control.highlighted ? control.Material.listHighlightColor : "transparent"

        Rectangle {
            anchors.fill: parent
            visible: control.enabled && (control.down || control.hovered || control.visualFocus)
            color: control.Material.rippleColor

            Rectangle {
                anchors.fill: parent
                visible: control.down
                color: control.Material.rippleColor
            }
        }
    }
}
