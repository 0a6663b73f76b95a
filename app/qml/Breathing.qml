import QtQuick

// Breathes an item's opacity down to `faintest` and back once a period, in fifteen steps a second:
// a slow pulse looks as smooth to the eye, where an animation draws every frame the screen can show.
// It breathes only while it is wanted and the item is on screen, and leaves the item whole when it stops.
Timer {
    id: breath

    required property Item target
    property bool wanted: false
    property real faintest: 0.35
    property int period: 1800
    property double began: 0
    readonly property bool onScreen: target.visible && target.Window.window !== null
                                     && target.Window.visibility !== Window.Hidden
                                     && target.Window.visibility !== Window.Minimized

    interval: 66
    repeat: true
    running: wanted && onScreen
    onRunningChanged: {
        began = Date.now()
        target.opacity = 1
    }
    onTriggered: {
        const phase = ((Date.now() - began) % period) / period
        target.opacity = 1 - (1 - faintest) * (1 - Math.abs(1 - 2 * phase))
    }
}
