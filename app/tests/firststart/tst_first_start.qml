import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// A fresh profile: what is reported first, then the arrangement, then the applications-menu entry,
// each a window of its own and never two at once.
TestCase {
    id: test
    name: "FirstStart"
    when: windowShown

    property int gone: 0

    // The phone as the program builds it, but leaving only counts: the test program goes on.
    Component {
        id: phoneWindow
        Main {
            property int left: 0
            function leave() {
                quitting = true
                ++left
            }
            Component.onDestruction: ++test.gone
        }
    }

    Component {
        id: drawingMaker
        ShapeDrawing {}
    }

    function phone() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible, 5000)
        return window
    }

    function question(loader) {
        tryVerify(() => loader.item !== null && loader.item.visible, 5000, "the question is up")
        return loader.item
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    function loaders(window) {
        return {
            notice: findChild(window, "telemetryNoticeLoader"),
            shape: findChild(window, "shapeChoiceLoader"),
            menu: findChild(window, "menuEntryLoader")
        }
    }

    // The next start: this window goes, a new one is built over what was remembered.
    function startAgain(window) {
        const before = gone
        window.destroy()
        tryVerify(() => gone === before + 1, 5000, "the window has gone")
        return phone()
    }

    // Continue only once the whole statement has been in front of the reader; answers the button.
    function readToTheEnd(notice) {
        const bar = findChild(notice.contentItem, "statementBar")
        const button = findChild(notice.contentItem, "continue")
        if (bar.size < 1) {
            verify(!button.enabled)
            const statement = findChild(notice.contentItem, "statement").contentItem
            statement.contentY = statement.contentHeight - statement.height
        }
        tryVerify(() => button.enabled, 3000, "read to the end")
        return button
    }

    // The statement's words stand clear of the scroll bar beside them.
    function test_a_first_notice_keeps_its_words_clear_of_the_scroll_bar() {
        const window = phone()
        const notice = question(loaders(window).notice)
        const bar = findChild(notice.contentItem, "statementBar")
        const view = findChild(notice.contentItem, "statement")
        const words = findChild(notice.contentItem, "statementWords")
        tryVerify(() => bar.visible && bar.size > 0 && bar.size < 1, 3000, "the statement is longer than its view")
        const right = words.mapToItem(view, words.width, 0).x
        verify(right <= bar.x, "the words end at " + right + ", the bar begins at " + bar.x)
        verify(words.width > view.width / 2, "the words keep the view's width")
        shoot(notice, "telemetry-notice-beside-its-bar")
        // Scrolled, an edge parts the words from the sentence above them, in the gap between the two;
        // at the top there is none.
        const edge = findChild(notice.contentItem, "scrolledEdge")
        verify(!edge.visible)
        view.contentItem.contentY = view.contentItem.contentHeight - view.contentItem.height
        tryVerify(() => edge.visible, 3000, "the edge shows once scrolled")
        const edgeFoot = edge.mapToItem(view.contentItem, 0, edge.height).y
        verify(edgeFoot <= 0 && edgeFoot >= -12, "the edge just above the view: " + edgeFoot)
        compare(edge.width, view.width)
        shoot(notice, "telemetry-notice-scrolled")
        view.contentItem.contentY = 0
        tryVerify(() => !edge.visible, 3000)
    }

    // Every line of the statement's words, each as the top and the foot of its box in the view.
    function linesIn(item, into) {
        if (!item.visible)
            return into
        if (item.lineCount !== undefined && item.contentHeight !== undefined && item.text !== undefined) {
            const line = item.contentHeight / Math.max(1, item.lineCount)
            for (let k = 0; k < item.lineCount; ++k)
                into.push({ text: item.text, top: item.topPadding + k * line, foot: item.topPadding + (k + 1) * line, item: item })
            return into
        }
        for (let i = 0; i < item.children.length; ++i)
            linesIn(item.children[i], into)
        return into
    }

    // Scrolled to its end, whatever the window's height, the statement's first line showing stands
    // whole under the edge: none lies half above the view's top, nor half below its foot.
    function test_a_first_notice_scrolled_to_its_end_cuts_no_line_data() {
        const rows = []
        for (let height = 360; height <= 640; height += 40)
            rows.push({ tag: height + " high", height: height })
        return rows
    }

    function test_a_first_notice_scrolled_to_its_end_cuts_no_line(row) {
        const window = phone()
        const notice = question(loaders(window).notice)
        const view = findChild(notice.contentItem, "statement")
        const flick = view.contentItem
        const words = findChild(notice.contentItem, "statementWords")
        notice.height = row.height
        tryVerify(() => notice.height === row.height, 3000, "the window is " + row.height + " high")
        frames.waitForNext(notice.contentItem)
        if (flick.contentHeight <= flick.height)
            skip("the whole statement fits " + row.height + " px")
        // Scrolled to the end again until the view and its content have stood still for a few frames:
        // the window manager may still be settling the window's height.
        let still = 0
        for (let turn = 0; turn < 200 && still < 3; ++turn) {
            const height = flick.height
            const content = flick.contentHeight
            flick.contentY = flick.contentHeight - flick.height
            frames.waitForNext(notice.contentItem)
            const atTheEnd = Math.abs(flick.contentY - (flick.contentHeight - flick.height)) < 0.5
            still = atTheEnd && flick.height === height && flick.contentHeight === content ? still + 1 : 0
        }
        verify(still >= 3, "the view stood still at its end")
        tryVerify(() => findChild(notice.contentItem, "continue").enabled, 3000, "read to the end")
        const lines = linesIn(words, [])
        verify(lines.length > 20, "the statement's lines: " + lines.length)
        let first = null
        for (const line of lines) {
            const top = line.item.mapToItem(flick, 0, line.top).y
            const foot = line.item.mapToItem(flick, 0, line.foot).y
            verify(!(top < -0.5 && foot > 0.5), "cut by the top: \"" + line.text + "\" from " + top + " to " + foot)
            verify(!(top < flick.height - 0.5 && foot > flick.height + 0.5),
                   "cut by the foot: \"" + line.text + "\" from " + top + " to " + foot)
            if (top >= -0.5 && (first === null || top < first))
                first = top
        }
        verify(first !== null && first < 24, "a line at the top of the view: " + first)
        const edge = findChild(notice.contentItem, "scrolledEdge")
        verify(edge.visible)
        verify(edge.mapToItem(flick, 0, edge.height).y <= 0, "the edge over no line")
        shoot(notice, "telemetry-notice-end-" + row.height)
    }

    function test_a_fresh_profile_is_asked_three_questions_in_turn() {
        let window = phone()
        let asked = loaders(window)

        // What is reported comes first, with basic marked; nothing else is built meanwhile.
        const notice = question(asked.notice)
        verify(!asked.shape.active)
        verify(!asked.menu.active)
        compare(telemetry.mode, "basic")
        verify(findChild(notice.contentItem, "mode-basic").checked)
        verify(!findChild(notice.contentItem, "mode-extended").checked)
        shoot(notice, "telemetry-notice")
        readToTheEnd(notice)

        // Disabled checks one and unchecks the others, and is stored.
        mouseClick(findChild(notice.contentItem, "mode-off"))
        compare(telemetry.mode, "off")
        compare(kept.storedMode, "off")
        verify(!findChild(notice.contentItem, "mode-basic").checked)
        mouseClick(findChild(notice.contentItem, "mode-basic"))
        compare(kept.storedMode, "basic")

        // The frame's corner means "ask me next time": nothing is accepted, and the next start asks again.
        notice.close()
        tryVerify(() => !notice.visible, 3000)
        verify(telemetry.noticeWanted)
        compare(kept.noticeSeen(), "")
        verify(!asked.shape.active)
        window = startAgain(window)
        asked = loaders(window)
        const again = question(asked.notice)

        const button = readToTheEnd(again)
        mouseClick(button)
        verify(!telemetry.noticeWanted)
        compare(kept.noticeSeen(), "0.6.0")

        // Then the arrangement: two windows marked first, and kept as it is.
        const choice = question(asked.shape)
        verify(!asked.notice.active)
        verify(!asked.menu.active)
        const settle = findChild(choice.contentItem, "settle")
        compare(choice.picked, SettingsViewModel.WorkspaceAndPhone)
        compare(settle.text, "Keep this one")
        shoot(choice, "shape-choice")
        mouseClick(findChild(choice.contentItem, "shape-compact"))
        compare(choice.picked, SettingsViewModel.Compact)
        compare(settle.text, "Use this one and restart")
        mouseClick(findChild(choice.contentItem, "shape-workspace-and-phone"))
        compare(settle.text, "Keep this one")
        mouseClick(findChild(choice.contentItem, "shape-compact"))

        // Stored, remembered, and the phone leaves to start again in it.
        mouseClick(settle)
        verify(windows.noticeGiven("layout-1"))
        compare(settings.layout, SettingsViewModel.Compact)
        compare(window.left, 1)

        // Last, the menu entry: added once.
        const offer = question(asked.menu)
        verify(!asked.shape.active)
        compare(kept.menuEntry, "")
        shoot(offer, "menu-entry-offer")
        mouseClick(findChild(offer.contentItem, "add"))
        compare(kept.menuEntry, "wanted")
        tryVerify(() => !asked.menu.active, 3000, "answered for good")
        verify(!settings.menuEntryUnanswered)

        // A later start asks nothing.
        window = startAgain(window)
        asked = loaders(window)
        verify(!asked.notice.active)
        verify(!asked.shape.active)
        verify(!asked.menu.active)
    }

    // However wide or tall the box, the drawing keeps 96 : 68 and stands centred.
    function test_a_drawing_keeps_its_proportions_data() {
        return [
            { tag: "wide", width: 400, height: 68, frameWidth: 96, frameHeight: 68 },
            { tag: "tall", width: 96, height: 300, frameWidth: 96, frameHeight: 68 },
            { tag: "as drawn", width: 192, height: 136, frameWidth: 192, frameHeight: 136 },
        ]
    }

    function test_a_drawing_keeps_its_proportions(row) {
        const drawing = createTemporaryObject(drawingMaker, test, { shape: "compact", width: row.width,
                                                                     height: row.height })
        verify(drawing)
        const frame = findChild(drawing, "frame")
        compare(frame.width, row.frameWidth)
        compare(frame.height, row.frameHeight)
        compare(frame.x, Math.round((row.width - row.frameWidth) / 2))
        compare(frame.y, Math.round((row.height - row.frameHeight) / 2))
        compare(drawing.parts.length, 2)
    }

    function test_an_unknown_arrangement_draws_nothing_and_is_named_as_multiple_windows() {
        const drawing = createTemporaryObject(drawingMaker, test, { shape: "sideways" })
        compare(drawing.parts.length, 0)
        const words = Qt.createQmlObject("import Tovalin; ShapeWords {}", test)
        compare(words.labelFor(17), "Multiple windows") // qmllint disable type
        compare(words.wordFor(17), "windows")
        compare(words.wordFor(SettingsViewModel.NoWindow), "no-window")
        words.destroy()
    }
}
