import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The keys beside the phone's column (a strip of one column) or under the dialler (a band of several):
// each dials its number with one press, and a key that watches its line shows the line's lamp. The
// panel declares its own size from counts, because the window adds up its side slot and knows nothing
// of keys, and nothing here reads the panel's own geometry.
Item {
    id: keyPanel
    objectName: "keyPanel"

    required property var page
    readonly property bool strip: page.keyColumns === 0
    readonly property int columns: Math.max(1, page.keyColumns)
    readonly property int rows: Math.ceil(buttons.panel.length / columns)

    visible: buttons.any
    implicitWidth: buttons.any && strip ? page.keyStripWidth : 0
    // A phone with thirty keys does not become a phone that is all keys: the band scrolls instead.
    implicitHeight: !buttons.any || strip ? 0 : Math.min(rows, page.keyBandRows) * 30 + 4

    Rectangle {
        objectName: "rule"
        color: Qt.alpha(Material.foreground, 0.12)
        x: 0
        y: 0
        width: keyPanel.strip ? 1 : parent.width
        height: keyPanel.strip ? parent.height : 1
        visible: keyPanel.strip || keyPanel.page.keysNeedARule
    }

    GridView {
        id: keys
        objectName: "keys"
        anchors.fill: parent
        anchors.leftMargin: keyPanel.strip ? 1 : 0
        anchors.topMargin: keyPanel.strip ? 8 : 3
        clip: true
        // Counted rather than listed: the list is a fresh value whenever a lamp changes, and a key
        // must not be built again (its tip, its pulse) for that.
        model: buttons.panel.length
        cellWidth: Math.floor(width / keyPanel.columns)
        cellHeight: keyPanel.strip ? 44 : 30
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThinScrollBar {}

        delegate: ItemDelegate {
            id: key
            required property int index
            readonly property var modelData: buttons.panel[index] || ({})
            objectName: "key-" + modelData.id
            width: keys.cellWidth
            height: keys.cellHeight
            hoverEnabled: true
            padding: 0
            leftPadding: 10
            rightPadding: 6
            Accessible.name: modelData.label
            onClicked: buttons.dial(modelData.id)

            contentItem: RowLayout {
                spacing: 8
                Item {
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                    Layout.alignment: Qt.AlignVCenter
                    Rectangle {
                        id: lamp
                        objectName: "lamp"
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        visible: key.modelData.watched === true
                        color: keyPanel.page.lampColour(key.modelData.state)
                        // Ringing is the one state worth catching from the corner of an eye; the pulse is
                        // gentle because the window is open all day, and always ends its cycle.
                        Breathing {
                            target: lamp
                            wanted: key.modelData.state === ButtonsViewModel.Ringing
                            period: 1000
                        }
                    }
                    // A grey circle would say that a line nobody asked about is unknown.
                    Glyph {
                        objectName: "callGlyph"
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        visible: key.modelData.watched !== true
                        source: keyPanel.page.glyph("call")
                        opacity: 0.45
                    }
                }
                Label {
                    objectName: "label"
                    Layout.fillWidth: true
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: key.modelData.label
                }
            }

            Hint {
                owner: key
                visible: key.hovered
                text: keyPanel.page.keyHint(key.modelData)
            }
        }
    }
}
