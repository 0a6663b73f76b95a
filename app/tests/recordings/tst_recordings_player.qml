import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The player of the recordings window on the speakers: the picture that seeks and follows the
// playhead, Space, and the conversation's dialogs writing and removing real files.
RecordingsCase {
    name: "RecordingsPlayer"

    SignalSpy {
        id: spaceSpy
        signalName: "activated"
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
        const seen = throughTheDialog(dialog, shelf.savingFolder, "Bob #2 50% call.mp3", "recordings-saving.png", "Save")
        compare(seen.title, "Save the recording")
        compare(seen.labels, ["Look in:", "File name:", "Files of type:"])
        compare(seen.cancel, "Cancel")
        const target = shelf.savingFolder + "/Bob #2 50% call.mp3"
        tryVerify(() => shelf.exists(target), 20000, "the copy is written under the name typed")
        const saved = named(body, "copySaved")
        tryCompare(saved, "text", "The copy was saved as " + target + ".", 10000)
        verify(saved.visible, "and the window says where it went")
        shoot("recordings-copy-saved.png")

        // In German the dialog speaks German, its verb too.
        verify(shelf.speak("de"))
        mouseClick(save)
        tryVerify(() => dialog.visible, 10000)
        verify(fileDialogs.goTo(shelf.savingFolder))
        const gesehen = fileDialogs.seen(screenshots + "/recordings-saving-de.png")
        verify(gesehen.opaque && gesehen.listed > 0)
        compare(gesehen.verb, "Speichern")
        compare(gesehen.cancel, "Abbrechen")
        compare(gesehen.labels, ["Suchen in:", "Dateiname:", "Dateityp:"])
        verify(fileDialogs.answer("Bob deutsch.mp3"))
        const ziel = shelf.savingFolder + "/Bob deutsch.mp3"
        tryVerify(() => shelf.exists(ziel), 20000, "the copy is written")
        tryVerify(() => saved.text.indexOf(ziel) >= 0 && saved.text !== "The copy was saved as " + ziel + ".", 10000,
                  "said in German: " + saved.text)
        verify(shelf.speak("en"))

        // Deleting the open conversation closes it and takes the file.
        const file = shelf.fileOf(id)
        verify(shelf.exists(file))
        mouseMove(row, row.width / 2, row.height / 2)
        const remove = named(row, "deleteAct")
        tryVerify(() => remove.visible)
        mouseClick(remove)
        const deleting = findChild(body, "deleting")
        tryVerify(() => deleting.opened)
        // Whose and when: the question stands over the player, which may hold another conversation.
        compare(findChild(deleting, "deletingWhat").text, "Bob · " + body.stamp(row.entry.startedAtMs))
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
            frames.waitForNext(window.contentItem)
            mouseClick(named(body, "saveAct"))
            const dialog = findChild(body, "saving")
            throughTheDialog(dialog, shelf.savingFolder, name, "", "Save")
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
        frames.waitForNext(window.contentItem)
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
        frames.waitForNext(window.contentItem)
        const picture = grabImage(window.contentItem)
        for (const turn of turns) {
            const loud = barShare(picture, turn.speaking, turn.ms)
            const quiet = barShare(picture, turn.listening, turn.ms)
            verify(loud >= 0.8, turn.ms + " ms: the speaking side covers " + loud.toFixed(2))
            verify(quiet <= 0.15, turn.ms + " ms: the listening side covers " + quiet.toFixed(2))
        }
        shoot("recordings-turns.png")
    }

    // Relative luminance and the contrast of two colours, as the accessibility guidelines count them.
    function luminance(colour) {
        const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b)
    }
    function contrast(one, other) {
        const first = luminance(one)
        const second = luminance(other)
        return (Math.max(first, second) + 0.05) / (Math.min(first, second) + 0.05)
    }

    // The bar still to be played at that moment, in the window's picture, and the gap beside it.
    function barAndGap(channel, ms) {
        frames.waitForNext(window.contentItem)
        const picture = grabImage(window.contentItem)
        const perBar = channel.barStep * named(body, "player").windowMs / channel.width
        const bar = Math.floor(ms / perBar) * channel.barStep
        const column = channel.mapToItem(window.contentItem, bar, channel.height / 2)
        const gap = channel.mapToItem(window.contentItem, bar + channel.barWidth, channel.height / 2)
        return { bar: picture.pixel(column.x, column.y), gap: picture.pixel(gap.x, gap.y) }
    }

    // A picture drawn in one appearance is drawn again at once in the other, and on the dark page the
    // bars still to be played stand out of it as a drawing must (3:1), lighter than it.
    function test_the_picture_follows_the_appearance_at_once() {
        const id = shelf.keep({ number: "5101", name: "Ada", audio: 4 })
        verify(shelf.relist())
        open()
        recordings.open(id)
        const near = named(body, "nearChannel")
        tryVerify(() => near.values.length > 0 && near.paintedAs !== "", 10000, "the levels were painted")
        // The pages the program's windows stand on.
        const pages = { light: "#fffbfe", dark: "#1c1b1f" }
        window.Material.background = pages.light
        const light = barAndGap(near, 500)
        verify(luminance(light.bar) < luminance(light.gap), "light: " + light.bar + " on " + light.gap)
        for (const round of [1, 2]) {
            window.Material.theme = Material.Dark
            window.Material.background = pages.dark
            const dark = barAndGap(near, 500)
            verify(luminance(dark.bar) > luminance(dark.gap), round + ", dark: " + dark.bar + " on " + dark.gap)
            verify(contrast(dark.bar, dark.gap) >= 3,
                   round + ", dark: " + dark.bar + " on " + dark.gap + " is " + contrast(dark.bar, dark.gap).toFixed(2))
            shoot("recordings-dark.png")
            window.Material.theme = Material.Light
            window.Material.background = pages.light
            const back = barAndGap(near, 500)
            verify(Qt.colorEqual(back.bar, light.bar) && Qt.colorEqual(back.gap, light.gap),
                   round + ", light again: " + back.bar + " on " + back.gap + ", first " + light.bar + " on " + light.gap)
        }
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

    // The speeds of the menu and the size in the save key's tip are written the way the interface's
    // language writes numbers: with a decimal comma in German and Russian.
    function test_speeds_and_the_size_are_written_in_the_interface_s_way_data() {
        return [
            { tag: "en", language: "en", speeds: ["0.5×", "0.75×", "1×", "1.25×", "1.5×", "2×"], tenth: "0.1 MB" },
            { tag: "de", language: "de", speeds: ["0,5×", "0,75×", "1×", "1,25×", "1,5×", "2×"], tenth: "0,1 MB" },
            { tag: "ru", language: "ru", speeds: ["0,5×", "0,75×", "1×", "1,25×", "1,5×", "2×"], tenth: "0,1 MB" },
        ]
    }
    function test_speeds_and_the_size_are_written_in_the_interface_s_way(data) {
        const id = shelf.keep({ number: "6102", name: "Ines", audio: 2 })
        verify(shelf.relist())
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            open()
            body.glyphs = settings.glyphSet
            recordings.open(id)
            tryVerify(() => named(body, "player").drawing)
            const speed = named(body, "speedChoice")
            frames.waitForNext(window.contentItem)
            mouseClick(speed)
            const menu = findChild(body, "speedMenu")
            tryVerify(() => menu.opened)
            const shown = []
            for (let at = 0; at < menu.count; ++at)
                shown.push(menu.itemAt(at).text)
            compare(shown, data.speeds)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible)
            compare(body.size(104858), data.tenth)
            verify(named(body, "saveAct").hint.endsWith(body.size(recordings.openBytes)), named(body, "saveAct").hint)
        } finally {
            Qt.uiLanguage = before
        }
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
        frames.waitForNext(window.contentItem)
        mouseClick(speed)
        const menu = findChild(body, "speedMenu")
        tryVerify(() => menu.opened)
        tryVerify(() => body.spaceIsSomebodyElses, 5000, "the menu holds the keys")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible)
        verify(!recordings.playing && !recordings.starting)
        verify(!body.spaceIsSomebodyElses)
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
