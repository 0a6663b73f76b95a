import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A picker among text fields that names itself: drawn as a Material text field (underlined), its name
// always raised above the value, because a picker always shows a value.
PickerBox {
    id: picker

    property string placeholderText: ""
    // Supplies the signal a style's floating label connects to by name; never emitted.
    readonly property int effectiveHorizontalAlignment: Text.AlignLeft

    background: Item {
        implicitWidth: 120
        implicitHeight: picker.Material.buttonHeight

        Rectangle {
            readonly property bool strong: picker.activeFocus || (picker.enabled && picker.hovered)
            y: parent.height - height - 6
            width: parent.width
            height: strong ? 2 : 1
            color: picker.activeFocus ? picker.Material.accentColor
                                      : (picker.enabled && picker.hovered) ? picker.Material.primaryTextColor
                                                                           : picker.Material.hintTextColor
        }
    }

    Label {
        objectName: "name"
        visible: picker.placeholderText !== ""
        x: picker.leftPadding + picker.insideLeft
        y: 0
        width: picker.width - x - picker.rightPadding
        text: picker.placeholderText
        textFormat: Text.PlainText
        font.pixelSize: 12
        elide: Text.ElideRight
        color: picker.enabled && picker.activeFocus ? picker.Material.accentColor : picker.Material.hintTextColor
    }
}
