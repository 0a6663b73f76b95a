import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.Realtime
import Tovalin.ViewModels

// The prompter's rehearsal player: its picture and playhead, the files it opens and exports, and
// the lanes it draws the conversation's two sides in.
PrompterCase {
    id: test
    name: "PrompterPlayer"

    function test_the_rehearsal_player_draws_and_drives_the_rehearsal() {
        ready(true)
        feed.ready(true, false, true)
        const window = opened()
        const rehearse = called(window, "rehearse")
        mouseClick(rehearse)
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.opened, 3000)
        verify(feed.asked.indexOf("list") >= 0, "the library is asked for at the press")
        compare(ItemsCalled.under(chooser.contentItem, "emptyLine").text, "No conversations in the library yet")
        feed.choices([{ id: "r1", who: "Ana", when: "Today 10:02", durationMs: 5438000, incoming: true },
                      { id: "r2", who: "Bob", when: "Yesterday", durationMs: 45000, imported: true }])
        const list = ItemsCalled.under(chooser.contentItem, "list")
        tryCompare(list, "count", 2, 3000, "rows that arrive after it opened fill it")
        verify(chooser.y >= rehearse.height - 1, "dropped under the key")
        shoot(window, "prompter-chooser")
        mouseClick(list.itemAtIndex(0))
        tryVerify(() => !chooser.visible)
        verify(feed.asked.indexOf("rehearse r1") >= 0)

        // Still being read: only the way out works.
        feed.opened("Ana", "stereo", 5438000, [], [], true)
        const bar = called(window, "rehearsalBar")
        compare(called(window, "itsName").text, "Ana")
        compare(called(window, "times").text, "0:00 / 1:30:38")
        compare(called(window, "playPause").enabled, false)
        compare(called(window, "stopRehearsing").enabled, true, "a read that never ends leaves a way out")
        compare(ItemsCalled.under(window.contentItem, "prompterStart").enabled, false, "Start waits for the read")
        verify(!rehearse.visible)
        shoot(window, "prompter-rehearsal-loading")
        mouseClick(called(window, "stopRehearsing"))
        verify(feed.asked.indexOf("stop rehearsing") >= 0)
        tryVerify(() => !bar.visible)
        verify(rehearse.visible, "Rehearse… returns")

        // Read: two sides drawn, a minute at a time, with the scroll bar.
        const near = []
        const far = []
        for (let i = 0; i < 600; ++i) {
            near.push(i % 20 < 10 ? 0.8 : 0.05)
            far.push(i % 20 < 10 ? 0.05 : 0.6)
        }
        feed.opened("Ana", "stereo", 5438000, [], [], true)
        feed.opened("Ana", "stereo", 5438000, near, far, false)
        tryVerify(() => bar.visible)
        compare(called(window, "playPause").enabled, true)
        verify(ItemsCalled.under(window.contentItem, "prompterStart").enabled, "Start once read")
        verify(called(window, "farLane").visible, "two lanes for two sides")
        verify(called(window, "waveScroll").visible, "zoomed: longer than a minute")
        mouseClick(called(window, "playPause"))
        verify(feed.asked.indexOf("play") >= 0)
        feed.at(600000, true)
        feed.at(600000, false)
        tryCompare(called(window, "times"), "text", "10:00 / 1:30:38")
        const picture = called(window, "picture")
        mouseClick(picture, picture.width / 2, picture.height / 2)
        verify(feed.asked.some(ask => ask.startsWith("seek ")), "a tap seeks")
        const seek = Number(feed.asked.filter(ask => ask.startsWith("seek ")).pop().slice(5))
        verify(Math.abs(seek - (bar.offsetMs + 30000)) < 200, "a tap lands in the minute on screen: " + seek)
        shoot(window, "prompter-rehearsal")

        // A short file: one lane across the whole width, no scroll bar.
        feed.opened("Bob", "one-room", 45000, near.slice(0, 100), [], false)
        tryVerify(() => !findChild(window.body, "farLane").visible, 2000, "one room, one lane")
        verify(!ItemsCalled.under(window.contentItem, "waveScroll"), "no scroll bar under a minute")
        compare(called(window, "rehearsalNote").text, prompter.rehearsalNote)
        verify(prompter.rehearsalNote !== "")
        compare(bar.offsetMs, 0)
        shoot(window, "prompter-rehearsal-one-room")
    }

    function test_the_player_draws_a_minute_at_a_time_data() {
        return [
            { tag: "45 s", length: 45000, zoomed: false, size: 1 },
            { tag: "exactly a minute", length: 60000, zoomed: false, size: 1 },
            { tag: "a minute and a millisecond", length: 60001, zoomed: true, size: 60000 / 60001 },
            { tag: "twenty minutes", length: 1200000, zoomed: true, size: 0.05 },
        ]
    }

    function test_the_player_draws_a_minute_at_a_time(data) {
        ready(true)
        const window = opened()
        feed.opened("Ana", "stereo", data.length, [0.5, 0.5, 0.5], [0.2, 0.2, 0.2], false)
        const bar = called(window, "rehearsalBar")
        compare(bar.zoomed, data.zoomed)
        compare(bar.shownMs, data.zoomed ? 60000 : data.length)
        const scroll = findChild(bar, "waveScroll")
        compare(scroll.visible, data.zoomed)
        fuzzyCompare(scroll.size, data.size, 1e-9)
        bar.scrollTo(data.length)
        compare(bar.offsetMs, Math.max(0, data.length - 60000), "the window stops at the end, and never moves unzoomed")
        bar.scrollTo(-5000)
        compare(bar.offsetMs, 0)
        // One notch away from the user: a quarter of a minute back, and the following stops.
        const picture = called(window, "picture")
        frames.waitForNext(window.contentItem)
        bar.scrollTo(data.length / 2)
        const was = bar.offsetMs
        compare(was, Math.round(Math.min(Math.max(0, data.length - 60000), data.length / 2)))
        mouseWheel(picture, picture.width / 2, picture.height / 2, 0, 120)
        if (!data.zoomed) {
            wait(50)
            compare(bar.offsetMs, 0, "the wheel does nothing when the whole of it is drawn")
            verify(bar.following)
            return
        }
        tryCompare(bar, "offsetMs", Math.max(0, was - 15000))
        compare(bar.following, false, "a hand on the wheel stops the following")
        fuzzyCompare(findChild(bar, "waveScroll").position, bar.offsetMs / data.length, 0.0006)
        if (data.length > 120000) {
            // Playing, the playhead walks into the right half of the window: followed again.
            feed.at(bar.offsetMs + 40000, true)
            tryVerify(() => bar.following, 3000, "following once the playhead is back in view past the middle")
            feed.at(Math.round(bar.playhead), false)
        }
        const from = bar.offsetMs
        bar.seekTo(0.5)
        verify(feed.asked.indexOf("seek " + (from + 30000)) >= 0, "a tap in the middle seeks into the minute on screen")
        compare(bar.following, true, "a seek follows again")
    }

    function test_the_drawn_playhead_moves_on_between_reports_and_only_jumps_for_a_real_jump() {
        ready(true)
        const window = opened()
        feed.opened("Ana", "stereo", 1200000, [0.5], [0.2], false)
        const bar = called(window, "rehearsalBar")
        feed.at(10000, true)
        tryVerify(() => bar.playhead >= 10000, 3000)
        const drawn = bar.playhead
        feed.at(drawn - 200, true)
        wait(50)
        verify(bar.playhead >= drawn, "a report a little behind never pulls it back: " + bar.playhead + " < " + drawn)
        feed.at(drawn + 5000, true)
        tryVerify(() => bar.playhead >= drawn + 5000, 3000, "a report far ahead is taken as it is")
        feed.at(2000, true)
        tryVerify(() => bar.playhead < 3000, 3000, "a seek back is taken as it is")
        // Played to its end: the shell reports it paused at the start.
        feed.at(0, false)
        compare(bar.playhead, 0)
        compare(called(window, "times").text, "0:00 / 20:00")
        compare(called(window, "playPause").text, "Play")
    }

    // While the file is read the picture answers neither a tap nor the wheel; another conversation,
    // or the drawing arriving once the file is read, starts the window again at the beginning.
    function test_the_player_starts_again_for_another_file_and_waits_for_the_reading() {
        ready(true)
        const window = opened()
        feed.opened("Ana", "stereo", 1200000, [], [], true)
        const bar = called(window, "rehearsalBar")
        const picture = called(window, "picture")
        frames.waitForNext(window.contentItem)
        mouseClick(picture, picture.width / 2, picture.height / 2)
        mouseWheel(picture, picture.width / 2, picture.height / 2, 0, 120)
        compare(called(window, "playPause").enabled, false)
        verify(!feed.asked.some(ask => ask.startsWith("seek ")), "no seek while reading: " + feed.asked)
        compare(bar.offsetMs, 0)
        verify(bar.following)

        for (const next of [{ name: "Ana", length: 1200000, why: "the drawing arriving" },
                            { name: "Bob", length: 900000, why: "another conversation" }]) {
            feed.opened("Ana", "stereo", 1200000, [0.5, 0.4], [0.2, 0.1], false)
            bar.scrollTo(300000)
            bar.nudged()
            compare(bar.offsetMs, 300000)
            verify(!bar.following)
            feed.opened(next.name, "stereo", next.length, [0.6, 0.3], [0.1, 0.2], false)
            compare(bar.offsetMs, 0, next.why)
            compare(bar.playhead, 0)
            verify(bar.following, next.why)
            fuzzyCompare(findChild(bar, "waveScroll").position, 0, 1e-6)
        }
    }

    function test_the_way_to_a_file_opens_in_the_music_folder() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "rehearse"))
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.opened, 3000)
        mouseClick(ItemsCalled.under(chooser.contentItem, "fileEntry"))
        tryVerify(() => !chooser.visible)
        const dialog = findChild(window.body, "opening")
        tryVerify(() => dialog.visible, 3000, "the open dialog")
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForSounds()))
        verify(fileDialogs.makeFolder(feed.folder + "/Earlier"))
        verify(fileDialogs.goTo(feed.folder))
        const seen = fileDialogs.seen(screenshots + "/prompter-opening.png")
        verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
        compare(seen.verb, "Open")
        compare(seen.title, "Rehearse against a file")
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    function test_a_long_name_is_cut_on_the_frame_and_whole_in_its_hint() {
        ready(true)
        const window = opened()
        const wide = "A conversation with a name far too long to stand on the frame of the player, " + test.picture
        feed.opened(wide, "stereo", 30000, [0.5], [0.5], false)
        const name = called(window, "itsName")
        const bar = called(window, "rehearsalBar")
        compare(name.text, wide)
        compare(name.width, bar.width - 48)
        tryVerify(() => name.truncated, 2000, "cut at the right")
        mouseMove(name, 10, name.height / 2)
        let tip = null
        tryVerify(() => {
            for (let i = 0; i < name.children.length; ++i)
                if (name.children[i].item !== undefined && name.children[i].item !== null)
                    tip = name.children[i].item
            return tip !== null
        }, 3000, "a hint while the pointer is over it")
        compare(tip.text, wide)
        mouseMove(window.contentItem, 5, window.height - 5)
        feed.opened("Ana", "stereo", 30000, [0.5], [0.5], false)
        tryVerify(() => !name.truncated, 2000)
        compare(name.width, name.implicitWidth)
    }

    function test_the_export_proposes_a_text_file_in_the_documents() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "=HYPERLINK(\"x\")", 1000)
        const exportAct = called(window, "export")
        verify(exportAct.enabled)
        mouseClick(exportAct)
        const dialog = findChild(window.body, "exporting")
        tryVerify(() => dialog.visible, 3000)
        verify(String(dialog.selectedFile).endsWith(".txt"), String(dialog.selectedFile))
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()))
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    // An export that cannot be written is said under the acts it was asked from, in the warning colour;
    // the next one that is written takes the line away.
    function test_an_export_that_cannot_be_written_says_so() {
        ready(true)
        const window = opened()
        mouseClick(called(window, "prompterStart"))
        feed.running(true)
        feed.turn(false, "Hello there.", 1000)
        const trouble = ItemsCalled.under(window.contentItem, "exportTrouble")
        verify(trouble === null || !trouble.visible)
        const exportAs = name => {
            frames.waitForNext(window.contentItem)
            mouseClick(called(window, "export"))
            const dialog = findChild(window.body, "exporting")
            tryVerify(() => dialog.visible, 3000)
            verify(fileDialogs.makeFolder(feed.folder + "/Earlier"))
            verify(fileDialogs.goTo(feed.folder))
            const seen = fileDialogs.seen(screenshots + "/prompter-exporting.png")
            verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
            compare(seen.verb, "Save")
            verify(fileDialogs.answer(name))
            tryVerify(() => !dialog.visible, 5000)
        }
        exportAs("no such folder/prompter.txt")
        let line = null
        tryVerify(() => (line = ItemsCalled.under(window.contentItem, "exportTrouble")) !== null, 5000, "the failure is said")
        compare(line.text, "The prompter was not saved: " + feed.folder + "/no such folder/prompter.txt could not be written.")
        compare(line.textFormat, Text.PlainText)
        verify(Qt.colorEqual(line.color, Ink.warn(line.Material.theme)))
        shoot(window, "prompter-export-not-saved")
        exportAs("prompter.txt")
        tryVerify(() => ItemsCalled.under(window.contentItem, "exportTrouble") === null, 5000, "the next export takes it away")
        verify(feed.readText(feed.folder + "/prompter.txt").indexOf("Hello there.") >= 0, "and is written")
        tryCompare(ItemsCalled.under(window.contentItem, "exportSaved"), "text",
                   "The prompter was saved as " + feed.folder + "/prompter.txt.")
        shoot(window, "prompter-export-saved")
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

    Component {
        id: laneWindow
        Window {
            readonly property alias lane: lane
            width: 300
            height: 40
            visible: true
            color: "white"
            Lane {
                id: lane
                x: 0
                y: 0
                width: 300
                height: 40
                ink: "black"
                tint: "red"
            }
        }
    }

    // The lane as it now stands: its canvas painted it, and a frame drew that since.
    function paintedNow(lane) {
        tryVerify(() => lane.paintedAs === lane.pictureAs(), 5000, "painted as " + lane.pictureAs())
        frames.waitForNext(lane)
        return grabImage(lane)
    }

    // The tint at the alpha played bars are drawn with, over white.
    function reddish(colour) {
        return colour.r > 0.9 && colour.g < 0.2 && colour.b < 0.2
    }

    function test_a_lane_draws_each_bar_as_loud_as_its_loudest_bucket() {
        const window = createTemporaryObject(laneWindow, null)
        tryVerify(() => window.visible)
        const lane = window.lane
        lane.fullMs = 3000
        lane.windowMs = 3000
        lane.bars = []
        let image = paintedNow(lane)
        for (let x = 0; x < 300; x += 7)
            verify(Qt.colorEqual(image.pixel(x, 20), "white"), "nothing drawn without buckets, not even a line")
        // One loud bucket in ten: every bar over it is drawn full height.
        lane.headMs = 1500
        lane.bars = [0, 0, 0, 0, 1, 0, 0, 0, 0, 0]
        image = paintedNow(lane)
        verify(reddish(image.pixel(121, 1)), "the loud bucket's bar is played and full height")
        verify(reddish(image.pixel(0, 19)) && Qt.colorEqual(image.pixel(0, 16), "white"),
               "a silent bar is 2 pixels tall")
        verify(Qt.colorEqual(image.pixel(240, 19), "black"), "bars still to come are ink")
        verify(Qt.colorEqual(image.pixel(122, 1), "white"), "two pixels wide, one apart")
        const key = lane.paintedAs
        lane.headMs = 1501
        compare(lane.pictureAs(), key, "a playhead inside its bar moves nothing")
        lane.headMs = 1530
        verify(lane.pictureAs() !== key, "crossing into the next bar repaints")
        lane.width = 0
        compare(lane.pictureAs(), "")
    }

    // The picture slides by whole pixels keeping each bar's height, a bar at the playhead's moment is
    // played, a file as long as the window fills the width, and new colours or buckets repaint.
    function test_a_lane_slides_by_whole_pixels_and_repaints_what_changed() {
        const window = createTemporaryObject(laneWindow, null)
        tryVerify(() => window.visible)
        const lane = window.lane
        const buckets = []
        for (let i = 0; i < 100; ++i)
            buckets.push((i % 7) / 6)
        lane.fullMs = 6000
        lane.windowMs = 3000
        lane.headMs = 0
        lane.offsetMs = 0
        lane.bars = buckets
        const still = paintedNow(lane)
        // Half a bar's height at each row: what the bar in that column draws.
        function column(image, x) {
            let drawn = 0
            for (let y = 0; y < 40; ++y)
                if (!Qt.colorEqual(image.pixel(x, y), "white"))
                    ++drawn
            return drawn
        }
        verify(column(still, 0) > 0, "the first bar stands at x 0")
        lane.offsetMs = 50
        compare(lane.originPx(), 5)
        const moved = paintedNow(lane)
        for (let b = 2; b < 60; b += 5)
            compare(column(moved, 3 * b - 5), column(still, 3 * b), "bar " + b + " five pixels left, as tall")

        lane.offsetMs = 0
        lane.headMs = 300
        let image = paintedNow(lane)
        verify(reddish(image.pixel(30, 20)), "the bar at the playhead's moment is played")
        verify(Qt.colorEqual(image.pixel(33, 20), "black"), "the next one is not")

        lane.windowMs = 6000
        lane.headMs = 0
        image = paintedNow(lane)
        verify(column(image, 297) > 0, "bars across the whole width")

        lane.ink = "blue"
        image = paintedNow(lane)
        verify(Qt.colorEqual(image.pixel(150, 20), "blue"), "a new colour repaints")

        const key = lane.paintedAs
        lane.bars = buckets.map(() => 0)
        compare(lane.pictureAs(), key, "the same geometry")
        image = paintedNow(lane)
        compare(column(image, 150), 2, "yet the new buckets are drawn: silence two pixels tall")
    }
}
