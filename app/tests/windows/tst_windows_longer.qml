import QtQuick
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels
import "../support/Fitting.js" as Fitting

// The phone at its least size in a language a good 40% longer than English (the pseudo-language made
// from the catalogues): the dialler, a ringing caller's card and the answered call's, the questions
// over the window, and the strip along the screen's edge with a caller in it read whole, each text
// wrapped or elided and none drawn over another. The pictures are in the screenshots' folder.
TestCase {
    id: test
    name: "WindowsLonger"
    when: windowShown

    Component {
        id: phoneWindow
        Main {}
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // Read once the window has settled at its size: a window's width reads what was asked at once,
    // while its contents take the size only when the window manager has made it, and are laid out
    // in the frame after.
    function readsWhole(window, name) {
        tryVerify(() => window.contentItem.width === window.width && window.contentItem.height === window.height,
                  5000, name + ": the window stands at the size it was given")
        frames.waitForNext(window.contentItem)
        shoot(window, name)
        compare(Fitting.faults(window.contentItem), [], name)
    }

    function leastPhone() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.visibility === Window.Windowed, 5000)
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        tryVerify(() => window.width === window.minimumWidth && window.height === window.minimumHeight, 5000)
        return window
    }

    function initTestCase() {
        tryVerify(() => accounts.connected, 15000, "alice's line registers")
    }

    function init() {
        verify(around.speakLonger(true), "the pseudo-language's catalogues load")
    }

    function cleanup() {
        for (const row of calls.callList) {
            if (row.state !== CallViewModel.Ended)
                calls.hangUpCall(row.callId)
        }
        tryVerify(() => !calls.busy, 10000, "every call is over")
        around.speak("en")
        around.speakLonger(false)
        around.arrange("windows")
    }

    function test_the_phone_and_its_cards_read_whole_at_the_least_size() {
        const window = leastPhone()
        readsWhole(window, "longer-phone-dialler")
        around.ringIn("Maximiliane Sommerfeld-Oberhausen", "781")
        tryVerify(() => calls.callList.length === 1 && calls.callList[0].state === CallViewModel.RingingIn, 10000,
                  "the caller rings")
        readsWhole(window, "longer-phone-ringing")
        calls.answerCall(calls.callList[0].callId)
        tryVerify(() => calls.callList[0].state === CallViewModel.Active, 10000, "the call is answered")
        readsWhole(window, "longer-phone-call")
    }

    // Each question's heading and words read whole, the heading wrapped where it is longer than the
    // dialog is wide, at the least size of each arrangement: in the pseudo-language, and in the
    // languages whose headings ran past a narrow phone. A question taller than its window (the
    // strip's, and the database's in the compact phone in those languages) stands whole in a window
    // of its own, sized to it from the first frame it shows.
    function test_the_questions_read_whole_at_the_least_size_data() {
        const every = ["databaseDialog", "settingsAsideDialog", "historyWaitingDialog", "unsavedDialog", "quitDialog"]
        return [
            { tag: "windows", shape: "windows", language: "", questions: every },
            { tag: "compact", shape: "compact", language: "", questions: every },
            { tag: "bar", shape: "bar", language: "", questions: every },
            { tag: "windows, Croatian", shape: "windows", language: "hr", questions: every },
            { tag: "compact, Greek", shape: "compact", language: "el", questions: every },
            { tag: "bar, Greek", shape: "bar", language: "el", questions: every },
        ]
    }

    function test_the_questions_read_whole_at_the_least_size(data) {
        if (data.language !== "") {
            verify(around.speakLonger(false))
            compare(around.speak(data.language), data.language)
        }
        around.arrange(data.shape)
        const window = data.shape === "bar" ? leastStrip() : leastPhone()
        for (const name of data.questions) {
            const dialog = findChild(window, name)
            verify(dialog !== null, name)
            dialog.open()
            tryVerify(() => dialog.opened, 5000, name + " is asked")
            const heading = dialog.header
            const box = dialog.contentItem.parent
            verify(heading.visible && heading.text !== "", name)
            const room = box.Window.window
            if (data.shape === "bar")
                verify(room !== window && room === dialog.away, name + " stands in a window of its own")
            tryVerify(() => room.visible && room.visibility !== Window.Hidden, 5000, name + "'s window shows")
            frames.waitForNext(room.contentItem)
            shoot(room, "longer-question-" + data.tag.replace(/, /g, "-") + "-" + name)
            verify(!heading.truncated, name + ": " + heading.text)
            verify(dialog.width <= room.width, name + " " + dialog.width + " in " + room.width)
            // Whole: as tall as it asks to be, and its window as tall as that once it has drawn.
            verify(dialog.height >= dialog.implicitHeight - 0.5 && box.y >= 0 && box.y + box.height <= room.height + 0.5,
                   name + " " + [box.y, dialog.height, dialog.implicitHeight, room.height].join(" "))
            compare(Fitting.faults(box), [], name)
            dialog.close()
            tryVerify(() => !dialog.visible, 5000)
        }
    }

    function leastStrip() {
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible, 5000)
        tryCompare(window, "height", 54, 3000)
        window.width = window.minimumWidth
        tryCompare(window, "width", window.minimumWidth, 3000)
        return window
    }

    function test_the_strip_reads_whole_with_a_caller() {
        around.arrange("bar")
        const window = leastStrip()
        readsWhole(window, "longer-strip")
        around.ringIn("Maximiliane Sommerfeld-Oberhausen", "781")
        tryVerify(() => calls.callList.length === 1, 10000, "the caller rings")
        readsWhole(window, "longer-strip-ringing")
        // The bar has the room: the caller's name is whole, not cut at a share of it.
        const who = ItemsCalled.under(ItemsCalled.under(window.contentItem, "callRow"), "who")
        verify(who !== null)
        tryVerify(() => who.text.indexOf("Oberhausen") > 0 && !who.truncated, 5000, who.text + " " + who.width)
    }
}
