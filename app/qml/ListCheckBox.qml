import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Tovalin.Style

// A tick in a list of 30-pixel rows. The hover and press disc is 28 across instead of the
// style's 40, which would light the rows above and below; the rest is the style's own indicator.
CheckBox {
    id: row

    padding: 0
    leftPadding: 0
    rightPadding: 0
    implicitHeight: 30

    indicator: CheckIndicator {
        x: row.text ? (row.mirrored ? row.width - width - row.rightPadding : row.leftPadding)
                    : row.leftPadding + (row.availableWidth - width) / 2
        y: row.topPadding + (row.availableHeight - height) / 2
        control: row

        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            z: -1
            visible: row.down || row.visualFocus || row.hovered
            color: row.checked ? row.Material.highlightedRippleColor : row.Material.rippleColor
        }
    }

    contentItem: Text {
        leftPadding: row.indicator && !row.mirrored ? row.indicator.width + row.spacing : 0
        rightPadding: row.indicator && row.mirrored ? row.indicator.width + row.spacing : 0
        text: row.text
        textFormat: Text.PlainText
        font: row.font
        color: row.enabled ? row.Material.foreground : row.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
