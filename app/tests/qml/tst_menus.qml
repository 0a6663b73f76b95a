import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin

// The context menus in real windows: what a text field and a row offer, what reaches the X clipboard,
// and one menu standing on the desktop at a time.
TestCase {
    id: test
    name: "Menus"
    when: windowShown

    Component {
        id: fields
        ApplicationWindow {
            id: window
            property int theme: Material.Light
            property alias readOnly: readOnly
            property alias editable: editable
            property alias readOnlyMenu: readOnlyMenu
            property alias editableMenu: editableMenu
            width: 460
            height: 400
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            Column {
                x: 16
                y: 16
                spacing: 16
                TextField {
                    id: readOnly
                    width: 300
                    readOnly: true
                    text: "Ada Lovelace +442079460000"
                    TextMenu { id: readOnlyMenu }
                }
                TextField {
                    id: editable
                    width: 300
                    placeholderText: "Number or address"
                    TextMenu { id: editableMenu }
                }
            }
        }
    }

    Component {
        id: rows
        ApplicationWindow {
            id: window
            property int theme: Material.Light
            property int dialled: 0
            property alias numberRow: numberRow
            property alias emptyRow: emptyRow
            property alias actsRow: actsRow
            property alias pickyRow: pickyRow
            property alias hidden: hidden
            width: 460
            height: 400
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            Column {
                width: parent.width
                Item {
                    width: parent.width
                    height: 48
                    Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Only a number"; textFormat: Text.PlainText }
                    RowMenu { id: numberRow; number: "+442079460000" }
                }
                Item {
                    width: parent.width
                    height: 48
                    RowMenu { id: emptyRow }
                }
                Item {
                    id: actsItem
                    width: parent.width
                    height: 48
                    Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Ada Lovelace"; textFormat: Text.PlainText }
                    RowActs {
                        id: acts
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        over: true
                        RowButton { text: "Call"; glyph: "call"; glyphs: settings.glyphSet; onClicked: window.dialled += 1 }
                        RowButton { id: hidden; text: "Hidden"; glyph: "star"; glyphs: settings.glyphSet; visible: false }
                        RowButton { text: ""; glyph: "pin"; glyphs: settings.glyphSet }
                        RowButton { text: "Delete"; glyph: "delete"; glyphs: settings.glyphSet; enabled: false }
                    }
                    RowMenu {
                        id: actsRow
                        z: 0
                        acts: acts
                        number: "+15550100"
                        numberToCopy: "+1 555 0100"
                        extra: [{ label: "Add to contacts", act: function() { window.dialled += 10 },
                                  picture: settings.glyphSet + "/person-add.svg" }]
                    }
                }
                Item {
                    width: parent.width
                    height: 100
                    RowMenu {
                        id: pickyRow
                        number: "200"
                        mayAnswer: function(point) { return point.y > 50 }
                    }
                }
            }
        }
    }

    Component {
        id: corner
        ApplicationWindow {
            property alias more: more
            property alias ask: ask
            property alias moreMenu: moreMenu
            property alias askMenu: askMenu
            width: 460
            height: 300
            visible: true
            Row {
                x: 16
                y: 16
                RowButton {
                    id: more
                    text: "Actions"
                    glyph: "more-vertical"
                    glyphs: settings.glyphSet
                    onClicked: moreMenu.present(more)
                }
                PanelAct {
                    id: ask
                    picture: "sparkle"
                    glyphs: settings.glyphSet
                    text: "Transcribe or ask a model…"
                    onClicked: askMenu.present(ask)
                }
            }
            RightMenu {
                id: moreMenu
                host: more
                TextMenuItem { text: "Import from file(s)" }
                TextMenuItem { text: "Export to CSV" }
            }
            RightMenu {
                id: askMenu
                host: ask
                TextMenuItem { text: "Transcribe" }
            }
        }
    }

    Component {
        id: stripWindow
        Window {
            property alias field: field
            property alias menu: menu
            x: 0
            y: 0
            width: 640
            height: 54
            visible: true
            flags: Qt.FramelessWindowHint
            TextField {
                id: field
                x: 8
                y: 4
                width: 200
                text: "strip"
                TextMenu { id: menu }
            }
        }
    }

    function shownEntries(menu) {
        const out = []
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry.visible)
                out.push(entry.text !== undefined ? entry.text : "-")
        }
        return out
    }

    function entryCalled(menu, words) {
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry.visible && entry.text === words)
                return entry
        }
        return null
    }

    // A menu closes when its window loses the keyboard, so each window is given it first.
    function keyboardOn(component, properties) {
        const window = createTemporaryObject(component, test, properties === undefined ? {} : properties)
        window.requestActivate()
        // By identity: a failing compare of two windows would walk their properties without end.
        tryVerify(function() { return desktop.focusWindow === window }, 5000)
        return window
    }

    function rightPress(item, x, y) {
        mousePress(item, x, y, Qt.RightButton)
        mouseRelease(item, x, y, Qt.RightButton)
    }

    function cleanup() {
        if (OneMenu.showing)
            OneMenu.showing.close() // qmllint disable type
        tryCompare(OneMenu, "showing", null)
    }

    // A read-only text offers Copy and Select all, with no gap where the hidden entries stand, and
    // Copy reaches the X clipboard.
    function test_read_only_field_copies_to_the_x_clipboard() {
        const window = keyboardOn(fields)
        const menu = window.readOnlyMenu.menu
        rightPress(window.readOnly, 20, 10)
        tryCompare(menu, "opened", true)
        compare(shownEntries(menu), ["Copy", "-", "Select all"])
        const separator = menu.itemAt(6)
        compare(menu.implicitHeight, 32 + separator.height + 32 + 8, "no gaps where hidden entries stand")
        compare(entryCalled(menu, "Copy").enabled, false, "nothing selected yet")
        compare(entryCalled(menu, "Copy").keys, "Ctrl+C")
        compare(entryCalled(menu, "Copy").keysShown, Application.styleHints.showShortcutsInContextMenus)
        compare(OneMenu.showing, menu)

        mouseClick(entryCalled(menu, "Select all"))
        tryCompare(menu, "visible", false)
        compare(window.readOnly.selectedText, window.readOnly.text)

        rightPress(window.readOnly, 20, 10)
        tryCompare(menu, "opened", true)
        verify(entryCalled(menu, "Copy").enabled)
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/menus-read-only-light.png")
        mouseClick(entryCalled(menu, "Copy"))
        tryCompare(menu, "visible", false)
        const reads = xclip.reads
        xclip.read()
        tryCompare(xclip, "reads", reads + 1, 5000)
        compare(xclip.text, "Ada Lovelace +442079460000")
    }

    // An empty editable field: Cut, Copy and Select all off, Paste on with text on the clipboard; the
    // right press gives the field the focus first, so Paste lands in it.
    function test_editable_field_takes_the_focus_and_pastes() {
        settings.copyToClipboard("sip:ada@example.org")
        const window = keyboardOn(fields)
        window.requestActivate()
        tryCompare(window, "active", true)
        window.readOnly.forceActiveFocus()
        verify(!window.editable.activeFocus)
        const menu = window.editableMenu.menu
        rightPress(window.editable, 20, 10)
        tryCompare(menu, "opened", true)
        // The open menu holds the keyboard; the field has the focus it gets back when the menu closes.
        verify(window.editable.focus)
        verify(!window.readOnly.focus)
        compare(shownEntries(menu), ["Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select all"])
        compare(entryCalled(menu, "Cut").enabled, false)
        compare(entryCalled(menu, "Copy").enabled, false)
        compare(entryCalled(menu, "Select all").enabled, false)
        compare(entryCalled(menu, "Undo").enabled, false)
        verify(entryCalled(menu, "Paste").enabled)
        mouseClick(entryCalled(menu, "Paste"))
        tryCompare(menu, "visible", false)
        compare(window.editable.text, "sip:ada@example.org")

        rightPress(window.editable, 20, 10)
        tryCompare(menu, "opened", true)
        verify(entryCalled(menu, "Undo").enabled, "the paste can be undone")
        mouseClick(entryCalled(menu, "Undo"))
        tryCompare(menu, "visible", false)
        compare(window.editable.text, "")
    }

    // A field that turns read-only offers the read-only entries the next time.
    function test_entries_follow_the_field() {
        const window = keyboardOn(fields)
        window.editable.readOnly = true
        rightPress(window.editable, 20, 10)
        tryCompare(window.editableMenu.menu, "opened", true)
        compare(shownEntries(window.editableMenu.menu), ["Copy", "-", "Select all"])
    }

    // A second window's menu closes the first; OneMenu names the newer one.
    function test_one_menu_on_the_desktop() {
        const first = keyboardOn(fields)
        const second = keyboardOn(fields, { x: 500 })
        rightPress(first.readOnly, 20, 10)
        tryCompare(first.readOnlyMenu.menu, "opened", true)
        rightPress(second.editable, 20, 10)
        tryCompare(second.editableMenu.menu, "opened", true)
        tryCompare(first.readOnlyMenu.menu, "visible", false)
        compare(OneMenu.showing, second.editableMenu.menu)

        // Opening the one already standing closes nothing.
        second.editableMenu.show()
        verify(second.editableMenu.menu.visible)
        compare(OneMenu.showing, second.editableMenu.menu)
    }

    // Moving the window closes its menu, resizing it does not; so does the keyboard going elsewhere.
    function test_menu_closes_when_its_window_moves_or_loses_the_keyboard() {
        const window = keyboardOn(fields)
        const other = keyboardOn(fields, { x: 500 })
        window.requestActivate()
        tryVerify(function() { return desktop.focusWindow === window }, 5000)
        const menu = window.readOnlyMenu.menu
        rightPress(window.readOnly, 20, 10)
        tryCompare(menu, "opened", true)
        const wide = window.contentItem.width
        window.width += 40
        window.height += 20
        tryCompare(window.contentItem, "width", wide + 40)
        verify(menu.visible, "a resize leaves the menu standing")
        window.x += 30
        tryCompare(menu, "visible", false)

        rightPress(window.readOnly, 20, 10)
        tryCompare(menu, "opened", true)
        other.requestActivate()
        tryVerify(function() { return desktop.focusWindow === other }, 5000)
        tryCompare(menu, "visible", false)
        compare(OneMenu.showing, null)
    }

    // A row about a number offers one entry, 40 pixels tall, which puts the number on the clipboard.
    function test_row_with_only_a_number() {
        const window = keyboardOn(rows)
        const menu = window.numberRow.menu
        rightPress(window.numberRow, 100, 20)
        tryCompare(menu, "opened", true)
        compare(shownEntries(menu), ["Copy the number"])
        compare(menu.height, 40)
        mouseClick(entryCalled(menu, "Copy the number"))
        tryCompare(menu, "visible", false)
        const reads = xclip.reads
        xclip.read()
        tryCompare(xclip, "reads", reads + 1, 5000)
        compare(xclip.text, "+442079460000")
    }

    function test_row_offering_nothing_opens_nothing() {
        const window = keyboardOn(rows)
        // The press is answered as it is delivered: had anything opened, it would stand now.
        rightPress(window.emptyRow, 100, 20)
        verify(!window.emptyRow.menu.visible)
        compare(OneMenu.showing, null)
    }

    // The row's own visible buttons with words, in order, then its entries, then the number.
    function test_row_mirrors_its_buttons() {
        const window = keyboardOn(rows, { theme: Material.Dark })
        const menu = window.actsRow.menu
        rightPress(window.actsRow, 100, 20)
        tryCompare(menu, "opened", true)
        compare(shownEntries(menu), ["Call", "Delete", "Add to contacts", "Copy the number"])
        compare(entryCalled(menu, "Delete").enabled, false)
        compare(entryCalled(menu, "Call").picture, settings.glyphSet + "/call.svg")
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/menus-row-dark.png")
        mouseClick(entryCalled(menu, "Call"))
        tryCompare(menu, "visible", false)
        compare(window.dialled, 1, "choosing the entry does what clicking the button does")

        window.hidden.visible = true
        rightPress(window.actsRow, 100, 20)
        tryCompare(menu, "opened", true)
        compare(shownEntries(menu), ["Call", "Hidden", "Delete", "Add to contacts", "Copy the number"])
        mouseClick(entryCalled(menu, "Add to contacts"))
        tryCompare(window, "dialled", 11)
        const reads = xclip.reads
        settings.copyToClipboard("")
        rightPress(window.actsRow, 100, 20)
        tryCompare(menu, "opened", true)
        mouseClick(entryCalled(menu, "Copy the number"))
        xclip.read()
        tryCompare(xclip, "reads", reads + 1, 5000)
        compare(xclip.text, "+1 555 0100", "what is copied is numberToCopy")
    }

    function test_row_answers_only_where_its_owner_says() {
        const window = keyboardOn(rows)
        rightPress(window.pickyRow, 100, 20)
        verify(!window.pickyRow.menu.visible)
        rightPress(window.pickyRow, 100, 80)
        tryCompare(window.pickyRow.menu, "opened", true)
    }

    function test_row_destroyed_under_its_menu() {
        const window = keyboardOn(rows)
        rightPress(window.numberRow, 100, 20)
        tryCompare(window.numberRow.menu, "opened", true)
        window.destroy()
        tryCompare(OneMenu, "showing", null)
        const next = keyboardOn(fields)
        rightPress(next.readOnly, 20, 10)
        tryCompare(next.readOnlyMenu.menu, "opened", true)
    }

    // In the 54-pixel strip the menu is a window of its own and reaches beyond the strip.
    function test_menu_in_the_strip_has_a_window_of_its_own() {
        const window = keyboardOn(stripWindow)
        const menu = window.menu.menu
        rightPress(window.field, 30, 20)
        tryCompare(menu, "opened", true)
        verify(menu.away)
        verify(menu.apart.visible)
        verify(menu.apart.height > window.height)
        verify(menu.apart.y >= window.y + 20, "under the pointer, below the strip's top")
        compare(shownEntries(menu), ["Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select all"])
        mouseClick(entryCalled(menu, "Select all"))
        tryCompare(menu, "visible", false)
        verify(!menu.apart.visible)
        compare(window.field.selectedText, "strip")
    }


    // A button that opens a menu shows its tip while only pointed at, and none once pressed: the tip
    // would stand over the menu's first entries. Leaving and coming back brings it again.
    function test_a_pressed_button_keeps_its_tip_off_its_menu() {
        const window = keyboardOn(corner)
        for (const row of [{ button: window.more, menu: window.moreMenu }, { button: window.ask, menu: window.askMenu }]) {
            const tip = findChild(row.button, "tipLoader")
            verify(tip !== null)
            mouseMove(row.button, row.button.width / 2, row.button.height / 2)
            tryVerify(() => tip.item !== null && tip.item.opened, 5000, row.button.text + ": the tip shows")
            mouseClick(row.button)
            tryCompare(row.menu, "opened", true)
            verify(row.button.hovered, "the pointer is still over the button")
            verify(!tip.active, row.button.text + ": no tip over the menu")
            row.menu.close()
            tryCompare(OneMenu, "showing", null)
            mouseMove(row.button, row.button.width / 2 + 2, row.button.height / 2)
            verify(!tip.active, row.button.text + ": still none while the pointer stays")
            mouseMove(window.contentItem, window.width - 4, window.height - 4)
            tryVerify(() => !row.button.hovered, 5000)
            mouseMove(row.button, row.button.width / 2, row.button.height / 2)
            tryVerify(() => tip.item !== null && tip.item.opened, 5000, row.button.text + ": the tip is back")
        }
    }
    function test_screenshots_of_the_text_menu() {
        for (const theme of [Material.Light, Material.Dark]) {
            const window = keyboardOn(fields, { theme: theme })
            window.editable.text = "+44 20 7946 0000"
            window.editable.selectAll()
            rightPress(window.editable, 40, 10)
            tryCompare(window.editableMenu.menu, "opened", true)
            frames.waitForNext(window.contentItem)
            grabImage(window.contentItem).save(screenshots + "/menus-text-" + (theme === Material.Dark ? "dark" : "light") + ".png")
            window.editableMenu.menu.close()
            tryCompare(OneMenu, "showing", null)
        }
        const rowWindow = keyboardOn(rows)
        rightPress(rowWindow.actsRow, 100, 20)
        tryCompare(rowWindow.actsRow.menu, "opened", true)
        frames.waitForNext(rowWindow.contentItem)
        grabImage(rowWindow.contentItem).save(screenshots + "/menus-row-light.png")
    }
}
