import QtQuick
import QtQuick.Window
import Tovalin

// How the phone tells a person about a call that has started ringing while its window may be hidden,
// minimised, a strip, or behind another application: by the corner banner or by raising itself, as
// the setting asks. The banner follows the ringing call as it is now (a first caller who gives up
// leaves the second named, not the first) and answers that call by its id.
QtObject {
    id: notices

    required property var phone
    // The values of SettingsViewModel.Notice.
    readonly property int noticeBanner: 0
    readonly property int noticeRaise: 1
    readonly property int noticeSilent: 2
    readonly property int callNotice: typeof settings.callNotice === "number" ? settings.callNotice : noticeBanner
    readonly property bool phoneInFront: phone.active && phone.visible && phone.visibility !== Window.Minimized

    property CallBanner banner: CallBanner {
        darkWanted: notices.phone.darkWanted === true
        glyphs: settings.glyphSet
        glyphSize: Math.min(typeof notices.phone.cardGlyphSize === "number" ? notices.phone.cardGlyphSize : 24, 30)
        callId: calls.offeredCallId
        who: calls.offeredLabel
        number: calls.offeredDetail
        line: accounts.severalLines ? accounts.labelOf(calls.offeredAccountId) : ""
        onAnswered: {
            calls.answerCall(callId)
            hide()
            notices.showTheWindow()
        }
        onRejected: {
            calls.rejectCall(callId)
            hide()
        }
        onShown: {
            hide()
            notices.showTheWindow()
        }
    }

    function showTheWindow() {
        if (typeof phone.showTheWindow === "function") {
            phone.showTheWindow()
            return
        }
        phone.show()
        phone.raise()
        phone.requestActivate()
    }

    function placeBanner() {
        const place = desktop.noticePlace(banner.width, banner.height)
        if (place.width > 0) {
            banner.x = place.x
            banner.y = place.y
        }
    }

    // Placed before it shows: a notice that arrives in the middle of the screen is in the way.
    function showBanner() {
        placeBanner()
        banner.show()
        banner.raise()
    }

    function announceRinging() {
        if (callNotice === noticeSilent)
            return
        if (callNotice === noticeRaise) {
            showTheWindow()
            phone.alert(0)
            return
        }
        if (phoneInFront) {
            console.info("no banner for a call that is ringing: the phone says it is in front — active="
                         + phone.active + " onScreen=" + phoneInFront)
            return
        }
        showBanner()
        if (phone.visible)
            phone.alert(0)
    }

    property Connections ringing: Connections {
        target: calls
        function onRingingStarted() { notices.announceRinging() }
        function onRingingStopped() { notices.banner.hide() }
    }
    // The banner's height follows its text; it stays flush with the corner.
    property Connections growing: Connections {
        target: notices.banner
        function onHeightChanged() {
            if (notices.banner.visible)
                Qt.callLater(notices.placeBanner)
        }
    }
}
