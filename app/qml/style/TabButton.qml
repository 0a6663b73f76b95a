import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Drawn

// Hover and press tint the tab.
Drawn.TabButton {
    id: control

    KeptCase {
        target: control
    }

    background: Rectangle {
        implicitHeight: control.Material.touchTarget
        visible: control.enabled && (control.down || control.visualFocus || control.hovered)
        color: control.Material.rippleColor

        Rectangle {
            anchors.fill: parent
            visible: control.down
            color: control.Material.rippleColor
        }
    }
}
