import QtQuick

// Answers the right button at the moment this platform opens context menus: as the button goes down
// (X11, macOS) or as it comes up (Windows), never both. A left press reaches the control underneath.
TapHandler {
    id: press

    signal wanted(point where)

    // Read from the platform's hint where Qt has one; Qt 6.4 has none, and then the press is the answer.
    readonly property bool onRelease: typeof Qt.ContextMenuTrigger !== "undefined"
                                      && Application.styleHints.contextMenuTrigger === Qt.ContextMenuTrigger.Release

    acceptedButtons: Qt.RightButton
    gesturePolicy: TapHandler.DragThreshold
    onPressedChanged: if (pressed && !onRelease) wanted(point.position)
    onTapped: function(eventPoint) { if (press.onRelease) press.wanted(eventPoint.position) }
}
