pragma Singleton
import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style

// Colours for shapes (drawings, lamps, dots, fills), each at least 3:1 on both pages and under white.
// No amber clears 3:1 on both pages, so warn alone follows the theme.
QtObject {
    readonly property color good: Material.color(Material.Green, Material.Shade700)
    readonly property color bad: Material.color(Material.Red, Material.Shade600)
    readonly property color info: Material.color(Material.Blue, Material.Shade700)
    readonly property color muted: Material.color(Material.Grey, Material.Shade600)

    function warn(theme) {
        return Ink.warn(theme)
    }
}
