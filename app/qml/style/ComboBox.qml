import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Drawn

// Material's box, its shadow only where shaders are drawn (a hairline edge elsewhere); hover and
// press tint the box.
Drawn.ComboBox {
    id: control

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: control.Material.buttonHeight
        radius: control.flat ? 0 : 2
        color: !control.editable ? control.Material.dialogColor : "transparent"
        border.width: !shaded && !control.editable && control.Material.background.a > 0 ? 1 : 0
        border.color: Qt.rgba(ink.r, ink.g, ink.b, 0.12)

        readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software
        readonly property color ink: control.Material.foreground

        layer.enabled: shaded && control.enabled && !control.editable && control.Material.background.a > 0
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
        }

        Rectangle {
            visible: control.editable
            y: parent.y + control.baselineOffset
            width: parent.width
            height: control.activeFocus ? 2 : 1
            color: control.editable && control.activeFocus ? control.Material.accentColor : control.Material.hintTextColor
        }

        Rectangle {
            x: control.editable && control.indicator ? control.indicator.x : 0
            width: control.editable && control.indicator ? control.indicator.width : parent.width
            height: parent.height
            radius: parent.radius
            visible: control.enabled && (control.pressed || control.visualFocus || control.hovered)
            color: control.Material.rippleColor

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: control.pressed
                color: control.Material.rippleColor
            }
        }
    }
}
