import QtQuick
import Tovalin

// The recordings window's way to the library's web pages. The window reads it and never draws it:
// its library menu lists it while the local API is on with a port. The browser gets an address with a
// one-time code, since it cannot carry the API's token.
RowButton {
    id: act

    required property var page
    readonly property bool offered: settings.apiEnabled && settings.apiPort > 0

    glyph: "globe"
    glyphs: page.glyphs
    box: page.controlTarget
    target: page.controlTarget
    circle: page.controlCircle
    pictureSize: page.rowGlyph
    text: qsTr("Open in a browser")

    onClicked: desktop.openApiPage(settings.pagesAddress(), settings.apiPort)
}
