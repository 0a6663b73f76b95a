import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// Everything the settings are, whichever window holds them: the sections the interfaces contributed
// down the left, the chosen section's page on the right, the line of changes still waiting, the cards
// that edit one record, the questions asked before destroying something and the words the pages
// turn codes into. A page reaches all of it through the `page` it is handed, and through nothing else.
SettingsWords {
    id: settingsBody
    objectName: "settingsBody"

    // The section list is as wide as its longest title, up to 300 pixels; the page beside it keeps its
    // own least width, so a longer language widens the window rather than narrowing the page.
    readonly property int sectionsWidth: Math.min(300, Math.max(160, sectionList.wanted))
    readonly property int pageLeast: 359
    implicitWidth: sectionsWidth + 1 + pageLeast + 100
    readonly property int leastWidth: sectionsWidth + 1 + pageLeast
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
        const flick = settingsScroller.contentItem as Flickable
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
            const flick = settingsScroller.contentItem as Flickable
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

            SettingsSections {
                id: sectionList
                objectName: "sectionList"
                Layout.preferredWidth: settingsBody.sectionsWidth
                Layout.fillHeight: true
                keys: settingsBody.sectionKeys
                current: settingsBody.section
                onChosen: key => settingsBody.section = key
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
                // Material's horizontal bar stands, unseen, over the foot of the view and takes its presses.
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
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
        readonly property Flickable scrolled: settingsScroller.contentItem as Flickable
        inside: scrolled ? scrolled.contentItem : null
        tracks: scrolled ? scrolled.contentY : 0
        onFound: what => settingsBody.scrollTo(what)
    }

    // The one form of a phone button.
    Component {
        id: keyCardMaker
        KeyCard {
            onRemoveAsked: removeKeyDialog.open()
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

    Component {
        id: accountCardMaker
        AccountCard {
            body: settingsBody
            onRemoveAsked: removeAccountDialog.open()
        }
    }

    // The questions, centred on the window rather than on the scroll position.
    EntryRemoval {
        id: removeEntryDialog
        home: settingsBody
    }
    RuleRemoval {
        id: removeAutomationDialog
        home: settingsBody
    }
    PromptRemoval {
        id: removeTemplateDialog
        home: settingsBody
    }
    EverythingRestoring {
        id: restoringEverythingDialog
        home: settingsBody
    }
    DictionariesRestoring {
        id: restoreDictionariesDialog
        home: settingsBody
    }
    KeyRemoval {
        id: removeKeyDialog
        home: settingsBody
    }
    AccountRemoval {
        id: removeAccountDialog
        home: settingsBody
        accountLabel: settingsBody.selectedLabel()
    }
    ProviderRemoval {
        id: removeProviderDialog
        home: settingsBody
    }
    LogClearing {
        id: clearLogDialog
        home: settingsBody
    }
    PluginTurningOff {
        id: disablePluginDialog
        home: settingsBody
        plugins: settingsBody.named("plugins")
    }
}
