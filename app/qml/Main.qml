import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.platform as Platform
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
    readonly property string settingsProblem: problemText(accounts.spotlightProblem)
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
    readonly property int screenRoom: screen ? Math.min(screen.height, screen.desktopAvailableHeight) - frameRoom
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

    onWantedWidthChanged: Qt.callLater(root.fitTheWidth)
    onOnScreenChanged: {
        // A card nobody can see is not painted.
        if (typeof sound !== "undefined" && sound !== null)
            sound.watchWindow(onScreen)
    }
    onXChanged: rememberPlace()
    onYChanged: rememberPlace()
    onWidthChanged: rememberGeometry.restart()
    onHeightChanged: rememberGeometry.restart()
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
        if (keepsRunningOnClose())
            putThePhoneAway()
        else
            quitApplication()
    }

    // The three bounds of the width say one fact: set in an order that never clamps, so the
    // window resizes once.
    function fitTheWidth() {
        if (zonesInside || isTheBar)
            return
        const to = wantedWidth
        if (width === to && minimumWidth === to && maximumWidth === to)
            return
        if (to > width) {
            maximumWidth = to
            width = to
            minimumWidth = to
        } else {
            minimumWidth = to
            width = to
            maximumWidth = to
        }
    }

    // What is remembered is where the window was asked to be: a window just mapped reports a
    // place a title bar off, and saving that would creep up the screen at every start.
    function rememberPlace() {
        if (visibility !== Window.Windowed)
            return
        wanted = Qt.point(x, y)
        placeKnown = true
        rememberGeometry.restart()
    }

    function takeThePlaceBack() {
        if (placeKnown && typeof desktop.keepPlace === "function")
            desktop.keepPlace(root, wanted.x, wanted.y)
    }

    function dropFocus() {
        focusSink.forceActiveFocus()
    }

    // The transfer column: a dialog in the window, or a window of its own where the phone has no room.
    function askWhereToTransfer() {
        if (transferApart.item)
            transferApart.item.ask()
        else
            transferDialog.open()
    }

    // The small dial window, built on the first request.
    property DialWindow dialWindow: null
    function dialWindowNow() {
        if (!dialWindow)
            dialWindow = dialWindowMaker.createObject(root, { phone: root, transientParent: root })
        return dialWindow
    }
    function askToDial() {
        dialWindowNow().ask()
    }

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
    function problemText(problem) { return callWords.problemText(problem) }
    function spotlightSentence() { return callWords.spotlightSentence() }
    function lineNote(accountId) { return callWords.lineNote(accountId) }
    function callStateText(state, held, heldByThem, ending, inConference) {
        return callWords.callStateText(state, held, heldByThem, ending, inConference)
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

    Component.onCompleted: {
        if (strandedWithoutATray) {
            console.warn("this desktop has no notification area, so the phone is showing its "
                         + "window: the arrangement it was set to has no other way in")
        }
        if (strandedWithoutATray)
            Qt.callLater(root.showTheWindow)
        fitTheWidth()
        // The phone's own frame tells the windows opened beside it how much room a title bar takes.
        if (!isTheBar)
            desktop.learnFrame(root)
        if (buildEveryWindow)
            panels.buildPluginWindows()
        if (isTheBar)
            Qt.callLater(root.placeTheBar)
        const place = isTheBar ? Qt.rect(0, 0, 0, 0) : windows.restore("main", minimumWidth, minimumHeight)
        if (place.width > 0 && place.height > 0) {
            height = Math.min(place.height, screenRoom)
            x = place.x
            y = place.y
            wanted = Qt.point(place.x, place.y)
            placeKnown = true
        }
        if (!builtInSlices)
            Qt.callLater(root.standUp)
    }

    // The pages are built once the window itself is (in the slices of its own building Qt 6.4 piles
    // a layout's repeated items on each other), and the window is mapped only after them: a layout
    // made hidden in a window already shown is never laid out when it shows. So the first frame is
    // also the page, in place and in its own colours. A window built in slices is stood up by its
    // builder once the last slice is in: its completion comes slices before that, and a turn of the
    // event loop from there still lands inside the build.
    function standUp() {
        if (standing)
            return
        standing = true
        if (!startsHidden) {
            visibility = Window.Windowed
            return
        }
        if (!trayShown && !strandedWithoutATray) {
            visibility = Window.Minimized
            outOfTheWay.start()
        }
    }

    Timer {
        id: outOfTheWay
        interval: 200
        onTriggered: {
            if (root.visibility !== Window.Minimized)
                root.showMinimized()
        }
    }

    // Written half a second after the last change rather than at closing, so the place survives a
    // logout or an end that does not ask politely.
    Timer {
        id: rememberGeometry
        interval: 500
        onTriggered: {
            if (root.placeKnown)
                windows.remember("main", root.wanted.x, root.wanted.y, root.width, root.height)
        }
    }

    // One tick for every counter on the screen; it runs on while an ended call is still shown.
    Timer {
        interval: 1000
        repeat: true
        running: calls.hasCall
        onTriggered: calls.tick()
    }

    Connections {
        target: instance
        function onShowRequested() {
            root.showTheWindow()
        }
        // A link waits in the field for the person's own press; where the settings say a link calls
        // straight away, the small dial window counts it down first, with Cancel, so nothing is rung unseen.
        function onDialRequested(link) {
            root.showTheWindow()
            if (settings.callLinkDialsAtOnce === true) {
                root.dialWindowNow().ringAfterCountdown(link)
                return
            }
            calls.dialText = calls.linkTarget(link)
        }
        function onQuitRequested() {
            quitPart.askedByACopy()
        }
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

    onVisibilityChanged: followTheVisibility()

    function followTheVisibility() {
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            lastStood = visibility
        if (visibility === Window.Minimized) {
            if (panels.panelOrder.length > 0)
                panels.hidePanels()
            return
        }
        if (visibility === Window.Hidden)
            return
        takeThePlaceBack()
        panels.showPanels()
    }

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
    }

    // The window verbs of the tray, the hotkeys and other copies of the program.
    function keepsRunningOnClose() {
        return settings.closeToTray === true
    }

    function putThePhoneAway() {
        panels.hidePanels()
        if (!trayShown) {
            showMinimized()
            return
        }
        hide()
        noteHiding()
    }

    // A message through the icon in the notification area; false where there is none to carry it.
    // Sent as text: it may name an application or a meeting, and hosts may read it as markup.
    function postMessage(heading, words) {
        if (!trayShown || !trayPart.icon.supportsMessages)
            return false
        trayPart.icon.showMessage(escaped(heading), escaped(words))
        return true
    }

    // Once per machine, the first time the window goes to the notification area.
    function noteHiding() {
        if (!trayShown || !trayPart.icon.supportsMessages || windows.noticeGiven("close-to-tray"))
            return
        windows.rememberNotice("close-to-tray")
        postMessage(qsTr("The phone is still running"),
                    qsTr("Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off."))
    }

    // Back the way it last stood: Qt's show() and showNormal() both take a maximised window out of
    // its maximised state, so a window already on the screen is only brought forward.
    property int lastStood: Window.Windowed

    // Whether the window stands on the screen now, read at the moment it is asked: the window tells its
    // change of state after the state itself has changed, and a binding over it lags that long.
    function standsOnTheScreen() {
        return visible && visibility !== Window.Minimized && visibility !== Window.Hidden
    }

    function showTheWindow() {
        if (hasNoWindow && !strandedWithoutATray)
            return
        if (!standsOnTheScreen())
            visibility = lastStood
        broughtForwardAt = Date.now()
        raise()
        requestActivate()
        desktop.bringToFront(root)
    }

    // One press can be heard twice, by the message standing over the icon and by the icon itself: a
    // window that press has just brought forward is not put away by it again.
    property double broughtForwardAt: 0
    readonly property int onePress: 500

    function toggleWindow() {
        if (standsOnTheScreen() && Date.now() - broughtForwardAt > onePress)
            putThePhoneAway()
        else
            showTheWindow()
    }

    function askForANumber() {
        askToDial()
    }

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

    // Hosts may read a tooltip as markup, so the sentence goes as text.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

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
    TransferDialog {
        id: transferDialog
        page: root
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

    Loader {
        id: transferApart
        active: root.isTheBar || root.hasNoWindow
        sourceComponent: Component {
            TransferWindow {
                phone: root
            }
        }
    }
    Component {
        id: dialWindowMaker
        DialWindow {}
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

    // The phone's own page: the first of the primary slot, which the registry keeps by rank.
    Repeater {
        id: primarySlot
        model: {
            void uiRegistry.slotRevision
            return root.standing ? uiRegistry.itemsIn("primary").slice(0, 1) : []
        }
        delegate: SlotLoader {
            id: primaryPage
            required property string modelData
            objectName: "primaryPage"
            what: modelData
            page: root
            noun: "the primary page"
            visible: !root.isTheBar
            x: 0
            y: dndBand.height
            width: root.columnWidth
            height: Math.max(0, footerRow.y - 6 - y)
            onLoaded: {
                root.primaryExtra = Qt.binding(() => primaryPage.item && primaryPage.item.extraHeight !== undefined
                                                     ? primaryPage.item.extraHeight : 0)
                root.pageHoldsTheMenu = Qt.binding(() => primaryPage.item !== null
                                                         && primaryPage.item.holdsTheWaysIn === true)
                root.primaryLeast = Qt.binding(() => primaryPage.item && primaryPage.item.leastHeight !== undefined
                                                     ? primaryPage.item.leastHeight : shape.leastHeight)
            }
        }
    }

    ColumnLayout {
        id: nothingHere
        objectName: "nothingHere"
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16
        visible: {
            void uiRegistry.slotRevision
            return !root.isTheBar && uiRegistry.itemsIn("primary").length === 0
        }

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            opacity: 0.75
            text: qsTr("There is no dialler in this window. The module that draws one is turned off.")
        }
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

    function showTheWaysIn(under) {
        const entries = []
        for (const act of toolbarRow.acts()) {
            if (!act || !act.text || act.offered === false)
                continue
            entries.push({ label: act.text, offered: act.enabled, button: act, picture: act.icon.source.toString(),
                           marked: act.marked === true })
        }
        waysInEntries.model = entries
        waysInMenu.present(under)
    }

    Item {
        id: waysInHost
        visible: false
    }
    RightMenu {
        id: waysInMenu
        objectName: "waysInMenu"
        host: waysInHost
        Repeater {
            id: waysInEntries
            model: []
            delegate: TextMenuItem {
                required property var modelData
                text: modelData.label
                enabled: modelData.offered
                picture: modelData.picture
                marked: modelData.marked
                onTriggered: modelData.button.clicked()
            }
        }
    }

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
