import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The SIP accounts: one row each with its tick, its state and the way to connect it, in the order the
// lines stand; the card that edits one opens under its row, a new one's at the end. The tick is stored
// with the account; connecting is momentary and stored nowhere.
ColumnLayout {
    id: section
    objectName: "accountsSection"

    required property var page

    spacing: 12

    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component OrderButton: Button {
        flat: true
        focusPolicy: Qt.NoFocus
        implicitWidth: 24
        implicitHeight: 24
        Layout.minimumWidth: 24
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.alignment: Qt.AlignVCenter
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Accounts")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            elide: Text.ElideRight
        }
        Button {
            objectName: "theWayIn"
            visible: !accounts.editing
            text: qsTr("Add")
            onClicked: accounts.addAccount()
        }
    }

    Small {
        objectName: "noAccounts"
        visible: accounts.count === 0
        text: qsTr("No accounts yet. Add the one your provider or administrator gave you.")
    }

    ColumnLayout {
        id: list
        objectName: "accountList"
        Layout.fillWidth: true
        spacing: 0

        // Counted rather than listed: the list is a fresh value on every change of state, and a card
        // open under a row must not be built again when its line's registration moves.
        Repeater {
            model: accounts.count
            delegate: ColumnLayout {
                id: entry

                required property int index
                readonly property var account: accounts.accounts[index] || ({})
                readonly property string accountId: account.id || ""
                readonly property bool selected: accountId !== "" && accountId === accounts.selectedId

                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    id: row
                    objectName: "accountRow-" + entry.accountId
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: entry.selected
                    onClicked: {
                        if (accounts.editing && entry.selected)
                            accounts.cancelEdit()
                        else
                            accounts.select(entry.accountId)
                    }

                    contentItem: RowLayout {
                        spacing: 8

                        CheckBox {
                            id: use
                            objectName: "useAccount"
                            padding: 0
                            leftPadding: 0
                            rightPadding: 0
                            topPadding: 0
                            bottomPadding: 0
                            Layout.leftMargin: 6
                            Layout.preferredWidth: indicator.width
                            checked: entry.account.enabled === true
                            Accessible.name: qsTr("Use this account")
                            onToggled: {
                                accounts.setAccountEnabled(entry.accountId, checked)
                                checked = Qt.binding(() => entry.account.enabled === true)
                            }
                        }
                        Rectangle {
                            objectName: "stateDot"
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            radius: 5
                            color: section.page.stateColor(entry.account)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 0

                            Label {
                                objectName: "accountLabel"
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                text: entry.account.label || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                            }
                            Label {
                                id: note
                                objectName: "accountNote"
                                visible: text !== ""
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                text: section.page.rowNote(entry.account)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                opacity: 0.6
                                elide: Text.ElideMiddle

                                HoverHandler { id: noteHover }
                                Hint {
                                    owner: note
                                    visible: noteHover.hovered && note.truncated
                                    text: note.text
                                }
                            }
                        }
                        Button {
                            objectName: "connectAccount"
                            readonly property bool up: section.page.stateIs(entry.account, AccountsViewModel.Registered)
                            flat: true
                            focusPolicy: Qt.NoFocus
                            // Kept in the row when the account is off, so that every row is as tall.
                            enabled: entry.account.enabled === true
                            opacity: enabled ? 1 : 0
                            Accessible.ignored: !enabled
                            text: up ? qsTr("Disconnect") : qsTr("Connect")
                            onClicked: {
                                if (up)
                                    accounts.disconnectAccount(entry.accountId)
                                else
                                    accounts.connectAccount(entry.accountId)
                            }
                        }
                        OrderButton {
                            objectName: "moveUp"
                            text: "▲"
                            Accessible.name: qsTr("Move up")
                            enabled: entry.index > 0
                            onClicked: accounts.moveAccount(entry.accountId, -1)
                        }
                        OrderButton {
                            objectName: "moveDown"
                            text: "▼"
                            Accessible.name: qsTr("Move down")
                            enabled: entry.index < accounts.count - 1
                            onClicked: accounts.moveAccount(entry.accountId, 1)
                        }
                    }
                }

                CardLoader {
                    objectName: "accountCardLoader"
                    settingsPage: section.page
                    card: section.page.accountCard
                    shows: row
                    active: accounts.editing && !accounts.addingNew && entry.selected
                }
            }
        }
    }

    Button {
        objectName: "addAtTheFoot"
        visible: !accounts.editing && section.page.scroller !== null
                 && list.height > section.page.scroller.height - 140
        Layout.fillWidth: true
        text: qsTr("Add")
        onClicked: accounts.addAccount()
    }

    // A new account has no row yet: its card stands at the end of the list.
    CardLoader {
        objectName: "newAccountCardLoader"
        settingsPage: section.page
        card: section.page.accountCard
        active: accounts.addingNew
    }

    Label {
        objectName: "registrationSummary"
        visible: text !== ""
        Layout.fillWidth: true
        text: section.page.registrationSummary
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Ink.bad(section.Material.theme)
    }

    Item { Layout.fillHeight: true }
}
