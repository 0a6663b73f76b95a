import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The one scroll bar: 6 pixels thick in a muted foreground, shown and hidden by the style's own
// transitions (which animate the opacity, so the opacity carries no binding). With `always` it
// stands before anybody scrolls, where the view holds prose, but never over content that fits.
ScrollBar {
    id: bar

    property bool always: false
    readonly property color quiet: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.28)
    readonly property color awake: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.42)
    readonly property color held: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.58)

    // Read once the view's layout has settled: a list guesses its length from its first rows while it
    // makes them, and one such guess would flash the bar for the style's two and a half seconds.
    property bool overflowing: false
    function settle() {
        overflowing = size > 0 && size < 1.0
    }
    // A timer of the bar's own, not Qt.callLater: a deferred call outlives a bar destroyed meanwhile
    // and then runs on nothing.
    onSizeChanged: settling.restart()
    Timer {
        id: settling
        interval: 0
        onTriggered: bar.settle()
    }
    policy: always && overflowing ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: Math.min(width, height) / 2
        color: bar.pressed ? bar.held : bar.hovered ? bar.awake : bar.quiet
        opacity: 0
    }
    background: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        color: "transparent"
        opacity: 0
    }
}
