import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// How the phone talks to other programs: webhooks that tell another system about calls, and the local
// control on the loopback address. Which events and which parts of the local control can be switched
// are what the registry holds, so a capability that is not installed contributes no switch.
ColumnLayout {
    id: section
    objectName: "integrationSection"

    required property var page
    readonly property alias removeHeaderValueDialog: removeHeaderValue
    readonly property alias removeApiTokenDialog: removeApiToken

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component SubHeading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 4
        font.pixelSize: 13
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component SecretNote: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: section.page.secretNote()
        color: section.page.secretNoteIsPlain() ? Material.foreground : Ink.warn(Material.theme)
        opacity: section.page.secretNoteIsPlain() ? 0.6 : 1.0
    }
    // Never shows what is saved. A finished edit with text replaces the saved secret and empties the
    // field; an empty one hands nothing on, so passing through the field never erases anything.
    component SecretField: TextField {
        id: secret
        required property bool stored
        required property string unsaved
        signal typed(string text)
        Layout.fillWidth: true
        echoMode: TextInput.Password
        placeholderText: stored ? qsTr("Saved — type to replace it") : unsaved
        onEditingFinished: {
            if (text === "")
                return
            const given = text
            text = ""
            typed(given)
        }
        TextMenu {}
    }

    function faultText(fault) {
        void Qt.uiLanguage
        switch (fault) {
        case SettingsViewModel.PlainHttp:
            return qsTr("Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.")
        case SettingsViewModel.LocalApi:
            return qsTr("This is the phone's own local control. Nothing is sent to it.")
        case SettingsViewModel.NotAnAddress:
            return qsTr("This is not an address this phone can send to.")
        }
        return ""
    }

    function testOutcome(outcome, status) {
        void Qt.uiLanguage
        switch (outcome) {
        case SettingsViewModel.Sending:
            return qsTr("Sending…")
        case SettingsViewModel.Delivered:
            return qsTr("Delivered: the receiver answered %1.").arg(status)
        case SettingsViewModel.Refused:
            return qsTr("Not delivered: the receiver answered %1. Check the address and the header it expects.").arg(status)
        case SettingsViewModel.Unreached:
            return qsTr("Not delivered: nothing answered at the address. Check it, and that the receiver is running.")
        case SettingsViewModel.NotSent:
            return qsTr("The test event was not sent. Check the address above.")
        }
        return ""
    }

    Heading { text: qsTr("Webhooks") }
    CheckBox {
        objectName: "theWayIn"
        Layout.fillWidth: true
        text: qsTr("Tell another system about calls")
        checked: settings.webhooksEnabled
        onToggled: settings.setWebhooksEnabled(checked)
    }
    Small { text: qsTr("A request is sent for each event you tick below.") }
    TextField {
        objectName: "webhookUrl"
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        placeholderText: qsTr("Address, for example %1").arg("https://crm.office.lan/calls")
        text: settings.webhookUrl
        onEditingFinished: settings.setWebhookUrl(text)
        TextMenu {}
    }
    Label {
        objectName: "webhookFault"
        Layout.fillWidth: true
        visible: settings.webhookFault !== SettingsViewModel.None
        text: section.faultText(settings.webhookFault)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Ink.bad(Material.theme)
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        spacing: 8
        Label {
            text: qsTr("Method")
            textFormat: Text.PlainText
            font.pixelSize: 13
        }
        ListRadioButton {
            objectName: "post"
            text: settings.postName
            checked: settings.webhookPost
            onToggled: {
                if (checked)
                    settings.setWebhookPost(true)
            }
        }
        ListRadioButton {
            objectName: "get"
            text: settings.getName
            checked: !settings.webhookPost
            onToggled: {
                if (checked)
                    settings.setWebhookPost(false)
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
    SubHeading {
        enabled: settings.webhooksEnabled
        text: qsTr("Events")
    }
    ColumnLayout {
        objectName: "events"
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        spacing: 0
        Repeater {
            model: uiRegistry.outboundEvents
            delegate: ListCheckBox {
                required property string modelData
                objectName: "event-" + modelData
                Layout.fillWidth: true
                text: (uiRegistry.revision, uiRegistry.outboundEventTitle(modelData))
                checked: (settings.webhookRevision, settings.webhookWants(modelData))
                onToggled: settings.setWebhookEvent(modelData, checked)
            }
        }
    }

    // A POST carries the event as a JSON body, where a template has no place: hidden, not disabled.
    SubHeading {
        visible: settings.webhooksEnabled && !settings.webhookPost
        text: qsTr("Address")
    }
    TextField {
        objectName: "webhookTemplate"
        visible: settings.webhooksEnabled && !settings.webhookPost
        Layout.fillWidth: true
        placeholderText: qsTr("Query template")
        text: settings.webhookTemplate
        onEditingFinished: settings.setWebhookTemplate(text)
        TextMenu {}
    }
    Label {
        objectName: "templateLine"
        readonly property bool wrong: settings.webhookTemplateProblems.length > 0
        visible: settings.webhooksEnabled && !settings.webhookPost
        Layout.fillWidth: true
        text: wrong ? qsTr("This phone does not know: %1").arg(settings.webhookTemplateProblems.join(", "))
                    : qsTr("For example: %1").arg(section.page.templateExample)
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        font.pixelSize: 12
        color: wrong ? Ink.bad(Material.theme) : Material.foreground
        opacity: wrong ? 1.0 : 0.6
    }
    Small {
        objectName: "placeholders"
        visible: settings.webhooksEnabled && !settings.webhookPost
        text: qsTr("You can use: %1").arg(settings.webhookPlaceholders.join(", "))
    }

    SubHeading {
        enabled: settings.webhooksEnabled
        text: qsTr("Authorization")
    }
    TextField {
        id: headerName
        objectName: "headerName"
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        placeholderText: qsTr("Header name")
        text: settings.webhookHeaderName
        // A value, also while the section is off: Material draws a disabled field's words in the
        // placeholder's grey, and a name read as a hint was typed after rather than replaced.
        color: enabled ? Material.foreground : Material.secondaryTextColor
        onEditingFinished: settings.setWebhookHeaderName(text)
        // Taken whole by the click that brings the cursor in, so typing replaces the name; after the
        // press has placed the cursor.
        onActiveFocusChanged: if (activeFocus && focusReason === Qt.MouseFocusReason) Qt.callLater(headerName.selectAll)
        TextMenu {}
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: settings.webhooksEnabled
        spacing: 8
        SecretField {
            objectName: "headerValue"
            stored: settings.webhookTokenStored
            unsaved: qsTr("Header value")
            onTyped: given => settings.setWebhookToken(given)
        }
        Button {
            objectName: "removeHeaderValue"
            visible: settings.webhookTokenStored
            flat: true
            text: qsTr("Remove")
            onClicked: removeHeaderValue.open()
        }
    }
    SecretNote { objectName: "webhookSecretNote" }
    Label {
        objectName: "webhookMoveNote"
        visible: settings.webhookMoveWaits
        Layout.fillWidth: true
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Ink.warn(Material.theme)
        text: qsTr("The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.")
    }
    // What the test came to, beside the button that sent it.
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 12
        Button {
            objectName: "sendTest"
            enabled: settings.webhooksEnabled && settings.webhookUrl !== ""
            text: qsTr("Send a test event")
            onClicked: settings.sendTestWebhook()
        }
        Label {
            objectName: "testOutcome"
            readonly property bool bad: settings.webhookTest === SettingsViewModel.Refused
                                        || settings.webhookTest === SettingsViewModel.Unreached
                                        || settings.webhookTest === SettingsViewModel.NotSent
            Layout.fillWidth: true
            visible: text !== ""
            text: section.testOutcome(settings.webhookTest, settings.webhookTestStatus)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: bad ? Ink.bad(Material.theme) : Material.foreground
        }
    }
    Small { text: qsTr("Sends one event for a call that never happened.") }

    Heading {
        Layout.topMargin: 16
        text: qsTr("Local control")
    }
    // Drawn here: a Material check box elides its label, and this one is a sentence whose end says what
    // the switch does.
    CheckBox {
        id: apiSwitch
        objectName: "apiEnabled"
        Layout.fillWidth: true
        text: qsTr("Let other programs on this computer drive the phone")
        checked: settings.apiEnabled
        onToggled: settings.setApiEnabled(checked)
        contentItem: Label {
            text: apiSwitch.text
            font: apiSwitch.font
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            leftPadding: apiSwitch.indicator.width + apiSwitch.spacing
        }
    }
    // What the router does: with no token configured every route but the counters is refused.
    Small {
        objectName: "apiNote"
        text: qsTr("A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.")
    }
    // A port is typed once, not nudged; and it is applied when the edit ends, since every port taken
    // starts the server again and the numbers on the way to the one meant are not ports anybody wants.
    TextField {
        id: port
        objectName: "apiPort"
        Layout.fillWidth: true
        enabled: settings.apiEnabled
        placeholderText: qsTr("Port")
        text: settings.apiPort > 0 ? String(settings.apiPort) : ""
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {
            bottom: 1024
            top: 65535
        }
        onEditingFinished: {
            const wanted = parseInt(text, 10)
            settings.setApiPort(isNaN(wanted) ? 0 : wanted)
            text = Qt.binding(() => settings.apiPort > 0 ? String(settings.apiPort) : "")
        }
        // A number the validator refuses ends no edit: leaving the field shows the port in force again,
        // once a finished edit has been applied.
        onActiveFocusChanged: {
            if (!activeFocus)
                Qt.callLater(() => {
                    if (!port.activeFocus)
                        port.text = Qt.binding(() => settings.apiPort > 0 ? String(settings.apiPort) : "")
                })
        }
        TextMenu {}
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: settings.apiEnabled
        spacing: 8
        SecretField {
            objectName: "apiToken"
            stored: settings.apiTokenStored
            unsaved: qsTr("Token")
            onTyped: given => {
                apiTokenMade.visible = false
                apiTokenRefused.visible = !settings.setApiToken(given)
            }
        }
        Button {
            objectName: "makeApiToken"
            flat: true
            text: qsTr("Make a random token")
            onClicked: {
                apiTokenRefused.visible = false
                apiTokenMade.visible = settings.makeApiToken() !== ""
            }
        }
        Button {
            objectName: "removeApiToken"
            visible: settings.apiTokenStored
            flat: true
            text: qsTr("Remove")
            onClicked: removeApiToken.open()
        }
    }
    Label {
        id: apiTokenRefused
        objectName: "apiTokenRefused"
        visible: false
        Layout.fillWidth: true
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Ink.bad(Material.theme)
        text: qsTr("A token needs at least 16 characters; this one was not saved.")
    }
    Label {
        id: apiTokenMade
        objectName: "apiTokenMade"
        visible: false
        Layout.fillWidth: true
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr("A random token was saved and copied to the clipboard.")
    }
    SecretNote { objectName: "apiSecretNote" }
    SubHeading {
        enabled: settings.apiEnabled
        text: qsTr("Access")
    }
    ColumnLayout {
        objectName: "resources"
        Layout.fillWidth: true
        enabled: settings.apiEnabled
        spacing: 0
        Repeater {
            model: uiRegistry.apiResources
            delegate: ListCheckBox {
                required property string modelData
                objectName: "resource-" + modelData
                Layout.fillWidth: true
                text: (uiRegistry.revision, uiRegistry.apiResourceTitle(modelData))
                checked: (settings.apiRevision, settings.apiServes(modelData))
                onToggled: settings.setApiResource(modelData, checked)
            }
        }
    }
    Button {
        objectName: "openApiPage"
        Layout.topMargin: 8
        enabled: settings.apiEnabled
        text: qsTr("Open the API's own page")
        onClicked: section.page.apiPageRequested(settings.apiAddress)
    }
    Small {
        text: qsTr("The address answers with a list of everything it serves, in English, with links you can follow from a browser.")
    }
    Item {
        Layout.fillHeight: true
    }

    ConfirmDialog {
        id: removeHeaderValue
        objectName: "removeHeaderValueDialog"
        home: section
        title: qsTr("Remove the header value?")
        actionText: qsTr("Remove")
        Label {
            Layout.fillWidth: true
            text: qsTr("The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: settings.removeWebhookToken()
    }
    ConfirmDialog {
        id: removeApiToken
        objectName: "removeApiTokenDialog"
        home: section
        title: qsTr("Remove the token?")
        actionText: qsTr("Remove")
        Label {
            objectName: "removalWords"
            Layout.fillWidth: true
            text: qsTr("The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: settings.removeApiToken()
    }
}
