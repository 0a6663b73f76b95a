import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.impl

// The foot of every card: Save, Cancel and Delete, equally wide; Delete only for a record that exists.
RowLayout {
    id: row

    property bool canSave: false
    property bool removable: true

    signal save()
    signal cancel()
    signal remove()

    spacing: 8

    // The style draws a raised button's face through a shader effect, which the software renderer
    // leaves out, leaving Save's white letters on the page: the face is a plain one here, drawn the
    // same by every renderer, in the style's colours for each state.
    component CardButton: Button {
        id: button
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        // White on the dark theme's light accent is hard to read; black is what reads on it.
        contentItem: IconLabel {
            spacing: button.spacing
            mirrored: button.mirrored
            display: button.display
            text: button.text
            font: button.font
            color: !button.enabled ? button.Material.hintTextColor
                                   : !button.highlighted ? button.Material.foreground
                                                         : button.Material.theme === Material.Dark ? "#de000000"
                                                                                                  : "#ffffff"
        }
        background: Rectangle {
            implicitWidth: 64
            implicitHeight: button.Material.buttonHeight
            radius: 2
            color: !button.enabled ? button.Material.buttonDisabledColor
                                   : button.highlighted ? button.Material.highlightedButtonColor
                                                        : button.Material.buttonColor
            Ripple {
                clipRadius: 2
                width: parent.width
                height: parent.height
                pressed: button.pressed
                anchor: button
                active: button.enabled && (button.down || button.visualFocus || button.hovered)
                color: button.Material.rippleColor
            }
        }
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
