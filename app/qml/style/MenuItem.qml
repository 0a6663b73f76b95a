import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Drawn

// The entry under the pointer is marked as Material marks it; a press tints it as well.
Drawn.MenuItem {
    id: control

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        color: control.highlighted ? control.Material.listHighlightColor : "transparent"

        Rectangle {
            anchors.fill: parent
            visible: control.down
            color: control.Material.rippleColor
        }
    }
}
