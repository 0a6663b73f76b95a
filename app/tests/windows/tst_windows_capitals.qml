import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.ViewModels

// The buttons of the phone and of a ringing caller's card in Greek and Turkish, with the real
// catalogues: their words are drawn as the language writes them, not in Material's capitals, whose
// rules are not theirs; in German the theme's capitals stand.
TestCase {
    id: test
    name: "WindowsCapitals"
    when: windowShown

    Component {
        id: phoneWindow
        Main {}
    }

    // Every button with words that is shown, with its words as they are written and as they are drawn
    // (Qt's capitals are the text upper-cased without a language, as toUpperCase does).
    function buttonsIn(item, found) {
        for (let at = 0; at < item.children.length; ++at) {
            const child = item.children[at]
            if (!child.visible)
                continue
            if (child.autoExclusive !== undefined && child.display !== undefined && child.text && child.contentItem
                    && child.display !== 1 /* IconOnly */) {
                const shown = child.contentItem
                const written = shown.text !== undefined ? shown.text : child.text
                const font = shown.font !== undefined ? shown.font : child.font
                found.push({ written: written,
                             drawn: font.capitalization === Font.AllUppercase ? written.toUpperCase() : written })
            }
            buttonsIn(child, found)
        }
        return found
    }

    function initTestCase() {
        tryVerify(() => accounts.connected, 15000, "alice's line registers")
    }

    function cleanup() {
        for (const row of calls.callList) {
            if (row.state !== CallViewModel.Ended)
                calls.hangUpCall(row.callId)
        }
        tryVerify(() => !calls.busy, 10000, "every call is over")
        around.speak("en")
    }

    function test_buttons_are_drawn_in_the_language_s_own_letters_data() {
        return [
            { tag: "el", language: "el", keepsCase: true, letters: /[\u0370-\u03ff]/ },
            { tag: "tr", language: "tr", keepsCase: true, letters: /[çğıöşüİ]/i },
            { tag: "de", language: "de", keepsCase: false, letters: /[a-zäöüß]/i },
        ]
    }

    function test_buttons_are_drawn_in_the_language_s_own_letters(data) {
        compare(around.speak(data.language), data.language, "the catalogues load")
        const window = createTemporaryObject(phoneWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible, 5000)
        around.ringIn("Νίκος Παπαδόπουλος", "781")
        tryVerify(() => calls.callList.length === 1 && calls.callList[0].state === CallViewModel.RingingIn, 10000,
                  "the caller rings")
        frames.waitForNext(window.contentItem)
        const buttons = buttonsIn(window.contentItem, [])
        verify(buttons.length > 0, "the card and the phone show buttons with words")
        verify(buttons.some(button => data.letters.test(button.written)), "in " + data.language + ": "
               + JSON.stringify(buttons))
        for (const button of buttons) {
            if (data.keepsCase)
                compare(button.drawn, button.written, "drawn as written")
        }
        if (!data.keepsCase)
            verify(buttons.some(button => button.drawn !== button.written && button.drawn === button.written.toUpperCase()),
                   "the theme's capitals: " + JSON.stringify(buttons))
        grabImage(window.contentItem).save(screenshots + "/capitals-" + data.language + ".png")

        // A question's own key and its Cancel, which the dialog's box makes.
        const question = findChild(window, "quitDialog")
        verify(question !== null)
        question.open()
        tryVerify(() => question.opened, 5000, "the question is asked")
        const cancel = question.standardButton(Dialog.Cancel)
        verify(cancel !== null && cancel.visible)
        const asked = buttonsIn(question.contentItem.parent, [])
        verify(asked.some(button => button.written === cancel.text), "Cancel is among " + JSON.stringify(asked))
        for (const button of asked) {
            if (data.keepsCase)
                compare(button.drawn, button.written, "drawn as written in the question")
            else
                compare(button.drawn, button.written.toUpperCase(), "the theme's capitals in the question")
        }
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/capitals-question-" + data.language + ".png")
        question.close()
        tryVerify(() => !question.visible, 5000)
    }
}
