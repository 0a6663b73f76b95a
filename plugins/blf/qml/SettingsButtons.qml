import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The keys of the panel in their order: one row each with its lamp, its words and the arrows that move
// it; the card that edits one opens under its row, a new one's at the end. Nothing typed in a card
// reaches the panel or the switch before Save.
ColumnLayout {
    id: section
    objectName: "buttonsSection"

    required property var page

    spacing: 12

    component OrderButton: Button {
        flat: true
        focusPolicy: Qt.NoFocus
        implicitWidth: 30
        implicitHeight: 30
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        Layout.alignment: Qt.AlignVCenter
        padding: 0
        topInset: 0
        bottomInset: 0
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: qsTr("Buttons")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            elide: Text.ElideRight
        }
        // A second key started while a card is being filled in would throw away what is in the card.
        RaisedButton {
            objectName: "theWayIn"
            visible: !buttons.editing
            text: qsTr("Add")
            onClicked: buttons.addButton()
        }
    }

    Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.")
    }

    Label {
        objectName: "noButtons"
        Layout.fillWidth: true
        visible: buttons.buttons.length === 0 && !buttons.addingNew
        font.pixelSize: 13
        opacity: 0.7
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("No buttons yet. Add one, and a panel appears beside the dialler.")
    }

    ColumnLayout {
        id: keysColumn
        objectName: "keysColumn"
        Layout.fillWidth: true
        spacing: 0

        // Counted rather than listed: the list is a fresh value whenever a lamp changes, and a card
        // open under a row must not be built again for that.
        Repeater {
            model: buttons.buttons.length
            delegate: ColumnLayout {
                id: keyEntry
                required property int index
                readonly property var modelData: buttons.buttons[index] || ({})
                readonly property bool open: buttons.editing && !buttons.addingNew && buttons.selectedId === modelData.id
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    id: row
                    objectName: "keyRow-" + keyEntry.modelData.id
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: buttons.editing && buttons.selectedId === keyEntry.modelData.id
                    onClicked: {
                        if (keyEntry.open)
                            buttons.cancel()
                        else
                            buttons.select(keyEntry.modelData.id)
                    }

                    contentItem: RowLayout {
                        spacing: 8
                        Rectangle {
                            objectName: "lamp"
                            visible: keyEntry.modelData.watched === true
                            Layout.leftMargin: 6
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: 10
                            implicitHeight: 10
                            radius: 5
                            color: section.page.lampColour(keyEntry.modelData.state)
                        }
                        Label {
                            objectName: "label"
                            Layout.fillWidth: true
                            Layout.leftMargin: keyEntry.modelData.watched === true ? 0 : 22
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: keyEntry.modelData.label
                        }
                        Label {
                            objectName: "detail"
                            font.pixelSize: 12
                            opacity: 0.6
                            textFormat: Text.PlainText
                            text: section.page.keyDetail(keyEntry.modelData)
                        }
                        OrderButton {
                            objectName: "moveUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: keyEntry.index > 0
                            onClicked: buttons.moveButton(keyEntry.modelData.id, -1)
                        }
                        OrderButton {
                            objectName: "moveDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: keyEntry.index < buttons.buttons.length - 1
                            onClicked: buttons.moveButton(keyEntry.modelData.id, 1)
                        }
                    }
                }

                CardLoader {
                    objectName: "keyCardLoader"
                    settingsPage: section.page
                    card: section.page.keyCard
                    shows: keyEntry
                    active: keyEntry.open
                }
            }
        }
    }

    // Measured against the list, not the scroll area's content, which would include this button.
    RaisedButton {
        objectName: "addAtTheFoot"
        Layout.fillWidth: true
        visible: !buttons.editing && section.page.scroller !== null
                 && keysColumn.implicitHeight > section.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: buttons.addButton()
    }

    // A key that does not exist yet has no row: its card stands where its row will be.
    CardLoader {
        objectName: "newKeyCardLoader"
        settingsPage: section.page
        card: section.page.keyCard
        active: buttons.addingNew
    }

    Item { Layout.fillHeight: true }
}
