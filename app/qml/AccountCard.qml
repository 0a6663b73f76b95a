import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The one form of an account of `accounts`. The password field is write-only: what is typed goes to the
// view model's setter, the stored password is never read back, and the field empties when the view goes.
Item {
    id: accountCard
    // The settings body: its words, its server settings' fold and its forgetting of typed secrets.
    // The settings body, read by name: typed as it, the body and its cards would name each other.
    property var body: null
    signal removeAsked()
    readonly property Item firstField: nameField
    implicitHeight: accountColumn.implicitHeight + 24

    function number(text) {
        const value = parseInt(text, 10)
        return isNaN(value) ? 0 : value
    }

    Connections {
        target: accountCard.body
        function onForgetTypedSecrets() {
            passwordField.clear()
            accounts.setPassword("")
        }
    }

    ColumnLayout {
        id: accountColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12

        TextField {
            id: nameField
            objectName: "accountName"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Name (optional)")
            text: accounts.displayName
            onTextEdited: accounts.displayName = text
            TextMenu {}
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            TextField {
                objectName: "accountUsername"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                placeholderText: qsTranslate("SettingsBody", "Username")
                text: accounts.username
                onTextEdited: accounts.username = text
                TextMenu {}
            }
            TextField {
                id: passwordField
                objectName: "accountPassword"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                placeholderText: qsTranslate("SettingsBody", "Password")
                echoMode: TextInput.Password
                onTextEdited: accounts.setPassword(text)
                TextMenu {}
            }
        }
        // The keyring's note under the password it speaks of, not under the server address. It stands
        // in the card's own column, indented to the password, as a wrapped text inside the row's
        // nested layout kept the height it had at the row's first narrow pass.
        Label {
            objectName: "secretNote"
            Layout.fillWidth: true
            Layout.leftMargin: passwordField.x
            Layout.topMargin: -4
            text: accountCard.body.secretNote()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: accountCard.body.secretNoteIsPlain() ? accountCard.Material.foreground
                                                    : Ink.warn(accountCard.Material.theme)
            opacity: accountCard.body.secretNoteIsPlain() ? 0.6 : 1.0
        }
        TextField {
            objectName: "accountDomain"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Server address")
            text: accounts.domain
            onTextEdited: accounts.domain = text
            TextMenu {}
        }
        Button {
            objectName: "serverSettings"
            Layout.fillWidth: true
            flat: true
            text: accountCard.body.advancedShown ? qsTranslate("SettingsBody", "Hide server settings") : qsTranslate("SettingsBody", "Server settings")
            onClicked: accountCard.body.advancedShown = !accountCard.body.advancedShown
        }
        ColumnLayout {
            visible: accountCard.body.advancedShown
            Layout.fillWidth: true
            spacing: 12

            TextField {
                objectName: "accountAuthUser"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Authentication user")
                text: accounts.authUser
                onTextEdited: accounts.authUser = text
                TextMenu {}
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ValuePicker {
                    Layout.preferredWidth: 1
                    follows: accounts
                    objectName: "accountTransport"
                    placeholderText: qsTranslate("SettingsBody", "Transport")
                    values: [AccountsViewModel.Udp, AccountsViewModel.Tcp, AccountsViewModel.Tls]
                    current: accounts.transport
                    words: value => accountCard.body.transportLabel(value)
                    onChosen: value => accounts.transport = value
                }
                NamedField {
                    objectName: "accountPort"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Port")
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 1; top: 65535 }
                    text: accounts.port > 0 ? String(accounts.port) : ""
                    onTextEdited: accounts.port = accountCard.number(text)
                    TextMenu {}
                }
            }
            ColumnLayout {
                visible: accounts.transport === AccountsViewModel.Tls
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    CheckBox {
                        objectName: "accountVerify"
                        text: qsTranslate("SettingsBody", "Verify the certificate")
                        checked: accounts.verifyCertificate
                        onToggled: accounts.verifyCertificate = checked
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("SettingsBody", "Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        opacity: 0.6
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    ValuePicker {
                        follows: accounts
                        objectName: "accountEncryption"
                        placeholderText: qsTranslate("SettingsBody", "Call encryption")
                        values: [AccountsViewModel.Off, AccountsViewModel.Offered, AccountsViewModel.Required]
                        current: accounts.mediaEncryption
                        words: value => accountCard.body.encryptionLabel(value)
                        onChosen: value => accounts.mediaEncryption = value
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("SettingsBody", "Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        opacity: 0.6
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    objectName: "accountProxy"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Outbound proxy")
                    text: accounts.outboundProxy
                    onTextEdited: accounts.outboundProxy = text
                    TextMenu {}
                }
                TextField {
                    objectName: "accountRegistrar"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Registrar")
                    text: accounts.registrar
                    onTextEdited: accounts.registrar = text
                    TextMenu {}
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                NamedField {
                    objectName: "accountExpiry"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: qsTranslate("SettingsBody", "Re-register, seconds")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: accounts.expirySeconds > 0 ? String(accounts.expirySeconds) : ""
                    onTextEdited: accounts.expirySeconds = accountCard.number(text)
                    TextMenu {}
                }
                ValuePicker {
                    Layout.preferredWidth: 1
                    follows: accounts
                    id: dtmfPicker
                    objectName: "accountDtmf"
                    placeholderText: qsTranslate("SettingsBody", "Keypad tones")
                    values: [AccountsViewModel.Rfc2833, AccountsViewModel.SipInfo]
                    current: accounts.dtmfTransport
                    words: value => accountCard.body.dtmfLabel(value)
                    displayText: accountCard.body.dtmfShort(values[currentIndex])
                    onChosen: value => accounts.dtmfTransport = value
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTranslate("SettingsBody", "Answering")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
        }
        CheckBox {
            objectName: "accountAutoAnswer"
            text: qsTranslate("SettingsBody", "Answer automatically")
            checked: accounts.autoAnswer
            onToggled: accounts.autoAnswer = checked
        }
        TextField {
            objectName: "accountDelay"
            visible: accounts.autoAnswer
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Ring first, seconds")
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 1; top: accounts.maxAutoAnswerAfterSeconds }
            text: accounts.autoAnswerAfterSeconds > 0 ? String(accounts.autoAnswerAfterSeconds) : ""
            onTextEdited: accounts.autoAnswerAfterSeconds = accountCard.number(text)
            TextMenu {}
        }
        Label {
            visible: accounts.autoAnswer
            Layout.fillWidth: true
            text: qsTranslate("SettingsBody", "Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.")
                  .arg(accounts.maxAutoAnswerAfterSeconds)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }
        Label {
            objectName: "accountFault"
            visible: text !== ""
            Layout.fillWidth: true
            text: accountCard.body.faultText(accounts.fault, accounts.faultField)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.warn(accountCard.Material.theme)
        }
        CardButtons {
            Layout.fillWidth: true
            canSave: accounts.canSave
            removable: !accounts.addingNew
            onSave: accounts.save()
            onCancel: accounts.cancelEdit()
            onRemove: accountCard.removeAsked()
        }
    }
}
