import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style

// The one offer of an applications-menu entry to a phone that runs as a single file. Every way out
// answers once; the corner answers no, since the Startup page can undo either answer.
QuestionWindow {
    id: offer

    signal answered(bool wanted)

    title: qsTr("Add to the menu?")
    width: 460
    minimumWidth: 380
    height: Math.min(content.implicitHeight + 24, screen ? screen.height - 96 : 420) // qmllint disable type
    minimumHeight: 200

    onCornered: answered(false)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTr("This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("You can change this later in Settings, under Startup.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }
        Item {
            Layout.fillHeight: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            WideAct {
                objectName: "add"
                Layout.fillWidth: true
                text: qsTr("Add")
                onClicked: {
                    offer.answered(true)
                    offer.away()
                }
            }
            Button {
                objectName: "cancel"
                Layout.fillWidth: true
                flat: true
                text: qsTranslate("QPlatformTheme", "Cancel")
                onClicked: {
                    offer.answered(false)
                    offer.away()
                }
            }
        }
    }
}
