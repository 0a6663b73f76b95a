import QtQuick
import QtTest
import Tovalin

// Why a press did nothing: one sentence per refusal, each gone 8 seconds after its last refusal.
TestCase {
    id: test
    name: "RefusalNotes"

    QtObject {
        id: lineKeys
        signal dialRefused(int reason)
    }
    QtObject {
        id: recorder
        signal recordingRefused(int why, real bytesLeft, int floorMegabytes)
        property bool hasCall: true
    }

    Component {
        id: notesOf
        RefusalNotes {
            fromLineKeys: lineKeys
            fromCalls: recorder
        }
    }

    function test_each_line_key_refusal_has_its_sentence_data() {
        return [
            { tag: "not connected", reason: 0, text: "Not connected yet, so that call could not be placed." },
            { tag: "no line", reason: 1, text: "No line is switched on to call from." },
            { tag: "nothing to dial", reason: 2, text: "That key has no number on it." },
            { tag: "too many calls", reason: 3, text: "As many calls are up as this phone will carry." },
            { tag: "vanished", reason: 4, text: "That call could not be placed." },
            { tag: "unknown", reason: 17, text: "That call could not be placed." },
        ]
    }
    function test_each_line_key_refusal_has_its_sentence(data) {
        const notes = createTemporaryObject(notesOf, test)
        lineKeys.dialRefused(data.reason)
        compare(notes.dialRefusal, data.text)
        compare(notes.recordingRefusal, "")
    }

    // A refusal for room says what the disk has free and the threshold, as Settings writes it.
    function test_a_refusal_for_room_says_what_is_left_and_the_limit_data() {
        return [
            { tag: "megabytes", left: 314572800 + 524288, floor: 500, text: "300 MB", limit: "500 MB" },
            { tag: "gigabytes", left: 1.5 * 1073741824, floor: 2048, text: "1.5 GB", limit: "2 GB" },
            { tag: "nothing left", left: 0, floor: 100000, text: "0 MB", limit: "97.7 GB" },
        ]
    }
    function test_a_refusal_for_room_says_what_is_left_and_the_limit(data) {
        const notes = createTemporaryObject(notesOf, test)
        recorder.recordingRefused(0, data.left, data.floor)
        compare(notes.recordingRefusal, "Not recording: " + data.text + " is free on the disk, and recording needs more than "
                + data.limit + ". Free some space, or lower the disk space threshold in Settings.")
    }

    // A recording a full disk cut short is told for as long as its call is on the card, on no timer.
    function test_a_recording_cut_short_is_told_while_the_call_stays() {
        recorder.hasCall = true
        const notes = createTemporaryObject(notesOf, test)
        recorder.recordingRefused(0, 0, 500)
        recorder.recordingRefused(2, 0, 0)
        compare(notes.recordingRefusal,
                "The disk is full: the recording stopped. What was recorded is kept in the library.")
        verify(!notes.recordingRefusalFades.running, "no timer takes it away")
        recorder.hasCall = false
        compare(notes.recordingRefusal, "")
        recorder.hasCall = true
    }

    // Both notes stand at once, each on its own timer; a second refusal starts its 8 seconds again.
    function test_notes_fade_on_their_own_timers() {
        const notes = createTemporaryObject(notesOf, test)
        recorder.recordingRefused(0, 104857600, 500)
        compare(notes.recordingRefusal,
                "Not recording: 100 MB is free on the disk, and recording needs more than 500 MB. Free some space, or lower the disk space threshold in Settings.")
        lineKeys.dialRefused(1)
        recorder.recordingRefused(1, 0, 0)
        compare(notes.recordingRefusal, "The recording would not start.")
        const since = Date.now()
        tryVerify(() => notes.dialRefusal === "" && notes.recordingRefusal === "", 10000)
        verify(Date.now() - since >= 7900, "they stood their 8 seconds")
    }
}
