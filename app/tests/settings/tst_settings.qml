import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The settings as the program builds them: the window beside the phone, its body with the sections
// the registry holds, the shell's pages and the button card, over the real view models.
TestCase {
    id: test
    name: "Settings"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: phoneWindow
        Main {}
    }

    Component {
        id: bodyWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 640
            height: 640
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                onScreen: true
                kept: true
            }
        }
    }

    function bodyShown() {
        const window = createTemporaryObject(bodyWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        return window
    }

    function shoot(window, name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    // Hidden items too: a section that is not chosen is built but not shown.
    function anyCalled(where, name) {
        if (!where)
            return null
        if (where.objectName === name)
            return where
        for (let at = 0; at < where.children.length; ++at) {
            const found = anyCalled(where.children[at], name)
            if (found)
                return found
        }
        return null
    }

    function shownCalled(where, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(where, name)) !== null && found.width > 0, 5000, name + " is shown")
        return found
    }

    function labelsIn(item, found) {
        if (!item)
            return found
        if (item.text !== undefined && item.textFormat !== undefined && item.visible)
            found.push(item)
        const children = item.children
        if (!children)
            return found
        for (let at = 0; at < children.length; ++at)
            labelsIn(children[at], found)
        return found
    }

    function labelShowing(item, text) {
        for (const label of labelsIn(item, [])) {
            if (label.text === text)
                return label
        }
        return null
    }

    function cleanup() {
        buttons.cancel()
        accounts.cancelEdit()
        around.withdraw()
        around.lines([])
        around.waiting(0)
    }

    // The sections come from the registry in its order, the shell's and the telephone's, with a line
    // between groups and never above the first row; a section is built only when it is chosen.
    function test_sections() {
        const window = bodyShown()
        const body = window.body
        compare(body.sectionKeys, uiRegistry.settingsSections)
        compare(body.section, "dashboard")
        verify(body.sectionKeys.indexOf("appearance") > body.sectionKeys.indexOf("accounts"))
        const appearanceLoader = anyCalled(window.contentItem, "page-appearance")
        verify(appearanceLoader !== null)
        verify(!appearanceLoader.active, "a section nobody looked at is not built")
        mouseClick(ItemsCalled.under(window.contentItem, "section-appearance"))
        compare(body.section, "appearance")
        tryVerify(() => appearanceLoader.status === Loader.Ready, 5000, "the appearance page is built")
        verify(appearanceLoader.visible)
        shoot(window, "settings-appearance")
    }

    // The appearance page: a card marks the arrangement and offers the restart; the pickers store
    // their choice at once; the sentence under the slider follows it.
    function test_appearance() {
        const window = bodyShown()
        window.body.section = "appearance"
        const page = shownCalled(window.contentItem, "appearancePage")
        waitForRendering(window.contentItem)
        const running = settings.runningLayout
        settings.chooseLayout(running)
        const other = running === SettingsViewModel.Compact ? SettingsViewModel.Bar : SettingsViewModel.Compact
        tryVerify(() => !anyCalled(page, "applyLayout").visible, 2000, "nothing to restart into")
        const card = ItemsCalled.under(page, "layout-" + other)
        mouseClick(card)
        tryCompare(settings, "layout", other, 2000)
        const apply = anyCalled(page, "applyLayout")
        tryVerify(() => apply.visible, 2000, "the restart is offered")
        
        verify(apply.enabled)
        const trayOnly = ItemsCalled.under(page, "layout-" + SettingsViewModel.NoWindow)
        compare(trayOnly.enabled, window.body.trayAvailable)
        shoot(window, "settings-appearance-restart")
        settings.chooseLayout(running)
        tryVerify(() => !apply.visible, 2000, "choosing the running arrangement again takes the offer back")

        const theme = ItemsCalled.under(page, "theme")
        settings.chooseTheme(SettingsViewModel.Dark)
        compare(theme.displayText, "Dark")
        settings.chooseTheme(SettingsViewModel.Default)
        compare(theme.displayText, "Same as this computer")
        const sentence = ItemsCalled.under(page, "endedCallSentence")
        settings.chooseEndedCallSeconds(0)
        compare(sentence.text, "A finished call disappears at once and the keypad comes straight back.")
    }

    // The window opens beside the phone from Ctrl+, and from the phone's own settings button, on the
    // section asked for; closing it only hides it, so what was chosen stays.
    function test_opensBesideThePhone() {
        const phone = createTemporaryObject(phoneWindow, null)
        verify(phone !== null)
        tryVerify(() => phone.visible && phone.visibility === Window.Windowed, 5000)
        desktop.placeNow(phone, 40, 40)
        tryCompare(phone, "x", 40, 3000)
        phone.requestActivate()
        tryVerify(() => phone.active, 5000, "the phone has the keyboard")
        verify(phone.settingsWindow === null, "the window is built at the first request")
        keySequence("Ctrl+,")
        tryVerify(() => phone.settingsWindow !== null && phone.settingsWindow.visible, 5000, "the settings open")
        const window = phone.settingsWindow
        tryVerify(() => !window.placing, 5000, "the window has been placed")
        compare(window.stuckTo, "right")
        tryCompare(window, "x", phone.x + phone.width, 3000)
        tryCompare(window, "y", phone.y, 3000)
        compare(window.title, "Settings")
        compare(window.width, 620)
        window.section = "appearance"
        shoot(window, "settings-window")
        window.close()
        tryVerify(() => !window.visible, 5000)
        phone.showSettings("shortcuts")
        tryVerify(() => window.visible, 5000)
        compare(phone.settingsWindow, window, "one window for the run")
        compare(window.section, "shortcuts")
        phone.hideSettings()
        tryVerify(() => !window.visible, 5000)
        mouseClick(ItemsCalled.under(phone.contentItem, "settingsAct"))
        tryVerify(() => window.visible, 5000, "the phone's own button opens them")
        window.hide()
    }

    // A button's card opens under its row and a new one at the end of a long list, its top brought
    // into view; the Number field takes the cursor; Escape closes the card and nothing else.
    function test_keyCard() {
        around.lines(["Office", "Home"])
        const window = bodyShown()
        const body = window.body
        around.contributeSection("rows", "telephone", 40, "Buttons", "qrc:/settings-test/contributions/Rows.qml")
        tryVerify(() => body.sectionKeys.indexOf("rows") >= 0, 5000, "the section arrives")
        body.section = "rows"
        const add = shownCalled(window.contentItem, "addButton")
        waitForRendering(window.contentItem)
        body.scrollTo(add)
        waitForRendering(window.contentItem)
        const at = add.mapToItem(window.contentItem, add.width / 2, add.height / 2)
        verify(at.y > 0 && at.y < window.height, "Add is in view at " + at.y)
        mouseClick(add)
        verify(buttons.addingNew)
        const number = shownCalled(window.contentItem, "keyNumber")
        tryVerify(() => number.activeFocus, 5000, "the cursor is in the Number field")
        const flick = body.scroller.contentItem
        tryVerify(() => flick.contentY > 0, 5000, "the new card's top is brought into view")
        const top = number.mapToItem(flick.contentItem, 0, 0).y
        verify(top >= flick.contentY && top < flick.contentY + flick.height, "the card is in view")

        const watched = ItemsCalled.under(window.contentItem, "keyWatched")
        const save = ItemsCalled.under(window.contentItem, "cardSave")
        verify(!watched.enabled, "with two lines and none chosen nothing can be watched")
        verify(ItemsCalled.under(window.contentItem, "keyNeedsALine").visible)
        verify(!save.enabled)
        verify(!anyCalled(window.contentItem, "cardDelete").visible, "a new button cannot be deleted")
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_0)
        compare(buttons.draftNumber, "20")
        verify(save.enabled)
        buttons.draftLine = "a2"
        tryVerify(() => watched.enabled, 2000, "a chosen line can be watched")
        const line = ItemsCalled.under(window.contentItem, "keyLine")
        verify(line.visible)
        compare(line.displayText, "Home")
        shoot(window, "settings-keycard")

        keyClick(Qt.Key_Escape)
        tryVerify(() => !buttons.editing, 2000, "Escape closes the card")
        verify(window.visible, "and not the window")
        compare(body.section, "rows")
    }

    // A new account's card: empty fields, the fault that says what is missing, a password that goes
    // only to the view model's setter and is forgotten when the view goes, the keyring's note.
    function test_accountCard() {
        around.keyring(AccountsViewModel.Working)
        const window = bodyShown()
        const body = window.body
        around.contributeSection("rows", "telephone", 40, "Buttons", "qrc:/settings-test/contributions/Rows.qml")
        tryVerify(() => body.sectionKeys.indexOf("rows") >= 0, 5000, "the section arrives")
        body.section = "rows"
        accounts.addAccount()
        const name = shownCalled(window.contentItem, "accountName")
        tryVerify(() => name.activeFocus, 5000, "the cursor is in the Name field")
        const fault = ItemsCalled.under(window.contentItem, "accountFault")
        compare(fault.text, "This account needs a username.")
        const save = ItemsCalled.under(window.contentItem, "cardSave")
        verify(!save.enabled)
        const note = ItemsCalled.under(window.contentItem, "secretNote")
        compare(note.text, "It is kept in this computer's keyring, never in a settings file.")
        compare(note.opacity, 0.6)
        around.keyring(AccountsViewModel.Locked)
        compare(note.text, "Your system keyring is locked, so it cannot be saved. Unlock it and try again.")
        compare(note.opacity, 1.0)
        verify(!anyCalled(window.contentItem, "accountTransport").visible, "the server settings are folded")

        ItemsCalled.under(window.contentItem, "accountUsername").forceActiveFocus()
        keyClick(Qt.Key_B)
        compare(accounts.username, "b")
        compare(fault.text, "This account needs a server address.")
        accounts.domain = "127.0.0.1"
        verify(save.enabled)
        const password = ItemsCalled.under(window.contentItem, "accountPassword")
        password.forceActiveFocus()
        keyClick(Qt.Key_S)
        verify(accounts.passwordTyped)
        compare(accounts.password, undefined, "the password cannot be read from the view model")
        ItemsCalled.under(window.contentItem, "serverSettings").clicked()
        tryVerify(() => anyCalled(window.contentItem, "accountTransport").visible, 2000)
        shoot(window, "settings-accountcard")

        body.onScreen = false
        compare(password.text, "", "the field forgets what was typed when the view goes")
        verify(!accounts.passwordTyped)
        body.onScreen = true
        compare(accounts.username, "b", "the rest of the draft stays")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !accounts.editing, 2000, "Escape closes the account's card")
        body.advancedShown = false
    }

    // Escape closes one card at a time, the nearest first: the accounts' editor is closed last.
    function test_escapeOrder() {
        const window = bodyShown()
        const body = window.body
        compare(body.escapeOrder, ["automations", "templates", "models", "taxonomy", "providers", "buttons",
                                   "accounts"])
        accounts.addAccount()
        buttons.addButton()
        verify(body.editingModel() === buttons)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !buttons.editing, 2000)
        verify(accounts.editing, "the account's card is closed last")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !accounts.editing, 2000)
        verify(body.editingModel() === null)
        keyClick(Qt.Key_Escape)
        verify(window.visible)
    }

    // A reveal chooses the section and rings the control once it can be found, scrolled into view.
    function test_reveal() {
        const window = bodyShown()
        const body = window.body
        around.contributeSection("plain", "other", 90, "Plain", "qrc:/settings-test/contributions/Plain.qml")
        tryVerify(() => body.sectionKeys.indexOf("plain") >= 0, 5000, "the section arrives")
        body.reveal("plain", "farDown")
        compare(body.section, "plain")
        tryVerify(() => body.scroller.contentItem.contentY > 1000, 5000, "the control is scrolled to")
        body.section = "appearance"
        compare(body.scroller.contentItem.contentY, 0, "a new section starts at its top")
    }

    // The line of waiting changes shows only while one waits, in the plural form for the count.
    function test_pendingLine() {
        const window = bodyShown()
        const line = anyCalled(window.contentItem, "pendingLine")
        verify(!line.visible)
        around.waiting(1)
        tryVerify(() => line.visible, 2000)
        const words = ItemsCalled.under(line, "pendingText")
        compare(words.text, qsTranslate("SettingsBody", "%n change(s) will apply when your calls end.", "", 1))
        verify(words.text.startsWith("1 "), words.text)
        around.waiting(3)
        verify(words.text.startsWith("3 "), words.text)
        shoot(window, "settings-pending")
        around.waiting(0)
        tryVerify(() => !line.visible, 2000)
    }

    // The note under every secret field follows the keyring, and warns where nothing can be kept.
    function test_secretNote_data() {
        return [
            { tag: "working", state: AccountsViewModel.Working, plain: true,
              words: "It is kept in this computer's keyring, never in a settings file." },
            { tag: "locked", state: AccountsViewModel.Locked, plain: false,
              words: "Your system keyring is locked, so it cannot be saved. Unlock it and try again." },
            { tag: "unavailable", state: AccountsViewModel.Unavailable, plain: false,
              words: "There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time." },
        ]
    }
    function test_secretNote(data) {
        const window = bodyShown()
        around.keyring(data.state)
        compare(window.body.secretNote(), data.words)
        compare(window.body.secretNoteIsPlain(), data.plain)
    }

    // The words of sizes and durations.
    function test_words() {
        const window = bodyShown()
        const body = window.body
        compare(body.sizeLabel(1536), "1.5 GB")
        compare(body.sizeLabel(2048), "2 GB")
        compare(body.sizeLabel(0), "No limit")
        compare(body.logSizeText(0), "empty")
        compare(body.logSizeText(512), "512 bytes")
        compare(body.logSizeText(2048), "2 kB")
        compare(body.logSizeText(1572864), "1.5 MB")
        compare(body.keepForLabel(0), "Always")
        compare(body.keepForLabel(730), qsTranslate("SettingsBody", "%n year(s)", "", 2))
        compare(body.keepForLabel(60), qsTranslate("SettingsBody", "%n month(s)", "", 2))
        compare(body.keepForLabel(45), qsTranslate("SettingsBody", "%n day(s)", "", 45))
        compare(body.codecLabel({ name: "opus", clockRate: 48000, channels: 2 }), "opus · 48 kHz · stereo")
        compare(body.codecLabel({ name: "PCMU", clockRate: 8000, channels: 1 }), "PCMU · 8 kHz")
        compare(body.deviceLabel({ name: "", description: "", present: true }), "System default")
        compare(body.deviceLabel({ name: "hw:1", description: "Headset", present: false }), "Headset (not connected)")
        compare(body.lampColour(ButtonsViewModel.Unknown) === Mark.good, false)
    }

    // Outside words (a section's title, a line's name, a registration problem) are shown as typed:
    // nothing is fetched from the loopback server a rich-text label would ask.
    function test_outsideWordsArePlain_data() {
        return [{ tag: "picture", words: test.picture }, { tag: "bold", words: test.bold }]
    }
    function test_outsideWordsArePlain(data) {
        const before = peer.requests
        around.lines([data.words, "Home " + data.words])
        const window = bodyShown()
        const body = window.body
        body.registrationProblem = data.words
        around.contributeSection("strange", "other", 95, data.words, "qrc:/settings-test/contributions/Plain.qml")
        around.contributeSection("rows", "telephone", 40, "Buttons", "qrc:/settings-test/contributions/Rows.qml")
        tryVerify(() => body.sectionKeys.indexOf("rows") >= 0, 5000, "the section arrives")
        body.section = "rows"
        buttons.addButton()
        buttons.draftNumber = data.words
        buttons.draftTitle = data.words
        buttons.draftLine = "a2"
        buttons.save()
        let title = null
        tryVerify(() => (title = labelShowing(window.contentItem, data.words)) !== null, 5000, "the title is shown")
        compare(title.textFormat, Text.PlainText)
        let detail = null
        const joined = data.words + " · Home " + data.words
        tryVerify(() => (detail = labelShowing(window.contentItem, joined)) !== null, 5000, "the line is named")
        compare(detail.textFormat, Text.PlainText)
        compare(body.rowNote({ enabled: true, state: AccountsViewModel.Failed, label: "a", uri: "b" }), data.words)
        buttons.select(buttons.buttons[0].id)
        const line = shownCalled(window.contentItem, "keyLine")
        compare(line.displayText, "Home " + data.words)
        const number = ItemsCalled.under(window.contentItem, "keyNumber")
        compare(number.text, data.words)
        shoot(window, "settings-outside-words-" + data.tag)
        wait(300)
        compare(peer.requests, before, "nothing was fetched")
        buttons.removeButton(buttons.buttons[0].id)
    }
}
