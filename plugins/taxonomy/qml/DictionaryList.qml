import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// One dictionary: its heading, what it is for, its entries with the card that edits one under its row,
// and a new entry's card at the end of its own list.
ColumnLayout {
    id: list

    // The settings window; named so because the card loader already has a property called `page`.
    required property var settingsPage
    required property string kind
    required property string heading
    required property var rows
    required property string hint

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        Label {
            Layout.fillWidth: true
            font.pixelSize: 15
            font.bold: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: list.heading
        }
        RaisedButton {
            objectName: "add-" + list.kind
            visible: !taxonomy.editing
            text: qsTr("Add")
            onClicked: taxonomy.add(list.kind)
        }
    }

    Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: list.hint
    }

    ColumnLayout {
        id: entries
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: list.rows
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                readonly property bool open: taxonomy.editing && taxonomy.editingId === modelData.id
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    objectName: "entry-" + entry.modelData.code
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: taxonomy.editingId === entry.modelData.id
                    onClicked: {
                        if (taxonomy.editing && taxonomy.editingId === entry.modelData.id)
                            taxonomy.cancel()
                        else
                            taxonomy.edit(entry.modelData.id)
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "title"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                opacity: entry.modelData.retired ? 0.5 : 1.0
                                text: entry.modelData.title
                            }
                            Label {
                                objectName: "detail"
                                Layout.fillWidth: true
                                font.pixelSize: 12
                                opacity: 0.6
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: entry.modelData.description
                                      ? entry.modelData.code + " · " + entry.modelData.description
                                      : entry.modelData.code
                            }
                        }
                        Label {
                            objectName: "high"
                            visible: entry.modelData.severity === "high"
                            font.pixelSize: 12
                            opacity: 0.8
                            color: Ink.bad(Material.theme)
                            textFormat: Text.PlainText
                            text: qsTr("high")
                        }
                        Label {
                            objectName: "deleted"
                            visible: entry.modelData.retired === true
                            font.pixelSize: 12
                            opacity: 0.6
                            textFormat: Text.PlainText
                            text: qsTr("deleted")
                        }
                    }
                }

                CardLoader {
                    objectName: "entryCard"
                    settingsPage: list.settingsPage
                    card: list.settingsPage.taxonomyCard
                    about: taxonomy
                    shows: entry
                    active: entry.open
                }
            }
        }
    }

    // The scroller is reached through the settings window handed in, never by a name of its file.
    RaisedButton {
        objectName: "addAtTheFoot-" + list.kind
        Layout.fillWidth: true
        visible: !taxonomy.editing && list.settingsPage.scroller !== null
                 && entries.implicitHeight > list.settingsPage.scroller.height - 140
        text: qsTr("Add")
        onClicked: taxonomy.add(list.kind)
    }

    // A new entry has no row yet: its card stands at the end of its own list, and only there.
    CardLoader {
        objectName: "newEntryCard-" + list.kind
        settingsPage: list.settingsPage
        card: list.settingsPage.taxonomyCard
        about: taxonomy
        active: taxonomy.editing && taxonomy.editingId === "" && taxonomy.editingKind === list.kind
    }
}
