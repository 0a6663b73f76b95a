import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// The capture in the strip along a screen edge: the dot, the length and the key; no name, no picture.
RowLayout {
    id: mini
    objectName: "captureBar"

    required property var page
    property int seconds: 0

    visible: settings.captureAvailable && settings.captureEnabled
    spacing: 4

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: settings.captureRunning && mini.visible
        onTriggered: mini.seconds = settings.captureElapsedSeconds()
    }

    ToolSeparator {
        Layout.fillHeight: true
        padding: 2
    }
    PulsingDot { objectName: "dot" }
    Label {
        objectName: "length"
        Layout.alignment: Qt.AlignVCenter
        font.pixelSize: 12
        opacity: 0.75
        textFormat: Text.PlainText
        visible: settings.captureRunning
        text: mini.page.elapsed(mini.seconds * 1000)
    }
    RecordKey {
        hint: settings.captureRunning ? qsTr("Recording %1 — press to stop").arg(settings.captureWhat)
                                      : qsTr("Record a conversation happening in another application")
    }
}
