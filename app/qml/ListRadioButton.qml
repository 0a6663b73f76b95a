import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Tovalin.Style

// One of a set of choices in a list of 30-pixel rows. The hover and press disc is 28 across instead of the
// style's 40, which would light the rows above and below; the rest is the style's own indicator.
RadioButton {
    id: row

    padding: 0
    // Half of what the drawn circle (28) is wider than the indicator (20): a clipping ancestor
    // does not cut a flat side into the hover.
    leftPadding: 4
    rightPadding: 4
    implicitHeight: 30

    indicator: RadioIndicator {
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
