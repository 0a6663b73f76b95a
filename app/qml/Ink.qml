pragma Singleton
import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style

// Colours for letters, one shade per theme, each at least 4.5:1 on its theme's page. Callers pass the
// Material.theme of their own item: a singleton stands in no item tree and cannot read it.
QtObject {
    function dark(theme) {
        return theme === Material.Dark
    }
    function good(theme) {
        return Material.color(Material.Green, dark(theme) ? Material.Shade200 : Material.Shade800)
    }
    // Amber 900 is 2.72:1 on the light page; taken down until it passes, so it stays amber.
    function warn(theme) {
        if (dark(theme))
            return Material.color(Material.Amber)
        // Qt.darker answers in HSV; the meanings are RGB colours of whole 8-bit channels.
        const taken = Qt.darker(Material.color(Material.Amber, Material.Shade900), 1.4)
        return Qt.rgba(Math.round(taken.r * 255) / 255, Math.round(taken.g * 255) / 255,
                       Math.round(taken.b * 255) / 255, 1)
    }
    function bad(theme) {
        return Material.color(Material.Red, dark(theme) ? Material.Shade300 : Material.Shade800)
    }
    function info(theme) {
        return Material.color(Material.Blue, dark(theme) ? Material.Shade300 : Material.Shade800)
    }
    function muted(theme) {
        return Material.color(Material.Grey, dark(theme) ? Material.Shade400 : Material.Shade700)
    }
}
