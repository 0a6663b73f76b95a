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

    // A size on the disk as the settings write the threshold: whole megabytes, gigabytes from 1024 on.
    function sizeText(megabytes) {
        const locale = Qt.locale(Qt.uiLanguage)
        if (megabytes >= 1024)
            return qsTranslate("SettingsBody", "%1 GB").arg(Number(megabytes / 1024).toLocaleString(locale, "f", megabytes % 1024 === 0 ? 0 : 1))
        return qsTranslate("SettingsBody", "%1 MB").arg(Number(Math.floor(megabytes)).toLocaleString(locale, "f", 0))
    }

    function refuseRecording(why, bytesLeft, floorMegabytes) {
        void Qt.uiLanguage
        // CallViewModel.Refusal: NoRoom is 0, CutShort 2. A recording cut short is told for as long
        // as its call stays on the card.
        if (why === 2) {
            recordingRefusal = qsTr("The disk is full: the recording stopped. What was recorded is kept in the library.")
            recordingRefusalFades.stop()
            return
        }
        recordingRefusal = why === 0
                ? qsTr("Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.")
                      .arg(sizeText((bytesLeft || 0) / 1048576)).arg(sizeText(floorMegabytes || 0))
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
        function onRecordingRefused(why, bytesLeft, floorMegabytes) { notes.refuseRecording(why, bytesLeft, floorMegabytes) }
        function onHasCallChanged() {
            if (notes.fromCalls && !notes.fromCalls.hasCall && !notes.recordingRefusalFades.running)
                notes.recordingRefusal = ""
        }
    }
}
