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
    property var pluginWindows: ({})
    readonly property bool buildEveryWindow: Qt.application.arguments.indexOf("--build-every-page") >= 0
    property var panelOrder: []
    property var panelsHiddenWithWindow: []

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

    // What the tray's menu lists.
    readonly property var noCall: ({ who: "", callId: "", state: CallViewModel.Ended, ending: 0, held: false,
                                     heldByThem: false, inConference: false, current: false, live: false })
    readonly property var trayWindows: {
        void uiRegistry.slotRevision
        return uiRegistry.windows.filter(id => id !== "people" && id !== "diagnostics")
    }
    property var trayDialLines: []
    readonly property var trayCalls: calls.callList.filter(row => row.state !== CallViewModel.Ended)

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
    function statusText(state) {
        void Qt.uiLanguage
        switch (state) {
        case AccountsViewModel.Registered: return qsTr("Connected")
        case AccountsViewModel.Registering: return qsTr("Connecting…")
        case AccountsViewModel.Unregistering: return qsTr("Disconnecting…")
        case AccountsViewModel.Failed: return qsTr("Not connected")
        default: return qsTr("Offline")
        }
    }

    function statusColor(state) {
        switch (state) {
        case AccountsViewModel.Registered: return Mark.good
        case AccountsViewModel.Registering:
        case AccountsViewModel.Unregistering: return Mark.warn(Material.theme)
        case AccountsViewModel.Failed: return Mark.bad
        default: return Mark.muted
        }
    }

    function lineColor(entry) {
        if (!entry || entry.enabled !== true)
            return Mark.muted
        return statusColor(entry.state)
    }

    function callColor(entry) {
        if (!entry || entry.state === CallViewModel.Ended)
            return Mark.muted
        if (entry.state === CallViewModel.RingingIn)
            return Mark.info
        if (entry.held || entry.heldByThem)
            return Mark.warn(Material.theme)
        if (entry.state === CallViewModel.Active)
            return Mark.good
        return Material.accentColor
    }

    // The lamps' states in the order the busy-lamp view model numbers them: unknown, idle, ringing, busy.
    function lampColour(state) {
        switch (state) {
        case 1: return Mark.good
        case 2: return Mark.warn(Material.theme)
        case 3: return Mark.bad
        default: return Qt.alpha(Material.foreground, 0.22)
        }
    }

    // Troubles in the same view model's order: none, no line, asking, no such line, refused, silent.
    function lampText(state, trouble) {
        void Qt.uiLanguage
        switch (state) {
        case 1: return qsTr("free")
        case 2: return qsTr("ringing")
        case 3: return qsTr("on a call")
        }
        switch (trouble) {
        case 1: return qsTr("the line is not registered")
        case 2: return qsTr("asking the switch")
        case 3: return qsTr("the switch has no such number")
        case 4: return qsTr("the switch will not report this line")
        default: return qsTr("no answer from the switch")
        }
    }

    function keyHint(entry) {
        const parts = [entry.number]
        if (entry.lineLabel)
            parts.push(entry.lineLabel)
        if (entry.watched)
            parts.push(lampText(entry.state, entry.trouble))
        return parts.join(" \u00B7 ")
    }

    function problemText(problem) {
        void Qt.uiLanguage
        switch (problem) {
        case AccountsViewModel.AuthenticationRejected:
            return qsTr("The server rejected this username or password.")
        case AccountsViewModel.Forbidden:
            return qsTr("The server refused this account. Check the password, and whether the account is allowed to register from here.")
        case AccountsViewModel.AccountNotFound:
            return qsTr("The server does not know this account.")
        case AccountsViewModel.RegistrarUnreachable:
            return qsTr("Could not reach the server. Check the address, the port, and your network.")
        case AccountsViewModel.DomainNotResolved:
            return qsTr("Could not find that server address. Check it for typing mistakes.")
        case AccountsViewModel.ServerUnavailable:
            return qsTr("The server is temporarily unavailable.")
        case AccountsViewModel.CertificateNotTrusted:
            return qsTr("The server's certificate could not be verified. If the server's administrator made it themselves, untick Verify the certificate in Server settings.")
        case AccountsViewModel.InvalidConfiguration:
            return qsTr("Something in these settings is not valid.")
        case AccountsViewModel.PasswordUnavailable:
            return qsTr("The password for this account could not be read from the keychain. Unlock it and connect again.")
        case AccountsViewModel.Unknown:
            return qsTr("The server refused the connection for an unknown reason.")
        default:
            return ""
        }
    }

    function spotlightSentence() {
        void Qt.uiLanguage
        const problem = problemText(accounts.spotlightProblem)
        if (problem === "")
            return ""
        if (!accounts.severalLines)
            return problem
        const others = accounts.failedCount - 1
        if (others > 0)
            return Words.filled(qsTr("%1: %2 (and %n other account(s))", "", others), [accounts.spotlightLabel, problem])
        return Words.filled(qsTr("%1: %2"), [accounts.spotlightLabel, problem])
    }

    function lineNote(accountId) {
        void Qt.uiLanguage
        const label = accounts.labelOf(accountId)
        return label !== "" ? qsTr("Line %1").arg(label) : ""
    }

    function callStateText(state, held, heldByThem, ending, inConference) {
        void Qt.uiLanguage
        switch (state) {
        case CallViewModel.Dialing: return qsTr("Calling…")
        case CallViewModel.RingingOut: return qsTr("Ringing…")
        case CallViewModel.RingingIn: return qsTr("Incoming call")
        case CallViewModel.Active:
            if (held)
                return qsTr("On hold")
            if (heldByThem)
                //: The far end has parked the call; shares a narrow line with the clock, so keep it short.
                return qsTr("Held by them")
            if (inConference)
                return qsTr("In conference")
            return qsTr("On a call")
        case CallViewModel.Ended: return endingText(ending)
        default: return ""
        }
    }

    function endingText(ending) {
        void Qt.uiLanguage
        switch (ending) {
        case CallViewModel.Transferred: return qsTr("Transferred")
        case CallViewModel.Busy: return qsTr("Busy")
        case CallViewModel.Declined: return qsTr("Declined")
        //: A ring group: this phone rang and a colleague answered first.
        case CallViewModel.PickedUpElsewhere: return qsTr("Answered elsewhere")
        case CallViewModel.NoAnswer: return qsTr("No answer")
        case CallViewModel.Cancelled: return qsTr("Missed call")
        case CallViewModel.Unavailable: return qsTr("Not available")
        case CallViewModel.NumberNotFound: return qsTr("No such number here")
        case CallViewModel.NotAllowed: return qsTr("Not allowed")
        case CallViewModel.MediaMismatch: return qsTr("No audio format in common")
        case CallViewModel.ServerError: return qsTr("The server could not connect it")
        case CallViewModel.Unreachable: return qsTr("Could not be reached")
        case CallViewModel.NoAudioDevice: return qsTr("No microphone or speakers")
        case CallViewModel.Failed: return qsTr("Did not go through")
        default: return qsTr("Call ended")
        }
    }

    function rowStateText(entry) {
        void Qt.uiLanguage
        const state = callStateText(entry.state, entry.held, entry.heldByThem, entry.ending, entry.inConference)
        if (!accounts.severalLines)
            return state
        const line = accounts.labelOf(entry.accountId)
        return line !== "" ? Words.filled(qsTr("%1 · %2"), [state, line]) : state
    }

    function transferFailureText(status, who) {
        void Qt.uiLanguage
        switch (status) {
        case 486:
        case 600: return qsTr("%1 is busy. You are back on the call.").arg(who)
        case 404:
        case 604: return qsTr("There is no %1. You are back on the call.").arg(who)
        case 480:
        case 408: return qsTr("%1 did not answer. You are back on the call.").arg(who)
        case 0: return qsTr("Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.")
        default: return qsTr("The transfer did not go through. You are back on the call.")
        }
    }

    function elapsed(milliseconds) {
        if (milliseconds < 0)
            return ""
        const total = Math.floor(milliseconds / 1000)
        const seconds = String(total % 60).padStart(2, "0")
        const minutes = Math.floor(total / 60) % 60
        const hours = Math.floor(total / 3600)
        if (hours > 0)
            return hours + ":" + String(minutes).padStart(2, "0") + ":" + seconds
        return minutes + ":" + seconds
    }

    // A finished call's counter stops where the call stopped.
    function duration(connectedAtMs, endedAtMs) {
        return elapsed((endedAtMs > 0 ? endedAtMs : calls.nowMs) - connectedAtMs)
    }

    function redialProgress() {
        void Qt.uiLanguage
        const next = calls.redialWaiting
                     ? qsTr("waiting for the line")
                     : qsTr("next try in %n second(s)", "",
                            Math.max(0, Math.ceil((calls.redialNextAtMs - calls.nowMs) / 1000)))
        return qsTr("Attempt %1 · %2").arg(calls.redialAttempts).arg(next)
    }

    // A word's characters: a pair of UTF-16 halves is one character, and half of an emoji is no initial.
    function charactersOf(word) {
        const characters = []
        for (let at = 0; at < word.length; ++at) {
            const unit = word.charCodeAt(at)
            const next = at + 1 < word.length ? word.charCodeAt(at + 1) : 0
            if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
                characters.push(word.substr(at, 2))
                ++at
            } else {
                characters.push(word.charAt(at))
            }
        }
        return characters
    }

    function initialsOf(name) {
        const words = String(name).trim().split(/\s+/).filter(word => word !== "").map(word => charactersOf(word))
        if (words.length === 0)
            return ""
        if (words.length === 1)
            return words[0].slice(0, 2).join("").toLocaleUpperCase()
        return (words[0][0] + words[1][0]).toLocaleUpperCase()
    }

    // The colour laid over the page's ground as one opaque colour: a drawing handed a colour may
    // overwrite its alpha, so the muting is in the channels.
    function overGround(ink, alpha) {
        const ground = Material.background
        return Qt.rgba(ink.r * alpha + ground.r * (1 - alpha), ink.g * alpha + ground.g * (1 - alpha),
                       ink.b * alpha + ground.b * (1 - alpha), 1)
    }

    function onDark(colour) {
        return Material.color(colour, darkWanted ? Material.Shade700 : Material.Shade500)
    }

    function glyph(name) {
        return glyphs + "/" + name + ".svg"
    }

    // What the person chose to see, and the shape that paints it.
    function shapeOf(drawing) {
        switch (drawing) {
        case SoundViewModel.Histogram: return SignalDrawing.Histogram
        case SoundViewModel.Wave: return SignalDrawing.Wave
        case SoundViewModel.Spectrum: return SignalDrawing.Spectrum
        case SoundViewModel.Aurora: return SignalDrawing.Aurora
        case SoundViewModel.Halo: return SignalDrawing.Halo
        default: return SignalDrawing.Bar
        }
    }

    function haloMark() {
        void Qt.uiLanguage
        if (calls.inConference)
            return Number(calls.conferenceList.length).toLocaleString(textLocale, "f", 0)
        return initialsOf(calls.remoteLabel)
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

    // Beside a name in a narrow window: the time for today, else the date, as the machine writes them.
    function callStamp(ms) {
        void Qt.uiLanguage
        const when = new Date(ms)
        const now = new Date()
        const today = when.getFullYear() === now.getFullYear() && when.getMonth() === now.getMonth()
                      && when.getDate() === now.getDate()
        return today ? when.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                     : when.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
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
        readTrayDialLines()
        if (buildEveryWindow)
            buildPluginWindows()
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
        // Anything on this user's channel may ask: over a call the person is asked first. A copy that
        // asks keeps asking while it waits; a no stands for as long as it waits.
        function onQuitRequested() {
            if (quitDialog.visible || Date.now() - root.quitDeclinedAt < root.askingCopyWaits)
                return
            root.quitApplication()
            root.askedByACopy = quitDialog.visible
        }
    }
    Connections {
        target: settings
        ignoreUnknownSignals: true
        function onLayoutRestartWanted() {
            root.restartWaits = true
            root.restartWhenFree()
        }
    }

    // Contributed windows: a panel of its own beside the phone in the "windows" arrangement, a tab of
    // the workspace in the others. Callers only say which window, or which of its tabs.
    function hasWindow(id) {
        return uiRegistry.windows.indexOf(id) >= 0
    }

    function zoneFor(id) {
        return shape.inAWorkspace ? shape.zoneOfWindow(id) : ""
    }

    function panelNamed(id) {
        return zoneFor(id) !== "" ? null : buildPanel(id)
    }

    function buildPanel(id) {
        if (pluginWindows[id])
            return pluginWindows[id]
        if (!hasWindow(id))
            return null
        const maker = Qt.createComponent("BodyPanel.qml")
        if (maker.status !== Component.Ready) {
            console.warn("the window", id, "did not load:", maker.errorString())
            return null
        }
        const panel = maker.createObject(root, { transientParent: root, windowId: id })
        if (!panel) {
            console.warn("the window", id, "could not be created")
            return null
        }
        panel.height = Qt.binding(() => root.height)
        panel.glyphs = Qt.binding(() => root.glyphs)
        panel.phoneX = Qt.binding(() => root.placeKnown ? root.wanted.x : root.x)
        panel.phoneY = Qt.binding(() => root.placeKnown ? root.wanted.y : root.y)
        panel.takenRight = Qt.binding(() => root.roomTaken(panel, "right"))
        panel.takenLeft = Qt.binding(() => root.roomTaken(panel, "left"))
        panel.recordingsRequested.connect(callId => {
            if (typeof recordings !== "undefined")
                recordings.showCallsOf(callId, true)
            root.showPanelNamed("recordings")
        })
        const kept = pluginWindows
        kept[id] = panel
        pluginWindows = kept
        return panel
    }

    function buildPluginWindows() {
        for (const id of uiRegistry.windows)
            buildPanel(id)
    }

    function workspaceWindow() {
        if (!workspaceApart)
            return null
        workspaceApartWindow.everWanted = true
        return workspaceApartWindow.item
    }

    function zonesNow() {
        if (workspaceApart) {
            const apart = workspaceWindow()
            return apart ? apart.zones : null
        }
        return zonesInside ? zonesHere : null
    }

    function showInTheMiddle(id, control) {
        const zones = zonesNow()
        if (zones)
            zones.reveal(id, control === undefined ? "" : control)
    }

    function raiseTheZoneWindow() {
        const apart = workspaceWindow()
        if (apart)
            apart.showAgain()
    }

    function raiseInAZone(id, control) {
        const zone = zoneFor(id)
        if (zone === "")
            return false
        if (zone === "main")
            showInTheMiddle(id, control)
        raiseTheZoneWindow()
        return true
    }

    function showPanelNamed(id, control) {
        if (raiseInAZone(id, control))
            return
        const panel = panelNamed(id)
        if (!panel)
            return
        if (!panel.visible) {
            panel.openBeside(root)
        } else {
            panel.raise()
            panel.requestActivate()
        }
        if (control !== undefined && control !== "")
            panel.reveal(control)
    }

    function showPanelSection(id, which) {
        if (zoneFor(id) !== "") {
            showInTheMiddle(which)
            raiseTheZoneWindow()
            return
        }
        const panel = panelNamed(id)
        if (!panel)
            return
        panel.showSection(which)
        if (!panel.visible) {
            panel.openBeside(root)
        } else {
            panel.raise()
            panel.requestActivate()
        }
    }

    function panelHasTab(id, tab) {
        void uiRegistry.slotRevision
        return uiRegistry.itemsIn(id + ".tabs").indexOf(tab) >= 0
    }

    function dropWithdrawnWindows() {
        const kept = pluginWindows
        for (const id of Object.keys(kept)) {
            if (hasWindow(id))
                continue
            const panel = kept[id]
            delete kept[id]
            if (!panel)
                continue
            panel.hide()
            panelClosed(panel)
            panel.destroy()
        }
        pluginWindows = kept
    }

    function panelOpened(panel) {
        if (panelOrder.indexOf(panel) < 0)
            panelOrder = panelOrder.concat([panel])
        panelsMoved()
    }

    function panelClosed(panel) {
        const at = panelOrder.indexOf(panel)
        if (at < 0)
            return
        const rest = panelOrder.slice()
        rest.splice(at, 1)
        panelOrder = rest
        panelsMoved()
    }

    function roomTaken(panel, side) {
        const at = panelOrder.indexOf(panel)
        const before = at < 0 ? panelOrder : panelOrder.slice(0, at)
        let taken = 0
        for (const other of before) {
            if (other.visible && other.stuckTo === side)
                taken += other.width
        }
        return taken
    }

    function panelsMoved(held) {
        for (const panel of panelOrder) {
            if (panel !== held && panel.visible)
                panel.restick()
        }
    }

    function hidePanels() {
        const shown = panelOrder.filter(panel => panel.visible)
        panelsHiddenWithWindow = shown
        for (const panel of shown) {
            panel.awayWithThePhone = true
            panel.hide()
        }
    }

    function showPanels() {
        const back = panelsHiddenWithWindow
        panelsHiddenWithWindow = []
        for (const panel of back) {
            panel.showInPlace()
            panel.awayWithThePhone = false
        }
    }

    onVisibilityChanged: followTheVisibility()

    function followTheVisibility() {
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            lastStood = visibility
        if (visibility === Window.Minimized) {
            if (panelOrder.length > 0)
                hidePanels()
            return
        }
        if (visibility === Window.Hidden)
            return
        takeThePlaceBack()
        showPanels()
    }

    Connections {
        target: uiRegistry
        function onWindowsChanged() {
            root.dropWithdrawnWindows()
            if (root.buildEveryWindow)
                root.buildPluginWindows()
        }
    }

    // The settings: one body, in a window of its own beside the phone in the "windows" arrangement, a tab
    // of the workspace in the others. The window is built at the first request and kept, so a half-typed
    // form survives closing it; in a workspace arrangement it is never built.
    property SettingsWindow settingsWindow: null

    // The window the settings are drawn in: their own, or the one the workspace stands in.
    function settingsWindowNow() {
        if (shape.inAWorkspace)
            return zonesInside ? root : workspaceWindow()
        if (!settingsWindow)
            settingsWindow = settingsWindowMaker.createObject(root)
        return settingsWindow
    }

    function showSettings(section) {
        const chosen = section !== undefined && section !== ""
        if (shape.inAWorkspace) {
            // Chosen before the tab shows, so it opens on the section instead of moving after.
            const zones = zonesNow()
            if (zones && chosen)
                zones.openSettingsAt(section)
            showInTheMiddle("settings")
            raiseTheZoneWindow()
            return
        }
        const window = settingsWindowNow()
        if (!window)
            return
        if (chosen)
            window.section = section
        if (!window.visible) {
            window.openBeside(root)
        } else {
            window.raise()
            window.requestActivate()
        }
    }

    function hideSettings() {
        const zones = workspaceApart ? workspaceApartWindow.item ? workspaceApartWindow.item.zones : null
                                     : zonesInside ? zonesHere : null
        if (zones)
            zones.closeTab("settings")
        else if (settingsWindow)
            settingsWindow.hide()
    }

    Component {
        id: settingsWindowMaker
        SettingsWindow {
            phone: root
            transientParent: root.isTheBar || root.hasNoWindow ? null : root
            glyphs: root.glyphs
            phoneX: root.placeKnown ? root.wanted.x : root.x
            phoneY: root.placeKnown ? root.wanted.y : root.y
            takenRight: root.roomTaken(this, "right")
            takenLeft: root.roomTaken(this, "left")
            registrationProblem: root.settingsProblem
            registrationSummary: root.settingsSummary
            trayAvailable: root.trayAvailable
            trayShown: root.trayShown
            onDiagnosticsRequested: root.showPanelNamed("diagnostics")
            onApiPageRequested: address => desktop.openApiPage(address, settings.apiPort)
            onWindowRequested: (id, control) => root.showPanelNamed(id, control)
            onPhoneRequested: root.showTheWindow()
        }
    }

    function settingsSections() {
        return uiRegistry.settingsSections
    }

    // The strip along an edge of a screen.
    function screenForTheBar() {
        const named = settings.barScreen === undefined ? "" : settings.barScreen
        if (named !== "") {
            for (const candidate of Qt.application.screens) {
                if (candidate.name === named)
                    return candidate
            }
        }
        return root.screen
    }

    function screenForOurWindows() {
        const chosen = isTheBar ? screenForTheBar() : root.screen
        return chosen ? chosen : root.screen
    }

    function ourScreenHolds(atX, atY) {
        if (!isTheBar)
            return true
        const where = screenForOurWindows()
        if (!where)
            return true
        return atX >= where.virtualX && atX < where.virtualX + where.width
               && atY >= where.virtualY && atY < where.virtualY + where.height
    }

    function roomBesideTheBar() {
        const where = screenForOurWindows()
        if (!where)
            return null
        const band = isTheBar ? barHeight : 0
        const top = barEdge === "top" ? where.virtualY + band : where.virtualY
        const foot = barEdge === "top" ? where.virtualY + where.height : where.virtualY + where.height - band
        return Qt.rect(where.virtualX + 12, top + 12, Math.max(320, where.width - 24), Math.max(320, foot - top - 24))
    }

    function placeTheBar() {
        if (!isTheBar)
            return
        const where = screenForTheBar()
        if (!where)
            return
        if (root.screen !== where)
            root.screen = where
        width = where.width
        height = barHeight
        x = where.virtualX
        y = barEdge === "top" ? where.virtualY : where.virtualY + where.height - barHeight
        desktop.reserveEdge(root, barEdge, visible ? barHeight : 0)
    }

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

    Timer {
        interval: 400
        running: root.isTheBar && root.visible
        onTriggered: root.placeTheBar()
    }

    Connections {
        target: root.isTheBar ? settings : null
        ignoreUnknownSignals: true
        function onAppearanceChanged() { root.placeTheBar() }
    }

    // The tray's lists.
    function readTrayDialLines() {
        const lines = []
        for (let index = 0; index < accounts.count; ++index) {
            const row = accounts.accountAt(index)
            if (row.enabled === true && row.state === AccountsViewModel.Registered)
                lines.push({ id: row.id, label: row.label })
        }
        if (lines.length !== trayDialLines.length
                || lines.some((line, at) => line.id !== trayDialLines[at].id || line.label !== trayDialLines[at].label))
            trayDialLines = lines
    }

    // Registrations change without the count moving, so every change of the lines is read.
    Connections {
        target: accounts
        function onAccountsChanged() { root.readTrayDialLines() }
    }

    function trayCallTitle(row) {
        void Qt.uiLanguage
        const state = callStateText(row.state, row.held, row.heldByThem, row.ending, row.inConference)
        // Filled in one pass: a name holding "%2" must not take the state's place.
        return state !== "" ? Words.filled(qsTr("%1 — %2"), [row.who, state]) : row.who
    }

    function entriesBefore(instantiator, index) {
        let built = 0
        for (let at = 0; at < index; ++at) {
            if (instantiator.objectAt(at))
                ++built
        }
        return built
    }

    function entriesPlaced(instantiator, index) {
        let built = 0
        for (let at = 0; at < instantiator.count; ++at) {
            if (at !== index && instantiator.objectAt(at))
                ++built
        }
        return built
    }

    function itemIndexIn(menu, item) {
        for (let at = 0; at < menu.items.length; ++at) {
            if (menu.items[at] === item)
                return at
        }
        return menu.items.length
    }

    // The window verbs of the tray, the hotkeys and other copies of the program.
    function keepsRunningOnClose() {
        return settings.closeToTray === true
    }

    function putThePhoneAway() {
        hidePanels()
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
        if (!trayShown || !tray.supportsMessages)
            return false
        tray.showMessage(escaped(heading), escaped(words))
        return true
    }

    // Once per machine, the first time the window goes to the notification area.
    function noteHiding() {
        if (!trayShown || !tray.supportsMessages || windows.noticeGiven("close-to-tray"))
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

    // What quitting would cut: a call ringing, up, held or being placed, or a capture running.
    readonly property bool somethingAtStake: typeof trayModel !== "undefined"
                                             && (trayModel.ringing || trayModel.canHangUp)
                                             || settings.captureRunning === true
    // A new arrangement waits for the calls to end: a restart never cuts one.
    property bool restartWaits: false
    property double quitDeclinedAt: 0
    property bool askedByACopy: false
    readonly property int askingCopyWaits: 30000

    function quitApplication() {
        askedByACopy = false
        if (!somethingAtStake) {
            hidePanels()
            leave()
            return
        }
        // The tray's Quit sits by Hang up and no window shows the call: the question comes up in front.
        if (hasNoWindow) {
            showNormal()
            raise()
            requestActivate()
        } else {
            showTheWindow()
        }
        quitDialog.open()
    }

    function quitQuestion() {
        void Qt.uiLanguage
        if (typeof trayModel !== "undefined" && trayModel.ringing)
            return Words.filled(qsTr("%1 is calling. Quitting will refuse the call."), [trayModel.callLabel])
        if (typeof trayModel !== "undefined" && trayModel.canHangUp)
            return Words.filled(qsTr("You are on a call with %1. Quitting will hang it up."), [trayModel.callLabel])
        //: Stands where a capture of another application's conversation runs.
        return Words.filled(qsTr("%1 is being captured. Quitting will stop the recording."), [settings.captureWhat])
    }

    function restartWhenFree() {
        if (!restartWaits || somethingAtStake || quitting)
            return
        hidePanels()
        leave()
    }
    onSomethingAtStakeChanged: Qt.callLater(root.restartWhenFree)

    // Hosts may read a tooltip as markup, so the sentence goes as text.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    function trayTooltip() {
        void Qt.uiLanguage
        void uiRegistry.slotRevision
        if (typeof trayModel === "undefined")
            return ""
        if (trayModel.recording && trayModel.ringing)
            return qsTr("Recording. %1 is calling").arg(trayModel.callLabel)
        if (trayModel.recording && trayModel.recordings > 1)
            return qsTr("Recording %n conversation(s)", "", trayModel.recordings)
        if (trayModel.recording)
            return qsTr("Recording: %1").arg(trayModel.callLabel)
        if (settings.captureRunning === true)
            return qsTr("Capturing: %1").arg(settings.captureWhat)
        if (trayModel.ringing)
            return qsTr("%1 is calling").arg(trayModel.callLabel)
        if (trayModel.inCall && trayModel.held)
            return qsTr("On hold: %1").arg(trayModel.callLabel)
        if (trayModel.inCall)
            return qsTr("On a call with %1").arg(trayModel.callLabel)
        if (uiRegistry.itemsIn("primary").indexOf("tovalin.dialler") < 0)
            return qsTr("The telephone is turned off")
        if (trayModel.lines === 0)
            return qsTr("No account is set up")
        if (trayModel.connected === 0 && trayModel.failed > 0)
            return qsTr("Not connected: %1").arg(trayModel.lineLabel)
        if (trayModel.connected === 0)
            return qsTr("Connecting…")
        if (trayModel.failed > 0)
            return qsTr("%n line(s) connected; %1 is not", "", trayModel.connected).arg(trayModel.lineLabel)
        return qsTr("%n line(s) connected", "", trayModel.connected)
    }

    // What a hotkey does, pressed in the window or grabbed from the whole desktop.
    function runHotkey(action) {
        if (typeof trayModel === "undefined")
            return
        switch (action) {
        case SettingsViewModel.Answer:
            if (trayModel.canAnswer) {
                calls.answer()
                showTheWindow()
            }
            return
        case SettingsViewModel.HangUp:
            if (trayModel.canReject)
                calls.reject()
            else if (trayModel.canHangUp)
                calls.hangUp()
            return
        case SettingsViewModel.HoldResume:
            if (calls.hasCall)
                calls.toggleHold()
            return
        case SettingsViewModel.Mute:
            if (trayModel.canMute)
                calls.toggleMute()
            return
        case SettingsViewModel.ShowWindow:
            toggleWindow()
            return
        }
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
    // The first-start questions, one after another and never two at once: what is reported, then the
    // arrangement, then the applications-menu entry. Each is built only while it is wanted.
    // Without the reporting model (a window built on its own) nothing is asked.
    // Nor in a screenshot run, whose pictures would have them in front.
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

    readonly property bool firstStartAsked: typeof telemetry !== "undefined" && telemetry !== null
                                            && !screenshotsLoader.active
    readonly property bool telemetryNoticeWanted: firstStartAsked && telemetry.noticeWanted === true
    readonly property bool shapeAnswered: {
        void windows.noticeRevision
        return windows.noticeGiven("layout-1")
    }
    Loader {
        id: telemetryNoticeLoader
        objectName: "telemetryNoticeLoader"
        active: root.telemetryNoticeWanted
        sourceComponent: Component {
            TelemetryNotice {
                phone: root
            }
        }
        onLoaded: item.ask()
    }
    Connections {
        target: typeof telemetry !== "undefined" ? telemetry : null
        ignoreUnknownSignals: true
        function onChanged() {
            if (root.telemetryNoticeWanted && telemetryNoticeLoader.item)
                telemetryNoticeLoader.item.ask()
        }
    }
    Loader {
        id: shapeChoiceLoader
        objectName: "shapeChoiceLoader"
        active: root.firstStartAsked && !root.telemetryNoticeWanted && !root.shapeAnswered
        sourceComponent: Component {
            ShapeChoice {
                phone: root
                trayAvailable: root.trayAvailable
            }
        }
        onLoaded: item.ask()
    }
    Loader {
        id: menuEntryLoader
        objectName: "menuEntryLoader"
        active: root.firstStartAsked && settings.menuEntryUnanswered === true && !root.telemetryNoticeWanted
                && root.shapeAnswered
        sourceComponent: Component {
            MenuEntryOffer {
                phone: root
                onAnswered: wanted => settings.setMenuEntry(wanted)
            }
        }
        onLoaded: item.ask()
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

    // A database this build cannot read: asked once a run; starting again never destroys what a
    // newer build wrote, which is moved aside beside it.
    ConfirmDialog {
        id: databaseDialog
        objectName: "databaseDialog"
        property bool asked: false
        home: root.contentItem
        title: qsTr("Database cannot be read")
        actionText: qsTr("Start again")
        actionEnabled: typeof storage === "undefined" || storage.working !== true
        Label {
            Layout.fillWidth: true
            text: Words.filled(qsTr("This phone's database was made by a different version and this one cannot read it. There is no way to bring it across.\n\nStarting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected."),
                               [root.databaseFolder()])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: storage.startAgain()
    }
    // The store may have told its state before this window was built: it is read now as well as followed.
    function askAboutTheDatabase() {
        if (typeof storage !== "undefined" && storage !== null && storage.problem === StorageViewModel.Unreadable
                && !databaseDialog.asked) {
            databaseDialog.asked = true
            databaseDialog.open()
        }
    }
    Connections {
        target: typeof storage !== "undefined" ? storage : null
        ignoreUnknownSignals: true
        function onProblemChanged() { root.askAboutTheDatabase() }
        Component.onCompleted: Qt.callLater(root.askAboutTheDatabase)
    }

    // A settings file that did not read whole: what read is in use, and the file as it was is kept;
    // told once a run, with where it stands and how to have it back.
    ConfirmDialog {
        id: settingsAsideDialog
        objectName: "settingsAsideDialog"
        home: root.contentItem
        destructive: false
        standardButtons: Dialog.NoButton
        title: qsTr("Some settings could not be read")
        actionText: qsTr("OK")
        Label {
            Layout.fillWidth: true
            text: Words.filled(qsTr("The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.\n\nThe file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json."),
                               [typeof startup !== "undefined" ? startup.settingsSetAsideName : "",
                                typeof startup !== "undefined" ? startup.settingsSetAsideFolder : ""])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Component.onCompleted: {
            if (typeof startup !== "undefined" && startup !== null && startup.settingsSetAsideName !== "")
                Qt.callLater(open)
        }
    }

    // A newer version: opened from the signal, never bound, since a dialog writes its own visibility.
    ConfirmDialog {
        id: newVersionDialog
        objectName: "newVersionDialog"
        home: root.contentItem
        destructive: false
        readonly property bool replacing: typeof updates !== "undefined" && updates.selfReplacing === true
        property bool taken: false
        title: qsTr("A new version is available")
        actionText: replacing ? qsTr("Update now") : qsTr("Get the package")
        Label {
            objectName: "newVersionWords"
            Layout.fillWidth: true
            text: newVersionDialog.replacing
                  ? Words.filled(qsTr("Version %1 is ready to install. The phone will restart into it."), [updates.offered])
                  : Words.filled(qsTr("Version %1 is available. This build is installed from a package, so the new one is installed the way this one was."),
                                 [typeof updates !== "undefined" ? updates.offered : ""])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onOpened: taken = false
        onAccepted: {
            taken = true
            if (replacing) {
                updates.downloadAndInstall()
                root.showSettings("about")
            } else {
                updates.openDownload()
                updates.notNow()
            }
        }
        // Cancel, Escape or a press outside: not now, and not again for a day.
        onClosed: {
            if (!taken && updates.announcing)
                updates.notNow()
        }
    }
    Connections {
        target: typeof updates !== "undefined" ? updates : null
        ignoreUnknownSignals: true
        function onChanged() {
            if (updates.announcing && !newVersionDialog.visible)
                newVersionDialog.open()
        }
        // The new version is in place: this process ends and the shell starts the new one after it.
        function onRestartWanted(image) {
            root.leave()
        }
    }

    function databaseFolder() {
        const path = typeof settings.databasePath === "string" ? settings.databasePath : ""
        const folder = path.lastIndexOf("/") > 0 ? path.substring(0, path.lastIndexOf("/")) : path
        return typeof settings.readablePath === "function" ? settings.readablePath(folder) : folder
    }

    ConfirmDialog {
        id: quitDialog
        objectName: "quitDialog"
        home: root.contentItem
        title: qsTr("Quit the phone?")
        actionText: qsTr("Quit")
        Label {
            objectName: "quitQuestion"
            Layout.fillWidth: true
            text: root.quitQuestion()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: root.leave()
        onRejected: {
            if (root.askedByACopy)
                root.quitDeclinedAt = Date.now()
            root.askedByACopy = false
        }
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
    Row {
        id: sideSlot
        objectName: "sideSlot"
        visible: !root.isTheBar
        x: root.keyColumns === 0 ? root.columnWidth : 0
        y: root.keyColumns === 0 ? dndBand.height : parent.height - root.columnFoot - height
        width: root.keyColumns === 0 ? implicitWidth : root.columnWidth
        height: root.keyColumns === 0 ? parent.height - dndBand.height : root.keyBandNow

        Repeater {
            model: {
                void uiRegistry.slotRevision
                return root.standing ? uiRegistry.itemsIn("side") : []
            }
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: root
                noun: "the panel"
                enabled: startup.ready
                width: root.keyColumns === 0 ? implicitWidth : sideSlot.width
                height: root.keyColumns === 0 ? sideSlot.height : implicitHeight
            }
        }
    }

    // Across the top while incoming calls are refused; collapsed, not hidden, since the page
    // stands on its bottom.
    Rectangle {
        id: dndBand
        objectName: "dndBand"
        width: parent.width
        height: calls.doNotDisturb && !root.isTheBar ? 30 : 0
        visible: height > 0
        color: Mark.bad

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 6
            spacing: 8

            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Do not disturb — incoming calls are refused")
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 13
                font.bold: true
            }
            ToolButton {
                id: dndOff
                objectName: "dndOff"
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: 24
                topInset: 0
                bottomInset: 0
                topPadding: 0
                bottomPadding: 0
                leftPadding: 10
                rightPadding: 10
                font.pixelSize: 12
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                text: qsTr("Turn off")
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: dndOff.text
                    font: dndOff.font
                    color: "white"
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: height / 2
                    color: Qt.alpha("white", dndOff.hovered ? 0.18 : 0.10)
                }
                onClicked: calls.toggleDoNotDisturb()
            }
        }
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
    RowLayout {
        id: footerRow
        objectName: "footerRow"
        visible: !root.isTheBar
        x: root.pageAir
        width: root.columnWidth - 2 * root.pageAir
        y: root.keyColumns === 0 ? parent.height - 6 - height - (root.waysInAsRow && toolbarRow.rows > 0
                                                                 ? toolbarRow.height + 6 : 0)
                                 : sideSlot.y - height
        spacing: 4

        ColumnLayout {
            id: footerItems
            Layout.fillWidth: true
            spacing: 0
            enabled: startup.ready

            Repeater {
                model: {
                    void uiRegistry.slotRevision
                    return root.standing ? uiRegistry.itemsIn("footer") : []
                }
                delegate: SlotLoader {
                    id: footerItem
                    required property string modelData
                    what: modelData
                    page: root
                    noun: "the footer item"
                    Layout.fillWidth: true
                    visible: item !== null && item.offered === true
                }
            }
        }

        ToolButton {
            id: waysInHere
            objectName: "waysInHere"
            visible: root.waysInAsMenu && !root.pageHoldsTheMenu
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 28
            implicitHeight: 28
            padding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            hoverEnabled: true
            display: AbstractButton.IconOnly
            icon.source: settings.glyphSet + "/more-vertical.svg"
            icon.width: 18
            icon.height: 18
            text: qsTr("More")
            Accessible.name: text
            onClicked: root.showTheWaysIn(waysInHere)
            background: Rectangle {
                radius: height / 2
                color: waysInHere.pressed ? Qt.alpha(waysInHere.Material.foreground, 0.16)
                       : waysInHere.hovered ? Qt.alpha(waysInHere.Material.foreground, 0.08) : "transparent"
            }
            WaitingDot {
                shown: root.waysInMarked
            }
        }
    }

    // Until the SIP stack is up nothing under it can be used; if it never starts, it says why.
    Rectangle {
        id: veil
        objectName: "veil"
        anchors.fill: parent
        z: 10
        visible: !startup.ready
        color: Qt.alpha(root.Material.background, 0.82)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 16

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: startup.problem === ""
                visible: running
            }
            Label {
                objectName: "veilText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: startup.problem === ""
                      ? qsTr("Starting…")
                      : qsTr("The sound and SIP stack would not start, so this phone cannot place calls: %1")
                            .arg(startup.problem)
                color: startup.problem === "" ? root.Material.foreground : Ink.bad(root.Material.theme)
            }
        }
    }

    // The ways into the other windows: a row that wraps under the column, or one menu.
    Item {
        id: toolbarRow
        objectName: "toolbarRow"
        readonly property int rowHeight: 34
        readonly property int rowSpacing: 4
        readonly property int actSpacing: 4
        property var places: []
        property int rows: 0
        readonly property int contributed: toolbarActs.count
        visible: root.waysInAsRow
        enabled: startup.ready
        x: root.pageAir
        width: root.columnWidth - 2 * root.pageAir
        height: rows * rowHeight + Math.max(0, rows - 1) * rowSpacing
        y: parent.height - 6 - height

        function measure() {
            if (width <= 0) {
                places = []
                rows = 0
                return
            }
            const widths = []
            for (let at = 0; at < toolbarActs.count; ++at) {
                const act = toolbarActs.itemAt(at)
                widths.push(act && act.wanted ? act.implicitWidth : 0)
            }
            widths.push(settingsAct.implicitWidth)
            const laid = shape.placeInRows(widths, width, actSpacing, rowHeight, rowSpacing)
            places = laid.places
            rows = laid.rows
        }

        function placeOf(index) {
            return index < places.length ? places[index] : Qt.point(0, 0)
        }

        onWidthChanged: Qt.callLater(toolbarRow.measure)
        onContributedChanged: Qt.callLater(toolbarRow.measure)
        Component.onCompleted: measure()

        Repeater {
            id: toolbarActs
            model: {
                void uiRegistry.slotRevision
                return root.standing ? uiRegistry.itemsIn("toolbar") : []
            }
            delegate: SlotLoader {
                required property string modelData
                required property int index
                readonly property bool wanted: item !== null && item.offered === true
                what: modelData
                page: root
                noun: "the toolbar act"
                x: toolbarRow.placeOf(index).x
                y: toolbarRow.placeOf(index).y
                visible: wanted
                onWantedChanged: Qt.callLater(toolbarRow.measure)
                onImplicitWidthChanged: Qt.callLater(toolbarRow.measure)
            }
        }
        ToolbarAct {
            id: settingsAct
            objectName: "settingsAct"
            x: toolbarRow.placeOf(toolbarActs.count).x
            y: toolbarRow.placeOf(toolbarActs.count).y
            text: qsTr("Settings")
            icon.source: settings.glyphSet + "/settings.svg"
            onImplicitWidthChanged: Qt.callLater(toolbarRow.measure)
            onClicked: root.showSettings()
        }
    }

    function showTheWaysIn(under) {
        const entries = []
        const acts = []
        for (let at = 0; at < toolbarActs.count; ++at) {
            const loader = toolbarActs.itemAt(at)
            acts.push(loader ? loader.item : null)
        }
        acts.push(settingsAct)
        for (const act of acts) {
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
    RowLayout {
        id: barRow
        objectName: "barRow"
        anchors.fill: parent
        visible: root.isTheBar
        spacing: 4

        Repeater {
            model: {
                void uiRegistry.slotRevision
                return root.isTheBar && root.standing ? uiRegistry.itemsIn("bar").slice(0, 1) : []
            }
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: root
                noun: "the bar page"
                Layout.fillWidth: true
                Layout.fillHeight: true
                onLoaded: root.barPageHeight = Qt.binding(() => item && item.stripHeight !== undefined
                                                                 ? item.stripHeight : 0)
            }
        }
        Item {
            Layout.fillWidth: true
            visible: uiRegistry.slotRevision >= 0 && uiRegistry.itemsIn("bar").length === 0
        }
        Repeater {
            model: {
                void uiRegistry.slotRevision
                return root.isTheBar && root.standing ? uiRegistry.itemsIn("bar-extras") : []
            }
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: root
                noun: "the bar extra"
                Layout.fillHeight: true
            }
        }
        ToolButton {
            id: barMenuButton
            objectName: "barMenuButton"
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            Layout.alignment: Qt.AlignVCenter
            padding: 0
            display: AbstractButton.IconOnly
            icon.source: settings.glyphSet + "/more-vertical.svg"
            icon.width: 20
            icon.height: 20
            text: qsTr("Windows")
            Accessible.name: text
            onClicked: root.showTheWaysIn(barMenuButton)
            WaitingDot {
                shown: root.waysInMarked
            }
        }
    }

    // The one window: the list of sections under the column, the workspace beside it.
    Item {
        id: sectionsZone
        objectName: "sectionsZone"
        visible: root.zonesInside
        x: 0
        width: root.columnWidth
        height: root.zonesInside ? root.sectionsHeight : 0
        y: parent.height - 6 - height

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.alpha(root.Material.foreground, 0.1)
        }
        ListView {
            id: sectionsList
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.leftMargin: root.pageAir
            anchors.rightMargin: root.pageAir
            clip: true
            model: root.sectionsOffered
            ScrollBar.vertical: ThinScrollBar {}
            delegate: ItemDelegate {
                id: sectionRow
                required property var modelData
                readonly property bool open: zonesHere.showing === modelData.key
                objectName: "section:" + modelData.key
                width: sectionsList.width
                height: 34
                leftPadding: 8
                spacing: 10
                font.pixelSize: 13
                font.bold: open
                text: modelData.label
                icon.source: modelData.glyph !== "" ? root.glyph(modelData.glyph) : ""
                icon.width: 18
                icon.height: 18
                contentItem: Row {
                    spacing: 10
                    Item {
                        width: 18
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                        Image {
                            anchors.fill: parent
                            source: sectionRow.icon.source
                            sourceSize: Qt.size(18, 18)
                        }
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: sectionRow.text
                        font: sectionRow.font
                    }
                }
                background: Rectangle {
                    radius: 4
                    color: sectionRow.open ? Qt.alpha(root.Material.accentColor, 0.12)
                           : sectionRow.hovered ? Qt.alpha(root.Material.foreground, 0.06) : "transparent"
                }
                Rectangle {
                    width: 7
                    height: 7
                    radius: 3.5
                    color: Mark.bad
                    x: sectionRow.leftPadding + 18 - 3
                    y: (sectionRow.height - 18) / 2 - 2
                    visible: {
                        void uiRegistry.markRevision
                        return uiRegistry.marked(sectionRow.modelData.key)
                    }
                }
                onClicked: zonesHere.show(modelData.key)
            }
        }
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

    // Built at the first request and kept from then on, so what is typed in it stays.
    Loader {
        id: workspaceApartWindow
        property bool everWanted: false
        active: root.workspaceApart && everWanted
        sourceComponent: Component {
            WorkspaceWindow {
                phone: root
                transientParent: root.isTheBar || root.hasNoWindow ? null : root
                glyphs: root.glyphs
                phoneX: root.placeKnown ? root.wanted.x : root.x
                phoneY: root.placeKnown ? root.wanted.y : root.y
                takenRight: root.roomTaken(this, "right")
                takenLeft: root.roomTaken(this, "left")
            }
        }
    }

    // The notification-area icon: the phone's state at a glance, and a menu that reaches every
    // window, line and call.
    Platform.SystemTrayIcon {
        id: tray
        objectName: "tray"
        visible: root.trayShown
        icon.source: typeof trayModel === "undefined" ? "" : trayModel.icon
        tooltip: root.escaped(root.trayTooltip())
        onActivated: reason => {
            if (reason !== Platform.SystemTrayIcon.Trigger && reason !== Platform.SystemTrayIcon.DoubleClick)
                return
            if (root.isTheBar)
                root.showTheWindow()
            else
                root.toggleWindow()
        }
        onMessageClicked: root.showTheWindow()
        menu: Platform.Menu {
            id: trayMenu
            Platform.MenuItem {
                id: traySentence
                text: root.trayTooltip()
                enabled: false
            }
            Platform.MenuSeparator {}
            Platform.MenuSeparator {
                visible: root.trayCalls.length > 0
            }
            Platform.MenuItem {
                visible: settings.captureAvailable === true && settings.captureEnabled === true
                text: settings.captureRunning === true ? qsTr("Stop capturing %1").arg(settings.captureWhat)
                                                       : qsTr("Start capture")
                onTriggered: {
                    if (settings.captureRunning === true)
                        settings.stopRecordingHere()
                    else
                        settings.startRecordingHere(qsTr("Another application"))
                }
            }
            Platform.MenuSeparator {
                visible: settings.captureAvailable === true && settings.captureEnabled === true
            }
            Platform.MenuItem {
                objectName: "dialEntry"
                visible: root.trayDialLines.length < 2
                //: Opens the small window a number is typed into; the ellipsis: it asks first.
                text: qsTr("Dial…")
                onTriggered: root.askForANumber()
            }
            Platform.Menu {
                id: dialLinesMenu
                visible: root.trayDialLines.length >= 2
                title: qsTr("Dial…")
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                visible: !root.hasNoWindow && !root.isTheBar
                text: root.onScreen ? qsTr("Hide the phone") : qsTr("Show the phone")
                onTriggered: root.toggleWindow()
            }
            Platform.MenuItem {
                visible: root.panelHasTab("people", "directory.contacts")
                text: qsTr("Contacts…")
                onTriggered: {
                    root.showTheWindow()
                    root.showPanelSection("people", "directory.contacts")
                }
            }
            Platform.MenuItem {
                visible: root.panelHasTab("people", "tovalin.history")
                text: qsTr("Call history…")
                onTriggered: {
                    root.showTheWindow()
                    root.showPanelSection("people", "tovalin.history")
                }
            }
            Platform.MenuItem {
                id: settingsEntry
                text: qsTr("Settings…")
                onTriggered: {
                    root.showTheWindow()
                    root.showSettings()
                }
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                objectName: "quit"
                text: qsTr("Quit")
                onTriggered: root.quitApplication()
            }
        }
    }

    // One folder per call that has not ended, after the sentence and its separator.
    Instantiator {
        id: perCall
        objectName: "trayCallFolders"
        model: root.trayCalls.length
        delegate: Platform.Menu {
            id: folder
            required property int index
            // The index is -1 while the folder is taken away.
            readonly property bool here: index >= 0 && index < root.trayCalls.length
            readonly property var row: here ? root.trayCalls[index] : root.noCall
            readonly property bool ringingIn: row.state === CallViewModel.RingingIn
            readonly property bool looking: row.current === true
            title: root.trayCallTitle(row)
            visible: here

            Platform.MenuItem {
                objectName: "answer"
                visible: folder.ringingIn
                text: qsTr("Answer")
                onTriggered: {
                    calls.answerCall(folder.row.callId)
                    root.showTheWindow()
                }
            }
            Platform.MenuItem {
                objectName: "decline"
                visible: folder.ringingIn
                //: The entry that turns away a call that is still ringing.
                text: qsTr("Decline")
                onTriggered: calls.rejectCall(folder.row.callId)
            }
            Platform.MenuItem {
                objectName: "hold"
                visible: !folder.ringingIn
                text: folder.row.held ? qsTr("Resume") : qsTr("Hold")
                onTriggered: calls.toggleHoldCall(folder.row.callId)
            }
            Platform.MenuItem {
                objectName: "mute"
                visible: folder.row.live === true
                text: typeof trayModel !== "undefined" && trayModel.muted ? qsTr("Unmute") : qsTr("Mute")
                onTriggered: calls.toggleMute()
            }
            Platform.MenuItem {
                objectName: "record"
                visible: folder.looking && calls.talking && calls.canRecord === true
                enabled: calls.canStartRecording === true
                text: !calls.recording ? qsTr("Record")
                                       : calls.recordingPaused === true ? qsTr("Resume recording")
                                                                        : qsTr("Pause recording")
                onTriggered: calls.toggleRecording()
            }
            Platform.MenuSeparator {
                visible: folder.looking && (calls.canTransfer || calls.canMerge || calls.inConference)
            }
            Platform.MenuItem {
                objectName: "transfer"
                visible: folder.looking && calls.canTransfer
                text: qsTr("Transfer…")
                onTriggered: {
                    root.showTheWindow()
                    root.askWhereToTransfer()
                }
            }
            Platform.MenuItem {
                objectName: "merge"
                visible: folder.looking && calls.canMerge
                text: {
                    void Qt.uiLanguage
                    return calls.mergePartner !== undefined && calls.mergePartner !== ""
                           ? qsTr("Merge with %1").arg(calls.mergePartner) : qsTr("Merge all")
                }
                onTriggered: calls.merge()
            }
            Platform.MenuItem {
                objectName: "split"
                visible: folder.looking && calls.inConference
                text: qsTr("Split")
                onTriggered: calls.split()
            }
            Platform.MenuSeparator {
                visible: !folder.ringingIn
            }
            Platform.MenuItem {
                objectName: "hangUp"
                visible: !folder.ringingIn
                text: qsTr("Hang up")
                onTriggered: calls.hangUpCall(folder.row.callId)
            }
        }
        onObjectAdded: (index, object) => trayMenu.insertMenu(2 + root.entriesBefore(perCall, index), object)
        onObjectRemoved: (index, object) => trayMenu.removeMenu(object)
    }

    Instantiator {
        id: dialLines
        model: root.trayDialLines.length > 1 ? root.trayDialLines.length : 0
        delegate: Platform.MenuItem {
            required property int index
            readonly property var line: index >= 0 && index < root.trayDialLines.length ? root.trayDialLines[index] : null
            text: line ? line.label : ""
            onTriggered: {
                if (!line)
                    return
                accounts.chooseDialAccount(line.id)
                root.askForANumber()
            }
        }
        onObjectAdded: (index, object) => dialLinesMenu.insertItem(root.entriesBefore(dialLines, index), object)
        onObjectRemoved: (index, object) => dialLinesMenu.removeItem(object)
    }

    // The other windows, just above "Settings…": everything before them moves with the calls.
    Instantiator {
        id: trayWindowEntries
        model: root.trayWindows.length
        delegate: Platform.MenuItem {
            required property int index
            readonly property string windowId: index >= 0 && index < root.trayWindows.length ? root.trayWindows[index] : ""
            text: {
                void uiRegistry.revision
                return qsTr("%1…").arg(uiRegistry.windowTitle(windowId))
            }
            onTriggered: {
                root.showTheWindow()
                root.showPanelNamed(windowId)
            }
        }
        onObjectAdded: (index, object) => trayMenu.insertItem(
                           Math.max(0, root.itemIndexIn(trayMenu, settingsEntry)
                                       - root.entriesPlaced(trayWindowEntries, index)
                                       + root.entriesBefore(trayWindowEntries, index)), object)
        onObjectRemoved: (index, object) => trayMenu.removeItem(object)
    }

    // The keyboard: the settings shortcut and the window's hotkeys.
    Shortcut {
        sequences: [StandardKey.Preferences, "Ctrl+,"]
        context: Qt.WindowShortcut
        onActivated: root.showSettings()
    }
    Instantiator {
        model: settings.hotkeys === undefined ? [] : settings.hotkeys
        delegate: Shortcut {
            required property var modelData
            sequence: modelData.sequence
            enabled: modelData.sequence !== "" && !modelData.global && settings.capturingKeys !== true
            context: Qt.WindowShortcut
            onActivated: root.runHotkey(modelData.action)
        }
    }
    Connections {
        target: settings
        ignoreUnknownSignals: true
        function onHotkeyActivated(action) { root.runHotkey(action) }
    }
}
