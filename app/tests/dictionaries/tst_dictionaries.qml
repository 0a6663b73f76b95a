import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.ViewModels

// The dictionaries' settings section in a real window, over the real taxonomy view model and the
// settings window's own entry card: the four lists, deleted entries, a red flag's severity, long
// instructions, adding, editing and what stays out of reach while an entry is open.
TestCase {
    id: test
    name: "Dictionaries"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png><b>x</b>"
    property var window: null

    Component {
        id: holder
        ApplicationWindow {
            id: frame
            property alias loader: loader
            // What the section asks of the settings window.
            property Item page: Item {
                readonly property Item scroller: Item { height: 500 }
                readonly property Component taxonomyCard: Component {
                    TaxonomyCard { onRemoveAsked: taxonomy.remove(taxonomy.editingId) }
                }
                // The settings window's own question; here it only counts being asked.
                readonly property var restoreDictionaries: QtObject {
                    property int asked: 0
                    function open() { ++asked }
                }
                function bringIntoView(item) {}
            }
            width: 480
            height: 900
            visible: true
            Material.accent: Material.Teal
            Flickable {
                anchors.fill: parent
                contentHeight: loader.height
                Loader {
                    id: loader
                    width: parent.width
                }
            }
        }
    }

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

    function shoot(file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function show() {
        window = createTemporaryObject(holder, test)
        window.loader.setSource("qrc:/qt/qml/Tovalin/Taxonomy/qml/SettingsDictionaries.qml", { page: window.page })
        tryVerify(() => window.loader.status === Loader.Ready, 10000, "the section was built")
        window.requestActivate()
        return window.loader.item
    }

    readonly property string tenLines: "One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen"

    function init() {
        if (taxonomy.editing)
            taxonomy.cancel()
        taxonomy.setShowRetired(false)
        shelf.fill([
            { kind: "category", code: "sales", title: "Sales", description: "Somebody wants to buy." },
            { kind: "category", code: "old", title: "Old one", retired: true },
            { kind: "tag", code: "urgent", title: hostile, description: "" },
            { kind: "red_flag", code: "threat", title: "Threat", description: "A threat was made.", severity: "high" },
            { kind: "red_flag", code: "swearing", title: "Swearing", severity: "low" },
            { kind: "instruction", code: "shape", title: "Shape", description: tenLines },
        ])
    }

    function test_each_entry_reads_as_its_dictionary_says() {
        const section = show()
        const sales = named(section, "entry-sales")
        compare(named(sales, "detail").text, "sales · Somebody wants to buy.")
        verify(named(section, "entry-old") === null, "a deleted entry is in no list")
        // A tag without a description shows its code alone, and its outside words as typed.
        const urgent = named(section, "entry-urgent")
        compare(named(urgent, "title").text, hostile)
        compare(named(urgent, "detail").text, "urgent")
        verify(!named(urgent, "high").visible, "a tag never carries the severity")
        const threat = named(section, "entry-threat")
        verify(named(threat, "high").visible)
        verify(Qt.colorEqual(named(threat, "high").color, Ink.bad(Material.Light)))
        verify(!named(named(section, "entry-swearing"), "high").visible)
        // Ten lines of an instruction show three, the third ending in an ellipsis.
        const shape = named(named(section, "entry-shape"), "detail")
        compare(shape.lineCount, 3)
        verify(shape.truncated)
        shoot("dictionaries.png")

        mouseClick(named(section, "showRetired"))
        compare(taxonomy.showRetired, true)
        const old = named(section, "entry-old")
        verify(old !== null)
        compare(named(old, "title").opacity, 0.5)
        verify(named(old, "deleted").visible)
        shoot("dictionaries-deleted-shown.png")
        compare(peer.requests, 0, "nothing was fetched")
    }

    // "Add" under the tags opens the card at the end of the tags and nowhere else; while it is open no
    // Add and no Restore can be pressed; a saved tag joins its list.
    function test_adding_a_tag_opens_its_card_at_the_end_of_the_tags() {
        const section = show()
        mouseClick(named(section, "add-tag"))
        tryVerify(() => taxonomy.editing && taxonomy.editingKind === "tag")
        const tags = named(section, "tags")
        tryVerify(() => named(tags, "newEntryCard-tag").item !== null, 5000, "the card is at the end of the tags")
        compare(named(named(section, "categories"), "newEntryCard-category").item, null)
        for (const kind of ["category", "tag", "red_flag", "instruction"])
            verify(!named(section, "add-" + kind).visible, kind)
        verify(!named(section, "restoreDefaults").visible)
        shoot("dictionaries-adding.png")
        const card = named(tags, "newEntryCard-tag").item
        mouseClick(named(card, "entryTitle"))
        for (const letter of "Later")
            keyClick(letter)
        if (named(card, "entryCode").text === "")
            taxonomy.code = "later"
        tryVerify(() => named(card, "cardSave").enabled, 5000, "a named entry can be saved")
        mouseClick(named(card, "cardSave"))
        tryVerify(() => !taxonomy.editing && named(section, "entry-" + taxonomy.rowsNow("tag").find(row => row.title === "Later").code) !== null,
                  5000, "the tag is saved and listed")
        verify(named(section, "restoreDefaults").visible)
    }

    // Pressing a row opens its card under it; pressing it again closes the card without saving.
    function test_a_row_opens_and_closes_its_card() {
        const section = show()
        const sales = named(section, "entry-sales")
        mouseClick(sales)
        tryVerify(() => taxonomy.editing && taxonomy.editingId !== "")
        verify(sales.highlighted)
        tryVerify(() => named(sales.parent, "entryCard").item !== null, 5000, "the card is under the row")
        shoot("dictionaries-editing.png")
        mouseClick(sales)
        tryVerify(() => !taxonomy.editing, 5000)
        compare(shelf.codes().indexOf("sales") >= 0, true)
    }

    // Restoring goes through the settings window's question.
    function test_restore_asks_the_window_first() {
        const section = show()
        mouseClick(named(section, "restoreDefaults"))
        compare(window.page.restoreDictionaries.asked, 1)
        compare(shelf.restored(), 0, "nothing is restored before the answer")
    }

    function test_entries_seeded_in_another_language_are_offered_in_this_one() {
        shelf.speak("de")
        shelf.fillShipped("de")
        const section = show()
        const german = named(named(section, "entry-sales"), "title").text
        verify(!named(section, "entriesFollowTheLanguage").visible, "nothing to offer in the language they came in")
        shelf.speak("ru")
        tryVerify(() => named(section, "entriesFollowTheLanguage").visible)
        verify(named(section, "entriesInAnotherLanguage").visible)
        mouseClick(named(section, "entriesFollowTheLanguage"))
        tryVerify(() => !named(section, "entriesFollowTheLanguage").visible)
        const russian = taxonomy.rowsNow("category").find(row => row.code === "sales").title
        verify(russian !== german, "the Russian title is not the German one")
        tryCompare(named(named(section, "entry-sales"), "title"), "text", russian)
        shelf.speak("en")
    }
}
