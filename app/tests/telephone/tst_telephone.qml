import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.Telephone
import Tovalin.ViewModels

// The dialler, its call card and the strip in real windows over the real call and account view
// models; the calls are handed in as the call controller reports them.
TestCase {
    id: test
    name: "Telephone"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"

    Component {
        id: phoneWindow
        ApplicationWindow {
            property alias dialler: dialler
            property alias page: page
            width: 400
            height: 760
            visible: true
            Material.accent: Material.Teal
            StandInPage { id: page }
            Dialler {
                id: dialler
                page: page
            }
        }
    }

    // The dialler beside another field of the window and an item that takes the keyboard from both.
    Component {
        id: phoneWithAnotherField
        ApplicationWindow {
            property alias dialler: dialler
            property alias other: other
            property alias sink: sink
            width: 400
            height: 760
            visible: true
            StandInPage { id: page }
            Dialler {
                id: dialler
                page: page
            }
            TextField {
                id: other
                anchors.bottom: parent.bottom
                width: 200
            }
            Item {
                id: sink
            }
        }
    }

    Component {
        id: stripWindow
        ApplicationWindow {
            property alias bar: bar
            width: 1100
            height: 54
            visible: true
            Material.accent: Material.Teal
            StandInPage { id: page }
            BarPage {
                id: bar
                page: page
            }
        }
    }

    function init() {
        calls.dialText = ""
        telephone.lines(["Office", "Home"], true)
        tryVerify(() => accounts.connected, 5000, "the lines come up")
    }

    function cleanup() {
        for (const id of ["c1", "c2", "c3"])
            telephone.end(id, "200")
        // The ended card would stand in the next case's pictures.
        telephone.letTheEndedGo()
        verify(!calls.hasCall, "the ended calls left")
    }

    function named(root, name) {
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        if (root.contentItem && root.contentItem !== root) {
            const inside = named(root.contentItem, name)
            if (inside)
                return inside
        }
        return null
    }

    function shoot(window, file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function test_keys_type_into_the_field() {
        const window = createTemporaryObject(phoneWindow, test)
        const d = window.dialler
        frames.waitForNext(d)
        for (const digit of ["1", "2", "#"])
            mouseClick(named(d, "key" + digit))
        compare(calls.dialText, "12#")
        compare(d.dialField.text, "12#", "the field follows the view model")
        // Holding 0 types the plus and no 0.
        const zero = named(d, "key0")
        mousePress(zero)
        tryVerify(() => calls.dialText === "12#+", 3000)
        mouseRelease(zero)
        compare(calls.dialText, "12#+")
        // Clearing the model clears the screen, also after the field wrote its own text.
        calls.dialText = ""
        compare(d.dialField.text, "")
        shoot(window, "dialler-idle.png")
    }

    // The window coming forward hands the field the keyboard, so digits typed at once land in it;
    // another field being typed in keeps the keyboard, and a keyboard nobody holds goes to the field.
    function test_typing_reaches_the_field_when_the_window_comes_forward() {
        const window = createTemporaryObject(phoneWithAnotherField, test)
        const field = window.dialler.dialField
        window.requestActivate()
        tryVerify(() => window.active, 3000)
        tryVerify(() => field.activeFocus, 3000, "the window's coming forward gives the field the keyboard")
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(calls.dialText, "42")

        const comeBack = (held) => {
            held.forceActiveFocus()
            window.hide()
            tryVerify(() => !window.active, 3000)
            window.show()
            window.requestActivate()
            tryVerify(() => window.active, 3000)
        }
        comeBack(window.other)
        verify(window.other.activeFocus, "the other field keeps what it was typing")
        verify(!field.activeFocus)
        comeBack(window.sink)
        tryVerify(() => field.activeFocus, 3000, "nobody held the keyboard: the field takes it")

        // The line coming back up gives the field the keyboard it could not take while it was off.
        window.sink.forceActiveFocus()
        telephone.lines(["Office"], false)
        tryVerify(() => !field.enabled, 3000)
        telephone.lines(["Office"], true)
        tryVerify(() => field.activeFocus, 3000, "the line up hands the field the keyboard")
    }

    function test_field_button_clears_then_switches_view() {
        const window = createTemporaryObject(phoneWindow, test)
        const d = window.dialler
        frames.waitForNext(d)
        compare(d.fieldButton.text, "Hide the dialling keys")
        calls.dialText = "555"
        compare(d.fieldButton.text, "Clear the number")
        mouseClick(d.fieldButton)
        compare(calls.dialText, "")
        compare(d.fieldButton.text, "Hide the dialling keys")
        mouseClick(d.fieldButton)
        verify(!d.dialKeys.visible)
        verify(named(d, "callKeyBeside").visible, "the call key stands beside the field once the keys fold away")
    }

    function test_paste_is_cleaned_and_return_dials() {
        const window = createTemporaryObject(phoneWindow, test)
        const d = window.dialler
        window.requestActivate()
        tryVerify(() => window.active, 3000)
        d.dialField.forceActiveFocus()
        tryVerify(() => d.dialField.activeFocus, 3000)
        for (const typed of "+7 (495) 123-45-678")
            keyClick(typed)
        compare(calls.dialText, calls.dialable("+7 (495) 123-45-678"))
        compare(d.dialField.text, calls.dialText)
        verify(calls.canDial)
        const before = telephone.posted
        keyClick(Qt.Key_Return)
        compare(calls.dialText, "", "dialling empties the field")
        compare(d.dialField.text, "")
        verify(telephone.posted > before, "the call went to the telephone")
    }

    // The key never dials out of an empty field; a number in it goes to the telephone.
    function test_call_key_dials_only_a_number() {
        const window = createTemporaryObject(phoneWindow, test)
        const key = named(window.dialler, "callKeyUnder")
        compare(calls.lastDialled, "")
        verify(!key.enabled, "nothing to dial and nothing dialled yet")
        calls.dialText = "4711"
        verify(key.enabled)
        const before = telephone.posted
        mouseClick(key)
        compare(calls.dialText, "")
        verify(telephone.posted > before)
    }

    function test_nothing_works_without_a_line() {
        telephone.lines(["Office"], false)
        tryVerify(() => !accounts.connected, 5000)
        const window = createTemporaryObject(phoneWindow, test)
        const d = window.dialler
        calls.dialText = "123"
        verify(!named(d, "callKeyUnder").enabled)
        verify(!d.dialField.enabled)
        verify(named(d, "statusDot").visible, "one account shows a dot, not chips")
        compare(named(d, "statusText").text, "Offline")
        shoot(window, "dialler-offline.png")
    }

    function test_chips_choose_the_line() {
        const window = createTemporaryObject(phoneWindow, test)
        const d = window.dialler
        tryVerify(() => d.chipArea.rows === 1, 3000, "two chips lie in one row")
        compare(d.lineStrip.needed, 28)
        compare(d.extraHeight, 0)
        const home = named(d, "chip1")
        mouseClick(home)
        tryCompare(accounts, "dialAccount", "a2")
        verify(home.current)
    }

    function test_ringing_card_answers_the_call_shown() {
        const window = createTemporaryObject(phoneWindow, test)
        const card = window.dialler.card
        telephone.ringIn("c1", "Ada", "201")
        tryVerify(() => card.visible, 3000)
        verify(card.answerButton.visible)
        verify(card.rejectButton.visible)
        verify(!card.hangUpButton.visible)
        compare(card.nameText.text, "Ada")
        compare(card.detailText.text, calls.remoteDetail)
        compare(card.stateText.text, "Incoming call")
        shoot(window, "dialler-ringing.png")
        const before = telephone.posted
        mouseClick(card.answerButton)
        verify(telephone.posted > before, "answer reached the telephone")
    }

    // The right button on the card offers the number shown under the name, or the label where the
    // label is the number, for the clipboard.
    function test_card_offers_the_number_to_copy() {
        const window = createTemporaryObject(phoneWindow, test)
        window.requestActivate()
        tryVerify(() => window.active, 3000)
        const card = window.dialler.card
        telephone.ringIn("c1", "Ada", "201")
        tryVerify(() => card.visible && card.height > 100, 3000)
        const cardMenu = named(card, "cardMenu")
        verify(cardMenu)
        compare(cardMenu.numberToCopy, calls.remoteDetail)
        verify(calls.remoteDetail !== "")
        mousePress(card, card.width / 2, 20, Qt.RightButton)
        mouseRelease(card, card.width / 2, 20, Qt.RightButton)
        tryCompare(cardMenu.menu, "opened", true, 3000)
        const entries = []
        for (let at = 0; at < cardMenu.menu.count; ++at)
            entries.push(cardMenu.menu.itemAt(at).text)
        compare(entries, ["Copy the number"])
        shoot(window, "dialler-card-menu.png")
        cardMenu.menu.close()
        telephone.end("c1", "201")
        telephone.letTheEndedGo()
        telephone.dialOut("c2", "4711")
        tryVerify(() => card.visible, 3000)
        compare(calls.remoteDetail, "")
        compare(cardMenu.numberToCopy, calls.remoteLabel)
    }

    function test_talking_card_controls() {
        const window = createTemporaryObject(phoneWindow, test)
        const card = window.dialler.card
        const page = window.page
        telephone.talk("c1", "Ada", "201", false, false)
        tryVerify(() => card.hangUpButton.visible, 3000)
        verify(card.muteButton.visible && card.muteButton.enabled)
        compare(card.holdButton.text, "Hold")
        verify(card.keypadButton.visible && card.keypadButton.enabled)
        verify(named(card, "clock").visible)
        verify(named(card, "clock").text !== "")
        mouseClick(card.keypadButton)
        verify(page.keypadShown)
        verify(card.toneKeys.visible)
        verify(card.keypadButton.highlighted)
        shoot(window, "dialler-in-call.png")
        // Held here: Mute stays and is disabled, Hold reads Resume, the keys go and come back lit.
        telephone.talk("c1", "Ada", "201", true, false)
        tryCompare(card.holdButton, "text", "Resume")
        verify(card.muteButton.visible && !card.muteButton.enabled)
        verify(!card.keypadButton.enabled && !card.keypadButton.highlighted)
        verify(!card.toneKeys.visible)
        telephone.talk("c1", "Ada", "201", false, false)
        tryVerify(() => card.toneKeys.visible && card.keypadButton.highlighted, 3000)
        const before = telephone.posted
        mouseClick(card.hangUpButton)
        tryVerify(() => calls.ended || telephone.posted > before, 3000, "the hang-up went to the telephone")
        page.keypadShown = false
    }

    // The tip a control shows while hovered.
    function hintOf(item) {
        const held = item.data || []
        for (let i = 0; i < held.length; ++i) {
            if (held[i] && held[i].owner === item && held[i].delay !== undefined)
                return held[i]
        }
        return null
    }

    // Every button under the item, the card's keys and the tone keys among them.
    function buttonsIn(root, found) {
        if (root.pressed !== undefined && root.checkable !== undefined && root.visible)
            found.push(root)
        const children = root.children || []
        let contentAmongThem = false
        for (let i = 0; i < children.length; ++i) {
            contentAmongThem = contentAmongThem || children[i] === root.contentItem
            buttonsIn(children[i], found)
        }
        if (root.contentItem && root.contentItem !== root && !contentAmongThem)
            buttonsIn(root.contentItem, found)
        return found
    }

    function inTheWindow(item, width, height) {
        const at = item.mapToItem(null, 0, 0)
        return Qt.rect(at.x, at.y, width, height)
    }

    function overlaps(one, other) {
        return one.x < other.x + other.width && other.x < one.x + one.width
            && one.y < other.y + other.height && other.y < one.y + one.height
    }

    // With the keypad open a key's tip stands where it covers no button of the card: under its own
    // key it covered the row of keys below, or the tone keys.
    function test_a_keys_tip_covers_no_button_of_the_card() {
        const window = createTemporaryObject(phoneWindow, test)
        const card = window.dialler.card
        const page = window.page
        telephone.talk("c1", "Ada", "201", false, false)
        tryVerify(() => card.hangUpButton.visible, 3000)
        page.keypadShown = true
        tryVerify(() => card.toneKeys.visible, 3000)
        const buttons = buttonsIn(card, [])
        // A disabled key takes no hover, so shows no tip.
        const keys = buttons.filter(button => button.enabled && hintOf(button) !== null)
        verify(keys.length >= 5, "the card's keys: " + keys.length)
        verify(buttons.length >= keys.length + 12, "and the tone keys: " + buttons.length)
        for (const key of keys) {
            const tip = hintOf(key)
            // A move straight after the window is drawn may come before it takes hover; again until it does.
            tryVerify(() => {
                mouseMove(key, key.width / 2, key.height / 2, 20)
                return key.hovered
            }, 3000, "the pointer over " + key.objectName)
            tryCompare(tip, "opened", true, 3000)
            const box = inTheWindow(tip.background, tip.width, tip.height)
            for (const button of buttons)
                verify(!overlaps(box, inTheWindow(button, button.width, button.height)),
                       "the tip " + tip.text + " covers " + (button.text || button.objectName))
            // The tip has drawn by the time it counts as opened.
            if (key === card.keypadButton)
                grabImage(window.contentItem).save(screenshots + "/dialler-keypad-tip.png")
            mouseMove(window.contentItem, 2, window.height - 2)
            tryCompare(tip, "visible", false)
        }
        page.keypadShown = false
    }

    // The call's live sound in the drawing the person chose: two level rows, a picture, the sides
    // standing either side of the words, or the lights behind the card; the prompter's word.
    function test_the_card_draws_the_sound_of_the_call() {
        const window = createTemporaryObject(phoneWindow, test)
        const card = window.dialler.card
        telephone.talk("c1", "Ada", "201", false, false)
        tryVerify(() => card.hangUpButton.visible, 3000)
        voice.follow("c1")
        voice.choose(SoundViewModel.Levels)
        tryVerify(() => { voice.speak(40); return voice.nearLevel() > 0.5 }, 5000, "the near side speaks")
        verify(named(card, "levels").visible)
        verify(!named(card, "picture").visible)
        shoot(window, "card-sound-levels.png")

        const cases = [
            { drawing: SoundViewModel.Halo, picture: true, flanking: false, behind: false, file: "halo" },
            { drawing: SoundViewModel.Wave, picture: true, flanking: false, behind: false, file: "wave" },
            { drawing: SoundViewModel.Uprights, picture: false, flanking: true, behind: false, file: "uprights" },
            { drawing: SoundViewModel.Aurora, picture: false, flanking: false, behind: true, file: "aurora" },
        ]
        for (const entry of cases) {
            voice.choose(entry.drawing)
            tryVerify(() => { voice.speak(40); return voice.nearLevel() > 0.5 }, 5000)
            compare(named(card, "picture").visible, entry.picture, entry.file)
            compare(named(card, "levels").visible, false, entry.file)
            compare(named(card.background, "nearUpright").visible, entry.flanking, entry.file)
            compare(named(card.background, "farUpright").visible, entry.flanking, entry.file)
            compare(named(card.background, "aurora").visible, entry.behind, entry.file)
            if (entry.flanking)
                verify(named(card.background, "nearUpright").height > 40, "the sides run the height of the words")
            shoot(window, "card-sound-" + entry.file + ".png")
        }

        voice.running = true
        tryVerify(() => named(card, "listening").visible, 3000)
        voice.running = false
        // Nothing followed: no drawing is shown.
        voice.follow("")
        tryVerify(() => !named(card.background, "aurora").visible, 3000)
        voice.choose(SoundViewModel.Uprights)
    }

    function test_ended_call_card_has_no_controls() {
        const window = createTemporaryObject(phoneWindow, test)
        const card = window.dialler.card
        telephone.talk("c1", "Ada", "201", false, false)
        tryVerify(() => card.hangUpButton.visible, 3000)
        telephone.end("c1", "201")
        tryVerify(() => calls.ended, 3000)
        verify(!card.hangUpButton.visible)
        verify(!card.muteButton.visible)
    }

    // Outside words shown as typed, nothing fetched, in the card and in the strip; a control
    // character is written out, not drawn as a box.
    function test_outside_text_is_plain() {
        const phone = createTemporaryObject(phoneWindow, test)
        const strip = createTemporaryObject(stripWindow, test)
        const names = [hostile, "<b>x</b>", "Esc\u001b[31mred"]
        for (const name of names) {
            const shown = name.replace("\u001b", "\\x1b")
            telephone.ringIn("c1", name, "201")
            tryCompare(phone.dialler.card.nameText, "text", shown)
            tryVerify(() => strip.bar.callRow.children.length > 0, 3000)
            const widget = named(strip.bar, "call-c1")
            verify(widget)
            compare(named(widget, "who").text, shown)
            frames.waitForNext(phone.dialler)
            frames.waitForNext(strip.bar)
        }
        telephone.lines([hostile, "<b>x</b>"], true)
        tryVerify(() => accounts.connected, 3000)
        frames.waitForNext(phone.dialler)
        wait(0)
        compare(peer.requests, 0, "nothing was fetched")
    }

    function test_strip_answers_the_call_tapped() {
        const window = createTemporaryObject(stripWindow, test)
        const bar = window.bar
        telephone.talk("c1", "Ada", "201", false, false)
        telephone.ringIn("c2", "Bob", "202")
        telephone.ringIn("c3", "Cy", "203")
        tryVerify(() => named(bar, "call-c3") !== null, 3000)
        const second = named(bar, "call-c2")
        verify(named(second, "answer").visible)
        verify(!named(second, "hold").visible)
        verify(!named(second, "transfer").visible, "no transfer key on a call not current")
        compare(named(second, "end").drawing, "call-dismiss")
        compare(named(named(bar, "call-c1"), "end").drawing, "call-end")
        verify(named(named(bar, "call-c1"), "hold").visible)
        shoot(window, "strip-calls.png")
        verify(named(bar, "barChip0").visible)
        const before = telephone.posted
        named(second, "answer").pressedHere()
        verify(telephone.posted > before, "the answer went to the telephone")
    }

    function test_strip_call_key_and_do_not_disturb() {
        const window = createTemporaryObject(stripWindow, test)
        const bar = window.bar
        verify(!bar.callKey.enabled)
        calls.dialText = "99"
        verify(bar.callKey.enabled)
        const before = telephone.posted
        mouseClick(bar.callKey)
        compare(calls.dialText, "")
        verify(telephone.posted > before)
        mouseClick(bar.quiet)
        tryVerify(() => telephone.posted > before + 1, 3000, "do not disturb goes to the telephone")
        compare(bar.quiet.focusPolicy, Qt.NoFocus)
        shoot(window, "strip-idle.png")
    }
}
