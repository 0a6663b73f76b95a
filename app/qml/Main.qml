import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The main window, until the dialler and the call views stand in it: it says whether the phone can
// place calls, and a link handed to this copy lands in the dial field (never dialled by itself).
ApplicationWindow {
    id: window

    property bool quitting: false

    width: 420
    height: 640
    visible: !startsHidden
    title: "Tovalin"
    Material.background: Material.theme === Material.Dark ? "#1e1e1e" : "#ffffff"

    onClosing: Qt.quit()

    Connections {
        target: instance
        function onShowRequested() {
            window.show()
            window.raise()
            window.requestActivate()
        }
        function onDialRequested(link) {
            dialField.text = link
            window.show()
            window.raise()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        TextField {
            id: dialField
            objectName: "dialField"
            Layout.fillWidth: true
            placeholderText: qsTr("Number or address")
        }

        Label {
            objectName: "startupLine"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: startup.ready ? qsTr("Ready.")
                                : startup.problem !== ""
                                  ? qsTr("The sound and SIP stack would not start, so this phone cannot place calls: ") + startup.problem
                                  : qsTr("Starting…")
        }

        Item { Layout.fillHeight: true }
    }
}
