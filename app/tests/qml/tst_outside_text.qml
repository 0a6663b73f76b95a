import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin

// Outside words in every control that shows them: shown as typed, nothing fetched from the
// loopback server, no crash.
TestCase {
    id: test
    name: "OutsideText"
    when: windowShown

    readonly property string fetching: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"
    // Qt's HTML reader takes an unquoted address for no address at all; a quoted one it fetches.
    readonly property string quoted: "<img src=\"http://127.0.0.1:" + peer.port + "/x.png\">"

    Component {
        id: everything
        ApplicationWindow {
            id: window
            property string words
            property alias rowButton: rowButton
            property alias panelAct: panelAct
            property alias stripKey: stripKey
            property alias rowMenu: rowMenu
            property alias textMenu: textMenu
            property alias picker: picker
            property alias named: named
            property alias memo: memo
            width: 640
            height: 640
            visible: true
            Material.background: "#fffbfe"
            Material.accent: Material.Teal

            QtObject {
                id: settingsPage
                function logSizeText(bytes) { return window.words }
            }

            ColumnLayout {
                x: 12
                y: 12
                width: 600
                spacing: 6
                RowLayout {
                    ToolbarAct { text: window.words; icon.source: settings.glyphSet + "/history.svg"; marked: true }
                    PanelAct { id: panelAct; text: window.words; picture: "save"; glyphs: settings.glyphSet }
                    StripKey { id: stripKey; drawing: "call"; hint: window.words }
                    ListCheckBox { text: window.words }
                    ListRadioButton { text: window.words }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    RowActs {
                        id: acts
                        anchors.right: parent.right
                        RowButton { id: rowButton; text: window.words; glyph: "call"; glyphs: settings.glyphSet }
                    }
                    RowMenu {
                        id: rowMenu
                        acts: acts
                        number: window.words
                        extra: [{ label: window.words, act: function() {} }]
                    }
                }
                VolumeRow { label: window.words; percent: 50 }
                PickerBox { id: picker; model: [window.words, "plain"] }
                LabelledPicker { id: named; placeholderText: window.words; model: [window.words] }
                DialField { cleaner: dialRule; text: window.words }
                TextField {
                    text: window.words
                    TextMenu { id: textMenu; extra: [{ label: window.words, act: function() {} }] }
                }
                MemoField { id: memo; Layout.fillWidth: true; text: window.words; shortest: 40 }
                PathRow { settingsPage: settingsPage; caption: window.words; path: window.words; bytes: 10 }
            }
        }
    }

    // Every text item that shows the words as its text, in the window and its popups.
    function showing(item, words, found) {
        if (item.text === words && item.textFormat !== undefined)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            showing(item.children[i], words, found)
        return found
    }

    // Opens every popup in turn and gathers the texts showing the words while each stands: a closed
    // menu's entries are not in the window.
    function openEverything(window, words) {
        const root = window.contentItem.parent
        let found = []
        mouseMove(window.panelAct, 10, 10)
        tryVerify(function() { return findChild(window.panelAct, "tipLoader").item
                                      && findChild(window.panelAct, "tipLoader").item.opened }, 3000)
        mousePress(window.rowMenu, 20, 20, Qt.RightButton)
        mouseRelease(window.rowMenu, 20, 20, Qt.RightButton)
        tryCompare(window.rowMenu.menu, "opened", true)
        found = found.concat(showing(root, words, [])) // qmllint disable type
        window.rowMenu.menu.close()
        tryCompare(OneMenu, "showing", null)
        window.textMenu.show()
        tryCompare(window.textMenu.menu, "opened", true)
        found = found.concat(showing(window.textMenu.menu.contentItem, words, []))
        window.textMenu.menu.close()
        tryCompare(OneMenu, "showing", null)
        window.picker.popup.open()
        tryCompare(window.picker.popup, "opened", true)
        found = found.concat(showing(window.picker.popup.contentItem, words, []))
        return found
    }

    function test_markup_is_shown_as_typed_and_fetches_nothing_data() {
        return [{ tag: "img", words: fetching }, { tag: "quoted img", words: quoted }, { tag: "bold", words: bold }]
    }

    function test_markup_is_shown_as_typed_and_fetches_nothing(row) {
        const before = peer.requests
        const window = createTemporaryObject(everything, test, { words: row.words })
        const shown = openEverything(window, row.words)
        frames.waitForNext(window.contentItem)
        verify(shown.length >= 14, "texts showing the words: " + shown.length)
        for (const item of shown)
            verify(item.textFormat === Text.PlainText || item.textFormat === TextEdit.PlainText,
                   "plain text in " + item + " under " + item.parent)
        // The literal markup takes the room of its characters: a "<b>x</b>" drawn plain is wider than "x".
        if (row.words === bold)
            verify(shown[0].implicitWidth > 3 * shown[0].font.pixelSize)
        grabImage(window.contentItem).save(screenshots + "/outside-text-" + row.tag + ".png")
        // A guessing text in the same window is the witness: once it has fetched, every text laid
        // out before it has had its chance to fetch too.
        const witness = guessing.createObject(window.contentItem)
        tryVerify(function() { return peer.requests > before }, 5000)
        compare(peer.requests, before + 1, "nothing but the witness fetched from the loopback server")
        witness.destroy()
    }

    // The one text here left to guess its format: it fetches the image, so the server does count.
    Component {
        id: guessing
        // Its own address, so that no image cached from another text stands in for its fetch.
        Text { y: 300; text: "<img src=\"http://127.0.0.1:" + peer.port + "/witness.png\">" }
    }
}
