import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The main window's members the notices, dialogs and windows read, with the main window's values for
// the "windows" arrangement, until the window itself stands. It counts what they ask of it.
ApplicationWindow {
    id: phone

    property bool quitting: false
    // The "windows" arrangement unless a test says otherwise.
    property bool isTheBar: false
    property bool hasNoWindow: false
    property bool darkWanted: false
    readonly property int fieldHeight: 56
    readonly property int cardButtonHeight: 44
    readonly property int cardButtonPad: 12
    readonly property int cardGlyphSize: 20
    property int dialogPad: 24
    property int dialogTitleSize: 24
    readonly property string clearGlyph: "\u2715"
    readonly property string expandGlyph: "\u25be"
    readonly property string collapseGlyph: "\u25b4"
    property int shownTimes: 0

    function glyph(name) { return settings.glyphSet + "/" + name + ".svg" }
    function showTheWindow() {
        ++shownTimes
        show()
        raise()
        requestActivate()
    }

    title: "Tovalin"
    width: 420
    height: 640
    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"
}
