import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin

// Asking a prompt: the AI menu of the panel and of the recordings window's slot, the question's
// dialog, an answer asked again, being made or failed, and what keeps anything from running.
ProcessingCase {
    name: "ProcessingAsking"

    // The recordings window's reading slot, with as much of the window's body as the slot reads.
    Component {
        id: slotWindow
        ApplicationWindow {
            id: holder
            readonly property var slot: loader.item
            width: 560
            height: 480
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            Item {
                id: body
                anchors.fill: parent
                property bool assembled: true
                property string glyphs: "qrc:/glyphs/regular"
                readonly property int filterHeight: 44
                property real playhead: 0
                function glyph(name) { return glyphs + "/" + name + ".svg" }
                function readableName(entry) { return entry ? (entry.working ? entry.label + " …" : entry.label) : "" }
                function showTheAiMenu(under) { holder.slot.showTheAiMenu(under) }
                Loader {
                    id: loader
                    anchors.fill: parent
                    anchors.margins: 12
                    Component.onCompleted: setSource("qrc:/qt/qml/Tovalin/MediaStorage/qml/ReadingSlot.qml", { body: body })
                }
            }
        }
    }

    function test_the_recordings_window_reads_the_answers_through_its_slot() {
        const window = createTemporaryObject(slotWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.slot !== null && window.slot.readables.length === 1, 5000,
                  "the slot holds the answer panel")
        const panel = window.slot.readables[0]
        compare(panel.objectName, "answerPanel")
        conversation("Lou " + bold)
        // The AI menu's section: its heading and the prompts, each pressable.
        const ai = findChild(window.slot, "aiAct")
        verify(ai.visible, "the AI button stands while a readable offers jobs")
        mouseClick(ai)
        const entries = findChild(window.slot, "aiEntries")
        tryVerify(() => entries.model.length > 0, 5000)
        compare(entries.model[0].kind, "heading")
        compare(entries.model[0].label, "Processing")
        const job = entries.model.find(row => row.label === prompts.plain.name)
        verify(job !== undefined && job.offered)
        findChild(window.slot, "aiMenu").close()
        frames.waitForNext(window.contentItem)
        const aiBefore = ai.mapToItem(null, 0, 0)
        shelf.answer("Lou's summary " + picture)
        const before = asking()
        job.act()
        answered(before)
        // The answer's row in the picker, its acts in the window's row, its words shown.
        const picker = findChild(window.slot, "whatPicker")
        tryVerify(() => picker.visible && picker.currentIndex >= 0
                  && window.slot.pickerRows[picker.currentIndex].id === artifacts.openId, 5000, "the picker names the answer")
        verify(shown(findChild(window.slot, "readableActs"), "copyAnswer").visible)
        // The answer's buttons arrived beside the AI button, which stayed where the pointer left it.
        frames.waitForNext(window.contentItem)
        compare(ai.mapToItem(null, 0, 0), aiBefore)
        tryVerify(() => allCalled(panel, "prose").some(label => label.text === "Lou's summary " + picture), 5000)
        shoot(window, "answer-in-the-window")
        // Choosing no answer closes it: the window falls back to what else it reads.
        panel.open("")
        compare(artifacts.openId, "")
        compare(peer.requests, 0)
    }

    function test_an_answer_is_asked_again_and_the_new_one_opens() {
        const window = readingPanel()
        const panel = window.panel
        const recording = conversation("Cleo")
        shelf.answer("First summary.")
        answered(ask(panel, prompts.plain.name))
        const first = artifacts.openId
        compare(artifacts.content, "First summary.")
        shelf.answer("Second summary.")
        answered(ask(panel, prompts.plain.name))
        tryVerify(() => artifacts.openId !== first && artifacts.content === "Second summary.", 20000,
                  "the new answer opens by itself")
        tryCompare(panel.entries, "length", 2)
        compare(shelf.answersOf(recording).length, 2)
        shoot(window, "answer-asked-again")
    }

    function test_a_question_is_asked_in_its_own_dialog() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Dana")
        const row = panel.jobsNow().find(entry => entry.label === prompts.qa.name + "…")
        verify(row !== undefined, "a prompt that asks is listed with an ellipsis")
        row.act()
        const dialog = ItemsCalled.under(window.contentItem, "askingQuestion") || findChild(panel, "askingQuestion")
        verify(dialog !== null)
        tryVerify(() => dialog.opened, 5000)
        compare(dialog.title, prompts.qa.name)
        const field = findChild(dialog, "questionField")
        verify(!dialog.affirmative.enabled, "nothing typed, nothing to ask")
        field.text = "   "
        verify(!dialog.affirmative.enabled, "blanks are not a question")
        keyClick(Qt.Key_Return)
        verify(dialog.opened, "Return with blanks does nothing")
        field.text = "Did " + picture + " agree?"
        verify(dialog.affirmative.enabled)
        shoot(window, "question")
        shelf.answer(JSON.stringify({ answer: "Yes " + bold, citations: [{ quote: "I agree", at_ms: 1000 }] }))
        const before = asking()
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        answered(before)
        verify(shelf.lastAsked().indexOf("agree?") >= 0, "the question reached the model")
        tryVerify(() => allCalled(panel, "theAnswer").some(label => label.text === "Yes " + bold), 5000)
        compare(peer.requests, 0)
    }

    // A prompt named in markup: listed, and its question dialog titled, as typed; the window's AI
    // menu then shows it among the others.
    function test_a_prompt_named_in_markup_is_asked_as_typed() {
        const name = picture + bold
        verify(shelf.prompt(name, "qa", "qa", "{{transcript}} Answer: {{question}}") !== "")
        verify(shelf.reread())
        const window = readingPanel()
        const panel = window.panel
        conversation("Quin")
        let row
        tryVerify(() => (row = panel.jobsNow().find(entry => entry.label === name + "…")) !== undefined, 10000,
                  "the prompt is offered")
        row.act()
        const dialog = findChild(panel, "askingQuestion")
        tryVerify(() => dialog.opened, 5000)
        compare(dialog.title, name)
        compare(dialog.header.textFormat, Text.PlainText)
        shoot(window, "question-named-in-markup")
        dialog.reject()
        tryVerify(() => !dialog.visible, 5000)
        compare(peer.requests, 0)
    }

    // While the model has not answered: "Working on it…", faint, and only delete among the acts.
    function test_while_the_model_works_the_panel_says_so() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Rae")
        shelf.answerLater("Rae's summary.")
        const before = ask(panel, prompts.plain.name)
        tryVerify(() => shelf.asked() > before.asked, 20000, "the model was asked")
        tryVerify(() => artifacts.openId !== "" && artifacts.working, 10000, "the answer being made is open")
        const status = shown(panel, "answerStatus")
        compare(status.text, "Working on it…")
        compare(status.opacity, 0.6)
        verify(!findChild(window.acts.item, "copyAnswer").visible)
        verify(!findChild(window.acts.item, "saveAnswer").visible)
        verify(findChild(window.acts.item, "deleteAnswer").visible)
        verify(panel.entries.find(entry => entry.id === artifacts.openId).working)
        shoot(window, "answer-working")
        shelf.letGo()
        tryVerify(() => !artifacts.working && artifacts.content === "Rae's summary.", 20000, "then the answer")
        verify(!status.visible)
    }

    function test_a_failed_answer_shows_its_failure_and_only_delete() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Gil")
        shelf.refuse(500)
        answered(ask(panel, prompts.plain.name))
        verify(artifacts.failure !== "")
        const status = shown(panel, "answerStatus")
        compare(status.text, artifacts.failure)
        compare(String(status.color), String(Ink.bad(Material.Light)))
        verify(!findChild(window.acts.item, "copyAnswer").visible)
        verify(!findChild(window.acts.item, "saveAnswer").visible)
        verify(findChild(window.acts.item, "deleteAnswer").visible)
        compare(panel.wholeActs().map(entry => entry.label).indexOf("Copy this answer"), -1,
                "a failure offers no answer to copy")
        const row = panel.entries.find(entry => entry.id === artifacts.openId)
        verify(row.failed)
        shoot(window, "answer-failed")
    }

    // A service's failure says which model failed, what failed and what to look at: a key refused, a
    // page that is no model's answer, an answer in another shape than asked.
    function test_a_failed_answer_says_which_model_what_failed_and_what_to_check_data() {
        return [
            { tag: "a key refused", status: 401, body: "{\"error\":{\"message\":\"Incorrect API key provided.\"}}",
              wanted: "%1 did not answer: Incorrect API key provided. Check its address, its key and its model under Settings → Processing." },
            { tag: "not a model's answer", status: 200, body: "<html><body>Welcome</body></html>",
              wanted: "What came back from %1 was not a language model's answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1." },
            { tag: "another shape", answer: "Just a few words, no score.", shape: true,
              wanted: "%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing." },
        ]
    }
    function test_a_failed_answer_says_which_model_what_failed_and_what_to_check(data) {
        const window = readingPanel()
        const panel = window.panel
        conversation("Kit")
        if (data.answer !== undefined)
            shelf.answer(data.answer)
        else
            shelf.answerRaw(data.status, data.body)
        answered(ask(panel, data.shape ? prompts.score.name : prompts.plain.name))
        tryVerify(() => artifacts.failure !== "", 10000)
        compare(artifacts.failure, data.wanted.replace("%1", artifacts.madeBy))
        compare(shown(panel, "answerStatus").text, artifacts.failure)
    }

    function test_the_ai_menu_says_why_nothing_can_run() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Hal", "none")
        tryVerify(() => !transcript.available, 10000)
        compare(panel.jobsNow().length, 0, "no transcript, no prompts")
        compare(panel.jobsNote, "An answer needs a transcript of this conversation first.")
        conversation("Ivy", "running")
        tryVerify(() => transcript.available && !transcript.done, 10000)
        const rows = panel.jobsNow()
        verify(rows.length > 0, "the prompts are listed")
        verify(rows.every(row => !row.offered), "and cannot be pressed while the transcript is made")
        compare(panel.jobsNote, "This conversation is being transcribed now.")
        compare(panel.jobsTitle, "Processing")
    }

    // No language model switched on: the AI menu lists no prompt and says where to add a model.
    function test_without_a_language_model_the_ai_menu_says_where_to_add_one() {
        const window = readingPanel()
        const panel = window.panel
        verify(shelf.switchModel(modelId, false))
        try {
            verify(shelf.reread())
            tryCompare(artifacts, "refusal", "No language model is set up yet. Add one in Settings, under Processing.", 10000)
            // Without a transcript as well, the menu says both what comes first and where to add a model.
            conversation("Quin", "none")
            tryVerify(() => !transcript.available, 10000)
            compare(panel.jobsNote, "An answer needs a transcript of this conversation first. "
                    + "No language model is set up yet. Add one in Settings, under Processing.")
            conversation("Pia")
            compare(panel.jobsNow().length, 0)
            compare(panel.jobsNote, artifacts.refusal)
        } finally {
            verify(shelf.switchModel(modelId, true))
            verify(shelf.reread())
        }
        tryCompare(artifacts, "refusal", "", 10000)
        verify(panel.jobsNow().length > 0)
    }
}
