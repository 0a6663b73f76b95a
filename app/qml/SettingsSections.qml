import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The settings' sections down the left, a rule between groups, the chosen one marked.
Rectangle {
    id: sections
    property var keys: []
    property string current: ""
    signal chosen(string key)
    // As wide as the longest title in the language shown.
    readonly property real wanted: {
        const entries = sectionColumn.children
        let widest = 0
        for (let at = 0; at < entries.length; ++at) {
            if (entries[at].wanted !== undefined)
                widest = Math.max(widest, entries[at].wanted)
        }
        return Math.ceil(widest)
    }
    color: Qt.alpha(sections.Material.foreground, 0.04)

    ScrollView {
        id: sectionList
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        // Material's horizontal bar stands, unseen, over the foot of the view and takes its presses.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: ThinScrollBar {
            parent: sectionList
            x: sectionList.mirrored ? 0 : sectionList.width - width
            height: sectionList.availableHeight
        }

        Column {
            id: sectionColumn
            width: sectionList.availableWidth

            Repeater {
                model: sections.keys
                delegate: Column {
                    id: entry
                    required property string modelData
                    required property int index
                    readonly property bool current: sections.current === modelData
                    readonly property real wanted: row.implicitWidth
                    width: parent.width

                    Item {
                        visible: entry.index > 0 && uiRegistry.groupOf(entry.modelData)
                                 !== uiRegistry.groupOf(sections.keys[entry.index - 1])
                        width: parent.width
                        height: visible ? 17 : 0
                        Rectangle {
                            x: 16
                            width: parent.width - 16 - 12
                            height: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: Qt.alpha(sections.Material.foreground, 0.15)
                        }
                    }
                    ItemDelegate {
                        id: row
                        objectName: "section-" + entry.modelData
                        width: parent.width
                        leftPadding: 16
                        rightPadding: 12
                        topPadding: 12
                        bottomPadding: 12
                        contentItem: Label {
                            text: {
                                void uiRegistry.revision
                                return uiRegistry.titleOf(entry.modelData)
                            }
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            color: entry.current ? row.Material.accent : row.Material.foreground
                            opacity: entry.current ? 1.0 : 0.85
                        }
                        background: Rectangle {
                            color: entry.current ? Qt.alpha(row.Material.accent, 0.12)
                                                 : row.hovered ? Qt.alpha(row.Material.foreground, 0.08)
                                                               : "transparent"
                            Rectangle {
                                visible: entry.current
                                width: 3
                                height: parent.height
                                x: row.mirrored ? 0 : parent.width - width
                                color: row.Material.accent
                            }
                        }
                        onClicked: sections.chosen(entry.modelData)
                    }
                }
            }
        }
    }
}
