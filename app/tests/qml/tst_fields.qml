import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin

// The dial field, the memo and the path row in real windows.
TestCase {
    id: test
    name: "Fields"
    when: windowShown

    Component {
        id: form
        ApplicationWindow {
            id: window
            property int theme: Material.Light
            property string number: ""
            property var said: []
            property var memoSaid: []
            property alias dial: dial
            property alias memo: memo
            property alias shortMemo: shortMemo
            property alias readOnlyMemo: readOnlyMemo
            property alias page: page
            property alias database: database
            property alias settingsFile: settingsFile
            width: 520
            height: 600
            visible: true
            Material.theme: theme
            Material.accent: Material.Teal
            Material.background: theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

            QtObject {
                id: settingsPage
                function logSizeText(bytes) { return bytes === 0 ? "empty" : (bytes / 1024).toFixed(0) + " KB" }
            }

            Flickable {
                id: page
                anchors.fill: parent
                contentHeight: column.height + 400
                ColumnLayout {
                    id: column
                    x: 16
                    y: 16
                    width: 488
                    spacing: 12
                    DialField {
                        id: dial
                        Layout.fillWidth: true
                        cleaner: dialRule
                        placeholderText: "Number or address"
                        onDialEdited: function(dialled) { window.said = window.said.concat([dialled]) }
                        Binding on text {
                            value: window.number
                            restoreMode: Binding.RestoreNone
                        }
                    }
                    MemoField {
                        id: memo
                        Layout.fillWidth: true
                        placeholderText: "What the model is asked"
                        onEdited: function(value) { window.memoSaid = window.memoSaid.concat([value]) }
                    }
                    MemoField {
                        id: shortMemo
                        Layout.fillWidth: true
                        text: "Fits."
                    }
                    MemoField {
                        id: readOnlyMemo
                        Layout.fillWidth: true
                        readOnly: true
                        text: "A read-only preview"
                        shortest: 60
                    }
                    PathRow {
                        id: database
                        settingsPage: settingsPage
                        caption: "Database"
                        path: home + "/.local/share/tovalin/tovalin.db"
                        bytes: 0
                    }
                    PathRow {
                        id: settingsFile
                        settingsPage: settingsPage
                        caption: "To read it"
                        path: "journalctl -t tovalin -f"
                    }
                }
            }
        }
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    // The caret blinks while a person types and stands lit once they have left the field for a while
    // (10 s in use, shortened here): from then on the window is drawn no more for it.
    function test_dial_field_caret_rests_after_typing() {
        const window = createTemporaryObject(form, test)
        const dial = window.dial
        compare(dial.blinkFor, 10000)
        verify(Qt.styleHints.cursorFlashTime > 0, "the platform blinks carets")
        dial.blinkFor = 1500
        window.requestActivate()
        tryCompare(window, "active", true)
        dial.forceActiveFocus()
        tryCompare(dial, "activeFocus", true)
        type("12")
        verify(dial.blinking)
        let frames = 0
        const counted = () => { ++frames }
        window.frameSwapped.connect(counted)
        tryVerify(() => frames >= 2, 3000, "a blinking caret draws the window")
        tryVerify(() => !dial.blinking, 5000, "the caret rests")
        frames = 0
        // Two blinks' time.
        wait(Qt.styleHints.cursorFlashTime + 200)
        compare(frames, 0, "a resting caret draws nothing")
        window.frameSwapped.disconnect(counted)
        keyClick("3")
        verify(dial.blinking, "a keystroke sets it blinking again")
    }

    // Typing a dash between digits: it goes, the caret stays after the digit in front of it.
    function test_dial_field_keeps_the_caret() {
        const window = createTemporaryObject(form, test)
        const dial = window.dial
        window.requestActivate()
        tryCompare(window, "active", true)
        dial.forceActiveFocus()
        tryCompare(dial, "activeFocus", true)
        type("0207")
        compare(window.said[window.said.length - 1], "0207")
        dial.cursorPosition = 2
        keyClick("-")
        compare(dial.text, "0207")
        compare(dial.cursorPosition, 2)
        compare(window.said[window.said.length - 1], "0207")
        keyClick("9")
        compare(dial.text, "02907")
    }

    function test_dial_field_cleans_what_is_pasted_data() {
        return [
            { tag: "punctuation", pasted: "+44 (20) 7946-0000", shown: "+442079460000" },
            { tag: "display name", pasted: "Ada Lovelace <sip:ada@example.org>", shown: "sip:ada@example.org" },
            { tag: "tel prefix", pasted: "tel:+15550100", shown: "+15550100" },
            { tag: "letters", pasted: "ada lovelace", shown: "adalovelace" },
        ]
    }

    function test_dial_field_cleans_what_is_pasted(row) {
        const window = createTemporaryObject(form, test)
        const dial = window.dial
        settings.copyToClipboard(row.pasted)
        dial.forceActiveFocus()
        dial.paste()
        compare(dial.text, row.shown)
        compare(dial.cursorPosition, row.shown.length)
        compare(window.said[window.said.length - 1], row.shown)
    }

    // The owner's model emptying the number reaches the field after the field's own assignment.
    function test_dial_field_follows_its_owner_after_cleaning() {
        const window = createTemporaryObject(form, test)
        settings.copyToClipboard("+44 20 7946 0000")
        window.dial.forceActiveFocus()
        window.dial.paste()
        window.number = window.said[window.said.length - 1]
        compare(window.dial.text, "+442079460000")
        window.number = ""
        compare(window.dial.text, "")
    }

    function test_memo_grows_between_its_heights_and_scrolls() {
        const window = createTemporaryObject(form, test)
        const memo = window.memo
        compare(memo.height, 72, "an empty memo is its shortest")
        let lines = []
        for (let i = 0; i < 40; ++i)
            lines.push("Line " + i + " of a prompt that is longer than the box")
        memo.text = lines.join("\n")
        tryCompare(memo, "height", 260)
        verify(memo.canScroll)
        const bar = memo.ScrollBar.vertical
        compare(bar.policy, ScrollBar.AlwaysOn)
        tryCompare(bar.contentItem, "opacity", 1, 2000, "the bar stands before anybody scrolls")
        verify(memo.contentItem.interactive)
        mouseWheel(memo, 100, 100, 0, -120)
        compare(memo.contentItem.contentY, 120, "the wheel scrolls the memo's own text")
        compare(window.page.contentY, 0)
    }

    // A memo whose text fits takes no drag and hands the wheel to the page, which stops at its ends.
    function test_memo_that_fits_hands_the_wheel_to_the_page() {
        const window = createTemporaryObject(form, test)
        const memo = window.shortMemo
        verify(!memo.canScroll)
        verify(!memo.contentItem.interactive)
        mouseWheel(memo, 50, 20, 0, -120)
        compare(window.page.contentY, 120)
        mouseWheel(memo, 50, 20, 0, 480)
        compare(window.page.contentY, 0)
        for (let i = 0; i < 20; ++i)
            mouseWheel(memo, 50, 20, 0, -480)
        compare(window.page.contentY, window.page.contentHeight - window.page.height)
    }

    function test_memo_reports_every_keystroke() {
        const window = createTemporaryObject(form, test)
        window.requestActivate()
        tryCompare(window, "active", true)
        window.memo.area.forceActiveFocus()
        tryCompare(window.memo.area, "activeFocus", true)
        type("Hi")
        compare(window.memoSaid.slice(-2), ["H", "Hi"])
    }

    function test_read_only_memo_offers_copy_and_select_all() {
        const window = createTemporaryObject(form, test)
        const area = window.readOnlyMemo.area
        mousePress(area, 20, 20, Qt.RightButton)
        mouseRelease(area, 20, 20, Qt.RightButton)
        let menu = null
        for (let i = 0; i < area.children.length; ++i)
            if (area.children[i].menu !== undefined)
                menu = area.children[i].menu
        tryCompare(menu, "opened", true)
        const shown = []
        for (let i = 0; i < menu.count; ++i)
            if (menu.itemAt(i).visible)
                shown.push(menu.itemAt(i).text !== undefined ? menu.itemAt(i).text : "-")
        compare(shown, ["Copy", "-", "Select all"])
        menu.close()
    }

    // The path is shown and copied beginning with "~"; each click copies it and says so again.
    function test_path_row() {
        const window = createTemporaryObject(form, test)
        const database = window.database
        const path = findChild(database, "path")
        compare(findChild(database, "size").text, "empty")
        compare(findChild(window.settingsFile, "size").visible, false)
        compare(window.settingsFile.shown, "journalctl -t tovalin -f")
        const shown = database.shown
        compare(shown, "~/.local/share/tovalin/tovalin.db")
        compare(path.text, shown)
        const tip = findChild(database, "copiedTip")
        for (let round = 0; round < 2; ++round) {
            settings.copyToClipboard("")
            mouseClick(path, 10, 5)
            tryCompare(tip, "visible", true)
            const reads = xclip.reads
            xclip.read()
            tryCompare(xclip, "reads", reads + 1, 5000)
            compare(xclip.text, shown)
        }
        tryCompare(tip, "visible", false, 10000)
    }

    function test_screenshots() {
        for (const theme of [Material.Light, Material.Dark]) {
            const window = createTemporaryObject(form, test, { theme: theme })
            let lines = []
            for (let i = 0; i < 30; ++i)
                lines.push("Line " + i + " of a prompt")
            window.memo.text = lines.join("\n")
            window.dial.text = "+442079460000"
            frames.waitForNext(window.contentItem)
            grabImage(window.contentItem).save(screenshots + "/fields-" + (theme === Material.Dark ? "dark" : "light") + ".png")
        }
    }
}
