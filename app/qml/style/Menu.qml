import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Drawn

// Material's, its shadow only where shaders are drawn and a hairline edge where they are not.
Drawn.Menu {
    id: control

    background: PopupFace {
        popup: control
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        radius: 3
    }
}
