import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// Quitting: straight away where nothing is at stake, else after a question; a restart for a new
// arrangement waits until nothing is.
Item {
    id: quitPart

    required property var phone

    // What quitting would cut: a call ringing, up, held or being placed, or a capture running.
    readonly property bool somethingAtStake: typeof trayModel !== "undefined"
                                             && (trayModel.ringing || trayModel.canHangUp)
                                             || settings.captureRunning === true
    // A new arrangement waits for the calls to end: a restart never cuts one.
    property bool restartWaits: false
    property double quitDeclinedAt: 0
    property bool askedByCopy: false
    readonly property int askingCopyWaits: 30000

    function quitApplication() {
        askedByCopy = false
        if (!somethingAtStake) {
            quitPart.phone.hidePanels()
            quitPart.phone.leave()
            return
        }
        // The tray's Quit sits by Hang up and no window shows the call: the question comes up in front.
        if (quitPart.phone.hasNoWindow) {
            quitPart.phone.showNormal()
            quitPart.phone.raise()
            quitPart.phone.requestActivate()
        } else {
            quitPart.phone.showTheWindow()
        }
        quitDialog.open()
    }

    function quitQuestion() {
        void Qt.uiLanguage
        if (typeof trayModel !== "undefined" && trayModel.ringing)
            return Words.filled(qsTr("%1 is calling. Quitting will refuse the call."), [trayModel.callLabel])
        if (typeof trayModel !== "undefined" && trayModel.canHangUp)
            return Words.filled(qsTr("You are on a call with %1. Quitting will hang it up."), [trayModel.callLabel])
        //: Stands where a capture of another application's conversation runs.
        return Words.filled(qsTr("%1 is being captured. Quitting will stop the recording."), [settings.captureWhat])
    }

    function restartWhenFree() {
        if (!restartWaits || somethingAtStake || quitPart.phone.quitting)
            return
        quitPart.phone.hidePanels()
        quitPart.phone.leave()
    }

    // The question warns of what quitting would cut; once that is over, the quit asked for goes ahead
    // rather than a question about a call that has ended standing in its way.
    function quitOnceFree() {
        if (somethingAtStake || !quitDialog.visible || quitPart.phone.quitting)
            return
        quitDialog.close()
        askedByCopy = false
        quitPart.phone.hidePanels()
        quitPart.phone.leave()
    }
    onSomethingAtStakeChanged: {
        Qt.callLater(quitPart.restartWhenFree)
        Qt.callLater(quitPart.quitOnceFree)
    }

    ConfirmDialog {
        id: quitDialog
        objectName: "quitDialog"
        home: quitPart.phone.contentItem
        title: qsTr("Quit the phone?")
        actionText: qsTr("Quit")
        Label {
            objectName: "quitQuestion"
            Layout.fillWidth: true
            text: quitPart.quitQuestion()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: quitPart.phone.leave()
        onRejected: {
            if (quitPart.askedByCopy)
                quitPart.quitDeclinedAt = Date.now()
            quitPart.askedByCopy = false
        }
    }

    // Anything on this user's channel may ask: over a call the person is asked first. A copy that
    // asks keeps asking while it waits; a no stands for as long as it waits.
    function askedByACopy() {
        if (quitDialog.visible || Date.now() - quitDeclinedAt < askingCopyWaits)
            return
        quitApplication()
        askedByCopy = quitDialog.visible
    }

    Connections {
        target: settings
        ignoreUnknownSignals: true
        function onLayoutRestartWanted() {
            quitPart.restartWaits = true
            quitPart.restartWhenFree()
        }
    }
}
