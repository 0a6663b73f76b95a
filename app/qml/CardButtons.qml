import QtQuick
import QtQuick.Layouts
import QtQuick.Controls

// The foot of every card: Save, Cancel and Delete, equally wide; Delete only for a record that exists.
RowLayout {
    id: row

    property bool canSave: false
    property bool removable: true

    signal save()
    signal cancel()
    signal remove()

    spacing: 8

    Button {
        objectName: "cardSave"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        highlighted: true
        enabled: row.canSave
        text: qsTr("Save")
        onClicked: row.save()
    }
    Button {
        objectName: "cardCancel"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTr("Cancel")
        onClicked: row.cancel()
    }
    Button {
        objectName: "cardDelete"
        visible: row.removable
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTr("Delete")
        onClicked: row.remove()
    }
}
