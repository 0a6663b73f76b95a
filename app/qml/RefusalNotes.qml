import QtQuick
import Tovalin

// Why a press did nothing, one sentence each for a few seconds: a line key that placed no call and a
// Record that started nothing. Each note is cleared by its own timer, not by whatever happens next.
QtObject {
    id: notes

    property string dialRefusal: ""
    property string recordingRefusal: ""
    // Where the refusals come from: the line keys' view model and the call view model; either may be missing.
    property var fromLineKeys: null
    property var fromCalls: null

    function refuseDial(reason) {
        void Qt.uiLanguage
        // The values of Dialling.Refusal.
        const words = [qsTr("Not connected yet, so that call could not be placed."),
                       qsTr("No line is switched on to call from."),
                       qsTr("That key has no number on it."),
                       qsTr("As many calls are up as this phone will carry.")]
        dialRefusal = words[reason] || qsTr("That call could not be placed.")
        refusalFades.restart()
    }

    function refuseRecording(why) {
        void Qt.uiLanguage
        // CallViewModel.Refusal: NoRoom is 0, CutShort 2. A recording cut short is told for as long
        // as its call stays on the card.
        if (why === 2) {
            recordingRefusal = qsTr("The disk is full: the recording stopped. What was recorded is kept in the library.")
            recordingRefusalFades.stop()
            return
        }
        recordingRefusal = why === 0
                ? qsTr("Not recording: the disk is down to the space. Free some, or change the limit in Settings.")
                : qsTr("The recording would not start.")
        recordingRefusalFades.restart()
    }

    property Timer refusalFades: Timer {
        interval: 8000
        onTriggered: notes.dialRefusal = ""
    }
    property Timer recordingRefusalFades: Timer {
        interval: 8000
        onTriggered: notes.recordingRefusal = ""
    }
    property Connections lineKeyWatch: Connections {
        target: notes.fromLineKeys
        ignoreUnknownSignals: true
        function onDialRefused(reason) { notes.refuseDial(reason) }
    }
    property Connections callWatch: Connections {
        target: notes.fromCalls
        ignoreUnknownSignals: true
        function onRecordingRefused(why) { notes.refuseRecording(why) }
        function onHasCallChanged() {
            if (notes.fromCalls && !notes.fromCalls.hasCall && !notes.recordingRefusalFades.running)
                notes.recordingRefusal = ""
        }
    }
}
