import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin

// The small formats and placement helpers: durations, recording drawings, the drawing sets, the
// splitter's rule, finding a control by its name and centring a dialog on a strip's screen.
TestCase {
    id: test
    name: "Formats"
    when: windowShown

    readonly property var glyphNames: ["apps", "arrow-import", "book-contacts", "call-checkmark", "call-dismiss",
        "call-end", "call-inbound", "call-missed", "call-outbound", "call-pause", "call-prohibited", "call-swap",
        "call", "chevron-left", "chevron-right", "chevron-up", "clock", "copy", "cut", "delete", "dialpad",
        "dismiss", "edit", "flash", "folder-open", "globe", "history", "hold", "library", "merge", "mic-off",
        "mic", "more-vertical", "paste", "person-add", "pin", "pulse", "record-pause", "record-stop", "record",
        "redial", "redo", "resume", "save", "select-all", "settings", "sparkle", "speaker", "split", "star",
        "transfer", "undo"]

    function test_duration_data() {
        return [
            { tag: "under a second", ms: 999, text: "0:00" },
            { tag: "five seconds", ms: 5000, text: "0:05" },
            { tag: "under a minute", ms: 59999, text: "0:59" },
            { tag: "four minutes", ms: 247000, text: "4:07" },
            { tag: "under an hour", ms: 3599999, text: "59:59" },
            { tag: "an hour", ms: 3600000, text: "1:00:00" },
            { tag: "an hour and a bit", ms: 3753000, text: "1:02:33" },
            { tag: "no days", ms: 25 * 3600000, text: "25:00:00" },
            { tag: "negative", ms: -4000, text: "0:00" },
            { tag: "absent", ms: undefined, text: "0:00" },
            { tag: "not a number", ms: "soon", text: "0:00" },
            { tag: "infinite", ms: Infinity, text: "0:00" },
        ]
    }

    function test_duration(row) {
        compare(Duration.text(row.ms), row.text)
    }

    function test_recording_glyph_data() {
        return [
            { tag: "no row", row: null, name: "call-outbound" },
            { tag: "nothing said", row: {}, name: "call-outbound" },
            { tag: "imported beats incoming", row: { imported: true, incoming: true }, name: "arrow-import" },
            { tag: "captured beats incoming", row: { external: true, incoming: true }, name: "apps" },
            { tag: "incoming", row: { incoming: true }, name: "call-inbound" },
            { tag: "incoming as 1 is no answer", row: { incoming: 1 }, name: "call-outbound" },
            { tag: "imported as text is no answer", row: { imported: "true" }, name: "call-outbound" },
        ]
    }

    function test_recording_glyph(row) {
        compare(RecordingGlyph.forRecording(row.row), row.name)
    }

    function test_split_panes_data() {
        return [
            { tag: "no room", room: 0, chosen: -1, first: 0 },
            { tag: "negative room", room: -20, chosen: -1, first: 0 },
            { tag: "floors give way in proportion", room: 100, chosen: -1, first: 100 * 168 / 288 },
            { tag: "room equal to the floors", room: 288, chosen: -1, first: 168 },
            { tag: "untouched shares", room: 600, chosen: -1, first: 300 },
            { tag: "chosen below the floor", room: 600, chosen: 50, first: 168 },
            { tag: "chosen into the second floor", room: 600, chosen: 550, first: 480 },
            { tag: "chosen", room: 600, chosen: 300, first: 300 },
        ]
    }

    function test_split_panes(row) {
        fuzzyCompare(SplitPanes.forTheFirst(row.room, 168, 120, row.chosen), row.first, 0.001)
    }

    // Both weights hold every name, each a drawing that renders.
    function test_glyph_sets_hold_every_name() {
        compare(glyphNames.length, 52)
        for (const set of ["qrc:/glyphs/filled", "qrc:/glyphs/regular"]) {
            for (const name of glyphNames) {
                const image = createTemporaryQmlObject(
                    "import QtQuick; Image { sourceSize.width: 24; sourceSize.height: 24; source: \""
                    + set + "/" + name + ".svg\" }", test)
                tryCompare(image, "status", Image.Ready, 2000, set + "/" + name)
                compare(image.implicitWidth, 24)
            }
        }
    }

    Component {
        id: glyphWindow
        Window {
            width: 120
            height: 80
            visible: true
            color: "white"
            property alias picture: picture
            Glyph {
                id: picture
                width: 16
                height: 16
                source: settings.glyphSet + "/call.svg"
                color: Mark.bad
            }
        }
    }

    // Rendered at the size it is shown at, and recoloured.
    function test_glyph_renders_at_its_size_in_its_colour() {
        const window = createTemporaryObject(glyphWindow, test)
        const picture = window.picture
        tryCompare(picture, "status", Image.Ready)
        compare(picture.sourceSize.width, 16)
        picture.width = 20
        picture.height = 20
        compare(picture.sourceSize.width, 20)
        compare(picture.sourceSize.height, 20)
        verify(frames.waitForNext(window.contentItem))
        const image = grabImage(window.contentItem)
        let painted = 0
        for (let y = 0; y < 20; ++y)
            for (let x = 0; x < 20; ++x)
                if (Qt.colorEqual(image.pixel(x, y), Mark.bad))
                    ++painted
        verify(painted > 20, "pixels in Mark.bad: " + painted)
    }

    Component {
        id: dotted
        Window {
            width: 120
            height: 80
            visible: true
            property alias button: button
            property alias dot: dot
            Button {
                id: button
                text: "History"
                WaitingDot {
                    id: dot
                }
            }
        }
    }

    function test_waiting_dot_takes_no_room() {
        const window = createTemporaryObject(dotted, test)
        const width = window.button.width
        verify(!window.dot.visible)
        window.dot.shown = true
        verify(window.dot.visible)
        compare(window.button.width, width)
        compare(window.dot.width, 7)
        compare(window.dot.color, Mark.bad)
        compare(window.dot.x, window.button.width - 7 - 2)
        compare(window.dot.y, 2)
    }

    Component {
        id: pages
        Window {
            width: 200
            height: 200
            visible: true
            property alias hidden: hidden
            property alias shown: shown
            Item {
                id: hidden
                visible: false
                Item { objectName: "theWayIn"; width: 10; height: 10 }
            }
            Item {
                id: shown
                objectName: "section"
                Item { objectName: "theWayIn"; width: 20; height: 10; Item { objectName: "theWayIn" } }
                Item { objectName: "theWayIn"; width: 30; height: 10 }
            }
        }
    }

    function test_items_called() {
        const window = createTemporaryObject(pages, test)
        compare(ItemsCalled.under(window.contentItem, "theWayIn").width, 20, "first met, parent before children")
        compare(ItemsCalled.under(window.hidden, "theWayIn"), null, "nothing inside a hidden item")
        compare(ItemsCalled.under(window.shown, "section"), window.shown, "the item itself")
        compare(ItemsCalled.under(null, "theWayIn"), null)
        compare(ItemsCalled.under(window.contentItem, "nothing"), null)
    }

    Component {
        id: strip
        Window {
            property alias dialog: dialog
            property alias inner: inner
            x: 100
            y: 0
            width: 600
            height: 54
            visible: true
            flags: Qt.FramelessWindowHint
            Item {
                id: inner
                x: 20
                y: 4
                width: 100
                height: 40
                Dialog {
                    id: dialog
                    width: 300
                    height: 160
                }
            }
        }
    }

    // In a strip too short for it the dialog stands in the middle of the strip's screen; its x and y
    // are in its parent's coordinates.
    function test_in_a_strip_centres_on_the_screen() {
        const window = createTemporaryObject(strip, test)
        tryVerify(function() { return window.screen !== null })
        // Read where it resolves: Overlay written against a popup attaches to the popup.
        const over = window.inner.Overlay.overlay
        // Centred as it shows: a closed popup keeps no position of its own.
        window.dialog.open()
        InAStrip.centre(window.dialog, over)
        const screen = window.screen
        compare(window.dialog.x, Math.round(screen.virtualX - window.x + (screen.width - 300) / 2 - 20))
        compare(window.dialog.y, Math.round(screen.virtualY - window.y + (screen.height - 160) / 2 - 4))

        window.height = 300
        tryCompare(over, "height", 300)
        InAStrip.centre(window.dialog, over)
        compare(window.dialog.x, Math.round((600 - 300) / 2 - 20))
        compare(window.dialog.y, Math.round((300 - 160) / 2 - 4))
        InAStrip.centre(null, over)
    }

    Component {
        id: gripped
        Window {
            id: grippedWindow
            width: 200
            height: 300
            visible: true
            property real asked: -1
            property real size: 200
            property alias grip: grip
            SplitGrip {
                id: grip
                y: 150
                width: 200
                sizeNow: grippedWindow.size
                hairline: "black"
                onMoved: function(size) { asked = size }
            }
        }
    }

    // Measured from where the hand took hold, whatever the height became meanwhile; never under 1.
    function test_split_grip() {
        const window = createTemporaryObject(gripped, test)
        compare(window.grip.height, 9)
        mousePress(window.grip, 100, 4)
        mouseMove(window.grip, 100, 20)
        mouseMove(window.grip, 100, 34)
        window.size = 500
        mouseMove(window.grip, 100, 34)
        mouseRelease(window.grip, 100, 34)
        compare(window.asked, 230)

        mousePress(window.grip, 100, 4)
        mouseMove(window.grip, 100, -40)
        mouseMove(window.grip, 100, -800)
        mouseRelease(window.grip, 100, -800)
        compare(window.asked, 1)
    }
}
