import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The rows of the recordings window: what comes into the list and when, a row's acts, and the
// captures and their questions.
RecordingsCase {
    name: "RecordingsRows"

    SignalSpy {
        id: moreSpy
        target: recordings
        signalName: "moreWanted"
    }

    function test_coming_on_screen_lists_what_was_recorded_meanwhile() {
        open()
        body.onScreen = false
        const id = shelf.keep({ number: "6201", name: "Ivo" })
        verify(shelf.settle())
        verify(rowFor(id) === null, "not listed while the window was shut")
        body.onScreen = true
        verify(shelf.settle())
        tryVerify(() => rowFor(id) !== null, 5000, "listed on showing")
    }

    function test_the_right_button_lists_the_acts_on_show_then_the_number() {
        const id = shelf.keep({ number: "6301", name: "Jo" })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(id) !== null)
        const row = rowFor(id)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => named(row, "rowActs").visible)
        const offered = named(row, "rowActs").offered().map(button => button.text)
        compare(offered, ["Keep this one", "Rename", "Delete this recording"])
        mouseClick(row, row.width / 3, row.height / 2, Qt.RightButton)
        const rowMenu = find(row, item => item.menu !== undefined && item.acts !== undefined)
        tryVerify(() => rowMenu.menu.opened)
        const words = []
        for (let i = 0; i < rowMenu.menu.count; ++i)
            words.push(rowMenu.menu.itemAt(i).text)
        compare(words, ["Keep this one", "Rename", "Delete this recording", "Copy the number"])
        verify(recordings.openId === "", "the right button opens nothing")
        rowMenu.menu.close()
    }

    function test_opening_a_low_row_keeps_it_in_view() {
        const ids = []
        for (let i = 0; i < 30; ++i)
            ids.push(shelf.keep({ number: "64" + (10 + i), name: "Row " + i, minutesAgo: i + 1, audio: i === 29 ? 2 : 0 }))
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const table = named(body, "table")
        tryVerify(() => table.count === 30)
        table.positionViewAtEnd()
        const low = ids[29]
        tryVerify(() => rowFor(low) !== null)
        // The pointer rests over the list, so the scroll slides another row under it.
        mouseMove(table, table.width / 2, table.height / 3)
        recordings.open(low)
        tryVerify(() => named(body, "conversationPanel").visible)
        tryVerify(() => {
            const row = rowFor(low)
            if (!row)
                return false
            const top = row.mapToItem(table, 0, 0).y
            return top >= 0 && top + row.height <= table.height + 1
        }, 5000, "the open row stays on the screen")
        verify(rowsOf().some(row => row.hovered), "a row came under the pointer")
        shoot("recordings-low-row.png")

        // Rows that say the same at their right end are drawn the same there: a row that moved under
        // the pointer's coat leaves nothing of itself behind.
        const alike = rowsOf().filter(row => {
            const top = row.mapToItem(table, 0, 0).y
            return row.visible && !row.hovered && !row.highlighted && top >= 0 && top + row.height <= table.height
        })
        verify(alike.length >= 5, "rows enough to compare: " + alike.length)
        const picture = grabImage(window.contentItem)
        const first = alike[0].mapToItem(window.contentItem, 0, 0)
        for (const row of alike.slice(1)) {
            const at = row.mapToItem(window.contentItem, 0, 0)
            for (let y = 0; y < row.height; ++y) {
                for (let x = row.width - 220; x < row.width; ++x) {
                    if (!Qt.colorEqual(picture.pixel(first.x + x, first.y + y), picture.pixel(at.x + x, at.y + y)))
                        fail(row.entry.name + " is drawn unlike " + alike[0].entry.name + " at " + x + "," + y)
                }
            }
        }
    }

    function test_a_capture_can_be_declared_no_conversation_while_capture_is_on() {
        const id = shelf.keep({ number: "org.example.Meet", name: "Standup", external: true })
        verify(shelf.relist())
        capture.switchOn(true)
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(id) !== null)
        const row = rowFor(id)
        mouseMove(row, row.width / 2, row.height / 2)
        const excuse = named(row, "excuseAct")
        tryVerify(() => excuse.visible)
        compare(named(row, "rowActs").width, 28 + 4 * 40)
        mouseClick(excuse)
        const question = findChild(body, "notAConversation")
        tryVerify(() => question.opened)
        compare(question.what, "org.example.Meet", "the application, not the name given to it")
        shoot("recordings-not-a-conversation.png")
        question.reject()
        tryVerify(() => !question.visible)
        compare(capture.excused, [], "Cancel asks nothing")
        // The closing question took the pointer's hover with it: the row's acts come back under it.
        mouseMove(row, row.width / 2 + 1, row.height / 2)
        tryVerify(() => excuse.visible, 5000, "the exclusion is offered again")
        mouseClick(excuse)
        tryVerify(() => question.opened, 5000, "the question opens again")
        mouseClick(question.affirmative)
        tryCompare(capture, "excused", [id])
        capture.switchOn(false)
    }

    // A capture's application and the name it arrived with are outside words: the two questions
    // about it show them as typed and fetch nothing.
    function test_the_questions_show_outside_words_as_typed() {
        const id = shelf.keep({ number: hostile, name: "<b>x</b>", external: true })
        verify(shelf.relist())
        capture.switchOn(true)
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(id) !== null)
        const row = rowFor(id)
        mouseMove(row, row.width / 2, row.height / 2)
        const excuse = named(row, "excuseAct")
        tryVerify(() => excuse.visible)
        mouseClick(excuse)
        const question = findChild(body, "notAConversation")
        tryVerify(() => question.opened)
        const said = find(question.contentItem, item => item.text !== undefined && String(item.text).indexOf(hostile) >= 0)
        verify(said, "the application is named as typed")
        compare(said.textFormat, Text.PlainText)
        frames.waitForNext(window.contentItem)
        question.reject()
        tryVerify(() => !question.visible)

        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => named(row, "renameAct").visible)
        mouseClick(named(row, "renameAct"))
        const naming = findChild(body, "naming")
        tryVerify(() => naming.opened)
        compare(named(naming.contentItem, "chosenName").text, "<b>x</b>")
        frames.waitForNext(window.contentItem)
        naming.reject()
        tryVerify(() => !naming.visible)
        compare(peer.requests, 0, "nothing was fetched")
        capture.switchOn(false)
    }

    function test_renaming_a_capture_still_running_tells_the_capture_too() {
        const running = shelf.keep({ number: "org.example.Meet", name: "Meet", external: true, unfinished: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(running) !== null)
        const row = rowFor(running)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => named(row, "renameAct").visible)
        mouseClick(named(row, "renameAct"))
        const naming = findChild(body, "naming")
        tryVerify(() => naming.opened)
        const field = named(naming.contentItem, "chosenName")
        tryVerify(() => field.activeFocus)
        compare(field.selectedText, "Meet", "the whole name is chosen")
        field.text = "Weekly"
        mouseClick(naming.affirmative)
        tryCompare(capture, "renamed", ["Weekly"])
        verify(shelf.settle())
    }

    function test_older_conversations_come_a_page_at_a_time() {
        for (let i = 0; i < 51; ++i)
            shelf.keep({ number: "65" + (10 + i), minutesAgo: i + 1 })
        verify(shelf.relist())
        open()
        const table = named(body, "table")
        tryCompare(recordings, "count", 50)
        table.positionViewAtEnd()
        const older = named(table, "older")
        tryVerify(() => older && older.visible, 5000, "a full page offers more")
        compare(older.text, "Show older conversations")
        frames.waitForNext(window.contentItem)
        moreSpy.clear()
        mouseClick(older)
        compare(moreSpy.count, 1, "the next page is asked for")
        verify(shelf.settle())
        tryCompare(recordings, "count", 51)
        tryVerify(() => !older.visible, 5000, "a short page offers no more")
    }

    function test_a_capture_or_an_import_keeps_a_name() {
        const capture = shelf.keep({ number: "org.example.Meet", name: "Meet", external: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(capture) !== null)
        const row = rowFor(capture)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => named(row, "renameAct").visible)
        verify(!named(row, "excuseAct").visible, "capture is off: no exclusion")
        mouseClick(named(row, "renameAct"))
        const naming = findChild(body, "naming")
        tryVerify(() => naming.opened)
        const field = named(naming.contentItem, "chosenName")
        compare(field.text, "Meet", "a capture opens with the name it arrived with")
        field.text = "   "
        verify(!naming.affirmative.enabled, "a capture's name may not be blank")
        keyClick(Qt.Key_Return)
        verify(naming.opened, "Enter does nothing while the name is blank")
        naming.reject()
        tryVerify(() => !naming.opened)
        recordings.remove(capture)
        verify(shelf.relist())
    }
}
