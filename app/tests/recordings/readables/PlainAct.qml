import QtQuick
import Tovalin

// An act of another plug-in that says nothing about being offered, and counts its presses.
RowButton {
    required property var page
    property int presses: 0
    objectName: "plainAct"
    glyph: "star"
    glyphs: page.glyphs
    text: "Star it"
    onClicked: ++presses
}
