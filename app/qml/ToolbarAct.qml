import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// One way into one window: words beside a drawing on a pill, a red dot on the drawing while
// something waits behind it. The row that holds it reads `offered` and hides its loader.
ToolButton {
    id: act

    property bool offered: true
    property bool marked: false

    readonly property color ink: !enabled ? Material.hintTextColor
                                          : checked || highlighted ? Material.accent : Material.foreground

    display: AbstractButton.TextBesideIcon
    icon.width: 18
    icon.height: 18
    spacing: 6
    implicitHeight: 34
    Layout.alignment: Qt.AlignVCenter
    topPadding: 0
    bottomPadding: 0
    leftPadding: 10
    rightPadding: 10
    font.pixelSize: 13
    hoverEnabled: true
    Accessible.name: text

    // Plain words: a rich-text label in a button crashed Qt with an <img> in it.
    contentItem: Item {
        implicitWidth: picture.width + act.spacing + words.implicitWidth
        implicitHeight: Math.max(picture.height, words.implicitHeight)

        Glyph {
            id: picture
            width: act.icon.width
            height: act.icon.height
            anchors.verticalCenter: parent.verticalCenter
            source: act.icon.source
            color: act.ink
        }
        Label {
            id: words
            x: picture.width + act.spacing
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: act.text
            textFormat: Text.PlainText
            font: act.font
            color: act.ink
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        implicitHeight: 34
        radius: height / 2
        readonly property color fg: act.Material.foreground
        color: act.pressed ? Qt.rgba(fg.r, fg.g, fg.b, 0.16)
                           : act.hovered ? Qt.rgba(fg.r, fg.g, fg.b, 0.08) : "transparent"
    }

    // Placed off the content, so a missed call arriving does not change the width and re-wrap the row.
    Rectangle {
        objectName: "badge"
        visible: act.marked
        x: act.leftPadding + act.icon.width - 3
        y: (act.height - act.icon.height) / 2 - 2
        width: 7
        height: 7
        radius: width / 2
        color: Mark.bad
    }
}
