import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The round key of the strip and the bar that starts and stops a recording of another application. The
// results of both calls are not read: what changed arrives as the capture's state.
StripKey {
    objectName: "recordKey"
    enabled: settings.captureAvailable && settings.captureEnabled
    drawing: settings.captureRunning ? "record-stop" : "record"
    marked: settings.captureRunning
    tint: settings.captureRunning ? Mark.bad : Material.foreground
    onPressedHere: {
        if (settings.captureRunning)
            settings.stopRecordingHere()
        else
            settings.startRecordingHere(qsTr("Another application"))
    }
}
