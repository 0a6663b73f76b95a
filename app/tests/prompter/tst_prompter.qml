import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.Realtime
import Tovalin.ViewModels

// The prompter window as its interface library contributes it, over the real prompter view model fed
// as the shell's wiring feeds it: its states, the two columns and the band, the rehearsal player and
// chooser, the lanes, and outside words shown as typed.
TestCase {
    id: test
    name: "Prompter"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: prompterWindow
        // In the shell's own frame, which hands the body its contract and reads its title.
        ApplicationWindow {
            readonly property alias frame: frame
            readonly property var body: frame.item
            width: 700
            height: 640
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            WindowBody {
                id: frame
                anchors.fill: parent
                windowId: "prompter"
                glyphs: "qrc:/glyphs/regular"
                onScreen: true
            }
        }
    }

    Component {
        id: actWindow
        ApplicationWindow {
            id: actHost
            property var act: actLoader.item
            property var asked: []
            function showPanelNamed(name) {
                asked = asked.concat([name])
            }
            width: 200
            height: 60
            visible: true
            Loader {
                id: actLoader
                Component.onCompleted: setSource(uiRegistry.componentOfItem("realtime.prompter"), { page: actHost })
            }
        }
    }

    Component {
        id: chooserWindow
        // A key somewhere in a window, with the chooser it drops and a menu of the shell's open beside it.
        ApplicationWindow {
            readonly property alias key: key
            readonly property alias chooser: chooser
            readonly property alias other: other
            property alias keyX: key.x
            property alias keyY: key.y
            visible: true
            Material.theme: Material.Light
            Button {
                id: key
                width: 80
                height: 40
                text: "Rehearse…"
            }
            Menu {
                id: other
                MenuItem { text: "Another menu" }
            }
            RehearsalChooser {
                id: chooser
                host: key
                glyphs: "qrc:/glyphs/regular"
                empty: "No conversations in the library yet"
                fileEntry: "A file on this computer…"
            }
        }
    }

    SignalSpy {
        id: chosen
        signalName: "chose"
    }

    Component {
        id: laneWindow
        Window {
            readonly property alias lane: lane
            width: 300
            height: 40
            visible: true
            color: "white"
            Lane {
                id: lane
                x: 0
                y: 0
                width: 300
                height: 40
                ink: "black"
                tint: "red"
            }
        }
    }

    // Nothing of one test reaches the next: no lines, no rehearsal, nothing running or asked.
    function cleanup() {
        prompter.stopRehearsing()
        feed.running(false)
        feed.waiting(false)
        prompter.stop()
        feed.forget()
        feed.choices([])
        feed.names("", "")
        feed.forgetAsks()
    }

    function opened(width) {
        const window = createTemporaryObject(prompterWindow, null, { width: width ? width : 700 })
        verify(window !== null)
        tryVerify(() => window.visible && window.body !== null, 5000, "the window is up")
        return window
    }

    function called(window, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(window.contentItem, name)) !== null, 5000, name + " is shown")
        return found
    }

    function shoot(window, name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // The words of each row the column has made, top to bottom.
    function wordsOf(tail) {
        const rows = ItemsCalled.under(tail, "rows")
        const found = []
        for (let i = 0; i < rows.count; ++i) {
            rows.positionViewAtIndex(i, ListView.Contain)
            const line = rows.itemAtIndex(i)
            found.push(line ? ItemsCalled.under(line, "words").text : "")
        }
        return found
    }

    // The newest row stands whole at the bottom of the column, laid out at the height it has now.
    function newestIsWhole(rows) {
        const newest = rows.itemAtIndex(rows.count - 1)
        return newest !== null && rows.atYEnd && Math.abs(newest.y + newest.height - rows.contentY - rows.height) < 1
    }

    // The first row the reader sees at the top of the column, also where the top falls between rows.
    function topRowOf(rows) {
        for (let i = 0; i < rows.count; ++i) {
            const line = rows.itemAtIndex(i)
            if (line !== null && line.y + line.height > rows.contentY)
                return i
        }
        return -1
    }

    // Returns once what was put off to the next turn of the event loop before the call has run.
    function putOffWorkDone() {
        let done = false
        Qt.callLater(() => done = true)
        tryVerify(() => done, 3000, "the event loop turned")
    }

    function stampOf(tail, index) {
        const line = ItemsCalled.under(tail, "rows").itemAtIndex(index)
        return line ? ItemsCalled.under(line, "stamp").text : ""
    }

    // Ready as with a call up, the first assistant asking a model.
    function ready(asks) {
        feed.assistants([{ id: "sales", name: "Sales helper", asks: asks }, { id: "subs", name: "Subtitles", asks: false }])
        feed.ready(true, true, true)
        prompter.choose(asks ? "sales" : "subs")
    }

    function test_the_window_says_what_keeps_it_from_starting_data() {
        return [
            { tag: "switched off", offered: false, listen: true, assistants: true, up: true,
              status: "Prompting is switched off. Settings → Prompter.", start: false, picker: false },
            { tag: "no live recogniser", offered: true, listen: false, assistants: true, up: true,
              status: "No recogniser here can listen while somebody is talking. Settings → Transcription.",
              start: false, picker: false },
            { tag: "no assistant", offered: true, listen: true, assistants: false, up: true,
              status: "There is nothing to run. Settings → Prompter, and add an assistant.", start: false,
              picker: false },
            { tag: "no call", offered: true, listen: true, assistants: true, up: false, status: "", start: false,
              picker: true },
            { tag: "ready", offered: true, listen: true, assistants: true, up: true, status: "", start: true,
              picker: true },
        ]
    }

    function test_the_window_says_what_keeps_it_from_starting(data) {
        feed.assistants(data.assistants ? [{ id: "sales", name: "Sales helper", asks: true }] : [])
        feed.ready(data.offered, data.up, data.listen)
        const window = opened()
        const status = ItemsCalled.under(window.contentItem, "statusLine")
        compare(status ? status.text : "", data.status)
        compare(ItemsCalled.under(window.contentItem, "prompterStart").enabled, data.start)
        compare(ItemsCalled.under(window.contentItem, "templatePicker").enabled, data.picker)
        compare(ItemsCalled.under(window.contentItem, "rehearse").enabled, true, "a rehearsal needs no call")
        compare(ItemsCalled.under(window.contentItem, "clear").enabled, false, "nothing to clear")
        if (!data.assistants) {
            compare(ItemsCalled.under(window.contentItem, "templatePicker").displayText, "", "only its floating label")
            compare(prompter.chosen, "")
        }
        if (data.tag === "switched off" || data.tag === "ready")
            shoot(window, "prompter-" + data.tag.replace(" ", "-"))
    }

    function test_start_and_stop_follow_the_prompter() {
        ready(true)
        const window = opened()
        const start = called(window, "prompterStart")
        compare(start.text, "Start")
        mouseClick(start)
        verify(feed.asked.indexOf("start sales") >= 0, feed.asked)
        compare(start.text, "Stop", "Stop at once, before the prompter answers")
        compare(ItemsCalled.under(window.contentItem, "rehearse").enabled, false)
        feed.waiting(true)
        compare(ItemsCalled.under(window.contentItem, "statusLine").text, "Waiting for the call to be answered.")
        compare(start.hint, "Do not start after all")
        feed.waiting(false)
        feed.running(true)
        feed.names("Sales helper", "Live")
        compare(ItemsCalled.under(window.contentItem, "statusLine").text, "Sales helper · Live")
        compare(ItemsCalled.under(window.contentItem, "askNow").enabled, true)
        compare(ItemsCalled.under(window.contentItem, "templatePicker").enabled, false, "the running one stays seen")
        mouseClick(start)
        verify(feed.asked.indexOf("stop") >= 0)
        compare(start.text, "Start")
    }

    function test_lines_and_suggestions_fill_the_two_columns_and_the_band() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "Could you tell me the price of the premium plan?", 5000)
        feed.gap(2300)
        feed.turn(true, "Let me look that up.", 9000)
        feed.partial(false, "And the yearly", 11000)
        feed.answer("Premium is twenty a month.", 1, 7000)
        feed.answer("Ten a month with the yearly plan.", 3, 125000)
        const transcript = called(window, "transcript")
        const suggestions = called(window, "suggestions")
        tryCompare(ItemsCalled.under(transcript, "rows"), "count", 3)
        compare(wordsOf(transcript), ["Could you tell me the price of the premium plan?", "Let me look that up.",
                                      "And the yearly"])
        compare(stampOf(transcript, 0), "0:05 · " + prompter.sideWord("far"))
        compare(stampOf(transcript, 1), "0:09 · " + prompter.sideWord("near"))
        const second = ItemsCalled.under(transcript, "rows").itemAtIndex(1)
        compare(ItemsCalled.under(second, "lost").text, "— 2.3 s missing —")
        verify(!ItemsCalled.under(ItemsCalled.under(transcript, "rows").itemAtIndex(0), "lost"), "no gap, no line")
        compare(ItemsCalled.under(ItemsCalled.under(transcript, "rows").itemAtIndex(2), "words").opacity, 0.55,
                "the line still heard is pale")
        compare(wordsOf(suggestions), ["Premium is twenty a month.", "Ten a month with the yearly plan."])
        compare(stampOf(suggestions, 0), "0:07")
        compare(stampOf(suggestions, 1), "2:05 · about 3 replies")
        // Side by side at 700, the band repeating the newest suggestion.
        verify(Math.abs(transcript.width - suggestions.width) < 1)
        tryVerify(() => suggestions.parent.x > transcript.parent.x && suggestions.parent.y === transcript.parent.y, 3000,
                  "side by side")
        const repeated = called(window, "repeated")
        compare(repeated.text, "Ten a month with the yearly plan.")
        shoot(window, "prompter-running")

        // A press on an older suggestion holds it; arrivals do not replace it; the pin lets go.
        const first = ItemsCalled.under(suggestions, "rows").itemAtIndex(0)
        mouseClick(first)
        compare(repeated.text, "Premium is twenty a month.")
        feed.answer("Twenty a month, or ten with the yearly plan.", 1, 130000)
        compare(repeated.text, "Premium is twenty a month.")
        const pin = called(window, "pin")
        verify(pin.visible)
        shoot(window, "prompter-holding")
        mouseClick(pin)
        compare(repeated.text, "Twenty a month, or ten with the yearly plan.")

        // Narrower than 640: one above the other.
        window.width = 600
        tryVerify(() => suggestions.parent.y > transcript.parent.y, 2000, "the suggestions under the transcript")
    }

    // With a model asked, the columns stand side by side in equal halves from a body 640 wide.
    function test_the_columns_stand_side_by_side_from_640_data() {
        return [{ tag: "639", width: 639, columns: 1 }, { tag: "640", width: 640, columns: 2 }]
    }

    function test_the_columns_stand_side_by_side_from_640(data) {
        ready(true)
        const window = opened()
        tryVerify(() => window.body.width > 0)
        window.width = data.width + window.width - window.body.width
        tryCompare(window.body, "width", data.width)
        const grid = called(window, "columns")
        tryCompare(grid, "columns", data.columns)
        const transcript = called(window, "transcript")
        const suggestions = called(window, "suggestions")
        if (data.columns === 2)
            tryVerify(() => Math.abs(transcript.width - suggestions.width) < 1 && suggestions.parent.x > transcript.parent.x,
                      2000, "equal halves")
        else
            tryVerify(() => suggestions.parent.y > transcript.parent.y, 2000, "one above the other")
    }

    function test_an_assistant_without_a_model_has_one_column_repeating_what_is_said() {
        ready(false)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.partial(true, "Good morning, how", 1000)
        const ask = called(window, "askNow")
        compare(ask.text, "End the reply")
        compare(ask.picture, "split")
        verify(!ItemsCalled.under(window.contentItem, "suggestions"), "no suggestions column")
        const transcript = called(window, "transcript")
        verify(transcript.width > window.width * 0.8)
        compare(called(window, "repeated").text, "Good morning, how")
        feed.partial(true, "Good morning, how can I help?", 1000)
        compare(called(window, "repeated").text, "Good morning, how can I help?", "the growing line is repeated")
    }

    function test_the_band_takes_an_eighth_held_between_one_line_and_most_of_the_window_data() {
        return [
            { tag: "short window, large text", height: 200, repeat: 50, dragged: 0, room: 78 },
            { tag: "an eighth", height: 800, repeat: 20, dragged: 0, room: 100 },
            { tag: "dragged past most", height: 700, repeat: 20, dragged: 600, room: 420 },
            { tag: "dragged, window made short", height: 500, repeat: 20, dragged: 600, room: 300 },
            { tag: "dragged, window made tall again", height: 1000, repeat: 20, dragged: 600, room: 600 },
        ]
    }

    function test_the_band_takes_an_eighth_held_between_one_line_and_most_of_the_window(data) {
        const before = settings.prompterRepeatText
        settings.prompterRepeatText = data.repeat
        const window = opened()
        window.height = data.height
        window.body.bandHeight = data.dragged
        tryCompare(window.body, "height", data.height)
        compare(window.body.bandRoom, data.room)
        settings.prompterRepeatText = before
    }

    function test_a_column_follows_the_newest_row_until_somebody_scrolls() {
        ready(false)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        for (let i = 0; i < 40; ++i)
            feed.turn(i % 2 === 0, "Line number " + i + " of a long conversation about the premium plan.", 1000 * i)
        const transcript = called(window, "transcript")
        const rows = ItemsCalled.under(transcript, "rows")
        tryVerify(() => rows.contentY > 0 && newestIsWhole(rows), 3000, "the newest row is whole at the bottom")
        // A provisional line growing while following stays in view, once it is laid out grown.
        const grown = "And one more line that keeps growing as it is heard, on and on, long enough to wrap twice in this column"
        feed.partial(true, "And one more", 41000)
        feed.partial(true, grown, 41000)
        tryVerify(() => {
            const newest = rows.itemAtIndex(rows.count - 1)
            return newest !== null && ItemsCalled.under(newest, "words").lineCount > 1 && newestIsWhole(rows)
        }, 3000, "the grown line is whole at the bottom")

        // Scrolled up to read: arrivals keep the reader's place.
        mouseWheel(rows, rows.width / 2, rows.height / 2, 0, 360)
        tryVerify(() => !transcript.following && !rows.moving, 3000, "held after the wheel")
        const held = transcript.heldIndex
        verify(held >= 0 && held < rows.count - 5, "a row near the top is held: " + held)
        compare(held, topRowOf(rows), "the row the reader sees first is held")
        for (let i = 0; i < 5; ++i)
            feed.turn(false, "Arrived while reading " + i, 50000 + 1000 * i)
        tryCompare(rows, "count", 46)
        putOffWorkDone()
        compare(topRowOf(rows), held, "the row at the top stays at the top")
        verify(!rows.atYEnd)
        shoot(window, "prompter-held")

        // Back down to the end by hand: following again, and the next row comes into view.
        for (let i = 0; i < 10 && !rows.atYEnd; ++i)
            mouseWheel(rows, rows.width / 2, rows.height / 2, 0, -720)
        tryVerify(() => transcript.following, 3000, "following once a gesture ends at the bottom")
        feed.turn(false, "The newest of all", 60000)
        tryVerify(() => rows.atYEnd && wordsOf(transcript).pop() === "The newest of all", 3000)
    }

    // The labels of a right-button menu as it stands open.
    function entriesOf(menu) {
        const labels = []
        for (let i = 0; i < menu.count; ++i)
            labels.push(menu.itemAt(i).text)
        return labels
    }

    function test_the_right_button_copies_a_row_or_the_whole_column() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "What does the premium plan cost?", 3000)
        feed.answer("Twenty a month.", 1, 4000)
        const rows = ItemsCalled.under(called(window, "transcript"), "rows")
        tryVerify(() => rows.itemAtIndex(0) !== null)
        const row = rows.itemAtIndex(0)
        mouseClick(row, 20, row.height / 2, Qt.RightButton)
        let menu = null
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].menu !== undefined)
                menu = row.children[i].menu
        verify(menu !== null)
        tryVerify(() => menu.opened, 3000, "the row's menu opens")
        compare(entriesOf(menu), ["Copy this line", "Copy the whole transcript"])
        menu.itemAt(0).triggered()
        compare(feed.clipboard(), "What does the premium plan cost?")
        menu.close()
        tryVerify(() => !menu.visible)

        // Under the rows, only the whole is offered.
        const transcript = called(window, "transcript")
        mouseClick(transcript, transcript.width / 2, transcript.height - 10, Qt.RightButton)
        let behind = null
        for (let i = 0; i < transcript.children.length; ++i)
            if (transcript.children[i].menu !== undefined)
                behind = transcript.children[i].menu
        tryVerify(() => behind.opened, 3000, "the column's own menu opens")
        compare(entriesOf(behind), ["Copy the whole transcript"])
        behind.itemAt(0).triggered()
        verify(feed.clipboard().indexOf("What does the premium plan cost?") >= 0, feed.clipboard())
        behind.close()
        tryVerify(() => !behind.visible)
    }

    function test_with_the_band_off_rows_do_not_answer_the_left_button() {
        settings.prompterRepeatsTheLast = false
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.answer("Twenty a month.", 1, 4000)
        feed.answer("Ten with the yearly plan.", 1, 9000)
        verify(!ItemsCalled.under(window.contentItem, "band"), "no band")
        const rows = ItemsCalled.under(called(window, "suggestions"), "rows")
        tryVerify(() => rows.itemAtIndex(0) !== null)
        mouseClick(rows.itemAtIndex(0))
        compare(window.body.pinned, "", "a press holds nothing")
        settings.prompterRepeatsTheLast = true
        verify(called(window, "band").visible)
        mouseClick(rows.itemAtIndex(0))
        compare(window.body.pinned, "Twenty a month.")
        mouseClick(rows.itemAtIndex(1))
        compare(window.body.pinned, "", "the newest suggestion lets go")
    }

    function test_clear_asks_first_and_empties_both_columns() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "Hello there.", 1000)
        feed.answer("Say hello back.", 1, 1500)
        const rows = ItemsCalled.under(called(window, "transcript"), "rows")
        tryVerify(() => rows.itemAtIndex(0) !== null, 3000, "the row is drawn")
        mouseClick(rows.itemAtIndex(0))
        const clear = called(window, "clear")
        verify(clear.enabled)
        mouseClick(clear)
        const clearing = findChild(window.body, "clearing")
        tryVerify(() => clearing.opened, 3000, "the question stands")
        shoot(window, "prompter-clearing")
        mouseClick(clearing.affirmative)
        tryVerify(() => !clearing.visible, 3000)
        verify(feed.asked.indexOf("forget") >= 0)
        tryCompare(ItemsCalled.under(called(window, "transcript"), "rows"), "count", 0)
        compare(called(window, "bandEmpty").text, "The newest line appears here")
        compare(window.body.pinned, "")
        compare(called(window, "emptyLine").text, "Nothing yet")
    }

    function test_outside_words_are_shown_as_typed() {
        feed.assistants([{ id: "odd", name: test.picture, asks: true }])
        feed.ready(true, true, true)
        feed.choices([{ id: "r1", who: test.picture, when: test.bold, durationMs: 65000, incoming: true }])
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, test.picture, 1000)
        feed.turn(true, test.bold, 2000)
        feed.answer(test.picture, 2, 3000)
        feed.answer(test.bold, 1, 4000)
        feed.trouble("model-refused", test.picture)
        const transcript = called(window, "transcript")
        tryCompare(ItemsCalled.under(transcript, "rows"), "count", 2)
        compare(wordsOf(transcript), [test.picture, test.bold])
        compare(wordsOf(called(window, "suggestions")), [test.picture, test.bold])
        compare(called(window, "repeated").text, test.bold)
        compare(called(window, "troubleSaid").text, test.picture)
        compare(called(window, "templatePicker").displayText, test.picture)
        feed.running(false)
        prompter.stop()
        feed.opened(test.picture, "stereo", 5000, [0.5, 0.9], [0.2, 0.4], false)
        tryCompare(called(window, "itsName"), "text", test.picture)
        shoot(window, "prompter-outside-words")
        prompter.stopRehearsing()
        const rehearse = called(window, "rehearse")
        tryVerify(() => rehearse.visible)
        mouseClick(rehearse)
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.opened, 3000)
        const list = ItemsCalled.under(chooser.contentItem, "list")
        tryCompare(list, "count", 1)
        compare(list.itemAtIndex(0).words, test.picture + " · " + test.bold + " · 1:05")
        shoot(window, "prompter-chooser-outside-words")
        chooser.close()
        wait(200)
        compare(peer.requests, 0, "nothing was fetched")
    }

    function test_the_rehearsal_player_draws_and_drives_the_rehearsal() {
        ready(true)
        feed.ready(true, false, true)
        const window = opened()
        const rehearse = called(window, "rehearse")
        mouseClick(rehearse)
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.opened, 3000)
        verify(feed.asked.indexOf("list") >= 0, "the library is asked for at the press")
        compare(ItemsCalled.under(chooser.contentItem, "emptyLine").text, "No conversations in the library yet")
        feed.choices([{ id: "r1", who: "Ana", when: "Today 10:02", durationMs: 5438000, incoming: true },
                      { id: "r2", who: "Bob", when: "Yesterday", durationMs: 45000, imported: true }])
        const list = ItemsCalled.under(chooser.contentItem, "list")
        tryCompare(list, "count", 2, 3000, "rows that arrive after it opened fill it")
        verify(chooser.y >= rehearse.height - 1, "dropped under the key")
        shoot(window, "prompter-chooser")
        mouseClick(list.itemAtIndex(0))
        tryVerify(() => !chooser.visible)
        verify(feed.asked.indexOf("rehearse r1") >= 0)

        // Still being read: only the way out works.
        feed.opened("Ana", "stereo", 5438000, [], [], true)
        const bar = called(window, "rehearsalBar")
        compare(called(window, "itsName").text, "Ana")
        compare(called(window, "times").text, "0:00 / 1:30:38")
        compare(called(window, "playPause").enabled, false)
        compare(called(window, "stopRehearsing").enabled, true, "a read that never ends leaves a way out")
        compare(ItemsCalled.under(window.contentItem, "prompterStart").enabled, false, "Start waits for the read")
        verify(!rehearse.visible)
        shoot(window, "prompter-rehearsal-loading")
        mouseClick(called(window, "stopRehearsing"))
        verify(feed.asked.indexOf("stop rehearsing") >= 0)
        tryVerify(() => !bar.visible)
        verify(rehearse.visible, "Rehearse… returns")

        // Read: two sides drawn, a minute at a time, with the scroll bar.
        const near = []
        const far = []
        for (let i = 0; i < 600; ++i) {
            near.push(i % 20 < 10 ? 0.8 : 0.05)
            far.push(i % 20 < 10 ? 0.05 : 0.6)
        }
        feed.opened("Ana", "stereo", 5438000, [], [], true)
        feed.opened("Ana", "stereo", 5438000, near, far, false)
        tryVerify(() => bar.visible)
        compare(called(window, "playPause").enabled, true)
        verify(ItemsCalled.under(window.contentItem, "prompterStart").enabled, "Start once read")
        verify(called(window, "farLane").visible, "two lanes for two sides")
        verify(called(window, "waveScroll").visible, "zoomed: longer than a minute")
        mouseClick(called(window, "playPause"))
        verify(feed.asked.indexOf("play") >= 0)
        feed.at(600000, true)
        feed.at(600000, false)
        tryCompare(called(window, "times"), "text", "10:00 / 1:30:38")
        const picture = called(window, "picture")
        mouseClick(picture, picture.width / 2, picture.height / 2)
        verify(feed.asked.some(ask => ask.startsWith("seek ")), "a tap seeks")
        const seek = Number(feed.asked.filter(ask => ask.startsWith("seek ")).pop().slice(5))
        verify(Math.abs(seek - (bar.offsetMs + 30000)) < 200, "a tap lands in the minute on screen: " + seek)
        shoot(window, "prompter-rehearsal")

        // A short file: one lane across the whole width, no scroll bar.
        feed.opened("Bob", "one-room", 45000, near.slice(0, 100), [], false)
        tryVerify(() => !findChild(window.body, "farLane").visible, 2000, "one room, one lane")
        verify(!ItemsCalled.under(window.contentItem, "waveScroll"), "no scroll bar under a minute")
        compare(called(window, "rehearsalNote").text, prompter.rehearsalNote)
        verify(prompter.rehearsalNote !== "")
        compare(bar.offsetMs, 0)
        shoot(window, "prompter-rehearsal-one-room")
    }

    // Dropped under the key inside its window; where the phone is a strip along a screen edge, in a
    // frameless window of its own at the same place on the screen.
    function test_the_chooser_drops_out_of_its_key() {
        ready(true)
        feed.choices([{ id: "r1", who: "Ana", when: "Today", durationMs: 65000, incoming: true }])
        const window = opened()
        const rehearse = called(window, "rehearse")
        // The strip's run has a window manager, which places the window once it is mapped; the
        // chooser closes when its window moves, as it would under a hand dragging the title bar.
        if (settings.runningLayout === SettingsViewModel.Layout.Bar)
            tryVerify(() => window.active, 5000, "placed by the window manager")
        mouseClick(rehearse)
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.visible, 3000)
        const key = rehearse.mapToItem(null, 0, 0)
        if (settings.runningLayout === SettingsViewModel.Layout.Bar) {
            verify(chooser.ownWindow)
            verify(chooser.apart !== null && chooser.apart.visible, "a window of its own")
            compare(chooser.parent, chooser.apart.contentItem)
            compare(chooser.apart.y, window.y + Math.round(key.y + rehearse.height), "under the key on the screen")
            const left = window.x + Math.round(key.x)
            verify(chooser.apart.x === left || chooser.apart.x + chooser.apart.width === left + rehearse.width,
                   "out of the key's left or right edge: " + chooser.apart.x + " " + left)
            tryVerify(() => chooser.opened && chooser.opacity === 1, 3000, "drawn at once")
            waitForRendering(chooser.contentItem)
            grabImage(chooser.contentItem.parent).save(screenshots + "/prompter-chooser-apart.png")
        } else {
            verify(!chooser.ownWindow)
            compare(chooser.parent, rehearse, "an item under the key")
            compare(chooser.y, rehearse.height)
            verify(chooser.x + chooser.width <= rehearse.width + 1)
        }
        // The row under the pointer is the one Return chooses.
        const list = ItemsCalled.under(chooser.contentItem, "list")
        compare(list.currentIndex, -1, "none lit at first")
        mouseMove(list.itemAtIndex(0))
        tryCompare(list, "currentIndex", 0)
        chooser.chooseCurrent()
        tryVerify(() => !chooser.visible)
        verify(feed.asked.indexOf("rehearse r1") >= 0, "the lit row is chosen")
        if (chooser.apart)
            verify(!chooser.apart.visible, "its window goes with it")
    }

    // Rows as the library answers them, newest first.
    function conversations(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push({ id: "r" + i, who: "Caller " + i, when: "Today", durationMs: 60000 + i * 1000, incoming: i % 2 === 0 })
        return rows
    }

    // Where the chooser stands, in its window's coordinates.
    function boxOf(chooser) {
        const at = chooser.parent.mapToItem(null, chooser.x, chooser.y)
        return { x: Math.round(at.x), y: Math.round(at.y), width: chooser.width, height: chooser.height }
    }

    function test_the_chooser_fits_its_window_data() {
        return [
            { tag: "three rows, the key at the right end", width: 520, height: 420, keyX: 440, keyY: 0, rows: 3,
              x: 72, y: 40, wide: 440, list: 96, scroll: false },
            { tag: "the key at the left end", width: 520, height: 420, keyX: 0, keyY: 0, rows: 3, x: 8, y: 40, wide: 440,
              list: 96, scroll: false },
            { tag: "a hundred rows", width: 520, height: 420, keyX: 0, keyY: 0, rows: 100, x: 8, y: 40, wide: 440,
              list: 320, scroll: true },
            { tag: "the key near the bottom", width: 520, height: 420, keyX: 0, keyY: 360, rows: 3, x: 8, bottom: 360,
              wide: 440, list: 96, scroll: false },
            { tag: "a window 220 tall", width: 520, height: 220, keyX: 0, keyY: 100, rows: 100, x: 8, y: 8, tall: 204,
              wide: 440 },
            { tag: "a window 300 wide", width: 300, height: 420, keyX: 0, keyY: 0, rows: 3, x: 8, y: 40, wide: 284,
              list: 96, scroll: false },
        ]
    }

    function test_the_chooser_fits_its_window(data) {
        const window = createTemporaryObject(chooserWindow, null, { width: data.width, height: data.height,
                                                                    keyX: data.keyX, keyY: data.keyY })
        tryVerify(() => window.visible, 5000)
        const chooser = window.chooser
        chooser.rows = conversations(data.rows)
        chooser.present(window.key)
        tryVerify(() => chooser.opened, 3000)
        const box = boxOf(chooser)
        compare(box.width, data.wide)
        compare(box.x, data.x)
        if (data.y !== undefined)
            compare(box.y, data.y)
        if (data.bottom !== undefined)
            compare(box.y + box.height, data.bottom, "over the key, ending where it begins")
        if (data.tall !== undefined)
            compare(box.height, data.tall)
        const list = ItemsCalled.under(chooser.contentItem, "list")
        if (data.list !== undefined)
            tryCompare(list, "height", data.list)
        if (data.scroll !== undefined)
            tryCompare(list.ScrollBar.vertical, "overflowing", data.scroll)
        if (data.rows === 100 && data.height === 420) {
            waitForRendering(window.contentItem)
            grabImage(window.contentItem).save(screenshots + "/prompter-chooser-hundred.png")
        }
        chooser.close()
    }

    // The row under the pointer is the one Return chooses; rows say who, when and how long, with empty
    // places for what is missing; another menu closes as the chooser opens; moving the window closes
    // it, and a smaller window puts it back inside.
    function test_the_chooser_answers_the_pointer_the_keys_and_its_window() {
        const window = createTemporaryObject(chooserWindow, null, { width: 700, height: 420, keyX: 200, keyY: 0 })
        tryVerify(() => window.visible, 5000)
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the keys go to it")
        const chooser = window.chooser
        mouseMove(window.contentItem, 5, window.height - 5)
        chosen.target = chooser
        chosen.clear()
        chooser.rows = [{ id: "a", who: "Ana", when: "Today", durationMs: 95000, incoming: true },
                        { id: "b", durationMs: 5000, imported: true },
                        { id: "c", who: "Cy", when: "Monday", durationMs: 3600000, external: true }]
        window.other.open()
        OneMenu.opening(window.other)
        tryVerify(() => window.other.opened, 3000)
        chooser.present(window.key)
        tryVerify(() => chooser.opened && !window.other.visible, 3000, "the other menu closes")
        const list = ItemsCalled.under(chooser.contentItem, "list")
        tryCompare(list, "count", 3)
        compare(list.currentIndex, -1, "no row lit at first")
        compare(list.itemAtIndex(0).words, "Ana · Today · 1:35")
        compare(list.itemAtIndex(1).words, " ·  · 0:05")
        compare(list.itemAtIndex(2).words, "Cy · Monday · 1:00:00")
        keyClick(Qt.Key_Return)
        verify(chooser.opened, "Return with no row lit does nothing")
        compare(chosen.count, 0)
        mouseMove(list.itemAtIndex(2))
        tryCompare(list, "currentIndex", 2)
        keyClick(Qt.Key_Return)
        tryVerify(() => !chooser.visible)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], "c")

        chooser.present(window.key)
        tryVerify(() => chooser.opened)
        compare(boxOf(chooser).x, 200)
        window.width = 520
        tryVerify(() => boxOf(chooser).x + chooser.width <= 512, 3000, "back inside the smaller window")
        verify(chooser.opened, "a resize does not close it")
        window.x += 20
        tryVerify(() => !chooser.visible, 3000, "moving the window closes it")
        chosen.target = null
    }

    // The scroll bar's handle stops the following though the view reports no movement, and released
    // at the bottom turns it on again; the window resized while held keeps the place.
    function test_a_column_is_held_by_its_scroll_bar_and_not_by_a_resize() {
        ready(false)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        for (let i = 0; i < 40; ++i)
            feed.turn(i % 2 === 0, "Line number " + i + " of a long conversation about the premium plan.", 1000 * i)
        const transcript = called(window, "transcript")
        const rows = ItemsCalled.under(transcript, "rows")
        const bar = rows.ScrollBar.vertical
        tryVerify(() => rows.atYEnd && rows.contentY > 0 && bar.visible, 3000)
        const handleAt = bar.position * bar.height + bar.size * bar.height / 2
        mousePress(bar, bar.width / 2, handleAt)
        for (let step = 1; step <= 5; ++step)
            mouseMove(bar, bar.width / 2, handleAt - step * (handleAt - 10) / 5)
        verify(!transcript.following, "the handle pressed stops the following")
        mouseRelease(bar, bar.width / 2, 10)
        tryVerify(() => !transcript.following && transcript.heldIndex >= 0, 3000)
        const top = rows.indexAt(1, rows.contentY + 1)

        const tall = rows.height
        window.height = window.height - 80
        tryVerify(() => rows.height < tall, 3000, "the column is shorter")
        verify(!transcript.following, "a resize is no gesture")
        feed.turn(false, "Arrived after the resize", 50000)
        tryCompare(rows, "count", 41)
        tryVerify(() => rows.indexAt(1, rows.contentY + 1) === top, 3000, "the place is kept")
        verify(!transcript.following)

        // Dragged down to the end: following again.
        const handleNow = bar.position * bar.height + bar.size * bar.height / 2
        mousePress(bar, bar.width / 2, handleNow)
        for (let step = 1; step <= 5; ++step)
            mouseMove(bar, bar.width / 2, handleNow + step * (bar.height - handleNow) / 5)
        mouseRelease(bar, bar.width / 2, bar.height - 1)
        tryVerify(() => transcript.following, 3000, "released at the bottom")
    }

    // A list cleared while held shows its empty line, and the next rows arrive in a held column.
    function test_a_column_cleared_while_held_fills_again_held() {
        ready(false)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        for (let i = 0; i < 40; ++i)
            feed.turn(i % 2 === 0, "Line number " + i + " of a long conversation about the premium plan.", 1000 * i)
        const transcript = called(window, "transcript")
        const rows = ItemsCalled.under(transcript, "rows")
        tryVerify(() => rows.atYEnd && rows.contentY > 0, 3000)
        mouseWheel(rows, rows.width / 2, rows.height / 2, 0, 360)
        tryVerify(() => !transcript.following && !rows.moving, 3000, "held after the wheel")
        feed.forget()
        tryCompare(rows, "count", 0)
        verify(called(window, "emptyLine").visible)
        feed.turn(false, "After the clearing", 60000)
        tryCompare(rows, "count", 1)
        verify(!transcript.following, "arrivals never change the state")
    }

    // A resize while following keeps the newest row whole at the bottom.
    function test_a_following_column_keeps_the_newest_row_through_a_resize() {
        ready(false)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        for (let i = 0; i < 30; ++i)
            feed.turn(true, "Line " + i + " said on this side of a call that goes on and on.", 1000 * i)
        const rows = ItemsCalled.under(called(window, "transcript"), "rows")
        tryVerify(() => rows.contentY > 0 && newestIsWhole(rows), 3000)
        const tall = rows.height
        window.height = window.height - 120
        tryVerify(() => rows.height < tall, 3000, "the column is shorter")
        tryVerify(() => newestIsWhole(rows), 3000, "shorter, the newest row is still whole")
        // Narrower than 640, the columns stand one above the other.
        const wide = rows.width
        window.width = 560
        tryVerify(() => rows.width !== wide, 3000, "the column is laid out again")
        tryVerify(() => newestIsWhole(rows), 3000, "narrower, the newest row is still whole")
        feed.turn(true, "The newest after a resize", 40000)
        tryVerify(() => rows.atYEnd && wordsOf(called(window, "transcript")).pop() === "The newest after a resize", 3000)
    }

    function test_the_player_draws_a_minute_at_a_time_data() {
        return [
            { tag: "45 s", length: 45000, zoomed: false, size: 1 },
            { tag: "exactly a minute", length: 60000, zoomed: false, size: 1 },
            { tag: "a minute and a millisecond", length: 60001, zoomed: true, size: 60000 / 60001 },
            { tag: "twenty minutes", length: 1200000, zoomed: true, size: 0.05 },
        ]
    }

    function test_the_player_draws_a_minute_at_a_time(data) {
        ready(true)
        const window = opened()
        feed.opened("Ana", "stereo", data.length, [0.5, 0.5, 0.5], [0.2, 0.2, 0.2], false)
        const bar = called(window, "rehearsalBar")
        compare(bar.zoomed, data.zoomed)
        compare(bar.shownMs, data.zoomed ? 60000 : data.length)
        const scroll = findChild(bar, "waveScroll")
        compare(scroll.visible, data.zoomed)
        fuzzyCompare(scroll.size, data.size, 1e-9)
        bar.scrollTo(data.length)
        compare(bar.offsetMs, Math.max(0, data.length - 60000), "the window stops at the end, and never moves unzoomed")
        bar.scrollTo(-5000)
        compare(bar.offsetMs, 0)
        // One notch away from the user: a quarter of a minute back, and the following stops.
        const picture = called(window, "picture")
        waitForRendering(window.contentItem)
        bar.scrollTo(data.length / 2)
        const was = bar.offsetMs
        compare(was, Math.round(Math.min(Math.max(0, data.length - 60000), data.length / 2)))
        mouseWheel(picture, picture.width / 2, picture.height / 2, 0, 120)
        if (!data.zoomed) {
            wait(50)
            compare(bar.offsetMs, 0, "the wheel does nothing when the whole of it is drawn")
            verify(bar.following)
            return
        }
        tryCompare(bar, "offsetMs", Math.max(0, was - 15000))
        compare(bar.following, false, "a hand on the wheel stops the following")
        fuzzyCompare(findChild(bar, "waveScroll").position, bar.offsetMs / data.length, 0.0006)
        if (data.length > 120000) {
            // Playing, the playhead walks into the right half of the window: followed again.
            feed.at(bar.offsetMs + 40000, true)
            tryVerify(() => bar.following, 3000, "following once the playhead is back in view past the middle")
            feed.at(Math.round(bar.playhead), false)
        }
        const from = bar.offsetMs
        bar.seekTo(0.5)
        verify(feed.asked.indexOf("seek " + (from + 30000)) >= 0, "a tap in the middle seeks into the minute on screen")
        compare(bar.following, true, "a seek follows again")
    }

    function test_the_drawn_playhead_moves_on_between_reports_and_only_jumps_for_a_real_jump() {
        ready(true)
        const window = opened()
        feed.opened("Ana", "stereo", 1200000, [0.5], [0.2], false)
        const bar = called(window, "rehearsalBar")
        feed.at(10000, true)
        tryVerify(() => bar.playhead >= 10000, 3000)
        const drawn = bar.playhead
        feed.at(drawn - 200, true)
        wait(50)
        verify(bar.playhead >= drawn, "a report a little behind never pulls it back: " + bar.playhead + " < " + drawn)
        feed.at(drawn + 5000, true)
        tryVerify(() => bar.playhead >= drawn + 5000, 3000, "a report far ahead is taken as it is")
        feed.at(2000, true)
        tryVerify(() => bar.playhead < 3000, 3000, "a seek back is taken as it is")
        // Played to its end: the shell reports it paused at the start.
        feed.at(0, false)
        compare(bar.playhead, 0)
        compare(called(window, "times").text, "0:00 / 20:00")
        compare(called(window, "playPause").text, "Play")
    }

    // While the file is read the picture answers neither a tap nor the wheel; another conversation,
    // or the drawing arriving once the file is read, starts the window again at the beginning.
    function test_the_player_starts_again_for_another_file_and_waits_for_the_reading() {
        ready(true)
        const window = opened()
        feed.opened("Ana", "stereo", 1200000, [], [], true)
        const bar = called(window, "rehearsalBar")
        const picture = called(window, "picture")
        waitForRendering(window.contentItem)
        mouseClick(picture, picture.width / 2, picture.height / 2)
        mouseWheel(picture, picture.width / 2, picture.height / 2, 0, 120)
        compare(called(window, "playPause").enabled, false)
        verify(!feed.asked.some(ask => ask.startsWith("seek ")), "no seek while reading: " + feed.asked)
        compare(bar.offsetMs, 0)
        verify(bar.following)

        for (const next of [{ name: "Ana", length: 1200000, why: "the drawing arriving" },
                            { name: "Bob", length: 900000, why: "another conversation" }]) {
            feed.opened("Ana", "stereo", 1200000, [0.5, 0.4], [0.2, 0.1], false)
            bar.scrollTo(300000)
            bar.nudged()
            compare(bar.offsetMs, 300000)
            verify(!bar.following)
            feed.opened(next.name, "stereo", next.length, [0.6, 0.3], [0.1, 0.2], false)
            compare(bar.offsetMs, 0, next.why)
            compare(bar.playhead, 0)
            verify(bar.following, next.why)
            fuzzyCompare(findChild(bar, "waveScroll").position, 0, 1e-6)
        }
    }

    function test_the_way_to_a_file_opens_in_the_music_folder() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "rehearse"))
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.opened, 3000)
        mouseClick(ItemsCalled.under(chooser.contentItem, "fileEntry"))
        tryVerify(() => !chooser.visible)
        const dialog = findChild(window.body, "opening")
        tryVerify(() => dialog.visible, 3000, "the open dialog")
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForSounds()))
        dialog.close()
    }

    function test_a_long_name_is_cut_on_the_frame_and_whole_in_its_hint() {
        ready(true)
        const window = opened()
        const wide = "A conversation with a name far too long to stand on the frame of the player, " + test.picture
        feed.opened(wide, "stereo", 30000, [0.5], [0.5], false)
        const name = called(window, "itsName")
        const bar = called(window, "rehearsalBar")
        compare(name.text, wide)
        compare(name.width, bar.width - 48)
        tryVerify(() => name.truncated, 2000, "cut at the right")
        mouseMove(name, 10, name.height / 2)
        let tip = null
        tryVerify(() => {
            for (let i = 0; i < name.children.length; ++i)
                if (name.children[i].item !== undefined && name.children[i].item !== null)
                    tip = name.children[i].item
            return tip !== null
        }, 3000, "a hint while the pointer is over it")
        compare(tip.text, wide)
        mouseMove(window.contentItem, 5, window.height - 5)
        feed.opened("Ana", "stereo", 30000, [0.5], [0.5], false)
        tryVerify(() => !name.truncated, 2000)
        compare(name.width, name.implicitWidth)
    }

    function test_the_export_proposes_a_text_file_in_the_documents() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "=HYPERLINK(\"x\")", 1000)
        const exportAct = called(window, "export")
        verify(exportAct.enabled)
        mouseClick(exportAct)
        const dialog = findChild(window.body, "exporting")
        tryVerify(() => dialog.visible, 3000)
        verify(String(dialog.selectedFile).endsWith(".txt"), String(dialog.selectedFile))
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()))
        dialog.close()
    }

    // An export that cannot be written is said under the acts it was asked from, in the warning colour;
    // the next one that is written takes the line away.
    function test_an_export_that_cannot_be_written_says_so() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "Hello there.", 1000)
        const trouble = ItemsCalled.under(window.contentItem, "exportTrouble")
        verify(trouble === null || !trouble.visible)
        const exportAs = name => {
            waitForRendering(window.contentItem)
            mouseClick(called(window, "export"))
            const dialog = findChild(window.body, "exporting")
            tryVerify(() => dialog.visible, 3000)
            dialog.currentFolder = "file://" + feed.folder
            const field = found(window.Overlay.overlay, item => item.objectName === "fileNameTextField")
            verify(field, "the dialog's own name field")
            field.visible ? mouseClick(field) : field.forceActiveFocus()
            field.selectAll()
            field.remove(0, field.text.length)
            for (const letter of name)
                field.insert(field.cursorPosition, letter)
            field.editingFinished()
            const buttons = found(window.Overlay.overlay, item => typeof item.standardButton === "function"
                                                                 && item.standardButtons !== undefined)
            mouseClick(buttons.standardButton(Dialog.Open) || buttons.standardButton(Dialog.Save))
            tryVerify(() => !dialog.visible, 5000)
        }
        exportAs("no such folder/prompter.txt")
        let line = null
        tryVerify(() => (line = ItemsCalled.under(window.contentItem, "exportTrouble")) !== null, 5000, "the failure is said")
        compare(line.text, "The prompter was not saved: " + feed.folder + "/no such folder/prompter.txt could not be written.")
        compare(line.textFormat, Text.PlainText)
        verify(Qt.colorEqual(line.color, Ink.warn(line.Material.theme)))
        shoot(window, "prompter-export-not-saved")
        exportAs("prompter.txt")
        tryVerify(() => ItemsCalled.under(window.contentItem, "exportTrouble") === null, 5000, "the next export takes it away")
        verify(feed.readText(feed.folder + "/prompter.txt").indexOf("Hello there.") >= 0, "and is written")
    }

    // The first item under the root, shown or not, that answers the test.
    function found(root, holds) {
        if (!root)
            return null
        if (holds(root))
            return root
        const children = root.children || []
        for (let at = 0; at < children.length; ++at) {
            const inside = found(children[at], holds)
            if (inside)
                return inside
        }
        return null
    }

    // The tint at the alpha played bars are drawn with, over white.
    function reddish(colour) {
        return colour.r > 0.9 && colour.g < 0.2 && colour.b < 0.2
    }

    function test_the_act_is_offered_while_prompting_is_allowed_or_a_prompter_runs() {
        compare(uiRegistry.itemsIn("toolbar"), ["realtime.prompter"])
        compare(uiRegistry.windows, ["prompter"])
        compare(uiRegistry.windowTitle("prompter"), "Prompter")
        compare(uiRegistry.windowGlyph("prompter"), "sparkle")
        const shown = opened()
        compare(shown.frame.windowTitle, "Prompter")
        compare(shown.frame.drawing, "sparkle")
        compare(shown.frame.leastWidth, 360)
        compare(shown.frame.wantedWidth, 520)
        verify(feed.asked.indexOf("list") >= 0, "the library is asked for once the window is built")
        shown.frame.onScreen = false
        feed.forgetAsks()
        shown.frame.onScreen = true
        compare(feed.asked, ["list"], "and again each time it is shown, since it is hidden rather than closed")
        feed.assistants([{ id: "sales", name: "Sales helper", asks: true }])
        feed.ready(false, false, true)
        const window = createTemporaryObject(actWindow, null)
        tryVerify(() => window.act !== null)
        const act = window.act
        compare(act.text, "Prompter")
        compare(act.offered, false, "switched off and nothing running")
        feed.ready(true, false, true)
        compare(act.offered, true)
        verify(act.enabled, "never dark, with no call up")
        feed.running(true)
        feed.ready(false, true, true)
        compare(act.offered, true, "stays while a prompter runs")
        feed.running(false)
        compare(act.offered, false, "then leaves")
        feed.ready(true, false, true)
        mouseClick(act)
        compare(window.asked, ["prompter"])
    }

    function test_a_lane_draws_each_bar_as_loud_as_its_loudest_bucket() {
        const window = createTemporaryObject(laneWindow, null)
        tryVerify(() => window.visible)
        const lane = window.lane
        lane.fullMs = 3000
        lane.windowMs = 3000
        lane.bars = []
        waitForRendering(lane)
        let image = grabImage(lane)
        for (let x = 0; x < 300; x += 7)
            verify(Qt.colorEqual(image.pixel(x, 20), "white"), "nothing drawn without buckets, not even a line")
        // One loud bucket in ten: every bar over it is drawn full height.
        lane.headMs = 1500
        lane.bars = [0, 0, 0, 0, 1, 0, 0, 0, 0, 0]
        waitForRendering(lane)
        image = grabImage(lane)
        verify(reddish(image.pixel(121, 1)), "the loud bucket's bar is played and full height")
        verify(reddish(image.pixel(0, 19)) && Qt.colorEqual(image.pixel(0, 16), "white"),
               "a silent bar is 2 pixels tall")
        verify(Qt.colorEqual(image.pixel(240, 19), "black"), "bars still to come are ink")
        verify(Qt.colorEqual(image.pixel(122, 1), "white"), "two pixels wide, one apart")
        const key = lane.paintedAs
        lane.headMs = 1501
        compare(lane.pictureAs(), key, "a playhead inside its bar moves nothing")
        lane.headMs = 1530
        verify(lane.pictureAs() !== key, "crossing into the next bar repaints")
        lane.width = 0
        compare(lane.pictureAs(), "")
    }

    // The picture slides by whole pixels keeping each bar's height, a bar at the playhead's moment is
    // played, a file as long as the window fills the width, and new colours or buckets repaint.
    function test_a_lane_slides_by_whole_pixels_and_repaints_what_changed() {
        const window = createTemporaryObject(laneWindow, null)
        tryVerify(() => window.visible)
        const lane = window.lane
        const buckets = []
        for (let i = 0; i < 100; ++i)
            buckets.push((i % 7) / 6)
        lane.fullMs = 6000
        lane.windowMs = 3000
        lane.headMs = 0
        lane.offsetMs = 0
        lane.bars = buckets
        waitForRendering(lane)
        const still = grabImage(lane)
        // Half a bar's height at each row: what the bar in that column draws.
        function column(image, x) {
            let drawn = 0
            for (let y = 0; y < 40; ++y)
                if (!Qt.colorEqual(image.pixel(x, y), "white"))
                    ++drawn
            return drawn
        }
        verify(column(still, 0) > 0, "the first bar stands at x 0")
        lane.offsetMs = 50
        compare(lane.originPx(), 5)
        waitForRendering(lane)
        const moved = grabImage(lane)
        for (let b = 2; b < 60; b += 5)
            compare(column(moved, 3 * b - 5), column(still, 3 * b), "bar " + b + " five pixels left, as tall")

        lane.offsetMs = 0
        lane.headMs = 300
        waitForRendering(lane)
        let image = grabImage(lane)
        verify(reddish(image.pixel(30, 20)), "the bar at the playhead's moment is played")
        verify(Qt.colorEqual(image.pixel(33, 20), "black"), "the next one is not")

        lane.windowMs = 6000
        lane.headMs = 0
        waitForRendering(lane)
        image = grabImage(lane)
        verify(column(image, 297) > 0, "bars across the whole width")

        lane.ink = "blue"
        waitForRendering(lane)
        image = grabImage(lane)
        verify(Qt.colorEqual(image.pixel(150, 20), "blue"), "a new colour repaints")

        const key = lane.paintedAs
        lane.bars = buckets.map(() => 0)
        compare(lane.pictureAs(), key, "the same geometry")
        waitForRendering(lane)
        image = grabImage(lane)
        compare(column(image, 150), 2, "yet the new buckets are drawn: silence two pixels tall")
    }
}
