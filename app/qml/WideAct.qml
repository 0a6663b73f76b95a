import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The affirmative of a question window, as wide as the window: what pressing it does, in the accent.
Button {
    id: act

    highlighted: true
    // Drawn here: the style's raised background is a layer the software renderer drops.
    background: Rectangle {
        implicitHeight: 48
        y: 6
        height: parent.height - 12
        radius: 4
        color: !act.enabled ? Qt.alpha(act.Material.foreground, 0.12)
               : act.down ? Qt.darker(act.Material.accent, 1.2) : act.Material.accent
    }
}
