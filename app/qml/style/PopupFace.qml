import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The face of a menu, a popup or a dialog: Material's, with its shadow where shaders are drawn and
// a hairline edge where they are not, so a face on a page of its own colour keeps its edge.
Rectangle {
    id: drawn

    // The popup this is the face of, whose Material attached values it takes.
    required property QtObject popup
    readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property color ink: popup.Material.foreground

    radius: 2
    color: popup.Material.dialogColor
    border.width: shaded ? 0 : 1
    border.color: Qt.rgba(ink.r, ink.g, ink.b, 0.12)

    layer.enabled: shaded && popup.Material.elevation > 0
    layer.effect: ElevationEffect {
        elevation: drawn.popup.Material.elevation
    }
}
