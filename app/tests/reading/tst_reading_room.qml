import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The room a long transcript gets in the recordings window maximised on a 1366x768 screen, under a
// library of a few conversations, and the divider between them dragged with the pointer.
TestCase {
    id: test
    name: "ReadingRoom"
    when: windowShown

    property var window: null
    property var body: null

    Component {
        id: holder
        // The window maximised at 1366x768, less the title bar the desktop draws over it.
        ApplicationWindow {
            property alias loader: loader
            width: 1366
            height: 749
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

    // The turns drawn whole inside the transcript's view.
    function turnsInSight() {
        const list = named(body, "turns")
        let whole = 0
        for (const turn of allNamed(list, "turn", [])) {
            const top = turn.mapToItem(list, 0, 0).y
            if (turn.visible && top >= 0 && top + turn.height <= list.height)
                ++whole
        }
        return whole
    }

    function init() {
        recordings.stop()
        verify(shelf.clear(), "an empty profile")
    }

    function test_forty_turns_get_the_room_the_library_does_not_need_and_the_divider_follows_the_pointer() {
        verify(shelf.recogniser("Loopback", "deepgram", true, true) !== "")
        tryVerify(() => providers.usable.length === 1, 5000, "one recogniser")
        const refused = shelf.keep("Bo", 4)
        for (const party of ["Cy", "Di", "Ed"])
            verify(shelf.keep(party, 4) !== "")
        const id = shelf.keep("Ada", 60)
        window = createTemporaryObject(holder, test)
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the body was built")
        compare(window.contentItem.height, 749)
        body = window.loader.item
        body.glyphs = settings.glyphSet
        body.onScreen = true
        // One conversation the service refused, so that the strip of jobs stands with its failure alone.
        jobs.dismissAll()
        tryVerify(() => jobs.count === 0, 20000, "no jobs left from before")
        recordings.open(refused)
        tryCompare(recordings, "openId", refused)
        tryVerify(() => named(body, "readingPanel") !== null, 10000, "the reading panel loaded")
        let first = null
        tryVerify(() => (first = named(body, "firstAsk")) !== null && first.enabled, 10000, "Transcribe stands, with sound to send")
        frames.waitForNext(window.contentItem)
        shelf.refuse(400, "{\"err_msg\": \"no\"}")
        mouseClick(first)
        tryVerify(() => jobs.failed === 1 && jobs.count === 1, 60000, "the refusal was kept as a failed job")
        recordings.open(id)
        tryCompare(recordings, "openId", id)
        tryVerify(() => (first = named(body, "firstAsk")) !== null && first.enabled && first.visible, 10000,
                  "Transcribe stands for the other conversation")
        const lines = []
        for (let i = 0; i < 40; ++i)
            lines.push({ channel: i % 2, speaker: 0, atMs: 500 + i * 1400, text: "Turn " + (i + 1) + " of the conversation." })
        frames.waitForNext(window.contentItem)
        shelf.answer(lines)
        mouseClick(first)
        tryVerify(() => transcript.available && transcript.done && transcript.count === 40, 60000, "the transcript came back")
        frames.waitForNext(window.contentItem)

        const library = named(body, "libraryArea")
        tryCompare(library, "height", 168, 5000, "three of the five rows, the reading takes the rest")
        // Between the library's rows and the conversation one gap, the divider drawn inside it.
        const panel = named(body, "conversationPanel")
        const libraryFoot = library.mapToItem(null, 0, library.height).y
        const panelTop = panel.mapToItem(null, 0, 0).y
        verify(panelTop - libraryFoot <= 12, "the gap under the rows: " + (panelTop - libraryFoot))
        const divider = named(body, "splitGrip")
        verify(divider.mapToItem(null, 0, 0).y >= libraryFoot && divider.mapToItem(null, 0, divider.height).y <= panelTop,
               "the divider in the gap")
        // The strip of jobs under the window, saying one failed, takes one line of it.
        const strip = named(body, "queueStrip")
        tryVerify(() => strip.visible && strip.shownFailed === 1 && strip.shownWorking === 0, 20000,
                  "the failure alone on the strip")
        frames.waitForNext(window.contentItem)
        shoot("reading-forty-turns-1366-with-a-failure.png")
        verify(turnsInSight() >= 10, "at least ten turns in sight beside the failure: " + turnsInSight())
        verify(strip.height <= 36, "the strip one line high: " + strip.height)
        // Put away, as a person does.
        jobs.dismissAll()
        tryVerify(() => !named(body, "queueStrip").visible, 20000, "the jobs strip went")
        shoot("reading-forty-turns-1366.png")
        tryVerify(() => turnsInSight() >= 10, 5000, "at least ten turns in sight: " + turnsInSight())

        // Pressed on the divider and moved: the divider, and the library's foot, go with the pointer.
        const grip = named(body, "splitGrip")
        verify(grip.visible)
        const startedAt = grip.mapToItem(null, 0, 0).y
        const x = grip.width / 2
        const y = grip.height / 2
        mousePress(grip, x, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(grip, x, y + step * 10, -1, Qt.LeftButton)
        mouseRelease(grip, x, y + 100)
        tryVerify(() => Math.abs(grip.mapToItem(null, 0, 0).y - (startedAt + 100)) <= 1, 5000,
                  "the divider moved down with the pointer: " + grip.mapToItem(null, 0, 0).y)
        compare(library.height, 268)
        // And up past the library's floor: three rows stay, as before it was dragged.
        mousePress(grip, x, y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(grip, x, y - step * 15, -1, Qt.LeftButton)
        mouseRelease(grip, x, y - 150)
        tryCompare(library, "height", 168)
        verify(turnsInSight() >= 10, "the turns again: " + turnsInSight())
        shoot("reading-divider-dragged.png")
        body.shareTheWindow()
    }
}
