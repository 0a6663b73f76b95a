import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Tovalin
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
        // Capture is off unless a test switches it on, also after a test that stopped half way.
        capture.switchOn(false)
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
}
