import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Drawn

// A face of plain colour, its shadow only where shaders are drawn; hover and press tint the face.
Drawn.Button {
    id: control

    KeptCase {
        target: control
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight
        radius: 2
        color: !control.enabled ? control.Material.buttonDisabledColor
                                : control.highlighted ? (control.checked ? control.Material.highlightedCheckedButtonColor
                                                                         : control.Material.highlightedButtonColor)
                                                      : control.Material.buttonColor

        PaddedRectangle {
            y: parent.height - 4
            width: parent.width
            height: 4
            radius: 2
            topPadding: -2
            clip: true
            visible: control.checkable && (!control.highlighted || control.flat)
            color: control.checked && control.enabled ? control.Material.accentColor : control.Material.secondaryTextColor
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: control.enabled && (control.hovered || control.visualFocus)
            color: control.flat && control.highlighted ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: control.down
            color: control.flat && control.highlighted ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }

        layer.enabled: control.enabled && control.Material.buttonColor.a > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
        }
    }
}
