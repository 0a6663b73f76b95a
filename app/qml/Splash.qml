import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Shown while the main window is built under it.
Window {
    width: 320
    height: 180
    visible: true
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    title: "Tovalin"
    color: Material.background

    Column {
        anchors.centerIn: parent
        spacing: 16
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tovalin"
            textFormat: Text.PlainText
            font.pixelSize: 24
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }
    }
}
