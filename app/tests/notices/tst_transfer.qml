import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Tovalin.Style
import QtTest
import Tovalin

// The transfer column in its window and in its dialog over the running telephone: baresip and SIPp
// far ends on alice's line.
TestCase {
    id: test
    name: "Transfer"
    when: windowShown

    Component {
        id: phoneWithTransfer
        StandInPhone {
            id: phone
            property alias transferWindow: transferWindow
            property alias transferDialog: transferDialog
            property alias notices: notices
            TransferWindow {
                id: transferWindow
                phone: phone
            }
            TransferDialog {
                id: transferDialog
                page: phone
            }
            CallNotices {
                id: notices
                phone: phone
            }
        }
    }

    function initTestCase() {
        tryVerify(() => accounts.connected, 15000, "alice's line registers")
    }

    function cleanup() {
        for (const row of calls.callList) {
            if (row.state !== 5)
                calls.hangUpCall(row.callId)
        }
        tryVerify(() => !calls.busy, 10000, "every call is over")
    }

    function rowOf(callId) {
        for (const row of calls.callList) {
            if (row.callId === callId)
                return row
        }
        return null
    }

    // Dials the address and gives the id of the call once it is answered.
    function talkingTo(address) {
        calls.dialText = address
        calls.dial()
        tryVerify(() => calls.talking, 10000, "the far end answers")
        return calls.currentCallId
    }

    function passed(peer) {
        tryVerify(() => peers.finished(peer), 12000, "SIPp ends")
        compare(peers.status(peer), 0, peers.output(peer))
    }

    function typeInto(window, field, text) {
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the window has the keyboard")
        tryVerify(() => field.activeFocus, 5000, "the caret is in the field")
        for (const character of text)
            keyClick(character)
    }

    function shoot(window, file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    // Opening parks the call; a typed number sent with Return becomes a REFER to it; the window goes.
    function test_a_blind_transfer_refers_the_call_to_the_typed_number() {
        const phone = createTemporaryObject(phoneWithTransfer, test)
        const window = phone.transferWindow
        const far = peers.farEnd("uas_held_then_referred.xml", { REFER_TO: "sip:4711@127\\.0\\.0\\.1" })
        const id = talkingTo(peers.farEndAddress(far))
        window.ask()
        tryVerify(() => window.visible, 5000)
        compare(window.title, "Transfer far")
        tryVerify(() => rowOf(id).held, 10000, "the call is parked while the target is chosen")
        verify(!window.body.transferNowButton.enabled, "nothing to send it to yet")
        compare(window.body.fieldButton.text, "\u25be")
        typeInto(window, window.body.field, "47-11")
        compare(window.body.field.text, "4711")
        compare(window.body.fieldButton.text, "\u2715")
        verify(window.body.transferNowButton.enabled)
        shoot(window, "transfer-window-blind.png")
        keyClick(Qt.Key_Return)
        verify(!window.visible, "the window goes once the transfer is asked for")
        passed(far)
        tryVerify(() => rowOf(id) === null || rowOf(id).state === 5, 10000, "the call was handed over")
    }

    // Escape gives the call back exactly as it was: off hold.
    function test_escape_gives_the_call_back() {
        const phone = createTemporaryObject(phoneWithTransfer, test)
        const window = phone.transferWindow
        const id = talkingTo(peers.baresip)
        window.ask()
        tryVerify(() => rowOf(id).held, 10000, "parked")
        typeInto(window, window.body.field, "12")
        keyClick(Qt.Key_Escape)
        verify(!window.visible)
        tryVerify(() => !rowOf(id).held, 10000, "taken off hold again")
        compare(rowOf(id).state, 4, "still talking")

        // Opened again it starts empty with the keypad folded, whatever was left the time before.
        window.ask()
        compare(window.body.field.text, "")
        mouseClick(window.body.fieldButton)
        verify(window.body.keypad.visible)
        compare(window.body.fieldButton.text, "\u25b4")
        tryVerify(() => window.height > 300 && window.height === Math.ceil(window.body.implicitHeight) + 24, 5000,
                  "the window is as tall as its column with the keypad unfolded")
        tryVerify(() => rowOf(id).held, 10000)
        window.close()
        verify(!window.visible, "the corner's close puts it away")
        tryVerify(() => !rowOf(id).held, 10000, "and gives the call back")
        window.ask()
        verify(!window.body.keypad.visible, "the keypad starts folded")
        tryVerify(() => rowOf(id).held, 10000)
        tryVerify(() => window.active, 5000, "the window has the keyboard for the escape")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !rowOf(id).held, 10000)
    }

    // The far end hangs up while the window is open: it goes by itself.
    function test_the_window_goes_when_its_call_ends() {
        const phone = createTemporaryObject(phoneWithTransfer, test)
        const window = phone.transferWindow
        const far = peers.farEnd("uas_bye_when_held.xml", {})
        const id = talkingTo(peers.farEndAddress(far))
        window.ask()
        verify(window.visible)
        passed(far)
        tryVerify(() => !window.visible, 10000, "the window goes with its call")
    }

    // While the transfer window stands over a parked call, a second caller rings: the banner still
    // answers it, and the window goes without taking the first call off hold.
    function test_a_second_call_is_answered_from_its_banner_while_the_window_is_open() {
        const phone = createTemporaryObject(phoneWithTransfer, test)
        const window = phone.transferWindow
        const first = talkingTo(peers.baresip)
        window.ask()
        tryVerify(() => rowOf(first).held, 10000)
        const banner = phone.notices.banner
        const caller = peers.ringIn("Carol", "carol")
        tryVerify(() => banner.visible, 10000, "the banner comes up over the window")
        verify(!banner.active, "and leaves the keyboard where it was")
        verify(window.visible, "a call ringing in does not move the transfer on")
        compare(banner.who, "Carol")
        mouseClick(banner.answerKey)
        tryVerify(() => !window.visible, 10000, "the window goes once another call is taken up")
        passed(caller)
        verify(rowOf(first).held, "the first call stays parked, not given back over the new one")
    }

    // The dialog's width and title follow the phone's arrangement; the title names the call.
    function test_the_dialog_fits_the_arrangement_data() {
        return [
            { tag: "compact", width: 300, pad: 14, titleSize: 16, expected: 252 },
            { tag: "windows", width: 420, pad: 24, titleSize: 24, expected: 360 },
        ]
    }
    function test_the_dialog_fits_the_arrangement(data) {
        const phone = createTemporaryObject(phoneWithTransfer, test,
                                            { width: data.width, dialogPad: data.pad, dialogTitleSize: data.titleSize })
        phone.showTheWindow()
        const id = talkingTo(peers.baresip)
        const dialog = phone.transferDialog
        dialog.open()
        tryVerify(() => dialog.opened, 5000)
        compare(dialog.width, data.expected)
        compare(dialog.header.font.pixelSize, data.titleSize)
        compare(dialog.header.leftPadding, data.pad)
        compare(dialog.header.bottomPadding, 0)
        compare(dialog.header.text, "Transfer far")
        tryVerify(() => rowOf(id).held, 10000)
        mouseClick(dialog.body.cancelButton)
        tryVerify(() => !dialog.visible, 5000)
        tryVerify(() => !rowOf(id).held, 10000, "Cancel gives the call back")
    }

    // The transfer as a dialog in the phone's window: Escape gives the call back; the list offers the
    // other call, whose row hands the call to it.
    function test_the_dialog_parks_gives_back_and_hands_over() {
        const phone = createTemporaryObject(phoneWithTransfer, test)
        const dialog = phone.transferDialog
        phone.showTheWindow()
        tryVerify(() => phone.active, 5000)
        const id = talkingTo(peers.baresip)
        dialog.open()
        tryVerify(() => dialog.opened, 5000)
        compare(dialog.width, 360)
        tryVerify(() => rowOf(id).held, 10000)
        tryVerify(() => dialog.body.field.activeFocus, 5000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible, 5000)
        tryVerify(() => !rowOf(id).held, 10000, "given back")

        // A second call to baresip; the first is held behind it and is offered as a target.
        calls.dialText = peers.baresip
        calls.dial()
        tryVerify(() => calls.currentCallId !== id && calls.talking, 10000)
        const second = calls.currentCallId
        tryVerify(() => rowOf(id).held, 10000)
        dialog.open()
        tryVerify(() => dialog.opened, 5000)
        // Given back below only once parked: before the park lands it was never held at all.
        tryVerify(() => rowOf(second).held, 10000, "the second call is parked while the target is chosen")
        tryVerify(() => dialog.body.targets.count === 1, 5000)
        verify(findChild(dialog.body, "handToWords").visible)
        const row = findChild(dialog.body.targets, "transferTarget-" + id)
        verify(row, "the held call is offered")
        compare(row.contentItem.text, "far")
        shoot(phone, "transfer-dialog-attended.png")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible, 5000)
        tryVerify(() => rowOf(second) && !rowOf(second).held, 10000)

        // The same offer in the window of its own.
        const window = phone.transferWindow
        window.ask()
        tryVerify(() => rowOf(second).held, 10000, "parked again by the window")
        tryVerify(() => window.body.targets.count === 1, 5000)
        tryVerify(() => window.contentItem.height === Math.ceil(window.body.implicitHeight) + 24, 5000,
                  "the window grows to its column")
        shoot(window, "transfer-window-attended.png")
        mouseClick(window.body.cancelButton)
        verify(!window.visible)
        tryVerify(() => !rowOf(second).held, 10000, "Cancel gives the call back")
    }
}
