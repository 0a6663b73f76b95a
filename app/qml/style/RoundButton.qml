import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Drawn

// Material's round face, its shadow only where shaders are drawn.
Drawn.RoundButton {
    id: control

    KeptCase {
        target: control
    }

    background: Rectangle {
        implicitWidth: control.Material.buttonHeight
        implicitHeight: control.Material.buttonHeight
        radius: control.radius
        color: !control.enabled ? control.Material.buttonDisabledColor
                                : control.checked || control.highlighted ? control.Material.highlightedButtonColor
                                                                         : control.Material.buttonColor

        Rectangle {
            anchors.fill: parent
            radius: control.radius
            visible: control.enabled && (control.hovered || control.visualFocus)
            color: control.Material.rippleColor
        }
        Rectangle {
            anchors.fill: parent
            radius: control.radius
            visible: control.down
            color: control.Material.rippleColor
        }

        layer.enabled: control.enabled && control.Material.buttonColor.a > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
        }
    }
}
