import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts

// The workspace: a strip of tabs over whatever is open. Every contributed window of the middle zone
// is a tab, a container's tabs one by one, so there is never a second row of tabs under the first.
// The same list of entries feeds the strip, the strip's own menu and the list under the phone.
Item {
    id: zones

    required property var page
    property bool active: false
    // Zones that stand nowhere in this arrangement build no bodies.
    property bool building: true
    property var tabsOffered: []
    readonly property int offerMoved: uiRegistry.slotRevision + uiRegistry.revision + mainZone.bodiesRevision
    readonly property string showing: mainZone.showing
    readonly property bool anythingOpen: mainZone.here.length > 0
    readonly property bool ownWayIn: !page.zonesInside && page.isTheBar
    // Where the zones stand in a window of their own, that window says whether they are seen.
    property var holder: null
    readonly property bool seen: holder ? holder.visible && holder.visibility !== Window.Minimized
                                        : page.onScreen
    readonly property bool shown: holder ? holder.visible || holder.awayWithThePhone === true : page.visible

    function theOffer() {
        const offer = []
        for (const id of uiRegistry.windows) {
            if (page.zoneFor(id) !== "main")
                continue
            const body = mainZone.bodies[id]
            let tabs = uiRegistry.componentOfWindow(id).toString() === "" ? uiRegistry.itemsIn(id + ".tabs") : []
            if (tabs.length === 0 && body)
                tabs = body.tabsHere
            if (tabs.length === 0) {
                let glyph = uiRegistry.windowGlyph(id)
                if (glyph === "" && body)
                    glyph = body.drawing
                offer.push({ window: id, tab: "", key: id, label: uiRegistry.windowTitle(id), glyph: glyph })
                continue
            }
            for (const tab of tabs) {
                let label = uiRegistry.itemTitle(tab)
                if (label === "" && body)
                    label = body.titleOfTab(tab)
                if (label === "")
                    label = uiRegistry.windowTitle(id)
                let glyph = uiRegistry.itemGlyph(tab)
                if (glyph === "" && body)
                    glyph = body.glyphOfTab(tab)
                offer.push({ window: id, tab: tab, key: tab, label: label, glyph: glyph })
            }
        }
        offer.push({ window: "settings", tab: "", key: "settings", label: page.settingsName, glyph: "settings" })
        return offer
    }

    function sameOffer(one, other) {
        if (one.length !== other.length)
            return false
        for (let at = 0; at < one.length; ++at) {
            for (const field of ["window", "tab", "key", "label", "glyph"]) {
                if (one[at][field] !== other[at][field])
                    return false
            }
        }
        return true
    }

    function refreshTabsOffered() {
        const offer = theOffer()
        if (!sameOffer(offer, tabsOffered))
            tabsOffered = offer
    }

    function show(key) {
        mainZone.show(key)
    }

    function reveal(key, control) {
        mainZone.show(key)
        if (control && control !== "" && mainZone.showingWindow !== "settings") {
            const body = mainZone.bodies[mainZone.showingWindow]
            if (body)
                body.reveal(control)
        }
    }

    function closeTab(key) {
        mainZone.closeTab(key)
    }

    // The settings are built at the first request and kept, so a half-typed form survives closing the tab.
    property bool settingsWanted: false
    readonly property var settingsBody: settingsHere.item

    function openSettingsAt(section) {
        settingsWanted = true
        if (settingsHere.item)
            settingsHere.item.section = section
    }

    onOfferMovedChanged: refreshTabsOffered()
    onShowingChanged: {
        if (showing === "settings")
            settingsWanted = true
    }
    onTabsOfferedChanged: mainZone.offerRevision += 1
    Component.onCompleted: refreshTabsOffered()

    Connections {
        target: uiRegistry
        function onWindowsChanged() { zones.refreshTabsOffered() }
    }
    Connections {
        target: zones.page
        ignoreUnknownSignals: true
        function onSettingsNameChanged() { zones.refreshTabsOffered() }
    }

    // A divider down the left where the zones stand in the phone's own window.
    Rectangle {
        visible: zones.page.zonesInside
        width: 1
        height: parent.height
        color: Qt.alpha(zones.Material.foreground, 0.1)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: zones.page.zonesInside ? 1 : 0
        spacing: 0

        Rectangle {
            id: stripGround
            Layout.fillWidth: true
            Layout.preferredHeight: strip.implicitHeight
            visible: mainZone.here.length > 1 || zones.ownWayIn
            color: Qt.alpha(zones.Material.foreground, 0.045)

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.alpha(zones.Material.foreground, 0.1)
            }

            TabBar {
                id: strip
                objectName: "workspaceStrip"
                anchors.fill: parent
                anchors.rightMargin: zones.ownWayIn ? 38 : 0
                background: null
                onCountChanged: Qt.callLater(mainZone.markTheOpenOne)
                Component.onCompleted: Qt.callLater(mainZone.markTheOpenOne)

                Repeater {
                    model: mainZone.here
                    delegate: TabButton {
                        id: tab
                        required property var modelData
                        objectName: "tab:" + modelData.key
                        width: implicitWidth
                        rightPadding: 30
                        text: modelData.label
                        onClicked: mainZone.showTheEntry(modelData)

                        ToolButton {
                            id: cross
                            objectName: "close:" + tab.modelData.key
                            anchors.right: parent.right
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            padding: 0
                            visible: (tab.hovered || cross.hovered) && mainZone.here.length > 1
                            hoverEnabled: true
                            display: AbstractButton.IconOnly
                            icon.source: settings.glyphSet + "/dismiss.svg"
                            icon.width: 14
                            icon.height: 14
                            text: qsTranslate("one tab", "Close")
                            Accessible.name: text
                            background: Rectangle {
                                radius: width / 2
                                color: cross.hovered ? Qt.alpha(zones.Material.foreground, 0.14) : "transparent"
                            }
                            onClicked: mainZone.closeTab(tab.modelData.key)
                        }
                    }
                }
            }

            ToolButton {
                id: waysIn
                objectName: "workspaceWaysIn"
                visible: zones.ownWayIn
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                padding: 0
                hoverEnabled: true
                display: AbstractButton.IconOnly
                icon.source: settings.glyphSet + "/more-vertical.svg"
                icon.width: 16
                icon.height: 16
                text: qsTr("Open a section")
                Accessible.name: text
                background: Rectangle {
                    radius: width / 2
                    color: waysIn.hovered ? Qt.alpha(zones.Material.foreground, 0.1) : "transparent"
                }
                onClicked: {
                    const entries = []
                    void uiRegistry.markRevision
                    for (const entry of zones.tabsOffered) {
                        if (entry.window === "diagnostics")
                            continue
                        entries.push(entry)
                    }
                    waysInEntries.model = entries
                    waysInMenu.present(waysIn)
                }
                WaitingDot {
                    shown: zones.page.waysInMarked
                }
            }
            RightMenu {
                id: waysInMenu
                host: waysIn
                Repeater {
                    id: waysInEntries
                    model: []
                    delegate: TextMenuItem {
                        required property var modelData
                        text: modelData.label
                        picture: modelData.glyph !== "" ? zones.page.glyph(modelData.glyph) : ""
                        marked: uiRegistry.marked(modelData.key)
                        onTriggered: zones.show(modelData.key)
                    }
                }
            }
        }

        Item {
            id: mainZone
            objectName: "mainZone"
            Layout.fillWidth: true
            Layout.fillHeight: true

            property var opened: []
            property int openedRevision: 0
            property int offerRevision: 0
            readonly property var here: {
                void openedRevision
                void offerRevision
                const onTheStrip = []
                for (const key of opened) {
                    const entry = zones.tabsOffered.find(offered => offered.key === key)
                    if (entry)
                        onTheStrip.push(entry)
                }
                return onTheStrip
            }
            property string showing: ""
            property string showingWindow: ""
            property var bodies: ({})
            property int bodiesRevision: 0

            function openTab(key) {
                if (opened.indexOf(key) >= 0)
                    return
                opened = opened.concat([key])
                openedRevision += 1
            }

            function closeTab(key) {
                const at = opened.indexOf(key)
                if (at < 0)
                    return
                const rest = opened.slice()
                rest.splice(at, 1)
                opened = rest
                openedRevision += 1
            }

            function show(key) {
                let entry = zones.tabsOffered.find(offered => offered.key === key)
                if (!entry)
                    entry = zones.tabsOffered.find(offered => offered.window === key)
                if (!entry)
                    return
                openTab(entry.key)
                showTheEntry(entry)
            }

            function showTheEntry(entry) {
                showing = entry.key
                showingWindow = entry.window
            }

            function chooseOneThatExists() {
                const entry = here.find(onTheStrip => onTheStrip.key === showing)
                if (entry) {
                    showingWindow = entry.window
                    return
                }
                if (here.length > 0) {
                    showTheEntry(here[0])
                    return
                }
                showing = ""
                showingWindow = ""
            }

            function openTheFirstOne() {
                if (!zones.page.zonesInside && !zones.ownWayIn)
                    return
                if (opened.length > 0 || zones.tabsOffered.length === 0)
                    return
                show(zones.tabsOffered[0].key)
            }

            function markTheOpenOne() {
                if (here.length === 0)
                    return
                strip.currentIndex = Math.max(0, here.findIndex(entry => entry.key === showing))
            }

            onHereChanged: {
                chooseOneThatExists()
                Qt.callLater(markTheOpenOne)
            }
            onShowingChanged: Qt.callLater(markTheOpenOne)
            onOfferRevisionChanged: Qt.callLater(openTheFirstOne)
            Component.onCompleted: {
                chooseOneThatExists()
                Qt.callLater(openTheFirstOne)
            }

            Repeater {
                model: {
                    void uiRegistry.slotRevision
                    return zones.building ? uiRegistry.windows.filter(id => zones.page.zoneFor(id) === "main") : []
                }
                delegate: WindowBody {
                    id: zoneBody
                    required property string modelData
                    anchors.fill: parent
                    windowId: modelData
                    visible: mainZone.showingWindow === modelData
                    ownStrip: false
                    glyphs: zones.page.glyphs
                    onScreen: zones.seen && visible
                    // Kept while its tab is on the strip, shown or not: a trace gathered under another
                    // tab stays until the tab is closed or the window put away.
                    kept: zones.shown && mainZone.here.some(entry => entry.window === modelData)
                    chosen: visible
                    settling: false
                    focused: zones.active && visible
                    onRecordingsRequested: callId => {
                        if (typeof recordings !== "undefined")
                            recordings.showCallsOf(callId, true)
                        zones.show("recordings")
                    }
                    onItemChanged: mainZone.bodiesRevision += 1
                    onTabsHereChanged: {
                        mainZone.bodiesRevision += 1
                        Qt.callLater(mainZone.chooseOneThatExists)
                        Qt.callLater(zoneBody.followTheStrip)
                    }

                    function followTheStrip() {
                        const entry = mainZone.here.find(onTheStrip => onTheStrip.key === mainZone.showing)
                        if (entry && entry.window === modelData && entry.tab !== "")
                            showSection(entry.tab)
                    }

                    Connections {
                        target: mainZone
                        function onShowingChanged() { zoneBody.followTheStrip() }
                    }
                    Component.onCompleted: {
                        const bodies = mainZone.bodies
                        bodies[modelData] = zoneBody
                        mainZone.bodies = bodies
                        mainZone.bodiesRevision += 1
                    }
                    // A window withdrawn and offered again gets a new body: the offer must not read the
                    // one that went, whose properties read as undefined once it is deleted.
                    Component.onDestruction: {
                        const bodies = mainZone.bodies
                        if (bodies[modelData] !== zoneBody)
                            return
                        delete bodies[modelData]
                        mainZone.bodies = bodies
                        mainZone.bodiesRevision += 1
                    }
                }
            }

            // One settings body, drawn where every other body is drawn.
            Loader {
                id: settingsHere
                objectName: "settingsHere"
                anchors.fill: parent
                active: zones.building && zones.settingsWanted
                visible: mainZone.showingWindow === "settings"
                sourceComponent: Component {
                    SettingsBody {
                        glyphs: zones.page.glyphs
                        onScreen: zones.seen && settingsHere.visible
                        kept: settingsHere.visible && zones.shown
                        settling: false
                        focused: zones.active && settingsHere.visible
                        registrationProblem: zones.page.settingsProblem
                        registrationSummary: zones.page.settingsSummary
                        trayAvailable: zones.page.trayAvailable
                        trayShown: zones.page.trayShown
                        onDiagnosticsRequested: zones.show("diagnostics")
                        onApiPageRequested: address => desktop.openApiPage(address, settings.apiPort)
                        onWindowRequested: (id, control) => zones.page.showPanelNamed(id, control)
                        onPhoneRequested: zones.page.showTheWindow()
                    }
                }
            }

            Label {
                objectName: "nothingOpen"
                anchors.centerIn: parent
                width: Math.min(360, parent.width - 48)
                visible: mainZone.here.length === 0
                opacity: 0.6
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: {
                    void Qt.uiLanguage
                    if (zones.page.zonesInside)
                        return qsTr("Nothing is open. Choose a section from the list under the phone.")
                    if (zones.ownWayIn)
                        return qsTr("Nothing is open. Choose a section from the button at the end of the tabs.")
                    if (zones.page.hasNoWindow)
                        return qsTr("Nothing is open. Choose a section from the phone's menu in the notification area.")
                    return qsTr("Nothing is open. Open a window from the buttons on the phone.")
                }
            }
        }
    }
}
