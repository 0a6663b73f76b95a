import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The reading panel in the recordings window as the two interface libraries contribute them, over the
// program's wiring: a conversation is transcribed by a speech service on 127.0.0.1, read line by line
// while the telephone plays it, saved as subtitles and read back; outside words are shown as typed.
TestCase {
    id: test
    name: "Reading"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    property var window: null
    property var body: null

    // The conversation's lines as the speech service answers them: the near side on channel 0.
    readonly property var conversationLines: [
        { channel: 0, speaker: 0, atMs: 100, text: "Good morning, this is Ada speaking." },
        { channel: 1, speaker: 0, atMs: 1100, text: "Morning Ada & co, <b>x</b> here." },
        { channel: 0, speaker: 0, atMs: 2100, text: "I am calling about the order." },
        { channel: 1, speaker: picture, atMs: 3100, text: picture + " was sent on Monday." },
        { channel: 0, speaker: 0, atMs: 4100, text: "Then it should arrive soon." },
        { channel: 1, speaker: bold, atMs: 5100, text: "Yes, by Friday at the latest." }
    ]

    Component {
        id: holder
        ApplicationWindow {
            property alias loader: loader
            width: 900
            height: 1000
            visible: true
            Material.accent: Material.Teal
            Loader {
                id: loader
                anchors.fill: parent
                source: uiRegistry.componentOfWindow("recordings")
            }
        }
    }

    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children || []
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

    function allNamed(root, name, found) {
        if (!root)
            return found
        if (root.objectName === name)
            found.push(root)
        const children = root.children || []
        for (let i = 0; i < children.length; ++i)
            allNamed(children[i], name, found)
        return found
    }

    function shoot(file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function stateOfTheTranscript() {
        return JSON.stringify({ working: transcript.working, failure: transcript.failure, notice: transcript.notice,
                                choices: transcript.choices, asked: shelf.asked() })
    }

    function init() {
        recordings.stop()
        window = null
        body = null
        verify(shelf.clear(), "an empty profile")
    }

    // The window with the conversation open and the panel loaded.
    function opened(recordingId) {
        window = createTemporaryObject(holder, test)
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the body was built")
        body = window.loader.item
        body.glyphs = settings.glyphSet
        body.onScreen = true
        window.requestActivate()
        tryVerify(() => shelf.hasTheKeyboard(window), 10000, "the window has the keyboard")
        recordings.open(recordingId)
        tryCompare(recordings, "openId", recordingId)
        tryVerify(() => panel() !== null, 10000, "the reading panel loaded")
        return panel()
    }

    function panel() {
        return body ? named(body, "readingPanel") : null
    }

    function find(root, holds) {
        if (!root)
            return null
        if (holds(root))
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], holds)
            if (found)
                return found
        }
        return null
    }

    // The program's save dialog, as a person uses it: into the folder, looked at, the name typed and
    // the verb pressed.
    function typeIntoTheDialog(dialog, folder, name) {
        tryVerify(() => dialog.visible, 10000, "the dialog opened")
        const path = String(folder).replace("file://", "")
        verify(fileDialogs.makeFolder(path + "/Earlier"))
        verify(fileDialogs.goTo(path), "into " + path)
        const seen = fileDialogs.seen(screenshots + "/reading-saving.png")
        verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
        compare(seen.verb, "Save")
        verify(fileDialogs.answer(name))
        tryVerify(() => !dialog.visible, 10000, "the dialog went")
    }

    // One of the panel's acts in the window's toolbar.
    function act(name) {
        return named(named(body, "readableActs"), name)
    }

    function turns() {
        return allNamed(named(panel(), "turns"), "turn", [])
    }

    function turnAt(index) {
        for (const turn of turns()) {
            if (turn.index === index)
                return turn
        }
        return null
    }

    // A conversation with one recogniser, transcribed through the panel's Transcribe.
    function transcribed(party) {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        tryVerify(() => providers.usable.length === 1, 5000, "one recogniser")
        const id = shelf.keep(party, 8)
        verify(id !== "")
        const reading = opened(id)
        const first = named(body, "firstAsk")
        verify(first !== null, "Transcribe stands where the picker would")
        tryVerify(() => first.enabled, 5000, "there is sound to send")
        // Pressed where it is drawn, once the layout has placed it.
        frames.waitForNext(window.contentItem)
        shelf.answer(conversationLines)
        mouseClick(first)
        tryVerify(() => transcript.available && transcript.done, 60000, "the transcript came back: " + stateOfTheTranscript())
        compare(transcript.count, conversationLines.length)
        tryVerify(() => turns().length === conversationLines.length, 5000, "every line is drawn")
        frames.waitForNext(window.contentItem)
        return { id: id, reading: reading }
    }

    function test_spoken_lights_a_span_of_the_text_as_written_data() {
        return [
            { tag: "nothing lit", line: { text: "a < b & c", wordAt: [0, 4], wordTo: [1, 5] }, lit: -1,
              wanted: "a &lt; b &amp; c" },
            { tag: "after an ampersand", line: { text: "Ada & <b>x</b> here", wordAt: [0, 6, 15], wordTo: [3, 14, 19] },
              lit: 2, wanted: "Ada &amp; &lt;b&gt;x&lt;/b&gt; <font color=\"#ff0000\">here</font>" },
            { tag: "a tag as a word", line: { text: "Ada & <b>x</b> here", wordAt: [0, 6, 15], wordTo: [3, 14, 19] },
              lit: 1, wanted: "Ada &amp; <font color=\"#ff0000\">&lt;b&gt;x&lt;/b&gt;</font> here" },
            { tag: "a word not found", line: { text: "one two", wordAt: [0, -1], wordTo: [3, -1] }, lit: 1,
              wanted: "one two" },
            { tag: "past the words", line: { text: "one two", wordAt: [0], wordTo: [3] }, lit: 4, wanted: "one two" },
            { tag: "no word times", line: { text: "one & two" }, lit: 0, wanted: "one &amp; two" },
            { tag: "an empty span", line: { text: "one two", wordAt: [4], wordTo: [4] }, lit: 0, wanted: "one two" }
        ]
    }

    function test_spoken_lights_a_span_of_the_text_as_written(data) {
        const id = shelf.keep("Bob", 2)
        const reading = opened(id)
        compare(reading.spoken(data.line, data.lit, "#ff0000"), data.wanted)
    }

    // A party whose name holds a place mark is named as typed beside the speaker.
    function test_a_party_with_a_place_mark_is_named_as_typed() {
        transcribed("Eve %2")
        const names = turns().sort((a, b) => a.index - b.index).map(turn => named(turn, "who").text)
        compare(names[1], "Eve %2 · speaker 1")
        compare(names[3], "Eve %2 · " + picture)
    }

    // The main road: transcribed through the window, read with voices, speakers and times, the line
    // heard lit while the telephone plays it, the list following the sound.
    function test_a_conversation_is_transcribed_and_read_while_it_plays() {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        const id = shelf.keep(picture, 8)
        const reading = opened(id)
        const nothing = named(reading, "nothingYet")
        verify(nothing.visible)
        // With a recogniser set up, nothing more to set up: only the press.
        tryCompare(nothing, "text", "This conversation has not been transcribed yet. Press Transcribe to have it written down.")
        const first = named(body, "firstAsk")
        tryVerify(() => first.enabled)
        shoot("reading-nothing-yet.png")

        shelf.answer(conversationLines)
        mouseClick(first)
        tryVerify(() => transcript.available && transcript.done, 60000, "the transcript came back: " + stateOfTheTranscript())
        compare(shelf.asked(), 1, "one recogniser: asked at once, without a menu")
        tryVerify(() => turns().length === conversationLines.length, 5000)
        verify(!nothing.visible)
        verify(!first.visible, "a reading stands in the picker now")

        // Voices, speakers and times as the recogniser gave them; the words as written.
        const names = turns().sort((a, b) => a.index - b.index).map(turn => named(turn, "who").text)
        compare(names[0], "You · speaker 1")
        compare(names[1], picture + " · speaker 1", "the far side is the party, named as typed")
        compare(names[3], picture + " · " + picture, "a speaker's name as typed")
        compare(names[5], picture + " · " + bold)
        compare(named(turnAt(2), "stamp").text, "0:02")
        compare(reading.entries.length, 1)
        compare(reading.entries[0].glyph, "star", "the one reading is the primary one")
        compare(reading.provenance, "Loopback · nova-3", "the picker's tip while the panel is shown")

        // Play from the third line: the line lights and the word being spoken is coloured.
        mouseDoubleClickSequence(turnAt(2))
        tryVerify(() => recordings.playing, 20000, "a double click plays")
        tryVerify(() => transcript.currentLine === 2 && transcript.currentWord >= 0, 10000, "the third line is heard")
        verify(turnAt(2).highlighted)
        verify(named(turnAt(2), "words").text.indexOf("<font color=") >= 0, "the word being spoken is coloured")
        shoot("reading-playing.png")
        tryVerify(() => transcript.currentLine >= 3, 10000, "the lit line follows the sound: line "
                  + transcript.currentLine + " at " + recordings.positionMs + (recordings.playing ? " playing" : " stopped"))
        const lit = turns().filter(turn => turn.highlighted).map(turn => turn.index)
        verify(lit.length === 1 && lit[0] >= 3, "one line lit, the one heard: " + lit)
        const drawn = named(turnAt(3), "words").text
        compare(drawn.replace(/<font color="[^"]*">/, "").replace("</font>", ""), reading.escaped(conversationLines[3].text),
                "outside words escaped, lit or not: " + drawn)
        verify(reading.following)
        // A smaller window is no reader's scrolling: the list keeps following once it is shorter.
        const tall = named(reading, "turns").height
        // Short enough that the six lines overflow it, drawn one a line.
        window.height = 460
        tryVerify(() => named(reading, "turns").height < tall, 5000, "the list is shorter")
        verify(reading.following, "a resize does not let go of the sound")
        recordings.togglePlay()
        tryVerify(() => !recordings.playing, 10000, "paused")

        // Scrolling lets go of the sound; a click on a line takes it up again and seeks there.
        const list = named(reading, "turns")
        // Towards whichever end the list has room to go.
        mouseWheel(list, list.width / 2, list.height / 2, 0, list.atYEnd ? 120 : -120)
        tryVerify(() => !reading.following, 5000, "the reader scrolled")
        // A press on a list still moving only stops it; and the line pressed must stand in view.
        tryVerify(() => !list.moving, 5000, "the list came to rest")
        list.positionViewAtIndex(1, ListView.Contain)
        frames.waitForNext(window.contentItem)
        verify(!reading.following, "bringing a line into view is not following")
        mouseClick(turnAt(1))
        verify(reading.following)
        tryVerify(() => Math.abs(recordings.positionMs - 1100) < 300, 10000, "a click seeks to the line")
        tryCompare(transcript, "currentLine", 1)
        compare(peer.requests, 0, "nothing was fetched for the outside words")
        recordings.stop()
    }

    // Saved as subtitles through the save act and read back; a save that writes nothing says so.
    function test_a_transcript_is_saved_as_subtitles_and_read_back() {
        const made = transcribed("Bob")
        const reading = made.reading
        const save = act("saveAct")
        verify(save.visible)
        frames.waitForNext(window.contentItem)
        mouseClick(save)
        const formats = findChild(reading, "transcriptFormats")
        tryVerify(() => formats.opened)
        const source = named(formats, "asSource")
        compare(source.shown, transcript.rawKept, "the recogniser's own answer only while it is kept")
        shoot("reading-save-menu.png")
        mouseClick(named(formats, "asSrt"))
        const dialog = findChild(reading, "savingTranscript")
        tryVerify(() => dialog.visible)
        verify(String(dialog.selectedFile).endsWith(".srt"), "proposed as subtitles: " + dialog.selectedFile)
        compare(dialog.chosenFormat, 1)
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()), "the documents folder first")
        const file = shelf.savingFolder + "/Bob & co #1.srt"
        typeIntoTheDialog(dialog, "file://" + shelf.savingFolder, "Bob & co #1.srt")
        tryVerify(() => shelf.readText(file) !== "", 10000, "the subtitles were written")
        const written = shelf.readText(file)
        verify(/^1\r?\n00:00:00,100 --> 00:00:0\d,\d{3}\r?\n/.test(written), written)
        verify(written.indexOf("Morning Ada & co, <b>x</b> here.") >= 0, "the words as written: " + written)
        verify(written.indexOf("00:00:01,100 --> ") >= 0, written)
        compare(reading.savingTrouble, "")
        tryCompare(reading, "savedTo", "The transcript was saved as " + file + ".")
        tryVerify(() => allNamed(body, "notice", []).some(notice => notice.text === reading.savedTo && notice.visible),
                  5000, "said above the views")

        // A folder that is not there: nothing is written, and the window says so.
        mouseClick(save)
        tryVerify(() => formats.opened)
        mouseClick(named(formats, "asSrt"))
        tryVerify(() => dialog.visible)
        compare(String(dialog.currentFolder), "file://" + shelf.savingFolder, "then the folder last used")
        typeIntoTheDialog(dialog, "file://" + shelf.savingFolder, "/nowhere-at-all/transcript.srt")
        tryVerify(() => reading.savingTrouble !== "", 10000, "a save that wrote nothing says so")
        const said = allNamed(body, "notice", []).map(notice => notice.text)
        verify(said.indexOf(reading.savingTrouble) >= 0, "shown above the views: " + said)
        verify(reading.savingTrouble.indexOf("/nowhere-at-all/transcript.srt") >= 0, reading.savingTrouble)
        shoot("reading-not-saved.png")
    }

    // Without the recogniser's own answer the save menu has its three entries and no gap under them.
    function test_without_the_recognisers_answer_the_save_menu_holds_three_entries() {
        const id = shelf.keep("Bob", 2)
        const reading = opened(id)
        verify(shelf.readingWithoutItsSource(id))
        tryVerify(() => transcript.available && transcript.done && transcript.count === 1, 10000, stateOfTheTranscript())
        verify(!transcript.rawKept)
        const save = act("saveAct")
        tryVerify(() => save.visible && save.width > 0)
        frames.waitForNext(window.contentItem)
        mouseClick(save)
        const formats = findChild(reading, "transcriptFormats")
        tryVerify(() => formats.opened)
        const standing = []
        let tall = formats.topPadding + formats.bottomPadding
        for (let i = 0; i < formats.count; ++i) {
            const entry = formats.itemAt(i)
            tall += entry.height
            if (entry.visible)
                standing.push(entry.text)
        }
        compare(standing, ["As text", "As subtitles (SRT)", "As subtitles (VTT)"])
        compare(tall, formats.topPadding + formats.bottomPadding + 3 * formats.itemAt(0).height,
                "the hidden separator and entry take no height")
        tryVerify(() => Math.abs(formats.height - tall) < 1, 5000, "no gap under the last entry: " + formats.height + " for " + tall)
        shoot("reading-save-menu-no-source.png")
        formats.close()
    }

    // One picker for the readings and the answers: choosing the answer leaves the reading open behind
    // it, choosing the reading closes the answer, and choosing the answer again opens it as it was.
    function test_the_picker_moves_between_a_reading_and_an_answer() {
        const id = shelf.keep("Bob", 2)
        verify(shelf.readingWithoutItsSource(id))
        const answer = shelf.keptAnswer(id, "Bob wants " + picture + bold)
        verify(answer !== "")
        const reading = opened(id)
        tryVerify(() => transcript.available && transcript.done, 10000, stateOfTheTranscript())
        const readingId = transcript.openId
        const answers = named(body, "answerPanel")
        verify(answers !== null, "the answers stand in the same slot")
        const slot = named(body, "transcriptPanel")
        tryVerify(() => slot.pickerRows.length === 2, 10000, "a row for the reading and one for the answer")
        compare(slot.pickerRows[0].panel, reading, "the readings first")
        compare(slot.pickerRows[1].id, answer)
        verify(reading.chosen && !answers.chosen)
        const picker = named(body, "whatPicker")
        function choose(index) {
            frames.waitForNext(window.contentItem)
            mouseClick(picker)
            tryVerify(() => picker.popup.opened, 5000, "the picker opened")
            const view = picker.popup.contentItem
            tryVerify(() => view.itemAtIndex(index) !== null && view.itemAtIndex(index).height > 0, 5000)
            mouseClick(view.itemAtIndex(index))
            tryVerify(() => !picker.popup.visible, 5000, "the picker closed")
        }
        choose(1)
        tryCompare(artifacts, "openId", answer)
        tryVerify(() => answers.chosen && !reading.chosen, 5000, "the answer is shown")
        compare(transcript.openId, readingId, "the reading stays open behind it")
        tryVerify(() => allNamed(answers, "prose", []).some(label => label.visible && label.text === "Bob wants " + picture + bold))
        shoot("reading-and-answer.png")
        choose(0)
        tryCompare(artifacts, "openId", "")
        tryVerify(() => reading.chosen && !answers.chosen, 5000, "the reading is shown")
        compare(transcript.openId, readingId)
        choose(1)
        tryCompare(artifacts, "openId", answer)
        compare(artifacts.content, "Bob wants " + picture + bold, "as it was")
        compare(peer.requests, 0)
    }

    // Two recognisers: Transcribe asks which, the default first; their names as typed.
    function test_transcribe_asks_which_recogniser_when_there_are_several() {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        verify(shelf.recogniser(picture + bold, "deepgram", false, true) !== "")
        tryCompare(providers.usable, "length", 2)
        const id = shelf.keep("Bob", 4)
        const reading = opened(id)
        const askedBefore = shelf.asked()
        const first = named(body, "firstAsk")
        tryVerify(() => first.enabled)
        frames.waitForNext(window.contentItem)
        mouseClick(first)
        const menu = findChild(reading, "whichProvider")
        tryVerify(() => menu.opened)
        compare(menu.count, 2)
        compare(menu.itemAt(0).text, "Loopback (default)")
        compare(menu.itemAt(1).text, picture + bold, "a name as typed")
        verify(menu.width >= 180)
        shoot("reading-which-recogniser.png")
        compare(shelf.asked(), askedBefore, "nothing asked before the choice")
        shelf.answer([{ channel: 0, speaker: 0, atMs: 100, text: "Just one line." }])
        mouseClick(menu.itemAt(1))
        tryVerify(() => transcript.available && transcript.done, 60000, "the chosen one transcribed it")
        compare(reading.provenance, picture + bold + " · nova-3")
        // The assistant menu's rows: every recogniser, offered while nothing is under way.
        compare(reading.jobsNow().map(job => job.label), ["Loopback (default)", picture + bold])
        tryVerify(() => reading.jobsNow().every(job => job.offered), 10000, "offered once nothing is under way")
        compare(reading.jobsNote, "")
        compare(peer.requests, 0, "nothing was fetched for the names")
    }

    // With no recogniser, the assistant menu's sentence points at the settings.
    function test_without_a_recogniser_the_assistant_menu_says_where_to_add_one() {
        const id = shelf.keep("Bob", 2)
        const reading = opened(id)
        compare(reading.jobsTitle, "Transcription")
        compare(reading.jobsNow().length, 0)
        compare(reading.jobsNote, "No recogniser is set up yet. Add one in Settings, under Transcription.")
    }

    // A conversation still being recorded cannot be sent yet, whatever recognisers there are; the
    // dimmed Transcribe and the assistant menu say so.
    function test_while_still_being_recorded_nothing_is_sent() {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        tryVerify(() => providers.usable.length === 1, 5000)
        const id = shelf.keep("Bob", 4, true)
        const reading = opened(id)
        tryVerify(() => recordings.openUnfinished, 5000, "the conversation is still being recorded")
        const first = named(body, "firstAsk")
        verify(first.visible)
        verify(!first.enabled, "nothing to send yet")
        compare(findChild(first.parent, "firstAskTip").text, "This conversation is still being recorded")
        compare(reading.jobsNow().length, 0)
        compare(reading.jobsNote, "This conversation is still being recorded")
    }

    // The reading asked about is the one deleted, even when another opened while the question stood.
    function test_delete_forgets_the_reading_asked_about() {
        const made = transcribed("Bob")
        const firstReading = transcript.openId
        shelf.answer([{ channel: 0, speaker: 0, atMs: 100, text: "A second reading." }])
        transcript.transcribeWith(providers.usable[0].id)
        tryVerify(() => transcript.choices.length === 2 && transcript.choices.every(choice => !choice.failed), 60000)
        verify(shelf.reread(made.id))
        // The second one made the one that searching and the summaries use.
        const second = transcript.choices.find(choice => choice.id !== firstReading).id
        transcript.choose(second)
        tryCompare(transcript, "openId", second)
        verify(!transcript.primary)
        tryVerify(() => act("useAct").visible)
        // Laid out where it now shows: the row of acts places its children before the next frame.
        frames.waitForNext(window.contentItem)
        mouseClick(act("useAct"))
        tryVerify(() => transcript.primary && transcript.openId === second, 10000, "made primary")
        tryVerify(() => made.reading.entries.find(entry => entry.id === second).glyph === "star")
        compare(made.reading.entries.find(entry => entry.id === firstReading).glyph, "mic")
        verify(!act("useAct").visible)
        transcript.choose(firstReading)
        tryCompare(transcript, "openId", firstReading)
        mouseClick(act("deleteAct"))
        const question = findChild(made.reading, "removeReadingDialog")
        tryVerify(() => question.opened)
        shoot("reading-delete-question.png")
        const other = transcript.choices.find(choice => choice.id !== firstReading).id
        transcript.choose(other)
        tryCompare(transcript, "openId", other)
        mouseClick(question.affirmative)
        tryVerify(() => transcript.choices.length === 1, 10000, "one reading went")
        compare(transcript.choices[0].id, other, "the one asked about went, not the one open now")
    }

    // Lines drawn dense; the acts and the right button copy what is read, never less than a line.
    function test_lines_are_dense_and_copied_whole() {
        const made = transcribed("Bob")
        const reading = made.reading
        const one = turnAt(0)
        compare(one.height, one.contentItem.implicitHeight + 6, "as tall as its text plus 6")
        verify(one.height < 48, "no style floor: " + one.height)
        mouseClick(act("copyAct"))
        tryVerify(() => shelf.clipboard() === transcript.openAsText(), 5000, "the whole transcript as text")
        verify(shelf.clipboard().indexOf("Morning Ada & co, <b>x</b> here.") >= 0, shelf.clipboard())
        mouseClick(turnAt(1), 40, 10, Qt.RightButton)
        const entries = find(window.Overlay.overlay, item => item.text === "Copy this line")
        verify(entries !== null, "the row's menu offers its line")
        shoot("reading-row-menu.png")
        mouseClick(entries)
        tryVerify(() => shelf.clipboard() === conversationLines[1].text, 5000, "the line as written: " + shelf.clipboard())
        // Another readable's row leaves this reading open.
        const open = transcript.openId
        reading.open("")
        compare(transcript.openId, open)
        // The handle of the scroll bar is the reader's scrolling too, pressed where the shorter list
        // draws it.
        const tall = named(reading, "turns").height
        window.height = 760
        tryVerify(() => named(reading, "turns").height < tall, 5000, "the list is shorter")
        frames.waitForNext(window.contentItem)
        const bar = named(reading, "turns").ScrollBar.vertical
        verify(reading.following)
        mousePress(bar, bar.width / 2, bar.height * bar.position + 4)
        verify(!reading.following, "holding the handle lets go of the sound")
        mouseRelease(bar, bar.width / 2, bar.height * bar.position + 4)
        // Not the panel shown: the picker draws no tip for it.
        verify(reading.provenance !== "")
        reading.chosen = false
        compare(reading.provenance, "")
    }

    // While the service has not answered: listening, Transcribe held, every recogniser shown but not
    // pressable in the assistant menu.
    function test_while_transcribing_the_recognisers_wait() {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        tryVerify(() => providers.usable.length === 1, 5000)
        const id = shelf.keep("Bob", 4)
        const reading = opened(id)
        const first = named(body, "firstAsk")
        tryVerify(() => first.enabled)
        frames.waitForNext(window.contentItem)
        shelf.answerLater([{ channel: 0, speaker: 0, atMs: 100, text: "At last." }])
        mouseClick(first)
        tryVerify(() => transcript.working, 10000, "under way")
        compare(named(reading, "nothingYet").text, "Listening to it…")
        verify(!first.enabled)
        shoot("reading-listening.png")
        const tip = findChild(first.parent, "firstAskTip")
        compare(tip.text, "This conversation is being transcribed now")
        mouseMove(first, first.width / 2, first.height / 2)
        tryVerify(() => tip.opened, 5000, "the dimmed button still says why")
        const jobs = reading.jobsNow()
        compare(jobs.length, 1)
        verify(!jobs[0].offered, "shown but not pressable")
        shelf.letGo()
        tryVerify(() => transcript.available && transcript.done, 60000, "the transcript came back: " + stateOfTheTranscript())
        tryVerify(() => reading.jobsNow()[0].offered, 10000, "offered again: a conversation is transcribed again this way")
    }

    // A refusal of the service: the failure above the views, the row in the bad colour, only delete.
    // An empty answer: the sentence about silence.
    function test_a_failed_and_an_empty_reading_say_what_happened() {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        tryVerify(() => providers.usable.length === 1, 5000)
        const id = shelf.keep("Bob", 4)
        const reading = opened(id)
        const first = named(body, "firstAsk")
        tryVerify(() => first.enabled)
        frames.waitForNext(window.contentItem)
        shelf.refuse(400, "{\"err_msg\": \"" + picture + "\"}")
        mouseClick(first)
        tryVerify(() => transcript.choices.length === 1 && transcript.choices[0].failed, 60000,
                  "the failure was kept: " + stateOfTheTranscript())
        tryVerify(() => transcript.failure !== "", 10000)
        // Which recogniser, what failed, what to look at.
        verify(transcript.failure.startsWith("Loopback could not transcribe this conversation: "), transcript.failure)
        verify(transcript.failure.endsWith(". Check its address, its key and its model under Settings → Transcription."),
               transcript.failure)
        compare(reading.entries[0].failed, true)
        const said = allNamed(body, "notice", []).map(notice => notice.text)
        verify(said.indexOf(transcript.failure) >= 0, "the failure above the views: " + said)
        verify(!named(reading, "nothingYet").visible)
        verify(act("deleteAct").visible)
        verify(!act("saveAct").visible && !act("copyAct").visible && !act("useAct").visible)
        shoot("reading-failed.png")

        shelf.answer([])
        transcript.transcribeWith(providers.usable[0].id)
        tryVerify(() => transcript.choices.some(choice => !choice.failed), 60000, "the second came back: " + stateOfTheTranscript())
        verify(shelf.reread(id))
        const good = transcript.choices.find(choice => !choice.failed).id
        transcript.choose(good)
        tryVerify(() => transcript.done && transcript.count === 0)
        tryVerify(() => named(reading, "cameBackEmpty").visible)
        verify(act("saveAct").visible && !act("copyAct").visible)
        shoot("reading-heard-nothing.png")
        compare(peer.requests, 0)
    }
}
