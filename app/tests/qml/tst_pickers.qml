import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin

// Pickers and list choice rows in real windows.
TestCase {
    id: test
    name: "Pickers"
    when: windowShown

    Component {
        id: pickers
        ApplicationWindow {
            id: window
            property int theme: Material.Light
            property var many: []
            property alias box: box
            property alias few: few
            property alias named: named
            property alias edge: edge
            property alias tick: tick
            property alias plain: plain
            property alias choice: choice
            width: 640
            height: 640
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            Component.onCompleted: {
                const rows = []
                for (let i = 0; i < 250; ++i)
                    rows.push("Row " + i)
                many = rows
            }

            Column {
                x: 16
                y: 16
                spacing: 12
                PickerBox { id: box; model: window.many }
                PickerBox { id: few; model: ["Opus", "G.722", "PCMU"] }
                LabelledPicker { id: named; placeholderText: "Microphone"; model: ["Built-in audio", "USB headset"] }
                Column {
                    spacing: 0
                    ListCheckBox { id: tick; text: "Record every call"; checked: true }
                    ListCheckBox { text: "Ask before recording" }
                    ListCheckBox { id: plain }
                    ListRadioButton { id: choice; text: "Banner"; checked: true }
                    ListRadioButton { text: "Raise the window" }
                }
            }
            PickerBox {
                id: edge
                x: window.width - width
                y: 16
                model: ["A", "B"]
                popupWidth: 300
            }
        }
    }

    function open(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        return box.popup.contentItem
    }

    function test_long_list_shows_ten_whole_rows_and_follows_the_keys() {
        const window = createTemporaryObject(pickers, test)
        const box = window.box
        const view = open(box)
        tryVerify(function() { return view.count === 250 })
        const row = box.popup.rowHeight
        compare(box.popup.height, 10 * row + 2)
        verify(view.contentHeight > view.height, "the rest is clipped and scrolls")
        const bar = view.ScrollBar.vertical
        verify(bar instanceof ScrollBar)
        compare(bar.contentItem.width, 6)

        // Pressing down on a row already on screen does not move the list.
        window.requestActivate()
        tryCompare(window, "active", true)
        box.forceActiveFocus()
        const before = view.contentY
        keyClick(Qt.Key_Down)
        compare(box.highlightedIndex, 1)
        compare(view.contentY, before)

        for (let i = 0; i < 20; ++i)
            keyClick(Qt.Key_Down)
        compare(box.highlightedIndex, 21)
        const item = view.itemAtIndex(21)
        verify(item, "row 21 is made")
        verify(item.y >= view.contentY && item.y + item.height <= view.contentY + view.height + 0.5,
               "row 21 is brought just into view")
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        compare(view.count, 0, "no rows while closed")
    }

    function test_opening_on_row_200_shows_row_200() {
        const window = createTemporaryObject(pickers, test)
        window.box.currentIndex = 200
        const view = open(window.box)
        tryVerify(function() {
            const item = view.itemAtIndex(200)
            return item && item.y >= view.contentY - 0.5 && item.y + item.height <= view.contentY + view.height + 0.5
        })
    }

    function test_short_list_is_as_tall_as_its_rows() {
        const window = createTemporaryObject(pickers, test)
        const view = open(window.few)
        tryVerify(function() { return view.count === 3 && view.contentHeight > 0 })
        compare(window.few.popup.height, view.contentHeight + 2)
        compare(window.few.popup.y, window.few.height)
    }

    // The width follows the words shown, never under 120, and widthOfText answers the same.
    function test_width_follows_the_words_shown() {
        const window = createTemporaryObject(pickers, test)
        const box = window.few
        compare(box.width, box.widthOfText(box.displayText))
        verify(box.width >= 120)
        box.model = ["A", "A very long translated name of a codec that needs room"]
        box.currentIndex = 1
        compare(box.width, box.widthOfText("A very long translated name of a codec that needs room"))
        verify(box.width > 300)
        box.currentIndex = 0
        compare(box.width, 120)
    }

    function test_picture_in_the_box() {
        const window = createTemporaryObject(pickers, test)
        const box = window.few
        // Words wide enough that the box is wider than its least width of 120.
        box.model = ["Opus at 48 kHz, stereo"]
        verify(box.width > 120)
        const wide = box.width
        const words = box.contentItem.leftPadding
        box.picture = settings.glyphSet + "/mic.svg"
        compare(box.width, wide + 24)
        compare(box.contentItem.leftPadding, words + 24)
        const picture = findChild(box, "picture")
        verify(picture.visible)
        compare(picture.width, 16)
        compare(picture.x, box.leftPadding + words)
        box.enabled = false
        compare(picture.opacity, 0.5)
        box.picture = ""
        compare(box.contentItem.leftPadding, words)
        compare(box.width, wide)
    }

    // A list wider than the box at the window's right edge ends 8 pixels inside the window; one wider
    // than the window less 16 starts 8 pixels from its left edge.
    function test_list_stays_inside_the_window() {
        const window = createTemporaryObject(pickers, test)
        const edge = window.edge
        open(edge)
        const left = edge.mapToItem(null, 0, 0).x
        compare(left + edge.popup.x + edge.popup.width, window.width - 8)
        edge.popup.close()
        tryCompare(edge.popup, "visible", false)
        edge.popupWidth = 700
        open(edge)
        compare(left + edge.popup.x, 8)
    }

    function test_labelled_picker() {
        const window = createTemporaryObject(pickers, test)
        const named = window.named
        const name = findChild(named, "name")
        verify(name.visible)
        compare(name.text, "Microphone")
        verify(Qt.colorEqual(name.color, named.Material.hintTextColor))
        window.requestActivate()
        tryCompare(window, "active", true)
        named.forceActiveFocus()
        tryCompare(named, "activeFocus", true)
        verify(Qt.colorEqual(name.color, named.Material.accentColor))
        named.placeholderText = ""
        verify(!name.visible)
    }

    function test_list_rows() {
        const window = createTemporaryObject(pickers, test)
        for (const row of [window.tick, window.choice, window.plain]) {
            compare(row.height, 30)
            const disc = row.indicator.children[row.indicator.children.length - 1]
            compare(disc.width, 28)
        }
        compare(window.choice.leftPadding, 4)
        compare(window.tick.leftPadding, 0)
        const plain = window.plain
        plain.width = 200
        compare(plain.indicator.x, (200 - plain.indicator.width) / 2, "a row without words centres its tick")
        compare(window.tick.indicator.children[window.tick.indicator.children.length - 1].color,
                window.tick.Material.highlightedRippleColor)
    }

    function test_screenshots() {
        for (const theme of [Material.Light, Material.Dark]) {
            const window = createTemporaryObject(pickers, test, { theme: theme })
            window.named.forceActiveFocus()
            window.box.currentIndex = 120
            open(window.box)
            tryVerify(function() { return window.box.popup.contentItem.count === 250 })
            frames.waitForNext(window.contentItem)
            grabImage(window.contentItem).save(screenshots + "/pickers-open-" + (theme === Material.Dark ? "dark" : "light") + ".png")
        }
    }
}
