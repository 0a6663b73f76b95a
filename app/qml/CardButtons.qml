import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The foot of every card: Save, Cancel and Delete, equally wide; Delete only for a record that exists.
RowLayout {
    id: row

    property bool canSave: false
    property bool removable: true
    // Delete in red letters, where a card says so.
    property bool removeInRed: false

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
        Material.foreground: row.removeInRed ? Material.color(Material.Red) : row.Material.foreground
        text: qsTr("Delete")
        onClicked: row.remove()
    }
}
