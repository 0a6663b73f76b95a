import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Drawn

// Hover tints a disc behind the indicator; a press darkens it. Words longer than the box wrap under
// one another rather than lose their end, as a longer language's do beside a narrow column.
Drawn.CheckBox {
    id: control

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: CheckIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            z: -1
            visible: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: control.down
                color: parent.color
            }
        }
    }
}
