import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// One round key of the strip along a screen edge. It never takes the keyboard focus. Instances put
// their handler on pressedHere: an instance's onClicked would replace the key's own.
ToolButton {
    id: key

    property bool offered: true
    property bool marked: false
    property string drawing: ""
    property color tint: Material.foreground
    property string hint: ""
    property int drawingSize: 18
    signal pressedHere()

    visible: offered
    display: AbstractButton.IconOnly
    implicitWidth: 30
    implicitHeight: 30
    padding: 0
    Layout.alignment: Qt.AlignVCenter
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    icon.width: 18
    icon.height: 18
    icon.source: drawing === "" ? "" : settings.glyphSet + "/" + drawing + ".svg"
    Accessible.name: hint

    // 18 pixels in a 30-pixel key stands on whole pixels; an odd size would blur across two columns.
    contentItem: Item {
        Glyph {
            width: key.drawingSize
            height: key.drawingSize
            anchors.centerIn: parent
            source: key.icon.source
            color: key.marked ? "white" : key.tint
        }
    }

    background: Rectangle {
        implicitWidth: 30
        implicitHeight: 30
        radius: height / 2
        color: key.marked ? key.tint
                          : key.pressed ? Qt.rgba(key.tint.r, key.tint.g, key.tint.b, 0.22)
                                        : key.hovered ? Qt.rgba(key.tint.r, key.tint.g, key.tint.b, 0.12)
                                                      : "transparent"
    }

    onClicked: pressedHere()

    Hint {
        objectName: "tip"
        owner: key
        visible: key.hovered && key.hint !== ""
        text: key.hint
    }
}
