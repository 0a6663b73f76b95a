import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin

// Each shape of answer as the panel draws it, outside words as typed: red flags and their moments,
// a prompter's run, blank prose, and a panel made over an answer already open.
ProcessingCase {
    name: "ProcessingShapes"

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
}
