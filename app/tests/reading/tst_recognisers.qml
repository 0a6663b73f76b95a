import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtTest
import Tovalin

// The transcription settings section as its library contributes it, over the recognisers' view model
// and the program's providers wiring on the profile's SQLite file. The settings window around it is
// stood in for by a page with a scroller and a card of its own.
TestCase {
    id: test
    name: "Recognisers"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    property var window: null

    Component {
        id: holder
        ApplicationWindow {
            id: frame
            property alias loader: loader
            property alias scroller: scroller
            readonly property Component providerCard: card
            property var broughtIntoView: []
            function bringIntoView(item) {
                broughtIntoView = broughtIntoView.concat([item])
            }
            width: 640
            height: 640
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            Component {
                id: card
                Rectangle {
                    objectName: "standInCard"
                    property Item firstField: null
                    implicitHeight: 120
                    color: "#e0f2f1"
                }
            }
            ScrollView {
                id: scroller
                anchors.fill: parent
                anchors.margins: 16
                contentWidth: availableWidth
                Loader {
                    id: loader
                    width: scroller.availableWidth
                    Component.onCompleted: setSource(uiRegistry.componentOf("transcription"), { page: frame })
                }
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

    function section() {
        window = createTemporaryObject(holder, test)
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the section was built")
        return window.loader.item
    }

    function rowOf(id) {
        return named(window.loader.item, "recogniser-" + id)
    }

    function init() {
        providers.cancel()
        verify(shelf.clear(), "an empty profile")
        tryCompare(providers, "count", 0)
    }

    function test_with_no_recogniser_the_section_says_what_to_set_up() {
        const shown = section()
        const nothing = named(shown, "nothingSetUp")
        verify(nothing.visible)
        const add = named(shown, "theWayIn")
        verify(add.visible)
        verify(!named(shown, "addAtTheFoot").visible)
        shoot("recognisers-none.png")
        mouseClick(add)
        tryCompare(providers, "editing", true)
        compare(providers.editingId, "")
        const card = named(shown, "newRecogniserCard")
        tryVerify(() => card.item !== null && card.height === 120, 5000, "the new one's card stands at the end")
        verify(!nothing.visible, "no sentence while the card is open")
        verify(!add.visible)
        compare(window.broughtIntoView.length, 1, "the card was brought into view once")
        providers.cancel()
        tryVerify(() => nothing.visible && add.visible)
    }

    // Marks for the jobs, amber where the row is the default; a press moves the default, a press on the
    // amber one takes it away; names and addresses as typed.
    function test_a_press_on_a_mark_moves_the_default_recogniser() {
        const first = shelf.recogniser("Loopback", "deepgram", true, true)
        const second = shelf.recogniser(picture + bold, "openai", false, false)
        tryCompare(providers, "count", 2)
        const shown = section()
        tryVerify(() => rowOf(first) !== null && rowOf(second) !== null)
        verify(!named(shown, "nothingSetUp").visible)
        compare(named(rowOf(second), "recogniserName").text, picture + bold, "a name as typed")
        verify(named(rowOf(first), "recogniserWhere").text.startsWith("nova-3 · https://127.0.0.1:"))
        verify(named(rowOf(second), "offMark").visible, "switched off, and said so")
        verify(!named(rowOf(first), "offMark").visible)
        const clockOf = id => named(rowOf(id), "transcribesMark")
        verify(clockOf(first).visible && named(rowOf(first), "listensMark").visible, "both jobs")
        compare(clockOf(first).opacity, 1.0, "the default one at full strength")
        compare(String(clockOf(first).color), String(Mark.warn(Material.Light)), "in amber")
        compare(clockOf(second).opacity, 0.7)
        compare(findChild(clockOf(first), "markTip").text,
                "Transcribes recorded conversations · by default · Press to change")
        compare(findChild(named(rowOf(second), "listensMark"), "markTip").text,
                "Listens while a conversation is happening · Press to change")
        shoot("recognisers-two.png")

        mouseClick(clockOf(second))
        tryVerify(() => providers.rows.find(row => row.id === second).isDefault, 10000, "the grey clock took the default")
        verify(!providers.rows.find(row => row.id === first).isDefault, "and the other gave it up")
        tryVerify(() => clockOf(second).opacity === 1.0 && clockOf(first).opacity === 0.7)
        mouseClick(clockOf(second))
        tryVerify(() => providers.rows.every(row => !row.isDefault), 10000, "the amber clock gave it up")
        compare(peer.requests, 0, "nothing was fetched for the name")
    }

    function test_a_row_opens_its_card_under_it_and_closes_it_again() {
        const first = shelf.recogniser("Loopback", "deepgram", true, true)
        tryCompare(providers, "count", 1)
        const shown = section()
        tryVerify(() => rowOf(first) !== null)
        mouseClick(rowOf(first))
        tryCompare(providers, "editingId", first)
        verify(rowOf(first).highlighted)
        const card = named(shown, "recogniserCard")
        tryVerify(() => card.item !== null && card.height === 120, 5000, "the card stands under its row")
        verify(!named(shown, "theWayIn").visible, "no Add while a card is open")
        shoot("recognisers-editing.png")
        mouseClick(rowOf(first))
        tryCompare(providers, "editing", false)
        verify(!card.active)
    }

    function test_a_long_list_has_a_second_add_at_its_foot() {
        for (let i = 0; i < 12; ++i)
            verify(shelf.recogniser("Recogniser " + i, "deepgram", i === 0, true) !== "")
        tryCompare(providers, "count", 12)
        const shown = section()
        const foot = named(shown, "addAtTheFoot")
        tryVerify(() => foot.visible, 5000, "the list is taller than the window less 140")
        const flick = window.scroller.contentItem
        flick.contentY = flick.contentHeight - flick.height
        frames.waitForNext(window.contentItem)
        mouseClick(foot)
        tryCompare(providers, "editing", true)
        compare(providers.editingId, "")
        verify(!foot.visible)
        providers.cancel()
    }

    Component {
        id: settingsWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 760
            height: 760
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                glyphs: settings.glyphSet
                onScreen: true
                kept: true
                section: "transcription"
            }
        }
    }

    // In the settings window itself: its list names the section under processing, and a row opens the
    // window's own card for the recogniser.
    function test_in_the_settings_window_a_row_opens_the_windows_own_card() {
        const first = shelf.recogniser("Loopback", "deepgram", true, true)
        tryCompare(providers, "count", 1)
        window = createTemporaryObject(settingsWindow, test)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        const shown = named(window.body, "transcriptionSection")
        tryVerify(() => shown !== null && shown.visible, 5000, "the section is shown")
        const row = named(shown, "recogniser-" + first)
        verify(row !== null)
        frames.waitForNext(window.contentItem)
        mouseClick(row)
        tryCompare(providers, "editingId", first)
        const card = named(shown, "recogniserCard")
        tryVerify(() => card.item !== null && card.height > 0, 5000, "the card stands under its row")
        const address = named(card.item, "providerAddress")
        verify(address !== null, "the window's own card")
        compare(address.text, providers.endpoint)
        shoot("recognisers-settings-window.png")
        providers.cancel()
    }
}
