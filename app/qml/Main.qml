import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import Tovalin
import Tovalin.ViewModels

// The phone's main window: one object for the whole run, whatever the arrangement. The pages the
// plug-ins contribute stand in its column and read what they need of it as `page`: the words and
// colours of calls and lines, the drawing sizes of the arrangement, and the view under the dial
// field. Other windows of the phone hang off it as `phone`.
ApplicationWindow {
    id: root

    property bool quitting: false

    // The frame.
    readonly property int columnWidth: shape.column
    readonly property int keyColumns: shape.keyColumns
    readonly property bool oneChipRow: shape.oneChipRow
    readonly property int wantedWidth: columnWidth + (keyColumns === 0 ? sideSlot.implicitWidth : 0)
    readonly property bool waysInAsRow: !isTheBar && !zonesInside && !shape.toolbarIsAMenu
    readonly property bool waysInAsMenu: !isTheBar && !zonesInside && shape.toolbarIsAMenu
    readonly property bool waysInMarked: {
        void uiRegistry.markRevision
        return uiRegistry.anythingMarked()
    }
    // Every line of ways in beyond the first.
    readonly property int waysInExtra: waysInAsRow && toolbarRow.rows > 1
                                       ? (toolbarRow.rows - 1) * (toolbarRow.rowHeight + toolbarRow.rowSpacing) : 0
    property bool pageHoldsTheMenu: false
    property int primaryLeast: shape.leastHeight
    readonly property int leastMiddle: 560
    // No greatest width: infinity cannot pass through an int and would pin the window shut.
    readonly property int noCeiling: 16777215
    property point wanted: Qt.point(0, 0)
    property bool placeKnown: false
    // Qt's own answer has no change signal, so the desktop follows the notification area itself.
    readonly property bool trayShown: desktop.trayAvailable === true
    // A minimised window is visible to Qt and on nobody's screen.
    readonly property bool onScreen: visible && visibility !== Window.Minimized
    // Nor is one that other windows cover whole.
    readonly property bool seen: onScreen && desktop.covered !== true
    readonly property bool darkWanted: settings.darkWanted === true

    // The arrangements: a strip along an edge, no window, the workspace inside or apart.
    readonly property bool isTheBar: shape.name === "bar"
    readonly property bool zonesInside: shape.inAWorkspace && shape.phoneInTheWorkspace
    readonly property bool workspaceApart: shape.inAWorkspace && !shape.phoneInTheWorkspace
    readonly property bool hasNoWindow: shape.name === "no-window"
    readonly property bool strandedWithoutATray: hasNoWindow && !trayShown
    readonly property int barHeight: Math.max(40, barPageHeight, barRow.implicitHeight)
    property int barPageHeight: 0
    property string barEdge: windows.chose("bar.edge", "top")

    // Contributed windows standing beside the phone, in the order they opened.
    property alias pluginWindows: panels.pluginWindows
    property alias panelOrder: panels.panelOrder
    readonly property bool buildEveryWindow: Qt.application.arguments.indexOf("--build-every-page") >= 0

    // The one window's list of sections under the column.
    readonly property int pageFloor: 360
    readonly property var sectionsOffered: zonesHere.tabsOffered.filter(entry => entry.window !== "diagnostics")
    readonly property int sectionsHeight: {
        const wantedHeight = sectionsOffered.length * 34 + 11
        const keys = keyBandNow === 0 ? 0 : keyBandNow + 6
        const room = height - dndBand.height - footerExtra - keys - pageFloor - 24
        return Math.max(0, Math.min(wantedHeight, room))
    }
    readonly property string settingsName: qsTr("Settings")
    readonly property bool trayAvailable: trayShown
    readonly property string settingsProblem: problemText(accounts.spotlightProblem, accounts.spotlightFault,
                                                          accounts.spotlightFaultField)
    readonly property string settingsSummary: spotlightSentence()

    // The column; its pages are built when the window stands (standUp).
    property bool standing: false
    property bool builtInSlices: false
    property int primaryExtra: 0
    readonly property int footerExtra: footerRow.implicitHeight
    readonly property int keyBandRows: 4
    readonly property int keyBandNow: keyColumns === 0 ? 0 : sideSlot.implicitHeight
    readonly property int columnEnds: columnWidth + (keyColumns === 0 ? sideSlot.implicitWidth : 0)
    // Line keys in a band under the page stand on the list of sections in the one window.
    readonly property int columnFoot: zonesInside ? sectionsZone.height + 6 : 0

    // The call on the card, as the wording reads it.
    readonly property bool ringingOut: calls.hasCall && !calls.ended && calls.direction === CallViewModel.Outgoing
                                       && (calls.state === CallViewModel.RingingOut
                                           || calls.state === CallViewModel.Dialing)
                                       && calls.startedAtMs > 0
    readonly property string lineInTheCard: calls.hasCall ? calls.accountId : ""

    // The tone keys on the card: offered while the call talks, reachable while nobody holds it here.
    readonly property bool keysOffered: calls.talking && !calls.inConference
    readonly property bool keysReachable: keysOffered && !calls.held
    property bool keypadShown: false
    // Why a dial or a recording was refused, said under the page; nothing refuses yet.
    readonly property string dialRefusal: refusals.dialRefusal
    readonly property string recordingRefusal: refusals.recordingRefusal

    // Drawing colours and sizes.
    readonly property color nearColour: Material.accentColor
    readonly property color farColour: darkWanted ? "#7986CB" : "#5C6BC0"
    readonly property color faintColour: Qt.alpha(Material.foreground, 0.14)
    readonly property color idleNearColour: overGround(Material.foreground, darkWanted ? 0.27 : 0.35)
    readonly property color idleFarColour: overGround(Material.foreground, darkWanted ? 0.20 : 0.26)
    readonly property string glyphs: settings.glyphSet
    readonly property bool largeGlyphs: settings.iconScale === SettingsViewModel.Large
    readonly property int cardGlyphSize: largeGlyphs ? shape.cardGlyphLarge : shape.cardGlyph
    readonly property int cardButtonHeight: largeGlyphs ? shape.cardButtonLarge : shape.cardButton
    readonly property real keyGlyphShare: shape.keyGlyph / 100
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()

    // The view under the dial field.
    readonly property string viewKeys: "dialpad"
    readonly property string viewCalls: "history"
    readonly property string viewNothing: "nothing"
    property string wantedIdle: windows.chose("phone.idle", viewCalls)
    property string wantedOnACall: windows.chose("phone.on-a-call", viewNothing)
    readonly property bool callPresent: calls.hasCall
    // The phone's own short list of recent calls; none until the history is there.
    readonly property var recentCalls: typeof history === "undefined" ? null : history
    readonly property bool anyHistory: recentCalls !== null && recentCalls.available === true
                                       && recentCalls.anyNewest === true
    readonly property string mainView: {
        const wantedNow = callPresent ? wantedOnACall : wantedIdle
        return wantedNow === viewCalls && !anyHistory ? viewKeys : wantedNow
    }
    readonly property bool dialpadShown: mainView === viewKeys
    readonly property string nextView: {
        const cycle = [viewKeys, viewCalls, viewNothing]
        const at = cycle.indexOf(mainView)
        for (let step = 1; step <= cycle.length; ++step) {
            const tried = cycle[(at + step) % cycle.length]
            if (tried === viewCalls && !anyHistory)
                continue
            return tried
        }
        return mainView
    }

    // Page metrics of the arrangement.
    readonly property var dialKeys: [
        { digit: "1", letters: "" }, { digit: "2", letters: "ABC" }, { digit: "3", letters: "DEF" },
        { digit: "4", letters: "GHI" }, { digit: "5", letters: "JKL" }, { digit: "6", letters: "MNO" },
        { digit: "7", letters: "PQRS" }, { digit: "8", letters: "TUV" }, { digit: "9", letters: "WXYZ" },
        { digit: "*", letters: "" }, { digit: "0", letters: "", whenHeld: "+" }, { digit: "#", letters: "" }
    ]
    readonly property int dialKeySize: shape.dialKey
    readonly property int dialDigitSize: shape.dialDigit
    readonly property bool keyLetters: shape.keyLetters
    readonly property int pageAir: shape.air
    readonly property int pageEdge: shape.edge
    readonly property int cardNameSize: shape.cardName
    readonly property int cardButtonPad: shape.cardPad
    readonly property int pageRowGap: shape.rowGap
    readonly property int fieldHeight: shape.field
    readonly property bool chipsCentred: shape.chipsCentred
    readonly property int keyStripWidth: shape.keyStrip
    // Material 2 draws its dialog titles at 16 pixels.
    readonly property int dialogTitleSize: 16
    readonly property int dialogPad: shape.field >= 56 ? 24 : 14
    readonly property bool keysNeedARule: footerExtra === 0
    readonly property string expandGlyph: "\u25BE"
    readonly property string collapseGlyph: "\u25B4"
    readonly property string separatorGlyph: "\u00B7"
    readonly property string clearGlyph: "\u2715"

    // The tallest the window may stand on its screen with a window manager's title bar and lower edge
    // around it: a column taller than that would put its foot out of reach, and the page scrolls instead.
    readonly property int frameRoom: 40
    readonly property int screenRoom: screen ? Math.min(screen.height, screen.desktopAvailableHeight) - frameRoom // qmllint disable type
                                             : noCeiling
    readonly property int columnLeast: primaryLeast + primaryExtra + footerExtra + waysInExtra

    width: zonesInside ? columnWidth + 900 : columnWidth
    height: zonesInside ? Math.min(780, screenRoom) : minimumHeight
    minimumWidth: isTheBar ? 320 : zonesInside ? columnEnds + leastMiddle : columnWidth
    maximumWidth: isTheBar || zonesInside ? noCeiling : columnWidth
    minimumHeight: isTheBar ? barHeight : Math.min(columnLeast, screenRoom)
    title: qsTr("Tovalin")
    flags: isTheBar ? (Qt.FramelessWindowHint | (desktop.edgesReservable === true ? Qt.WindowStaysOnTopHint : 0))
                    : (Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinimizeButtonHint
                       | Qt.WindowCloseButtonHint | (zonesInside ? Qt.WindowMaximizeButtonHint : 0))
    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"

    onWantedWidthChanged: Qt.callLater(place.fitTheWidth)
    onSeenChanged: {
        // A card nobody can see is not painted, nor the capture's levels, which stand in this window alone;
        // nor is its clock.
        calls.watchWindow(seen)
        if (typeof sound !== "undefined" && sound !== null)
            sound.watchWindow(seen)
        if (typeof captureSound !== "undefined" && captureSound !== null)
            captureSound.watchWindow(seen)
    }
    onXChanged: place.rememberPlace()
    onYChanged: {
        place.rememberPlace()
        Qt.callLater(place.keepTheFootOnTheScreen)
    }
    onWidthChanged: place.rememberSoon()
    onHeightChanged: {
        place.rememberSoon()
        Qt.callLater(place.keepTheFootOnTheScreen)
    }
    onTrayShownChanged: {
        // Never a running phone with neither a window nor an icon.
        if (!trayShown && !visible)
            showMinimized()
    }
    // Closed by a person, the phone is put away or asks as Quit does; on the way out every close is let go.
    onClosing: close => {
        if (quitting)
            return
        close.accepted = false
        if (verbs.keepsRunningOnClose())
            verbs.putThePhoneAway()
        else
            quitApplication()
    }

    // The width, the place and the start of the window.
    WindowPlace {
        id: place
        phone: root
        panels: panels
    }
    Component.onCompleted: {
        desktop.watchTheCover(root)
        place.start()
    }
    function standUp() { place.standUp() }
    function takeThePlaceBack() { place.takeThePlaceBack() }
    function moveOver(atX) { place.moveOver(atX) }

    function dropFocus() {
        focusSink.forceActiveFocus()
    }

    // The transfer column and the small dial window.
    DialAndTransfer {
        id: aside
        phone: root
    }
    property alias dialWindow: aside.dialWindow
    function askWhereToTransfer() { aside.askWhereToTransfer() }
    function askForANumber() { aside.askToDial() }

    // Words and colours of calls and lines: one function per fact, for the card and the lists alike.
    CallWords {
        id: callWords
        textLocale: root.textLocale
    }
    CallColours {
        id: callColours
        theme: root.Material.theme
        accent: root.Material.accentColor
        foreground: root.Material.foreground
        ground: root.Material.background
        dark: root.darkWanted
    }
    function statusText(state) { return callWords.statusText(state) }
    function lampText(state, trouble) { return callWords.lampText(state, trouble) }
    function keyHint(entry) { return callWords.keyHint(entry) }
    function problemText(problem, fault, field) { return callWords.problemText(problem, fault, field) }
    function spotlightSentence() { return callWords.spotlightSentence() }
    function lineNote(accountId) { return callWords.lineNote(accountId) }
    function callStateText(state, held, heldByThem, ending, inConference, answering) {
        return callWords.callStateText(state, held, heldByThem, ending, inConference, answering)
    }
    function endingText(ending) { return callWords.endingText(ending) }
    function rowStateText(entry) { return callWords.rowStateText(entry) }
    function transferFailureText(status, who) { return callWords.transferFailureText(status, who) }
    function elapsed(milliseconds) { return callWords.elapsed(milliseconds) }
    function duration(connectedAtMs, endedAtMs) { return callWords.duration(connectedAtMs, endedAtMs) }
    function redialProgress() { return callWords.redialProgress() }
    function charactersOf(word) { return callWords.charactersOf(word) }
    function initialsOf(name) { return callWords.initialsOf(name) }
    function haloMark() { return callWords.haloMark() }
    function callStamp(ms) { return callWords.callStamp(ms) }
    function statusColor(state) { return callColours.statusColor(state) }
    function lineColor(entry) { return callColours.lineColor(entry) }
    function callColor(entry) { return callColours.callColor(entry) }
    function lampColour(state) { return callColours.lampColour(state) }
    function overGround(ink, alpha) { return callColours.overGround(ink, alpha) }
    function onDark(colour) { return callColours.onDark(colour) }
    function shapeOf(drawing) { return callColours.shapeOf(drawing) }

    function glyph(name) {
        return glyphs + "/" + name + ".svg"
    }

    function showNextView() {
        const next = nextView
        if (callPresent) {
            wantedOnACall = next
            windows.remembers("phone.on-a-call", next)
        } else {
            wantedIdle = next
            windows.remembers("phone.idle", next)
        }
    }

    function viewGlyph(view) {
        if (view === viewCalls)
            return glyph("history")
        if (view === viewNothing)
            return glyph("chevron-up")
        return glyph("dialpad")
    }

    // The workspace: in this window or in one of its own.
    Workspaces {
        id: workspaces
        phone: root
        zonesHere: zonesHere
    }
    function workspaceWindow() { return workspaces.workspaceWindow() }
    function zonesNow() { return workspaces.zonesNow() }
    function showInTheMiddle(id, control) { return workspaces.showInTheMiddle(id, control) }
    function raiseTheZoneWindow() { return workspaces.raiseTheZoneWindow() }
    function raiseInAZone(id, control) { return workspaces.raiseInAZone(id, control) }

    // Contributed windows: panels beside the phone, or tabs of the workspace.
    SidePanels {
        id: panels
        phone: root
    }
    function hasWindow(id) { return panels.hasWindow(id) }
    function zoneFor(id) { return panels.zoneFor(id) }
    function panelNamed(id) { return panels.panelNamed(id) }
    function showPanelNamed(id, control) { return panels.showPanelNamed(id, control) }
    function showPanelSection(id, which) { return panels.showPanelSection(id, which) }
    function panelHasTab(id, tab) { return panels.panelHasTab(id, tab) }
    function panelOpened(panel) { return panels.panelOpened(panel) }
    function panelClosed(panel) { return panels.panelClosed(panel) }
    function roomTaken(panel, side) { return panels.roomTaken(panel, side) }
    function panelsMoved(held) { return panels.panelsMoved(held) }
    function hidePanels() { panels.hidePanels() }
    function showPanels() { panels.showPanels() }

    onVisibilityChanged: verbs.followTheVisibility()

    // The settings, in a window of their own or a tab of the workspace.
    SettingsOpener {
        id: settingsPart
        phone: root
        zonesHere: zonesHere
        apartWindow: workspaces.apartWindow
    }
    property alias settingsWindow: settingsPart.settingsWindow
    function settingsWindowNow() { return settingsPart.settingsWindowNow() }
    function showSettings(section) { settingsPart.showSettings(section) }
    function hideSettings() { settingsPart.hideSettings() }

    function settingsSections() {
        return uiRegistry.settingsSections
    }

    // The strip along an edge of a screen.
    StripPlacing {
        id: placing
        phone: root
    }
    function screenForOurWindows() { return placing.screenForOurWindows() }
    function ourScreenHolds(atX, atY) { return placing.ourScreenHolds(atX, atY) }
    function roomBesideTheBar() { return placing.roomBesideTheBar() }
    function placeTheBar() { placing.placeTheBar() }

    onBarHeightChanged: placeTheBar()
    onBarEdgeChanged: {
        windows.remembers("bar.edge", barEdge)
        placeTheBar()
    }
    onScreenChanged: placeTheBar()
    onVisibleChanged: {
        if (isTheBar)
            Qt.callLater(root.placeTheBar)
        // The strip is a dock, which the window manager never gives the keyboard: typed at once, a
        // number goes into its field.
        if (isTheBar && visible)
            desktop.takeTheKeyboard(root)
    }

    // The window verbs of the tray, the hotkeys and other copies of the program.
    WindowVerbs {
        id: verbs
        phone: root
        tray: trayPart
        quitter: quitPart
        dialling: aside
    }
    property alias broughtForwardAt: verbs.broughtForwardAt
    readonly property alias onePress: verbs.onePress
    function showTheWindow() { verbs.showTheWindow() }
    function toggleWindow() { verbs.toggleWindow() }
    function putThePhoneAway() { verbs.putThePhoneAway() }
    function postMessage(heading, words) { return verbs.postMessage(heading, words) }
    function withdrawMessage(heading) { verbs.withdrawMessage(heading) }
    function escaped(text) { return verbs.escaped(text) }

    // Leaving: the one way out. Every window of the phone lets itself be closed once this is set.
    function leave() {
        quitting = true
        Qt.quit()
    }

    // Quitting, and asking first where it would cut a call.
    Quitting {
        id: quitPart
        phone: root
    }
    property alias restartWaits: quitPart.restartWaits
    function quitApplication() { quitPart.quitApplication() }

    Item {
        id: focusSink
    }

    // A ringing call is told by the corner banner or by raising the phone, as the settings say.
    readonly property alias notices: callNotices
    CallNotices {
        id: callNotices
        phone: root
    }
    RefusalNotes {
        id: refusals
        fromLineKeys: typeof buttons === "undefined" ? null : buttons
        fromCalls: calls
    }
    // One tick for every counter on the screen; it runs on while an ended call is still shown.
    Timer {
        interval: 1000
        repeat: true
        running: calls.hasCall
        onTriggered: calls.tick()
    }
    // The summary's lamps for the usage report, counted whether or not the settings were ever opened.
    Overview {
        id: overviewLamps
        onGreenCountChanged: root.tellTheOverview()
        Component.onCompleted: root.tellTheOverview()
    }
    function tellTheOverview() {
        if (typeof telemetry !== "undefined" && telemetry !== null)
            telemetry.setOverviewDone(overviewLamps.greenCount)
    }

    // The first-start questions.
    FirstStartQuestions {
        phone: root
        screenshotRun: screenshotsLoader.active
    }

    // A screenshot run's driver; nothing on every other start.
    Loader {
        id: screenshotsLoader
        objectName: "screenshotsLoader"
        active: typeof shots !== "undefined" && shots !== null && shots.wanted.length > 0
        sourceComponent: Component {
            Screenshots {
                phone: root
            }
        }
    }

    // What the start found wrong with the stored data, and a new version on offer.
    StartNotices {
        phone: root
    }

    // Taps on the ground take the keyboard back; declared first, so everything else lies above it.
    Item {
        anchors.fill: parent
        TapHandler {
            onTapped: root.dropFocus()
        }
    }

    // The line keys: a strip beside the column, or a band under the page.
    LineKeysSlot {
        id: sideSlot
        visible: !root.isTheBar
        x: root.keyColumns === 0 ? root.columnWidth : 0
        y: root.keyColumns === 0 ? dndBand.height : parent.height - root.columnFoot - height
        width: root.keyColumns === 0 ? implicitWidth : root.columnWidth
        height: root.keyColumns === 0 ? parent.height - dndBand.height : root.keyBandNow
        phone: root
    }

    // Across the top while incoming calls are refused; collapsed, not hidden, since the page
    // stands on its bottom.
    DoNotDisturbBand {
        id: dndBand
        width: parent.width
        height: calls.doNotDisturb && !root.isTheBar ? 30 : 0
    }

    // The ground takes a cast of red while incoming calls are refused.
    Rectangle {
        objectName: "dndWash"
        anchors.fill: parent
        z: -1
        visible: calls.doNotDisturb
        readonly property real cast: root.isTheBar ? 0.18 : 0.08
        color: Qt.rgba(root.Material.background.r * (1 - cast) + Mark.bad.r * cast,
                       root.Material.background.g * (1 - cast) + Mark.bad.g * cast,
                       root.Material.background.b * (1 - cast) + Mark.bad.b * cast, 1)
    }

    // The phone's own page, or a word that there is none.
    PrimaryPage {
        anchors.fill: parent
        phone: root
        pageTop: dndBand.height
        footerY: footerRow.y
    }

    // Under the page: what the footer slot holds, and the button of the ways in where the page has none.
    FooterRow {
        id: footerRow
        visible: !root.isTheBar
        x: root.pageAir
        width: root.columnWidth - 2 * root.pageAir
        y: root.keyColumns === 0 ? parent.height - 6 - height - (root.waysInAsRow && toolbarRow.rows > 0
                                                                 ? toolbarRow.height + 6 : 0)
                                 : sideSlot.y - height
        phone: root
    }

    // Until the SIP stack is up nothing under it can be used; if it never starts, it says why.
    StartingVeil {
        id: veil
        anchors.fill: parent
        z: 10
        phone: root
    }

    // The ways into the other windows: a row that wraps under the column, or one menu.
    WaysInRow {
        id: toolbarRow
        visible: root.waysInAsRow
        x: root.pageAir
        width: root.columnWidth - 2 * root.pageAir
        y: parent.height - 6 - height
        phone: root
    }

    WaysInMenu {
        id: waysIn
        row: toolbarRow
    }
    function showTheWaysIn(under) { waysIn.showTheWaysIn(under) }

    // The strip: the bar slot's page, what each module adds to it and the button of the ways in.
    StripRow {
        id: barRow
        anchors.fill: parent
        visible: root.isTheBar
        phone: root
    }

    // The one window: the list of sections under the column, the workspace beside it.
    SectionsZone {
        id: sectionsZone
        visible: root.zonesInside
        x: 0
        width: root.columnWidth
        height: root.zonesInside ? root.sectionsHeight : 0
        y: parent.height - 6 - height
        phone: root
        zones: zonesHere
    }

    WorkspaceZones {
        id: zonesHere
        objectName: "zonesHere"
        page: root
        active: root.active
        visible: root.zonesInside
        building: root.zonesInside
        x: root.columnEnds
        y: dndBand.height
        width: Math.max(0, parent.width - x)
        height: Math.max(0, parent.height - y)
    }

    // Where the notification-area icon stands on the screen, read when asked; empty where the tray
    // does not tell or there is none.
    function trayIconPlace() {
        return trayShown ? trayPart.icon.geometry : Qt.rect(0, 0, 0, 0)
    }
    // The notification-area icon and its menu.
    TrayIcon {
        id: trayPart
        phone: root
    }
    readonly property var trayCalls: trayPart.trayCalls
    function trayCallTitle(row) { return trayPart.trayCallTitle(row) }
    function itemIndexIn(menu, item) { return trayPart.itemIndexIn(menu, item) }

    // The keyboard: the settings shortcut and the window's hotkeys.
    WindowKeys {
        id: keys
        phone: root
    }
    function runHotkey(action) { keys.runHotkey(action) }
}
