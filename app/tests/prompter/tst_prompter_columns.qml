import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.Realtime
import Tovalin.ViewModels

// The prompter's two columns and the band: what fills them, how they follow the newest row or are
// held, what the buttons do with them, and outside words shown as typed.
PrompterCase {
    id: test
    name: "PrompterColumns"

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
        const before = Qt.uiLanguage
        Qt.uiLanguage = "de"
        const german = ItemsCalled.under(second, "lost").text
        Qt.uiLanguage = before
        compare(german, "— 2,3 s missing —", "the interface's way of writing numbers")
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
        // One gesture at a time: a wheel turned during a flick only slows it down.
        for (let i = 0; i < 10 && !rows.atYEnd; ++i) {
            mouseWheel(rows, rows.width / 2, rows.height / 2, 0, -720)
            tryVerify(() => !rows.moving, 3000, "the wheel's flick ends")
        }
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
}
