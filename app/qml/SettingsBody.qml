import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin
import Tovalin.ViewModels

// Everything the settings are, whichever window holds them: the sections the interfaces contributed
// down the left, the chosen section's page on the right, the line of changes still waiting, the cards
// that edit one record, the questions asked before destroying something and the words the pages
// turn codes into. A page reaches all of it through the `page` it is handed, and through nothing else.
Item {
    id: settingsBody
    objectName: "settingsBody"

    implicitWidth: 620
    readonly property int leastWidth: 520
    readonly property string windowTitle: qsTr("Settings")
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false
    readonly property color linkColour: Material.color(Material.Teal, Material.theme === Material.Dark
                                                       ? Material.Shade200 : Material.Shade700)
    property bool trayAvailable: false
    property bool trayShown: false
    property string registrationProblem: ""
    property string registrationSummary: ""

    readonly property alias scroller: settingsScroller
    readonly property alias clearLog: clearLogDialog
    readonly property alias disablingQuestion: disablePluginDialog
    readonly property var sectionKeys: uiRegistry.settingsSections
    property string section: sectionKeys.length > 0 ? sectionKeys[0] : ""
    readonly property bool everyPage: Qt.application.arguments.indexOf("--build-every-page") >= 0
    readonly property int showsAtLeast: 40
    property bool advancedShown: false
    property bool providerExtrasShown: false
    readonly property string templateExample: "https://crm.example.com/pop?number=[number]&who=[name]"

    readonly property Component keyCard: keyCardMaker
    readonly property Component taxonomyCard: taxonomyCardMaker
    readonly property alias restoreDictionaries: restoreDictionariesDialog
    readonly property Component accountCard: accountCardMaker
    readonly property Component providerCard: providerCardMaker
    readonly property alias providerRemoval: removeProviderDialog
    readonly property Component automationCard: automationCardMaker
    readonly property Component templateCard: templateCardMaker
    readonly property alias removeAutomation: removeAutomationDialog
    readonly property alias removeTemplate: removeTemplateDialog
    readonly property alias restoreEverything: restoringEverythingDialog

    // A typed password lives no longer than the view that shows it.
    signal forgetTypedSecrets()
    onOnScreenChanged: {
        if (!onScreen)
            forgetTypedSecrets()
    }

    signal diagnosticsRequested()
    signal apiPageRequested(string address)
    signal windowRequested(string id, string control)
    signal phoneRequested()

    // A model that is not published in this run (its plug-in is absent) answers as if it edits nothing.
    function named(name) {
        switch (name) {
        case "accounts": return typeof accounts === "undefined" ? null : accounts
        case "buttons": return typeof buttons === "undefined" ? null : buttons
        case "providers": return typeof providers === "undefined" ? null : providers
        case "taxonomy": return typeof taxonomy === "undefined" ? null : taxonomy
        case "models": return typeof models === "undefined" ? null : models
        case "templates": return typeof templates === "undefined" ? null : templates
        case "automations": return typeof automations === "undefined" ? null : automations
        case "plugins": return typeof plugins === "undefined" ? null : plugins
        }
        return null
    }

    // The cards Escape closes, nearest first; the accounts' editor closes last.
    readonly property var escapeOrder: ["automations", "templates", "models", "taxonomy", "providers", "buttons",
                                        "accounts"]

    function editingModel() {
        for (const name of escapeOrder) {
            const model = named(name)
            if (model && model.editing === true)
                return model
        }
        return null
    }

    function closeOneCard() {
        const model = editingModel()
        if (!model)
            return
        if (model === named("accounts"))
            model.cancelEdit()
        else
            model.cancel()
    }

    function reveal(which, control) {
        section = which
        spotlight.reveal(control)
    }

    function scrollTo(what) {
        const flick = settingsScroller.contentItem
        if (!what || !flick)
            return
        const where = what.mapToItem(flick.contentItem, 0, 0).y
        const room = Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(0, Math.min(room, where - (flick.height - what.height) / 2))
    }

    function bringIntoView(item) {
        if (!item)
            return
        // A card just loaded has no height yet.
        Qt.callLater(() => {
            const flick = settingsScroller.contentItem
            if (!flick || !item.parent)
                return
            const top = item.mapToItem(flick.contentItem, 0, 0).y
            const limit = Math.max(0, flick.contentHeight - flick.height)
            if (top < flick.contentY)
                flick.contentY = Math.max(0, top - 12)
            else if (top > flick.contentY + flick.height - showsAtLeast)
                flick.contentY = Math.min(limit, top - 12)
        })
    }

    function confirmDisabling(id, name, going, doingLess) {
        disablePluginDialog.pluginId = id
        disablePluginDialog.pluginName = name
        disablePluginDialog.going = going
        disablePluginDialog.doingLess = doingLess
        disablePluginDialog.open()
    }

    // An entry that conversations already carry is hidden rather than deleted, and the question says so.
    function askAboutRemoving(id) {
        const model = named("taxonomy")
        if (!model)
            return
        const entry = model.rowFor(id)
        removeEntryDialog.entryId = id
        removeEntryDialog.entryTitle = entry.title !== undefined ? entry.title : ""
        removeEntryDialog.used = entry.used === true
        removeEntryDialog.open()
    }

    // A provider goes only after this question, asked on the list it belongs to.
    function confirmProviderRemoval(list) {
        removeProviderDialog.list = list
        removeProviderDialog.providerName = list ? list.name : ""
        removeProviderDialog.open()
    }

    function keyring() {
        const model = named("accounts")
        return model ? model.keyring : AccountsViewModel.Unavailable
    }

    function secretNote() {
        void Qt.uiLanguage
        switch (keyring()) {
        case AccountsViewModel.Working:
            return qsTr("It is kept in this computer's keyring, never in a settings file.")
        case AccountsViewModel.Sealed:
            return qsTr("This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.")
        case AccountsViewModel.Locked:
            return qsTr("Your system keyring is locked, so it cannot be saved. Unlock it and try again.")
        case AccountsViewModel.Unreadable:
            return qsTr("What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.")
        }
        return qsTr("There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.")
    }

    function secretNoteIsPlain() {
        const state = keyring()
        return state === AccountsViewModel.Working || state === AccountsViewModel.Sealed
    }

    // The words for codes. Each reads the interface language, so it is composed again when that changes.
    function actionLabel(action) {
        void Qt.uiLanguage
        switch (action) {
        case SettingsViewModel.Answer: return qsTr("Answer a call")
        case SettingsViewModel.HangUp: return qsTr("Hang up")
        case SettingsViewModel.HoldResume: return qsTr("Hold or resume")
        case SettingsViewModel.Mute: return qsTr("Mute the microphone")
        case SettingsViewModel.ShowWindow: return qsTr("Show or hide the phone")
        }
        return ""
    }

    function callNoticeLabel(notice) {
        void Qt.uiLanguage
        if (notice === SettingsViewModel.Raise)
            return qsTr("Bring the phone to the front")
        if (notice === SettingsViewModel.Silent)
            return qsTr("Nothing")
        return qsTr("A banner by the notification area")
    }

    function ringtoneLabel(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.own)
            return entry.name
        switch (entry.id) {
        case "classic": return qsTr("Classic")
        case "bell": return qsTr("Bell")
        case "soft": return qsTr("Soft")
        case "digital": return qsTr("Digital")
        case "insistent": return qsTr("Insistent")
        }
        return entry.id
    }

    function ringtoneTrouble(problem, name) {
        void Qt.uiLanguage
        let pattern = ""
        switch (problem) {
        case SettingsViewModel.NoSuchFile:
            pattern = qsTr("%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.")
            break
        case SettingsViewModel.NotAFile:
            pattern = qsTr("%1 is a folder rather than a sound.")
            break
        case SettingsViewModel.Locked:
            pattern = qsTr("%1 cannot be read — check who is allowed to open it.")
            break
        case SettingsViewModel.NotAWave:
            pattern = qsTr("%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.")
            break
        case SettingsViewModel.WrongFormat:
            pattern = qsTr("%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.")
            break
        case SettingsViewModel.NoAudio:
            pattern = qsTr("%1 has no sound in it.")
            break
        default:
            return ""
        }
        return Words.filled(pattern, [name])
    }

    function grabText(grab) {
        void Qt.uiLanguage
        switch (grab) {
        case SettingsViewModel.Unsupported:
            return qsTr("This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.")
        case SettingsViewModel.Taken:
            return qsTr("Another application already holds this combination. Choose a different one.")
        case SettingsViewModel.NoSuchKey:
            return qsTr("This keyboard has no such key.")
        }
        return ""
    }

    function keyProblemText(problem) {
        void Qt.uiLanguage
        if (problem === SettingsViewModel.NoModifier)
            return qsTr("Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.")
        if (problem === SettingsViewModel.Unreadable)
            return qsTr("That is not a combination this keyboard can produce.")
        return ""
    }

    function keepForLabel(days) {
        void Qt.uiLanguage
        if (days <= 0)
            return qsTr("Always")
        if (days % 365 === 0)
            return qsTr("%n year(s)", "", days / 365)
        if (days % 30 === 0)
            return qsTr("%n month(s)", "", days / 30)
        return qsTr("%n day(s)", "", days)
    }

    function callWaitingLabel(waiting) {
        void Qt.uiLanguage
        return waiting === SettingsViewModel.Busy ? qsTr("Answer busy") : qsTr("Ring the second call")
    }

    function number(value, decimals) {
        return Number(value).toLocaleString(Qt.locale(Qt.uiLanguage), "f", decimals)
    }

    function sizeLabel(megabytes) {
        void Qt.uiLanguage
        if (megabytes <= 0)
            return qsTr("No limit")
        if (megabytes >= 1024)
            return qsTr("%1 GB").arg(number(megabytes / 1024, megabytes % 1024 === 0 ? 0 : 1))
        return qsTr("%1 MB").arg(number(megabytes, 0))
    }

    function recordingPolicyLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case 0: return qsTr("Manually")
        case 1: return qsTr("Ask each call")
        case 2: return qsTr("Every call")
        case 3: return qsTr("Selected lines")
        }
        return ""
    }

    function recordingConsentLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case 0: return qsTr("An announcement")
        case 1: return qsTr("A tone every few seconds")
        case 2: return qsTr("I have their consent")
        case 3: return qsTr("Nothing at all")
        }
        return ""
    }

    // The label of the entry with that id in a list a view model offers; the id itself when none has it.
    function labelAmong(model, list, id) {
        const entries = model ? model[list] : []
        for (const entry of entries) {
            if (entry.id === id)
                return entry.label
        }
        return id
    }

    function ruleActionLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "actions", id)
    }

    function fieldLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "fields", id)
    }

    function operatorLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "operators", id)
    }

    function promptLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "prompts", id)
    }

    function templateKindLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("templates"), "kinds", id)
    }

    function templateShapeLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("templates"), "shapes", id)
    }

    function templatePolicyLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("templates"), "policies", id)
    }

    function severityLabel(code) {
        void Qt.uiLanguage
        switch (code) {
        case "low": return qsTr("Low")
        case "medium": return qsTr("Medium")
        case "high": return qsTr("High")
        }
        return code
    }

    function glyphsLabel(value) {
        void Qt.uiLanguage
        if (value === SettingsViewModel.Solid)
            return qsTr("Solid")
        if (value === SettingsViewModel.Outline)
            return qsTr("Outline")
        return ""
    }

    function sketchLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Nothing: return qsTr("Nothing")
        case SettingsViewModel.Levels: return qsTr("Two levels")
        case SettingsViewModel.Histogram: return qsTr("Sliding bars")
        case SettingsViewModel.Wave: return qsTr("Wave")
        case SettingsViewModel.Spectrum: return qsTr("Spectrum")
        case SettingsViewModel.Aurora: return qsTr("Aurora")
        case SettingsViewModel.Halo: return qsTr("Halo")
        case SettingsViewModel.Uprights: return qsTr("Uprights")
        }
        return ""
    }

    function iconScaleLabel(value) {
        void Qt.uiLanguage
        if (value === SettingsViewModel.Normal)
            return qsTr("Normal")
        if (value === SettingsViewModel.Large)
            return qsTr("Large")
        return ""
    }

    function verbosityLabel(code) {
        void Qt.uiLanguage
        switch (code) {
        case SettingsViewModel.Error: return qsTr("Errors only")
        case SettingsViewModel.Warning: return qsTr("Errors and warnings")
        case SettingsViewModel.Info: return qsTr("The usual")
        case SettingsViewModel.Debug: return qsTr("Detailed")
        case SettingsViewModel.Trace: return qsTr("Everything, with SIP messages")
        }
        return ""
    }

    function logSizeText(bytes) {
        void Qt.uiLanguage
        if (bytes <= 0)
            return qsTr("empty")
        if (bytes < 1024)
            return qsTr("%1 bytes").arg(number(bytes, 0))
        if (bytes < 1024 * 1024)
            return qsTr("%1 kB").arg(number(Math.round(bytes / 1024), 0))
        return qsTr("%1 MB").arg(number(bytes / 1048576, 1))
    }

    function languageLabel(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        return entry.code === "" ? qsTr("Same as this computer") : entry.name
    }

    function indexOfLanguage(entries, code) {
        for (let at = 0; at < entries.length; ++at) {
            if (entries[at].code === code)
                return at
        }
        return 0
    }

    // One vocabulary for the arrangements, shared with the first-start question.
    ShapeWords {
        id: shapeWords
    }

    function layoutLabel(value) {
        void Qt.uiLanguage
        return shapeWords.labelFor(value)
    }

    function layoutWord(value) {
        return shapeWords.wordFor(value)
    }

    function themeLabel(value) {
        void Qt.uiLanguage
        if (value === SettingsViewModel.Light)
            return qsTr("Light")
        if (value === SettingsViewModel.Dark)
            return qsTr("Dark")
        return qsTr("Same as this computer")
    }

    // Accounts.
    function transportLabel(value) {
        if (value === AccountsViewModel.Tcp)
            return "TCP"
        if (value === AccountsViewModel.Tls)
            return "TLS"
        return "UDP"
    }

    function encryptionLabel(value) {
        void Qt.uiLanguage
        if (value === AccountsViewModel.Off)
            return qsTranslate("call encryption", "Off")
        if (value === AccountsViewModel.Required)
            return qsTr("Required")
        return qsTr("If the server supports it")
    }

    function faultText(value) {
        void Qt.uiLanguage
        switch (value) {
        case AccountsViewModel.MissingUsername: return qsTr("This account needs a username.")
        case AccountsViewModel.MissingDomain: return qsTr("This account needs a server address.")
        case AccountsViewModel.InvalidPort: return qsTr("A port is a number from 1 to 65535.")
        case AccountsViewModel.InvalidExpiry: return qsTr("Re-registering happens between 30 seconds and 24 hours apart.")
        case AccountsViewModel.ControlCharacter: return qsTr("Line breaks, tabs and other control characters cannot go into an account.")
        }
        return ""
    }

    function dtmfShort(value) {
        void Qt.uiLanguage
        return value === AccountsViewModel.SipInfo ? qsTr("SIP INFO") : qsTr("Audio stream")
    }

    function dtmfLabel(value) {
        void Qt.uiLanguage
        return value === AccountsViewModel.SipInfo ? qsTr("As SIP INFO messages") : qsTr("In the audio stream (RFC 2833)")
    }

    function selectedLabel() {
        const model = named("accounts")
        if (!model || model.selectedId === undefined)
            return ""
        for (const row of model.accounts) {
            if (row.id === model.selectedId)
                return row.label
        }
        return ""
    }

    function stateIs(entry, state) {
        return !!entry && entry.state === state
    }

    function stateColor(entry) {
        if (!entry || !entry.enabled)
            return Mark.muted
        switch (entry.state) {
        case AccountsViewModel.Registered: return Mark.good
        case AccountsViewModel.Failed: return Mark.bad
        case AccountsViewModel.Registering:
        case AccountsViewModel.Unregistering:
            return Mark.warn(Material.theme)
        }
        return Mark.muted
    }

    function rowNote(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.leaving)
            return qsTr("Leaving when the call on it ends")
        if (!entry.enabled)
            return qsTr("Not used")
        if (entry.state === AccountsViewModel.Failed)
            return registrationProblem !== "" ? registrationProblem : qsTr("Not connected")
        return entry.label !== entry.uri ? entry.uri : ""
    }

    // Buttons.
    function lampColour(state) {
        switch (state) {
        case ButtonsViewModel.Idle: return Mark.good
        case ButtonsViewModel.Ringing: return Mark.warn(Material.theme)
        case ButtonsViewModel.Busy: return Mark.bad
        }
        return Qt.alpha(Material.foreground, 0.22)
    }

    function keyDetail(entry) {
        if (!entry)
            return ""
        return entry.lineLabel === "" ? entry.number : Words.filled(qsTr("%1 · %2"), [entry.number, entry.lineLabel])
    }

    function codecLabel(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.clockRate <= 0)
            return entry.name
        const rate = Math.round(entry.clockRate / 1000)
        if (entry.channels === 2)
            return Words.filled(qsTr("%1 · %2 kHz · stereo"), [entry.name, rate])
        if (entry.channels > 2)
            return Words.filled(qsTr("%1 · %2 kHz · %n channels", "", entry.channels), [entry.name, rate])
        return Words.filled(qsTr("%1 · %2 kHz"), [entry.name, rate])
    }

    function deviceLabel(entry, emptyChoice) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.name === "")
            return emptyChoice !== undefined && emptyChoice !== "" ? emptyChoice : qsTr("System default")
        const shown = entry.description !== "" ? entry.description : entry.name
        return entry.present ? shown : Words.filled(qsTr("%1 (not connected)"), [shown])
    }

    function pendingText(count, schedule) {
        void Qt.uiLanguage
        switch (schedule) {
        case SettingsViewModel.WhenCallsEnd: return qsTr("%n change(s) will apply when your calls end.", "", count)
        case SettingsViewModel.NextCall: return qsTr("%n change(s) will apply to your next call.", "", count)
        case SettingsViewModel.NextStart: return qsTr("%n change(s) will apply the next time the app starts.", "", count)
        }
        return ""
    }

    onSectionChanged: {
        if (settingsScroller.contentItem)
            settingsScroller.contentItem.contentY = 0
    }
    onFocusedChanged: {
        if (focused && typeof settings.refreshDevices === "function")
            settings.refreshDevices()
    }

    Shortcut {
        sequence: StandardKey.Cancel
        context: Qt.WindowShortcut
        enabled: settingsBody.onScreen && settingsBody.editingModel() !== null
        onActivated: settingsBody.closeOneCard()
    }

    ColumnLayout {
        id: outer
        anchors.fill: parent
        spacing: 0
        focus: true
        Keys.onEscapePressed: event => {
            const model = settingsBody.named("accounts")
            if (model && model.editing === true)
                model.cancelEdit()
            event.accepted = true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                Layout.preferredWidth: 160
                Layout.fillHeight: true
                color: Qt.alpha(settingsBody.Material.foreground, 0.04)

                ScrollView {
                    id: sectionList
                    anchors.fill: parent
                    clip: true
                    contentWidth: availableWidth
                    ScrollBar.vertical: ThinScrollBar {
                        parent: sectionList
                        x: sectionList.mirrored ? 0 : sectionList.width - width
                        height: sectionList.availableHeight
                    }

                    Column {
                        id: sectionColumn
                        width: sectionList.availableWidth

                        Repeater {
                            model: settingsBody.sectionKeys
                            delegate: Column {
                                id: entry
                                required property string modelData
                                required property int index
                                readonly property bool current: settingsBody.section === modelData
                                width: parent.width

                                Item {
                                    visible: entry.index > 0 && uiRegistry.groupOf(entry.modelData)
                                             !== uiRegistry.groupOf(settingsBody.sectionKeys[entry.index - 1])
                                    width: parent.width
                                    height: visible ? 17 : 0
                                    Rectangle {
                                        x: 16
                                        width: parent.width - 16 - 12
                                        height: 1
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: Qt.alpha(settingsBody.Material.foreground, 0.15)
                                    }
                                }
                                ItemDelegate {
                                    id: row
                                    objectName: "section-" + entry.modelData
                                    width: parent.width
                                    leftPadding: 16
                                    rightPadding: 12
                                    topPadding: 12
                                    bottomPadding: 12
                                    contentItem: Label {
                                        text: {
                                            void uiRegistry.revision
                                            return uiRegistry.titleOf(entry.modelData)
                                        }
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        verticalAlignment: Text.AlignVCenter
                                        color: entry.current ? row.Material.accent : row.Material.foreground
                                        opacity: entry.current ? 1.0 : 0.85
                                    }
                                    background: Rectangle {
                                        color: entry.current ? Qt.alpha(row.Material.accent, 0.12)
                                                             : row.hovered ? Qt.alpha(row.Material.foreground, 0.08)
                                                                           : "transparent"
                                        Rectangle {
                                            visible: entry.current
                                            width: 3
                                            height: parent.height
                                            x: row.mirrored ? 0 : parent.width - width
                                            color: row.Material.accent
                                        }
                                    }
                                    onClicked: settingsBody.section = entry.modelData
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: settingsBody.Material.foreground
                opacity: 0.15
            }

            ScrollView {
                id: settingsScroller
                objectName: "settingsScroller"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: availableWidth
                ScrollBar.vertical: ThinScrollBar {
                    parent: settingsScroller
                    x: settingsScroller.mirrored ? 0 : settingsScroller.width - width
                    height: settingsScroller.availableHeight
                }

                ColumnLayout {
                    id: pageColumn
                    width: settingsScroller.availableWidth
                    spacing: 12

                    Repeater {
                        model: settingsBody.sectionKeys
                        delegate: SlotLoader {
                            id: sectionLoader
                            required property string modelData
                            readonly property bool chosen: settingsBody.section === modelData
                            property bool everWanted: settingsBody.everyPage || chosen
                            objectName: "page-" + modelData
                            what: modelData
                            page: settingsBody
                            noun: "the settings section"
                            aSection: true
                            active: everWanted
                            visible: chosen
                            Layout.fillWidth: true
                            Layout.margins: 16
                            onChosenChanged: {
                                if (chosen)
                                    everWanted = true
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            visible: settings.pendingCount > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: settingsBody.Material.foreground
            opacity: 0.15
        }
        RowLayout {
            objectName: "pendingLine"
            visible: settings.pendingCount > 0
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12

            Label {
                objectName: "pendingText"
                Layout.fillWidth: true
                text: settingsBody.pendingText(settings.pendingCount, settings.pendingSchedule)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
            }
            Button {
                objectName: "undoPending"
                flat: true
                text: qsTr("Undo it")
                onClicked: settings.withdrawPending()
            }
        }
    }

    Spotlight {
        id: spotlight
        anchors.fill: parent
        z: 10
        inside: settingsScroller.contentItem ? settingsScroller.contentItem.contentItem : null
        tracks: settingsScroller.contentItem ? settingsScroller.contentItem.contentY : 0
        onFound: what => settingsBody.scrollTo(what)
    }

    // The one form of a phone button.
    Component {
        id: keyCardMaker

        Item {
            id: keyCard
            readonly property Item firstField: numberField
            implicitHeight: keyColumn.implicitHeight + 24

            ColumnLayout {
                id: keyColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 12
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    TextField {
                        id: numberField
                        objectName: "keyNumber"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        placeholderText: qsTr("Number")
                        text: buttons.draftNumber
                        onTextEdited: buttons.draftNumber = text
                        TextMenu {}
                    }
                    LabelledPicker {
                        id: linePicker
                        objectName: "keyLine"
                        visible: buttons.lines.length > 2
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        placeholderText: qsTr("Line")
                        model: buttons.lines
                        textRole: "label"
                        valueRole: "id"
                        currentIndex: indexNow()
                        displayText: buttons.draftLine === "" || currentIndex < 0 ? qsTr("Line") : currentText
                        delegate: ListRow {
                            required property var modelData
                            required property int index
                            width: linePicker.width
                            highlighted: linePicker.highlightedIndex === index
                            contentItem: Label {
                                text: modelData.id === "" ? qsTr("Line") : modelData.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                        }
                        onActivated: index => buttons.draftLine = buttons.lines[index].id
                        function indexNow() {
                            const lines = buttons.lines
                            for (let at = 0; at < lines.length; ++at) {
                                if (lines[at].id === buttons.draftLine)
                                    return at
                            }
                            return 0
                        }
                        Connections {
                            target: buttons
                            function onEditorChanged() { linePicker.currentIndex = linePicker.indexNow() }
                        }
                    }
                    TextField {
                        objectName: "keyTitle"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        placeholderText: qsTr("Label")
                        text: buttons.draftTitle
                        onTextEdited: buttons.draftTitle = text
                        TextMenu {}
                    }
                }
                Switch {
                    objectName: "keyWatched"
                    Layout.fillWidth: true
                    text: qsTr("Show whether this line is busy")
                    checked: buttons.draftWatched
                    enabled: buttons.canWatch
                    onToggled: {
                        buttons.draftWatched = checked
                        checked = Qt.binding(() => buttons.draftWatched)
                    }
                }
                Label {
                    objectName: "keyNeedsALine"
                    visible: !buttons.canWatch
                    Layout.fillWidth: true
                    text: qsTr("Choose a line first: the phone asks that line's switch about this number, so it has to know which one.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    opacity: 0.6
                }
                CardButtons {
                    Layout.fillWidth: true
                    canSave: buttons.canSave
                    removable: !buttons.addingNew
                    onSave: buttons.save()
                    onCancel: buttons.cancel()
                    onRemove: removeKeyDialog.open()
                }
            }
        }
    }

    Component {
        id: taxonomyCardMaker
        TaxonomyCard {
            body: settingsBody
            onRemoveAsked: id => settingsBody.askAboutRemoving(id)
        }
    }

    Component {
        id: automationCardMaker
        AutomationCard {
            body: settingsBody
        }
    }

    Component {
        id: templateCardMaker
        TemplateCard {
            body: settingsBody
        }
    }

    Component {
        id: providerCardMaker
        ProviderCard {
            body: settingsBody
        }
    }

    // The one form of an account. The password field is write-only: what is typed goes to the view
    // model's setter, the stored password is never read back, and the field empties when the view goes.
    Component {
        id: accountCardMaker

        Item {
            id: accountCard
            readonly property Item firstField: nameField
            implicitHeight: accountColumn.implicitHeight + 24

            function number(text) {
                const value = parseInt(text, 10)
                return isNaN(value) ? 0 : value
            }

            Connections {
                target: settingsBody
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
                    placeholderText: qsTr("Name (optional)")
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
                        placeholderText: qsTr("Username")
                        text: accounts.username
                        onTextEdited: accounts.username = text
                        TextMenu {}
                    }
                    TextField {
                        id: passwordField
                        objectName: "accountPassword"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        placeholderText: qsTr("Password")
                        echoMode: TextInput.Password
                        onTextEdited: accounts.setPassword(text)
                        TextMenu {}
                    }
                }
                TextField {
                    objectName: "accountDomain"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Server address")
                    text: accounts.domain
                    onTextEdited: accounts.domain = text
                    TextMenu {}
                }
                Label {
                    objectName: "secretNote"
                    Layout.fillWidth: true
                    text: settingsBody.secretNote()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: settingsBody.secretNoteIsPlain() ? accountCard.Material.foreground
                                                            : Ink.warn(accountCard.Material.theme)
                    opacity: settingsBody.secretNoteIsPlain() ? 0.6 : 1.0
                }
                Button {
                    objectName: "serverSettings"
                    Layout.fillWidth: true
                    flat: true
                    text: settingsBody.advancedShown ? qsTr("Hide server settings") : qsTr("Server settings")
                    onClicked: settingsBody.advancedShown = !settingsBody.advancedShown
                }
                ColumnLayout {
                    visible: settingsBody.advancedShown
                    Layout.fillWidth: true
                    spacing: 12

                    TextField {
                        objectName: "accountAuthUser"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Authentication user")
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
                            placeholderText: qsTr("Transport")
                            values: [AccountsViewModel.Udp, AccountsViewModel.Tcp, AccountsViewModel.Tls]
                            current: accounts.transport
                            words: value => settingsBody.transportLabel(value)
                            onChosen: value => accounts.transport = value
                        }
                        TextField {
                            objectName: "accountPort"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            placeholderText: qsTr("Port")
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
                                text: qsTr("Verify the certificate")
                                checked: accounts.verifyCertificate
                                onToggled: accounts.verifyCertificate = checked
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.")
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
                                placeholderText: qsTr("Call encryption")
                                values: [AccountsViewModel.Off, AccountsViewModel.Offered, AccountsViewModel.Required]
                                current: accounts.mediaEncryption
                                words: value => settingsBody.encryptionLabel(value)
                                onChosen: value => accounts.mediaEncryption = value
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.")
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
                            placeholderText: qsTr("Outbound proxy")
                            text: accounts.outboundProxy
                            onTextEdited: accounts.outboundProxy = text
                            TextMenu {}
                        }
                        TextField {
                            objectName: "accountRegistrar"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            placeholderText: qsTr("Registrar")
                            text: accounts.registrar
                            onTextEdited: accounts.registrar = text
                            TextMenu {}
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        TextField {
                            objectName: "accountExpiry"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            placeholderText: qsTr("Re-register, seconds")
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
                            placeholderText: qsTr("Keypad tones")
                            values: [AccountsViewModel.Rfc2833, AccountsViewModel.SipInfo]
                            current: accounts.dtmfTransport
                            words: value => settingsBody.dtmfLabel(value)
                            displayText: settingsBody.dtmfShort(values[currentIndex])
                            onChosen: value => accounts.dtmfTransport = value
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Answering")
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    font.bold: true
                }
                CheckBox {
                    objectName: "accountAutoAnswer"
                    text: qsTr("Answer automatically")
                    checked: accounts.autoAnswer
                    onToggled: accounts.autoAnswer = checked
                }
                TextField {
                    objectName: "accountDelay"
                    visible: accounts.autoAnswer
                    Layout.fillWidth: true
                    placeholderText: qsTr("Ring first, seconds")
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 1; top: accounts.maxAutoAnswerAfterSeconds }
                    text: accounts.autoAnswerAfterSeconds > 0 ? String(accounts.autoAnswerAfterSeconds) : ""
                    onTextEdited: accounts.autoAnswerAfterSeconds = accountCard.number(text)
                    TextMenu {}
                }
                Label {
                    visible: accounts.autoAnswer
                    Layout.fillWidth: true
                    text: qsTr("Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.")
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
                    text: settingsBody.faultText(accounts.fault)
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
                    onRemove: removeAccountDialog.open()
                }
            }
        }
    }

    // The questions, centred on the window rather than on the scroll position.
    // Conversations that already carry the entry keep it: the view model marks it deleted instead.
    // Conversations that already carry the entry keep it: it is retired on the open card instead.
    ConfirmDialog {
        id: removeEntryDialog
        objectName: "removeEntryDialog"
        property string entryId: ""
        property string entryTitle: ""
        property bool used: false
        home: settingsBody
        title: qsTr("Delete this entry?")
        actionText: qsTr("Delete")
        destructive: !used
        Label {
            Layout.fillWidth: true
            text: removeEntryDialog.used
                  ? Words.filled(qsTr("Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again."), [removeEntryDialog.entryTitle])
                  : Words.filled(qsTr("%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone."), [removeEntryDialog.entryTitle])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: {
            if (!used) {
                taxonomy.remove(entryId)
                return
            }
            // A card that cannot be saved stays open, and nothing is retired.
            if (taxonomy.editingId !== entryId || !taxonomy.complete || taxonomy.code.trim() === ""
                    || taxonomy.title.trim() === "")
                return
            taxonomy.setRetired(true)
            taxonomy.save()
        }
    }

    ConfirmDialog {
        id: removeAutomationDialog
        objectName: "removeAutomationDialog"
        property string ruleId: ""
        property string ruleName: ""
        property bool builtIn: false
        home: settingsBody
        title: qsTr("Delete this rule?")
        actionText: qsTr("Delete")
        function ask(id) {
            const rule = automations.rowFor(id)
            ruleId = id
            ruleName = rule.name !== undefined ? rule.name : ""
            builtIn = rule.builtIn === true
            open()
        }
        Label {
            Layout.fillWidth: true
            text: removeAutomationDialog.builtIn
                  ? Words.filled(qsTr("%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone."), [removeAutomationDialog.ruleName])
                  : Words.filled(qsTr("%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone."), [removeAutomationDialog.ruleName])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: automations.remove(ruleId)
    }

    ConfirmDialog {
        id: removeTemplateDialog
        objectName: "removeTemplateDialog"
        property string promptId: ""
        property string promptName: ""
        property bool builtIn: false
        home: settingsBody
        title: qsTr("Delete this prompt?")
        actionText: qsTr("Delete")
        function ask(id) {
            const prompt = templates.rowFor(id)
            promptId = id
            promptName = prompt.name !== undefined ? prompt.name : ""
            builtIn = prompt.builtIn === true
            open()
        }
        Label {
            Layout.fillWidth: true
            text: removeTemplateDialog.builtIn
                  ? Words.filled(qsTr("%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone."), [removeTemplateDialog.promptName])
                  : Words.filled(qsTr("%1 will be deleted. What it has already written is kept. Deleting cannot be undone."), [removeTemplateDialog.promptName])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: templates.remove(promptId)
    }

    ConfirmDialog {
        id: restoringEverythingDialog
        objectName: "restoringEverything"
        home: settingsBody
        title: qsTr("Start again?")
        actionText: qsTr("Restore")
        Label {
            Layout.fillWidth: true
            text: qsTr("Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: templates.restoreEverything()
    }

    ConfirmDialog {
        id: restoreDictionariesDialog
        objectName: "restoreDictionaries"
        home: settingsBody
        title: qsTr("Start again?")
        actionText: qsTr("Restore")
        Label {
            Layout.fillWidth: true
            text: qsTr("Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: taxonomy.restoreEverything()
    }

    ConfirmDialog {
        id: removeKeyDialog
        objectName: "removeKeyDialog"
        home: settingsBody
        title: qsTr("Delete this button?")
        actionText: qsTr("Delete")
        Label {
            Layout.fillWidth: true
            text: qsTr("The button and what it watches will be deleted. Deleting cannot be undone.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: buttons.removeButton(buttons.selectedId)
    }

    ConfirmDialog {
        id: removeAccountDialog
        objectName: "removeAccountDialog"
        home: settingsBody
        title: qsTr("Delete this account?")
        actionText: qsTr("Delete")
        Label {
            Layout.fillWidth: true
            text: Words.filled(qsTr("%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone."),
                               [settingsBody.selectedLabel()])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: accounts.removeAccount(accounts.selectedId)
    }

    ConfirmDialog {
        id: removeProviderDialog
        objectName: "removeProviderDialog"
        property var list: null
        // The name as it stood when asked: the card's field may change under the question.
        property string providerName: ""
        readonly property string removing: list ? list.editingId : ""
        home: settingsBody
        title: list && list.listens ? qsTr("Delete this recogniser?") : qsTr("Delete this model?")
        actionText: qsTr("Delete")
        Label {
            objectName: "removalWords"
            Layout.fillWidth: true
            text: Words.filled(removeProviderDialog.list && removeProviderDialog.list.listens
                               ? qsTr("%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.")
                               : qsTr("%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone."),
                               [removeProviderDialog.providerName])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: {
            if (list && removing !== "")
                list.remove(removing)
        }
    }

    ConfirmDialog {
        id: clearLogDialog
        objectName: "clearLogDialog"
        home: settingsBody
        title: qsTr("Clear the log?")
        actionText: qsTr("Clear")
        Label {
            Layout.fillWidth: true
            text: qsTr("Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: settings.clearLog()
    }

    ConfirmDialog {
        id: disablePluginDialog
        objectName: "disablePluginDialog"
        property string pluginId: ""
        property string pluginName: ""
        property var going: []
        property var doingLess: []
        home: settingsBody
        title: Words.filled(qsTr("Turn off %1?"), [pluginName])
        actionText: qsTr("Turn off")
        destructive: false
        Label {
            visible: disablePluginDialog.going.length > 0
            Layout.fillWidth: true
            text: Words.filled(qsTr("These need it and go off with it: %1."), [disablePluginDialog.going.join(", ")])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Label {
            visible: disablePluginDialog.doingLess.length > 0
            Layout.fillWidth: true
            text: Words.filled(qsTr("These go on running and do less without it: %1."),
                               [disablePluginDialog.doingLess.join(", ")])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("What they have already stored stays where it is. Turning them back on brings it back.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            opacity: 0.75
        }
        // The switch comes once the question has gone: the modules that go may take pages with them and
        // shrink the window, which would otherwise stand the closing question in a window of its own.
        property bool turningOff: false
        onAccepted: turningOff = true
        onClosed: {
            if (!turningOff)
                return
            turningOff = false
            const model = settingsBody.named("plugins")
            if (model)
                model.setEnabled(pluginId, false)
        }
    }
}
