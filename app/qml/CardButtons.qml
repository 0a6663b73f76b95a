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

    component CardButton: RaisedButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    CardButton {
        objectName: "cardSave"
        highlighted: true
        enabled: row.canSave
        text: qsTr("Save")
        onClicked: row.save()
    }
    CardButton {
        objectName: "cardCancel"
        text: qsTr("Cancel")
        onClicked: row.cancel()
    }
    CardButton {
        objectName: "cardDelete"
        visible: row.removable
        text: qsTr("Delete")
        onClicked: row.remove()
    }
}
