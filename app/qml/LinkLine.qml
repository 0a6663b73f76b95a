import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A fixed sentence with one link in it, every part plain text: the words around the link dimmed by
// colour, the link at full strength and opened in the browser through the desktop.
Flow {
    id: line

    // The sentence with %1 where the link stands.
    property string pattern: ""
    property string target: ""
    property string shown: ""
    property color linkColour: Material.accentColor

    readonly property var parts: {
        const at = pattern.indexOf("%1")
        return at < 0 ? [pattern, ""] : [pattern.substring(0, at), pattern.substring(at + 2)]
    }

    Layout.fillWidth: true
    spacing: 0

    Label {
        text: line.parts[0]
        textFormat: Text.PlainText
        color: Qt.alpha(Material.foreground, 0.7)
    }
    Label {
        objectName: "link"
        text: line.shown
        textFormat: Text.PlainText
        color: line.linkColour
        font.underline: true
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: desktop.openSite(line.target)
        }
    }
    Label {
        text: line.parts[1]
        textFormat: Text.PlainText
        color: Qt.alpha(Material.foreground, 0.7)
    }
}
