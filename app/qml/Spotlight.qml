import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style

// A ring that singles out one control by its objectName, waiting for it to exist, pulsing three
// times round it and following it while the page scrolls.
Item {
    id: spot

    property Item inside: null
    property int attempts: 10
    property int interval: 80
    property real tracks: 0
    signal found(var what)

    property string wanted: ""
    property int tries: 0
    property Item target: null
    readonly property bool looking: look.running

    function reveal(name) {
        clear()
        wanted = name === null || name === undefined ? "" : name
        tries = 0
        if (wanted !== "")
            look.restart()
    }

    function clear() {
        look.stop()
        pulse.stop()
        target = null
        ring.opacity = 0
    }

    Timer {
        id: look
        interval: spot.interval
        repeat: true
        onTriggered: {
            spot.tries += 1
            const item = ItemsCalled.under(spot.inside, spot.wanted)
            if (item && item.width > 0 && item.height > 0) {
                stop()
                spot.target = item
                spot.found(item)
                pulse.restart()
            } else if (spot.tries >= spot.attempts) {
                stop()
            }
        }
    }

    Rectangle {
        id: ring
        objectName: "ring"
        // A mapping call records no dependency: tracks, the size and the target are what move it.
        readonly property rect place: {
            void spot.tracks
            void spot.width
            void spot.height
            if (!spot.target)
                return Qt.rect(0, 0, 0, 0)
            const at = spot.target.mapToItem(spot, 0, 0)
            return Qt.rect(at.x - 6, at.y - 6, spot.target.width + 12, spot.target.height + 12)
        }
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        color: "transparent"
        border.width: 2
        border.color: Material.accentColor
        radius: 8
        opacity: 0
        visible: spot.target !== null && opacity > 0
        enabled: false
    }

    SequentialAnimation {
        id: pulse
        NumberAnimation { target: ring; property: "opacity"; from: 0; to: 1; duration: 180 }
        NumberAnimation { target: ring; property: "opacity"; to: 0.15; duration: 320 }
        NumberAnimation { target: ring; property: "opacity"; to: 1; duration: 180 }
        NumberAnimation { target: ring; property: "opacity"; to: 0.15; duration: 320 }
        NumberAnimation { target: ring; property: "opacity"; to: 1; duration: 180 }
        NumberAnimation { target: ring; property: "opacity"; to: 0.15; duration: 320 }
        PropertyAction { target: ring; property: "opacity"; value: 0 }
    }
}
