import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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

    // The pointer rests on the empty foot of the section list first: the software renderer draws the
    // style's hover of whatever lies under it over the window's top left corner.
    function shoot(window, name) {
        mouseMove(window.contentItem, 8, window.contentItem.height - 8)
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

    // Every question the body asks stands inside a narrow window, as wide as the window leaves it.
    function test_theBodysQuestionsFitANarrowWindow_data() {
        return [
            { tag: "restore the dictionaries", dialog: "restoreDictionaries" },
            { tag: "restore the prompts", dialog: "restoreEverything" },
            { tag: "delete a provider", dialog: "providerRemoval" }
        ]
    }

    function test_theBodysQuestionsFitANarrowWindow(data) {
        const window = bodyShown()
        window.width = 360
        tryCompare(window.contentItem, "width", 360)
        const dialog = window.body[data.dialog]
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.width, 360 - 48)
        verify(dialog.x >= 0 && dialog.x + dialog.width <= window.width, "inside the window")
        shoot(window, "settings-question-" + data.dialog)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // Each arrangement card draws its arrangement over its name, the picked one marked in both, in the
    // words the first start uses.
    function test_appearanceCardsDrawTheirArrangements() {
        const window = bodyShown()
        window.body.section = "appearance"
        const page = shownCalled(window.contentItem, "appearancePage")
        const running = settings.runningLayout
        const cards = [[SettingsViewModel.WorkspaceAndPhone, "workspace-and-phone", "Two windows"],
                       [SettingsViewModel.Windows, "windows", "Multiple windows"],
                       [SettingsViewModel.Compact, "compact", "Compact"],
                       [SettingsViewModel.Workspace, "workspace", "One window"],
                       [SettingsViewModel.Bar, "bar", "Edge bar"],
                       [SettingsViewModel.NoWindow, "no-window", "Tray only"]]
        settings.chooseLayout(SettingsViewModel.Compact)
        waitForRendering(window.contentItem)
        for (const [value, word, name] of cards) {
            compare(window.body.layoutWord(value), word)
            const card = ItemsCalled.under(page, "layout-" + value)
            compare(card.height, 108, word)
            const drawing = ItemsCalled.under(card, "layoutDrawing")
            verify(drawing !== null, word + " is drawn")
            compare(drawing.shape, word)
            compare(drawing.height, 62)
            compare(drawing.width, card.availableWidth)
            compare(drawing.picked, value === SettingsViewModel.Compact, word)
            const label = ItemsCalled.under(card, "layoutName")
            compare(label.text, name)
            compare(label.font.bold, value === SettingsViewModel.Compact)
            verify(label.y >= drawing.y + drawing.height, "the name stands under the drawing")
        }
        mouseClick(ItemsCalled.under(page, "layout-" + SettingsViewModel.Bar))
        tryCompare(settings, "layout", SettingsViewModel.Bar, 2000)
        verify(ItemsCalled.under(ItemsCalled.under(page, "layout-" + SettingsViewModel.Bar), "layoutDrawing").picked)
        verify(!ItemsCalled.under(ItemsCalled.under(page, "layout-" + SettingsViewModel.Compact), "layoutDrawing").picked)
        shoot(window, "settings-appearance-cards")
        settings.chooseLayout(running)
    }

    // The window opens beside the phone from Ctrl+, and from the phone's own settings button, on the
    // section asked for; closing it only hides it, so what was chosen stays.
    function test_opensBesideThePhone() {
        // The phone opens where it was left. Moved once it shows, it could be put back where the window
        // manager first put it: the phone takes its place back when the manager reports it shown.
        windows.remember("main", 40, 100, 420, 640)
        const phone = createTemporaryObject(phoneWindow, null)
        verify(phone !== null)
        tryVerify(() => phone.visible && phone.visibility === Window.Windowed, 5000)
        phone.requestActivate()
        tryVerify(() => phone.active, 5000, "the phone has the keyboard")
        tryVerify(() => phone.x === 40 && phone.y === 100 && phone.wanted.x === 40 && phone.wanted.y === 100, 3000)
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
        // The page was scrolled down to Add before the press, so it is the card's own top that is awaited.
        const top = () => number.mapToItem(flick.contentItem, 0, 0).y
        tryVerify(() => top() >= flick.contentY && top() < flick.contentY + flick.height, 5000,
                  "the new card's top is brought into view")
        verify(flick.contentY > 0, "the page is scrolled down to it")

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

    // The shell's own sections, each in the light and the dark theme.
    function test_shellPages_data() {
        const pages = [{ id: "dashboard", page: "dashboardPage" }, { id: "startup", page: "startupPage" },
                       { id: "shortcuts", page: "shortcutsPage" }, { id: "plugins", page: "pluginsPage" },
                       { id: "about", page: "aboutPage" }]
        const rows = []
        for (const each of pages) {
            rows.push({ tag: each.id, id: each.id, page: each.page, dark: false })
            rows.push({ tag: each.id + "-dark", id: each.id, page: each.page, dark: true })
        }
        return rows
    }
    function test_shellPages(data) {
        const window = bodyShown()
        window.Material.theme = data.dark ? Material.Dark : Material.Light
        window.body.section = data.id
        const page = shownCalled(window.contentItem, data.page)
        verify(page.height > 100, "the page is drawn")
        shoot(window, "settings-" + data.id + (data.dark ? "-dark" : ""))
    }

    // A change of language words the shell's pages anew at once, the words made from codes as well,
    // and the way back to English too.
    function test_pagesFollowTheLanguage_data() {
        return [
            { tag: "plugins", page: "pluginsPage",
              words: [["SettingsPlugins", "Modules", "Module"], ["SettingsPlugins", "Running", "Läuft"],
                      ["SettingsPlugins", "Plugin file is gone", "Die Moduldatei fehlt"]] },
            { tag: "shortcuts", page: "shortcutsPage",
              words: [["SettingsBody", "Answer a call", "Anruf annehmen"], ["SettingsShortcuts", "Everywhere", "Überall"],
                      ["SettingsShortcuts", "Keyboard shortcuts", "Tastenkürzel"]] },
            { tag: "startup", page: "startupPage",
              words: [["SettingsStartup", "Autostart", "Automatischer Start"],
                      ["SettingsStartup", "Keep the phone running when the window is closed",
                       "Das Telefon läuft weiter, wenn das Fenster geschlossen wird"]] },
        ]
    }
    function test_pagesFollowTheLanguage(data) {
        settings.resetHotkeys()
        const window = bodyShown()
        const page = pageOf(window, data.tag, data.page)
        for (const row of data.words)
            verify(labelShowing(page, row[1]) !== null, row[1] + " is shown")
        const language = Qt.uiLanguage
        verify(language !== "de")
        around.speak("de", data.words)
        for (const row of data.words)
            tryVerify(() => labelShowing(page, row[2]) !== null, 5000, row[2] + " is shown in its place")
        for (const row of data.words)
            compare(labelShowing(page, row[1]), null, row[1] + " is gone")
        shoot(window, "settings-" + data.tag + "-german")
        around.speak(language, [])
        for (const row of data.words)
            tryVerify(() => labelShowing(page, row[1]) !== null, 5000, row[1] + " is back")
    }

    // A hovered row is marked on itself, and nothing is drawn over the rest of the window.
    function test_aHoveredRowIsMarkedInPlace_data() {
        return [{ tag: "overview", section: "dashboard", row: "stepRow" },
                { tag: "accounts", section: "accounts", row: "accountRow-a1" }]
    }
    function test_aHoveredRowIsMarkedInPlace(data) {
        around.lines(["Home"])
        const window = bodyShown()
        const content = window.contentItem
        window.body.section = data.section
        const row = shownCalled(content, data.row)
        mouseMove(content, 8, content.height - 8)
        waitForRendering(content)
        const before = grabImage(content)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => row.hovered, 5000)
        const at = row.mapToItem(content, 0, 0)
        const changes = () => {
            const after = grabImage(content)
            const found = { inside: 0, outside: 0 }
            for (let y = 1; y < content.height; y += 4) {
                for (let x = 1; x < content.width; x += 4) {
                    if (Qt.colorEqual(before.pixel(x, y), after.pixel(x, y)))
                        continue
                    if (x >= at.x && x < at.x + row.width && y >= at.y && y < at.y + row.height)
                        ++found.inside
                    else
                        ++found.outside
                }
            }
            return found
        }
        let seen = null
        tryVerify(() => (seen = changes()).inside > 0, 5000, "the hovered row is marked")
        compare(seen.outside, 0, "nothing is drawn outside the row")
    }

    // Scrolled into view first: a press outside the window lands nowhere.
    function press(window, item) {
        window.body.scrollTo(item)
        waitForRendering(window.contentItem)
        mouseClick(item)
    }

    function pageOf(window, id, name) {
        window.body.section = id
        const page = shownCalled(window.contentItem, name)
        waitForRendering(window.contentItem)
        return page
    }

    function moduleRow(id) {
        for (const row of plugins.rows) {
            if (row.id === id)
                return row
        }
        return null
    }

    function blockOf(page, id) {
        let tick = null
        tryVerify(() => (tick = ItemsCalled.under(page, "module." + id)) !== null, 5000, id + " has a tick")
        return tick.parent.parent
    }

    function stateShown(page, id) {
        return ItemsCalled.under(blockOf(page, id), "moduleState").text
    }

    // The modules: the telephone, which nothing here needs, goes off and on at its tick and its plug-in
    // tells the switch each time; one nothing needs (the library's real plug-in)
    // goes off without a question and stops offering its recordings, and comes back;
    // one that others need or lean on is asked about first, and a cancelled question changes nothing;
    // a refused start says why until the next change.
    function test_modules() {
        const window = bodyShown()
        const page = pageOf(window, "plugins", "pluginsPage")
        const dialog = window.body.disablingQuestion
        compare(stateShown(page, "tovalin"), "Running")
        compare(moduleHost.telephoneTold, "on ")
        verify(ItemsCalled.under(page, "module.tovalin").enabled, "the telephone's tick can be pressed")
        press(window, ItemsCalled.under(page, "module.tovalin"))
        tryVerify(() => moduleRow("tovalin").state === "off", 5000, "the telephone goes off at once")
        verify(!dialog.opened, "nothing was asked")
        compare(moduleHost.telephoneTold, "on off ")
        tryCompare(ItemsCalled.under(blockOf(page, "tovalin"), "module.tovalin"), "checked", false, 5000)
        compare(stateShown(page, "tovalin"), "Off")
        press(window, ItemsCalled.under(page, "module.tovalin"))
        tryVerify(() => moduleRow("tovalin").state === "running", 5000, "and comes back on")
        compare(moduleHost.telephoneTold, "on off on ")
        compare(stateShown(page, "vanished"), "Plugin file is gone")
        verify(!anyCalled(page, "modulesProblem").visible)

        verify(moduleHost.libraryOffered(), "the library's plug-in offers its recordings")
        press(window, ItemsCalled.under(page, "module.mediastorage"))
        tryVerify(() => moduleRow("mediastorage").state === "off", 5000, "turned off at once")
        verify(!dialog.opened, "nothing was asked")
        verify(!moduleHost.libraryOffered(), "switched off, the plug-in offers nothing")
        tryCompare(ItemsCalled.under(blockOf(page, "mediastorage"), "module.mediastorage"), "checked", false, 5000)
        compare(stateShown(page, "mediastorage"), "Off")
        press(window, ItemsCalled.under(page, "module.mediastorage"))
        tryVerify(() => moduleRow("mediastorage").state === "running", 5000, "and on again")
        verify(moduleHost.libraryOffered(), "and offers its recordings again")

        const asked = [{ id: "capture", going: ["Transcription"], less: [] },
                       { id: "processing", going: [], less: ["Prompter"] }]
        for (const each of asked) {
            const tick = ItemsCalled.under(page, "module." + each.id)
            press(window, tick)
            tryVerify(() => dialog.opened, 5000, "turning off " + each.id + " is asked first")
            verify(tick.checked, "the tick stays on while the question stands")
            compare(JSON.stringify(Array.from(dialog.going)), JSON.stringify(each.going))
            compare(JSON.stringify(Array.from(dialog.doingLess)), JSON.stringify(each.less))
            shoot(window, "settings-plugins-question-" + each.id)
            dialog.reject()
            tryVerify(() => !dialog.visible, 5000)
            verify(ItemsCalled.under(page, "module." + each.id).checked)
            compare(moduleRow(each.id).state, "running", "a cancelled question changes nothing")
        }
        press(window, ItemsCalled.under(page, "module.capture"))
        tryVerify(() => dialog.opened, 5000)
        dialog.accept()
        tryVerify(() => !dialog.visible, 5000, "the question is gone and no longer holds the page")
        tryVerify(() => moduleRow("capture").state === "off" && moduleRow("transcription").state === "off", 5000,
                  "what needs it goes off with it")
        tryCompare(ItemsCalled.under(page, "module.transcription"), "checked", false, 5000)
        press(window, ItemsCalled.under(page, "module.transcription"))
        tryVerify(() => moduleRow("transcription").state === "running" && moduleRow("capture").state === "running",
                  5000, "turning one on brings what it needs: " + moduleRow("transcription").state + " "
                  + moduleRow("capture").state + " " + plugins.problem + " "
                  + ItemsCalled.under(page, "module.transcription").checked)

        press(window, ItemsCalled.under(page, "module.stubborn"))
        tryVerify(() => moduleRow("stubborn").state === "off", 5000)
        press(window, ItemsCalled.under(page, "module.stubborn"))
        const problem = anyCalled(page, "modulesProblem")
        tryVerify(() => problem.visible, 5000, "the refusal is told")
        verify(problem.text.indexOf("it will not start again") >= 0, problem.text)
        compare(ItemsCalled.under(page, "module.stubborn").checked, false, "the tick shows what was stored")
        shoot(window, "settings-plugins-refused")
        press(window, ItemsCalled.under(page, "module.mediastorage"))
        // Off first: the press after this one is awaited as running, as it was before either press.
        tryVerify(() => !problem.visible && moduleRow("mediastorage").state === "off", 5000, "the next change clears it")
        press(window, ItemsCalled.under(page, "module.mediastorage"))
        tryVerify(() => moduleRow("mediastorage").state === "running", 5000)
    }

    // A module of an outside maker is named and described as typed, and nothing is fetched.
    function test_modulesShowOutsideWordsAsTyped() {
        const before = peer.requests
        const window = bodyShown()
        const page = pageOf(window, "plugins", "pluginsPage")
        const block = blockOf(page, "elsewhere")
        const name = ItemsCalled.under(block, "moduleName")
        const note = ItemsCalled.under(block, "moduleNote")
        compare(name.text, test.bold + " " + test.picture)
        compare(note.text, test.bold + " " + test.picture)
        compare(name.textFormat, Text.PlainText)
        compare(note.textFormat, Text.PlainText)
        shoot(window, "settings-plugins-outside-words")
        wait(300)
        compare(peer.requests, before, "nothing was fetched")
    }

    // A chord is pressed on its button: a modifier alone keeps it waiting, a key without one is
    // refused, Escape and a second click clear it, leaving keeps it, and the desktop's answer shows.
    // The chords are taken from the screen's X server, where another client holds one.
    function test_shortcuts() {
        settings.resetHotkeys()
        const window = bodyShown()
        const page = pageOf(window, "shortcuts", "shortcutsPage")
        const block = ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Answer)
        const chord = ItemsCalled.under(block, "chord")
        const everywhere = ItemsCalled.under(block, "everywhere")
        const refusal = anyCalled(block, "refusal")
        const showing = settings.hotkeys.filter(row => row.action === SettingsViewModel.ShowWindow)[0]
        verify(showing.global && showing.sequence !== "")
        verify(!around.rivalCouldTake(showing.sequence), "the phone holds its chord on the desktop")

        press(window, chord)
        tryVerify(() => chord.waiting && chord.activeFocus, 5000)
        verify(settings.capturingKeys, "every shortcut is silenced while the button listens")
        verify(around.rivalCouldTake(showing.sequence), "the desktop has the chord back while the button listens")
        shoot(window, "settings-shortcuts-listening")
        verifyLegible(window, chord)
        compare(chord.text, "Press a key…")
        compare(ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Answer), block, "the blocks are kept")
        keyPress(Qt.Key_Control, Qt.ControlModifier)
        keyRelease(Qt.Key_Control, Qt.NoModifier)
        verify(chord.waiting)
        compare(chord.text, "Press a key…")
        keyClick(Qt.Key_Q)
        verify(chord.waiting, "a key on its own is refused and the button listens on")
        verify(refusal.visible)
        compare(refusal.text, "Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.")
        keyClick(Qt.Key_A, Qt.ControlModifier | Qt.AltModifier)
        tryVerify(() => !chord.waiting, 5000)
        verify(!settings.capturingKeys)
        verify(!around.rivalCouldTake(showing.sequence), "and the phone holds it again")
        const pressed = settings.sequenceFor(Qt.Key_A, Qt.ControlModifier | Qt.AltModifier)
        verify(pressed !== "")
        const bound = settings.hotkeys.filter(row => row.action === SettingsViewModel.Answer)[0]
        compare(bound.sequence, pressed)
        const again = ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Answer)
        verify(ItemsCalled.under(again, "refusal") === null, "the refusal is gone")
        compare(ItemsCalled.under(again, "chord").text, settings.shownSequence(pressed))

        // Two actions on one chord: both say so.
        settings.bindHotkey(SettingsViewModel.Mute, pressed)
        tryVerify(() => ItemsCalled.under(ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Mute), "clash") !== null,
                  5000, "the clash is told")
        verify(ItemsCalled.under(ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Answer), "clash") !== null)
        shoot(window, "settings-shortcuts-clash")

        // Held by another client of the screen while it is to work everywhere.
        const hangUp = () => ItemsCalled.under(page, "hotkey-" + SettingsViewModel.HangUp)
        verify(around.rivalTakes("Ctrl+Alt+H"), "the other client holds the chord")
        settings.bindHotkey(SettingsViewModel.HangUp, "Ctrl+Alt+H")
        settings.setHotkeyGlobal(SettingsViewModel.HangUp, true)
        let grab = null
        tryVerify(() => (grab = ItemsCalled.under(hangUp(), "grab")) !== null && grab.visible, 5000)
        compare(grab.text, "Another application already holds this combination. Choose a different one.")
        shoot(window, "settings-shortcuts-taken")
        press(window, ItemsCalled.under(hangUp(), "everywhere"))
        tryVerify(() => ItemsCalled.under(hangUp(), "grab") === null, 5000, "unticked, the grab line goes")
        // Let go by the other client, the chord is the phone's once it is to work everywhere again.
        around.rivalLetsGo()
        press(window, ItemsCalled.under(hangUp(), "everywhere"))
        tryVerify(() => settings.hotkeys.filter(row => row.action === SettingsViewModel.HangUp)[0].global, 5000)
        compare(ItemsCalled.under(hangUp(), "grab"), null, "the desktop gave it")
        verify(!around.rivalCouldTake("Ctrl+Alt+H"), "the phone holds it")

        // Escape while listening clears it, and Everywhere can no longer be ticked.
        let answer = ItemsCalled.under(ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Answer), "chord")
        press(window, answer)
        tryVerify(() => answer.waiting && answer.activeFocus, 5000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => settings.hotkeys.filter(row => row.action === SettingsViewModel.Answer)[0].sequence === "", 5000)
        verify(window.visible, "Escape went no further")
        const cleared = ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Answer)
        compare(ItemsCalled.under(cleared, "chord").text, "Not set")
        verify(!ItemsCalled.under(cleared, "everywhere").checked)
        verify(!ItemsCalled.under(cleared, "everywhere").enabled)
        verify(!settings.capturingKeys)

        // Leaving the button keeps what it had.
        const mute = ItemsCalled.under(ItemsCalled.under(page, "hotkey-" + SettingsViewModel.Mute), "chord")
        press(window, mute)
        tryVerify(() => mute.waiting && settings.capturingKeys, 5000)
        ItemsCalled.under(page, "restoreHotkeys").forceActiveFocus()
        tryVerify(() => !mute.waiting && !settings.capturingKeys, 5000)
        compare(settings.hotkeys.filter(row => row.action === SettingsViewModel.Mute)[0].sequence, pressed)

        // A window closed while a button listens gives the shortcuts back.
        press(window, mute)
        tryVerify(() => settings.capturingKeys, 5000)
        window.destroy()
        tryVerify(() => !settings.capturingKeys, 5000, "the shortcuts are given back")
        verify(!around.rivalCouldTake(showing.sequence), "and taken from the desktop again")
        settings.resetHotkeys()
    }

    // Restore defaults brings back the default chords and ticks.
    function test_shortcutDefaults() {
        settings.resetHotkeys()
        const defaults = JSON.stringify(settings.hotkeys.map(row => [row.action, row.sequence, row.global]))
        settings.bindHotkey(SettingsViewModel.HoldResume, "Ctrl+Alt+J")
        settings.setHotkeyGlobal(SettingsViewModel.HoldResume, true)
        const window = bodyShown()
        const page = pageOf(window, "shortcuts", "shortcutsPage")
        press(window, ItemsCalled.under(page, "restoreHotkeys"))
        tryCompare(test, "hotkeysNow", defaults, 5000)
    }
    readonly property string hotkeysNow: JSON.stringify(settings.hotkeys.map(row => [row.action, row.sequence, row.global]))

    // Start-up: the second switch waits on the first with its tick kept; the closing sentence follows
    // the tray icon; the links' state is asked again each time the settings come on screen, and the
    // claim goes through xdg-mime; the menu entry is offered only to a phone run from an image.
    function test_startup() {
        settings.setAutostart(false)
        settings.setStartMinimised(true)
        around.entryInstalled(true)
        around.linksOpenWith("browser")
        around.runsFromAnImage(false)
        const window = bodyShown()
        const page = pageOf(window, "startup", "startupPage")
        const autostart = ItemsCalled.under(page, "theWayIn")
        const minimised = anyCalled(page, "startMinimised")
        verify(!minimised.enabled)
        verify(minimised.checked, "the tick is kept while it cannot be changed")
        press(window, autostart)
        tryVerify(() => settings.autostart && minimised.enabled, 5000)
        verify(minimised.checked)

        const sentence = ItemsCalled.under(page, "closeSentence")
        window.body.trayShown = true
        verify(sentence.text.indexOf("the icon in the notification area brings the window back") >= 0, sentence.text)
        window.body.trayShown = false
        verify(sentence.text.indexOf("waits minimised in the task bar") >= 0, sentence.text)

        const links = ItemsCalled.under(page, "callLinks")
        verify(links.visible)
        const state = ItemsCalled.under(page, "linksState")
        compare(state.text, "Telephone numbers on web pages open with browser.desktop.")
        const claim = ItemsCalled.under(page, "claimLinks")
        verify(claim.enabled)
        verify(!anyCalled(page, "applicationsMenu").visible, "a packaged phone has no menu entry to decide")
        shoot(window, "settings-startup-links")

        around.linksOpenWith("another")
        window.body.onScreen = false
        window.body.onScreen = true
        tryCompare(state, "text", "Telephone numbers on web pages open with another.desktop.", 5000)
        press(window, claim)
        tryCompare(state, "text", "This phone opens tel:, callto: and sip: links.", 20000)
        verify(!claim.enabled)

        around.runsFromAnImage(true)
        tryVerify(() => anyCalled(page, "applicationsMenu").visible, 5000)
        around.entryInstalled(false)
        settings.refreshLinks()
        tryVerify(() => !links.visible, 5000, "without the phone's entry the desktop cannot be asked")
        shoot(window, "settings-startup-image")
        around.runsFromAnImage(false)
        settings.setAutostart(false)
    }

    // About: each update state has its sentence and its buttons; the country picker shows "Not
    // specified" for no country and follows a chosen one.
    function test_aboutUpdates_data() {
        return [
            { tag: "unconfigured", state: 0, self: false, pkg: "", notes: "", got: 0, of: 0, complaint: "",
              words: "This build has no update address, so it never asks. The builds published on the website have one.",
              check: false, tick: false, shown: [] },
            { tag: "available, self-replacing", state: 4, self: true, pkg: "", notes: "https://example.org/notes",
              got: 0, of: 0, complaint: "",
              words: "Version 9.1 is available. Nothing is downloaded until you ask.", check: true, tick: true,
              shown: ["fetchUpdate", "updateNotes"] },
            { tag: "available, packaged, no package", state: 4, self: false, pkg: "", notes: "", got: 0, of: 0,
              complaint: "",
              words: "Version 9.1 is available. This copy was installed by a package, so the new one is installed the same way.",
              check: true, tick: true, shown: [] },
            { tag: "available, packaged", state: 4, self: false, pkg: "https://example.org/p.deb", notes: "", got: 0,
              of: 0, complaint: "",
              words: "Version 9.1 is available. This copy was installed by a package, so the new one is installed the same way.",
              check: true, tick: true, shown: ["getPackage"] },
            { tag: "downloading, size unknown", state: 5, self: true, pkg: "", notes: "", got: 10, of: 0, complaint: "",
              words: "Downloading version 9.1…", check: false, tick: true, shown: ["updateProgress"] },
            { tag: "ready", state: 6, self: true, pkg: "", notes: "", got: 0, of: 0, complaint: "",
              words: "Version 9.1 is ready. The phone will close and start again.", check: true, tick: true,
              shown: ["installUpdate"] },
            { tag: "failed", state: 7, self: true, pkg: "", notes: "", got: 0, of: 0, complaint: test.bold,
              words: "No update server answered.", check: true, tick: true, shown: ["updateComplaint", "updateAdvice"] },
        ]
    }
    function test_aboutUpdates(data) {
        about.chooseCountry("")
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        around.update(data.state, "9.1", data.self, data.pkg, data.notes, data.got, data.of, data.complaint)
        compare(ItemsCalled.under(page, "updateSentence").text, data.words)
        compare(anyCalled(page, "checkUpdates").enabled, data.check)
        compare(anyCalled(page, "updatesTick").enabled, data.tick)
        for (const name of ["fetchUpdate", "getPackage", "installUpdate", "updateNotes", "updateProgress",
                            "updateComplaint", "updateAdvice"])
            compare(anyCalled(page, name).visible, data.shown.indexOf(name) >= 0, name)
        if (data.shown.indexOf("updateProgress") >= 0)
            verify(anyCalled(page, "updateProgress").indeterminate)
        if (data.complaint !== "") {
            compare(anyCalled(page, "updateComplaint").text, data.complaint)
            compare(anyCalled(page, "updateComplaint").textFormat, Text.PlainText)
            about.chooseCountry("DE")
            verify(!anyCalled(page, "updateAdvice").visible, "no advice once a country is chosen")
            about.chooseCountry("")
        }
        window.body.scrollTo(ItemsCalled.under(page, "updateSentence"))
        shoot(window, "settings-about-" + data.tag.replace(/[ ,]+/g, "-"))
        around.update(0, "", false, "", "", 0, 0, "")
    }

    function test_aboutCountry() {
        about.chooseCountry("")
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        const picker = ItemsCalled.under(page, "country")
        compare(picker.displayText, "Not specified")
        compare(picker.currentIndex, 0)
        about.chooseCountry("DE")
        tryVerify(() => picker.currentIndex > 0 && picker.model[picker.currentIndex].code === "DE", 5000)
        compare(picker.displayText, picker.model[picker.currentIndex].name)
        // The names read again in another language: the picker stays on the same country.
        const english = picker.displayText
        about.speak("de")
        tryVerify(() => picker.model[picker.currentIndex].code === "DE" && picker.displayText !== english, 5000,
                  "the same country, named anew")
        compare(picker.displayText, picker.model[picker.currentIndex].name)
        about.speak("en")
        tryVerify(() => picker.displayText === english, 5000)
        about.chooseCountry("")
        tryCompare(picker, "currentIndex", 0, 5000)
        verify(ItemsCalled.under(page, "version").text.startsWith("Version "))
    }

    // About's reporting and feedback: the developer's button of a build from source and what the
    // report met; a message of spaces is not sent, a delivered one empties subject and message, a
    // failed one keeps every word; outside words sent back are shown as typed.
    function test_aboutFeedback() {
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        const report = anyCalled(page, "sendReport")
        verify(report.visible && report.enabled)
        compare(report.text, "Send telemetry now")
        compare(report.width, page.width, "every button of the page is as wide as the page")
        const asked = around.reportsAsked()
        window.body.scrollTo(report)
        waitForRendering(window.contentItem)
        mouseClick(report)
        compare(around.reportsAsked(), asked + 1)
        around.reportEnds(true, "telemetry.example.org")
        tryVerify(() => anyCalled(page, "reportOutcome").visible, 3000)
        verify(anyCalled(page, "reportOutcome").text.indexOf("telemetry.example.org") >= 0)

        const subject = anyCalled(page, "feedbackBox")
        const message = anyCalled(page, "feedbackMessage")
        const send = anyCalled(page, "sendFeedback")
        const attach = anyCalled(page, "attachLog")
        verify(attach.visible && !attach.checked, "the log can go along, unticked at first")
        verify(anyCalled(page, "attachments").text !== "")
        subject.text = test.bold
        message.text = "   "
        verify(!send.enabled, "a message of spaces is not sent")
        message.text = test.picture
        anyCalled(page, "feedbackName").text = "Ada"
        anyCalled(page, "feedbackAddress").text = "ada@example.org"
        verify(send.enabled)
        window.body.scrollTo(send)
        waitForRendering(window.contentItem)
        mouseClick(attach)
        mouseClick(send)
        tryVerify(() => !send.enabled && send.text === "Sending…", 3000, "the form waits while it goes")
        const sent = around.lastFeedback()
        compare(sent.subject, test.bold)
        compare(sent.message, test.picture)
        compare(sent.email, "ada@example.org")
        verify(sent.attach)

        around.feedbackArrives(false)
        tryVerify(() => anyCalled(page, "feedbackOutcome").visible, 3000)
        compare(message.text, test.picture, "a failure keeps the words")
        compare(subject.text, test.bold)
        verify(Qt.colorEqual(anyCalled(page, "feedbackOutcome").color, Ink.bad(Material.theme)))
        window.body.scrollTo(send)
        shoot(window, "settings-about-feedback-failed")
        compare(peer.requests, 0, "nothing fetched")

        mouseClick(send)
        tryVerify(() => !send.enabled, 3000)
        around.feedbackArrives(true)
        tryCompare(message, "text", "", 3000)
        compare(subject.text, "")
        compare(anyCalled(page, "feedbackName").text, "Ada", "name and address stay")
        verify(Qt.colorEqual(anyCalled(page, "feedbackOutcome").color, Ink.good(Material.theme)))
        shoot(window, "settings-about-feedback-sent")
    }

    // A packaged build shows neither the developer's button nor what a report met; the form stays.
    function test_aboutOnAPackagedBuild() {
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        verify(anyCalled(page, "sendReport").visible, "a build from source has the button")
        around.packaged(true)
        tryVerify(() => !anyCalled(page, "sendReport").visible, 5000, "a packaged one has not")
        compare(telemetry.reportOutcome, "Accepted by telemetry.example.org")
        verify(!anyCalled(page, "reportOutcome").visible, "nor the outcome")
        verify(anyCalled(page, "feedbackBox").visible, "the feedback form stays")
        compare(anyCalled(page, "sendFeedback").width, page.width, "Send is as wide as the page")
        window.body.scrollTo(anyCalled(page, "feedbackBox"))
        shoot(window, "settings-about-packaged")
        around.packaged(false)
        tryVerify(() => anyCalled(page, "sendReport").visible, 5000)
    }

    // The overview: steps with lamps that follow their settings, the counts and the bar, a line that
    // opens and closes, and Go there leading to the control on its page.
    function test_overview() {
        settings.setAutostart(false)
        // A build with an update address, whose step stands.
        around.update(1, "", false, "", "", 0, 0, "")
        const window = bodyShown()
        const page = pageOf(window, "dashboard", "dashboardPage")
        const overview = page.overview
        verify(overview.stepCount > 0)
        const autostart = ItemsCalled.under(page, "step-application.autostart")
        const lamp = ItemsCalled.under(autostart, "lamp")
        verify(Qt.colorEqual(lamp.color, Mark.bad), "a step not done is red")
        const before = overview.greenCount
        settings.setAutostart(true)
        tryVerify(() => Qt.colorEqual(lamp.color, Mark.good), 5000, "and green once done")
        compare(overview.greenCount, before + 1)
        compare(ItemsCalled.under(page, "doneCount").text, qsTr("%n done", "", before + 1))
        const red = overview.stepCount - overview.greenCount
        verify(ItemsCalled.under(page, "toGoCount").text.startsWith(String(red) + " "))
        compare(ItemsCalled.under(page, "overviewSentence").text,
                "Press a line to read what it is for and to open where it is set.")

        page.toggle("calls.account")
        page.toggle("application.autostart")
        waitForRendering(window.contentItem)
        shoot(window, "settings-dashboard-open")
        page.opened = []

        // Two lines open at once; pressing one again closes it.
        press(window, ItemsCalled.under(autostart, "stepRow"))
        const updatesStep = ItemsCalled.under(page, "step-application.updates")
        press(window, ItemsCalled.under(updatesStep, "stepRow"))
        tryVerify(() => ItemsCalled.under(autostart, "why") !== null && ItemsCalled.under(updatesStep, "why") !== null,
                  5000, "both lines are open")
        compare(page.opened, ["application.autostart", "application.updates"])
        press(window, ItemsCalled.under(updatesStep, "stepRow"))
        compare(page.opened, ["application.autostart"])

        press(window, ItemsCalled.under(autostart, "goThere"))
        compare(window.body.section, "startup")
        shownCalled(window.contentItem, "startupPage")
        settings.setAutostart(false)
        around.update(0, "", false, "", "", 0, 0, "")
    }

    // A build with no update address never looks for a new version: keeping it up to date is no step
    // of setting it up, neither done nor to go. With an address the step stands, lit by the tick.
    function test_overviewCountsUpdatesOnlyWhereTheBuildLooksForThem() {
        const window = bodyShown()
        const page = pageOf(window, "dashboard", "dashboardPage")
        const overview = page.overview
        verify(settings.automaticUpdates, "the tick stands as it came")
        around.update(0, "", false, "", "", 0, 0, "")
        tryVerify(() => ItemsCalled.under(page, "step-application.updates") === null, 5000,
                  "no step in a build that never looks")
        const steps = overview.stepCount
        const done = overview.greenCount
        window.body.scrollTo(ItemsCalled.under(page, "step-application.autostart"))
        shoot(window, "settings-dashboard-without-updates")
        around.update(1, "", false, "", "", 0, 0, "")
        tryVerify(() => ItemsCalled.under(page, "step-application.updates") !== null, 5000, "the step with an address")
        compare(overview.stepCount, steps + 1)
        compare(overview.greenCount, done + 1)
        const lamp = ItemsCalled.under(ItemsCalled.under(page, "step-application.updates"), "lamp")
        verify(Qt.colorEqual(lamp.color, Mark.good))
        around.update(0, "", false, "", "", 0, 0, "")
        tryVerify(() => ItemsCalled.under(page, "step-application.updates") === null, 5000)
        compare(overview.stepCount, steps)
    }

    // A module switched off stands as one offer that counts nowhere; switched on, its steps return.
    // (A change of the sections builds the pages again, so the page is looked for afresh.)
    function test_overviewOffersAModuleSwitchedOff() {
        around.contributeSection("capture", "processing", 10, "Capture", "qrc:/settings-test/contributions/Plain.qml")
        const window = bodyShown()
        const dashboard = () => ItemsCalled.under(window.contentItem, "dashboardPage")
        pageOf(window, "dashboard", "dashboardPage")
        tryVerify(() => dashboard() !== null && ItemsCalled.under(dashboard(), "step-capture.on") !== null, 5000,
                  "the capture steps stand")
        const counted = dashboard().overview.stepCount
        around.withdraw()
        plugins.setEnabled("capture", false)
        tryVerify(() => moduleRow("capture").state === "off", 5000)
        let offer = null
        tryVerify(() => dashboard() !== null && (offer = ItemsCalled.under(dashboard(), "step-capture.module")) !== null,
                  5000, "the offer stands")
        compare(dashboard().overview.stepCount, counted - 2, "the offer counts towards neither total")
        verify(ItemsCalled.under(dashboard(), "step-capture.on") === null)
        verify(!ItemsCalled.under(offer, "lamp").shown)
        compare(ItemsCalled.under(offer, "stepTitle").text, "Turn on Capture")
        press(window, ItemsCalled.under(offer, "stepRow"))
        shoot(window, "settings-dashboard-offer")
        press(window, ItemsCalled.under(offer, "goThere"))
        compare(window.body.section, "plugins")
        plugins.setEnabled("capture", true)
        tryVerify(() => moduleRow("capture").state === "running", 5000)
        window.body.section = "dashboard"
        tryVerify(() => dashboard() !== null && ItemsCalled.under(dashboard(), "step-capture.module") === null, 5000,
                  "the offer goes")
    }

    // An open line's Go there, once it stands.
    function goThere(step, code) {
        let found = null
        tryVerify(() => step(code) !== null && (found = ItemsCalled.under(step(code), "goThere")) !== null
                        && found.visible, 5000, "Go there stands on " + code)
        return found
    }

    // The overview follows the windows and the deeds: without the recordings window the steps taken
    // there and the whole library group are left out; the prompter's first step leads to its section,
    // or to the start button of its window while that window is offered; with every step done nothing
    // is said to be waiting.
    function test_overviewFollowsTheWindowsAndTheDeeds() {
        around.contributeSection("capture", "processing", 10, "Capture", "qrc:/settings-test/contributions/Plain.qml")
        around.contributeSection("realtime", "processing", 11, "Prompter", "qrc:/settings-test/contributions/Plain.qml")
        const window = bodyShown()
        const dashboard = () => ItemsCalled.under(window.contentItem, "dashboardPage")
        const step = code => dashboard() === null ? null : ItemsCalled.under(dashboard(), "step-" + code)
        pageOf(window, "dashboard", "dashboardPage")
        tryVerify(() => step("capture.on") !== null && step("prompter.first") !== null, 5000, "the groups stand")
        compare(uiRegistry.windows.indexOf("recordings"), -1)
        for (const code of ["capture.named", "transcription.first", "processing.first", "library",
                            "library.search", "library.export.recording", "library.export.summary"])
            verify(step(code) === null, code + " needs the recordings window")
        const asked = []
        const ask = (id, control) => asked.push(id + "/" + control)
        window.body.windowRequested.connect(ask)
        around.contributeWindow("recordings", "Recordings")
        around.contributeWindow("prompter", "Prompter")
        tryVerify(() => step("capture.named") !== null && step("library.search") !== null, 5000,
                  "the recordings window brings its steps")
        verify(step("library") !== null, "and the library group")
        // (Pressing the line and Go there with the pointer is the overview's own test.)
        dashboard().toggle("prompter.first")
        goThere(step, "prompter.first").clicked()
        compare(asked, ["prompter/prompterStart"])
        compare(window.body.section, "dashboard")
        window.body.windowRequested.disconnect(ask)

        // Without the prompter's window its first step is taken on its section.
        around.withdraw()
        around.contributeSection("realtime", "processing", 11, "Prompter", "qrc:/settings-test/contributions/Plain.qml")
        tryVerify(() => step("library") === null && step("capture.on") === null && step("prompter.first") !== null,
                  5000)
        if (!dashboard().isOpen("prompter.first"))
            dashboard().toggle("prompter.first")
        goThere(step, "prompter.first").clicked()
        compare(window.body.section, "realtime")
        window.body.section = "dashboard"
        around.withdraw()
        tryVerify(() => dashboard() !== null && step("prompter.first") === null, 5000)

        // Every step done: the settings' steps set, the deeds noted.
        const updates = settings.automaticUpdates
        const mode = telemetry.mode
        around.lines(["Office"])
        settings.setAutostart(true)
        settings.setAutomaticUpdates(true)
        telemetry.chooseMode("extended")
        const overview = dashboard().overview
        for (const row of overview.rows) {
            if (overview.counts(row) && !overview.lit(row.code))
                deeds.note(row.code)
        }
        tryVerify(() => overview.stepCount > 0 && overview.greenCount === overview.stepCount, 5000, "every lamp is green")
        compare(ItemsCalled.under(dashboard(), "toGoCount").text, qsTr("%n to go", "", 0))
        compare(ItemsCalled.under(dashboard(), "overviewSentence").text,
                "Everything is set up. Nothing here is waiting on you.")
        const bar = ItemsCalled.under(dashboard(), "doneBar")
        tryVerify(() => bar.width === bar.parent.width, 5000, "the bar is full")
        window.body.scrollTo(ItemsCalled.under(dashboard(), "doneCount"))
        shoot(window, "settings-dashboard-all-done")

        // A setting turned off turns its lamp red again; a deed stays green.
        settings.setAutostart(false)
        around.lines([])
        tryVerify(() => !overview.lit("application.autostart") && !overview.lit("calls.account"), 5000)
        verify(overview.lit("calls.outgoing"), "a deed stays done")
        compare(overview.greenCount, overview.stepCount - 2)
        settings.setAutomaticUpdates(updates)
        telemetry.chooseMode(mode)
    }

    Component {
        id: cardFoot
        ApplicationWindow {
            property alias foot: foot
            width: 420
            height: 80
            visible: true
            CardButtons {
                id: foot
                x: 10
                y: 10
                width: 400
            }
        }
    }

    // Relative luminance and contrast of two opaque colours.
    function luminance(colour) {
        const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b)
    }
    function contrast(a, b) {
        const one = luminance(a) + 0.05
        const two = luminance(b) + 0.05
        return Math.max(one, two) / Math.min(one, two)
    }
    function over(top, under) {
        return Qt.rgba(top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
                       top.b * top.a + under.b * (1 - top.a), 1)
    }

    // The card's buttons have a face of their own under the software renderer as well, in either
    // theme and either state, and their words read on it.
    function test_cardButtonsAreLegible_data() {
        const rows = []
        for (const dark of [false, true]) {
            for (const canSave of [false, true])
                rows.push({ tag: (dark ? "dark" : "light") + (canSave ? ", can save" : ", cannot save"), dark: dark,
                            canSave: canSave })
        }
        return rows
    }
    function test_cardButtonsAreLegible(data) {
        const window = createTemporaryObject(cardFoot, null)
        window.Material.theme = data.dark ? Material.Dark : Material.Light
        window.Material.accent = Material.Teal
        window.foot.canSave = data.canSave
        tryVerify(() => window.visible, 5000)
        waitForRendering(window.contentItem)
        shoot(window, "card-buttons-" + data.tag.replace(/[ ,]+/g, "-"))
        for (const name of ["cardSave", "cardCancel", "cardDelete"])
            verifyLegible(window, ItemsCalled.under(window.foot, name))
    }

    // The button's face stands apart from the page beside it as drawn, and its words read on it.
    function verifyLegible(window, button) {
        const picture = grabImage(window.contentItem)
        const face = button.background
        const beside = face.mapToItem(window.contentItem, -3, face.height / 2)
        const page = picture.pixel(beside.x, beside.y)
        const corner = face.mapToItem(window.contentItem, 4, face.height / 2)
        verify(!Qt.colorEqual(picture.pixel(corner.x, corner.y), page), button.objectName + " has a face of its own")
        const ground = over(face.color, page)
        const words = over(button.contentItem.color, ground)
        // The style's own accent face carries white at 3.7:1, as large lettering; a disabled one only
        // has to be told apart from the page.
        const least = button.enabled ? 3 : 1.8
        verify(contrast(words, ground) >= least,
               button.objectName + " reads at " + contrast(words, ground).toFixed(2))
    }
}
