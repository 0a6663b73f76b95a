import QtQuick

// The grip between two areas: reports the height asked for and clamps nothing but the floor of 1,
// since nought means nobody has chosen.
Item {
    id: grip

    required property real sizeNow
    required property color hairline
    signal moved(real size)

    property real began: 0

    implicitHeight: 9

    Rectangle {
        width: grip.width
        height: 1
        y: (grip.height - height) / 2
        color: grip.hairline
    }
    HoverHandler {
        cursorShape: Qt.SizeVerCursor
    }
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        cursorShape: Qt.SizeVerCursor
        // Measured against the height at the start: a drag against the height it changes would
        // chase its own movement.
        onActiveChanged: if (active) grip.began = grip.sizeNow
        onTranslationChanged: if (active) grip.moved(Math.max(1, grip.began + translation.y))
    }
}
