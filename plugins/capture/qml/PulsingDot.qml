import QtQuick
import QtQuick.Layouts
import Tovalin

// The red dot of a recording in the strip and the bar: it breathes while a file is being written.
Rectangle {
    id: dot
    Layout.alignment: Qt.AlignVCenter
    implicitWidth: 8
    implicitHeight: 8
    radius: 4
    color: Mark.bad
    visible: settings.captureRunning

    SequentialAnimation on opacity {
        running: settings.captureRunning
        loops: Animation.Infinite
        NumberAnimation { from: 1.0; to: 0.35; duration: 900 }
        NumberAnimation { from: 0.35; to: 1.0; duration: 900 }
    }
}
