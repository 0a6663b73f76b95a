import QtQuick
import QtQuick.Controls
import Tovalin.Style

// What every text control holds to answer the right button: Undo, Redo, Cut, Copy, Paste, Select all
// (a read-only text offers Copy and Select all), then the text's own entries. What is shown and
// enabled is read off the field, so a field that turns read-only offers the right entries next time.
Item {
    id: textMenu

    property Item field: parent
    property var extra: []
    readonly property bool editable: field !== null && field.readOnly !== undefined && field.readOnly === false // qmllint disable type
    readonly property bool hasSelection: field !== null && field.selectedText !== undefined && field.selectedText !== "" // qmllint disable type
    readonly property bool hasText: field !== null && field.text !== undefined && field.text !== "" // qmllint disable type
    readonly property alias menu: menu

    anchors.fill: parent
    z: 1

    // The field takes the focus first, so that a Paste lands in it and not where the focus was.
    function show() {
        if (field && typeof field.forceActiveFocus === "function")
            field.forceActiveFocus()
        menu.present(null)
    }

    ContextPress {
        onWanted: function(where) {
            menu.pressedAt = textMenu.mapToItem(menu.host, where.x, where.y)
            textMenu.show()
        }
    }

    RightMenu {
        id: menu
        host: textMenu.field ? textMenu.field : textMenu

        TextMenuItem {
            //: The standard word for undoing the last thing typed
            text: qsTr("Undo")
            picture: settings.glyphSet + "/undo.svg"
            standardKey: StandardKey.Undo
            shown: textMenu.editable
            enabled: textMenu.field !== null && textMenu.field.canUndo === true // qmllint disable type
            onTriggered: textMenu.field.undo() // qmllint disable type
        }
        TextMenuItem {
            //: Doing again what Undo undid
            text: qsTr("Redo")
            picture: settings.glyphSet + "/redo.svg"
            standardKey: StandardKey.Redo
            shown: textMenu.editable
            enabled: textMenu.field !== null && textMenu.field.canRedo === true // qmllint disable type
            onTriggered: textMenu.field.redo() // qmllint disable type
        }
        MenuSeparator {
            property bool shown: textMenu.editable
            visible: shown
            height: shown ? implicitHeight : 0
        }
        TextMenuItem {
            //: Take the selected text out onto the clipboard
            text: qsTr("Cut")
            picture: settings.glyphSet + "/cut.svg"
            standardKey: StandardKey.Cut
            shown: textMenu.editable
            enabled: textMenu.hasSelection
            onTriggered: textMenu.field.cut() // qmllint disable type
        }
        TextMenuItem {
            //: Put the selected text on the clipboard, leaving it
            text: qsTr("Copy")
            picture: settings.glyphSet + "/copy.svg"
            standardKey: StandardKey.Copy
            enabled: textMenu.hasSelection
            onTriggered: textMenu.field.copy() // qmllint disable type
        }
        TextMenuItem {
            //: Put the clipboard in at the cursor
            text: qsTr("Paste")
            picture: settings.glyphSet + "/paste.svg"
            standardKey: StandardKey.Paste
            shown: textMenu.editable
            enabled: textMenu.field !== null && textMenu.field.canPaste === true // qmllint disable type
            onTriggered: textMenu.field.paste() // qmllint disable type
        }
        MenuSeparator {
            property bool shown: true
        }
        TextMenuItem {
            //: Select the whole of what is in the field
            text: qsTr("Select all")
            picture: settings.glyphSet + "/select-all.svg"
            standardKey: StandardKey.SelectAll
            enabled: textMenu.hasText
            onTriggered: textMenu.field.selectAll() // qmllint disable type
        }
        MenuSeparator {
            property bool shown: textMenu.extra.length > 0
            visible: shown
            height: shown ? implicitHeight : 0
        }
        MenuEntries {
            menu: textMenu.menu
            model: textMenu.extra
            delegate: TextMenuItem {
                required property var modelData
                text: modelData.label
                picture: modelData.picture ? modelData.picture : ""
                onTriggered: modelData.act()
            }
        }
    }
}
