import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The address book as a tab of the people window: a search over the contacts, the card that adds or
// edits one, and the list, whose rows are built only when the view asks for them.
ColumnLayout {
    id: contactsTab
    objectName: "contactsTab"

    property string glyphs: ""
    property bool chosen: false
    property var dial: function(placeCall) { placeCall() }
    readonly property string title: qsTr("Contacts")
    readonly property string drawing: "book-contacts"
    readonly property bool isTheBook: true
    readonly property int controlHeight: 40
    readonly property int filterHeight: 44
    property string chosenContact: ""

    property alias searchField: searchField
    property alias list: list

    signal dialRefused(int reason)

    spacing: 12
    focus: true

    function glyph(name) {
        return glyphs === "" ? "" : glyphs + "/" + name + ".svg"
    }

    function lineLabel(id) {
        void Qt.uiLanguage
        if (id === "")
            return qsTr("Line")
        for (const line of contacts.lines) {
            if (line.id === id)
                return line.label
        }
        return id
    }

    // One function, so that the cases are exclusive by construction.
    function emptyText() {
        void Qt.uiLanguage
        if (!contacts.available)
            return qsTr("The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.")
        if (contacts.shown > 0)
            return ""
        if (contacts.total === 0)
            return qsTr("No contacts yet. Add somebody, and their calls will arrive with their name.")
        return qsTr("Nothing here matches that.")
    }

    function contactDetail(row) {
        void Qt.uiLanguage
        if (!row.lineLabel)
            return row.number
        const line = row.lineMissing
            ? qsTr("%1 — this line is gone; calls go out on the current one").arg(row.lineLabel)
            : row.lineLabel
        return Words.filled(qsTr("%1 · %2"), [row.number, line])
    }

    function faultText(fault) {
        void Qt.uiLanguage
        switch (fault) {
        case ContactsViewModel.MissingName: return qsTr("A contact needs a name.")
        case ContactsViewModel.MissingNumber: return qsTr("A contact needs a number.")
        default: return ""
        }
    }

    // Escape is the one way out of a card that is always there, even with its Cancel off the bottom.
    Keys.onEscapePressed: event => {
        contacts.cancelEdit()
        chosenContact = ""
        contactsTab.forceActiveFocus()
        event.accepted = true
    }

    Connections {
        target: contacts
        function onDialRefused(reason) { contactsTab.dialRefused(reason) }
    }

    RowLayout {
        objectName: "searchRow"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 0
        visible: contacts.available
        spacing: 8

        TextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.preferredHeight: contactsTab.filterHeight
            placeholderText: qsTr("Search")
            text: contacts.search
            rightPadding: clearSearch.visible ? clearSearch.width + 8 : leftPadding
            selectByMouse: true
            onTextEdited: contacts.search = text

            TextMenu {}

            ToolButton {
                id: clearSearch
                objectName: "clearSearch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: searchField.text !== ""
                display: AbstractButton.IconOnly
                flat: true
                icon.source: contactsTab.glyph("dismiss")
                icon.width: 14
                icon.height: 14
                focusPolicy: Qt.NoFocus
                text: qsTr("Clear the search")
                Accessible.name: text
                onClicked: {
                    contacts.search = ""
                    searchField.forceActiveFocus()
                }
                Hint {
                    owner: clearSearch
                    visible: clearSearch.hovered
                    text: clearSearch.text
                }
            }
        }
        RaisedButton {
            objectName: "addContact"
            Layout.preferredHeight: contactsTab.filterHeight
            topInset: 0
            bottomInset: 0
            enabled: contacts.available && !contacts.editing
            text: qsTr("Add")
            onClicked: contacts.addContact()
        }
    }

    // Above the list and outside it, so that a card growing as somebody types never moves the list;
    // hidden rather than 0 high, so that the spacing is not counted twice above the first row.
    Loader {
        objectName: "newCard"
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0 // qmllint disable type
        active: contacts.editing && contacts.editingId === ""
        visible: active
        sourceComponent: cardMaker
    }

    Item {
        id: body
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: list
            objectName: "contactsList"
            anchors.fill: parent
            visible: contacts.available && contacts.shown > 0
            clip: true
            spacing: 0
            model: contacts.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}

            delegate: ColumnLayout {
                id: entry
                required property var contact
                required property int index
                width: ListView.view.width
                spacing: 0

                // The least scroll that shows the whole entry, made once the entry holds the card's first
                // height. The view lays the new height out only later, so its own positioning would still
                // use the row alone and leave the card below the view.
                function bringTheCardIntoView() {
                    if (!rowCard.placing || height < contactRow.height + rowCard.height - 0.5)
                        return
                    rowCard.placing = false
                    if (y + height > list.contentY + list.height)
                        list.contentY = y + height - list.height
                    if (y < list.contentY)
                        list.contentY = y
                }
                onHeightChanged: bringTheCardIntoView()

                ItemDelegate {
                    id: contactRow
                    objectName: "contactRow"
                    readonly property bool isChosen: contactsTab.chosenContact !== ""
                                                     && contactsTab.chosenContact === entry.contact.id
                    Layout.fillWidth: true
                    // Never depends on whether the controls show.
                    Layout.preferredHeight: Math.max(words.implicitHeight, contactsTab.controlHeight) + 16
                    hoverEnabled: true
                    highlighted: isChosen
                    padding: 0
                    onClicked: contactsTab.chosenContact = isChosen ? "" : entry.contact.id
                    // The second click of a double click is not a click of its own: its toggle is made here,
                    // so the choice stays where it was.
                    onDoubleClicked: {
                        contactsTab.chosenContact = isChosen ? "" : entry.contact.id
                        contactsTab.dial(function() { contacts.dial(entry.contact.id) })
                    }

                    contentItem: Item {
                        ColumnLayout {
                            id: words
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Label {
                                id: nameLine
                                objectName: "rowName"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 15
                                text: entry.contact.name
                            }
                            Label {
                                objectName: "rowDetail"
                                // The name's side, which its script decides: a right-to-left name over a number
                                // left alone on the other side read as two rows.
                                horizontalAlignment: nameLine.horizontalAlignment
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                opacity: 0.7
                                text: contactsTab.contactDetail(entry.contact)
                            }
                        }

                        RowActs {
                            id: acts
                            objectName: "rowActs"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            visible: contactRow.hovered || contactRow.isChosen
                            over: contactRow.hovered
                            picked: contactRow.isChosen

                            RowButton {
                                objectName: "editContact"
                                glyphs: contactsTab.glyphs
                                glyph: "edit"
                                text: qsTr("Edit")
                                onClicked: {
                                    if (contacts.editing && contacts.editingId === entry.contact.id)
                                        contacts.cancelEdit()
                                    else
                                        contacts.edit(entry.contact.id)
                                }
                            }
                            RowButton {
                                objectName: "callContact"
                                glyphs: contactsTab.glyphs
                                glyph: "call"
                                text: qsTr("Call")
                                onClicked: contactsTab.dial(function() { contacts.dial(entry.contact.id) })
                            }
                        }
                    }

                    RowMenu {
                        acts: acts
                        number: entry.contact.number
                    }
                }

                Loader {
                    id: rowCard
                    objectName: "rowCard"
                    property bool placed: false
                    property bool placing: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0 // qmllint disable type
                    active: contacts.editing && contacts.editingId === entry.contact.id
                    sourceComponent: cardMaker
                    onLoaded: placed = false
                    // A card changes height while it is filled in; only the first height moves the list.
                    onHeightChanged: {
                        if (placed || height <= 0)
                            return
                        placed = true
                        placing = true
                        entry.bringTheCardIntoView()
                    }
                }
            }
        }

        Label {
            objectName: "emptySentence"
            anchors.centerIn: parent
            width: body.width - 32
            visible: text !== ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            opacity: 0.7
            text: contactsTab.emptyText()
        }
    }

    Component {
        id: cardMaker
        Pane {
            id: card
            objectName: "contactCard"
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 12
            background: Rectangle { color: Qt.alpha(card.Material.foreground, 0.06) }

            ColumnLayout {
                width: parent.width
                spacing: 12

                TextField {
                    id: nameField
                    objectName: "nameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Name", "a person's name")
                    text: contacts.name
                    selectByMouse: true
                    onTextEdited: contacts.name = text
                    Component.onCompleted: forceActiveFocus()
                    TextMenu {}
                }
                TextField {
                    objectName: "numberField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Number")
                    text: contacts.number
                    selectByMouse: true
                    onTextEdited: contacts.number = text
                    TextMenu {}
                }
                // Codes in the model and words in the delegate, so that a change of language does not
                // rebuild the model and lose the choice.
                PickerBox {
                    id: linePicker
                    objectName: "linePicker"
                    readonly property var ids: [""].concat(contacts.lines.map(line => line.id))
                    Layout.fillWidth: true
                    model: ids
                    displayText: contactsTab.lineLabel(ids[currentIndex] || "")
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        width: linePicker.width
                        highlighted: linePicker.highlightedIndex === index
                        contentItem: Label {
                            text: contactsTab.lineLabel(modelData)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                    onActivated: index => contacts.accountId = ids[index]
                    function markTheStoredLine() {
                        currentIndex = Math.max(0, ids.indexOf(contacts.accountId))
                    }
                    Component.onCompleted: markTheStoredLine()
                    Connections {
                        target: contacts
                        function onEditorChanged() { linePicker.markTheStoredLine() }
                    }
                }
                // An empty card does not tell anybody off before they have typed.
                Label {
                    objectName: "faultLine"
                    Layout.fillWidth: true
                    visible: text !== "" && (contacts.name !== "" || contacts.number !== "")
                    color: Ink.bad(card.Material.theme)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: contactsTab.faultText(contacts.fault)
                }
                CardButtons {
                    Layout.fillWidth: true
                    canSave: contacts.canSave
                    // There is nothing to delete yet for a new contact.
                    removable: contacts.editingId !== ""
                    removeInRed: true
                    onSave: contacts.save()
                    onCancel: contacts.cancelEdit()
                    onRemove: removal.open()
                }
            }
        }
    }

    // As it is about to show it keeps the id and the name: after the removal the model has forgotten
    // which contact it was.
    ConfirmDialog {
        id: removal
        objectName: "removal"
        property string contactId: ""
        property string who: ""
        title: qsTr("Delete this contact?")
        actionText: qsTr("Delete")
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 will be deleted. Calls already in the history keep the number.").arg(removal.who)
        }
        onAboutToShow: {
            contactId = contacts.editingId
            who = contacts.name
        }
        onAccepted: contacts.removeContact(contactId)
    }
}
