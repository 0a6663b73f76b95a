import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// Stands while the main window is built under it: a picture and a turning indicator, no words, in
// the phone's own theme so a dark phone is not preceded by the desktop's white.
Window {
    id: splash

    readonly property bool darkWanted: typeof settings !== "undefined" && settings !== null && settings.darkWanted === true

    width: 260
    height: 180
    x: Screen.virtualX + Math.round((Screen.width - width) / 2)
    y: Screen.virtualY + Math.round((Screen.height - height) / 2)
    visible: true
    flags: Qt.SplashScreen
    color: "transparent"
    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"

    // The splash flag draws no border: a grey halfway between the themes stands out on both.
    Rectangle {
        anchors.fill: parent
        color: splash.Material.background
        border.color: "#808080"
        border.width: 1
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/icons/tovalin.svg"
            sourceSize.width: 64
            sourceSize.height: 64
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }
    }
}
