import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A small round picture-only button of a panel's toolbar; its tip is built only while hovered.
ToolButton {
    id: act

    required property string picture
    required property string glyphs
    property bool shown: true
    property string hint: text

    visible: shown
    display: AbstractButton.IconOnly
    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    opacity: enabled ? 0.7 : 0.3
    icon.width: 18
    icon.height: 18
    icon.source: glyphs === "" ? "" : glyphs + "/" + picture + ".svg"
    hoverEnabled: true
    // A press answers the tip's question: no tip until the pointer has left, which would otherwise
    // stand over the first entries of the menu the press opened.
    property bool pressedHere: false
    onPressed: pressedHere = true
    onHoveredChanged: if (!hovered) pressedHere = false
    Accessible.name: hint

    contentItem: Item {
        Glyph {
            width: 18
            height: 18
            anchors.centerIn: parent
            source: act.icon.source
            color: act.Material.foreground
        }
    }

    background: Item {
        implicitWidth: 40
        implicitHeight: 40
        Rectangle {
            readonly property color fg: act.Material.foreground
            width: 32
            height: 32
            radius: 16
            anchors.centerIn: parent
            color: act.pressed ? Qt.rgba(fg.r, fg.g, fg.b, 0.16)
                               : act.hovered ? Qt.rgba(fg.r, fg.g, fg.b, 0.10) : "transparent"
        }
    }

    Loader {
        objectName: "tipLoader"
        active: act.hovered && act.hint !== "" && !act.pressedHere
        sourceComponent: Hint {
            owner: act
            text: act.hint
            visible: true
        }
    }
}
