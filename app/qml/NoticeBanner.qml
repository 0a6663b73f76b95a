import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// A small window of the program's own in the corner by the notification area, about something that
// wants an answer. It is never a transient of the phone (showing it would bring the phone along),
// never takes the keyboard and blocks no other window, so a person can answer it whatever else is
// open. Users write their buttons as children; they stand in a column, so a third one makes the
// notice taller, never wider.
Window {
    id: notice

    property string heading: ""
    property string name: ""
    property bool darkWanted: false
    default property alias actions: actionColumn.data
    readonly property alias frame: frame

    signal pressed()

    width: 340
    // Two pixels more than the frame, so that its border's bottom row survives rounding.
    height: Math.ceil(frame.implicitHeight) + 2
    transientParent: null
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    modality: Qt.NonModal
    color: "transparent"
    visible: false
    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"

    Rectangle {
        id: frame
        objectName: "noticeFrame"
        anchors.fill: parent
        anchors.margins: 1
        implicitHeight: column.implicitHeight + 24
        radius: 12
        color: notice.Material.background
        border.width: 1
        // The one border of the product's windows: a frameless window over a light desktop has
        // nothing else to say where it ends.
        border.color: Material.color(Material.Grey, notice.darkWanted ? Material.Shade700 : Material.Shade300)

        MouseArea {
            anchors.fill: parent
            onClicked: notice.pressed()
        }

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 8

            Label {
                objectName: "noticeHeading"
                Layout.fillWidth: true
                visible: notice.heading !== ""
                text: notice.heading
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
                elide: Text.ElideRight
            }
            Label {
                objectName: "noticeName"
                Layout.fillWidth: true
                visible: notice.name !== ""
                text: notice.name
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
            }
            ColumnLayout {
                id: actionColumn
                Layout.fillWidth: true
                // As wide as the notice even when no action fills the width, so that a row can stand
                // at the right: a layout otherwise grows no wider than its widest child.
                Layout.maximumWidth: Infinity
                spacing: 8
            }
        }
    }
}
