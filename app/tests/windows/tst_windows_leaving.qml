import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// Leaving the phone over a live call: the window's close, the tray's Quit and another copy's --quit
// all ask first, and no keeps the call; a new arrangement waits for the call to end.
TestCase {
    id: test
    name: "Leaving"
    when: windowShown

    readonly property string markup: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"

    // The phone as the program builds it, but leaving only counts: the test program goes on.
    Component {
        id: phoneWindow
        Main {
            property int left: 0
            function leave() {
                quitting = true
                ++left
            }
        }
    }

    function phone() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.visibility === Window.Windowed, 5000)
        return window
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    function entryNamed(menu, name) {
        for (let at = 0; at < menu.items.length; ++at) {
            if (menu.items[at].objectName === name)
                return menu.items[at]
        }
        return null
    }

    function callBaresip() {
        calls.dialText = around.baresip
        calls.dial()
        tryVerify(() => calls.talking, 15000, "baresip answers")
    }

    // The question is up with its words; Cancel takes it down and nothing has left.
    function askedThenDeclined(window, words) {
        const dialog = findChild(window, "quitDialog")
        verify(dialog)
        tryVerify(() => dialog.opened, 5000, "the question is asked")
        compare(findChild(dialog.contentItem, "quitQuestion").text, words)
        dialog.reject()
        tryVerify(() => !dialog.visible, 3000)
        compare(window.left, 0)
        verify(!window.quitting)
        verify(calls.talking, "the call is still up")
    }

    function initTestCase() {
        tryVerify(() => accounts.connected, 15000, "alice's line registers")
    }

    function init() {
        around.arrange("windows")
    }

    function cleanup() {
        for (const row of calls.callList) {
            if (row.state !== CallViewModel.Ended)
                calls.hangUpCall(row.callId)
        }
        tryVerify(() => !calls.busy, 10000, "every call is over")
        settings.chooseLayout(settings.runningLayout)
        around.closingKeepsRunning(true)
    }

    function test_quitting_with_nothing_at_stake_leaves_at_once() {
        const window = phone()
        entryNamed(findChild(window, "tray").menu, "quit").triggered()
        compare(window.left, 1)
        verify(window.quitting)
        verify(!findChild(window, "quitDialog").visible)
    }

    function test_quitting_over_a_live_call_asks_and_no_keeps_the_call() {
        const window = phone()
        callBaresip()
        const words = "You are on a call with " + trayModel.callLabel + ". Quitting will hang it up."

        entryNamed(findChild(window, "tray").menu, "quit").triggered()
        tryVerify(() => findChild(window, "quitDialog").opened, 5000)
        shoot(window, "quit-over-a-call")
        askedThenDeclined(window, words)

        // The window's own close, with closing set to quit.
        around.closingKeepsRunning(false)
        window.close()
        askedThenDeclined(window, words)
        verify(window.visible)
        // Set to keep running, it only puts the phone away.
        around.closingKeepsRunning(true)
        window.close()
        tryVerify(() => window.visibility === Window.Minimized || !window.visible, 3000, "put away")
        verify(!findChild(window, "quitDialog").visible)
        compare(window.left, 0)
        window.showTheWindow()

        // A second start given --quit: asked as well, not again while that copy keeps asking, and
        // told the phone is still running.
        around.askToQuitAsAnotherCopy()
        askedThenDeclined(window, words)
        tryCompare(around, "quitAnswer", "still running", 10000)
        verify(!findChild(window, "quitDialog").visible, "a no stands while the copy asks")
        verify(calls.talking)

        // Quit in the question leaves.
        window.quitApplication()
        const dialog = findChild(window, "quitDialog")
        tryVerify(() => dialog.opened, 5000)
        dialog.accept()
        compare(window.left, 1)
    }

    function test_a_ringing_call_is_named_as_typed_in_the_question() {
        const window = phone()
        const caller = around.ringIn(markup, "779")
        verify(caller >= 0)
        tryVerify(() => trayModel.ringing, 10000, "the call rings")
        window.quitApplication()
        ringingQuestionDeclined(window)
        compare(peer.requests, 0)
    }

    function ringingQuestionDeclined(window) {
        const dialog = findChild(window, "quitDialog")
        tryVerify(() => dialog.opened, 5000)
        compare(findChild(dialog.contentItem, "quitQuestion").text,
                markup + " is calling. Quitting will refuse the call.")
        shoot(window, "quit-while-ringing")
        dialog.reject()
        tryVerify(() => !dialog.visible, 3000)
        compare(window.left, 0)
        verify(trayModel.ringing, "the call still rings")
    }

    // A new arrangement asks for a restart during a call: the phone stays until the call is over.
    function test_a_layout_restart_waits_for_the_call_to_end() {
        const window = phone()
        callBaresip()
        settings.chooseLayout(settings.runningLayout === SettingsViewModel.Compact ? SettingsViewModel.Windows
                                                                                   : SettingsViewModel.Compact)
        settings.applyTheLayout()
        verify(window.restartWaits)
        compare(window.left, 0)
        verify(calls.talking, "the call is not cut")
        verify(!findChild(window, "quitDialog").visible, "nobody is asked")
        calls.hangUp()
        tryCompare(window, "left", 1, 10000, "the phone leaves once the call is over")
    }
}
