import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Tovalin.Style
import QtTest
import Tovalin

// The corner banner of a ringing call over the running telephone: SIPp callers ring alice's line.
TestCase {
    id: test
    name: "Banner"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peers.webPort + "/>"

    Component {
        id: phoneWithNotices
        StandInPhone {
            id: phone
            property alias notices: notices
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

    function shoot(window, file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function passed(peer) {
        tryVerify(() => peers.finished(peer), 15000, "SIPp ends")
        compare(peers.status(peer), 0, peers.output(peer))
    }

    // The phone is away; a caller with a name made of markup rings: the banner stands flush with the
    // bottom-right corner and shows the name as typed, nothing is fetched, and Answer answers it.
    function test_a_hostile_caller_is_shown_as_typed_and_answered() {
        const phone = createTemporaryObject(phoneWithNotices, test)
        const banner = phone.notices.banner
        const caller = peers.ringIn(hostile, "666")
        verify(caller >= 0)
        tryVerify(() => banner.visible, 10000, "the banner comes up")
        compare(banner.heading, "Incoming call")
        compare(banner.name, hostile + " (666)")
        compare(banner.callId, calls.offeredCallId)
        // Placed again as the name fills it.
        tryCompare(banner, "x", Screen.desktopAvailableWidth - banner.width, 5000, "flush with the right edge")
        tryCompare(banner, "y", Screen.desktopAvailableHeight - banner.height, 5000, "flush with the bottom edge")
        compare(phone.visible, false, "the phone stays where it was")
        verify(!banner.active, "the banner never takes the keyboard")
        shoot(banner, "banner-incoming.png")
        // The keys stand at the right, Answer first as on the card, the strip and the tray's menu.
        const rejectRight = banner.rejectKey.mapToItem(null, banner.rejectKey.width, 0).x
        fuzzyCompare(rejectRight, banner.width - 13, 1, "Reject ends at the frame's inner edge")
        verify(banner.answerKey.mapToItem(null, 0, 0).x < banner.rejectKey.mapToItem(null, 0, 0).x)
        compare(peers.webRequests(), 0, "nothing was fetched for the name")

        mouseClick(banner.answerKey)
        passed(caller)
        verify(!banner.visible, "the banner goes once answered")
        compare(phone.shownTimes, 1, "answering shows the phone")
        compare(peers.webRequests(), 0)
    }

    // A caller whose name carries terminal escapes: they reach the banner written out, drawn as text
    // rather than as boxes, and nothing is fetched; the caller gives up and the banner goes.
    function test_a_name_with_escape_bytes_is_shown_as_text() {
        const phone = createTemporaryObject(phoneWithNotices, test)
        const banner = phone.notices.banner
        // SIPp reads a "[" as its own keyword: the escape here retitles a terminal instead of colouring it.
        const name = "Esc\u001b]0;owned\u0007red"
        const caller = peers.ringAndGiveUp(name, "667", 4000)
        verify(caller >= 0)
        tryVerify(() => banner.visible || peers.finished(caller), 10000, "the banner comes up")
        verify(banner.visible, peers.output(caller))
        compare(banner.name, "Esc\\x1b]0;owned\\x07red (667)")
        shoot(banner, "banner-escape-bytes.png")
        passed(caller)
        tryVerify(() => !banner.visible, 10000, "the banner goes with the call")
        compare(peers.webRequests(), 0)
    }

    // A press on the banner outside its keys shows the phone and leaves the call ringing; Reject then
    // refuses the call the banner names.
    function test_a_press_on_the_banner_shows_the_phone_and_the_call_rings_on() {
        const phone = createTemporaryObject(phoneWithNotices, test)
        const banner = phone.notices.banner
        // Long enough to ring on past the press on a busy machine.
        const caller = peers.ringAndGiveUp("Carol", "carol", 8000)
        tryVerify(() => banner.visible, 10000)
        const ringing = banner.callId
        frames.waitForNext(banner.contentItem)
        mouseClick(banner.contentItem, 20, 10)
        verify(!banner.visible)
        compare(phone.shownTimes, 1)
        compare(calls.offeredCallId, ringing, "the call rings on")
        passed(caller)
    }

    // Two callers ring; the first gives up: the banner names the second, live, and answers it.
    function test_the_banner_follows_the_call_that_rings_now() {
        const phone = createTemporaryObject(phoneWithNotices, test)
        const banner = phone.notices.banner
        // Long enough for a second caller to be started and ring on a busy machine.
        const first = peers.ringAndGiveUp("First", "101", 5000)
        tryVerify(() => banner.visible && banner.who === "First", 10000)
        const second = peers.ringIn("Second", "102")
        tryVerify(() => calls.callList.filter(row => row.state === 3).length === 2, 10000, "both ring")
        compare(banner.who, "First", "the first that rang is named")
        tryVerify(() => banner.who === "Second", 10000, "once the first gives up the second is named")
        verify(banner.visible)
        compare(banner.name, "Second (102)")
        passed(first)
        mouseClick(banner.answerKey)
        passed(second)
    }

    // Told to raise itself, the phone comes forward and no banner shows; told to be silent, nothing
    // happens but the ring.
    function test_the_setting_decides_how_a_call_is_told_data() {
        return [
            { tag: "raise", notice: 1, shown: 1 },
            { tag: "silent", notice: 2, shown: 0 },
        ]
    }
    function test_the_setting_decides_how_a_call_is_told(data) {
        settings.chooseCallNotice(data.notice)
        const phone = createTemporaryObject(phoneWithNotices, test)
        const caller = peers.ringAndGiveUp("Erin", "erin", 1500)
        tryVerify(() => calls.offeredCallId !== "", 10000)
        compare(phone.shownTimes, data.shown)
        verify(!phone.notices.banner.visible, "no banner")
        settings.chooseCallNotice(0)
        passed(caller)
    }

    // The phone in front gets no banner.
    function test_no_banner_while_the_phone_is_in_front() {
        const phone = createTemporaryObject(phoneWithNotices, test)
        phone.showTheWindow()
        tryVerify(() => phone.active, 5000)
        const caller = peers.ringAndGiveUp("Dave", "dave", 1500)
        // The banner is decided in the same turn as the call is first listed as ringing.
        tryVerify(() => calls.offeredCallId !== "", 10000)
        verify(!phone.notices.banner.visible, "no banner over the phone in front")
        passed(caller)
    }
}
