import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The one menu entry: a drawing, the word, the platform's shortcut text at the end, and a dot while
// something waits behind it. Its width is arithmetic that answers at once: the menu reads it the
// moment before it opens, when a layout would not yet know its own.
MenuItem {
    id: entry

    property int standardKey: StandardKey.UnknownKey
    property string picture: ""
    property bool marked: false
    // Whether the entry stands in the menu now. Said here rather than through `visible`, which reads
    // false for every entry of a menu that is not yet showing.
    property bool shown: true
    readonly property string keys: standardKey === StandardKey.UnknownKey ? "" : desktop.shortcutText(standardKey)
    readonly property bool keysShown: keys !== "" && Application.styleHints.showShortcutsInContextMenus
    readonly property color ink: enabled ? Material.foreground : Material.hintTextColor

    horizontalPadding: 12
    verticalPadding: 6
    implicitHeight: 32
    visible: shown
    height: shown ? implicitHeight : 0

    contentItem: Item {
        implicitWidth: 18 + 8 + words.implicitWidth + (entry.keysShown ? shortcut.implicitWidth + 24 : 0)
        implicitHeight: Math.max(words.implicitHeight, shortcut.implicitHeight)

        Glyph {
            id: drawing
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            source: entry.picture
            color: entry.ink
            opacity: entry.enabled ? 0.8 : 0.5
        }
        Rectangle {
            visible: entry.marked
            x: drawing.x + drawing.width - 3
            y: drawing.y - 2
            width: 7
            height: 7
            radius: width / 2
            color: Mark.bad
        }
        Label {
            id: words
            x: 26
            width: parent.width - x - (entry.keysShown ? shortcut.implicitWidth + 24 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: entry.ink
            elide: Text.ElideRight
        }
        Label {
            id: shortcut
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.keysShown
            text: entry.keys
            textFormat: Text.PlainText
            color: entry.Material.hintTextColor
            font.pixelSize: 12
        }
    }
}
