import QtQuick
import QtQuick.Controls.Material

// What stands between a modal popup and the window under it. Material dims a dark window with light
// grey, which lights the page up behind the question: here it is darkened in both themes.
Rectangle {
    // The popup this stands behind, whose Material attached values it takes.
    required property QtObject popup

    color: popup.Material.theme === Material.Dark ? Qt.rgba(0, 0, 0, 0.6) : popup.Material.backgroundDimColor
    Behavior on opacity { NumberAnimation { duration: 150 } }
}
