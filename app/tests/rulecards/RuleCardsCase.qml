import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Tovalin

// What the tests of the settings body's cards share: the body in a window of its own with a card
// opened by its loader, and the ways to find, reach, type into and choose on a card's parts.
TestCase {
    id: test
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: cardWindow
        ApplicationWindow {
            id: window
            property int cardWidth: 600
            property bool dark: false
            readonly property alias body: body
            readonly property alias rule: ruleLoader
            readonly property alias prompt: promptLoader
            readonly property alias entry: entryLoader
            readonly property alias page: page
            width: 640
            height: 1000
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                onScreen: true
                kept: true
            }
            // Where the lists would stand: above the body's own pages.
            Rectangle {
                anchors.fill: parent
                color: window.Material.background
                Flickable {
                    id: page
                    anchors.fill: parent
                    anchors.margins: 16
                    contentHeight: cards.implicitHeight
                    clip: true
                    ColumnLayout {
                        id: cards
                        width: window.cardWidth
                        CardLoader {
                            id: ruleLoader
                            settingsPage: body
                            card: body.automationCard
                            active: automations.editing
                        }
                        CardLoader {
                            id: promptLoader
                            settingsPage: body
                            card: body.templateCard
                            active: templates.editing
                        }
                        CardLoader {
                            id: entryLoader
                            settingsPage: body
                            card: body.taxonomyCard
                            active: taxonomy.editing
                        }
                    }
                }
            }
        }
    }

    function opened(properties) {
        const window = createTemporaryObject(cardWindow, null, properties || {})
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        return window
    }

    function cardIn(loader) {
        tryVerify(() => loader.item !== null && loader.item.height > 0, 5000, "the card is open")
        frames.waitForNext(loader.item)
        return loader.item
    }

    function called(where, name) {
        return ItemsCalled.under(where, name)
    }

    function shown(item) {
        if (!item)
            return false
        for (let at = item; at; at = at.parent) {
            if (!at.visible)
                return false
        }
        return true
    }

    // A picture of the window, scrolled to the item when one is named.
    function shoot(window, name, item) {
        if (item)
            bringIn(item)
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const letter of text)
            keyClick(letter)
    }

    // Scrolls the cards until the item stands in the window, then presses it.
    function press(item) {
        bringIn(item)
        mouseClick(item)
    }

    function bringIn(item) {
        const window = item.Window.window
        const flick = window.page
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const room = Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(0, Math.min(room, top - flick.height / 2))
        frames.waitForNext(window.contentItem)
    }

    // Opens a picker's list, moves to the row of that value with the arrow keys and takes it, as a
    // person would. A clause's pickers are made anew when the clause changes, so they are found again.
    function choose(picker, value) {
        const find = typeof picker === "function" ? picker : () => picker
        const box = find()
        const target = box.values.indexOf(value)
        verify(target >= 0, "the picker offers " + value)
        box.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryVerify(() => box.popup.opened, 5000, "the list is open")
        for (let step = 0; step < 60 && box.highlightedIndex !== target; ++step)
            keyClick(box.highlightedIndex < target ? Qt.Key_Down : Qt.Key_Up)
        compare(box.highlightedIndex, target)
        keyClick(Qt.Key_Return)
        tryVerify(() => find() !== null && find().currentIndex === target && !find().popup.visible, 5000,
                  "the row of " + value + " is taken")
    }

    function clauses(card) {
        const rows = []
        const walk = item => {
            if (item.objectName === "ruleClause" && item.visible)
                rows.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(card)
        return rows
    }

    function rowWith(rows, key, value) {
        for (const row of rows) {
            if (row[key] === value)
                return row
        }
        return null
    }

    function cleanup() {
        automations.cancel()
        templates.cancel()
        taxonomy.cancel()
    }
}
