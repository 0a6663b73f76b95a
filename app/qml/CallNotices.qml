import QtQuick
import QtQuick.Window
import Tovalin
import Tovalin.ViewModels

// How the phone tells a person about a call that has started ringing while its window may be hidden,
// minimised, a strip, or behind another application: by the corner banner or by raising itself, as
// the setting asks. The banner follows the ringing call as it is now (a first caller who gives up
// leaves the second named, not the first) and answers that call by its id. Here too: the question
// whether to record a conversation heard in another application, the reminder to tell the others
// once a capture runs, and the window brought forward when a number being redialled gets through.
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

    property CaptureNotice captureNotice: CaptureNotice {
        darkWanted: notices.phone.darkWanted === true
        onRecorded: {
            settings.startCaptureOf(what, process)
            hide()
        }
        onDeclined: hide()
        // The answer is written first, so that it stays written even when the start is refused.
        onAlways: {
            settings.setCapturePolicyFor(process, SettingsViewModel.Record)
            settings.startCaptureOf(what, process)
            hide()
        }
    }
    property bool remindedAboutCapture: false
    // Taken back once the capture it tells of has ended.
    property string captureReminder: ""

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
        placeInTheCorner(banner)
    }

    function placeInTheCorner(notice) {
        const icon = typeof phone.trayIconPlace === "function" ? phone.trayIconPlace() : Qt.rect(0, 0, 0, 0)
        const place = desktop.noticePlace(notice.width, notice.height, icon)
        if (place.width > 0) {
            notice.x = place.x
            notice.y = place.y
        }
    }

    // Placed before it shows: a notice that arrives in the middle of the screen is in the way.
    function showBanner() {
        placeBanner()
        banner.show()
        banner.raise()
    }

    function askAboutACapture(what, process) {
        captureNotice.what = what
        captureNotice.process = process
        placeInTheCorner(captureNotice)
        captureNotice.show()
        captureNotice.raise()
    }

    // Once for each capture: the phone cannot announce a recording into another application's call.
    function remindAboutTheCapture() {
        if (settings.captureRunning !== true) {
            if (remindedAboutCapture && typeof phone.withdrawMessage === "function")
                phone.withdrawMessage(captureReminder)
            remindedAboutCapture = false
            return
        }
        if (remindedAboutCapture || settings.captureRemind !== true || typeof phone.postMessage !== "function")
            return
        captureReminder = qsTr("Recording %1").arg(settings.captureWhat)
        remindedAboutCapture = phone.postMessage(captureReminder,
                                                 qsTr("Tell the others that you are recording. This phone cannot announce it for you."))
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
        // The call a number was redialled for has connected while the person did something else.
        function onRedialGotThrough() { notices.showTheWindow() }
    }
    property Connections capturing: Connections {
        target: settings
        ignoreUnknownSignals: true
        function onCaptureFound(what, process) { notices.askAboutACapture(what, process) }
        function onCaptureLost() { notices.captureNotice.hide() }
        // A capture started another way answers the question the notice was asking.
        function onCaptureStateChanged() {
            if (settings.captureRunning === true)
                notices.captureNotice.hide()
            notices.remindAboutTheCapture()
        }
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
