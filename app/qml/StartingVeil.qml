import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// Until the SIP stack is up nothing under it can be used; if it never starts, it says why.
Rectangle {
    id: veil
    objectName: "veil"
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
    }
}
