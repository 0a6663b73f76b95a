import QtQuick
import Tovalin

// A round glyph button sized as the recordings window sizes its controls.
RowButton {
    required property Item body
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
