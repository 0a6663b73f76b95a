import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The one window's list of sections under the column; a press shows the section in the workspace.
Item {
    id: sectionsZone
    objectName: "sectionsZone"
    required property var phone
    // The workspace whose tabs the sections are.
    required property var zones

    Rectangle {
        width: parent.width
        height: 1
        color: Qt.alpha(sectionsZone.Material.foreground, 0.1)
    }
    ListView {
        id: sectionsList
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.leftMargin: sectionsZone.phone.pageAir
        anchors.rightMargin: sectionsZone.phone.pageAir
        clip: true
        model: sectionsZone.phone.sectionsOffered
        ScrollBar.vertical: ThinScrollBar {}
        delegate: ItemDelegate {
            id: sectionRow
            required property var modelData
            readonly property bool open: sectionsZone.zones.showing === modelData.key
            objectName: "section:" + modelData.key
            width: sectionsList.width
            height: 34
            leftPadding: 8
            spacing: 10
            font.pixelSize: 13
            font.bold: open
            text: modelData.label
            icon.source: modelData.glyph !== "" ? sectionsZone.phone.glyph(modelData.glyph) : ""
            icon.width: 18
            icon.height: 18
            contentItem: Row {
                spacing: 10
                Item {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    Image {
                        anchors.fill: parent
                        source: sectionRow.icon.source
                        sourceSize.width: 18
                        sourceSize.height: 18
                    }
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: sectionRow.text
                    font: sectionRow.font
                }
            }
            background: Rectangle {
                radius: 4
                color: sectionRow.open ? Qt.alpha(sectionsZone.Material.accentColor, 0.12)
                       : sectionRow.hovered ? Qt.alpha(sectionsZone.Material.foreground, 0.06) : "transparent"
            }
            Rectangle {
                width: 7
                height: 7
                radius: 3.5
                color: Mark.bad
                x: sectionRow.leftPadding + 18 - 3
                y: (sectionRow.height - 18) / 2 - 2
                visible: {
                    void uiRegistry.markRevision
                    return uiRegistry.marked(sectionRow.modelData.key)
                }
            }
            onClicked: sectionsZone.zones.show(modelData.key)
        }
    }
}
