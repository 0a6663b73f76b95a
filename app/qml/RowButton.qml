import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// One button of a list row: a circle to look at in a larger square to hit, muted, with its tip
// built only while hovered (a tip per button would be three popups on every row of a table).
ToolButton {
    id: button

    required property string glyph
    required property string glyphs
    property int box: 40
    property int target: 40
    property int circle: 32
    property int pictureSize: 18
    property color tint: Material.foreground
    property real tintOpacity: 0.7

    display: AbstractButton.IconOnly
    implicitWidth: box
    implicitHeight: target
    padding: 0
    opacity: tintOpacity
    icon.width: pictureSize
    icon.height: pictureSize
    icon.source: glyphs === "" ? "" : glyphs + "/" + glyph + ".svg"
    hoverEnabled: true
    // A press answers the tip's question: no tip until the pointer has left, which would otherwise
    // stand over the first entries of the menu the press opened.
    property bool pressedHere: false
    onPressed: pressedHere = true
    onHoveredChanged: if (!hovered) pressedHere = false
    Layout.alignment: Qt.AlignVCenter
    Accessible.name: text

    contentItem: Item {
        Glyph {
            width: button.pictureSize
            height: button.pictureSize
            anchors.centerIn: parent
            source: button.icon.source
            color: button.tint
        }
    }

    background: Item {
        implicitWidth: button.box
        implicitHeight: button.target
        Rectangle {
            readonly property color fg: button.Material.foreground
            width: button.circle
            height: button.circle
            radius: width / 2
            anchors.centerIn: parent
            color: button.pressed ? Qt.rgba(fg.r, fg.g, fg.b, 0.16)
                                  : button.hovered ? Qt.rgba(fg.r, fg.g, fg.b, 0.10) : "transparent"
        }
    }

    Loader {
        objectName: "tipLoader"
        active: button.hovered && button.text !== "" && !button.pressedHere
        sourceComponent: Hint {
            owner: button
            text: button.text
            visible: true
        }
    }
}
