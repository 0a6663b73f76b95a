import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style

// The buttons at the right-hand end of a list row, on an opaque coat of the row's own colour with a
// fading left edge, so that nothing in the row moves when the pointer arrives. Also what the row's
// context menu mirrors.
Item {
    id: acts

    property bool over: false
    property bool picked: false
    property int fade: 28
    default property alias content: inner.data

    // The style's own tints laid over the background in the order the row paints them.
    readonly property color coat: {
        let colour = Material.background
        if (picked)
            colour = laidOver(Material.listHighlightColor, colour)
        if (over)
            colour = laidOver(Material.rippleColor, colour)
        return colour
    }

    function laidOver(top, bottom) {
        return Qt.rgba(top.r * top.a + bottom.r * (1 - top.a),
                       top.g * top.a + bottom.g * (1 - top.a),
                       top.b * top.a + bottom.b * (1 - top.a), 1)
    }

    // Asked when a menu opens, not bound: what a row offers depends on the row and the pointer.
    function offered() {
        const found = []
        const children = inner.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.visible && child.text !== undefined && child.text !== null && child.text !== "")
                found.push(child)
        }
        return found
    }

    z: 1
    implicitWidth: fade + inner.implicitWidth
    implicitHeight: inner.implicitHeight

    // A hair short of opaque: the software scene graph never repaints the place a node left when
    // the node now lies wholly under an opaque rectangle, and the row's old words stayed on screen.
    Rectangle {
        x: acts.fade
        width: Math.max(0, acts.width - acts.fade)
        height: acts.height
        color: Qt.rgba(acts.coat.r, acts.coat.g, acts.coat.b, 254 / 255)
    }
    // The transparent end is the coat at alpha 0: "transparent" is black, a grey smear on light.
    Rectangle {
        width: acts.fade
        height: acts.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(acts.coat.r, acts.coat.g, acts.coat.b, 0) }
            GradientStop { position: 1; color: acts.coat }
        }
    }
    Row {
        id: inner
        x: acts.fade
        spacing: 0
    }
}
