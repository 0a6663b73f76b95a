import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// Across the top while incoming calls are refused, with the button that turns it off.
Rectangle {
    id: dndBand
    objectName: "dndBand"
    visible: height > 0
    color: Mark.bad

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 6
        spacing: 8

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("Do not disturb — incoming calls are refused")
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 13
            font.bold: true
        }
        ToolButton {
            id: dndOff
            objectName: "dndOff"
            Layout.alignment: Qt.AlignVCenter
            implicitHeight: 24
            topInset: 0
            bottomInset: 0
            topPadding: 0
            bottomPadding: 0
            leftPadding: 10
            rightPadding: 10
            font.pixelSize: 12
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            text: qsTr("Turn off")
            contentItem: Label {
                textFormat: Text.PlainText
                text: dndOff.text
                font: dndOff.font
                color: "white"
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: height / 2
                color: Qt.alpha("white", dndOff.hovered ? 0.18 : 0.10)
            }
            onClicked: calls.toggleDoNotDisturb()
        }
    }
}
