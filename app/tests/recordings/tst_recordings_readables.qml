import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The reading half of the recordings window: the readables' picker and the AI menu over readables
// of the test's own.
RecordingsCase {
    name: "RecordingsReadables"

    function readingPanel() {
        return named(body, "transcriptPanel")
    }

    // Opens a conversation with both readables loaded; the two readables, transcripts first.
    function openWithReadables(number) {
        plugins.offerReadables(true)
        const id = shelf.keep({ number: number, name: "Gus", audio: 1 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const panel = readingPanel()
        tryVerify(() => panel.readables.length === 2, 10000, "both readables were gathered")
        recordings.open(id)
        tryVerify(() => panel.visible)
        return panel.readables
    }

    function test_the_readables_share_one_picker_and_the_last_open_one_is_shown() {
        const [transcripts, answers] = openWithReadables("8001")
        const panel = readingPanel()
        compare(transcripts.objectName, "fakeTranscripts", "the registry's order")
        compare(answers.objectName, "fakeAnswers")
        transcripts.entries = [{ id: "t1", label: "Whisper · English", glyph: "edit", working: false, failed: false },
                               { id: "t2", label: "Deepgram", glyph: "edit", working: true, failed: false }]
        answers.entries = [{ id: "a1", label: hostile, glyph: "sparkle", working: false, failed: false },
                           { id: "a2", label: "<b>x</b>", glyph: "sparkle", working: false, failed: true }]
        transcripts.notices = [{ text: "The recogniser is not set up <b>x</b>", kind: "warning" }]
        answers.notices = [{ text: hostile, kind: "failure" }, { text: "", kind: "failure" }]
        transcripts.provenance = "whisper-1"
        transcripts.open("t1")

        compare(panel.chosenReadable, transcripts)
        verify(transcripts.chosen && !answers.chosen)
        verify(transcripts.parent.visible && !answers.parent.visible, "only the chosen one is shown")
        const picker = named(panel, "whatPicker")
        verify(picker.visible)
        compare(picker.count, 4)
        tryCompare(picker, "currentIndex", 0)
        compare(picker.displayText, "Whisper · English")
        compare(body.readableName(panel.pickerRows[1]), "Deepgram …")
        compare(body.readableName(null), "")

        const notices = allNamed(panel, "notice", [])
        compare(notices.length, 2, "an empty notice is no line")
        compare(notices[0].text, "The recogniser is not set up <b>x</b>")
        compare(notices[0].color, Ink.warn(notices[0].Material.theme))
        compare(notices[1].text, hostile)
        compare(notices[1].color, Ink.bad(notices[1].Material.theme))

        // The answers rank their acts first, whatever the registry's order.
        const answerAct = named(panel, "answerAct")
        const transcriptAct = named(panel, "transcriptAct")
        verify(answerAct.mapToItem(panel, 0, 0).x < transcriptAct.mapToItem(panel, 0, 0).x)
        verify(named(panel, "aiAct").visible)

        body.playhead = 1234.4
        compare(transcripts.playhead, 1234)
        compare(answers.playhead, 1234, "every readable hears the playhead")
        shoot("recordings-reading.png")
        const tip = findChild(picker, "provenanceTip")
        compare(tip.text, "whisper-1", "what made the reading shown")
        mouseMove(picker, picker.width / 2, picker.height / 2)
        tryVerify(() => tip.opened, 5000, "the tip shows while hovered")
        mouseMove(window.contentItem, 1, 1)
        tryVerify(() => !tip.visible)

        // An answer picked: the transcripts are told to show none and keep their reading.
        picker.activated(2)
        compare(answers.openId, "a1")
        compare(transcripts.asked[transcripts.asked.length - 1], "")
        compare(transcripts.openId, "t1")
        compare(panel.chosenReadable, answers)
        verify(answers.parent.visible && !transcripts.parent.visible)
        tryCompare(picker, "currentIndex", 2)
        compare(picker.displayText, hostile)

        picker.popup.open()
        tryVerify(() => picker.popup.opened)
        tryVerify(() => picker.popup.contentItem.itemAtIndex(3) !== null)
        const shown = [0, 1, 2, 3].map(i => named(picker.popup.contentItem.itemAtIndex(i), "pickerWords"))
        compare(shown[2].text, hostile, "a label is shown as typed")
        compare(shown[3].text, "<b>x</b>")
        compare(shown[3].color, Ink.bad(shown[3].Material.theme), "a failed row in the bad colour")
        compare(shown[0].color, shown[0].Material.foreground)
        shoot("recordings-reading-picker.png")
        picker.popup.close()

        // A transcript picked closes the answer, and the transcripts are shown again.
        picker.activated(0)
        compare(answers.openId, "")
        compare(panel.chosenReadable, transcripts)
        compare(peer.requests, 0, "nothing was fetched")
    }

    function test_an_answer_that_arrives_open_is_the_one_marked() {
        const [transcripts, answers] = openWithReadables("8002")
        const panel = readingPanel()
        transcripts.entries = [{ id: "t1", label: "Whisper", glyph: "edit", working: false, failed: false }]
        transcripts.open("t1")
        const picker = named(panel, "whatPicker")
        tryCompare(picker, "currentIndex", 0)
        // Open before it is listed: no reason to mark the first row.
        answers.open("a9")
        compare(panel.wantedIndex, -1)
        answers.entries = [{ id: "a8", label: "Summary", glyph: "sparkle", working: false, failed: false },
                           { id: "a9", label: "Score", glyph: "sparkle", working: true, failed: false }]
        tryCompare(picker, "currentIndex", 2)
        compare(picker.displayText, "Score …")
        // Two open entries: the later readable is shown.
        compare(panel.chosenReadable, answers)
    }

    function test_nothing_to_read_puts_the_first_readables_own_start_in_the_pickers_place() {
        const [transcripts, answers] = openWithReadables("8003")
        const panel = readingPanel()
        verify(!named(panel, "whatPicker").visible)
        const stand = named(panel, "whenNothingToRead")
        tryVerify(() => stand.visible && stand.item !== null)
        compare(stand.item.objectName, "firstTranscription")
        verify(named(panel, "aiAct").visible)
        verify(named(panel, "transcriptAct").visible)
        shoot("recordings-nothing-to-read.png")
        answers.entries = [{ id: "a1", label: "Summary", glyph: "sparkle", working: false, failed: false }]
        tryVerify(() => !stand.visible)
        verify(named(panel, "whatPicker").visible)
    }

    function test_the_reading_half_goes_with_the_last_readable_and_comes_back_with_one() {
        openWithReadables("8004")
        const panel = readingPanel()
        verify(recordings.readingShown)
        plugins.offerReadables(false)
        tryCompare(recordings, "readingShown", false)
        compare(panel.readables.length, 0)
        verify(!panel.visible)
        verify(!named(panel, "aiAct").visible, "no AI button without readables")
        plugins.offerReadables(true)
        tryCompare(recordings, "readingShown", true)
        tryVerify(() => panel.visible)
        // A half closed by hand stays closed while readables come and go.
        recordings.closeReading()
        ignoreWarning(/^the readable broken\.reader did not load: qrc:\/recordings-test\/readables\/Unloadable\.qml$/)
        plugins.offerABrokenReadable(true)
        tryVerify(() => named(panel, "readablePanels").count === 3)
        verify(!recordings.readingShown)
        plugins.offerABrokenReadable(false)
    }

    function test_a_readable_that_does_not_load_leaves_a_warning_and_the_others_work() {
        ignoreWarning(/^the readable broken\.reader did not load: qrc:\/recordings-test\/readables\/Unloadable\.qml$/)
        plugins.offerABrokenReadable(true)
        const [transcripts, answers] = openWithReadables("8005")
        const panel = readingPanel()
        compare(named(panel, "readablePanels").count, 3)
        transcripts.entries = [{ id: "t1", label: "Whisper", glyph: "edit", working: false, failed: false }]
        tryCompare(named(panel, "whatPicker"), "count", 1)
        plugins.offerABrokenReadable(false)
    }

    function test_the_ai_menu_gathers_every_readables_jobs_under_their_headings() {
        const [transcripts, answers] = openWithReadables("8006")
        const panel = readingPanel()
        transcripts.jobs = [{ label: "Whisper", offered: true }, { label: "Deepgram <b>x</b>", offered: false }]
        answers.jobs = [{ label: "Summary", offered: true }, { label: hostile, offered: true },
                        { label: "Score", offered: true }]
        const ai = named(panel, "aiAct")
        // Laid out first: a panel that has just appeared stands where the layout last put it.
        frames.waitForNext(window.contentItem)
        mouseClick(ai)
        const menu = findChild(panel, "aiMenu")
        tryVerify(() => menu.opened)
        const kinds = []
        const labels = []
        for (let i = 0; i < menu.count; ++i) {
            kinds.push(menu.itemAt(i).kind)
            labels.push(menu.itemAt(i).modelData.label)
        }
        compare(kinds, ["heading", "job", "job", "heading", "job", "job", "job"])
        compare(labels, ["Transcribe with", "Whisper", "Deepgram <b>x</b>", "Ask a model", "Summary", hostile, "Score"])
        verify(!menu.itemAt(0).enabled && !menu.itemAt(3).enabled, "headings are not chosen")
        verify(menu.itemAt(1).enabled)
        verify(!menu.itemAt(2).enabled, "work already running")
        compare(menu.itemAt(2).words.color, menu.itemAt(2).Material.hintTextColor)
        compare(menu.itemAt(0).words.color, menu.itemAt(0).Material.accent)
        compare(menu.itemAt(5).words.text, hostile)
        shoot("recordings-ai-menu.png")
        mouseClick(menu.itemAt(4))
        compare(answers.ran, ["Summary"])
        tryVerify(() => !menu.visible)

        // No job and a note: the heading and the note; no job and no note: nothing.
        answers.jobs = []
        answers.jobsNote = "No language model is set up yet. Settings → Processing adds one."
        transcripts.jobs = []
        mouseClick(ai)
        tryVerify(() => menu.opened)
        compare(menu.count, 2)
        compare(menu.itemAt(0).modelData.label, "Ask a model")
        compare(menu.itemAt(1).kind, "note")
        compare(menu.itemAt(1).contentItem.implicitWidth, 260)
        verify(!menu.itemAt(1).enabled)
        menu.close()
        tryVerify(() => !menu.visible)

        // Without a heading of its own a readable offers nothing.
        answers.jobsTitle = ""
        transcripts.jobs = [{ label: "Whisper", offered: true }]
        mouseClick(ai)
        tryVerify(() => menu.opened)
        compare(menu.count, 2)
        compare(menu.itemAt(0).modelData.label, "Transcribe with")
        menu.close()
        tryVerify(() => !menu.visible)

        // Twenty jobs scroll inside a menu of twelve rows.
        answers.jobsTitle = "Ask a model"
        const many = []
        for (let i = 0; i < 16; ++i)
            many.push({ label: "Prompt " + i, offered: true })
        answers.jobs = many
        transcripts.jobs = many.slice(0, 4)
        mouseClick(ai)
        tryVerify(() => menu.opened)
        verify(menu.height <= 12 * 32 + 8, String(menu.height))
        verify(menu.implicitHeight > menu.height)
        menu.close()
        tryVerify(() => !menu.visible)

        // Opened low in the window the menu stays inside it, and the wheel brings its last entry
        // under the pointer, which takes it.
        answers.ran = []
        mouseClick(ai)
        tryVerify(() => menu.opened)
        const list = menu.contentItem
        const face = () => list.mapToItem(null, 0, 0)
        tryVerify(() => face().y >= 0 && face().y + list.height <= list.Window.height, 2000,
                  "the menu stands inside its window: " + face().y + " + " + list.height)
        verify(list.contentHeight > list.height, "more entries than room")
        const last = menu.itemAt(menu.count - 1)
        for (let turn = 0; turn < 40 && !list.atYEnd; ++turn)
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
        tryVerify(() => list.atYEnd, 5000, "the wheel scrolls the menu to its end")
        const at = last.mapToItem(list, 0, last.height / 2)
        verify(at.y > 0 && at.y < list.height, "the last entry is in sight")
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem.parent).save(screenshots + "/recordings-ai-menu-scrolled.png")
        mouseClick(last)
        compare(answers.ran, ["Prompt 15"])
        tryVerify(() => !menu.visible)
        compare(peer.requests, 0)
    }

    function test_the_kind_picker_says_one_call_until_a_kind_is_chosen() {
        open()
        const kinds = named(body, "kindPicker")
        compare(kinds.displayText, "Type")
        compare(kinds.model.length, 7)
        recordings.showCallsOf("sip-call-9")
        tryCompare(kinds, "displayText", "One call")
        compare(kinds.currentIndex, 0)
        kinds.popup.open()
        tryVerify(() => kinds.popup.opened)
        tryVerify(() => kinds.popup.contentItem.itemAtIndex(0) !== null)
        verify(!kinds.popup.contentItem.itemAtIndex(0).enabled, "shown, not chosen")
        kinds.popup.close()
        kinds.activated(0)
        compare(recordings.callFilter, "sip-call-9", "choosing it does nothing")
        kinds.activated(2)
        compare(recordings.callFilter, "")
        compare(recordings.filter, RecordingsViewModel.Incoming)
        tryCompare(kinds, "displayText", "Incoming")
        compare(kinds.model.length, 7)
        compare(kinds.currentIndex, 1)
        recordings.filter = RecordingsViewModel.All
        compare(kinds.displayText, "Type")
        verify(shelf.settle())
    }
}
