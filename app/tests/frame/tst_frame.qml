import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The main window as the program builds it, over the real view models and registry.
TestCase {
    id: test
    name: "Frame"
    when: windowShown

    readonly property string markup: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    // Every test's call has an id of its own: an ended call stays listed for a while.
    property int callsMade: 0
    property string callNow: ""

    function newCall() {
        callNow = "c" + (++callsMade)
        return callNow
    }

    Component {
        id: phoneWindow
        Main {}
    }

    Component {
        id: loaderOf
        Item {
            property alias loader: slot
            property string asked
            property bool section: false
            SlotLoader {
                id: slot
                what: parent.asked
                page: parent
                aSection: parent.section
                noun: "the test's item"
            }
        }
    }

    function phone() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.visibility === Window.Windowed, 5000)
        return window
    }

    function primaryItem(window) {
        const page = findChild(window.contentItem, "primaryPage")
        return page ? page.item : null
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        const picture = grabImage(window.contentItem)
        picture.save(screenshots + "/" + name + ".png")
    }

    function init() {
        frame.arrange("windows")
        frame.stackStarted("")
        telephone.lines(["Office"], true)
        tryVerify(() => accounts.connected && accounts.failedCount === 0, 3000)
        // The last test's ended call goes at a tick once its time on the card is up.
        tryVerify(() => { calls.tick(); return !calls.hasCall }, 15000)
        if (calls.doNotDisturb)
            calls.toggleDoNotDisturb()
    }

    function cleanup() {
        if (callNow !== "")
            telephone.end(callNow, "201")
        telephone.letTheEndedGo()
        callNow = ""
        frame.withdraw("test")
        frame.telephoneBack()
    }

    // The veil covers the window until the stack is up, and says why when it never comes up; the
    // reason is shown as it came, and nothing is fetched from it.
    function test_veil() {
        frame.stackStarted(markup + " <b>x</b>")
        const window = phone()
        const veil = findChild(window.contentItem, "veil")
        const words = findChild(window.contentItem, "veilText")
        verify(veil.visible)
        compare(words.text, "The sound and SIP stack would not start, so this phone cannot place calls: "
                            + markup + " <b>x</b>")
        compare(words.textFormat, Text.PlainText)
        shoot(window, "frame-veil-problem")
        wait(200)
        compare(peer.requests, 0)
        // Presses under the veil reach nothing.
        const dial = findChild(window.contentItem, "dialField")
        verify(dial !== null)
        window.requestActivate()
        tryVerify(() => window.active, 3000)
        mouseClick(dial)
        wait(50)
        verify(!dial.activeFocus)

        frame.stackStarted("")
        verify(!veil.visible)
        mouseClick(dial)
        tryVerify(() => dial.activeFocus, 3000)
    }

    // A stack that would not start leaves the settings and the way out in reach, pressed with the
    // pointer on the veil: a line can still be added or mended.
    function test_theSettingsStayInReachOfAStackThatWouldNotStart() {
        const window = phone()
        const settingsKey = findChild(window.contentItem, "veilSettings")
        const quitKey = findChild(window.contentItem, "veilQuit")
        verify(settingsKey !== null && quitKey !== null)
        verify(!settingsKey.visible && !quitKey.visible)
        frame.stackStarted("failed to start the SIP stack: no port")
        tryVerify(() => settingsKey.visible && quitKey.visible, 3000)
        window.requestActivate()
        tryVerify(() => window.active, 3000)
        mouseClick(settingsKey)
        tryVerify(() => window.settingsWindow !== null && window.settingsWindow.visible, 5000,
                  "the settings window opens")
        shoot(window.settingsWindow, "frame-veil-settings")
        window.settingsWindow.close()
        frame.stackStarted("")
    }

    function test_veilWhileStarting() {
        const window = phone()
        const veil = findChild(window.contentItem, "veil")
        verify(!veil.visible)
        frame.stackStarted("not yet")
        verify(veil.visible)
        frame.stackStarted("")
        verify(!veil.visible)
    }

    // The dialler stands in the column and the window is sized for it: as wide as the column,
    // no wider and no narrower, as tall as the page asks.
    function test_column() {
        const window = phone()
        tryVerify(() => primaryItem(window) !== null, 5000)
        const page = primaryItem(window)
        compare(page.holdsTheWaysIn, true)
        compare(window.pageHoldsTheMenu, true)
        compare(window.primaryLeast, 640)
        compare(window.width, 420)
        compare(window.minimumWidth, 420)
        compare(window.maximumWidth, 420)
        compare(window.minimumHeight, 640 + page.extraHeight + window.footerExtra)
        compare(window.height, window.minimumHeight)
        verify(!findChild(window.contentItem, "nothingHere").visible)
        // The page's own keys are laid out in their grid, not piled on each other.
        const one = findChild(page, "key1")
        const nine = findChild(page, "key9")
        verify(nine.y > one.y && nine.x > one.x)
        shoot(window, "frame-idle")
    }

    // A call of ours goes out, rings and is answered: the card shows it, and the tone keys it opens
    // stay inside the window.
    function test_inACall() {
        const window = phone()
        tryVerify(() => primaryItem(window) !== null, 5000)
        const page = primaryItem(window)
        const card = page.card
        const call = newCall()
        telephone.dialOut(call, "201")
        tryVerify(() => card.visible, 3000)
        tryVerify(() => card.hangUpButton.visible && card.hangUpButton.width === card.hangUpButton.parent.width
                        && card.hangUpButton.height === window.cardButtonHeight, 3000)
        compare(card.muteButton.visible, false)
        telephone.talk(call, "Ada", "201", false, false)
        tryVerify(() => card.muteButton.visible && card.holdButton.visible, 3000)
        // The view under the field gives the call the room.
        compare(window.mainView, "nothing")

        mouseClick(card.keypadButton)
        tryVerify(() => card.toneKeys.visible, 3000)
        const last = findChild(card.toneKeys, "tone#")
        tryVerify(() => last.height === window.cardButtonHeight, 3000)
        frames.waitForNext(window.contentItem)
        const bottom = last.mapToItem(window.contentItem, 0, last.height).y
        verify(bottom <= page.lineStrip.mapToItem(window.contentItem, 0, 0).y, "the tone keys end at " + bottom)
        shoot(window, "frame-in-call")
        window.keypadShown = false

        // Mute and hold appear in the card's first row once the call is answered, left of hang-up.
        tryVerify(() => card.muteButton.x < card.holdButton.x && card.holdButton.x < card.hangUpButton.x, 2000)
    }

    // The first of the primary slot is drawn; when it goes the next takes its place with its own
    // floor, and with none a note says why the window is empty.
    function test_primarySlot() {
        const window = phone()
        tryVerify(() => primaryItem(window) !== null, 5000)
        frame.contribute("primary", "test.page", 20, "qrc:/frame-test/contributions/Steady.qml")
        compare(primaryItem(window).holdsTheWaysIn, true)
        frame.withdraw("tovalin")
        tryVerify(() => primaryItem(window) !== null && primaryItem(window).leastHeight === 260, 5000)
        compare(window.primaryLeast, 260)
        compare(window.primaryExtra, 12)
        compare(window.pageHoldsTheMenu, false)
        compare(window.minimumHeight, 260 + 12 + window.footerExtra)
        frame.withdraw("test")
        tryVerify(() => findChild(window.contentItem, "nothingHere").visible, 5000)
        compare(primaryItem(window), null)
    }

    // The settings window beside the phone keeps its height while it is open, though the phone grows
    // shorter under it (the telephone turned off from the settings): the row just pressed stays where
    // it was. Opened again, it stands as tall as the phone.
    function test_theSettingsKeepTheirHeightWhileOpen() {
        const window = phone()
        tryVerify(() => primaryItem(window) !== null, 5000)
        window.showSettings("")
        tryVerify(() => window.settingsWindow !== null && window.settingsWindow.visible, 5000)
        const settingsWindow = window.settingsWindow
        tryVerify(() => settingsWindow.height === window.height, 5000, "the settings stand as tall as the phone")
        const tall = settingsWindow.height
        frame.contribute("primary", "test.page", 20, "qrc:/frame-test/contributions/Steady.qml")
        frame.withdraw("tovalin")
        tryVerify(() => window.height < tall - 100, 5000, "the phone grew shorter")
        wait(200)
        compare(settingsWindow.height, tall)
        settingsWindow.close()
        tryVerify(() => !settingsWindow.visible, 5000)
        window.showSettings("")
        tryVerify(() => settingsWindow.visible && settingsWindow.height === Math.max(settingsWindow.minimumHeight,
                                                                                     window.height), 5000,
                  "opened again, the settings stand " + settingsWindow.height + " for a phone of " + window.height)
        settingsWindow.close()
    }

    // The band says do-not-disturb across the top, the page stands under it, and its button
    // turns it off.
    function test_doNotDisturb() {
        const window = phone()
        tryVerify(() => primaryItem(window) !== null, 5000)
        const band = findChild(window.contentItem, "dndBand")
        const page = findChild(window.contentItem, "primaryPage")
        verify(!band.visible)
        compare(page.y, 0)
        calls.toggleDoNotDisturb()
        verify(band.visible)
        compare(band.height, 30)
        compare(page.y, 30)
        shoot(window, "frame-do-not-disturb")
        mouseClick(findChild(band, "dndOff"))
        verify(!calls.doNotDisturb)
        verify(!band.visible)
        compare(page.y, 0)
    }

    // Where the window was moved to is written half a second later, and the next window opens there.
    function test_placeIsRemembered() {
        // An arrangement of its own, so that no other test opens where this one left the window.
        frame.arrange("compact")
        let window = phone()
        window.height = 700
        window.x = 130
        window.y = 90
        tryVerify(() => frame.memory().indexOf("@Rect(130 90 300 700)") >= 0, 3000, frame.memory())
        window.destroy()
        wait(0)
        window = phone()
        compare(window.x, 130)
        compare(window.y, 90)
        compare(window.height, 700)
        verify(window.placeKnown)
    }

    function test_metrics_data() {
        return [
            { tag: "windows", shape: "windows", column: 420, key: 72, digit: 22, air: 8, edge: 16, glyph: 30,
              button: 40, share: 0.46, pad: 24, least: 640, field: 56 },
            { tag: "workspace-and-phone", shape: "workspace-and-phone", column: 420, key: 72, digit: 22, air: 8,
              edge: 16, glyph: 30, button: 40, share: 0.46, pad: 24, least: 640, field: 56 },
            { tag: "compact", shape: "compact", column: 300, key: 52, digit: 17, air: 4, edge: 6, glyph: 20,
              button: 28, share: 0.57, pad: 14, least: 530, field: 40 },
            { tag: "no-window", shape: "no-window", column: 300, key: 52, digit: 17, air: 4, edge: 6, glyph: 20,
              button: 28, share: 0.57, pad: 14, least: 530, field: 40 },
        ]
    }

    // Every arrangement's sizes reach the pages through the window, and the window is the column's width.
    function test_metrics(row) {
        frame.arrange(row.shape)
        const window = phone()
        compare(window.columnWidth, row.column)
        compare(window.width, row.column)
        compare(window.dialKeySize, row.key)
        compare(window.dialDigitSize, row.digit)
        compare(window.pageAir, row.air)
        compare(window.pageEdge, row.edge)
        compare(window.cardGlyphSize, row.glyph)
        compare(window.cardButtonHeight, row.button)
        compare(window.keyGlyphShare, row.share)
        compare(window.dialogPad, row.pad)
        compare(window.fieldHeight, row.field)
        compare(window.primaryLeast, row.least)
        compare(window.dialKeys.length, 12)
        compare(window.dialKeys[10].whenHeld, "+")
    }

    // With no history the idle phone shows the keys, and the control goes keys, nothing, keys;
    // each choice is kept for its situation.
    function test_views() {
        // Remembered per arrangement: one no other test reads the views of.
        frame.arrange("workspace-and-phone")
        const window = phone()
        compare(window.mainView, "dialpad")
        compare(window.nextView, "nothing")
        window.showNextView()
        compare(window.mainView, "nothing")
        compare(window.nextView, "dialpad")
        verify(frame.memory().indexOf("phone.idle=nothing") >= 0, frame.memory())
        telephone.talk(newCall(), "Ada", "201", false, false)
        tryCompare(window, "callPresent", true)
        compare(window.mainView, "nothing")
        window.showNextView()
        compare(window.mainView, "dialpad")
        window.wantedIdle = "a word of no view"
        window.wantedOnACall = "a word of no view"
        compare(window.mainView, "a word of no view")
        compare(window.nextView, "dialpad")
    }

    function test_words_data() {
        return [
            { tag: "registered", got: w => w.statusText(AccountsViewModel.Registered), want: "Connected" },
            { tag: "registering", got: w => w.statusText(AccountsViewModel.Registering), want: "Connecting…" },
            { tag: "unregistering", got: w => w.statusText(AccountsViewModel.Unregistering), want: "Disconnecting…" },
            { tag: "failed", got: w => w.statusText(AccountsViewModel.Failed), want: "Not connected" },
            { tag: "offline", got: w => w.statusText(AccountsViewModel.Offline), want: "Offline" },
            { tag: "outside the states", got: w => w.statusText(42), want: "Offline" },
            { tag: "dialing", got: w => w.callStateText(CallViewModel.Dialing, false, false, 0, false), want: "Calling…" },
            { tag: "ringing out", got: w => w.callStateText(CallViewModel.RingingOut, false, false, 0, false), want: "Ringing…" },
            { tag: "ringing in", got: w => w.callStateText(CallViewModel.RingingIn, false, false, 0, false), want: "Incoming call" },
            { tag: "held here in a conference", got: w => w.callStateText(CallViewModel.Active, true, true, 0, true), want: "On hold" },
            { tag: "held by them", got: w => w.callStateText(CallViewModel.Active, false, true, 0, true), want: "Held by them" },
            { tag: "in conference", got: w => w.callStateText(CallViewModel.Active, false, false, 0, true), want: "In conference" },
            { tag: "talking", got: w => w.callStateText(CallViewModel.Active, false, false, 0, false), want: "On a call" },
            { tag: "idle", got: w => w.callStateText(CallViewModel.Idle, false, false, 0, false), want: "" },
            { tag: "remote hang-up", got: w => w.callStateText(CallViewModel.Ended, false, false, CallViewModel.RemoteHangup, false), want: "Call ended" },
            { tag: "cancelled", got: w => w.endingText(CallViewModel.Cancelled), want: "Missed call" },
            { tag: "elsewhere", got: w => w.endingText(CallViewModel.PickedUpElsewhere), want: "Answered elsewhere" },
            { tag: "no device", got: w => w.endingText(CallViewModel.NoAudioDevice), want: "No microphone or speakers" },
            { tag: "no network", got: w => w.endingText(CallViewModel.NoNetwork), want: "No network" },
            { tag: "transferred", got: w => w.endingText(CallViewModel.Transferred), want: "Transferred" },
            { tag: "forbidden", got: w => w.problemText(AccountsViewModel.Forbidden),
              want: "The server refused this account. Check the password, and whether the account is allowed to register from here." },
            { tag: "keyring locked", got: w => w.problemText(AccountsViewModel.KeyringLocked),
              want: "Waiting for the keyring to be unlocked" },
            { tag: "no problem", got: w => w.problemText(AccountsViewModel.None), want: "" },
            { tag: "stored line refused", got: w => w.problemText(AccountsViewModel.InvalidConfiguration, AccountsViewModel.InvalidHost, AccountsViewModel.Registrar),
              want: "The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one." },
            { tag: "stored line refused, field unknown", got: w => w.problemText(AccountsViewModel.InvalidConfiguration),
              want: "Something in these settings is not valid." },
            { tag: "transfer 603", got: w => w.transferFailureText(603, "201"), want: "The transfer did not go through. You are back on the call." },
            { tag: "transfer 600", got: w => w.transferFailureText(600, "201"), want: "201 is busy. You are back on the call." },
            { tag: "transfer 404", got: w => w.transferFailureText(404, "201"), want: "There is no 201. You are back on the call." },
            { tag: "transfer 408", got: w => w.transferFailureText(408, "201"), want: "201 did not answer. You are back on the call." },
            { tag: "transfer unanswered", got: w => w.transferFailureText(0, "201"),
              want: "Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through." },
            { tag: "lamp unknown and silent", got: w => w.lampText(0, 5), want: "no answer from the switch" },
            { tag: "lamp busy with trouble", got: w => w.lampText(3, 1), want: "on a call" },
            { tag: "key hint", got: w => w.keyHint({ number: "201", lineLabel: "Office", watched: true, state: 1, trouble: 0 }),
              want: "201 · Office · free" },
            { tag: "bare key hint", got: w => w.keyHint({ number: "201", lineLabel: "", watched: false, state: 1, trouble: 0 }),
              want: "201" },
            // The grey lamp is one circle for five situations; the tip tells them apart.
            { tag: "grey key hint, no line", got: w => w.keyHint({ number: "201", lineLabel: "", watched: true, state: 0, trouble: 1 }),
              want: "201 · the line is not registered" },
            { tag: "grey key hint, asking", got: w => w.keyHint({ number: "201", lineLabel: "", watched: true, state: 0, trouble: 2 }),
              want: "201 · asking the switch" },
            { tag: "grey key hint, no such line", got: w => w.keyHint({ number: "201", lineLabel: "", watched: true, state: 0, trouble: 3 }),
              want: "201 · the switch has no such number" },
            { tag: "grey key hint, refused", got: w => w.keyHint({ number: "201", lineLabel: "Office", watched: true, state: 0, trouble: 4 }),
              want: "201 · Office · the switch will not report this line" },
            { tag: "grey key hint, silent", got: w => w.keyHint({ number: "201", lineLabel: "", watched: true, state: 0, trouble: 5 }),
              want: "201 · no answer from the switch" },
            { tag: "ringing key hint", got: w => w.keyHint({ number: "201", lineLabel: "", watched: true, state: 2, trouble: 0 }),
              want: "201 · ringing" },
            { tag: "elapsed negative", got: w => w.elapsed(-1), want: "" },
            { tag: "elapsed nothing", got: w => w.elapsed(0), want: "0:00" },
            { tag: "elapsed a minute less", got: w => w.elapsed(59999), want: "0:59" },
            { tag: "elapsed an hour", got: w => w.elapsed(3600000), want: "1:00:00" },
            { tag: "elapsed a day less", got: w => w.elapsed(86399000), want: "23:59:59" },
            { tag: "a finished call's duration", got: w => w.duration(1000, 8500), want: "0:07" },
            { tag: "initials of blanks", got: w => w.initialsOf("  "), want: "" },
            { tag: "initials of one name", got: w => w.initialsOf("maria"), want: "MA" },
            { tag: "initials of two names", got: w => w.initialsOf("anna berg"), want: "AB" },
            { tag: "initials of a number", got: w => w.initialsOf("+7 495 123"), want: "+4" },
            // Characters, not halves of them.
            { tag: "initials of a name opening with an emoji", got: w => w.initialsOf("\u{1F600}da"), want: "\u{1F600}D" },
            { tag: "initials of two names opening with emoji", got: w => w.initialsOf("\u{1F600} \u{1F431}cat"),
              want: "\u{1F600}\u{1F431}" },
            // A name holding "%2" keeps it: the title is filled in one pass.
            { tag: "tray folder of a name holding a place", got: w => w.trayCallTitle({ who: "Eve %2", state: CallViewModel.RingingIn,
                                                                                           held: false, heldByThem: false, ending: 0,
                                                                                           inConference: false }),
              want: "Eve %2 — Incoming call" },
            { tag: "glyph", got: w => w.glyph("call-end"), want: settings.glyphSet + "/call-end.svg" },
            { tag: "view glyph", got: w => w.viewGlyph("history"), want: settings.glyphSet + "/history.svg" },
        ]
    }

    // The words of calls and lines, one function per fact.
    function test_words(row) {
        const window = phone()
        compare(row.got(window), row.want)
    }

    function test_colours_data() {
        return [
            { tag: "registered line", got: w => w.statusColor(AccountsViewModel.Registered), want: Mark.good },
            { tag: "failed line", got: w => w.statusColor(AccountsViewModel.Failed), want: Mark.bad },
            { tag: "offline line", got: w => w.statusColor(AccountsViewModel.Offline), want: Mark.muted },
            { tag: "switched off but registered", got: w => w.lineColor({ enabled: false, state: AccountsViewModel.Registered }), want: Mark.muted },
            { tag: "no line", got: w => w.lineColor(undefined), want: Mark.muted },
            { tag: "ringing call", got: w => w.callColor({ state: CallViewModel.RingingIn }), want: Mark.info },
            { tag: "held by them", got: w => w.callColor({ state: CallViewModel.Active, held: false, heldByThem: true }), want: Mark.warn(Material.Light) },
            { tag: "talking", got: w => w.callColor({ state: CallViewModel.Active, held: false, heldByThem: false }), want: Mark.good },
            { tag: "ended", got: w => w.callColor({ state: CallViewModel.Ended }), want: Mark.muted },
            { tag: "idle lamp", got: w => w.lampColour(1), want: Mark.good },
            { tag: "busy lamp", got: w => w.lampColour(3), want: Mark.bad },
            { tag: "far end, light", got: w => w.farColour, want: "#5c6bc0" },
            { tag: "green on light", got: w => w.onDark(Material.Green), want: Material.color(Material.Green, Material.Shade500) },
        ]
    }

    function test_colours(row) {
        const window = phone()
        verify(Qt.colorEqual(row.got(window), row.want), row.got(window) + " is not " + row.want)
    }

    // Laid over the page's ground: opaque, whatever a drawing later does to the alpha.
    function test_overGround() {
        const window = phone()
        const grey = window.overGround(window.Material.foreground, 0.35)
        compare(grey.a, 1)
        verify(grey.r > window.Material.foreground.r && grey.r < window.Material.background.r)
    }

    // The sentence under the lines names the line in the spotlight and counts the others, and
    // the lines' names are shown as typed, fetching nothing.
    function test_spotlightSentence() {
        const window = phone()
        telephone.lines([markup, "<b>x</b>", "Home"], true)
        compare(window.spotlightSentence(), "")
        telephone.refuse("a1", 4)
        telephone.refuse("a2", 4)
        tryVerify(() => accounts.failedCount === 2, 3000)
        compare(window.spotlightSentence(), markup + ": The server refused this account. Check the password, "
                + "and whether the account is allowed to register from here. (and 1 other account(s))")
        compare(window.lineNote("a2"), "Line <b>x</b>")
        tryVerify(() => primaryItem(window) !== null, 5000)
        const sentence = findChild(primaryItem(window), "accountSentence")
        compare(sentence.text, window.spotlightSentence())
        shoot(window, "frame-outside-text")
        wait(200)
        compare(peer.requests, 0)
        telephone.lines(["Office"], true)
        tryVerify(() => window.spotlightSentence() === "", 3000)
    }

    // A line that cannot reach its switch for want of a network says so, and not that the server or
    // the account is wrong; any other failure keeps its own words.
    function test_aLineWithoutANetworkSaysSo() {
        const window = phone()
        telephone.lines(["Office"], true)
        telephone.refuse("a1", 11)
        tryVerify(() => accounts.failedCount === 1, 3000)
        compare(window.spotlightSentence(), "No network")
        tryVerify(() => primaryItem(window) !== null, 5000)
        compare(findChild(primaryItem(window), "accountSentence").text, "No network")
        compare(window.settingsProblem, "No network")
        shoot(window, "frame-no-network")
        telephone.refuse("a1", 6)
        tryVerify(() => window.spotlightSentence().startsWith("Could not reach the server"), 3000)
        telephone.lines(["Office"], true)
        tryVerify(() => window.spotlightSentence() === "", 3000)
    }

    // A link from another copy waits in the dial field; it is never dialled by itself.
    function test_linkWaitsInTheField() {
        const window = phone()
        const before = telephone.posted
        frame.linkArrives("tel:+441234")
        compare(calls.dialText, "+441234")
        compare(telephone.posted, before)
        calls.dialText = ""
    }

    Component {
        id: tabbedWindow
        Window {
            property alias body: tabbed
            width: 400
            height: 300
            visible: true
            TabbedBody {
                id: tabbed
                anchors.fill: parent
                windowId: "desk"
            }
        }
    }

    // With no line registered a dial from any tab is refused with the reason at the foot, and nothing
    // is dialled; a refusal the tab hears itself is said the same way; the sentence goes with a change
    // of tab or when its time is up.
    function test_tabbedBodySaysWhyACallDidNotHappen() {
        frame.contribute("desk.tabs", "test.dial", 10, "qrc:/frame-test/contributions/DialTab.qml")
        frame.contribute("desk.tabs", "test.other", 20, "qrc:/frame-test/contributions/DialTab.qml")
        const window = createTemporaryObject(tabbedWindow, null)
        const body = window.body
        tryCompare(body, "section", "test.dial")
        tryVerify(() => body.tabPanels["test.dial"] !== undefined && body.tabPanels["test.other"] !== undefined, 3000)
        const tab = body.tabPanels["test.dial"]
        const line = findChild(body, "refusalLine")
        const timer = findChild(body, "refusalTimer")
        verify(!line.visible)

        telephone.lines(["Office"], false)
        tryVerify(() => !accounts.connected, 3000)
        tab.callBack()
        compare(tab.dialled, 0)
        verify(line.visible)
        compare(line.text, "No line is registered yet.")
        shoot(window, "tabbed-body-refusal")
        body.showSection("test.other")
        verify(!line.visible)

        body.tabPanels["test.other"].dialRefused(Dialling.TooManyCalls)
        verify(line.visible)
        compare(line.text, "As many calls are up as this phone will carry.")
        verify(timer.running)
        compare(timer.interval, 8000)
        timer.triggered()
        verify(!line.visible)

        telephone.lines(["Office"], true)
        tryVerify(() => accounts.connected, 3000)
        tab.callBack()
        compare(tab.dialled, 1)
        verify(!line.visible)
    }

    // The loader builds what the registry names with the page it is handed, once.
    function test_slotLoaderBuilds() {
        frame.contribute("primary", "test.steady", 30, "qrc:/frame-test/contributions/Steady.qml")
        const holder = createTemporaryObject(loaderOf, test, { asked: "test.steady" })
        tryCompare(holder.loader, "status", Loader.Ready)
        compare(holder.loader.item.page, holder)
        compare(holder.loader.asked, 0)
        const first = holder.loader.item
        holder.loader.build()
        compare(holder.loader.item, first)
    }

    function test_slotLoaderUnknownId() {
        const holder = createTemporaryObject(loaderOf, test, { asked: "nobody.knows" })
        wait(50)
        compare(holder.loader.status, Loader.Null)
        compare(holder.loader.asked, 0)
    }

    // A contribution that fails is asked for again three times, and then said once not to load.
    function test_slotLoaderGivesUpAfterThree() {
        frame.contribute("primary", "test.broken", 30, "qrc:/frame-test/contributions/Broken.qml")
        ignoreWarning(new RegExp("Broken.qml"))
        ignoreWarning(new RegExp("Broken.qml"))
        ignoreWarning(new RegExp("Broken.qml"))
        ignoreWarning(new RegExp("Broken.qml"))
        ignoreWarning("the test's item test.broken was interrupted while it was being built; asking again, attempt 1")
        ignoreWarning("the test's item test.broken was interrupted while it was being built; asking again, attempt 2")
        ignoreWarning("the test's item test.broken was interrupted while it was being built; asking again, attempt 3")
        ignoreWarning("the test's item test.broken did not load: qrc:/frame-test/contributions/Broken.qml")
        const holder = createTemporaryObject(loaderOf, test, { asked: "test.broken" })
        tryCompare(holder.loader, "asked", 3, 3000)
        wait(100)
        compare(holder.loader.asked, 3)
        compare(holder.loader.status, Loader.Error)
        compare(holder.loader.item, null)
    }

    // Only the program's own components are built: a file on disk is refused, and nothing is loaded.
    function test_slotLoaderOnlyQrc_data() {
        return [
            { tag: "a file", url: String(Qt.resolvedUrl("contributions/Steady.qml")) },
            { tag: "the network", url: "http://127.0.0.1:" + peer.port + "/Steady.qml" },
        ]
    }

    function test_slotLoaderOnlyQrc(row) {
        // The registry refuses it already; the loader would refuse it too.
        frame.contribute("primary", "test.outside", 30, row.url)
        const holder = createTemporaryObject(loaderOf, test, { asked: "test.outside" })
        wait(200)
        compare(holder.loader.status, Loader.Null)
        compare(holder.loader.item, null)
        compare(peer.requests, 0)
    }

    // The section question for a section, the item question for an item.
    function test_slotLoaderAsksTheRightQuestion() {
        frame.contributeSection("test.section", "qrc:/frame-test/contributions/Steady.qml")
        frame.contribute("primary", "test.item", 30, "qrc:/frame-test/contributions/Steady.qml")
        const section = createTemporaryObject(loaderOf, test, { asked: "test.section", section: true })
        tryCompare(section.loader, "status", Loader.Ready)
        const sectionAsItem = createTemporaryObject(loaderOf, test, { asked: "test.section" })
        const item = createTemporaryObject(loaderOf, test, { asked: "test.item" })
        tryCompare(item.loader, "status", Loader.Ready)
        const itemAsSection = createTemporaryObject(loaderOf, test, { asked: "test.item", section: true })
        wait(50)
        compare(sectionAsItem.loader.status, Loader.Null)
        compare(itemAsSection.loader.status, Loader.Null)
    }
}
