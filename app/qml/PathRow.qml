import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// One line naming a file or a command: a caption, the file's size, and the path, which one click puts
// on the clipboard. What is shown and what is copied are the same string.
ColumnLayout {
    id: row

    // The settings page drawn on, which offers logSizeText(bytes).
    required property QtObject settingsPage
    required property string caption
    required property string path
    property real bytes: -1
    readonly property string shown: settings.readablePath(path)

    Layout.fillWidth: true
    spacing: 2

    RowLayout {
        Layout.fillWidth: true
        Label {
            text: row.caption
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.6
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            objectName: "size"
            visible: row.bytes >= 0
            text: row.bytes >= 0 ? row.settingsPage.logSizeText(row.bytes) : "" // qmllint disable type
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.6
        }
    }
    Label {
        id: where
        objectName: "path"
        Layout.fillWidth: true
        text: row.shown
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 13
        wrapMode: Text.WrapAnywhere

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: {
                settings.copyToClipboard(row.shown)
                copied.close()
                copied.open()
            }
        }
        // On the path itself, not at the pointer: it says which of several lines was copied.
        ToolTip {
            id: copied
            objectName: "copiedTip"
            //: Said after a click on a file's path put it on the clipboard
            text: qsTr("The path is on the clipboard")
            timeout: 2000
            contentItem: Text {
                text: copied.text
                textFormat: Text.PlainText
                font: copied.font
                color: copied.Material.foreground
            }
        }
    }
}
