import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// A section of phone buttons as an interface plug-in draws it: a row per button, its card under the
// open row, a new one's card at the end of a long list; and a new account's card after it.
ColumnLayout {
    id: rows
    required property var page
    spacing: 0

    Repeater {
        model: buttons.buttons
        delegate: ColumnLayout {
            id: entry
            required property var modelData
            Layout.fillWidth: true
            spacing: 0
            ItemDelegate {
                id: row
                objectName: "row-" + entry.modelData.id
                Layout.fillWidth: true
                contentItem: RowLayout {
                    Rectangle {
                        visible: entry.modelData.watched
                        width: 10
                        height: 10
                        radius: 5
                        color: rows.page.lampColour(entry.modelData.state)
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        textFormat: Text.PlainText
                    }
                    Label {
                        objectName: "detail"
                        text: rows.page.keyDetail(entry.modelData)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        opacity: 0.6
                    }
                }
                onClicked: buttons.select(entry.modelData.id)
            }
            CardLoader {
                settingsPage: rows.page
                card: rows.page.keyCard
                shows: row
                active: buttons.editing && !buttons.addingNew && buttons.selectedId === entry.modelData.id
            }
        }
    }
    Item { Layout.preferredHeight: 1200 }
    CardLoader {
        objectName: "newCard"
        settingsPage: rows.page
        card: rows.page.keyCard
        active: buttons.addingNew
    }
    CardLoader {
        settingsPage: rows.page
        card: rows.page.accountCard
        active: accounts.addingNew
    }
    Button {
        objectName: "addButton"
        visible: !buttons.editing
        text: "Add"
        onClicked: buttons.addButton()
    }
}
