import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A text field whose name rises above what is typed, as a picker's stands above its value: a bare
// number ("5060", "600") does not say what it is.
TextField {
    id: field

    // Room above the text for the name, so the two never touch.
    topPadding: 22

    Label {
        objectName: "name"
        visible: field.length > 0 && field.placeholderText !== ""
        x: field.leftPadding
        y: 2
        width: field.width - x - field.rightPadding
        text: field.placeholderText
        textFormat: Text.PlainText
        font.pixelSize: 12
        elide: Text.ElideRight
        color: field.enabled && field.activeFocus ? field.Material.accentColor : field.Material.hintTextColor
    }
}
