import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtTest
import Tovalin

// The one shape of a question: in windows of several widths, in the strip, and every way out.
TestCase {
    id: test
    name: "ConfirmDialog"
    when: windowShown

    Component {
        id: askingWindow
        ApplicationWindow {
            id: host
            property alias dialog: dialog
            property int accepted: 0
            property int closings: 0
            property alias deep: deep
            width: 420
            height: 640
            visible: true
            Material.accent: Material.Teal
            Item {
                id: deep
                x: 40
                y: 500
                width: 100
                height: 100
                ConfirmDialog {
                    id: dialog
                    title: "Delete the account?"
                    actionText: "Delete"
                    onAccepted: ++host.accepted
                    onClosed: ++host.closings
                    Label {
                        objectName: "question"
                        Layout.fillWidth: true
                        text: "Its calls stay in the history."
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    function shoot(window, file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function opened(window) {
        window.dialog.open()
        tryVerify(() => window.dialog.opened, 5000)
        return window.dialog
    }

    function test_width_follows_the_window_it_is_asked_from_data() {
        return [
            { tag: "300", width: 300, expected: 252 },
            { tag: "420", width: 420, expected: 372 },
            { tag: "428", width: 428, expected: 380 },
            { tag: "900", width: 900, expected: 380 },
        ]
    }
    function test_width_follows_the_window_it_is_asked_from(data) {
        const window = createTemporaryObject(askingWindow, test, { width: data.width })
        const dialog = opened(window)
        compare(dialog.width, data.expected)
        // Centred on the window, though declared deep down in it.
        const drawn = dialog.contentItem.parent
        const middle = drawn.mapToItem(null, drawn.width / 2, drawn.height / 2)
        fuzzyCompare(middle.x, window.width / 2, 1)
        fuzzyCompare(middle.y, window.height / 2, 1)
        dialog.close()
    }

    function test_the_affirmative_is_named_and_red_when_it_destroys() {
        const window = createTemporaryObject(askingWindow, test)
        const dialog = opened(window)
        compare(dialog.affirmative.text, "Delete")
        compare(dialog.affirmative.face, Mark.bad)
        shoot(window, "confirm-dialog.png")
        dialog.destructive = false
        compare(dialog.affirmative.face, window.Material.accent)
        compare(dialog.standardButton(Dialog.Cancel).text, "Cancel")
        // The two buttons are one group: no more air between them than above them.
        const cancel = dialog.standardButton(Dialog.Cancel)
        const question = findChild(dialog.contentItem, "question")
        const affirmativeTop = dialog.affirmative.mapToItem(null, 0, 0).y
        const affirmativeBottom = affirmativeTop + dialog.affirmative.height
        const cancelTop = cancel.mapToItem(null, 0, 0).y
        const questionBottom = question.mapToItem(null, 0, question.height).y
        verify(cancelTop - affirmativeBottom <= affirmativeTop - questionBottom,
               "gap to Cancel " + (cancelTop - affirmativeBottom) + ", to the question " + (affirmativeTop - questionBottom))
    }

    // The affirmative runs onAccepted once; Cancel, Escape and a press outside run none.
    function test_every_way_out_data() {
        return [
            { tag: "affirmative", accepted: 1 },
            { tag: "cancel", accepted: 0 },
            { tag: "escape", accepted: 0 },
            { tag: "outside", accepted: 0 },
        ]
    }
    function test_every_way_out(data) {
        const window = createTemporaryObject(askingWindow, test)
        window.requestActivate()
        tryVerify(() => window.active, 5000)
        const dialog = opened(window)
        if (data.tag === "affirmative")
            mouseClick(dialog.affirmative)
        else if (data.tag === "cancel")
            mouseClick(dialog.standardButton(Dialog.Cancel))
        else if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(window.contentItem, 5, 5)
        tryVerify(() => !dialog.visible, 5000)
        compare(window.accepted, data.accepted)
        compare(window.closings, 1)
    }

    function test_a_disabled_affirmative_leaves_cancel_working() {
        const window = createTemporaryObject(askingWindow, test)
        const dialog = opened(window)
        dialog.actionEnabled = false
        verify(!dialog.affirmative.enabled)
        mouseClick(dialog.affirmative)
        verify(dialog.visible)
        mouseClick(dialog.standardButton(Dialog.Cancel))
        tryVerify(() => !dialog.visible, 5000)
        compare(window.accepted, 0)
    }

    // From a 54-pixel strip the question is a window of its own in the middle of the strip's screen,
    // chosen as it is asked, and stays there as its content grows.
    function test_from_the_strip_it_stands_apart_on_the_screen() {
        const window = createTemporaryObject(askingWindow, test, { width: 1100, height: 54 })
        const dialog = window.dialog
        dialog.open()
        verify(dialog.inAStrip)
        tryVerify(() => dialog.opened && dialog.away && dialog.away.visible, 5000)
        compare(dialog.width, 380)
        const screen = window.screen
        tryVerify(() => Math.abs(dialog.away.x + dialog.away.width / 2 - (screen.virtualX + screen.width / 2)) <= 1, 5000)
        tryVerify(() => Math.abs(dialog.away.y + dialog.away.height / 2 - (screen.virtualY + screen.height / 2)) <= 1, 5000)
        const before = dialog.away.height
        findChild(dialog.contentItem, "question").text = "Its calls stay in the history.\nIts password leaves the keyring.\nIts keys go too."
        tryVerify(() => dialog.away.height > before, 5000, "the window grows with the question: "
                  + dialog.height + " " + dialog.implicitHeight + " " + dialog.away.height + " " + before)
        tryVerify(() => Math.abs(dialog.away.y + dialog.away.height / 2 - (screen.virtualY + screen.height / 2)) <= 1, 5000)
        mouseClick(dialog.affirmative)
        tryVerify(() => !dialog.away.visible, 5000)
        compare(window.accepted, 1)
    }
}
