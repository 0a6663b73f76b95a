import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The question whether to record a conversation heard in another application. A press on the notice
// itself is Not now: the one gesture that cannot mean Record.
NoticeBanner {
    id: capture

    property string what: ""
    // The application's own identity, so that an answer finds it again; never shown.
    property string process: ""

    signal recorded()
    signal declined()
    signal always()

    heading: qsTr("A conversation was heard")
    name: what
    onPressed: declined()

    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: 8
        Button {
            objectName: "notNowButton"
            text: qsTr("Not now")
            flat: true
            focusPolicy: Qt.NoFocus
            onClicked: capture.declined()
        }
        Button {
            id: record
            objectName: "recordButton"
            text: qsTr("Record")
            highlighted: true
            focusPolicy: Qt.NoFocus
            background: Rectangle {
                radius: 4
                color: record.down ? Qt.darker(record.Material.accent, 1.2) : record.Material.accent
            }
            onClicked: capture.recorded()
        }
    }
    Button {
        objectName: "alwaysButton"
        Layout.fillWidth: true
        visible: capture.what !== ""
        text: qsTr("Always record this application")
        flat: true
        focusPolicy: Qt.NoFocus
        onClicked: capture.always()
    }
}
