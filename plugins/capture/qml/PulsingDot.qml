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

    Breathing {
        target: dot
        wanted: settings.captureRunning
    }
}
