import QtQuick
import QtQuick.Window
import Tovalin

// The window verbs of the tray, the hotkeys and other copies of the program: the phone brought
// forward the way it last stood, put away to the notification area, and what it says there.
Item {
    id: verbs

    required property var phone
    required property TrayIcon tray
    // What another copy of the program asks for: a quit, or a link to dial.
    required property Quitting quitter
    required property DialAndTransfer dialling

    // Back the way it last stood: Qt's show() and showNormal() both take a maximised window out of
    // its maximised state, so a window already on the screen is only brought forward.
    property int lastStood: Window.Windowed

    // One press can be heard twice, by the message standing over the icon and by the icon itself: a
    // window that press has just brought forward is not put away by it again.
    property double broughtForwardAt: 0
    readonly property int onePress: 500

    function keepsRunningOnClose() {
        return settings.closeToTray === true
    }

    function putThePhoneAway() {
        verbs.phone.hidePanels()
        if (!verbs.phone.trayShown) {
            verbs.phone.showMinimized()
            return
        }
        verbs.phone.hide()
        noteHiding()
    }

    // A message through the icon in the notification area; false where there is none to carry it.
    // Sent as text: it may name an application or a meeting, and hosts may read it as markup.
    function postMessage(heading, words) {
        if (!verbs.phone.trayShown || !verbs.tray.icon.supportsMessages)
            return false
        if (desktop.trayMessagesOnTheBus)
            desktop.postTrayMessage(escaped(heading), escaped(words))
        else
            verbs.tray.icon.showMessage(escaped(heading), escaped(words))
        lastPosted = heading
        return true
    }

    // The heading of the message posted last: Qt's balloon shows one at a time, the latest.
    property string lastPosted: ""

    // Takes back a message that no longer holds. Qt's own balloon is hidden by an empty message, unless
    // a later one has taken its place. Over D-Bus that would post an empty one, so the program closes the
    // notification it sent, which stands beside any later one.
    function withdrawMessage(heading) {
        if (heading === "")
            return
        if (desktop.trayMessagesOnTheBus) {
            desktop.withdrawTrayMessage(escaped(heading))
            return
        }
        if (heading !== lastPosted)
            return
        lastPosted = ""
        if (verbs.phone.trayShown)
            verbs.tray.icon.showMessage("", "")
    }

    function stillRunningHeading() {
        return qsTr("The phone is still running")
    }

    // Once per machine, the first time the window goes to the notification area. Not over a call
    // ringing in, whose banner stands where the message would: it is said at a later hiding.
    function noteHiding() {
        if (!verbs.phone.trayShown || !verbs.tray.icon.supportsMessages || windows.noticeGiven("close-to-tray")
                || calls.offeredCallId !== "")
            return
        windows.rememberNotice("close-to-tray")
        postMessage(stillRunningHeading(),
                    qsTr("Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off."))
    }

    // A call that starts ringing takes the message away: its banner and keys stand in the same corner.
    Connections {
        target: calls
        function onRingingStarted() { verbs.withdrawMessage(verbs.stillRunningHeading()) }
    }

    // Whether the window stands on the screen now, read at the moment it is asked: the window tells its
    // change of state after the state itself has changed, and a binding over it lags that long.
    function standsOnTheScreen() {
        const visibility = verbs.phone.visibility
        return verbs.phone.visible && visibility !== Window.Minimized && visibility !== Window.Hidden
    }

    function showTheWindow() {
        if (verbs.phone.hasNoWindow && !verbs.phone.strandedWithoutATray)
            return
        if (!standsOnTheScreen())
            verbs.phone.visibility = lastStood
        broughtForwardAt = Date.now()
        verbs.phone.raise()
        verbs.phone.requestActivate()
        desktop.bringToFront(verbs.phone)
    }

    function toggleWindow() {
        if (standsOnTheScreen() && Date.now() - broughtForwardAt > onePress)
            putThePhoneAway()
        else
            showTheWindow()
    }

    function followTheVisibility() {
        const visibility = verbs.phone.visibility
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            lastStood = visibility
        if (visibility === Window.Minimized) {
            if (verbs.phone.panelOrder.length > 0)
                verbs.phone.hidePanels()
            return
        }
        if (visibility === Window.Hidden)
            return
        verbs.phone.takeThePlaceBack()
        verbs.phone.showPanels()
    }

    // Hosts may read a tooltip as markup, so the sentence goes as text.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    Connections {
        target: instance
        function onShowRequested() {
            verbs.showTheWindow()
        }
        // A link waits in the field for the person's own press; where the settings say a link calls
        // straight away, the small dial window counts it down first, with Cancel, so nothing is rung unseen.
        function onDialRequested(link) {
            verbs.showTheWindow()
            if (settings.callLinkDialsAtOnce === true) {
                verbs.dialling.dialWindowNow().ringAfterCountdown(link)
                return
            }
            calls.dialText = calls.linkTarget(link)
        }
        function onQuitRequested() {
            verbs.quitter.askedByACopy()
        }
    }
}
