import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The diagnostics window over the real trace and polls of a telephone registered at kamailio that
// calls baresip, and the diagnostics and integration settings sections in the settings body over the
// program's own settings wiring, the local API, a loopback webhook receiver and the keyring.
TestCase {
    id: test
    name: "SmallSettings"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    readonly property var digestResponse: /response\s*=\s*"?[0-9a-fA-F]{32}/i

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

    Component {
        id: bodyWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 640
            height: 760
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                glyphs: "qrc:/glyphs/regular"
                onScreen: true
                kept: true
            }
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    SignalSpy {
        id: diagnosticsAsked
        signalName: "diagnosticsRequested"
    }
    SignalSpy {
        id: apiPageAsked
        signalName: "apiPageRequested"
    }

    function watchedWindow() {
        const window = createTemporaryObject(diagnosticsWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active && window.body !== null, 5000, "the window is up")
        window.body.kept = true
        tryVerify(() => diagnostics.watching, 2000, "watching")
        return window
    }

    function shown(section) {
        const window = createTemporaryObject(bodyWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        window.body.section = section
        return window
    }

    function shoot(window, name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // Hidden items too.
    function anyCalled(where, name) {
        if (!where || !where.children)
            return null
        if (where.objectName === name)
            return where
        for (let at = 0; at < where.children.length; ++at) {
            const found = anyCalled(where.children[at], name)
            if (found)
                return found
        }
        return null
    }

    function shownCalled(where, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(where, name)) !== null && found.width > 0, 5000, name + " is shown")
        return found
    }

    function labelsIn(item, found) {
        if (!item)
            return found
        if (item.text !== undefined && item.textFormat !== undefined && item.visible)
            found.push(item)
        const children = item.children
        if (!children)
            return found
        for (let at = 0; at < children.length; ++at)
            labelsIn(children[at], found)
        return found
    }

    function labelShowing(item, text) {
        for (const label of labelsIn(item, [])) {
            if (label.text === text)
                return label
        }
        return null
    }

    function reach(window, item) {
        waitForRendering(window.contentItem)
        window.body.scrollTo(item)
        waitForRendering(window.contentItem)
        return item
    }

    // The row of the message list whose summary starts with the words, as the view model holds it.
    function messageStarting(words, incoming) {
        for (const message of diagnostics.messages()) {
            if (message.summary.startsWith(words) && message.incoming === incoming)
                return message
        }
        return null
    }

    // Types the text into the field and ends the edit with Return.
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }

    function cleanup() {
        diagnostics.watch(false)
        diagnostics.filter = ""
        diagnosticsAsked.clear()
        apiPageAsked.clear()
        // What a test chose is stored before the next one chooses.
        around.settle()
    }

    // Diagnostics window.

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
        waitForRendering(window.contentItem)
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

    // Integration settings section.

    // Webhooks off: their controls are disabled and the template hidden, the notes stay. On, a typed
    // secret goes to the keyring and the field empties; an empty or blank edit keeps it; the test event
    // reaches the loopback receiver with the secret by POST and, with a template, by GET.
    function test_integration_webhooks() {
        around.keep("integration:webhook", "")
        around.forgetHeard()
        const window = shown("integration")
        const section = shownCalled(window.contentItem, "integrationSection")
        verify(!settings.webhooksEnabled)
        const address = shownCalled(section, "webhookUrl")
        const value = shownCalled(section, "headerValue")
        const test = shownCalled(section, "sendTest")
        verify(!address.enabled && !value.enabled && !test.enabled)
        verify(!anyCalled(section, "webhookTemplate").visible)
        compare(value.placeholderText, "Header value")
        shoot(window, "settings-integration-off")

        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => settings.webhooksEnabled, 2000)
        verify(address.enabled && !test.enabled, "no test without an address")
        typeInto(address, around.hookAddress)
        compare(settings.webhookUrl, around.hookAddress)
        verify(test.enabled)
        verify(!anyCalled(section, "webhookFault").visible)
        typeInto(shownCalled(section, "headerName"), "X-Hook-Key")
        compare(settings.webhookHeaderName, "X-Hook-Key")

        typeInto(reach(window, value), "hook-secret")
        compare(value.text, "", "the field empties at once")
        tryVerify(() => settings.webhookTokenStored, 5000, "the keyring answers")
        compare(around.kept("integration:webhook"), "hook-secret")
        compare(value.placeholderText, "Saved — type to replace it")
        // Passing through the field, or blanks alone, erase nothing.
        typeInto(value, "")
        typeInto(value, "   ")
        compare(value.text, "")
        wait(300)
        verify(settings.webhookTokenStored)
        compare(around.kept("integration:webhook"), "hook-secret")

        mouseClick(reach(window, test))
        tryVerify(() => around.heard().length >= 1, 15000, "the receiver hears the test event")
        const posted = around.heard()[0]
        compare(posted.method, "POST")
        compare(posted.target, "/hook")
        verify(posted.body.indexOf("test-event") >= 0, posted.body)
        compare(posted.secret, "hook-secret")
        shoot(window, "settings-integration-webhooks")

        // GET with a template: its controls show, an unknown name turns the line red.
        mouseClick(reach(window, shownCalled(section, "get")))
        tryVerify(() => !settings.webhookPost, 2000)
        const template = shownCalled(section, "webhookTemplate")
        const line = shownCalled(section, "templateLine")
        compare(line.text, "For example: " + window.body.templateExample)
        verify(shownCalled(section, "placeholders").text.indexOf("You can use: ") === 0)
        typeInto(reach(window, template), around.popAddress + "?number=[number]&who=[nobody]")
        tryVerify(() => line.text === "This phone does not know: nobody", 2000, line.text)
        compare(line.color, Ink.bad(Material.theme))
        typeInto(template, around.popAddress + "?number=[number]&who=[name]")
        tryVerify(() => settings.webhookTemplate === around.popAddress + "?number=[number]&who=[name]", 2000)
        compare(line.text, "For example: " + window.body.templateExample)
        around.forgetHeard()
        mouseClick(reach(window, test))
        tryVerify(() => around.heard().length >= 1, 15000, "the receiver hears the GET")
        const got = around.heard()[0]
        compare(got.method, "GET")
        verify(got.target.indexOf("/pop?") === 0 && got.target.indexOf("number=") > 0, got.target)
        compare(got.secret, "hook-secret")
        shoot(window, "settings-integration-get")
        mouseClick(reach(window, shownCalled(section, "post")))
        tryVerify(() => settings.webhookPost, 2000)
        verify(!anyCalled(section, "webhookTemplate").visible, "POST hides the template")

        // Plain http to another machine: said under the address, as the sender refuses it.
        typeInto(reach(window, address), "http://192.168.1.20/calls")
        const fault = shownCalled(section, "webhookFault")
        verify(fault.text.indexOf("Plain http goes only to this computer") === 0, fault.text)
        shoot(window, "settings-integration-plain-http")
        typeInto(address, "https://crm.example.test/calls")
        tryVerify(() => !fault.visible, 2000)
        typeInto(address, around.hookAddress)

        // Remove asks first; cancelling keeps the secret.
        const remove = shownCalled(section, "removeHeaderValue")
        mouseClick(reach(window, remove))
        const dialog = section.removeHeaderValueDialog
        tryVerify(() => dialog.opened, 2000)
        dialog.reject()
        tryVerify(() => !dialog.visible, 2000)
        verify(settings.webhookTokenStored)
        mouseClick(remove)
        tryVerify(() => dialog.opened, 2000)
        mouseClick(dialog.affirmative)
        tryVerify(() => !settings.webhookTokenStored, 5000)
        compare(around.kept("integration:webhook"), "")
        compare(value.placeholderText, "Header value")
        // The question's shade takes presses until it has faded out.
        tryVerify(() => !dialog.visible, 2000)
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => !settings.webhooksEnabled, 2000)
    }

    // Local control on: without a token the API reads for anyone; a typed token is kept in the keyring
    // and then asked for; the port is taken when its edit ends, not at each digit; Remove asks first.
    function test_integration_localControl() {
        around.keep("integration:api", "")
        const window = shown("integration")
        const section = shownCalled(window.contentItem, "integrationSection")
        const port = shownCalled(section, "apiPort")
        const token = shownCalled(section, "apiToken")
        verify(!port.enabled && !token.enabled)
        compare(port.text, String(settings.apiPort))
        const counters = shownCalled(section, "resource-metrics")
        compare(counters.text, "Counters")
        const first = settings.apiPort

        mouseClick(reach(window, shownCalled(section, "apiEnabled")))
        tryVerify(() => settings.apiEnabled, 2000)
        tryVerify(() => around.curl(first, "/metrics", "") === 200, 15000, "the counters are open to read")
        compare(around.curl(first, "/accounts", ""), 401, "no token is configured, and the lines need one")
        for (const route of ["/calls", "/contacts", "/history", "/settings"])
            compare(around.curl(first, route, ""), 401, route + " needs a token too")
        // The page says what the interface was just seen to answer.
        compare(shownCalled(section, "apiNote").text,
                "A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.")

        typeInto(reach(window, token), "desk-token")
        compare(token.text, "")
        tryVerify(() => settings.apiTokenStored, 5000)
        compare(around.kept("integration:api"), "desk-token")
        compare(token.placeholderText, "Saved — type to replace it")
        compare(around.curl(first, "/accounts", ""), 401)
        compare(around.curl(first, "/accounts", "wrong-token"), 401)
        compare(around.curl(first, "/accounts", "desk-token"), 200)
        // A blank edit keeps the token.
        typeInto(token, "  ")
        wait(300)
        compare(around.curl(first, "/accounts", "desk-token"), 200)
        shoot(window, "settings-integration-api")

        // The counters' switch, from the diagnostics interface, turns their route off.
        mouseClick(reach(window, counters))
        tryVerify(() => !settings.apiServes("metrics"), 2000)
        tryVerify(() => around.curl(first, "/metrics", "desk-token") === 404, 5000)
        mouseClick(counters)
        tryVerify(() => around.curl(first, "/metrics", "desk-token") === 200, 5000)

        // Digit by digit nothing is applied; the edit's end applies the port once.
        const next = around.freePort()
        reach(window, port)
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Delete)
        for (const digit of String(next)) {
            keyClick(digit)
            compare(settings.apiPort, first, "nothing applied while typing")
        }
        keyClick(Qt.Key_Return)
        compare(settings.apiPort, next)
        tryVerify(() => around.curl(next, "/metrics", "desk-token") === 200, 15000, "the API moved")
        typeInto(port, "80")
        compare(settings.apiPort, next, "a port below 1024 is not taken")
        port.focus = false
        tryCompare(port, "text", String(next))

        apiPageAsked.target = window.body
        mouseClick(reach(window, shownCalled(section, "openApiPage")))
        compare(apiPageAsked.count, 1)
        compare(apiPageAsked.signalArguments[0][0], settings.apiAddress)

        const remove = shownCalled(section, "removeApiToken")
        mouseClick(reach(window, remove))
        const dialog = section.removeApiTokenDialog
        tryVerify(() => dialog.opened, 2000)
        compare(ItemsCalled.under(dialog.contentItem, "removalWords").text,
                "The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.")
        mouseClick(dialog.affirmative)
        tryVerify(() => !settings.apiTokenStored, 5000)
        compare(around.kept("integration:api"), "")
        compare(around.curl(next, "/accounts", "desk-token"), 401, "the token is gone")
        compare(around.curl(next, "/calls", ""), 401, "and nothing is open without it")
        compare(around.curl(next, "/metrics", ""), 200)
        tryVerify(() => !dialog.visible, 2000)
        mouseClick(reach(window, shownCalled(section, "apiEnabled")))
        tryVerify(() => !settings.apiEnabled, 2000)
    }

    // Names a person typed into the template come back as typed, and nothing is fetched.
    function test_integration_outsideWords_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_integration_outsideWords(data) {
        const fetched = peer.requests
        const window = shown("integration")
        const section = shownCalled(window.contentItem, "integrationSection")
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => settings.webhooksEnabled, 2000)
        mouseClick(reach(window, shownCalled(section, "get")))
        const template = shownCalled(section, "webhookTemplate")
        typeInto(reach(window, template), around.popAddress + "?who=[" + data.words + "]")
        const line = shownCalled(section, "templateLine")
        tryVerify(() => line.text === "This phone does not know: " + data.words, 2000, line.text)
        compare(line.textFormat, Text.PlainText)
        shoot(window, "settings-integration-outside-words-" + data.tag)
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
        typeInto(template, "")
        mouseClick(reach(window, shownCalled(section, "post")))
        mouseClick(reach(window, shownCalled(section, "theWayIn")))
        tryVerify(() => !settings.webhooksEnabled, 2000)
    }

    // Recording settings section.

    // A consent the picker no longer offers (2) is shown by its own word, with no row marked, no
    // warning and none of the notice's controls; the offered ones show what each asks for.
    function test_recording_consent() {
        around.storedConsent(2)
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const consent = shownCalled(section, "consent")
        compare(consent.displayText, "I have their consent")
        compare(consent.currentIndex, -1)
        verify(!anyCalled(section, "silentWarning").visible)
        verify(!anyCalled(section, "announcement").visible)
        verify(!anyCalled(section, "toneSlider").visible)
        verify(!anyCalled(section, "keepNotices").visible)
        shoot(window, "settings-recording-consent-stored")
        settings.recordingConsent = 1
        tryVerify(() => consent.currentIndex === 1, 5000)

        mouseClick(reach(window, consent))
        tryVerify(() => consent.popup.opened, 2000)
        let nothing = null
        tryVerify(() => (nothing = consent.popup.contentItem.itemAtIndex(2)) !== null, 2000)
        compare(nothing.contentItem.text, "Nothing at all")
        mouseClick(nothing)
        compare(settings.recordingConsent, 3)
        tryVerify(() => consent.displayText === "Nothing at all" && consent.currentIndex === 2, 2000)
        tryVerify(() => !consent.popup.visible, 2000)
        verify(shownCalled(section, "silentWarning").visible)
        verify(!anyCalled(section, "keepNotices").visible)
        shoot(window, "settings-recording-silent")

        settings.recordingConsent = 0
        tryVerify(() => consent.currentIndex === 0, 2000, "the picker follows a change made elsewhere")
        const announcement = shownCalled(section, "announcement")
        compare(announcement.text, "The shipped chime")
        verify(!anyCalled(section, "restoreChime").visible)
        settings.chooseAnnouncementFile(around.soundFile("notice.wav"))
        tryVerify(() => settings.recordingAnnouncement !== "", 2000)
        compare(announcement.text, settings.recordingAnnouncement)
        verify(shownCalled(section, "restoreChime").visible)
        verify(shownCalled(section, "keepNotices").visible)
        shoot(window, "settings-recording-announcement")
        mouseClick(reach(window, anyCalled(section, "restoreChime")))
        tryVerify(() => announcement.text === "The shipped chime", 2000)
    }

    // A settings file holding the confirm posture, which the picker no longer offers, is read as
    // "Nothing at all" and shows its warning; the posture then stays what the file is read as.
    function test_recording_consentFiled() {
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const consent = shownCalled(section, "consent")
        // An earlier test's write may still be on its way back from the store and land over it.
        tryVerify(() => {
            if (settings.recordingConsent !== 3)
                around.filedConsent("confirm")
            return consent.displayText === "Nothing at all"
        }, 5000, "read as nothing at all")
        compare(consent.currentIndex, 2)
        compare(settings.recordingConsent, 3)
        verify(shownCalled(section, "silentWarning").visible)
        verify(!anyCalled(section, "keepNotices").visible)
        around.filedConsent("tone")
        tryCompare(consent, "displayText", "A tone every few seconds")
        settings.recordingConsent = 0
    }

    // A tone every few seconds: the slider stores once, on release, a whole step of 5.
    function test_recording_toneSlider() {
        settings.recordingConsent = 1
        settings.recordingToneInterval = 15
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const slider = reach(window, shownCalled(section, "toneSlider"))
        compare(shownCalled(section, "toneInterval").text, "Tone interval: 15 seconds")
        const handle = slider.handle
        const from = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
        // Forty seconds lies a quarter of the way along, with five at one end and 120 at the other.
        const target = slider.leftPadding + slider.availableWidth * (40 - slider.from) / (slider.to - slider.from)
        mousePress(slider, from.x, from.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(slider, from.x + (target - from.x) * step / 10, from.y)
        compare(settings.recordingToneInterval, 15, "nothing stored while dragging")
        mouseRelease(slider, target, from.y)
        tryVerify(() => settings.recordingToneInterval !== 15, 2000)
        compare(settings.recordingToneInterval % 5, 0)
        verify(Math.abs(settings.recordingToneInterval - 40) <= 5, settings.recordingToneInterval)
        compare(shownCalled(section, "toneInterval").text,
                "Tone interval: " + settings.recordingToneInterval + " seconds")
        shoot(window, "settings-recording-tone")
        settings.recordingConsent = 0
    }

    // Selected lines: one tick per line under the policy, "no lines yet" without any; a line's name
    // is shown as typed and nothing is fetched.
    function test_recording_lines_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_recording_lines(data) {
        const fetched = peer.requests
        around.lines([data.words, "Home"])
        settings.recordingPolicy = 3
        // Each choice is awaited as stored: the store's word on the policy, without the line, arriving
        // after the tick would take the tick off the box, and the press meant to clear it would tick it.
        around.settle()
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        compare(shownCalled(section, "theWayIn").displayText, "Selected lines")
        const first = shownCalled(section, "line-a1")
        compare(anyCalled(first, "lineName").text, data.words)
        compare(anyCalled(first, "lineName").textFormat, Text.PlainText)
        verify(!first.checked)
        mouseClick(reach(window, first))
        tryVerify(() => settings.recordsAccount("a1"), 2000)
        around.settle()
        verify(settings.recordsAccount("a1"), "as stored")
        verify(first.checked)
        verify(!anyCalled(section, "noLines").visible)
        shoot(window, "settings-recording-lines-" + data.tag)
        mouseClick(first)
        tryVerify(() => !settings.recordsAccount("a1"), 2000)
        around.lines([])
        tryVerify(() => anyCalled(section, "noLines").visible, 2000, "no lines yet")
        compare(anyCalled(section, "noLines").text, "There are no lines yet.")
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
        settings.recordingPolicy = 0
        tryVerify(() => !anyCalled(section, "lines").visible, 2000)
        around.lines(["Office"])
    }

    // A period written by hand shows as what it is, with no row marked; the per-person files go with
    // the file for each person.
    function test_recording_retention() {
        settings.recordingKeepStems = true
        settings.recordingMaxAgeDays = 45
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const age = shownCalled(section, "maxAge")
        compare(age.displayText, "45 days")
        compare(age.currentIndex, -1)
        const stems = shownCalled(section, "stemAge")
        mouseClick(reach(window, shownCalled(section, "keepStems")))
        tryVerify(() => !settings.recordingKeepStems, 2000)
        verify(!stems.visible, "per-person files go with the file for each person")
        mouseClick(reach(window, age))
        tryVerify(() => age.popup.opened, 2000)
        let year = null
        tryVerify(() => (year = age.popup.contentItem.itemAtIndex(5)) !== null, 2000)
        compare(year.contentItem.text, "1 year")
        mouseClick(year)
        compare(settings.recordingMaxAgeDays, 365)
        tryVerify(() => age.displayText === "1 year" && age.currentIndex === 5, 2000)
        shoot(window, "settings-recording-retention")
        settings.recordingKeepStems = true
        settings.recordingMaxAgeDays = 0
    }

    // Prompter settings section.

    // The switch, the text sizes stored once on release, the repeated line's size shown with its tick,
    // and the ceilings read as amounts.
    function test_prompter_settings() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const allow = shownCalled(section, "theWayIn")
        const was = settings.prompterOffered
        // Each switch is pressed once the store has answered the press before: its word on an older
        // choice, arriving later, would turn the switch back under the next press.
        mouseClick(reach(window, allow))
        tryVerify(() => settings.prompterOffered === !was, 2000)
        around.settle()
        mouseClick(allow)
        tryVerify(() => settings.prompterOffered === was, 2000)
        around.settle()

        const slider = reach(window, shownCalled(section, "columnTextSlider"))
        const before = settings.prompterColumnText
        compare(shownCalled(section, "columnTextSize").text, "Transcript and suggestions: " + before + " pixels")
        const handle = slider.handle
        const from = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
        const target = slider.leftPadding + slider.availableWidth * (30 - slider.from) / (slider.to - slider.from)
        mousePress(slider, from.x, from.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(slider, from.x + (target - from.x) * step / 10, from.y)
        compare(settings.prompterColumnText, before, "nothing stored while dragging")
        mouseRelease(slider, target, from.y)
        tryVerify(() => settings.prompterColumnText !== before, 2000)
        around.settle()
        verify(Math.abs(settings.prompterColumnText - 30) <= 1, settings.prompterColumnText)
        compare(settings.prompterColumnText, Math.round(settings.prompterColumnText))

        const repeat = shownCalled(section, "repeatTheLast")
        if (!settings.prompterRepeatsTheLast) {
            mouseClick(reach(window, repeat))
            tryVerify(() => settings.prompterRepeatsTheLast, 2000)
            around.settle()
        }
        const size = settings.prompterRepeatText
        verify(shownCalled(section, "repeatTextSize").visible)
        mouseClick(reach(window, repeat))
        tryVerify(() => !settings.prompterRepeatsTheLast, 2000)
        around.settle()
        verify(!anyCalled(section, "repeatTextSize").visible && !anyCalled(section, "repeatTextSlider").visible)
        mouseClick(repeat)
        tryVerify(() => settings.prompterRepeatsTheLast, 2000)
        compare(shownCalled(section, "repeatTextSize").text, "The repeated line: " + size + " pixels")
        shoot(window, "settings-prompter")

        const ceiling = reach(window, anyCalled(shownCalled(section, "recogniserCeiling"), "recogniserCeilingField"))
        typeInto(ceiling, "12.50")
        tryCompare(settings, "realtimeRecogniserCeiling", "12.5")
        tryCompare(ceiling, "text", "12.5")
        // Nothing above 0 is no ceiling to keep: the one there stays, and only emptying removes it.
        for (const none of ["0", "-3"]) {
            typeInto(ceiling, none)
            compare(settings.realtimeRecogniserCeiling, "12.5", none + " is refused")
        }
        typeInto(ceiling, "")
        tryCompare(settings, "realtimeRecogniserCeiling", "", 2000, "empty is no ceiling")
        const model = reach(window, anyCalled(shownCalled(section, "modelCeiling"), "modelCeilingField"))
        typeInto(model, "40")
        tryCompare(settings, "realtimeModelCeiling", "40")
        typeInto(model, "")
        tryCompare(settings, "realtimeModelCeiling", "")
    }

    // The ceilings are read in the interface language when the field is left, and what cannot be read
    // is refused in words, the ceiling standing as it was: never a ceiling silently taken away.
    function test_prompter_ceilings_in_the_interface_language_data() {
        return [
            { tag: "German decimal comma", language: "de", field: "recogniserCeiling", typed: "12,5", micros: 12500000, shows: "12.5" },
            { tag: "a point under German", language: "de", field: "modelCeiling", typed: "7.25", micros: 7250000, shows: "7.25" },
            { tag: "English thousands", language: "en", field: "recogniserCeiling", typed: "1,000", micros: 1000000000, shows: "1000" },
            { tag: "words", language: "en", field: "modelCeiling", typed: "twelve", refused: true },
            { tag: "nothing above 0", language: "de", field: "recogniserCeiling", typed: "0", refused: true },
            { tag: "empty is no ceiling", language: "de", field: "modelCeiling", typed: "", micros: 0, shows: "" }
        ]
    }

    function test_prompter_ceilings_in_the_interface_language(data) {
        // A ceiling that stands before, so that a refusal can be seen to keep it.
        settings.setRealtimeRecogniserCeiling("20")
        settings.setRealtimeModelCeiling("20")
        tryVerify(() => around.storedCeilings().recogniser === 20000000 && around.storedCeilings().model === 20000000,
                  5000, "the ceilings stand")
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        Qt.uiLanguage = data.language
        const limit = reach(window, shownCalled(section, data.field))
        const field = anyCalled(limit, data.field + "Field")
        const refusal = anyCalled(limit, data.field + "Refusal")
        for (let time = 0; time < 2; ++time) {
            typeInto(field, data.typed)
            const stored = around.storedCeilings()
            const micros = data.field === "recogniserCeiling" ? stored.recogniser : stored.model
            compare(refusal.visible, data.refused === true, "refused the " + (time + 1) + ". time")
            if (data.refused) {
                compare(micros, 20000000, "the ceiling stays")
                compare(field.text, data.typed, "what was typed stays to be mended")
                verify(refusal.text.indexOf(data.typed) >= 0)
                verify(Qt.colorEqual(refusal.color, Ink.bad(refusal.Material.theme)))
            } else {
                tryVerify(() => {
                    const now = around.storedCeilings()
                    return (data.field === "recogniserCeiling" ? now.recogniser : now.model) === data.micros
                }, 5000, "stored")
                compare(field.text, data.shows)
            }
        }
        if (data.refused)
            shoot(window, "settings-prompter-ceiling-refused")
        Qt.uiLanguage = "en"
        settings.setRealtimeRecogniserCeiling("")
        settings.setRealtimeModelCeiling("")
    }

    // One row per live prompt in the stored order: the ends cannot move further, a switched-off one
    // is dimmed and marked, a move reorders at once, and pressing a row opens it for editing and
    // pressing it again closes it.
    function test_prompter_assistants() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const rows = templates.realtimeRows
        verify(rows.length >= 2)
        const first = shownCalled(section, "assistant-" + rows[0].id)
        const last = shownCalled(section, "assistant-" + rows[rows.length - 1].id)
        compare(anyCalled(first, "assistantName").text, rows[0].name)
        compare(anyCalled(first, "assistantKind").text, rows[0].kindLabel + " · " + rows[0].shapeLabel)
        verify(!anyCalled(first, "moveUp").enabled && anyCalled(first, "moveDown").enabled)
        verify(anyCalled(last, "moveUp").enabled && !anyCalled(last, "moveDown").enabled)
        verify(anyCalled(last, "offMark").visible, "a switched-off assistant says so")
        compare(anyCalled(last, "offMark").text, "off")
        compare(anyCalled(last, "assistantName").opacity, 0.5)
        verify(!anyCalled(first, "offMark").visible)
        verify(!anyCalled(section, "addAtTheFoot").visible, "a short list has one Add")
        shoot(window, "settings-prompter-assistants")

        const firstId = rows[0].id
        const secondId = rows[1].id
        mouseClick(reach(window, anyCalled(first, "moveDown")))
        tryVerify(() => templates.realtimeRows[0].id === secondId && templates.realtimeRows[1].id === firstId, 2000,
                  "the order changes at once")

        const row = shownCalled(section, "assistant-" + firstId)
        mouseClick(reach(window, row), 40, row.height / 2)
        verify(templates.editing)
        compare(templates.editingId, firstId)
        tryVerify(() => !anyCalled(section, "addAssistant").visible, 2000, "Add hides while one is open")
        verify(row.highlighted)
        mouseClick(row, 40, row.height / 2)
        verify(!templates.editing, "a second press closes it")
        tryVerify(() => shownCalled(section, "addAssistant").visible, 2000)
        mouseClick(reach(window, anyCalled(row, "moveUp")))
        tryVerify(() => templates.realtimeRows[0].id === firstId, 2000)
    }

    // A row opens its card under it and Add a card at the end of the list; while either stands, both
    // Adds and Restore defaults are gone. A shipped assistant whose words were changed says so, and
    // Restore defaults asks the settings window's own question before putting them back.
    function test_prompter_cards_and_restore() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const add = shownCalled(section, "addAssistant")
        const restore = shownCalled(section, "restoreDefaults")
        const id = templates.realtimeRows[0].id
        const row = shownCalled(section, "assistant-" + id)
        const entry = row.parent
        mouseClick(reach(window, row), 40, row.height / 2)
        tryVerify(() => templates.editing && templates.editingId === id, 2000)
        const card = anyCalled(entry, "assistantCard")
        tryVerify(() => card.item !== null && card.height > 0, 5000, "its card opens")
        verify(card.y >= row.y + row.height, "under its row")
        verify(!add.visible && !restore.visible && !anyCalled(section, "addAtTheFoot").visible)
        compare(templates.name, templates.realtimeRows[0].name)
        reach(window, card)
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-editing")

        // Changed words are saved in place and the row says so.
        verify(!anyCalled(row, "changedMark").visible)
        templates.body = templates.body + " Keep it short."
        templates.save()
        tryVerify(() => !templates.editing && restore.visible && add.visible, 2000)
        const changed = anyCalled(shownCalled(section, "assistant-" + id), "changedMark")
        tryVerify(() => changed.visible, 2000, "a changed shipped assistant is marked")
        compare(changed.text, "changed")

        mouseClick(reach(window, add))
        tryVerify(() => templates.editing && templates.editingId === "", 2000)
        compare(templates.kind, "realtime")
        const fresh = anyCalled(section, "newAssistantCard")
        tryVerify(() => fresh.item !== null && fresh.height > 0, 5000, "the new assistant's card")
        const list = anyCalled(section, "prompterTemplatesColumn")
        tryVerify(() => fresh.y >= list.y + list.height, 2000, "at the end of the list")
        verify(!restore.visible)
        reach(window, fresh)
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-new-assistant")
        templates.cancel()
        tryVerify(() => restore.visible && !fresh.visible, 2000)

        const before = around.restores()
        mouseClick(reach(window, restore))
        const question = window.body.restoreEverything
        tryVerify(() => question.opened, 5000, "asked first")
        compare(around.restores(), before, "nothing restored before the answer")
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-restore-question")
        mouseClick(question.affirmative)
        tryVerify(() => !question.visible, 5000)
        compare(around.restores(), before + 1)
        tryVerify(() => !anyCalled(shownCalled(section, "assistant-" + id), "changedMark").visible, 2000,
                  "back as shipped")
    }

    // A list longer than the window has a second Add under it, which opens the new card too.
    function test_prompter_longList() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const foot = anyCalled(section, "addAtTheFoot")
        verify(!foot.visible, "a short list has one Add")
        around.moreAssistants(16)
        const list = anyCalled(section, "prompterTemplatesColumn")
        tryVerify(() => list.implicitHeight > window.body.scroller.height - 140, 2000)
        tryVerify(() => foot.visible, 2000, "a second Add under the long list")
        mouseClick(reach(window, foot))
        tryVerify(() => templates.editing && templates.editingId === "", 2000)
        verify(!foot.visible && !anyCalled(section, "addAssistant").visible)
        templates.cancel()
        tryVerify(() => foot.visible, 2000)
        reach(window, foot)
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-long-list")
        // Back as shipped for the tests after this one.
        templates.restoreEverything()
        tryVerify(() => !foot.visible, 2000)
    }

    // An assistant's name is shown as typed, and nothing is fetched.
    function test_prompter_outsideWords_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_prompter_outsideWords(data) {
        const fetched = peer.requests
        const name = templates.realtimeRows[0].name
        around.nameTheFirstAssistant(data.words)
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const first = shownCalled(section, "assistant-" + templates.realtimeRows[0].id)
        tryCompare(anyCalled(first, "assistantName"), "text", data.words)
        compare(anyCalled(first, "assistantName").textFormat, Text.PlainText)
        shoot(window, "settings-prompter-outside-words-" + data.tag)
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
        around.nameTheFirstAssistant(name)
    }
}
