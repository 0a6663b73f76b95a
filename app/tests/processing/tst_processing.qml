import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import QtTest
import Tovalin

// The answer panel as the recordings window holds it, and the processing section in the settings
// body, over the program's own view models and wiring, a real store and a language model on 127.0.0.1.
TestCase {
    id: test
    name: "Processing"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    property var prompts: ({})
    property string modelId: ""

    // The window's side of the readable contract: glyphs and chosen set on load, the acts in a row
    // of their own.
    Component {
        id: readingWindow
        ApplicationWindow {
            readonly property var panel: loader.item
            readonly property alias acts: actsLoader
            width: 560
            height: 480
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Item { Layout.fillWidth: true }
                    Loader {
                        id: actsLoader
                        sourceComponent: loader.item ? loader.item.acts : null // qmllint disable type
                    }
                }
                Loader {
                    id: loader
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    source: uiRegistry.componentOfItem("processing.answers")
                    onLoaded: {
                        item.glyphs = Qt.binding(() => "qrc:/glyphs/regular")
                        item.chosen = true
                    }
                }
            }
        }
    }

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

    function initTestCase() {
        modelId = shelf.model("Loopback " + picture, bold, true, true)
        verify(modelId !== "")
        const shapes = [["flags", "red_flags", "Our flags"], ["list", "action_items", "Our actions"],
                        ["labels", "tags", "Our tags"], ["score", "score", "Our score"], ["rubric", "score", "Our rubric"],
                        ["qa", "qa", "Our question"], ["plain", "summary", "Our summary"], ["json", "custom", "Our raw"]]
        const made = {}
        for (const [shape, kind, name] of shapes) {
            const body = shape === "qa" ? "{{transcript}} Answer: {{question}}" : "{{transcript}}"
            made[shape] = { id: shelf.prompt(name, kind, shape, body), name: name }
            verify(made[shape].id !== "", shape)
        }
        prompts = made
        verify(shelf.reread())
        tryVerify(() => artifacts.refusal === "" && artifacts.choices.length >= shapes.length, 20000, "the prompts are offered")
    }

    // A test that stopped half way leaves no card open and no other language behind.
    function cleanup() {
        models.cancel()
        templates.cancel()
        automations.cancel()
        Qt.uiLanguage = "en"
    }

    function shoot(window, name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/processing-" + name + ".png")
    }

    function shown(where, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(where, name)) !== null && found.visible && found.width > 0, 5000,
                  name + " is shown")
        return found
    }

    function allCalled(where, name, found) {
        found = found || []
        if (!where)
            return found
        if (where.objectName === name && where.visible)
            found.push(where)
        const children = where.children || []
        for (let at = 0; at < children.length; ++at)
            allCalled(children[at], name, found)
        return found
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

    // A fresh conversation open in the library, its transcript read and the prompts offered.
    function conversation(who, transcriptState) {
        const id = shelf.keep(who, transcriptState || "done")
        verify(id !== "")
        recordings.open(id)
        verify(shelf.settle())
        if ((transcriptState || "done") === "done")
            tryVerify(() => transcript.available && transcript.done, 20000, "the transcript is read")
        return id
    }

    function readingPanel() {
        const window = createTemporaryObject(readingWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active && window.panel !== null, 5000, "the panel is up")
        return window
    }

    // Runs the prompt through the AI menu's row the panel offers; what stood before, for answered().
    function ask(panel, name) {
        const rows = panel.jobsNow()
        const row = rows.find(entry => entry.label === name || entry.label === name + "…")
        verify(row !== undefined, name + " is offered")
        verify(row.offered, name + " can be pressed")
        const before = asking()
        row.act()
        return before
    }

    // The questions the model has had and the answer open, taken just before a question is asked.
    function asking() {
        return { asked: shelf.asked(), open: artifacts.openId }
    }

    // The answer to the question asked after `before`, finished and open. The answer open before it
    // stays open until the new one comes back from the store, and may be finished itself.
    function answered(before) {
        tryVerify(() => shelf.asked() > before.asked, 20000, "the model was asked")
        verify(shelf.settle())
        tryVerify(() => artifacts.openId !== "" && artifacts.openId !== before.open && !artifacts.working, 20000,
                  "the answer is open: " + artifacts.openId + " " + artifacts.working + " " + artifacts.failure)
    }

    function test_each_shape_is_drawn_as_typed_and_fetches_nothing_data() {
        return [
            { tag: "flags", shape: "flags",
              reply: JSON.stringify({ flags: [
                  { code: "our_pressure", severity: "high", evidence: picture + " pay today " + bold, at_ms: 61000 },
                  { code: bold, severity: "low", evidence: "" }] }),
              shows: [["flagTitle", "our_pressure"], ["flagTitle", bold], ["flagEvidence", "“" + picture + " pay today " + bold + "”"],
                      ["flagMoment", "1:01"]] },
            { tag: "flags said nothing", shape: "flags", reply: JSON.stringify({ flags: [] }),
              shows: [["saidNothing", "The model raised no red flags in this conversation."]] },
            { tag: "list", shape: "list",
              reply: JSON.stringify({ items: [{ text: "Refund " + picture, owner: bold, due: "Friday" }, { text: "Call back" }] }),
              shows: [["actionText", "Refund " + picture], ["actionWho", bold + " · Friday"], ["actionText", "Call back"]] },
            { tag: "list said nothing", shape: "list", reply: JSON.stringify({ items: [] }),
              shows: [["saidNothing", "The model wrote nothing about this conversation."]] },
            { tag: "labels", shape: "labels", reply: JSON.stringify({ labels: [{ code: "our_billing" }, { code: bold }] }),
              shows: [["labelChip", "our_billing"], ["labelChip", bold]] },
            { tag: "score", shape: "score",
              reply: JSON.stringify({ score: 7, rationale: "Kind " + picture, evidence: [{ quote: bold, at_ms: 3000 }] }),
              shows: [["number", "7"], ["rationale", "Kind " + picture], ["quote", "“" + bold + "”"]] },
            { tag: "rubric", shape: "rubric",
              reply: JSON.stringify({ overall: 4, rationale: bold, criteria: [
                  { name: "Greeting " + picture, verdict: "pass", note: "" },
                  { name: "Close", verdict: "fail", note: bold }] }),
              shows: [["number", "4"], ["criterionName", "Greeting " + picture], ["criterionNote", bold]] },
            { tag: "plain", shape: "plain", reply: "Ada wants her money back. " + picture + " " + bold,
              shows: [["prose", "Ada wants her money back. " + picture + " " + bold]] },
                { tag: "json", shape: "json", reply: "{\"said\": \"" + bold + "\"}", shows: [] },
        ]
    }

    function test_each_shape_is_drawn_as_typed_and_fetches_nothing(data) {
        const window = readingPanel()
        const panel = window.panel
        conversation("Ada " + data.tag)
        shelf.answer(data.reply)
        answered(ask(panel, prompts[data.shape].name))
        compare(artifacts.failure, "")
        compare(artifacts.shape, data.shape)
        for (const [name, words] of data.shows) {
            tryVerify(() => allCalled(panel, name).some(label => label.text === words), 5000, name + " shows " + words)
            for (const label of allCalled(panel, name))
                compare(label.textFormat, Text.PlainText, name + " is plain text")
        }
        if (data.shape === "json") {
            const prose = shown(panel, "prose")
            compare(prose.font.family, "monospace")
            compare(prose.text, artifacts.content)
        }
        // The picker's row and the acts a chosen panel offers over a finished answer.
        const row = panel.entries.find(entry => entry.id === artifacts.openId)
        verify(row !== undefined)
        compare(row.glyph, "sparkle")
        verify(shown(window.acts.item, "copyAnswer").visible)
        verify(shown(window.acts.item, "saveAnswer").visible)
        verify(shown(window.acts.item, "deleteAnswer").visible)
        // The cost of a priced model stands at the foot; the maker is the picker's tip, as typed.
        compare(shown(panel, "answerCost").text, artifacts.provenance)
        verify(artifacts.provenance !== "")
        verify(panel.provenance.indexOf(picture) >= 0, panel.provenance)
        shoot(window, "answer-" + data.tag.replace(/ /g, "-"))
        compare(peer.requests, 0, "nothing was fetched")
    }

    function test_a_red_flag_with_a_moment_moves_the_playhead_and_plays_on_a_double_press() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Bob flags")
        shelf.report(95000)
        shelf.answer(JSON.stringify({ flags: [{ code: "pressure", severity: "medium", evidence: "now", at_ms: 42000 },
                                              { code: "rude", severity: "low", evidence: "no time" }] }))
        answered(ask(panel, prompts.flags.name))
        let flags = []
        tryVerify(() => (flags = allCalled(panel, "redFlag")).length === 2, 5000)
        const timed = flags.find(flag => flag.modelData.code === "pressure")
        const untimed = flags.find(flag => flag.modelData.code === "rude")
        verify(timed.press.enabled)
        verify(!untimed.press.enabled, "a flag tied to no moment cannot be pressed")
        compare(allCalled(untimed, "flagMoment").length, 0, "and shows no time")
        shelf.forgetThePlayer()
        mouseClick(laidOut(timed))
        tryVerify(() => shelf.player.indexOf("seek 42000") >= 0, 5000, "the playhead goes to the flag")
        compare(recordings.positionMs, 42000)
        compare(shelf.player.indexOf("play"), -1, "a single press only moves the playhead")
        shelf.forgetThePlayer()
        mouseDoubleClickSequence(timed)
        tryVerify(() => shelf.player.indexOf("play") >= 0, 5000, "a double press plays")
        verify(shelf.player.indexOf("seek 42000") >= 0, "from there")
        // Nothing happens on a flag tied to no moment.
        shelf.forgetThePlayer()
        mouseClick(untimed)
        mouseDoubleClickSequence(untimed)
        wait(0)
        compare(shelf.player.length, 0)
    }

    // A prompter's run lists what it suggested and when; a moment or a citation tied to no moment
    // cannot be pressed, the moment standing at 0:00 and the citation showing no time.
    function test_a_prompters_run_and_entries_tied_to_no_moment() {
        const window = readingPanel()
        const panel = window.panel
        const recording = shelf.keep("Uma " + bold, "done")
        verify(recording !== "")
        const run = shelf.prompterRun(recording, JSON.stringify({ moments: [{ at_ms: 65000, text: "Offer " + picture },
                                                                            { text: bold }] }))
        verify(run !== "")
        recordings.open(recording)
        verify(shelf.settle())
        tryVerify(() => panel.entries.some(entry => entry.id === run), 10000, "the run is among the answers")
        panel.open(run)
        tryCompare(artifacts, "shape", "moments")
        let moments = []
        tryVerify(() => (moments = allCalled(panel, "moment")).length === 2, 5000)
        const part = (item, name) => allCalled(item, name)[0]
        compare(moments.map(moment => part(moment, "momentText").text), ["Offer " + picture, bold])
        compare(moments.map(moment => part(moment, "momentAt").text), ["1:05", "0:00"])
        for (const moment of moments)
            compare(part(moment, "momentText").textFormat, Text.PlainText)
        verify(moments[0].press.enabled)
        verify(!moments[1].press.enabled, "a moment tied to no moment cannot be pressed")
        shoot(window, "answer-moments")
        shelf.report(95000)
        shelf.forgetThePlayer()
        mouseClick(laidOut(moments[0]))
        tryVerify(() => shelf.player.indexOf("seek 65000") >= 0, 5000, "a press moves the playhead: " + shelf.player)
        compare(shelf.player.indexOf("play"), -1, "and plays nothing")
        shelf.forgetThePlayer()
        mouseDoubleClickSequence(moments[0])
        tryVerify(() => shelf.player.indexOf("play") >= 0, 5000, "a double press plays: " + shelf.player)
        verify(shelf.player.indexOf("seek 65000") >= 0, "from the moment: " + shelf.player)

        shelf.answer(JSON.stringify({ answer: "Yes.", citations: [{ quote: "I agree", at_ms: 1000 }, { quote: picture }] }))
        const before = asking()
        artifacts.run(prompts.qa.id, "Did they agree?")
        answered(before)
        let citations = []
        tryVerify(() => (citations = allCalled(panel, "citation")).length === 2, 5000)
        verify(citations[0].press.enabled)
        compare(part(citations[0], "citationAt").text, "0:01")
        verify(!citations[1].press.enabled, "a citation tied to no moment cannot be pressed")
        compare(allCalled(citations[1], "citationAt").length, 0, "and shows no time")
        compare(part(citations[1], "quote").text, "“" + picture + "”")
        compare(peer.requests, 0)
    }

    // Prose of nothing but blanks reads as the sentence that the model wrote nothing, never as an
    // empty panel; it can still be copied, saved and deleted.
    function test_blank_prose_says_the_model_wrote_nothing() {
        const window = readingPanel()
        const panel = window.panel
        const recording = shelf.keep("Vic", "done")
        const blank = shelf.keptProse(recording, "  \n ")
        verify(blank !== "")
        recordings.open(recording)
        verify(shelf.settle())
        tryVerify(() => panel.entries.some(entry => entry.id === blank), 10000, "the answer is listed")
        panel.open(blank)
        tryCompare(artifacts, "openId", blank)
        compare(shown(panel, "saidNothing").text, "The model wrote nothing about this conversation.")
        compare(allCalled(panel, "prose").length, 0, "no empty prose is drawn")
        verify(shown(window.acts.item, "copyAnswer").visible && shown(window.acts.item, "saveAnswer").visible)
        shoot(window, "answer-blank-prose")
    }

    // High: title and word in the bad colour; medium: only the word, in the warning colour; low: the
    // word faint.
    function test_a_red_flags_severity_colours_its_title_and_word() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Nia")
        shelf.answer(JSON.stringify({ flags: [{ code: "our_high", severity: "high", evidence: "a" },
                                              { code: "our_medium", severity: "medium", evidence: "b" },
                                              { code: "our_low", severity: "low", evidence: "c" }] }))
        answered(ask(panel, prompts.flags.name))
        let flags = []
        tryVerify(() => (flags = allCalled(panel, "redFlag")).length === 3, 5000)
        const ink = String(panel.Material.foreground)
        const bad = String(Ink.bad(Material.Light))
        const warn = String(Ink.warn(Material.Light))
        const wanted = { high: [bad, bad, 1.0], medium: [ink, warn, 1.0], low: [ink, ink, 0.6] }
        for (const flag of flags) {
            const [title, word, strength] = wanted[flag.severity]
            const titleLabel = allCalled(flag, "flagTitle")[0]
            const wordLabel = allCalled(flag, "flagSeverity")[0]
            compare(String(titleLabel.color), title, flag.severity + ": the title")
            compare(String(wordLabel.color), word, flag.severity + ": the word")
            compare(wordLabel.opacity, strength, flag.severity + ": the word's strength")
            compare(wordLabel.text, artifacts.severityText(flag.severity))
            verify(wordLabel.text !== "", "the word is said")
        }
        shoot(window, "answer-severities")
    }

    // A panel made after its answer was opened, when the announcement has gone by, draws it at once.
    function test_a_panel_made_over_an_open_answer_draws_it_at_once() {
        const first = readingPanel()
        conversation("Oto")
        shelf.answer(JSON.stringify({ items: [{ text: "Send the " + bold, owner: "Oto" }] }))
        answered(ask(first.panel, prompts.list.name))
        const later = createTemporaryObject(readingWindow, null)
        verify(later.panel !== null)
        verify(later.panel.answer !== null, "read when the panel was made")
        compare(later.panel.answer.items[0].text, "Send the " + bold)
        tryVerify(() => allCalled(later.panel, "actionText").some(label => label.text === "Send the " + bold), 5000)
    }

    // No language model switched on: the AI menu lists no prompt and says where to add a model.
    function test_without_a_language_model_the_ai_menu_says_where_to_add_one() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Pia")
        verify(shelf.switchModel(modelId, false))
        try {
            verify(shelf.reread())
            tryCompare(artifacts, "refusal", "No language model is set up yet. Add one in Settings, under Processing.", 10000)
            compare(panel.jobsNow().length, 0)
            compare(panel.jobsNote, artifacts.refusal)
        } finally {
            verify(shelf.switchModel(modelId, true))
            verify(shelf.reread())
        }
        tryCompare(artifacts, "refusal", "", 10000)
        verify(panel.jobsNow().length > 0)
    }

    // A row just made has no width until its layout is polished: a press there would hit nothing.
    function laidOut(item) {
        tryVerify(() => item.width > 10 && item.height > 10, 5000, item.objectName + " is laid out")
        return item
    }

    // The menu a right press over that item opens, read off the row menu laid over it.
    function menuOver(item) {
        const rowMenu = (function find(where) {
            if (where.menu !== undefined && where.extra !== undefined)
                return where
            for (let at = 0; at < where.children.length; ++at) {
                const found = find(where.children[at])
                if (found)
                    return found
            }
            return null
        })(item)
        verify(rowMenu !== null, "a right-button menu lies over " + item.objectName)
        mouseClick(laidOut(item), 10, 10, Qt.RightButton)
        return rowMenu.menu
    }

    function entriesOf(menu) {
        const labels = []
        for (let at = 0; at < menu.count; ++at)
            labels.push(menu.itemAt(at).text)
        return labels
    }

    function test_the_right_button_copies_a_line_the_answer_or_the_exchange_and_the_acts_copy_the_answer() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Kim")
        shelf.answer(JSON.stringify({ flags: [{ code: "our_pressure", severity: "high", evidence: "pay now " + bold, at_ms: 5000 },
                                              { code: "our_rude", severity: "medium", evidence: "" }] }))
        answered(ask(panel, prompts.flags.name))
        let flags = []
        tryVerify(() => (flags = allCalled(panel, "redFlag")).length === 2, 5000)
        const menu = menuOver(flags[1])
        tryVerify(() => menu.opened, 5000, "the menu opens")
        const wanted = ["Copy this line", "Copy this answer"].concat(artifacts.exchangeKept ? ["Copy the exchange with the model"] : [])
        compare(entriesOf(menu), wanted)
        shoot(window, "answer-row-menu")
        shelf.clearTheClipboard()
        menu.itemAt(0).triggered()
        tryVerify(() => shelf.clipboardText() === artifacts.entryAsText(1), 5000, "the line is copied")
        verify(shelf.clipboardText() !== "" && shelf.clipboardText() !== artifacts.entryAsText(0), "the line under the pointer")
        menu.close()
        // The act copies the whole answer, as the menu's second entry does.
        shelf.clearTheClipboard()
        mouseClick(shown(window.acts.item, "copyAnswer"))
        compare(shelf.clipboardText(), artifacts.openAsText())
        verify(shelf.clipboardText().indexOf("pay now " + bold) >= 0)
        // Under a short answer the space below still answers the right button, with the whole-answer entries.
        const below = menuOver(shown(panel, "theSpaceBelow"))
        tryVerify(() => below.opened, 5000)
        compare(entriesOf(below), wanted.slice(1))
        below.close()
        // A rubric's verdicts share one column, as wide as the widest word and never under 48.
        shelf.answer(JSON.stringify({ overall: 3, criteria: [{ name: "A", verdict: "pass" }, { name: "B", verdict: "fail" },
                                                             { name: "C", verdict: "weak" }] }))
        answered(ask(panel, prompts.rubric.name))
        let verdicts = []
        tryVerify(() => (verdicts = allCalled(panel, "verdict")).length === 3, 5000)
        verify(panel.verdictRoom >= 48)
        for (const verdict of verdicts) {
            compare(verdict.width, panel.verdictRoom)
            verify(verdict.implicitWidth <= panel.verdictRoom)
        }
        const names = allCalled(panel, "criterionName").map(name => name.mapToItem(panel, 0, 0).x)
        compare(names.length, 3)
        verify(names.every(x => x === names[0]), "every criterion starts at the same place")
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
        shelf.answer("Lou's summary " + picture)
        const before = asking()
        job.act()
        answered(before)
        // The answer's row in the picker, its acts in the window's row, its words shown.
        const picker = findChild(window.slot, "whatPicker")
        tryVerify(() => picker.visible && picker.currentIndex >= 0
                  && window.slot.pickerRows[picker.currentIndex].id === artifacts.openId, 5000, "the picker names the answer")
        verify(shown(findChild(window.slot, "readableActs"), "copyAnswer").visible)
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

    function test_deleting_takes_the_answer_asked_about_even_when_another_opened_meanwhile() {
        const window = readingPanel()
        const panel = window.panel
        const recording = conversation("Eve")
        shelf.answer("Keep me.")
        answered(ask(panel, prompts.plain.name))
        const kept = artifacts.openId
        shelf.answer("Delete me " + bold)
        answered(ask(panel, prompts.plain.name))
        const going = artifacts.openId
        verify(going !== kept)
        mouseClick(shown(window.acts.item, "deleteAnswer"))
        const dialog = findChild(panel, "removeArtefactDialog")
        tryVerify(() => dialog.opened, 5000)
        verify(dialog.label !== "" && dialog.label === artifacts.openName(), "the dialog names the answer")
        shoot(window, "delete-question")
        // Another answer opens while the question stands.
        artifacts.open(kept)
        compare(artifacts.openId, kept)
        dialog.accept()
        verify(shelf.settle())
        tryVerify(() => shelf.answersOf(recording).indexOf(going) < 0, 10000, "the answer asked about is gone")
        verify(shelf.answersOf(recording).indexOf(kept) >= 0, "the one open at acceptance stays")
    }

    function test_a_save_writes_the_answer_or_says_it_wrote_nothing() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Finn")
        shelf.answer("Finn's summary " + bold)
        answered(ask(panel, prompts.plain.name))
        const proposed = artifacts.exportFileIn("file://" + shelf.savingFolder)
        verify(String(proposed).indexOf(shelf.savingFolder) >= 0)
        const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: \"saved\" }", test)
        spy.target = artifacts
        // Written where the dialog answered.
        artifacts.saveTo(proposed)
        tryCompare(spy, "count", 1)
        verify(spy.signalArguments[0][1])
        verify(shelf.readText(spy.signalArguments[0][0]).indexOf("Finn's summary " + bold) >= 0)
        compare(panel.notices.length, 0)
        // A folder that is not there.
        artifacts.saveTo("file://" + shelf.savingFolder + "/missing/answer.txt")
        tryCompare(spy, "count", 2)
        verify(!spy.signalArguments[1][1])
        tryCompare(panel.notices, "length", 1)
        compare(panel.notices[0].kind, "failure")
        compare(panel.notices[0].text, "Nothing was written to " + shelf.savingFolder + "/missing/answer.txt.")
        // Not a file on this computer.
        artifacts.saveTo("http://127.0.0.1:" + peer.port + "/answer.txt")
        tryCompare(spy, "count", 3)
        compare(panel.notices[0].text, "Nothing was written: the answer can only be saved to a file on this computer.")
        compare(peer.requests, 0)
        // The next answer opened clears the line.
        artifacts.open("")
        compare(panel.notices.length, 0)
    }

    // Save as…, as a person uses it: the first dialog opens in the documents folder on the answer's own
    // name, a name is typed into Qt's own dialog (a "#" and a "%" in it), and the answer is written there.
    function test_save_as_writes_the_answer_under_the_name_typed_in_the_dialog() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Gus")
        shelf.answer("Gus's summary " + bold)
        answered(ask(panel, prompts.plain.name))
        mouseClick(shown(window.acts.item, "saveAnswer"))
        const dialog = findChild(panel, "savingAnswer")
        tryVerify(() => dialog.visible, 10000, "the dialog opens")
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()), "the documents folder first")
        verify(String(dialog.selectedFile).endsWith(".txt"), String(dialog.selectedFile))
        shoot(window, "answer-saving")
        dialog.currentFolder = "file://" + shelf.savingFolder
        const field = found(window.Overlay.overlay, item => item.objectName === "fileNameTextField")
        verify(field, "the dialog's own name field")
        field.visible ? mouseClick(field) : field.forceActiveFocus()
        field.selectAll()
        field.remove(0, field.text.length)
        for (const letter of "Gus #2 50% answer.txt")
            field.insert(field.cursorPosition, letter)
        field.editingFinished()
        const buttons = found(window.Overlay.overlay, item => typeof item.standardButton === "function"
                                                             && item.standardButtons !== undefined)
        verify(buttons, "the dialog's buttons")
        // Qt's own dialog names its affirmative Open, whatever its words.
        mouseClick(buttons.standardButton(Dialog.Open) || buttons.standardButton(Dialog.Save))
        const target = shelf.savingFolder + "/Gus #2 50% answer.txt"
        tryVerify(() => shelf.readText(target).indexOf("Gus's summary " + bold) >= 0, 20000,
                  "the answer is written under the name typed")
        compare(panel.notices.length, 0, "and nothing is said against it")
        // The next time, the folder last used.
        mouseClick(shown(window.acts.item, "saveAnswer"))
        tryVerify(() => dialog.visible, 10000)
        compare(String(dialog.currentFolder), "file://" + shelf.savingFolder)
        dialog.reject()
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

    function test_the_ai_menu_says_why_nothing_can_run() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Hal", "none")
        tryVerify(() => !transcript.available, 10000)
        compare(panel.jobsNow().length, 0, "no transcript, no prompts")
        compare(panel.jobsNote, "")
        conversation("Ivy", "running")
        tryVerify(() => transcript.available && !transcript.done, 10000)
        const rows = panel.jobsNow()
        verify(rows.length > 0, "the prompts are listed")
        verify(rows.every(row => !row.offered), "and cannot be pressed while the transcript is made")
        compare(panel.jobsNote, "This conversation is being transcribed now.")
        compare(panel.jobsTitle, "Processing")
    }

    // The section in the settings body.

    function processingShown() {
        const window = createTemporaryObject(bodyWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        window.body.section = "processing"
        const section = shown(window.body, "processingSection")
        return { window: window, section: section }
    }

    // The settings page scrolled so the item stands in the window, where a press can reach it.
    function inSight(window, item) {
        // Asked again until it holds still in sight: a card that just closed still moves the page.
        const flick = window.body.scroller.contentItem
        let last = -1
        tryVerify(() => {
            const at = item.mapToItem(window.contentItem, 0, 0)
            const still = at.y === last && !flick.moving
            last = at.y
            // An item taller than the window is in sight from its top.
            if (at.y < 0 || at.y + Math.min(item.height, window.height / 2) > window.height)
                window.body.scrollTo(item)
            else if (still)
                return true
            return false
        }, 10000, item.objectName + " in sight")
    }

    function test_the_lists_show_names_as_typed_in_their_order() {
        const second = shelf.model(bold + " spare", "", false, false)
        verify(second !== "")
        const changedPrompt = shelf.changeAShippedPrompt()
        verify(changedPrompt !== "")
        verify(shelf.reread())
        const shown_ = processingShown()
        const section = shown_.section
        tryVerify(() => allCalled(section, "modelEntry").length === models.rows.length && models.rows.length === 2, 10000)
        const names = allCalled(section, "modelName").map(label => label.text)
        verify(names.indexOf("Loopback " + picture) >= 0, names)
        verify(names.indexOf(bold + " spare") >= 0, names)
        const wheres = allCalled(section, "modelWhere").map(label => label.text)
        verify(wheres.indexOf(bold + " · " + shelf.modelAddress) >= 0, wheres)
        verify(wheres.indexOf(shelf.modelAddress) >= 0, "a model with no model name shows its address alone")
        compare(allCalled(section, "modelDefault").length, 1)
        compare(allCalled(section, "modelOff").length, 1)
        for (const name of ["modelName", "modelWhere", "templateName", "automationName", "automationSentence"]) {
            for (const label of allCalled(section, name))
                compare(label.textFormat, Text.PlainText, name)
        }
        // Only a prompt the program came with whose words were changed says so.
        const changed = allCalled(section, "templateChanged")
        compare(changed.length, 1)
        compare(findChild(changed[0].parent, "templateName").text, changedPrompt)
        // Prompts in their order, the first one's up and the last one's down dimmed.
        const prompts_ = allCalled(section, "templateEntry")
        compare(prompts_.length, templates.rows.length)
        verify(!findChild(prompts_[0], "templateUp").enabled)
        verify(findChild(prompts_[0], "templateDown").enabled)
        verify(!findChild(prompts_[prompts_.length - 1], "templateDown").enabled)
        const rules = allCalled(section, "automationEntry")
        compare(rules.length, automations.rows.length)
        verify(rules.length > 0, "the rules the program came with")
        verify(!findChild(rules[0], "automationUp").enabled)
        verify(!findChild(rules[rules.length - 1], "automationDown").enabled)
        // A second Add stands under a list taller than the window less 140, and only there.
        const room = shown_.window.body.scroller.height - 140
        const promptList = findChild(section, "templatesColumn")
        const modelList = findChild(section, "modelsColumn")
        verify(promptList.implicitHeight > room, "the prompts make a long list")
        verify(modelList.implicitHeight < room, "the models a short one")
        verify(findChild(section, "addPromptBelow").visible)
        verify(!findChild(section, "addModelBelow").visible)
        shoot(shown_.window, "settings")
        compare(peer.requests, 0)
    }

    function test_ordering_and_ticking_reach_the_store() {
        const shown_ = processingShown()
        const section = shown_.section
        tryVerify(() => allCalled(section, "templateEntry").length === templates.rows.length && templates.rows.length > 1, 10000)
        const first = templates.rows[0].id
        const second = templates.rows[1].id
        inSight(shown_.window, allCalled(section, "templateEntry")[0])
        mouseClick(findChild(allCalled(section, "templateEntry")[0], "templateDown"))
        tryVerify(() => templates.rows[0].id === second && templates.rows[1].id === first, 10000, "moved down")
        verify(shelf.settle())
        const stored = shelf.storedPrompts()
        verify(stored.indexOf(second) < stored.indexOf(first), "in that order in the store")
        inSight(shown_.window, allCalled(section, "templateEntry")[1])
        mouseClick(findChild(allCalled(section, "templateEntry")[1], "templateUp"))
        tryVerify(() => templates.rows[0].id === first, 10000, "and back")

        tryVerify(() => allCalled(section, "automationEntry").length === automations.rows.length && automations.count > 0, 10000)
        const rule = automations.rows[0]
        const entry = allCalled(section, "automationEntry")[0]
        const tick = findChild(entry, "automationTick")
        compare(tick.checked, rule.enabled)
        inSight(shown_.window, entry)
        mouseClick(tick)
        tryVerify(() => automations.rows[0].enabled === !rule.enabled, 10000, "switched at once")
        verify(!automations.editing, "with no card opened")
        verify(shelf.settle())
        const kept = shelf.storedRules().find(each => each.id === rule.id)
        compare(kept.enabled, !rule.enabled)
        const name = findChild(allCalled(section, "automationEntry")[0], "automationName")
        tryCompare(name, "opacity", rule.enabled ? 0.5 : 1.0)
        inSight(shown_.window, allCalled(section, "automationEntry")[0])
        mouseClick(findChild(allCalled(section, "automationEntry")[0], "automationTick"))
        tryVerify(() => automations.rows[0].enabled === rule.enabled, 10000, "and back")
    }

    function test_add_and_a_row_open_their_cards_and_restore_hides_while_a_prompt_or_rule_is_edited() {
        const shown_ = processingShown()
        const section = shown_.section
        const add = shown(section, "theWayIn")
        const restore = shown(section, "restoreDefaults")
        mouseClick(add)
        tryVerify(() => models.editing && models.editingId === "", 5000)
        verify(!add.visible, "the Add beside the heading goes while a card is open")
        const card = findChild(section, "newModelCard")
        tryVerify(() => card.item !== null && card.height > 0, 5000, "the model's card stands at the end of the list")
        verify(restore.visible, "a model's card leaves Restore defaults")
        shoot(shown_.window, "settings-new-model")
        models.cancel()
        tryVerify(() => !models.editing && add.visible, 5000)
        // A row pressed opens its card under it; pressed again, closes it.
        const row = findChild(allCalled(section, "modelEntry")[0], "modelRow")
        inSight(shown_.window, row)
        mouseClick(row)
        tryVerify(() => models.editing && models.editingId !== "" && row.highlighted, 5000)
        mouseClick(row)
        tryVerify(() => !models.editing, 5000)

        inSight(shown_.window, shown(section, "addPrompt"))
        mouseClick(shown(section, "addPrompt"))
        tryVerify(() => templates.editing && templates.editingId === "", 5000)
        verify(!restore.visible, "Restore defaults goes while a prompt is edited")
        const promptCard = findChild(section, "newPromptCard")
        tryVerify(() => promptCard.item !== null && promptCard.height > 0, 5000, "the prompt's card stands at the end")
        inSight(shown_.window, promptCard)
        shoot(shown_.window, "settings-new-prompt")
        templates.cancel()
        tryVerify(() => !templates.editing && restore.visible, 5000)
        // A prompt's row opens its card under it.
        const promptEntry = allCalled(section, "templateEntry")[0]
        inSight(shown_.window, promptEntry)
        mouseClick(findChild(promptEntry, "templateRow"))
        tryVerify(() => templates.editing && templates.editingId === promptEntry.modelData.id, 5000)
        tryVerify(() => promptEntry.implicitHeight > findChild(promptEntry, "templateRow").height + 40, 5000,
                  "its card stands under it")
        mouseClick(findChild(promptEntry, "templateRow"))
        tryVerify(() => !templates.editing, 5000)

        inSight(shown_.window, shown(section, "addRule"))
        mouseClick(shown(section, "addRule"))
        tryVerify(() => automations.editing && automations.editingId === "", 5000)
        verify(!restore.visible, "and while a rule is")
        const ruleCard = findChild(section, "newRuleCard")
        tryVerify(() => ruleCard.item !== null && ruleCard.height > 0, 5000, "the rule's card stands at the end")
        inSight(shown_.window, ruleCard)
        shoot(shown_.window, "settings-new-rule")
        automations.cancel()
        tryVerify(() => !automations.editing && restore.visible, 5000)

        // Restore defaults asks the settings window's own question first.
        inSight(shown_.window, restore)
        verify(restore.enabled)
        mouseClick(restore)
        const question = shown_.window.body.restoreEverything
        tryVerify(() => question.opened, 5000)
        shoot(shown_.window, "settings-restore-question")
        question.reject()
        tryVerify(() => !question.visible, 5000)
    }

    function test_limits_are_read_in_the_interface_language_when_the_field_is_left_data() {
        return [
            { tag: "comma under German", language: "de", field: "moneyLimit", typed: "12,5", refused: false, micros: 12500000, shows: "12.5" },
            { tag: "point under German", language: "de", field: "moneyLimit", typed: "3.75", refused: false, micros: 3750000, shows: "3.75" },
            { tag: "comma under English", language: "en", field: "moneyLimit", typed: "12,5", refused: true },
            { tag: "words", language: "de", field: "moneyLimit", typed: "zwölf", refused: true },
            { tag: "zero is no empty", language: "de", field: "moneyLimit", typed: "0", refused: true },
            { tag: "empty is no limit", language: "de", field: "moneyLimit", typed: "", refused: false, micros: 0, shows: "" },
            { tag: "tokens with German thousands", language: "de", field: "tokenLimit", typed: "250.000", refused: false, tokens: 250000, shows: "250000" },
            { tag: "tokens in words", language: "en", field: "tokenLimit", typed: "lots", refused: true },
            { tag: "no token limit", language: "en", field: "tokenLimit", typed: "", refused: false, tokens: 0, shows: "" },
        ]
    }

    function test_limits_are_read_in_the_interface_language_when_the_field_is_left(data) {
        const shown_ = processingShown()
        const section = shown_.section
        const limit = findChild(section, data.field)
        const field = findChild(limit, data.field + "Field")
        const refusal = findChild(limit, data.field + "Refusal")
        // A limit that stands before, so a refusal can be seen to keep it.
        verify(settings.typeMonthlyCeiling("7", "en"))
        verify(settings.typeMonthlyTokenCeiling("900", "en"))
        const before = shelf.storedPipeline()
        Qt.uiLanguage = data.language
        field.forceActiveFocus()
        field.selectAll()
        if (data.typed === "")
            keyClick(Qt.Key_Delete)
        else
            keyClick(data.typed[0])
        // A key is not a limit: nothing changes until the field is left.
        compare(shelf.storedPipeline().stores, before.stores, "nothing is stored per key")
        field.text = data.typed
        keyClick(Qt.Key_Return)
        compare(refusal.visible, data.refused)
        const after = shelf.storedPipeline()
        if (data.refused) {
            compare(after.micros, before.micros)
            compare(after.tokens, before.tokens)
            compare(field.text, data.typed, "what was typed stays to be mended")
            verify(refusal.text.indexOf(data.typed) >= 0)
            compare(String(refusal.color), String(Ink.bad(Material.Light)))
            inSight(shown_.window, limit)
            shoot(shown_.window, "limit-refused")
        } else if (data.micros !== undefined) {
            compare(after.micros, data.micros)
            compare(settings.monthlyCeiling, data.shows)
            compare(field.text, data.shows)
        } else {
            compare(after.tokens, data.tokens)
            compare(settings.monthlyTokenCeiling, data.shows)
            compare(field.text, data.shows)
        }
        Qt.uiLanguage = "en"
    }

    function test_a_limit_reached_turns_the_month_line_bad() {
        const window = readingPanel()
        const panel = window.panel
        verify(settings.typeMonthlyCeiling("", "en"))
        verify(settings.typeMonthlyTokenCeiling("10", "en"))
        conversation("Jon")
        shelf.answer("Seventeen tokens.")
        answered(ask(panel, prompts.plain.name))
        window.close()
        // The spending is read again as the settings are applied.
        verify(settings.typeMonthlyTokenCeiling("11", "en"))
        verify(shelf.settle())
        const shown_ = processingShown()
        const line = shown(shown_.section, "monthSoFar")
        tryVerify(() => settings.processingPaused, 10000, "the limit is reached")
        tryCompare(line, "opacity", 1.0)
        compare(String(line.color), String(Ink.bad(Material.Light)))
        inSight(shown_.window, line)
        shoot(shown_.window, "settings-limit-reached")
        verify(settings.typeMonthlyTokenCeiling("", "en"))
        tryVerify(() => !settings.processingPaused, 10000)
        tryCompare(line, "opacity", 0.6)
    }
}
