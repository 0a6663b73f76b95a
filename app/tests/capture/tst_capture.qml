import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.Capture

// The capture's page, strip, bar and settings section in real windows, over the capture plug-in
// recording the headless sound server: another application plays on the speakers, the levels move,
// the key records, the name renames, and the file lands in the library.
TestCase {
    id: test
    name: "Capture"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png><b>x</b>"
    property var window: null

    // What the views ask of the main window and the settings window.
    QtObject {
        id: fakePage
        readonly property color nearColour: "#009688"
        readonly property color farColour: "#5C6BC0"
        readonly property color idleNearColour: "#8a8a8a"
        readonly property color idleFarColour: "#b0b0b0"
        readonly property color faintColour: Qt.alpha("black", 0.14)
        readonly property int pageEdge: 12
        function elapsed(milliseconds) {
            const total = Math.floor(milliseconds / 1000)
            const seconds = String(total % 60).padStart(2, "0")
            const minutes = Math.floor(total / 60) % 60
            const hours = Math.floor(total / 3600)
            return hours > 0 ? hours + ":" + String(minutes).padStart(2, "0") + ":" + seconds
                             : minutes + ":" + seconds
        }
        function glyph(name) { return settings.glyphSet + "/" + name + ".svg" }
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
        function haloMark() { return "AA" }
        function sketchLabel(value) {
            return ["Nothing", "Two levels", "Sliding bars", "Wave", "Spectrum", "Aurora", "Halo", "Uprights"][value]
        }
    }

    Component {
        id: holder
        ApplicationWindow {
            property alias loader: loader
            width: 380
            height: 560
            visible: true
            Material.accent: Material.Teal
            Loader {
                id: loader
                anchors.fill: parent
            }
        }
    }

    // Popups stand among an item's data, not its children.
    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.data || root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        if (root.contentItem && root.contentItem !== root) {
            const inside = named(root.contentItem, name)
            if (inside)
                return inside
        }
        return null
    }

    function shoot(file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    // One of the module's views in a window, handed the fake main window.
    function show(file, width, height) {
        window = createTemporaryObject(holder, test, { width: width || 380, height: height || 560 })
        window.loader.setSource("qrc:/qt/qml/Tovalin/Capture/qml/" + file, { page: fakePage })
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the view was built")
        window.requestActivate()
        tryVerify(() => bench.hasTheKeyboard(window), 10000, "the window has the keyboard")
        return window.loader.item
    }

    // How many pixels along the middle of a bar are painted, darker than its empty track, on a grab
    // of the whole window (a drawing's own nodes are not in a grab of the item alone).
    function lit(item) {
        const image = grabImage(window.contentItem)
        const at = item.mapToItem(window.contentItem, 0, Math.floor(item.height / 2))
        let count = 0
        for (let x = 0; x < item.width; ++x) {
            const pixel = image.pixel(Math.round(at.x) + x, Math.round(at.y))
            if (0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b < 0.8)
                ++count
        }
        return count
    }

    function init() {
        bench.quiet()
        if (settings.captureRunning)
            settings.stopRecordingHere()
        tryVerify(() => !settings.captureRunning, 10000)
        stage.dialler(false)
        // The group as stored, then the switch as a person ticks it, which hands it to the capture.
        stage.group(false, 0, 1, 1, {})
        settings.captureEnabled = true
        stage.real()
        tryVerify(() => settings.captureAvailable && settings.captureEnabled && !settings.captureHeldOff, 10000,
                  "the capture is switched on")
    }

    function cleanupTestCase() {
        bench.quiet()
        if (settings.captureRunning)
            settings.stopRecordingHere()
        settings.captureEnabled = false
    }

    // Another application plays on the speakers: the far level moves in the page and in the settings'
    // meter, whose levels are asked for only once it shows; quiet again, both fall back.
    function test_a_tone_played_elsewhere_moves_the_far_levels() {
        const page = show("CapturePage.qml")
        tryVerify(() => captureSound.drawing === SoundViewModel.Levels && captureSound.showing, 5000,
                  "the page asked for its levels")
        const far = named(page, "farLevel")
        verify(named(page, "levels").visible)
        verify(bench.play(), "paplay started")
        tryVerify(() => lit(far) > far.width * 0.3, 15000, "the far bar is lit")
        shoot("capture-page-listening.png")
        compare(settings.captureFarLevel, 0, "the settings' levels were asked for with no meter showing them")

        const section = show("SettingsCapture.qml", 480, 900)
        const farMeter = named(section, "farMeter")
        const fill = named(farMeter, "fill")
        tryVerify(() => fill.width > fill.parent.width * 0.15, 10000, "the settings' meter of the far side moves")
        shoot("capture-settings.png")

        bench.quiet()
        tryVerify(() => settings.captureFarLevel < 0.05, 15000, "the far side falls quiet")
        tryVerify(() => fill.width < fill.parent.width * 0.05, 10000, "the meter falls back")
        const page2 = show("CapturePage.qml")
        const farAgain = named(page2, "farLevel")
        tryVerify(() => lit(farAgain) < farAgain.width * 0.05, 10000, "the far bar falls back")
    }

    // Record from the page, rename it from its name, stop: the file is written and listed under the
    // name given, with the microphone on one side and what played on the other, and the page is back
    // to its start.
    function test_record_rename_and_stop_writes_the_file_under_the_name() {
        const page = show("CapturePage.qml")
        tryVerify(() => captureSound.drawing === SoundViewModel.Levels && captureSound.showing, 5000,
                  "the page asked for its levels")
        const far = named(page, "farLevel")
        verify(bench.play(), "paplay started")
        // The conversation is under way before it is recorded: a null sink nothing played to runs two
        // seconds ahead, and the monitor the capture opened hands it nothing until they have gone.
        tryVerify(() => lit(far) > far.width * 0.3, 15000, "the far side is heard")
        const key = named(page, "recordKey")
        verify(key.enabled)
        compare(key.Accessible.name, "Record this conversation")
        mouseClick(key)
        tryVerify(() => settings.captureRunning, 10000, "the capture records")
        compare(settings.captureWhat, "Another application")
        const name = named(page, "name")
        compare(name.text, "Another application")
        verify(named(page, "dot").visible)
        verify(key.highlighted)
        compare(key.Accessible.name, "Stop recording")
        const id = bench.recordingId()
        verify(id !== "", "the recording has an id")
        // The length counts the seconds kept from before the start.
        const first = named(page, "status").text
        verify(/^0:0\d$/.test(first), first)
        tryVerify(() => named(page, "status").text !== first && /^0:\d\d$/.test(named(page, "status").text), 5000,
                  "the length runs")
        shoot("capture-page-recording.png")

        mouseClick(name)
        const naming = page.naming
        tryVerify(() => naming.opened, 5000, "the naming dialog opened")
        const field = findChosen(naming)
        compare(field.text, "Another application")
        compare(field.selectedText, "Another application")
        field.clear()
        verify(!naming.affirmative.enabled, "a blank name cannot be saved")
        shoot("capture-naming.png")
        keyClick(Qt.Key_Space)
        verify(!naming.affirmative.enabled, "a name of spaces cannot be saved")
        field.clear()
        for (const letter of "Weekly review")
            keyClick(letter)
        verify(naming.affirmative.enabled)
        mouseClick(naming.affirmative)
        tryVerify(() => settings.captureWhat === "Weekly review", 5000, "the capture is renamed")
        compare(name.text, "Weekly review")
        tryVerify(() => !naming.visible, 5000, "the naming dialog is gone")

        // More than a second of the conversation, so that the file's end holds what played.
        const renamedAt = settings.captureElapsedSeconds()
        tryVerify(() => settings.captureElapsedSeconds() >= renamedAt + 2, 5000, "the recording goes on")
        mouseClick(key)
        tryVerify(() => !settings.captureRunning, 10000, "the capture stops")
        compare(name.text, "Capture")
        compare(page.seconds, 0)
        verify(!named(page, "dot").visible)
        tryVerify(() => bench.sizeOf(bench.fileOf(id)) > 1000, 20000, "the recording's file is written")
        compare(bench.nameOf(id), "Weekly review")
        bench.quiet()
        // The microphone (the server's 300 Hz source) on the left, what played on the right.
        const sides = [{ tag: "near", channel: 0, hz: 300, other: 660 },
                       { tag: "far", channel: 1, hz: 660, other: 300 }]
        for (const side of sides) {
            const carried = bench.toneNearTheEnd(bench.fileOf(id), side.channel, side.hz)
            verify(carried > 0.8, side.tag + " carries its tone: " + carried)
            const crossed = bench.toneNearTheEnd(bench.fileOf(id), side.channel, side.other)
            verify(crossed < 0.05, side.tag + " does not carry the other side's: " + crossed)
        }
    }

    // Renaming a capture and declaring one no conversation wait for the library on the store's own
    // thread: while another program holds the file the window answers at once, and each is written
    // once it lets go.
    function test_renaming_and_no_conversation_wait_for_the_library_off_the_window() {
        const page = show("CapturePage.qml")
        verify(bench.play(), "paplay started")
        verify(settings.startCaptureOf("Standup", "org.example.Meet"))
        tryVerify(() => settings.captureRunning, 10000, "the capture records")
        const id = bench.recordingId()
        verify(id !== "")
        mouseClick(named(page, "name"))
        const naming = page.naming
        tryVerify(() => naming.opened, 5000, "the naming dialog opened")
        const field = findChosen(naming)
        field.clear()
        for (const letter of "Held review")
            keyClick(letter)
        verify(bench.holdTheStore(true), "another program holds the library")
        let before = Date.now()
        mouseClick(naming.affirmative)
        verify(Date.now() - before < 1000, "the window answered at once: " + (Date.now() - before) + " ms")
        tryVerify(() => !naming.visible, 5000, "the naming dialog is gone")
        verify(bench.holdTheStore(false))
        tryVerify(() => settings.captureWhat === "Held review", 10000, "the capture is renamed")
        tryVerify(() => bench.nameOf(id) === "Held review", 10000, "and so is its row: " + bench.nameOf(id))

        settings.stopRecordingHere()
        tryVerify(() => !settings.captureRunning, 10000, "the capture stops")
        tryVerify(() => bench.sizeOf(bench.fileOf(id)) > 1000, 20000, "the recording's file is written")
        const file = bench.fileOf(id)
        verify(bench.holdTheStore(true))
        const answers = []
        const heard = (recording, accepted) => answers.push([recording, accepted])
        settings.notACallAnswered.connect(heard)
        before = Date.now()
        // As the recordings window's question hands it on.
        settings.notACall(id)
        verify(Date.now() - before < 1000, "the window answered at once: " + (Date.now() - before) + " ms")
        verify(bench.holdTheStore(false))
        tryVerify(() => answers.length === 1, 10000, "the controller's decision is told")
        settings.notACallAnswered.disconnect(heard)
        compare(answers[0][0], id)
        verify(answers[0][1], "the controller took it")
        tryVerify(() => bench.fileOf(id) === "", 10000, "the row is gone")
        tryVerify(() => bench.sizeOf(file) === -1, 10000, "and its file")
        tryVerify(() => settings.captureExceptions.indexOf("org.example.Meet") >= 0, 10000,
                  "its application is never recorded again")
        bench.quiet()
    }

    function findChosen(dialog) {
        let found = null
        const look = item => {
            if (!item || found)
                return
            if (item.objectName === "chosen")
                found = item
            for (let i = 0; i < (item.children || []).length; ++i)
                look(item.children[i])
        }
        look(dialog.contentItem)
        return found
    }

    // The page's sentence, its key and what the strip and the bar show, state by state; first match wins.
    function test_each_state_says_one_sentence() {
        const cases = [
            { tag: "unavailable", state: [false, false, false, "", false], enabled: true, key: false,
              says: "This build cannot record other applications on this system yet." },
            { tag: "off", state: [true, true, false, "", false], enabled: false, key: false,
              says: "Switch it on in Settings to record a conversation happening in another application." },
            { tag: "held-off", state: [true, true, false, "", true], enabled: true, key: true, answer: 1,
              says: "The telephone is using the sound card. Capture waits for it." },
            { tag: "waiting", state: [true, true, false, "", false], enabled: true, key: true, answer: 1,
              says: "Waiting for a conversation in another application." },
            { tag: "ready", state: [true, false, false, "", false], enabled: true, key: true, answer: 1,
              says: "Ready. Press Record when a conversation starts." },
        ]
        const page = show("CapturePage.qml")
        for (const each of cases) {
            stage.group(each.enabled, each.answer || 0, 3, 1, {})
            stage.state(each.state[0], each.state[1], each.state[2], each.state[3], each.state[4])
            compare(named(page, "status").text, each.says, each.tag)
            compare(named(page, "recordKey").enabled, each.key, each.tag)
            compare(named(page, "name").text, "Capture", each.tag)
            shoot("capture-page-" + each.tag + ".png")
        }
        stage.real()
    }

    // With a dialler in the middle the strip is offered and asks for its own picture; where the page is
    // the middle, the strip steps aside.
    function test_the_strip_steps_aside_for_the_page_and_asks_for_its_picture() {
        stage.group(true, 0, 3, 1, {})
        const strip = show("CaptureStrip.qml", 380, 120)
        verify(strip.saidLargerAbove)
        verify(!strip.offered)
        settings.useCaptureDrawing(SettingsViewModel.Wave)
        stage.dialler(true)
        verify(!strip.saidLargerAbove)
        verify(strip.offered)
        tryVerify(() => captureSound.drawing === SoundViewModel.Levels, 5000, "the strip asked for its levels")
        compare(named(strip, "name").text, "Capture · ready")
        stage.group(true, 1, 3, 1, {})
        stage.state(true, true, false, "", false)
        compare(named(strip, "name").text, "Capture · waiting for a conversation")
        shoot("capture-strip-waiting.png")

        // A long name gives way; the length stays whole.
        stage.state(true, true, true, "A very long name of a meeting in a browser that will not fit in the line", false)
        tryVerify(() => named(strip, "length").visible && /^\d+:\d\d$/.test(named(strip, "length").text))
        verify(named(strip, "name").truncated)
        verify(named(strip, "dot").visible)
        verify(named(strip, "recordKey").marked)
        shoot("capture-strip-recording.png")
        stage.real()
        stage.dialler(false)
    }

    // The bar shows the dot, the length and the key, and only while capture is allowed.
    function test_the_bar_shows_only_while_capture_is_allowed() {
        const bar = show("CaptureBar.qml", 200, 54)
        verify(bar.visible)
        verify(!named(bar, "length").visible)
        stage.group(false, 0, 3, 1, {})
        verify(!bar.visible)
        stage.group(true, 0, 3, 1, {})
        stage.state(true, false, true, "Standup", false)
        verify(bar.visible)
        verify(named(bar, "dot").visible)
        compare(named(bar, "recordKey").hint, "Recording Standup — press to stop")
        shoot("capture-bar-recording.png")
        stage.real()
    }

    // A recording of an hour and more: each view polls the whole seconds and shows them as the window
    // writes a length (h:mm:ss from an hour, the window's own rule); the strip's and the bar's dots
    // breathe while a file is written and are gone once it stops.
    function test_an_hour_long_recording_and_the_breathing_dot() {
        stage.group(true, 0, 3, 1, {})
        stage.dialler(true)
        stage.elapsed(3725)
        stage.state(true, false, true, "Standup", false)
        const page = show("CapturePage.qml")
        tryCompare(named(page, "status"), "text", "1:02:05", 3000)
        const strip = show("CaptureStrip.qml", 380, 120)
        const length = named(strip, "length")
        tryCompare(length, "text", "1:02:05", 3000)
        stage.elapsed(3726)
        tryCompare(length, "text", "1:02:06", 3000, "the length is asked again each second")
        const dot = named(strip, "dot")
        verify(dot.visible)
        tryVerify(() => dot.opacity < 0.5, 3000, "the dot fades")
        tryVerify(() => dot.opacity > 0.95, 3000, "and comes back")
        // In fifteen steps a second at most, each a frame of the window: ten steps take nine intervals.
        const steps = spyMaker.createObject(test, { target: dot, signalName: "opacityChanged" })
        const counting = Date.now()
        tryVerify(() => steps.count >= 10, 3000, "the dot keeps breathing")
        verify(Date.now() - counting >= 9 * 60, "ten steps came in " + (Date.now() - counting) + " ms")
        steps.destroy()
        shoot("capture-strip-an-hour.png")
        const bar = show("CaptureBar.qml", 200, 54)
        tryCompare(named(bar, "length"), "text", "1:02:06", 3000)
        tryVerify(() => named(bar, "dot").opacity < 0.5, 3000, "the bar's dot breathes too")

        stage.state(true, false, false, "", false)
        verify(!named(bar, "dot").visible)
        verify(!named(bar, "length").visible)
        stage.real()
        stage.dialler(false)
    }

    // A change of the interface language rewords the answers and the sides at once and widens the
    // answers' column to the widest new word; going back narrows it again.
    function test_the_section_follows_the_language() {
        stage.group(true, 1, 3, 1, { "Firefox": 2 })
        const section = show("SettingsCapture.qml", 480, 900)
        const row = named(section, "rowPicker")
        const finding = named(section, "findingPicker")
        const near = named(named(section, "nearMeter"), "side")
        compare(row.displayText, "Always")
        compare(finding.displayText, "Ask me")
        compare(near.text, "You")
        const room = section.answerRoom
        compare(row.width, room)
        const language = Qt.uiLanguage
        verify(language !== "de")
        stage.speak("de", [["SettingsCapture", "Never", "Nie"],
                           ["SettingsCapture", "Ask me", "Jedes Mal fragen"],
                           ["SettingsCapture", "Always", "Immer"],
                           ["SettingsCapture", "You", "Sie"],
                           ["SettingsCapture", "The other side", "Die Gegenseite"]])
        tryCompare(row, "displayText", "Immer")
        compare(finding.displayText, "Jedes Mal fragen")
        compare(near.text, "Sie")
        compare(named(named(section, "farMeter"), "side").text, "Die Gegenseite")
        tryVerify(() => section.answerRoom > room + 20, 3000, "the column takes the widest answer")
        tryCompare(row, "width", section.answerRoom)
        compare(row.currentIndex, 2, "the choice is kept")
        shoot("capture-settings-german.png")
        stage.speak(language, [])
        tryCompare(row, "displayText", "Always")
        tryCompare(section, "answerRoom", room)
        stage.group(true, 0, 3, 1, {})
    }

    // Outside words (a meeting's or an application's name) are shown as typed and fetch nothing.
    function test_outside_words_are_shown_as_typed() {
        const before = peer.requests
        stage.group(true, 1, 3, 1, ({ [hostile]: 2 }))
        stage.state(true, true, true, hostile, false)
        const page = show("CapturePage.qml")
        compare(named(page, "name").text, hostile)
        compare(named(page, "name").textFormat, Text.PlainText)
        mouseClick(named(page, "name"))
        const naming = page.naming
        tryVerify(() => naming.opened, 5000)
        compare(findChosen(naming).text, hostile)
        naming.close()
        shoot("capture-page-outside-words.png")

        stage.dialler(true)
        const strip = show("CaptureStrip.qml", 380, 120)
        compare(named(strip, "name").text, hostile)
        const bar = show("CaptureBar.qml", 200, 54)
        compare(named(bar, "recordKey").hint, "Recording " + hostile + " — press to stop")

        const section = show("SettingsCapture.qml", 480, 1000)
        const row = named(section, "application")
        compare(row.text, hostile)
        mouseClick(named(section, "forgetRow"))
        const forget = named(section, "forgetAnswer")
        tryVerify(() => forget.opened, 5000)
        compare(forget.header.textFormat, Text.PlainText)
        compare(forget.title, "Delete the answer for " + hostile + "?")
        shoot("capture-settings-outside-words.png")
        mouseClick(forget.affirmative)
        tryVerify(() => settings.captureExceptions.length === 0, 5000, "the application follows the default again")
        // A picture named in the words would be asked for while they are drawn.
        frames.waitForNext(section)
        compare(peer.requests, before, "nothing was fetched")
        stage.real()
        stage.dialler(false)
    }

    // A build that can record but not watch: no automatic start, and the sentence that says so.
    function test_without_watching_the_automatic_start_is_not_offered() {
        const section = show("SettingsCapture.qml", 480, 900)
        stage.state(true, false, false, "", false)
        verify(!named(section, "findingPicker").visible)
        verify(named(section, "cannotWatch").visible)
        stage.state(true, true, false, "", false)
        verify(named(section, "findingPicker").visible)
        verify(!named(section, "cannotWatch").visible)
        stage.real()
    }

    // The slider writes once, when the handle is let go; the label follows the stored number.
    function test_the_pre_roll_is_written_when_the_handle_is_let_go() {
        stage.group(true, 0, 3, 1, {})
        const section = show("SettingsCapture.qml", 480, 900)
        const slider = named(section, "preRoll")
        const label = named(section, "preRollLabel")
        compare(label.text, "Before the start: 5 seconds")
        const spy = createTemporaryObject(spyMaker, test, { target: settings, signalName: "captureChanged" })
        mousePress(slider, slider.leftPadding + slider.availableWidth * 5 / 300, slider.height / 2)
        mouseMove(slider, slider.leftPadding + slider.availableWidth * 40 / 300, slider.height / 2)
        compare(spy.count, 0, "nothing is written while dragging")
        compare(label.text, "Before the start: 5 seconds")
        mouseRelease(slider, slider.leftPadding + slider.availableWidth * 40 / 300, slider.height / 2)
        compare(spy.count, 1, "one write on release")
        verify(settings.capturePreRoll >= 35 && settings.capturePreRoll <= 45, settings.capturePreRoll)
        compare(settings.capturePreRoll % 5, 0)
        compare(label.text, "Before the start: " + settings.capturePreRoll + " seconds")
    }

    // Moved with the keyboard, each step is written at once, and the handle follows what was stored.
    function test_the_pre_roll_is_written_at_each_key() {
        stage.group(true, 0, 3, 1, {})
        const section = show("SettingsCapture.qml", 480, 900)
        const slider = named(section, "preRoll")
        const label = named(section, "preRollLabel")
        compare(settings.capturePreRoll, 5)
        const spy = createTemporaryObject(spyMaker, test, { target: settings, signalName: "captureChanged" })
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        tryCompare(settings, "capturePreRoll", 10, 2000)
        compare(spy.count, 1, "one write per key")
        compare(label.text, "Before the start: 10 seconds")
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        tryCompare(settings, "capturePreRoll", 0, 2000)
        compare(spy.count, 3)
        compare(label.text, "Before the start: 0 seconds")
        settings.capturePreRoll = 20
        compare(slider.value, 20, "the handle follows the stored number")
    }

    Component {
        id: spyMaker
        SignalSpy {}
    }

    // The page's own picture: a halo takes a band of 132 pixels with its middle mark; an aurora lights
    // the page from behind and takes no band; uprights flank the column.
    function test_the_page_picture_takes_its_place() {
        const cases = [
            { tag: "halo", sketch: SettingsViewModel.Halo, band: 132, behind: false, flanking: false },
            { tag: "aurora", sketch: SettingsViewModel.Aurora, band: 0, behind: true, flanking: false },
            { tag: "uprights", sketch: SettingsViewModel.Uprights, band: 0, behind: false, flanking: true },
            { tag: "wave", sketch: SettingsViewModel.Wave, band: 64, behind: false, flanking: false },
        ]
        for (const each of cases) {
            stage.group(true, 0, each.sketch, 1, {})
            const page = show("CapturePage.qml")
            const picture = named(page, "picture")
            tryVerify(() => captureSound.showing && picture.visible === (each.band > 0), 5000, each.tag)
            if (each.band > 0)
                compare(picture.height, each.band, each.tag)
            compare(named(page, "aurora").visible, each.behind, each.tag)
            compare(named(page, "farUpright").visible, each.flanking, each.tag)
            compare(named(page, "nearUpright").visible, each.flanking, each.tag)
            compare(named(page, "levels").visible, false, each.tag)
            shoot("capture-page-" + each.tag + ".png")
        }
    }

    // At its least height the page holds its column whole, whichever picture it draws: the heading
    // stands inside the page, the key above its foot.
    function test_at_its_least_height_the_page_holds_its_heading_and_its_key() {
        for (const each of [{ tag: "halo", sketch: SettingsViewModel.Halo },
                            { tag: "wave", sketch: SettingsViewModel.Wave },
                            { tag: "levels", sketch: SettingsViewModel.Levels }]) {
            stage.group(true, 0, each.sketch, 1, {})
            const page = show("CapturePage.qml")
            window.height = page.leastHeight
            tryVerify(() => captureSound.showing && page.height === page.leastHeight, 5000, each.tag)
            frames.waitForNext(window.contentItem)
            const heading = named(page, "name")
            const key = named(page, "recordKey")
            const top = heading.mapToItem(page, 0, 0).y
            const foot = key.mapToItem(page, 0, key.height).y
            verify(top >= 0 && foot <= page.height,
                   each.tag + ": the column stands from " + top + " to " + foot + " in " + page.height)
            shoot("capture-page-least-" + each.tag + ".png")
        }
    }
}
