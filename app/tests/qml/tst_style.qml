import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest

// The controls' style in a real window drawn as the program draws: a hovered or pressed control is
// marked on itself and nowhere else, raised faces are drawn, and popups keep an edge on a page of
// their own colour.
TestCase {
    id: test
    name: "Style"
    when: windowShown

    Component {
        id: page
        ApplicationWindow {
            id: window
            property int theme: Material.Light
            property alias menu: menu
            property alias dialog: dialog
            property alias question: question
            width: 520
            height: 560
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            // Away from the window's corner, where a mark drawn in the wrong place would land.
            Grid {
                x: 140
                y: 120
                columns: 2
                spacing: 12
                Button { objectName: "flat"; text: "Flat"; flat: true }
                Button { objectName: "raised"; text: "Raised" }
                Button { objectName: "highlighted"; text: "Highlighted"; highlighted: true }
                RoundButton { objectName: "round"; text: "+" }
                ToolButton { objectName: "icon"; icon.source: "qrc:/glyphs/regular/apps.svg" }
                ToolButton { objectName: "words"; text: "Words" }
                ItemDelegate { objectName: "row"; text: "A row"; width: 140 }
                CheckBox { objectName: "check"; text: "Tick" }
                RadioButton { objectName: "radio"; text: "Choice" }
                Switch { objectName: "toggle"; text: "Switch" }
                TabButton { objectName: "tab"; text: "Tab"; width: 100 }
                ComboBox { objectName: "picker"; model: ["One", "Two"] }
            }

            Menu {
                id: menu
                x: 140
                y: 120
                MenuItem { text: "First" }
                MenuItem { text: "Second" }
            }

            Dialog {
                id: dialog
                x: 140
                y: 120
                width: 240
                title: "A question"
                standardButtons: Dialog.Ok
            }

            Dialog {
                id: question
                objectName: "question"
                x: 140
                y: 120
                width: 240
                modal: true
                title: "A question"
                standardButtons: Dialog.Ok
            }
        }
    }

    function called(window, name) {
        const grid = window.contentItem.children[0]
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].objectName === name)
                return grid.children[i]
        }
        return null
    }

    // The window's pixels (the popups' layer included) that differ from before, inside and outside a
    // box around the item.
    function changes(window, before, item, margin) {
        const drawn = window.contentItem.parent
        const after = grabImage(drawn)
        const at = item.mapToItem(drawn, 0, 0)
        const found = { inside: 0, outside: 0 }
        for (let y = 1; y < drawn.height; y += 3) {
            for (let x = 1; x < drawn.width; x += 3) {
                if (Qt.colorEqual(before.pixel(x, y), after.pixel(x, y)))
                    continue
                if (x >= at.x - margin && x < at.x + item.width + margin
                        && y >= at.y - margin && y < at.y + item.height + margin)
                    ++found.inside
                else
                    ++found.outside
            }
        }
        return found
    }

    function test_aHoveredOrPressedControlIsMarkedOnItself_data() {
        return [{ tag: "flat button", name: "flat" }, { tag: "raised button", name: "raised" },
                { tag: "highlighted button", name: "highlighted" }, { tag: "round button", name: "round" },
                { tag: "tool button with an icon", name: "icon" }, { tag: "tool button with words", name: "words" },
                { tag: "row", name: "row" }, { tag: "check box", name: "check" },
                { tag: "radio button", name: "radio" }, { tag: "switch", name: "toggle" },
                { tag: "tab", name: "tab" }, { tag: "picker", name: "picker" }]
    }
    function test_aHoveredOrPressedControlIsMarkedOnItself(data) {
        const window = createTemporaryObject(page, test)
        const control = called(window, data.name)
        verify(control !== null, data.name)
        const drawn = window.contentItem.parent
        mouseMove(window.contentItem, 4, window.height - 4)
        frames.waitForNext(drawn)
        const before = grabImage(drawn)

        mouseMove(control, control.width / 2, control.height / 2)
        tryVerify(() => control.hovered, 5000)
        let seen = null
        tryVerify(() => (seen = changes(window, before, control, 4)).inside > 0, 5000, "the hovered control is marked")
        compare(seen.outside, 0, "nothing is drawn outside the hovered control")

        const hovered = grabImage(drawn)
        mousePress(control, control.width / 2, control.height / 2)
        tryVerify(() => control.down, 5000)
        tryVerify(() => (seen = changes(window, hovered, control, 4)).inside > 0, 5000, "the pressed control is marked")
        compare(seen.outside, 0, "nothing is drawn outside the pressed control")
        // Let go outside it: nothing is clicked, nothing opens.
        mouseMove(window.contentItem, 4, window.height - 4)
        mouseRelease(window.contentItem, 4, window.height - 4)
    }

    // A raised face stands out of the page, in both themes.
    function test_raisedFacesAreDrawn_data() {
        const rows = []
        for (const theme of [Material.Light, Material.Dark]) {
            const named = theme === Material.Light ? "light" : "dark"
            for (const name of ["raised", "highlighted", "round", "picker"])
                rows.push({ tag: name + " " + named, name: name, theme: theme })
        }
        return rows
    }
    function test_raisedFacesAreDrawn(data) {
        const window = createTemporaryObject(page, test, { theme: data.theme })
        const control = called(window, data.name)
        mouseMove(window.contentItem, 4, window.height - 4)
        frames.waitForNext(window.contentItem)
        const image = grabImage(window.contentItem)
        const paper = image.pixel(20, window.height - 20)
        // Its edge or, beside the letters, the face itself: a face of the page's colour shows its edge.
        const face = control.background.mapToItem(window.contentItem, 0, control.background.height / 2)
        const edge = image.pixel(Math.round(face.x), Math.round(face.y))
        const inside = image.pixel(Math.round(face.x) + 3, Math.round(face.y))
        verify(!Qt.colorEqual(edge, paper) || !Qt.colorEqual(inside, paper),
               "the face (" + edge + ", " + inside + ") is not the page (" + paper + ")")
    }

    // A menu and a dialog on a page of their colour still show where they end.
    function test_popupsHaveAnEdge_data() {
        return [{ tag: "menu", popup: "menu" }, { tag: "dialog", popup: "dialog" }]
    }
    function test_popupsHaveAnEdge(data) {
        const window = createTemporaryObject(page, test, { theme: Material.Light })
        const popup = window[data.popup]
        window.Material.background = popup.Material.dialogColor
        mouseMove(window.contentItem, 4, window.height - 4)
        const drawn = window.contentItem.parent
        frames.waitForNext(drawn)
        const before = grabImage(drawn)
        popup.open()
        tryVerify(() => popup.opened, 5000)
        frames.waitForNext(drawn)
        const image = grabImage(drawn)
        // Its left edge halfway down: a dialog's title covers its top edge.
        const face = popup.background.mapToItem(drawn, 0, popup.background.height / 2)
        const edge = { x: Math.round(face.x), y: Math.round(face.y) }
        verify(!Qt.colorEqual(image.pixel(edge.x, edge.y), before.pixel(edge.x, edge.y)),
               "the left edge at " + edge.x + "," + edge.y + " is drawn")
    }

    // A modal question darkens the window behind it, in both themes: a scrim that lit a dark page up
    // would make the question the darkest thing on the screen.
    function test_aModalQuestionDarkensTheWindowBehindIt_data() {
        return [{ tag: "light", theme: Material.Light }, { tag: "dark", theme: Material.Dark }]
    }
    function test_aModalQuestionDarkensTheWindowBehindIt(data) {
        const window = createTemporaryObject(page, test, { theme: data.theme })
        mouseMove(window.contentItem, 4, window.height - 4)
        const drawn = window.contentItem.parent
        frames.waitForNext(drawn)
        const spot = { x: 20, y: window.height - 20 }
        const before = grabImage(drawn).pixel(spot.x, spot.y)
        window.question.open()
        tryVerify(() => window.question.opened, 5000)
        frames.waitForNext(drawn)
        const after = grabImage(drawn).pixel(spot.x, spot.y)
        const lightness = colour => 0.2126 * colour.r + 0.7152 * colour.g + 0.0722 * colour.b
        verify(lightness(after) < lightness(before) - 0.05,
               "the page went from " + before + " to " + after + " behind the question")
        window.question.close()
    }
}
