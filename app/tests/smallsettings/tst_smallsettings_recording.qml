import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The recording settings section in the settings body over the program's own settings wiring.
SmallSettingsCase {
    name: "SmallSettingsRecording"

    // A consent the picker no longer offers (2) is shown by its own word, with no row marked, no
    // warning and none of the notice's controls; the offered ones show what each asks for.
    function test_recording_consent() {
        around.storedConsent(2)
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const consent = shownCalled(section, "consent")
        compare(consent.displayText, "I have their consent")
        compare(consent.currentIndex, -1)
        verify(!anyCalled(section, "silentWarning").visible)
        verify(!anyCalled(section, "announcement").visible)
        verify(!anyCalled(section, "toneSlider").visible)
        verify(!anyCalled(section, "keepNotices").visible)
        shoot(window, "settings-recording-consent-stored")
        settings.recordingConsent = 1
        tryVerify(() => consent.currentIndex === 1, 5000)

        mouseClick(reach(window, consent))
        tryVerify(() => consent.popup.opened, 2000)
        let nothing = null
        tryVerify(() => (nothing = consent.popup.contentItem.itemAtIndex(2)) !== null, 2000)
        compare(nothing.contentItem.text, "Nothing at all")
        mouseClick(nothing)
        compare(settings.recordingConsent, 3)
        tryVerify(() => consent.displayText === "Nothing at all" && consent.currentIndex === 2, 2000)
        tryVerify(() => !consent.popup.visible, 2000)
        verify(shownCalled(section, "silentWarning").visible)
        verify(!anyCalled(section, "keepNotices").visible)
        shoot(window, "settings-recording-silent")

        settings.recordingConsent = 0
        tryVerify(() => consent.currentIndex === 0, 2000, "the picker follows a change made elsewhere")
        const announcement = shownCalled(section, "announcement")
        compare(announcement.text, "The shipped chime")
        verify(!anyCalled(section, "restoreChime").visible)
        // Chosen through the dialog a person meets: drawn whole over the folder's listing, Open on its verb.
        const notice = String(around.soundFile("notice.wav")).replace("file://", "")
        mouseClick(reach(window, shownCalled(section, "chooseAnnouncement")))
        const dialog = findChild(section, "announcementDialog")
        tryVerify(() => dialog.visible, 10000, "the dialog opened")
        verify(fileDialogs.goTo(notice.replace(/\/notice\.wav$/, "")))
        const seen = fileDialogs.seen(screenshots + "/settings-recording-announcement-dialog.png")
        verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
        compare(seen.verb, "Open")
        compare(seen.title, "Choose the announcement")
        verify(fileDialogs.answer("notice.wav"))
        tryVerify(() => settings.recordingAnnouncement !== "", 5000)
        compare(announcement.text, settings.recordingAnnouncement)
        verify(shownCalled(section, "restoreChime").visible)
        verify(shownCalled(section, "keepNotices").visible)
        shoot(window, "settings-recording-announcement")
        mouseClick(reach(window, anyCalled(section, "restoreChime")))
        tryVerify(() => announcement.text === "The shipped chime", 2000)
    }

    // A settings file holding the confirm posture, which the picker no longer offers, is read as
    // "Nothing at all" and shows its warning; the posture then stays what the file is read as.
    function test_recording_consentFiled() {
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const consent = shownCalled(section, "consent")
        // An earlier test's write may still be on its way back from the store and land over it.
        tryVerify(() => {
            if (settings.recordingConsent !== 3)
                around.filedConsent("confirm")
            return consent.displayText === "Nothing at all"
        }, 5000, "read as nothing at all")
        compare(consent.currentIndex, 2)
        compare(settings.recordingConsent, 3)
        verify(shownCalled(section, "silentWarning").visible)
        verify(!anyCalled(section, "keepNotices").visible)
        around.filedConsent("tone")
        tryCompare(consent, "displayText", "A tone every few seconds")
        settings.recordingConsent = 0
    }

    // A tone every few seconds: the slider stores once, on release, a whole step of 5.
    function test_recording_toneSlider() {
        settings.recordingConsent = 1
        settings.recordingToneInterval = 15
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const slider = reach(window, shownCalled(section, "toneSlider"))
        compare(shownCalled(section, "toneInterval").text, "Tone interval: 15 seconds")
        const handle = slider.handle
        const from = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
        // Forty seconds lies a quarter of the way along, with five at one end and 120 at the other.
        const target = slider.leftPadding + slider.availableWidth * (40 - slider.from) / (slider.to - slider.from)
        mousePress(slider, from.x, from.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(slider, from.x + (target - from.x) * step / 10, from.y)
        compare(settings.recordingToneInterval, 15, "nothing stored while dragging")
        mouseRelease(slider, target, from.y)
        tryVerify(() => settings.recordingToneInterval !== 15, 2000)
        compare(settings.recordingToneInterval % 5, 0)
        verify(Math.abs(settings.recordingToneInterval - 40) <= 5, settings.recordingToneInterval)
        compare(shownCalled(section, "toneInterval").text,
                "Tone interval: " + settings.recordingToneInterval + " seconds")
        shoot(window, "settings-recording-tone")
        settings.recordingConsent = 0
    }

    // Selected lines: one tick per line under the policy, "no lines yet" without any; a line's name
    // is shown as typed and nothing is fetched.
    function test_recording_lines_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_recording_lines(data) {
        const fetched = peer.requests
        around.lines([data.words, "Home"])
        settings.recordingPolicy = 3
        // Each choice is awaited as stored: the store's word on the policy, without the line, arriving
        // after the tick would take the tick off the box, and the press meant to clear it would tick it.
        around.settle()
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        compare(shownCalled(section, "theWayIn").displayText, "Selected lines")
        const first = shownCalled(section, "line-a1")
        compare(anyCalled(first, "lineName").text, data.words)
        compare(anyCalled(first, "lineName").textFormat, Text.PlainText)
        verify(!first.checked)
        mouseClick(reach(window, first))
        tryVerify(() => settings.recordsAccount("a1"), 2000)
        around.settle()
        verify(settings.recordsAccount("a1"), "as stored")
        verify(first.checked)
        verify(!anyCalled(section, "noLines").visible)
        shoot(window, "settings-recording-lines-" + data.tag)
        mouseClick(first)
        tryVerify(() => !settings.recordsAccount("a1"), 2000)
        around.lines([])
        tryVerify(() => anyCalled(section, "noLines").visible, 2000, "no lines yet")
        compare(anyCalled(section, "noLines").text, "There are no lines yet.")
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
        settings.recordingPolicy = 0
        tryVerify(() => !anyCalled(section, "lines").visible, 2000)
        around.lines(["Office"])
    }

    // A period written by hand shows as what it is, with no row marked; the per-person files go with
    // the file for each person.
    function test_recording_retention() {
        settings.recordingKeepStems = true
        settings.recordingMaxAgeDays = 45
        const window = shown("recording")
        const section = shownCalled(window.contentItem, "recordingSection")
        const age = shownCalled(section, "maxAge")
        compare(age.displayText, "45 days")
        compare(age.currentIndex, -1)
        const stems = shownCalled(section, "stemAge")
        mouseClick(reach(window, shownCalled(section, "keepStems")))
        tryVerify(() => !settings.recordingKeepStems, 2000)
        verify(!stems.visible, "per-person files go with the file for each person")
        mouseClick(reach(window, age))
        tryVerify(() => age.popup.opened, 2000)
        let year = null
        tryVerify(() => (year = age.popup.contentItem.itemAtIndex(5)) !== null, 2000)
        compare(year.contentItem.text, "1 year")
        mouseClick(year)
        compare(settings.recordingMaxAgeDays, 365)
        tryVerify(() => age.displayText === "1 year" && age.currentIndex === 5, 2000)
        shoot(window, "settings-recording-retention")
        settings.recordingKeepStems = true
        settings.recordingMaxAgeDays = 0
    }
}
