import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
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
    // The row of ways in is not drawn yet, so it adds no lines.
    readonly property int waysInExtra: 0
    property bool pageHoldsTheMenu: false
    property int primaryLeast: shape.leastHeight
    readonly property int leastMiddle: 560
    // No greatest width: infinity cannot pass through an int and would pin the window shut.
    readonly property int noCeiling: 16777215
    property point wanted: Qt.point(0, 0)
    property bool placeKnown: false
    // There is no icon in the notification area yet.
    readonly property bool trayShown: false
    // A minimised window is visible to Qt and on nobody's screen.
    readonly property bool onScreen: visible && visibility !== Window.Minimized
    readonly property bool darkWanted: settings.darkWanted === true

    // The strip along a screen edge and the one window with the zones are not drawn yet: every
    // arrangement stands as a column until they are.
    readonly property bool isTheBar: false
    readonly property bool zonesInside: false
    readonly property bool hasNoWindow: shape.name === "no-window"
    readonly property bool strandedWithoutATray: false
    readonly property int barHeight: 54

    // The column; its pages are built when the window stands (standUp).
    property bool standing: false
    property int primaryExtra: 0
    readonly property int footerExtra: footerRow.implicitHeight
    readonly property int keyBandRows: 4
    readonly property int keyBandNow: keyColumns === 0 ? 0 : sideSlot.implicitHeight
    readonly property int columnEnds: columnWidth + (keyColumns === 0 ? sideSlot.implicitWidth : 0)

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

    width: zonesInside ? columnWidth + 900 : columnWidth
    height: zonesInside ? 780 : minimumHeight
    minimumWidth: isTheBar ? 320 : zonesInside ? columnEnds + leastMiddle : columnWidth
    maximumWidth: isTheBar || zonesInside ? noCeiling : columnWidth
    minimumHeight: isTheBar ? barHeight : primaryLeast + primaryExtra + footerExtra + waysInExtra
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
    onClosing: Qt.quit()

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

    // Nothing behind the ways in yet.
    function showTheWaysIn(button) {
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
    function askToDial() {
        if (!dialWindow)
            dialWindow = dialWindowMaker.createObject(root, { phone: root, transientParent: root })
        dialWindow.ask()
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
            return qsTr("%1: %2 (and %n other account(s))", "", others).arg(accounts.spotlightLabel).arg(problem)
        return qsTr("%1: %2").arg(accounts.spotlightLabel).arg(problem)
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
        return line !== "" ? qsTr("%1 · %2").arg(state).arg(line) : state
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

    function initialsOf(name) {
        const words = String(name).trim().split(/\s+/).filter(word => word !== "")
        if (words.length === 0)
            return ""
        if (words.length === 1)
            return words[0].slice(0, 2).toLocaleUpperCase()
        return (words[0].charAt(0) + words[1].charAt(0)).toLocaleUpperCase()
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
        fitTheWidth()
        const place = windows.restore("main", minimumWidth, minimumHeight)
        if (place.width > 0 && place.height > 0) {
            height = place.height
            x = place.x
            y = place.y
            wanted = Qt.point(place.x, place.y)
            placeKnown = true
        }
        Qt.callLater(root.standUp)
    }

    // The pages are built once the window itself is (in the slices of its own building Qt 6.4 piles
    // a layout's repeated items on each other), and the window is mapped only after them: a layout
    // made hidden in a window already shown is never laid out when it shows. So the first frame is
    // also the page, in place and in its own colours.
    function standUp() {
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
            root.showNormal()
            root.raise()
            root.requestActivate()
        }
        // A link never dials by itself: the number waits in the field.
        function onDialRequested(link) {
            calls.dialText = calls.linkTarget(link)
            root.showNormal()
            root.raise()
        }
    }

    Item {
        id: focusSink
    }

    // A ringing call is told by the corner banner or by raising the phone, as the settings say.
    CallNotices {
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
        y: root.keyColumns === 0 ? dndBand.height : parent.height - height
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
        y: root.keyColumns === 0 ? parent.height - 6 - height : sideSlot.y - height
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
}
