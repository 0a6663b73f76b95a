import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// Until the SIP stack is up nothing under it can be used; if it never starts, it says why, and the
// settings (where a line is added or mended) and the way out stay in reach on it.
Rectangle {
    id: veil
    objectName: "veil"
    required property var phone
    visible: !startup.ready
    color: Qt.alpha(veil.Material.background, 0.82)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: startup.problem === ""
            visible: running
        }
        Label {
            objectName: "veilText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: startup.problem === ""
                  ? qsTr("Starting…")
                  : qsTr("The sound and SIP stack would not start, so this phone cannot place calls: %1")
                        .arg(startup.problem)
            color: startup.problem === "" ? veil.Material.foreground : Ink.bad(veil.Material.theme)
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: startup.problem !== ""
            spacing: 8
            Button {
                objectName: "veilSettings"
                text: qsTr("Settings")
                onClicked: veil.phone.showSettings()
            }
            Button {
                objectName: "veilQuit"
                text: qsTr("Quit")
                flat: true
                onClicked: veil.phone.quitApplication()
            }
        }
    }
}
