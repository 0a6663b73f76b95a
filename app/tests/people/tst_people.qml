import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.ViewModels

// The busy-lamp keys and the address book in real windows: lamps lit by a SIPp switch's dialog
// reports and read back off the screen, keys and contacts that dial baresip through the telephone,
// and the buttons' settings section around them.
TestCase {
    id: test
    name: "People"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png><b>x</b>"
    property var window: null

    // What the panel asks of the main window.
    QtObject {
        id: mainPage
        property int keyColumns: 0
        readonly property int keyStripWidth: 160
        readonly property int keyBandRows: 4
        readonly property bool keysNeedARule: true
        function glyph(name) { return settings.glyphSet + "/" + name + ".svg" }
        function lampColour(state) {
            switch (state) {
            case ButtonsViewModel.Idle: return Mark.good
            case ButtonsViewModel.Ringing: return Mark.warn(Material.Light)
            case ButtonsViewModel.Busy: return Mark.bad
            default: return Qt.alpha(Material.foreground, 0.22)
            }
        }
        // The main window's words for a lamp, as its own tests check them.
        function lampText(state, trouble) {
            switch (state) {
            case ButtonsViewModel.Idle: return "free"
            case ButtonsViewModel.Ringing: return "ringing"
            case ButtonsViewModel.Busy: return "on a call"
            }
            switch (trouble) {
            case ButtonsViewModel.NoLine: return "the line is not registered"
            case ButtonsViewModel.Asking: return "asking the switch"
            case ButtonsViewModel.NoSuchLine: return "the switch has no such number"
            case ButtonsViewModel.Refused: return "the switch will not report this line"
            default: return "no answer from the switch"
            }
        }
        function keyHint(entry) {
            const parts = [entry.number]
            if (entry.lineLabel)
                parts.push(entry.lineLabel)
            if (entry.watched)
                parts.push(lampText(entry.state, entry.trouble))
            return parts.join(" \u00B7 ")
        }
        function showPanelSection(id, which) {}
    }

    // What the section asks of the settings window.
    Item {
        id: settingsPage
        readonly property Item scroller: Item { height: 400 }
        readonly property Component keyCard: Component {
            Pane {
                objectName: "keyCard"
                property Item firstField: null
                implicitHeight: 80
                Label { text: "card"; textFormat: Text.PlainText }
            }
        }
        function lampColour(state) { return mainPage.lampColour(state) }
        function keyDetail(entry) { return entry.lineLabel === "" ? entry.number : entry.number + " · " + entry.lineLabel }
        function bringIntoView(item) {}
    }

    Component {
        id: holder
        ApplicationWindow {
            property alias loader: loader
            width: 380
            height: 560
            visible: true
            Material.accent: Material.Teal
            Loader {
                id: loader
                anchors.fill: parent
            }
        }
    }

    // Popups stand among an item's data, not its children.
    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.data || root.children || []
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
        const children = root.data || root.children || []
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
        let among = false
        for (let i = 0; i < children.length; ++i)
            among = among || children[i] === root.contentItem
        if (root.contentItem && root.contentItem !== root && !among)
            allNamed(root.contentItem, name, found)
        return found
    }

    function shoot(file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function show(url, properties, width, height) {
        window = createTemporaryObject(holder, test, { width: width || 380, height: height || 560 })
        window.loader.setSource(url, properties)
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the view was built")
        window.requestActivate()
        return window.loader.item
    }

    // The colour in the middle of an item, read off a grab of the whole window (a grab draws a frame of
    // its own; waiting for one would wait in vain while nothing changes).
    function colourAt(item) {
        const image = grabImage(window.contentItem)
        const at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        return image.pixel(Math.round(at.x), Math.round(at.y))
    }

    function near(a, b) {
        return Math.abs(a.r - b.r) < 0.06 && Math.abs(a.g - b.g) < 0.06 && Math.abs(a.b - b.b) < 0.06
    }

    function init() {
        bench.hangUpAll()
        tryVerify(() => bench.calls() === 0, 15000, "no call is left")
        bench.keys([])
        bench.book([])
        bench.lines(false)
        contacts.search = ""
        contacts.cancelEdit()
        if (buttons.editing)
            buttons.cancel()
    }

    // A watched key's lamp follows what the switch reports, read off the screen: red while the line is
    // on a call, green when it is free, amber while it rings.
    function test_the_lamp_shows_what_the_switch_reports() {
        const line = bench.notifier()
        verify(line !== "", "SIPp plays the switch")
        bench.keys([{ title: "Reception", number: line, watched: true }, { title: "Taxi", number: "300" }])
        const panel = show("qrc:/qt/qml/Tovalin/Blf/qml/KeyPanel.qml", { page: mainPage }, 380, 200)
        tryVerify(() => panel.visible && allNamed(panel, "lamp", []).length === 2, 5000, "the two keys are there")
        compare(panel.implicitWidth, 160)
        const lamp = named(named(panel, "key-button-1"), "lamp")
        verify(lamp.visible)
        verify(!named(named(panel, "key-button-2"), "lamp").visible, "a key that only dials has no lamp")
        verify(named(named(panel, "key-button-2"), "callGlyph").visible)
        tryVerify(() => near(colourAt(lamp), Mark.bad), 20000, "red while on a call")
        shoot("keys-busy.png")
        tryVerify(() => near(colourAt(lamp), Mark.good), 10000, "green when free")
        // Ringing pulses, so its colour on the screen is amber over the page at the moment's opacity.
        tryVerify(() => {
            const seen = colourAt(lamp)
            return seen.r > seen.g + 0.05 && seen.g > seen.b + 0.05
        }, 10000, "amber while ringing")
        tryVerify(() => lamp.opacity < 0.9, 3000, "the ringing lamp pulses")
        shoot("keys-ringing.png")
        tryVerify(() => near(colourAt(lamp), Mark.good) && lamp.opacity === 1, 10000,
                  "green again, steady, once the ringing ends")
        shoot("keys-free.png")
    }

    // The tip a control shows while hovered.
    function hintOf(item) {
        const held = item.data || []
        for (let i = 0; i < held.length; ++i) {
            if (held[i] && held[i].owner === item && held[i].delay !== undefined)
                return held[i]
        }
        return null
    }

    // A switch that will not report the line: the lamp stays grey, never green, and the key's tip is
    // the window's words for the key with the trouble the view model holds (the words for each trouble
    // are the main window's own, checked with its other texts).
    function test_a_refused_line_keeps_a_grey_lamp_and_its_tip_says_why() {
        const line = bench.refuser()
        verify(line !== "", "SIPp plays the switch")
        bench.keys([{ title: "Porter", number: line, watched: true }])
        const panel = show("qrc:/qt/qml/Tovalin/Blf/qml/KeyPanel.qml", { page: mainPage }, 380, 200)
        tryVerify(() => buttons.panel.length === 1 && buttons.panel[0].trouble === ButtonsViewModel.Refused, 20000,
                  "the switch refused the subscription")
        compare(buttons.panel[0].state, ButtonsViewModel.Unknown)
        const key = named(panel, "key-button-1")
        const lamp = named(key, "lamp")
        verify(lamp.visible, "a watched key keeps its lamp")
        const seen = colourAt(lamp)
        verify(Math.abs(seen.r - seen.g) < 0.04 && Math.abs(seen.g - seen.b) < 0.04 && seen.r < 0.95,
               "grey: " + seen)
        verify(!near(seen, Mark.good), "never drawn as free")
        mouseMove(key, key.width / 2, key.height / 2)
        const tip = hintOf(key)
        verify(tip, "the key has a tip")
        tryVerify(() => tip.visible, 5000)
        compare(tip.text, mainPage.keyHint(buttons.panel[0]))
        verify(tip.text.endsWith("the switch will not report this line"), tip.text)
        tryCompare(tip, "opacity", 1, 3000, "the tip has faded in")
        shoot("keys-refused.png")
        mouseMove(panel, 1, panel.height - 1)
    }

    // Pressing a key dials its number through the telephone; the far end answers. A second press
    // within the moment places no second call.
    function test_a_key_dials_the_far_end() {
        bench.keys([{ title: hostile, number: bench.farEnd }])
        const panel = show("qrc:/qt/qml/Tovalin/Blf/qml/KeyPanel.qml", { page: mainPage }, 380, 200)
        const key = named(panel, "key-button-1")
        tryVerify(() => key !== null && key.visible, 5000)
        compare(named(key, "label").text, hostile)
        mouseClick(key)
        mouseClick(key)
        tryVerify(() => bench.answered() === 1, 20000, "baresip answered the key's call")
        compare(bench.calls(), 1, "one call for a double press")
        compare(peer.requests, 0, "nothing was fetched")
        shoot("keys-outside-words.png")
    }

    // The panel's size, declared from counts: none without keys, a strip's width, a band of at most
    // four rows.
    function test_the_panel_declares_its_size_from_counts() {
        const panel = show("qrc:/qt/qml/Tovalin/Blf/qml/KeyPanel.qml", { page: mainPage }, 380, 300)
        compare(panel.visible, false)
        compare(panel.implicitWidth, 0)
        compare(panel.implicitHeight, 0)
        const nine = []
        for (let i = 1; i <= 9; ++i)
            nine.push({ title: "Key " + i, number: "10" + i })
        // Keys without a number stand in the settings, not on the panel.
        nine.push({ title: "Empty", number: "" })
        bench.keys(nine)
        compare(buttons.panel.length, 9)
        mainPage.keyColumns = 2
        compare(panel.implicitWidth, 0)
        compare(panel.implicitHeight, 4 * 30 + 4)
        shoot("keys-band.png")
        mainPage.keyColumns = 0
        compare(panel.implicitWidth, 160)
        compare(panel.implicitHeight, 0)
    }

    // The section: the sentence without keys, the arrows at the ends, no Add while a card is open.
    function test_the_buttons_section_lists_orders_and_edits() {
        const section = show("qrc:/qt/qml/Tovalin/Blf/qml/SettingsButtons.qml", { page: settingsPage }, 480, 600)
        verify(named(section, "noButtons").visible)
        bench.keys([{ title: "First", number: "101", watched: true }, { title: hostile, number: "102" },
                    { title: "Third", number: "103" }])
        verify(!named(section, "noButtons").visible)
        const first = named(section, "keyRow-button-1")
        const last = named(section, "keyRow-button-3")
        verify(!named(first, "moveUp").enabled)
        verify(named(first, "moveDown").enabled)
        verify(named(last, "moveUp").enabled)
        verify(!named(last, "moveDown").enabled)
        compare(named(named(section, "keyRow-button-2"), "label").text, hostile)
        verify(named(first, "lamp").visible)
        verify(!named(named(section, "keyRow-button-2"), "lamp").visible)
        shoot("buttons-section.png")
        mouseClick(first)
        tryVerify(() => buttons.editing && buttons.selectedId === "button-1")
        verify(!named(section, "theWayIn").visible, "no Add while a card is open")
        tryVerify(() => named(section, "keyCard") !== null, 5000, "the card opened under the row")
        shoot("buttons-section-editing.png")
        mouseClick(named(section, "keyRow-button-1"))
        tryVerify(() => !buttons.editing, 5000, "pressing the row again closes the card")
        verify(named(section, "theWayIn").visible)
        compare(peer.requests, 0, "nothing was fetched")
    }

    // A contact dialled from the tab reaches baresip through the telephone.
    function test_a_contact_dialled_from_the_tab_reaches_the_far_end() {
        bench.book([{ name: "Far End", number: bench.farEnd }, { name: hostile, number: "0400 111 222" }])
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet }, 420, 560)
        tryVerify(() => allNamed(tab.list.contentItem, "contactRow", []).length === 2, 5000, "two rows")
        const rows = allNamed(tab.list.contentItem, "contactRow", [])
        const farRow = named(rows[0], "rowName").text === "Far End" ? rows[0] : rows[1]
        const otherRow = farRow === rows[0] ? rows[1] : rows[0]
        compare(named(otherRow, "rowName").text, hostile)
        mouseDoubleClickSequence(farRow)
        tryVerify(() => bench.answered() === 1, 20000, "baresip answered the contact's call")
        compare(tab.chosenContact, "", "the double click leaves the choice as it was")
        compare(peer.requests, 0, "nothing was fetched")
        shoot("contacts-list.png")
    }

    // The sentences of an empty body, one at a time.
    function test_the_empty_body_says_one_sentence() {
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet })
        const sentence = named(tab, "emptySentence")
        compare(sentence.text, "No contacts yet. Add somebody, and their calls will arrive with their name.")
        shoot("contacts-empty.png")
        bench.book([{ name: "Anna", number: "101" }])
        compare(sentence.text, "")
        contacts.search = "zzz"
        compare(sentence.text, "Nothing here matches that.")
        verify(named(tab, "clearSearch").visible)
        mouseClick(named(tab, "clearSearch"))
        compare(contacts.search, "")
        verify(tab.searchField.activeFocus, "the field has the keyboard again")
        bench.available(false)
        compare(sentence.text, "The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.")
        verify(!named(tab, "searchRow").visible)
        shoot("contacts-unavailable.png")
        bench.available(true)
    }

    // A new card: no fault before typing, the name checked first, Save only when it can be saved, the
    // card gone once saved; Escape closes an edited card; Delete asks and removes.
    function test_adding_editing_and_deleting_a_contact() {
        bench.book([{ name: "Anna", number: "101" }])
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet })
        mouseClick(named(tab, "addContact"))
        tryVerify(() => named(tab, "contactCard") !== null, 5000, "the new card opened")
        verify(!named(tab, "addContact").enabled, "no Add while a card is open")
        const fault = named(tab, "faultLine")
        verify(!fault.visible, "an empty card tells nobody off")
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        tryVerify(() => fault.visible && fault.text === "A contact needs a name.")
        verify(!named(tab, "cardSave").enabled)
        contacts.name = "Bea"
        compare(fault.text, "A contact needs a number.")
        shoot("contacts-new-card.png")
        contacts.number = "102"
        verify(named(tab, "cardSave").enabled)
        mouseClick(named(tab, "cardSave"))
        tryVerify(() => !contacts.editing && bench.names().indexOf("Bea") >= 0, 5000, "saved and closed")

        const rows = allNamed(tab.list.contentItem, "contactRow", [])
        const anna = named(rows[0], "rowName").text === "Anna" ? rows[0] : rows[1]
        mouseClick(anna)
        verify(named(anna, "rowActs").visible)
        mouseClick(named(anna, "editContact"))
        tryVerify(() => contacts.editing && contacts.editingId !== "", 5000)
        tryVerify(() => named(tab, "contactCard") !== null, 5000, "the card opened under the row")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !contacts.editing, 5000, "Escape closes the card")
        compare(tab.chosenContact, "")

        mouseClick(anna)
        mouseClick(named(anna, "editContact"))
        tryVerify(() => named(tab, "cardDelete") !== null && named(tab, "cardDelete").visible, 5000)
        verify(Qt.colorEqual(named(tab, "cardDelete").Material.foreground, Material.color(Material.Red)), "Delete in red")
        mouseClick(named(tab, "cardDelete"))
        const removal = named(tab, "removal")
        tryVerify(() => removal.opened, 5000)
        shoot("contacts-delete.png")
        mouseClick(removal.affirmative)
        tryVerify(() => bench.names().indexOf("Anna") < 0 && !contacts.editing, 5000, "deleted and the card gone")
    }

    // Edit on a row at the foot of a long book opens its card under it and moves the list just enough
    // to show the whole card; the right button offers the row's keys and the number to copy.
    function test_a_card_opened_low_in_the_list_comes_into_view_and_the_right_button_offers_the_row() {
        const many = []
        for (let i = 1; i <= 30; ++i)
            many.push({ name: "Contact " + String(i).padStart(2, "0"), number: "5" + String(i).padStart(3, "0") })
        bench.book(many)
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet }, 420, 420)
        const list = tab.list
        tryVerify(() => list.count === 30 && list.contentHeight > list.height, 5000, "a book taller than the tab")
        list.positionViewAtEnd()
        frames.waitForNext(window.contentItem)
        const rowCalled = name => {
            for (const row of allNamed(list.contentItem, "contactRow", [])) {
                if (named(row, "rowName").text === name)
                    return row
            }
            return null
        }
        const last = rowCalled("Contact 30")
        verify(last, "the last row is built")
        const before = list.contentY

        // The right button: Edit and Call as the row's keys offer them, then the number to copy.
        mouseMove(last, last.width / 3, last.height / 2)
        tryVerify(() => last.hovered)
        mouseClick(last, last.width / 3, last.height / 2, Qt.RightButton)
        const rowMenu = find(last, item => item.menu !== undefined && item.numberToCopy !== undefined)
        verify(rowMenu, "the row answers the right button")
        tryVerify(() => rowMenu.menu.opened, 5000)
        const entries = []
        for (let i = 0; i < rowMenu.menu.count; ++i)
            entries.push(rowMenu.menu.itemAt(i).text)
        compare(entries, ["Edit", "Call", "Copy the number"])
        shoot("contacts-row-menu.png")
        mouseClick(rowMenu.menu.itemAt(2))
        tryVerify(() => !rowMenu.menu.visible)
        tryVerify(() => bench.clipboard() === "5030", 5000, "the number is on the clipboard")
        verify(bench.calls() === 0, "copying dials nothing")

        mouseMove(last, last.width / 3, last.height / 2)
        tryVerify(() => last.hovered)
        mouseClick(last, last.width / 3, last.height / 2, Qt.RightButton)
        tryVerify(() => rowMenu.menu.opened, 5000)
        compare(rowMenu.menu.itemAt(0).text, "Edit")
        mouseClick(rowMenu.menu.itemAt(0))
        tryVerify(() => contacts.editing && contacts.name === "Contact 30", 5000, "the entry does what Edit does")
        const card = named(last.parent, "rowCard")
        tryVerify(() => card.item !== null && card.height > 0, 5000)
        tryVerify(() => {
            const bottom = card.mapToItem(list, 0, card.height).y
            return bottom <= list.height + 0.5 && bottom >= list.height - 2
        }, 5000, "the whole card in view, the list moved no further: " + card.mapToItem(list, 0, card.height).y
                 + " of " + list.height + ", card " + card.height + ", content " + list.contentY + "/" + list.contentHeight)
        verify(list.contentY > before, "the list moved to show the card")
        shoot("contacts-card-in-view.png")
        verify(named(card, "nameField").activeFocus, "the name field has the keyboard")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !contacts.editing, 5000)
        verify(tab.activeFocus, "Escape gives the keyboard back to the tab itself")
    }

    // A change of the interface language rewords the tab, its sentence and the line picker's words,
    // and the line picked in the open card stays picked.
    function test_a_new_language_rewords_the_tab_and_keeps_the_line_picked() {
        bench.lines(true)
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet })
        const sentence = named(tab, "emptySentence")
        mouseClick(named(tab, "addContact"))
        tryVerify(() => named(tab, "contactCard") !== null, 5000, "the new card opened")
        const picker = named(tab, "linePicker")
        compare(picker.displayText, "Line")
        const home = picker.ids.indexOf("a2")
        verify(home > 0, picker.ids.join(" "))
        picker.currentIndex = home
        picker.activated(home)
        compare(contacts.accountId, "a2")
        const homeWords = picker.displayText
        const language = Qt.uiLanguage
        verify(language !== "de")
        bench.speak("de", [["ContactsTab", "Contacts", "Kontakte"], ["ContactsTab", "Line", "Leitung"],
                           ["ContactsTab", "No contacts yet. Add somebody, and their calls will arrive with their name.",
                            "Noch niemand im Adressbuch."]])
        tryCompare(sentence, "text", "Noch niemand im Adressbuch.")
        compare(tab.title, "Kontakte")
        compare(tab.lineLabel(""), "Leitung")
        compare(picker.currentIndex, home, "the line picked stays picked")
        compare(picker.displayText, homeWords)
        compare(contacts.accountId, "a2")
        picker.currentIndex = 0
        compare(picker.displayText, "Leitung")
        shoot("contacts-german.png")
        bench.speak(language, [])
        tryCompare(tab, "title", "Contacts")
        compare(picker.displayText, "Line")
        contacts.cancelEdit()
    }

    // A row names its line only where there is a line to tell it from, and says when its line has gone.
    function test_a_row_names_its_line_only_when_it_tells_something() {
        bench.book([{ name: "Mine", number: "101", line: "alice" }, { name: "Gone", number: "102", line: "bob" }])
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet })
        tryVerify(() => allNamed(tab.list.contentItem, "contactRow", []).length === 2, 5000, "two rows")
        const detailOf = name => {
            for (const row of allNamed(tab.list.contentItem, "contactRow", [])) {
                if (named(row, "rowName").text === name)
                    return named(row, "rowDetail").text
            }
            return null
        }
        compare(detailOf("Mine"), "101", "with one line the number alone")
        compare(detailOf("Gone"), "102 · bob@gone.example — this line is gone; calls go out on the current one")
        shoot("contacts-line-gone.png")
    }

    // A name in a right-to-left script stands at the right and its number with it; a name in a
    // left-to-right script keeps both at the left.
    function test_a_number_stands_on_its_names_side() {
        bench.book([{ name: "רחל אברהם", number: "0521234567", line: "alice" },
                    { name: "Mine", number: "101", line: "alice" }])
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet })
        tryVerify(() => allNamed(tab.list.contentItem, "contactRow", []).length === 2, 5000, "two rows")
        const sides = { "רחל אברהם": Text.AlignRight, "Mine": Text.AlignLeft }
        for (const row of allNamed(tab.list.contentItem, "contactRow", [])) {
            const name = named(row, "rowName")
            const detail = named(row, "rowDetail")
            compare(name.effectiveHorizontalAlignment, sides[name.text], name.text)
            compare(detail.effectiveHorizontalAlignment, sides[name.text], name.text + ": " + detail.text)
        }
        shoot("contacts-right-to-left.png")
    }

    // A number that holds a place mark is shown as typed beside its line: the detail is filled in one pass.
    function test_a_number_with_a_place_mark_is_shown_as_typed() {
        bench.book([{ name: "Mine", number: "101", line: "alice" }, { name: "Marked", number: "%2 103", line: "bob" }])
        const tab = show("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml", { glyphs: settings.glyphSet })
        tryVerify(() => allNamed(tab.list.contentItem, "contactRow", []).length === 2, 5000, "two rows")
        const marked = allNamed(tab.list.contentItem, "contactRow", []).find(row => named(row, "rowName").text === "Marked")
        compare(named(marked, "rowDetail").text,
                "%2 103 · bob@gone.example — this line is gone; calls go out on the current one")
    }
}
