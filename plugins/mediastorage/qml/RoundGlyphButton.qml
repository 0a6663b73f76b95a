import QtQuick
import Tovalin

// A round glyph button sized as the recordings window sizes its controls.
RowButton {
    // The recordings body, read by name: typed as it, the body and its parts would name each other.
    required property var body
    property string picture: ""
    property string hint: ""
    glyph: picture
    text: hint
    glyphs: body.glyphs
    box: body.controlTarget
    target: body.controlTarget
    circle: body.controlCircle
    pictureSize: body.rowGlyph
}
