import QtQuick
import Tovalin

// The main window's way into the address book: a book of addresses, not a person or a group, since the
// group drawing already stands for a conference.
ToolbarAct {
    required property var page

    text: qsTr("Contacts")
    icon.source: settings.glyphSet + "/book-contacts.svg"
    onClicked: page.showPanelSection("people", "directory.contacts")
}
