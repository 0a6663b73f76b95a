import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The diagnostics window over the real trace and polls of a telephone registered at kamailio that
// calls baresip, and the diagnostics settings section in the settings body over the program's own
// settings wiring.
SmallSettingsCase {
    id: test
    name: "SmallSettings"

    Component {
        id: diagnosticsWindow
        ApplicationWindow {
            readonly property alias loader: loader
            readonly property var body: loader.item
            width: 620
            height: 720
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            Loader {
                id: loader
                anchors.fill: parent
                focus: true
                source: "qrc:/qt/qml/Tovalin/Diagnostics/qml/DiagnosticsBody.qml"
            }
        }
    }

    function watchedWindow() {
        const window = createTemporaryObject(diagnosticsWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active && window.body !== null, 5000, "the window is up")
        window.body.kept = true
        tryVerify(() => diagnostics.watching, 2000, "watching")
        return window
    }

    // The row of the message list whose summary starts with the words, as the view model holds it.
    function messageStarting(words, incoming) {
        for (const message of diagnostics.messages()) {
            if (message.summary.startsWith(words) && message.incoming === incoming)
                return message
        }
        return null
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // Nothing is collected before the window is kept and its tab chosen; a tab behind another
    // collects nothing, and leaving throws everything away.
    function test_diagnostics_watchesOnlyWhileKeptAndChosen() {
        const window = createTemporaryObject(diagnosticsWindow, null)
        tryVerify(() => window.visible && window.body !== null, 5000)
        const body = window.body
        verify(!diagnostics.watching, "an open body that is not kept does not watch")
        compare(shownCalled(body, "emptyTrace").text, "Nothing yet. This window starts empty every time it is opened.")
        body.chosen = false
        body.kept = true
        verify(!diagnostics.watching, "a tab behind another collects nothing")
        body.chosen = true
        verify(diagnostics.watching)
        verify(around.registerAgain())
        tryVerify(() => diagnostics.total > 0, 15000, "the REGISTER is traced")
        body.chosen = false
        verify(!diagnostics.watching, "a tab left collects nothing")
        body.kept = false
        compare(diagnostics.total, 0, "closing throws the messages away")
        body.kept = true
        compare(diagnostics.total, 0, "opening again starts empty")
    }

    // Another tab chosen stops the tap and keeps what the trace held, the calls too; coming back the
    // trace goes on below it, and the window's closing throws it all away.
    function test_diagnostics_aTabLeftKeepsItsTrace() {
        tryVerify(() => around.registered(), 20000, "the line is registered")
        const window = watchedWindow()
        const body = window.body
        around.feedMessages(3, "OPTIONS before")
        tryVerify(() => diagnostics.total === 3, 5000, "the messages are held")
        const list = shownCalled(body, "messages")
        tryVerify(() => list.count === 3, 5000)
        body.chosen = false
        verify(!diagnostics.watching, "the tap is off behind another tab")
        // The line registers again behind the other tab, and nobody hears it.
        verify(around.registerAgain())
        tryVerify(() => around.registered(), 20000, "registered again")
        body.chosen = true
        tryVerify(() => diagnostics.watching, 2000)
        compare(diagnostics.total, 3, "what was held is kept, and nothing was heard while away")
        verify(messageStarting("OPTIONS before 0", true) !== null)
        verify(messageStarting("401", true) === null, "the challenge behind the tab was not heard")
        tryVerify(() => list.count === 3, 5000, "the rows are drawn again")
        verify(!anyCalled(body, "emptyTrace").visible)
        around.feedMessages(1, "OPTIONS after")
        tryVerify(() => diagnostics.total === 4 && messageStarting("OPTIONS after 0", true) !== null, 5000,
                  "the trace goes on")
        tryVerify(() => list.count === 4, 5000, "below what was kept")
        shoot(window, "diagnostics-sip-tab-kept")
        body.kept = false
        compare(diagnostics.total, 0, "closing throws it away")
    }

    // kamailio's challenge and the answer to it show as rows; the open row shows the whole message
    // with the digest's response masked; the search narrows, says when nothing matches and is
    // emptied by its cross; Escape closes the message; Clear empties the list.
    function test_diagnostics_trace() {
        tryVerify(() => around.registered(), 20000, "the line is registered")
        const window = watchedWindow()
        const body = window.body
        verify(around.registerAgain())
        tryVerify(() => messageStarting("401", true) !== null && messageStarting("200 OK (REGISTER)", true) !== null,
                  15000, "the challenge and the acceptance are traced")
        const challenged = messageStarting("401", true)
        const list = shownCalled(body, "messages")
        let row = null
        tryVerify(() => (row = anyCalled(list, "message-" + challenged.sequence)) !== null, 5000, "the row is drawn")
        compare(anyCalled(row, "whereabouts").text, "from " + challenged.remoteAddress + " over " + challenged.transport)
        verify(!anyCalled(row, "wholeMessage").visible)
        mouseClick(row, row.width / 2, 12)
        compare(body.openedMessage, challenged.sequence)
        const whole = anyCalled(row, "wholeMessage")
        tryVerify(() => whole.visible && whole.text.indexOf("WWW-Authenticate") >= 0, 2000, "the whole message shows")
        // The text as held, its line ends as a text field keeps them.
        compare(whole.text, diagnostics.textOf(challenged.sequence).replace(/\r\n/g, "\n"))
        for (const message of diagnostics.messages())
            verify(!digestResponse.test(diagnostics.textOf(message.sequence)), "no digest response: " + message.summary)
        shoot(window, "diagnostics-sip-opened")

        keyClick(Qt.Key_Escape)
        compare(body.openedMessage, 0, "Escape closes the message")

        const search = shownCalled(body, "search")
        verify(!anyCalled(body, "forgetSearch").visible)
        typeInto(search, "401 unauthorized")
        compare(diagnostics.filter, "401 unauthorized")
        tryVerify(() => diagnostics.shown >= 1 && diagnostics.shown < diagnostics.total, 2000, "the search narrows")
        typeInto(search, "nothing says this")
        tryVerify(() => diagnostics.shown === 0, 2000)
        compare(shownCalled(body, "emptyTrace").text, "Nothing here matches what you typed.")
        const clear = anyCalled(body, "clearMessages")
        verify(clear.enabled, "Clear stays while messages are held behind the search")
        shoot(window, "diagnostics-sip-nothing-matches")
        mouseClick(shownCalled(body, "forgetSearch"))
        compare(diagnostics.filter, "")
        compare(search.text, "")
        tryVerify(() => diagnostics.shown === diagnostics.total, 2000)

        mouseClick(clear)
        compare(diagnostics.total, 0)
        verify(!clear.enabled)
    }

    // An open message dropped off the top as newer ones arrive simply goes: no other row opens in its
    // place, and the list says how many were dropped.
    function test_diagnostics_openRowDropped() {
        const window = watchedWindow()
        const body = window.body
        around.feedMessages(3, "OPTIONS first")
        let first = null
        tryVerify(() => (first = messageStarting("OPTIONS first 0", true)) !== null, 5000)
        const list = shownCalled(body, "messages")
        let row = null
        tryVerify(() => (row = anyCalled(list, "message-" + first.sequence)) !== null, 5000, "the row is drawn")
        mouseClick(row, row.width / 2, 12)
        compare(body.openedMessage, first.sequence)
        around.feedMessages(500, "OPTIONS later")
        tryVerify(() => diagnostics.total === 500 && messageStarting("OPTIONS first 0", true) === null, 5000,
                  "dropped off the top")
        const dropped = shownCalled(body, "droppedMessages")
        compare(dropped.text, diagnostics.dropped + " older messages dropped to keep this window small.")
        frames.waitForNext(window.contentItem)
        const rows = list.contentItem.children
        for (let at = 0; at < rows.length; ++at)
            verify(rows[at].opened !== true, "no other row opens: " + rows[at].objectName)
        const search = shownCalled(body, "search")
        mouseMove(search, search.width / 2, search.height / 2)
        list.positionViewAtEnd()
        shoot(window, "diagnostics-sip-dropped")
    }

    // A call to baresip gets a card with its codec, addresses and figures while the sound flows, the
    // totals stand under the cards, and an ended call is cleared while nothing else is.
    function test_diagnostics_calls() {
        tryVerify(() => around.registered(), 20000, "the line is registered")
        const window = watchedWindow()
        const body = window.body
        mouseClick(shownCalled(body, "callsTab"))
        compare(body.section, 1)
        verify(!anyCalled(body, "messages").visible)
        const call = around.callTheFarEnd()
        verify(call !== "")
        tryVerify(() => around.talking(), 15000, "baresip answers")
        tryVerify(() => diagnostics.calls.length === 1 && diagnostics.calls[0].everHadMedia
                  && diagnostics.calls[0].receivedPackets > 20 && diagnostics.calls[0].sentPackets > 20, 15000,
                  "the figures count")
        const card = shownCalled(body, "call-0")
        tryVerify(() => anyCalled(card, "heading").text === body.callHeading(diagnostics.calls[0]), 2000)
        verify(anyCalled(card, "heading").text.indexOf("far") === 0, anyCalled(card, "heading").text)
        verify(/^[A-Za-z0-9]+ · \d+ kHz/.test(anyCalled(card, "codec").text), anyCalled(card, "codec").text)
        verify(anyCalled(card, "addresses").text.indexOf("RTP 127.0.0.1:") === 0, anyCalled(card, "addresses").text)
        verify(/^Sent: \d+ packets, /.test(anyCalled(card, "sent").text), anyCalled(card, "sent").text)
        verify(/^Received: \d+ packets, .* discarded$/.test(anyCalled(card, "received").text))
        verify(/^Jitter \d+\.\d ms · round trip \d+\.\d ms$/.test(anyCalled(card, "delay").text),
               anyCalled(card, "delay").text)
        verify(!anyCalled(card, "noAudio").visible)
        tryVerify(() => diagnostics.counters.length > 0, 5000)
        verify(shownCalled(body, "totalsHeading").visible)
        const counter = diagnostics.counters[0]
        compare(anyCalled(body, "counter-" + counter.name).text,
                body.counterLabel(counter) + ": " + Math.round(counter.value))
        verify(!anyCalled(body, "clearCalls").enabled || diagnostics.calls.length > 0)
        shoot(window, "diagnostics-calls")

        around.hangUp(call)
        tryVerify(() => diagnostics.calls.length === 1 && diagnostics.calls[0].endedAtMs > 0, 15000, "the call ends")
        tryVerify(() => / · ended( · \d+:\d\d)?$/.test(anyCalled(card, "heading").text), 3000,
                  anyCalled(card, "heading").text)
        verify(shownCalled(body, "call-0") === card, "the card is kept across refreshes")
        verify(/ – /.test(anyCalled(card, "times").text), "an ended call shows its end")
        mouseClick(shownCalled(body, "clearCalls"))
        compare(diagnostics.calls.length, 0)
    }

    // The words of the window, as its functions give them.
    function test_diagnostics_words() {
        const window = createTemporaryObject(diagnosticsWindow, null)
        tryVerify(() => window.body !== null, 5000)
        const body = window.body
        compare(body.byteText(1023), "1,023 B")
        compare(body.byteText(1024), "1 kB")
        compare(body.byteText(1048576), "1.0 MB")
        compare(body.delayText(0.04), "0.0 ms")
        compare(body.durationText(65), "1:05")
        const call = { name: "", number: "", state: 4, durationSeconds: 0, codec: "PCMU", clockRate: 44100,
                       encrypted: true, payloadsDiffer: true, sentPayload: 0, receivedPayload: 8 }
        compare(body.callHeading(call), "unknown · connected")
        call.number = "200"
        call.name = "200"
        compare(body.callHeading(call), "200 · connected", "a name equal to its number is said once")
        call.name = "Bob"
        call.durationSeconds = 65
        compare(body.callHeading(call), "Bob (200) · connected · 1:05")
        compare(body.codecText(call), "PCMU · 44 kHz · encrypted · sending payload 0, receiving 8")
        call.clockRate = 8000
        call.encrypted = false
        call.payloadsDiffer = false
        compare(body.codecText(call), "PCMU · 8 kHz")
        call.codec = ""
        compare(body.codecText(call), "No codec negotiated yet")
        compare(body.countText(10, 25), "10 (25 in all)")
        compare(body.countText(10, 10), "10")
        compare(body.counterLabel({ name: "calls_missed_total", help: "x" }), "Calls missed")
        compare(body.counterLabel({ name: "calls_picked_up_elsewhere_total", help: "Calls answered elsewhere" }),
                "Calls answered elsewhere")
        compare(body.callStateText(9), "")
    }

    // A caller's name that holds a place mark is shown as typed: the heading is filled in one pass.
    function test_diagnostics_aNameWithPlaceMarks_data() {
        return [{ tag: "second", name: "Eve %2" }, { tag: "first", name: "Eve %1" }, { tag: "third", name: "%3 Eve" }]
    }

    function test_diagnostics_aNameWithPlaceMarks(data) {
        const window = createTemporaryObject(diagnosticsWindow, null)
        tryVerify(() => window.body !== null, 5000)
        const call = { name: data.name, number: "200", state: 4, durationSeconds: 65 }
        compare(window.body.callHeading(call), data.name + " (200) · connected · 1:05")
        call.durationSeconds = 0
        compare(window.body.callHeading(call), data.name + " (200) · connected")
    }

    // Outside words in a message and on a call card are shown as typed, and nothing is fetched.
    function test_diagnostics_outsideWords_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_diagnostics_outsideWords(data) {
        const fetched = peer.requests
        const window = watchedWindow()
        const body = window.body
        around.feedOutsideWords(data.words)
        tryVerify(() => messageStarting("INVITE " + data.words, true) !== null, 5000, "the message is held")
        const message = messageStarting("INVITE " + data.words, true)
        const list = shownCalled(body, "messages")
        let row = null
        tryVerify(() => (row = anyCalled(list, "message-" + message.sequence)) !== null, 5000)
        compare(anyCalled(row, "summary").text, "INVITE " + data.words)
        compare(anyCalled(row, "summary").textFormat, Text.PlainText)
        compare(anyCalled(row, "whereabouts").text, "from " + data.words + " over " + data.words)
        mouseClick(row, row.width / 2, 12)
        const whole = anyCalled(row, "wholeMessage")
        tryVerify(() => whole.text.indexOf("From: \"" + data.words + "\"") >= 0, 2000)
        compare(whole.textFormat, TextEdit.PlainText)
        shoot(window, "diagnostics-outside-words-" + data.tag)

        mouseClick(shownCalled(body, "callsTab"))
        let card = null
        tryVerify(() => {
            for (let at = 0; at < diagnostics.calls.length; ++at) {
                if (diagnostics.calls[at].name === data.words)
                    return (card = anyCalled(body, "call-" + at)) !== null
            }
            return false
        }, 5000, "the card is drawn")
        // Polled, the made-up call is soon over; who it was stays as typed.
        verify(anyCalled(card, "heading").text.indexOf(data.words + " · ") === 0, anyCalled(card, "heading").text)
        verify(/ · 1:05$/.test(anyCalled(card, "heading").text))
        compare(anyCalled(card, "codec").text, data.words + " · 8 kHz")
        compare(anyCalled(card, "addresses").text, "RTP " + data.words + " → " + data.words)
        for (const label of labelsIn(card, []))
            compare(label.textFormat, Text.PlainText, label.objectName + " is plain")
        shoot(window, "diagnostics-outside-words-card-" + data.tag)
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
    }

    // Diagnostics settings section.

    // The log's detail is chosen from the window's words and applied at once; the most detailed
    // writes the SIP messages down without the digest's response; Open and Clear follow the log's
    // size and Clear asks first; the button at the top asks for the window.
    function test_diagnosticsSection() {
        tryVerify(() => around.registered(), 20000, "the line is registered")
        const window = shown("diagnostics")
        const section = shownCalled(window.contentItem, "diagnosticsSection")
        diagnosticsAsked.target = window.body
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        compare(diagnosticsAsked.count, 1)

        const picker = shownCalled(section, "logLevel")
        compare(picker.displayText, "The usual")
        compare(picker.currentIndex, 2)
        const systemLog = anyCalled(section, "systemLog")
        compare(systemLog.visible, settings.systemLogAvailable)
        verify(!anyCalled(section, "systemLogCommand").visible || settings.systemLog)
        shoot(window, "settings-diagnostics")

        mouseClick(reach(window, picker))
        tryVerify(() => picker.popup.opened, 2000)
        const rows = picker.popup.contentItem
        let everything = null
        tryVerify(() => (everything = rows.itemAtIndex(4)) !== null, 2000)
        compare(everything.contentItem.text, "Everything, with SIP messages")
        mouseClick(everything)
        compare(settings.logLevel, SettingsViewModel.Trace)
        tryVerify(() => picker.displayText === "Everything, with SIP messages", 2000)
        // A press on the picker while its list is still closing would close it again.
        tryVerify(() => !picker.popup.visible, 2000)

        verify(around.registerAgain())
        tryVerify(() => /sent to \S+ over \w+:\nREGISTER /i.test(around.logText()), 15000,
                  "the REGISTER is written down")
        tryVerify(() => around.logText().indexOf("SIP/2.0 200") >= 0, 15000)
        verify(!digestResponse.test(around.logText()), "no digest response in the log")

        mouseClick(reach(window, picker))
        tryVerify(() => picker.popup.opened, 2000)
        tryVerify(() => rows.itemAtIndex(2) !== null, 2000)
        mouseClick(rows.itemAtIndex(2))
        compare(settings.logLevel, SettingsViewModel.Info)
        tryVerify(() => !picker.popup.visible, 2000)

        const clear = anyCalled(section, "clearLog")
        const open = anyCalled(section, "openLog")
        tryVerify(() => settings.logBytes > 0 && clear.enabled && open.enabled, 5000)
        verify(anyCalled(section, "logFile").visible)
        mouseClick(reach(window, clear))
        const dialog = window.body.clearLog
        tryVerify(() => dialog.opened, 2000, "Clear asks first")
        dialog.reject()
        tryVerify(() => !dialog.visible, 2000)
        verify(settings.logBytes > 0, "cancelling leaves the log")
        mouseClick(clear)
        tryVerify(() => dialog.opened, 2000)
        mouseClick(dialog.affirmative)
        tryVerify(() => settings.logBytes === 0, 5000, "the size follows the emptied log")
        verify(!clear.enabled && !open.enabled)
    }

    // Choosing the level already in force changes nothing and announces nothing.
    function test_diagnosticsSection_sameLevel() {
        const window = shown("diagnostics")
        const section = shownCalled(window.contentItem, "diagnosticsSection")
        const picker = reach(window, shownCalled(section, "logLevel"))
        const before = settings.logLevel
        const announced = createTemporaryObject(signalSpy, test, { target: settings, signalName: "diagnosticsChanged" })
        mouseClick(picker)
        tryVerify(() => picker.popup.opened, 2000)
        let same = null
        const at = picker.currentIndex
        tryVerify(() => (same = picker.popup.contentItem.itemAtIndex(at)) !== null, 2000)
        compare(same.text, picker.displayText)
        mouseClick(same)
        tryVerify(() => !picker.popup.visible, 2000)
        compare(settings.logLevel, before)
        compare(announced.count, 0, "nothing announced")
    }

    // The log's size is read every three seconds only while the section shows, and at once when it
    // shows again.
    function test_diagnosticsSection_sizeFollowsOnlyWhileShown() {
        const window = shown("diagnostics")
        const section = shownCalled(window.contentItem, "diagnosticsSection")
        const timer = findChild(section, "logSizeTimer")
        verify(timer.running)
        window.body.section = "integration"
        tryVerify(() => !section.visible, 5000)
        verify(!timer.running, "stopped behind another section")
        const before = settings.logBytes
        around.growLog(4096)
        compare(settings.logBytes, before, "nothing reads the size meanwhile")
        window.body.section = "diagnostics"
        tryVerify(() => section.visible, 5000)
        verify(timer.running)
        verify(settings.logBytes >= before + 4096, "read again at once: " + settings.logBytes)
    }
}
