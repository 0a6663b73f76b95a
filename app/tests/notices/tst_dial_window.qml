import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Tovalin.Style
import QtTest
import Tovalin

// The small dial window over the running telephone, and a number a link brought: shown and counted
// down, never rung unseen.
TestCase {
    id: test
    name: "DialWindow"
    when: windowShown

    Component {
        id: phoneWithDialWindow
        StandInPhone {
            id: phone
            property alias dialWindow: dialWindow
            DialWindow {
                id: dialWindow
                phone: phone
                transientParent: phone
            }
        }
    }

    function initTestCase() {
        tryVerify(() => accounts.connected, 15000, "alice's line registers")
    }

    function init() {
        calls.dialText = ""
    }

    function cleanup() {
        for (const row of calls.callList) {
            if (row.state !== 5)
                calls.hangUpCall(row.callId)
        }
        tryVerify(() => !calls.busy, 10000, "every call is over")
    }

    function shoot(window, file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    // Opened centred a third of the way down; its field is the phone's dial text both ways; the key
    // rings the number and the window goes.
    function test_the_window_dials_the_shared_number() {
        const phone = createTemporaryObject(phoneWithDialWindow, test)
        const window = phone.dialWindow
        calls.dialText = "555"
        window.ask()
        verify(window.visible)
        compare(window.x, Math.round(window.screen.virtualX + (window.screen.width - window.width) / 2))
        compare(window.y, Math.round(window.screen.virtualY + (window.screen.height - window.height) / 3))
        compare(window.field.text, "555", "the phone's number is in the field")
        tryVerify(() => window.active && window.field.activeFocus, 5000)
        keyClick(Qt.Key_Backspace)
        compare(calls.dialText, "55", "an edit reaches the phone's number")
        calls.dialText = ""
        compare(window.field.text, "")
        verify(!window.callKey.enabled, "nothing to ring")
        keyClick(Qt.Key_Return)
        verify(window.visible, "Return with an empty field does nothing")

        calls.dialText = peers.baresip
        verify(window.callKey.enabled)
        mouseClick(window.callKey)
        verify(!window.visible, "the window goes once the call is placed")
        compare(calls.dialText, "")
        tryVerify(() => calls.talking, 10000, "the call goes through")
    }

    // A link's number is shown and counted down with Cancel, then dialled; Cancel leaves it waiting.
    function test_a_link_is_counted_down_before_it_rings() {
        const phone = createTemporaryObject(phoneWithDialWindow, test)
        const window = phone.dialWindow
        window.ringAfterCountdown("sip:" + peers.baresip)
        verify(window.visible, "the number is shown")
        compare(window.field.text, "sip:" + peers.baresip)
        compare(window.secondsLeft, 3)
        const words = findChild(window.contentItem, "countdownWords")
        verify(words.visible)
        compare(words.text, "Calling in 3 s…")
        verify(!calls.busy, "nothing rings unseen")
        shoot(window, "dial-window-countdown.png")
        // Read while it counts, not at a given second: a busy machine may not look in time for one.
        tryVerify(() => window.secondsLeft < 3, 3000, "the count goes down")
        verify(!calls.busy)
        mouseClick(window.cancelKey)
        compare(window.secondsLeft, 0)
        verify(!words.visible)
        compare(calls.dialText, "sip:" + peers.baresip, "the number waits for a press")
        verify(!calls.busy)

        window.ringAfterCountdown("sip:" + peers.baresip)
        tryVerify(() => calls.busy, 5000, "dialled once the count runs out")
        verify(!window.visible)
        tryVerify(() => calls.talking, 10000)
    }

    // What the window says about the call it places is where that arrangement answers and holds it.
    function test_the_window_says_where_the_call_will_be_data() {
        return [
            { tag: "windows", bar: false, none: false,
              words: "The call is answered and controlled in the phone's window." },
            { tag: "bar", bar: true, none: false,
              words: "The call is answered and controlled on the strip along the screen's edge." },
            { tag: "no-window", bar: false, none: true,
              words: "The call is answered from the banner and controlled from the tray." }
        ]
    }

    function test_the_window_says_where_the_call_will_be(data) {
        const phone = createTemporaryObject(phoneWithDialWindow, test, { isTheBar: data.bar, hasNoWindow: data.none })
        const window = phone.dialWindow
        window.ask()
        const words = findChild(window.contentItem, "dialWindowWords")
        verify(words.visible)
        compare(words.text, data.words)
        frames.waitForNext(window.contentItem)
        verify(words.mapToItem(window.contentItem, 0, words.height).y <= window.contentItem.height,
               "the words fit in the window")
        shoot(window, "dial-window-" + data.tag + ".png")
        window.close()
    }

    // A link too long to be a number, or one with nothing to dial, only shows the window.
    function test_a_link_with_nothing_to_dial_rings_nothing() {
        const phone = createTemporaryObject(phoneWithDialWindow, test)
        const window = phone.dialWindow
        calls.dialText = "12"
        window.ringAfterCountdown("tel:" + "5".repeat(200))
        verify(window.visible)
        compare(window.secondsLeft, 0)
        compare(calls.dialText, "12", "the field keeps what was there")
        window.ringAfterCountdown("<b>x</b>")
        compare(window.secondsLeft, 3, "an address still shows and counts")
        tryVerify(() => window.active && window.field.activeFocus, 5000)
        keyClick(Qt.Key_A)
        compare(window.secondsLeft, 0, "an edit stops the count")
        window.close()
        verify(!window.visible, "the corner's close hides it")
        verify(!calls.busy)
    }

    // Escape puts the window away as a dialog goes, a count down with it, and keeps what was typed.
    function test_escape_puts_the_window_away() {
        const phone = createTemporaryObject(phoneWithDialWindow, test)
        const window = phone.dialWindow
        window.ringAfterCountdown("sip:" + peers.baresip)
        tryVerify(() => window.active && window.field.activeFocus, 5000)
        compare(window.secondsLeft, 3)
        keyClick(Qt.Key_Escape)
        verify(!window.visible, "Escape hides the window")
        compare(window.secondsLeft, 0, "and stops the count")
        compare(calls.dialText, "sip:" + peers.baresip, "the number stays for the next time")
    }
}
