import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The recordings window as its interface library contributes it, in a real window over the real
// library: the table, the split, the player on the speakers, the picture that seeks, and the
// conversation's dialogs writing and removing real files.
TestCase {
    id: test
    name: "Recordings"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    property var window: null
    property var body: null

    Component {
        id: holder
        ApplicationWindow {
            property alias loader: loader
            width: 900
            height: 720
            visible: true
            Material.accent: Material.Teal
            Loader {
                id: loader
                anchors.fill: parent
                source: uiRegistry.componentOfWindow("recordings")
            }
        }
    }

    SignalSpy {
        id: moreSpy
        target: recordings
        signalName: "moreWanted"
    }

    SignalSpy {
        id: spaceSpy
        signalName: "activated"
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
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function rowsOf() {
        const table = named(body, "table")
        return allNamed(table.contentItem, "row", [])
    }

    function rowFor(id) {
        for (const row of rowsOf()) {
            if (row.entry.id === id)
                return row
        }
        return null
    }

    function open() {
        window = createTemporaryObject(holder, test)
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the body was built")
        body = window.loader.item
        body.onScreen = true
        // The keys go to the window that has the focus.
        window.requestActivate()
        tryVerify(() => shelf.hasTheKeyboard(window), 10000, "the window has the keyboard")
        return body
    }

    function init() {
        recordings.stop()
        // No reading plug-in, no web pages and the local API off unless a test offers them.
        plugins.offerReadables(false)
        plugins.offerTheWebPages(false)
        plugins.offerAPlainAct(false)
        plugins.switchTheApi(false, 0)
        shelf.queue([])
        // Capture is off unless a test switches it on, also after a test that stopped half way.
        capture.switchOn(false)
        // No narrowing by category outlives a test that stopped half way.
        recordings.showCategory("")
        window = null
        body = null
        verify(shelf.clear(), "an empty library")
    }

    function test_proposed_and_typed_names_keep_hash_and_percent_data() {
        return [
            { tag: "proposed", url: () => ConversationFiles.fileIn("file:///tmp/saved", "Bob #2 50% call.mp3") },
            // As Qt's own dialog answers a typed name: a bare address, cut at the "#".
            { tag: "typed", url: () => ConversationFiles.fileChosen("/tmp/saved/Bob #2 50% call.mp3", "file:///tmp/saved") },
            { tag: "typed bare", url: () => ConversationFiles.fileChosen("Bob #2 50% call.mp3", "file:///tmp/saved") },
            { tag: "a file already", url: () => ConversationFiles.fileChosen(ConversationFiles.fileIn("file:///tmp/saved", "Bob #2 50% call.mp3"), "file:///elsewhere") },
        ]
    }
    function test_proposed_and_typed_names_keep_hash_and_percent(data) {
        compare(shelf.localPath(data.url()), "/tmp/saved/Bob #2 50% call.mp3")
    }

    function test_contribution_names_the_window_and_its_act() {
        compare(uiRegistry.windowTitle("recordings"), "Recordings")
        compare(uiRegistry.windowGlyph("recordings"), "library")
        compare(uiRegistry.componentOfWindow("recordings").toString(),
                "qrc:/qt/qml/Tovalin/MediaStorage/qml/RecordingsBody.qml")
        verify(uiRegistry.itemsIn("toolbar").indexOf("mediastorage.recordings") >= 0)
        compare(uiRegistry.componentOfItem("mediastorage.recordings").toString(),
                "qrc:/qt/qml/Tovalin/MediaStorage/qml/RecordingsAct.qml")
        open()
        verify(body.assembled)
        compare(body.implicitWidth, 760)
        compare(body.leastWidth, 560)
        compare(body.drawing, "library")
    }

    Component {
        id: standInPage
        QtObject {
            property var shown: []
            function showPanelNamed(id) { shown = shown.concat([id]) }
        }
    }

    function test_the_act_lifts_a_narrowing_to_one_call_and_opens_the_window() {
        const page = createTemporaryObject(standInPage, test)
        open()
        const act = createTemporaryObject(Qt.createComponent(uiRegistry.componentOfItem("mediastorage.recordings")),
                                          window.contentItem, { page: page })
        verify(act, "the act was built")
        compare(act.text, "Recordings")
        verify(act.offered)
        recordings.showCallsOf("sip-call-7")
        compare(recordings.callFilter, "sip-call-7")
        mouseClick(act)
        compare(recordings.callFilter, "", "every call, not the last one asked about")
        compare(page.shown, ["recordings"])
        verify(shelf.settle())
    }

    function test_a_window_without_its_weight_asks_for_no_drawing() {
        open()
        const id = shelf.keep({ number: "2001", name: "Dora", audio: 1 })
        verify(shelf.relist())
        recordings.open(id)
        const save = named(body, "saveAct")
        tryVerify(() => save.visible)
        compare(String(save.icon.source), "")
        body.glyphs = settings.glyphSet
        verify(String(save.icon.source).endsWith("/save.svg"))
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_rows_show_outside_words_as_typed() {
        shelf.dictionary([{ kind: "category", code: "sales", title: "Sales <b>x</b>" },
                          { kind: "red_flag", code: "threat", title: "Threat" },
                          { kind: "tag", code: "vip", title: "VIP" },
                          { kind: "tag", code: "renewal", title: hostile }])
        const named1 = shelf.keep({ number: "3001", name: hostile, title: "<b>x</b>", minutesAgo: 3,
                                   summary: "Asked about <b>x</b>", parties: 4, category: "sales", score: 4,
                                   redFlags: ["threat"], tags: ["renewal", "vip"] })
        const bare = shelf.keep({ number: "3002", minutesAgo: 4, unfinished: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(named1) !== null && rowFor(bare) !== null)
        const row = rowFor(named1)
        compare(named(row, "nameLabel").text, hostile + " · <b>x</b>")
        compare(named(row, "peopleLabel").text, "5 people")
        verify(named(row, "dateLine").text.endsWith("  ·  Asked about <b>x</b>"))
        compare(named(row, "filedAs").text, "<b>Sales &lt;b&gt;x&lt;/b&gt;</b> · 4")
        // Red flags before tags, since the end is what a narrow column cuts.
        compare(body.filedAs({ category: "sales", score: 0, redFlags: ["threat"], tags: ["renewal", "vip"] }, "#c62828"),
                "<b>Sales &lt;b&gt;x&lt;/b&gt;</b> · <font color=\"#c62828\">Threat</font> · "
                + hostile.replace(/</g, "&lt;").replace(/>/g, "&gt;") + " · VIP")
        const other = rowFor(bare)
        compare(named(other, "nameLabel").text, "3002", "no name: the number")
        verify(named(other, "recordingNow").visible, "being recorded")
        verify(!named(other, "length").visible)
        mouseMove(other, other.width / 2, other.height / 2)
        tryVerify(() => named(other, "rowActs").visible)
        verify(!named(other, "deleteAct").visible, "the recorder still has the file open")
        compare(named(other, "rowActs").width, 28 + 2 * 40)
        shoot("recordings-table.png")
        compare(peer.requests, 0, "nothing was fetched")
        for (const id of [named1, bare])
            recordings.remove(id)
        verify(shelf.relist())
    }

    // "\u202egnp.exe\u202c Bob" would read "exe.png Bob"; an escape would be drawn as a box.
    function test_a_callers_overrides_and_controls_are_written_out() {
        const turned = shelf.keep({ number: "30\u001b05", name: "\u202egnp.exe\u202c Bob", minutesAgo: 5 })
        const bare = shelf.keep({ number: "30\u001b06", minutesAgo: 6 })
        verify(shelf.relist())
        open()
        tryVerify(() => rowFor(turned) !== null && rowFor(bare) !== null)
        compare(named(rowFor(turned), "nameLabel").text, "\\u202egnp.exe\\u202c Bob")
        compare(named(rowFor(bare), "nameLabel").text, "30\\x1b06")
        for (const id of [turned, bare])
            recordings.remove(id)
        verify(shelf.relist())
    }

    function test_the_library_says_why_it_is_empty() {
        open()
        verify(shelf.relist())
        const sentence = named(body, "emptySentence")
        tryVerify(() => sentence.visible)
        verify(sentence.text.startsWith("Nothing has been recorded yet."))
        shoot("recordings-empty.png")
        recordings.search = "nobody"
        verify(shelf.settle())
        tryCompare(sentence, "text", "Nothing matches what you are looking for.")
        recordings.search = ""
        verify(shelf.settle())
    }

    function test_a_library_that_would_not_open_says_so() {
        const id = shelf.keep({ number: "4101", name: "Nia" })
        verify(shelf.relist())
        open()
        const library = named(body, "libraryArea")
        tryVerify(() => rowFor(id) !== null)
        const height = library.height
        shelf.refuseTheList()
        const sentence = named(body, "unavailableSentence")
        tryVerify(() => sentence.visible)
        verify(sentence.text.startsWith("The recordings cannot be listed"))
        verify(!named(body, "table").visible && !named(body, "emptySentence").visible)
        compare(library.height, height, "the area keeps its height")
        shoot("recordings-unavailable.png")
        verify(shelf.relist())
        tryVerify(() => rowFor(id) !== null, 5000, "listed again once the store answers")
        verify(!sentence.visible)
    }

    function test_the_library_and_the_conversation_share_the_height() {
        const id = shelf.keep({ number: "4001", name: "Erin", audio: 2 })
        verify(shelf.relist())
        open()
        const library = named(body, "libraryArea")
        const panel = named(body, "conversationPanel")
        tryCompare(library, "height", body.roomForThePair)
        recordings.open(id)
        tryVerify(() => panel.visible)
        tryCompare(library, "height", body.roomForThePair - 106, 5000, "the player takes its own height only")
        // Something to read under the player: the halves share the room.
        const reading = Qt.createQmlObject("import QtQuick; Item { property real playhead: 0 }", body)
        named(body, "transcriptPanel").readables = [reading]
        tryVerify(() => panel.spread)
        const room = body.roomForThePair
        tryCompare(library, "height", Math.max(168, Math.min(room / 2, room - panel.floor)))
        body.squeezeTheConversation()
        tryCompare(library, "height", room - panel.floor)
        body.stretchTheConversation()
        tryCompare(library, "height", 168)
        body.tableHeight = 300
        tryCompare(library, "height", 300)
        window.height = 420
        tryVerify(() => library.height < 300)
        window.height = 720
        tryCompare(library, "height", 300, 5000, "the dragged height comes back")
        body.shareTheWindow()
        tryCompare(library, "height", Math.max(168, Math.min(room / 2, room - panel.floor)))
        named(body, "transcriptPanel").readables = []
        reading.destroy()
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_resizing_is_a_drag_only_off_the_settling() {
        open()
        body.settling = true
        window.width = 880
        tryCompare(body, "width", 880)
        verify(!body.resizing, "placing the window is no drag")
        body.settling = false
        window.width = 860
        tryVerify(() => body.resizing, 5000)
        tryVerify(() => !body.resizing, 2000)
    }

    // The whole road: press a row, Space plays on the speakers, a press on the picture seeks, a copy
    // is saved through the dialog under a name with "#" and "%", and deleting removes row and file.
    function test_play_seek_save_and_delete_a_conversation() {
        const id = shelf.keep({ number: "5001", name: "Bob", audio: 40, incoming: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(id) !== null)
        const row = rowFor(id)
        mouseClick(row, 60, row.height / 2)
        tryCompare(recordings, "openId", id)
        verify(!recordings.playing, "one press opens without sound")
        const player = named(body, "player")
        tryVerify(() => player.drawing)
        const key = findChild(body, "spaceKey")
        spaceSpy.target = key
        spaceSpy.clear()
        keyClick(Qt.Key_Space)
        compare(spaceSpy.count, 1)
        tryVerify(() => recordings.playing && recordings.positionMs > 300, 20000, "Space plays")
        verify(shelf.speakersLoudness() > 300, "the speakers are not silent")

        const near = named(body, "nearChannel")
        compare(player.windowMs, 40000, "a conversation under a minute is drawn whole")
        verify(!player.zoomed)
        mouseClick(near, near.width / 2, near.height / 2)
        tryVerify(() => Math.abs(recordings.positionMs - 20000) < 1500, 10000, "about half")
        tryVerify(() => Math.abs(body.playhead - recordings.positionMs) < 1500)
        tryVerify(() => near.values.length > 0, 10000, "the levels arrived")
        shoot("recordings-playing.png")

        keyClick(Qt.Key_Space)
        tryVerify(() => !recordings.playing, 10000, "Space pauses")
        compare(body.playhead, recordings.positionMs, "paused, the playhead is where the sound is")

        // Speed and sides from their menus.
        const speed = named(body, "speedChoice")
        mouseClick(speed)
        const speedMenu = findChild(body, "speedMenu")
        tryVerify(() => speedMenu.opened)
        mouseClick(speedMenu.itemAt(4))
        tryCompare(recordings, "speed", 1.5)
        tryVerify(() => !speedMenu.visible)
        compare(speed.text, "1.5×")
        const sides = named(body, "sidesChoice")
        verify(sides.visible)
        mouseClick(sides)
        const sidesMenu = findChild(body, "sidesMenu")
        tryVerify(() => sidesMenu.opened)
        mouseClick(sidesMenu.itemAt(2))
        tryVerify(() => !recordings.nearSide && recordings.farSide)
        tryVerify(() => !sidesMenu.visible)
        compare(sides.text, "Them")
        tryCompare(near, "opacity", 0.3)
        recordings.listenTo(true, true)
        recordings.speed = 1.0

        // A copy through the dialog.
        const save = named(body, "saveAct")
        mouseClick(save)
        const dialog = findChild(body, "saving")
        tryVerify(() => dialog.visible, 10000)
        verify(String(dialog.selectedFile).endsWith(".mp3"), String(dialog.selectedFile))
        compare(dialog.nameFilters[0], "Sound files (*.mp3)")
        shoot("recordings-saving.png")
        dialog.currentFolder = "file://" + shelf.savingFolder
        const field = named(window.Overlay.overlay, "fileNameTextField")
        verify(field, "the dialog's own name field")
        field.visible ? mouseClick(field) : field.forceActiveFocus()
        field.selectAll()
        field.remove(0, field.text.length)
        for (const letter of "Bob #2 50% call.mp3")
            field.insert(field.cursorPosition, letter)
        field.editingFinished()
        const buttons = find(window.Overlay.overlay, item => typeof item.standardButton === "function"
                                                           && item.standardButtons !== undefined)
        verify(buttons, "the dialog's buttons")
        // Qt's own dialog names its affirmative Open, whatever its words.
        mouseClick(buttons.standardButton(Dialog.Open) || buttons.standardButton(Dialog.Save))
        const target = shelf.savingFolder + "/Bob #2 50% call.mp3"
        tryVerify(() => shelf.exists(target), 20000, "the copy is written under the name typed")

        // Deleting the open conversation closes it and takes the file.
        const file = shelf.fileOf(id)
        verify(shelf.exists(file))
        mouseMove(row, row.width / 2, row.height / 2)
        const remove = named(row, "deleteAct")
        tryVerify(() => remove.visible)
        mouseClick(remove)
        const deleting = findChild(body, "deleting")
        tryVerify(() => deleting.opened)
        shoot("recordings-deleting.png")
        mouseClick(deleting.affirmative)
        tryCompare(recordings, "openId", "", 10000)
        verify(shelf.settle())
        tryVerify(() => !shelf.exists(file), 10000, "the file is gone")
        tryVerify(() => rowFor(id) === null, 10000, "the row is gone")
    }

    // A copy that cannot be written is said under the player it was asked from, in the warning colour,
    // and the next copy that is written takes the line away.
    function test_a_copy_that_cannot_be_written_says_so_under_the_player() {
        const id = shelf.keep({ number: "5002", name: "Cy", audio: 3 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(id) !== null)
        const row = rowFor(id)
        mouseClick(row, 60, row.height / 2)
        tryCompare(recordings, "openId", id)
        const player = named(body, "player")
        tryVerify(() => player.drawing)
        const trouble = named(body, "copyTrouble")
        verify(!trouble.visible)
        const saveAs = name => {
            // Pressed where it is drawn, once the layout has placed it.
            waitForRendering(window.contentItem)
            mouseClick(named(body, "saveAct"))
            const dialog = findChild(body, "saving")
            tryVerify(() => dialog.visible, 10000)
            dialog.currentFolder = "file://" + shelf.savingFolder
            const field = named(window.Overlay.overlay, "fileNameTextField")
            verify(field, "the dialog's own name field")
            field.visible ? mouseClick(field) : field.forceActiveFocus()
            field.selectAll()
            field.remove(0, field.text.length)
            for (const letter of name)
                field.insert(field.cursorPosition, letter)
            field.editingFinished()
            const buttons = find(window.Overlay.overlay, item => typeof item.standardButton === "function"
                                                               && item.standardButtons !== undefined)
            mouseClick(buttons.standardButton(Dialog.Open) || buttons.standardButton(Dialog.Save))
            tryVerify(() => !dialog.visible, 10000)
        }
        // A folder typed into the name that is not there.
        saveAs("no such folder/Cy.mp3")
        const target = shelf.savingFolder + "/no such folder/Cy.mp3"
        tryVerify(() => trouble.visible, 20000, "the failure is said")
        compare(trouble.text, "The copy was not saved: " + target + " could not be written.")
        compare(trouble.textFormat, Text.PlainText)
        verify(Qt.colorEqual(trouble.color, Ink.warn(trouble.Material.theme)))
        verify(!shelf.exists(target))
        const under = trouble.mapToItem(body, 0, 0)
        verify(under.y >= player.mapToItem(body, 0, player.height).y, "under the player")
        verify(under.y + trouble.height <= body.height, "and inside the window")
        shoot("recordings-copy-not-saved.png")
        saveAs("Cy.mp3")
        tryVerify(() => shelf.exists(shelf.savingFolder + "/Cy.mp3"), 20000, "the next copy is written")
        tryVerify(() => !trouble.visible, 5000, "and the line goes")
        recordings.remove(id)
        verify(shelf.relist())
    }

    // How much of a channel's height the bar standing for a moment covers in the window's picture:
    // its pixels against the gap beside it, which no bar covers.
    function barShare(picture, channel, ms) {
        const perBar = channel.barStep * named(body, "player").windowMs / channel.width
        const bar = Math.floor(ms / perBar) * channel.barStep
        const column = channel.mapToItem(window.contentItem, bar, 0)
        const gap = channel.mapToItem(window.contentItem, bar + channel.barWidth, 0)
        let covered = 0
        for (let y = 0; y < channel.height; ++y) {
            if (!Qt.colorEqual(picture.pixel(column.x, column.y + y), picture.pixel(gap.x, gap.y + y)))
                ++covered
        }
        return covered / channel.height
    }

    // A capture of one steady tone another application played draws the tone as loud as it is, and
    // the silent side as a thin line: a level that never changes is no noise floor to stand off. A
    // capture of seconds is drawn whole, with no bar to scroll it by.
    function test_a_captured_steady_tone_is_drawn_as_loud_as_it_is() {
        const id = shelf.keep({ number: "org.example.Meet", name: "Tone", external: true, audio: 3, steady: true })
        verify(shelf.relist())
        open()
        recordings.open(id)
        const player = named(body, "player")
        tryVerify(() => player.drawing)
        const near = named(body, "nearChannel")
        const far = named(body, "farChannel")
        tryVerify(() => near.values.length > 0 && far.values.length > 0, 10000, "the levels arrived")
        tryVerify(() => near.paintedAs !== "" && far.paintedAs !== "", 5000, "both channels painted their levels")
        verify(!named(body, "waveScroll").visible, "nothing to scroll")
        waitForRendering(window.contentItem)
        const picture = grabImage(window.contentItem)
        for (const ms of [300, 1500, 2700]) {
            const tone = barShare(picture, near, ms)
            const silence = barShare(picture, far, ms)
            verify(tone >= 0.6, ms + " ms: the tone covers " + tone.toFixed(2))
            verify(silence <= 0.15, ms + " ms: the silent side covers " + silence.toFixed(2))
        }
        shoot("recordings-captured-tone.png")
        recordings.remove(id)
        verify(shelf.relist())
    }

    // A side's turn reaches out to its channel's edges and its silence while the other speaks stays a
    // thin line: the levels stand off the conversation's own quiet, not off the loudest steady sound.
    function test_the_picture_shows_whose_turn_it_is() {
        const id = shelf.keep({ number: "5101", name: "Ada", audio: 4 })
        verify(shelf.relist())
        open()
        recordings.open(id)
        const near = named(body, "nearChannel")
        const far = named(body, "farChannel")
        tryVerify(() => near.values.length > 0 && far.values.length > 0, 10000, "the levels arrived")
        const turns = [
            { ms: 500, speaking: near, listening: far },
            { ms: 1500, speaking: far, listening: near },
            { ms: 2500, speaking: near, listening: far },
            { ms: 3500, speaking: far, listening: near },
        ]
        tryVerify(() => near.paintedAs !== "" && far.paintedAs !== "", 5000, "both channels painted their levels")
        waitForRendering(window.contentItem)
        const picture = grabImage(window.contentItem)
        for (const turn of turns) {
            const loud = barShare(picture, turn.speaking, turn.ms)
            const quiet = barShare(picture, turn.listening, turn.ms)
            verify(loud >= 0.8, turn.ms + " ms: the speaking side covers " + loud.toFixed(2))
            verify(quiet <= 0.15, turn.ms + " ms: the listening side covers " + quiet.toFixed(2))
        }
        shoot("recordings-turns.png")
    }

    // A conversation open whose sound the telephone has answered for; its length and place are then
    // reported as the port would for a long one.
    function openTen() {
        const id = shelf.keep({ number: "8001", name: "Gil", audio: 2 })
        verify(shelf.relist())
        open()
        recordings.open(id)
        tryVerify(() => recordings.durationMs > 0, 10000, "the telephone has the file open")
        shelf.report(false, 0, 600000)
        return named(body, "player")
    }

    function test_the_picture_follows_the_playhead_data() {
        return [
            { tag: "in the middle", at: 100000, offset: 70000 },
            { tag: "near the start", at: 20000, offset: 0 },
            { tag: "near the end", at: 590000, offset: 540000 },
        ]
    }
    function test_the_picture_follows_the_playhead(data) {
        const player = openTen()
        compare(player.windowMs, 60000)
        verify(player.zoomed)
        verify(named(body, "waveScroll").visible)
        shelf.report(true, data.at, 600000)
        tryVerify(() => Math.abs(player.offsetMs - data.offset) < 1500, 5000,
                  "offset " + player.offsetMs + " for " + data.at)
        shelf.report(false, data.at, 600000)
    }

    function test_a_wheel_notch_and_a_press_on_the_picture() {
        const player = openTen()
        const near = named(body, "nearChannel")
        shelf.report(false, 150000, 600000)
        compare(body.playhead, 150000, "paused, the playhead is the reported place")
        player.scrollTo(120000)
        mouseWheel(near, 10, near.height / 2, 0, 120)
        compare(player.offsetMs, 105000, "a quarter of a minute earlier")
        verify(!player.following)
        shelf.report(true, 140000, 600000)
        tryVerify(() => player.following, 5000, "the playhead reached the right half")
        shelf.report(false, 140000, 600000)

        player.scrollTo(60000)
        mouseClick(near, near.width / 2, near.height / 2)
        verify(Math.abs(recordings.positionMs - 90000) < 200, "the middle of the minute from 60000")
        compare(body.playhead, recordings.positionMs, "a seek moves the playhead at once")
    }

    function test_the_playhead_never_steps_back_for_jitter() {
        openTen()
        shelf.report(true, 10000, 600000)
        tryVerify(() => body.playhead > 10100, 5000)
        const before = body.playhead
        shelf.report(true, before - 300, 600000)
        verify(body.playhead >= before, "a report 300 ms behind holds the line")
        tryVerify(() => body.playhead > before, 5000, "and it moves on")
        const ahead = body.playhead + 2000
        shelf.report(true, ahead, 600000)
        tryVerify(() => body.playhead >= ahead, 5000, "a report well ahead is a jump")
        shelf.report(false, 20000, 600000)
        tryCompare(body, "playhead", 20000)
    }

    function test_space_typed_in_a_field_stays_in_the_field() {
        const id = shelf.keep({ number: "6001", name: "Carol", audio: 2 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        recordings.open(id)
        tryVerify(() => named(body, "player").drawing)
        tryVerify(() => rowFor(id) !== null)
        const row = rowFor(id)
        mouseMove(row, row.width / 2, row.height / 2)
        const rename = named(row, "renameAct")
        tryVerify(() => rename.visible)
        mouseClick(rename)
        const naming = findChild(body, "naming")
        tryVerify(() => naming.opened)
        const field = named(naming.contentItem, "chosenName")
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        compare(field.text, "a b")
        verify(!recordings.playing && !recordings.starting, "the space was typed")
        shoot("recordings-naming.png")
        keyClick(Qt.Key_Return)
        tryVerify(() => !naming.opened)
        verify(shelf.settle())
        compare(shelf.titleOf(id), "a b")
        verify(shelf.relist())
        tryVerify(() => rowFor(id) !== null && rowFor(id).entry.title === "a b")
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_space_with_a_menu_open_leaves_the_sound_alone() {
        const id = shelf.keep({ number: "6101", name: "Hana", audio: 2 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        recordings.open(id)
        tryVerify(() => named(body, "player").drawing)
        const speed = named(body, "speedChoice")
        waitForRendering(window.contentItem)
        mouseClick(speed)
        const menu = findChild(body, "speedMenu")
        tryVerify(() => menu.opened)
        tryVerify(() => body.spaceIsSomebodyElses, 5000, "the menu holds the keys")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible)
        verify(!recordings.playing && !recordings.starting)
        verify(!body.spaceIsSomebodyElses)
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
        waitForRendering(window.contentItem)
        question.reject()
        tryVerify(() => !question.visible)

        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => named(row, "renameAct").visible)
        mouseClick(named(row, "renameAct"))
        const naming = findChild(body, "naming")
        tryVerify(() => naming.opened)
        compare(named(naming.contentItem, "chosenName").text, "<b>x</b>")
        waitForRendering(window.contentItem)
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
        waitForRendering(window.contentItem)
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

    function test_the_player_says_why_there_is_no_picture_data() {
        return [
            { tag: "being recorded", fields: { number: "7101", name: "Kim", audio: 2, unfinished: true },
              sentence: "beingRecorded", shot: "recordings-being-recorded.png" },
            { tag: "file gone", fields: { number: "7102", name: "Lou", audio: 2 }, gone: true,
              sentence: "unreadable", shot: "recordings-unreadable.png" },
        ]
    }
    function test_the_player_says_why_there_is_no_picture(data) {
        const id = shelf.keep(data.fields)
        if (data.gone)
            verify(shelf.removeFile(shelf.fileOf(id)))
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        recordings.open(id)
        const sentence = named(body, data.sentence)
        tryVerify(() => sentence.visible, 10000)
        verify(!named(body, "player").drawing)
        verify(!named(body, "speedChoice").visible && !named(body, "saveAct").visible)
        verify(named(body, "closeAct").visible)
        verify(!named(body, "audioGone").visible)
        shoot(data.shot)
    }

    function test_a_conversation_without_its_sound_says_why() {
        const id = shelf.keep({ number: "7001", name: "Finn", audio: 0 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        recordings.open(id)
        const player = named(body, "player")
        tryVerify(() => named(body, "conversationPanel").visible)
        verify(!player.drawing)
        verify(named(body, "audioGone").visible)
        verify(!named(body, "speedChoice").visible && !named(body, "saveAct").visible)
        verify(named(body, "closeAct").visible)
        shoot("recordings-no-audio.png")
        mouseClick(named(body, "closeAct"))
        tryCompare(recordings, "openId", "")
        recordings.remove(id)
        verify(shelf.relist())
    }

    // The reading slot, the AI menu, the filters, the calendar, the library menu and the web pages.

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
        waitForRendering(window.contentItem)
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

    SignalSpy {
        id: narrowingSpy
        target: recordings
        signalName: "filterChanged"
    }

    function test_the_search_waits_for_the_typing_to_settle() {
        open()
        const field = named(body, "searchField")
        mouseClick(field)
        narrowingSpy.clear()
        for (const letter of "abc")
            keyClick(letter)
        compare(recordings.search, "", "not while the keys come")
        tryCompare(recordings, "search", "abc")
        compare(narrowingSpy.count, 1, "one reload after the last key")
        const clear = named(body, "clearSearch")
        verify(clear.visible)
        mouseClick(clear)
        compare(recordings.search, "")
        compare(field.text, "")
        verify(field.activeFocus, "the keys stay in the field")
        keyClick("x")
        keyClick(Qt.Key_Return)
        compare(recordings.search, "x", "Enter does not wait")
        recordings.search = ""
        compare(field.text, "", "emptied from outside once typing has settled")
        verify(shelf.settle())
    }

    // Opening one conversation from the history empties the search in the view model; a word half
    // typed stays in the field and is searched once the typing settles. Choosing the kind in force
    // asks nothing.
    function test_a_word_half_typed_outlives_a_narrowing_from_outside() {
        recordings.search = "old"
        open()
        const field = named(body, "searchField")
        compare(field.text, "old")
        mouseClick(field)
        field.selectAll()
        keyClick("a")
        keyClick("b")
        recordings.showCallsOf("sip-call-7")
        compare(recordings.search, "", "the history's narrowing empties the search")
        compare(field.text, "ab", "what is being typed wins")
        tryCompare(recordings, "search", "ab")
        compare(field.text, "ab")
        recordings.showEverything()
        recordings.search = ""
        compare(field.text, "", "a search emptied from outside once typing has settled")

        const kinds = named(body, "kindPicker")
        narrowingSpy.clear()
        kinds.activated(kinds.model.indexOf(RecordingsViewModel.All))
        compare(narrowingSpy.count, 0, "the kind in force is chosen again: nothing is asked")
        verify(shelf.settle())
    }

    function test_the_category_and_mark_pickers_narrow_by_the_dictionaries_words() {
        shelf.keep({ number: "8101", category: "sales", tags: ["vip"] })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const categories = named(body, "categoryPicker")
        const marks = named(body, "labelPicker")
        const filters = named(body, "filters")
        verify(shelf.refacet())
        tryVerify(() => categories.visible && marks.visible)
        // Red flags are raised by the models' answers; the dictionary's own stand in for one.
        verify(recordings.redFlags.length > 0, "the dictionary names red flags")
        const flagged = recordings.redFlags[0]
        shelf.dictionary([{ kind: "category", code: "sales", title: hostile },
                          { kind: "tag", code: "vip", title: "VIP" },
                          { kind: "red_flag", code: flagged, title: "Threat <b>x</b>" }])
        compare(categories.model[0], "", "any category first")
        compare(categories.displayText, "Category")
        compare(marks.displayText, "Mark")
        const sales = categories.model.indexOf("sales")
        const vip = filters.marks.findIndex(entry => entry.kind === "tag" && entry.code === "vip")
        const threat = filters.marks.findIndex(entry => entry.kind === "red_flag" && entry.code === flagged)
        verify(sales > 0 && vip > 0 && threat > vip, [sales, vip, threat].join(" "))
        categories.activated(sales)
        compare(recordings.category, "sales")
        compare(categories.displayText, hostile, "a title is shown as typed")
        marks.activated(vip)
        compare(recordings.tag, "vip")
        compare(marks.displayText, "VIP")
        marks.activated(threat)
        compare(recordings.redFlag, flagged)
        compare(recordings.tag, "", "a flag clears the tag")
        compare(marks.displayText, "Threat <b>x</b>")
        marks.activated(vip)
        compare(recordings.redFlag, "", "and a tag the flag")
        marks.activated(threat)
        marks.popup.open()
        tryVerify(() => marks.popup.opened)
        marks.popup.contentItem.positionViewAtIndex(threat, ListView.Contain)
        tryVerify(() => marks.popup.contentItem.itemAtIndex(threat) !== null)
        const flag = marks.popup.contentItem.itemAtIndex(threat)
        compare(flag.contentItem.text, "Threat <b>x</b>")
        compare(flag.contentItem.color, Ink.bad(flag.Material.theme))
        shoot("recordings-marks.png")
        marks.popup.close()
        marks.activated(0)
        categories.activated(0)
        compare(recordings.redFlag, "")
        compare(recordings.category, "")
        compare(peer.requests, 0, "nothing was fetched")
        verify(shelf.settle())
    }

    // The five filters share the row: a long title widens its own picker, and however long it is the
    // search field keeps its 120 pixels and, with the corner button, stays on the row.
    function test_a_long_title_takes_room_but_leaves_the_search_field_on_the_row() {
        shelf.keep({ number: "8111", category: "long", tags: ["vip"] })
        verify(shelf.relist())
        verify(shelf.refacet())
        open()
        body.glyphs = settings.glyphSet
        const filters = named(body, "filters")
        const kinds = named(body, "kindPicker")
        const dates = named(body, "datePicker")
        const categories = named(body, "categoryPicker")
        const field = named(body, "searchField")
        const corner = named(body, "libraryActs")
        tryVerify(() => categories.visible && named(body, "labelPicker").visible)
        const onTheRow = () => {
            const right = corner.mapToItem(body, corner.width, 0).x
            return field.width >= 120 && right <= body.width - 16 + 0.5
        }

        const title = "Conversations about the contracts"
        shelf.dictionary([{ kind: "category", code: "long", title: title }])
        categories.activated(categories.model.indexOf("long"))
        tryCompare(categories, "displayText", title)
        // Qt 6.4's row takes a changed least width in at its next layout, which a resize brings; within
        // the virtual screen's 1280, since a window wider than its screen may not get its width.
        window.width = 1240
        // Where there is room the long title is whole and wider than the pickers that fit.
        tryVerify(() => onTheRow() && categories.width > kinds.width + 40
                        && categories.width >= categories.implicitWidth - 0.5, 5000,
                  [field.width, categories.width, categories.implicitWidth, kinds.width, dates.width, body.width].join(" "))

        // Longer than the row: the title gives way, the search field does not.
        const longer = hostile + " " + "a very long title ".repeat(12)
        shelf.dictionary([{ kind: "category", code: "long", title: longer }])
        tryCompare(categories, "displayText", longer)
        window.width = 900
        // The title is cut; the short words stay whole.
        tryVerify(() => onTheRow() && categories.width < categories.implicitWidth
                        && kinds.width >= kinds.implicitWidth - 0.5 && dates.width >= dates.implicitWidth - 0.5, 5000,
                  [field.width, field.x, corner.x, filters.width, body.width, categories.width, categories.implicitWidth].join(" "))
        shoot("recordings-long-title.png")
        categories.activated(0)
        compare(peer.requests, 0, "nothing was fetched")
        verify(shelf.settle())
    }

    // A right press on the search field offers the text menu, which works on the field.
    function test_the_search_field_answers_the_right_button_with_the_text_menu() {
        open()
        body.glyphs = settings.glyphSet
        const field = named(body, "searchField")
        const textMenu = find(field, item => item !== field && item.menu !== undefined && item.editable !== undefined)
        verify(textMenu, "the field holds a text menu")
        mouseClick(field)
        for (const letter of "abc")
            keyClick(letter)
        mouseClick(field, 30, field.height / 2, Qt.RightButton)
        const menu = textMenu.menu
        tryVerify(() => menu.opened)
        const words = []
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry && entry.text && entry.shown !== false)
                words.push(entry.text)
        }
        for (const word of ["Cut", "Copy", "Paste", "Select all"])
            verify(words.indexOf(word) >= 0, words.join(", "))
        shoot("recordings-search-menu.png")
        let selectAll = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i) && menu.itemAt(i).text === "Select all")
                selectAll = menu.itemAt(i)
        }
        mouseClick(selectAll)
        tryVerify(() => !menu.visible)
        compare(field.selectedText, "abc")
        verify(field.activeFocus, "the field keeps the keyboard")
        tryCompare(recordings, "search", "abc")
        recordings.search = ""
        verify(shelf.settle())
    }

    // The day cell of the month on show.
    function dayCell(calendar, day) {
        return find(calendar.contentItem, item => item.objectName === "day" && item.thisMonth && item.model.day === day)
    }

    function test_the_calendar_picks_the_days_pressed() {
        const before = new Date(2024, 4, 13, 12).getTime()
        const id = shelf.keep({ number: "8201", name: "Hal", minutesAgo: Math.round((Date.now() - before) / 60000) })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const dates = named(body, "datePicker")
        const calendar = named(body, "filters").calendar
        compare(dates.displayText, "Period")
        dates.activated(4)
        tryVerify(() => calendar.opened)
        compare(recordings.period, RecordingsViewModel.Any, "nothing is asked until two days are pressed")
        verify(!body.pressIsForTheTable(), "the table is covered")
        const guidance = find(calendar.contentItem, item => item.objectName === "guidance")
        compare(guidance.text, "Press the first day, then the last.")
        calendar.shownYear = 2024
        calendar.shownMonth = 4
        waitForRendering(window.contentItem)
        compare(find(calendar.contentItem, item => item.objectName === "monthName").text, "May 2024")
        mouseClick(dayCell(calendar, 12))
        compare(calendar.firstMs, new Date(2024, 4, 12).getTime())
        compare(guidance.text, "Now the last day. The same one again is a single day.")
        compare(recordings.period, RecordingsViewModel.Any)
        shoot("recordings-calendar.png")
        mouseClick(dayCell(calendar, 14))
        tryVerify(() => !calendar.visible)
        compare(recordings.period, RecordingsViewModel.Range)
        compare(recordings.fromMs, new Date(2024, 4, 12).getTime())
        compare(recordings.toMs, new Date(2024, 4, 14).getTime())
        compare(new Date(recordings.fromMs).getDate(), 12, "the day pressed, also west of UTC")
        const shortDate = ms => new Date(ms).toLocaleDateString(Qt.locale(), Locale.ShortFormat)
        compare(dates.displayText, shortDate(recordings.fromMs) + " – " + shortDate(recordings.toMs))
        verify(!body.pressIsForTheTable(), "a moment after it closed")
        tryVerify(() => rowFor(id) !== null, 10000, "the conversation of the 13th is in the range")

        // Reopened on the range in force: its month, both ends; a press starts anew, the same day again
        // is one day, and the ends may come in either order.
        dates.activated(4)
        tryVerify(() => calendar.opened)
        compare(calendar.shownMonth, 4)
        verify(dayCell(calendar, 12).anEnd && dayCell(calendar, 14).anEnd && dayCell(calendar, 13).inRange)
        mouseClick(dayCell(calendar, 20))
        compare(calendar.lastMs, 0)
        mouseClick(dayCell(calendar, 20))
        tryVerify(() => !calendar.visible)
        compare(recordings.fromMs, recordings.toMs)
        compare(dates.displayText, shortDate(recordings.fromMs))
        tryVerify(() => rowFor(id) === null)
        dates.activated(4)
        tryVerify(() => calendar.opened)
        mouseClick(dayCell(calendar, 14))
        mouseClick(dayCell(calendar, 12))
        tryVerify(() => !calendar.visible)
        compare(recordings.fromMs, new Date(2024, 4, 12).getTime())
        compare(recordings.toMs, new Date(2024, 4, 14).getTime())

        // The months step over the years; Escape changes nothing.
        dates.activated(4)
        tryVerify(() => calendar.opened)
        calendar.shownMonth = 0
        mouseClick(find(calendar.contentItem, item => item.objectName === "monthBefore"))
        compare(calendar.shownYear, 2023)
        compare(calendar.shownMonth, 11)
        mouseClick(find(calendar.contentItem, item => item.objectName === "monthAfter"))
        compare(calendar.shownYear, 2024)
        compare(calendar.shownMonth, 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !calendar.visible)
        compare(recordings.fromMs, new Date(2024, 4, 12).getTime())
        recordings.showPeriod(RecordingsViewModel.Any)
        verify(shelf.settle())
    }

    function test_importing_two_sounds_and_one_junk_says_both_numbers() {
        open()
        body.glyphs = settings.glyphSet
        const note = named(body, "importNote")
        verify(!note.visible)
        recordings.importFiles(shelf.soundsToImport(["first.mp3", "junk.mp3", "second.mp3"]))
        tryCompare(note, "text", "2 conversations imported. 1 file could not be read as a recording.", 60000)
        verify(note.visible)
        compare(note.color, Ink.warn(note.Material.theme))
        compare(note.opacity, 1)
        tryVerify(() => rowsOf().length === 2, 10000, "both arrived in the table")
        shoot("recordings-imported.png")
        recordings.importFiles(shelf.soundsToImport(["third.mp3"]))
        tryCompare(note, "text", "1 conversation imported.", 60000)
        compare(note.opacity, 0.6)
        compare(note.color, note.Material.foreground)
        recordings.importFiles(shelf.soundsToImport(["junk-a.wav", "junk-b.mp3"]))
        tryCompare(note, "text", "2 files could not be read as a recording.", 60000)
        tryCompare(note, "text", "", 9000, "the line goes 8 seconds after the last report")
        verify(!note.visible)
    }

    function test_the_library_menu_offers_import_export_and_the_contributed_acts() {
        open()
        body.glyphs = settings.glyphSet
        const corner = named(body, "libraryActs")
        const menu = findChild(body, "libraryMenu")
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 2)
        compare(menu.itemAt(0).text, "Import from file(s)")
        verify(menu.itemAt(0).enabled)
        compare(menu.itemAt(1).text, "Export to CSV")
        verify(!menu.itemAt(1).enabled, "nothing to export")
        verify(menu.itemAt(1).picture.endsWith("/save.svg"))
        mouseClick(menu.itemAt(0))
        const importing = findChild(body, "importing")
        tryVerify(() => importing.visible, 10000)
        compare(String(importing.currentFolder), String(ConversationFiles.folderForSounds()), "the music folder first")
        compare(importing.nameFilters, ["Sound files (*.mp3 *.wav)"])
        compare(importing.fileMode, FileDialog.OpenFiles)
        importing.currentFolder = "file://" + shelf.savingFolder
        importing.reject()
        tryVerify(() => !importing.visible)
        body.offerToImport()
        tryVerify(() => importing.visible, 10000)
        compare(String(importing.currentFolder), "file://" + shelf.savingFolder, "later, where it was left")
        importing.reject()
        tryVerify(() => !importing.visible)

        // The web pages' act is there only while the local API is on with a port.
        plugins.offerTheWebPages(true)
        compare(uiRegistry.itemsIn("recordings.acts"), ["webui.open"])
        compare(uiRegistry.componentOfItem("webui.open").toString(), "qrc:/qt/qml/Tovalin/WebUi/qml/OpenInBrowserAct.qml")
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 2, "the API is off")
        menu.close()
        tryVerify(() => !menu.visible)
        plugins.switchTheApi(true, plugins.apiPort)
        const id = shelf.keep({ number: "8301", name: "Ida" })
        verify(shelf.relist())
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 3)
        verify(menu.itemAt(1).enabled)
        compare(menu.itemAt(2).text, "Open in a browser")
        verify(menu.itemAt(2).picture.endsWith("/globe.svg"))
        shoot("recordings-library-menu.png")

        // Choosing it sends the browser to the pages with a code; curl reads them with the code or the
        // cookie it was traded for, and not without.
        mouseClick(menu.itemAt(2))
        tryVerify(() => plugins.browserWasSentTo().length === 1, 10000, "the browser was started")
        const address = plugins.browserWasSentTo()[0]
        verify(address.startsWith("http://127.0.0.1:" + plugins.apiPort + "/ui?pass="), address)
        compare(plugins.curl("http://127.0.0.1:" + plugins.apiPort + "/ui", ""), 401)
        compare(plugins.curl(address, "jar"), 200)
        compare(plugins.curl("http://127.0.0.1:" + plugins.apiPort + "/ui", "jar"), 200)
        compare(plugins.curl(address, ""), 401, "the code was spent")
        compare(plugins.curl("http://127.0.0.1:" + plugins.apiPort + "/ui", ""), 401)

        plugins.offerTheWebPages(false)
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 2, "the plug-in switched off takes its act")
        menu.close()
        tryVerify(() => !menu.visible)

        // An act that says nothing of being offered is; its entry does what its own press does.
        plugins.offerAPlainAct(true)
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 3)
        compare(menu.itemAt(2).text, "Star it")
        verify(menu.itemAt(2).picture.endsWith("/star.svg"))
        mouseClick(menu.itemAt(2))
        tryCompare(findChild(body, "plainAct"), "presses", 1)
        mouseClick(corner)
        tryVerify(() => menu.opened)
        menu.close()
        tryVerify(() => !menu.visible)
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_the_list_is_saved_as_csv_through_the_dialog_and_reads_back() {
        const first = shelf.keep({ number: "8401", name: "Jo, \"the boss\"", minutesAgo: 5, seconds: 65 })
        const second = shelf.keep({ number: "8402", name: "=cmd", minutesAgo: 6, seconds: 3, incoming: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const menu = findChild(body, "libraryMenu")
        mouseClick(named(body, "libraryActs"))
        tryVerify(() => menu.opened)
        verify(menu.itemAt(1).enabled)
        mouseClick(menu.itemAt(1))
        const dialog = findChild(body, "savingList")
        tryVerify(() => dialog.visible, 10000)
        verify(/\/Conversations \d{4}-\d\d-\d\d \d\d-\d\d\.csv$/.test(String(dialog.selectedFile)), String(dialog.selectedFile))
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()), "the documents folder first")
        compare(dialog.nameFilters, ["Spreadsheets (*.csv)", "All files (*)"])
        dialog.currentFolder = "file://" + shelf.savingFolder
        const field = named(window.Overlay.overlay, "fileNameTextField")
        verify(field, "the dialog's own name field")
        field.visible ? mouseClick(field) : field.forceActiveFocus()
        field.selectAll()
        field.remove(0, field.text.length)
        for (const letter of "list #1.csv")
            field.insert(field.cursorPosition, letter)
        field.editingFinished()
        const buttons = find(window.Overlay.overlay, item => typeof item.standardButton === "function"
                                                           && item.standardButtons !== undefined)
        mouseClick(buttons.standardButton(Dialog.Open) || buttons.standardButton(Dialog.Save))
        const target = shelf.savingFolder + "/list #1.csv"
        tryVerify(() => shelf.readText(target) !== "", 20000, "the list is written under the name typed")
        const lines = shelf.readText(target).trim().split(/\r?\n/)
        compare(lines.length, 3, lines.join(" | "))
        verify(lines[0].indexOf("Party") >= 0 && lines[0].indexOf("Number") >= 0, lines[0])
        verify(lines[1].indexOf("\"Jo, \"\"the boss\"\"\"") >= 0 && lines[1].indexOf("8401") >= 0, lines[1])
        verify(lines[2].indexOf("8402") >= 0 && lines[2].indexOf("=cmd") > 0, lines[2])
        verify(lines[2].indexOf(",=cmd") < 0, "no cell starts a formula: " + lines[2])

        // A list that cannot be written says so.
        recordings.saveListTo("file:///nowhere/at/all/list.csv")
        const note = named(body, "importNote")
        tryCompare(note, "text", "The list could not be written to /nowhere/at/all/list.csv.", 10000)
        compare(note.color, Ink.warn(note.Material.theme))
        for (const id of [first, second])
            recordings.remove(id)
        verify(shelf.relist())
    }

    // The next job of a chain queued within the two seconds after the last one ended: the strip stays,
    // with the new reading and the time since the work began, and no disappearance is left waiting.
    function test_a_chain_keeps_the_strip_on_screen() {
        const id = shelf.keep({ number: "8502", name: "Lee", audio: 1 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const strip = named(body, "queueStrip")
        const line = named(strip, "queueLine")
        let linger = null
        // A frame holds what is declared in it among its content's data.
        for (const held of [strip.data, strip.contentData, strip.contentItem.data]) {
            for (let i = 0; held && i < held.length; ++i) {
                if (held[i] && held[i].objectName === "linger")
                    linger = held[i]
            }
        }
        verify(linger, "the strip's linger timer")
        shelf.queue([{ id: "c1", recordingId: id, state: "running", kind: "transcribe", secondsAgo: 125 }])
        tryVerify(() => strip.visible)
        shelf.queue([])
        verify(linger.running, "the last reading is held")
        verify(strip.visible)
        shelf.queue([{ id: "c2", recordingId: id, state: "queued", kind: "generate", secondsAgo: 125 }])
        verify(!linger.running, "the next job cancels the disappearance")
        verify(strip.visible)
        tryVerify(() => line.text === jobs.summary + " · " + Duration.text(strip.now - jobs.workingSinceMs), 3000, line.text)
        verify(/ · 2:0\d$/.test(line.text), "the time runs from when the work began: " + line.text)
        shelf.queue([])
        tryVerify(() => !strip.visible, 3000)
        recordings.stop()
    }

    function test_the_queue_strip_shows_the_work_and_stays_two_seconds_after_it_ends() {
        const id = shelf.keep({ number: "8501", name: "Kit", audio: 1 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const strip = named(body, "queueStrip")
        verify(!strip.visible)
        shelf.queue([{ id: "j1", recordingId: id, party: "Kit", state: "running", kind: "transcribe", secondsAgo: 65 },
                     { id: "j2", recordingId: id, party: "", state: "failed", kind: "generate", attempts: 3,
                       error: hostile }])
        tryVerify(() => strip.visible)
        const line = named(strip, "queueLine")
        verify(line.text.startsWith(jobs.summary + " · "), line.text)
        compare(line.color, line.Material.foreground)
        waitForRendering(window.contentItem)
        mouseClick(named(strip, "unfold"))
        const list = named(strip, "queueList")
        tryVerify(() => list.visible && allNamed(list.contentItem, "queueRow", []).length === 2)
        const [running, failed] = allNamed(list.contentItem, "queueRow", []).sort((a, b) => a.y - b.y)
        compare(named(running, "jobState").text, "listening")
        verify(named(running, "jobAge").visible)
        verify(named(running, "jobAge").text.startsWith("1:0"), named(running, "jobAge").text)
        compare(named(running, "jobAct").text, "Stop")
        verify(named(running, "jobConversation").text.startsWith("Kit · "))
        compare(named(failed, "jobState").text, "gave up after 3 attempts")
        compare(named(failed, "jobError").text, hostile, "the provider's words as written")
        verify(!named(failed, "jobAge").visible)
        compare(named(failed, "jobAct").text, "Dismiss")
        compare(named(failed, "jobConversation").text, body.stamp(failed.modelData.startedAtMs))
        // The spinner, the line, Hide and Clear failures side by side.
        const clear = named(strip, "clearFailures")
        verify(line.x >= 30, "after the spinner: " + line.x)
        verify(named(strip, "unfold").x >= line.x + line.width, "Hide after the line")
        verify(clear.visible && clear.x >= named(strip, "unfold").x + named(strip, "unfold").width, "Clear failures last")
        shoot("recordings-queue.png")
        mouseClick(failed, 20, failed.height / 2)
        tryCompare(recordings, "openId", id)
        compare(body.jobStateLabel({ failed: true, attempts: 1 }), "gave up")
        compare(body.jobStateLabel({ failed: false, running: false }), "waiting")

        shelf.queue([{ id: "j2", recordingId: id, state: "failed", kind: "generate", attempts: 1, error: "no" }])
        tryCompare(line, "color", Ink.bad(line.Material.theme))
        verify(clear.visible)
        tryCompare(line, "x", 0, 5000, "no spinner while nothing is under way")
        compare(line.text, jobs.summary, "no time while nothing is under way")

        // Emptied: the last reading stays for two seconds, then the strip goes.
        shelf.queue([])
        verify(strip.visible)
        verify(line.text !== "", "the last reading is still shown")
        tryVerify(() => !strip.visible, 3000)
        compare(peer.requests, 0, "nothing was fetched")
        recordings.stop()
    }
}
