import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Drawn

// Hover and press tint a disc behind an icon, or the whole button when it has words.
Drawn.ToolButton {
    id: control

    KeptCase {
        target: control
    }

    background: Item {
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget

        Rectangle {
            readonly property bool round: control.contentItem.width <= control.contentItem.height
            anchors.centerIn: parent
            width: round ? Math.min(parent.width, parent.height) : parent.width
            height: round ? width : parent.height
            radius: round ? width / 2 : 2
            visible: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.Material.rippleColor

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: control.down
                color: control.Material.rippleColor
            }
        }
    }
}
