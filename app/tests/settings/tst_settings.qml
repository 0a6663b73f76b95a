import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The settings as the program builds them: the window beside the phone, its body with the sections
// the registry holds, its cards and their buttons, over the real view models.
SettingsCase {
    name: "Settings"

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
        frames.waitForNext(window.contentItem)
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
        frames.waitForNext(window.contentItem)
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

    Component {
        id: phoneWindow
        Main {}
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
        tryCompare(window, "x", phone.x + phone.width + desktop.frameAcross(), 3000)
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
        frames.waitForNext(window.contentItem)
        body.scrollTo(add)
        frames.waitForNext(window.contentItem)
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
        // Under the password it speaks of, above the server address.
        const passwordBox = ItemsCalled.under(window.contentItem, "accountPassword")
        const domainBox = ItemsCalled.under(window.contentItem, "accountDomain")
        frames.waitForNext(window.contentItem)
        const noteAt = note.mapToItem(null, 0, 0)
        const passwordAt = passwordBox.mapToItem(null, 0, 0)
        compare(noteAt.x, passwordAt.x)
        verify(noteAt.y >= passwordAt.y + passwordBox.height, "under the password")
        verify(noteAt.y + note.height <= domainBox.mapToItem(null, 0, 0).y, "above the server address")
        verify(domainBox.mapToItem(null, 0, 0).y - (noteAt.y + note.height) < 32,
               "nothing stands empty between the note and the server address")
        verify(note.lineCount <= 3, "the note is read at the password's width, not a word a line")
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

    // A button standing at the window's foot takes a press at every row of it: nothing the style
    // keeps there unseen (a scroll view's horizontal bar) takes the presses first.
    function test_theButtonAtTheFootTakesAPressAtEveryRow() {
        around.keyring(AccountsViewModel.Working)
        const window = bodyShown()
        const body = window.body
        around.contributeSection("rows", "telephone", 40, "Buttons", "qrc:/settings-test/contributions/Rows.qml")
        tryVerify(() => body.sectionKeys.indexOf("rows") >= 0, 5000, "the section arrives")
        body.section = "rows"
        const flick = ItemsCalled.under(window.contentItem, "settingsScroller").contentItem
        // A new card for every row, scrolled so that its Cancel's lowest row is the window's lowest.
        // The page brings a new card's first field into view by itself, a moment after it opens: the
        // scroll is asked for again until the button has stood still for a few frames.
        const cancelAtTheFoot = () => {
            accounts.addAccount()
            const cancel = shownCalled(window.contentItem, "cardCancel")
            let still = 0
            let last = -1
            for (let turn = 0; turn < 100 && still < 3; ++turn) {
                flick.contentY = cancel.mapToItem(flick.contentItem, 0, cancel.height).y - flick.height
                frames.waitForNext(window.contentItem)
                const now = cancel.mapToItem(window.contentItem, 0, 0).y
                still = now === last ? still + 1 : 0
                last = now
            }
            return cancel
        }
        const first = cancelAtTheFoot()
        const rows = first.height
        verify(first.mapToItem(window.contentItem, 0, rows).y > window.contentItem.height - 2, "it stands at the foot")
        shoot(window, "settings-button-at-the-foot")
        accounts.cancelEdit()
        for (let row = 0; row < rows; ++row) {
            const cancel = cancelAtTheFoot()
            const top = cancel.mapToItem(window.contentItem, 0, 0)
            mouseClick(window.contentItem, top.x + cancel.width / 2, top.y + row)
            tryVerify(() => !accounts.editing, 1000, "a press at row " + row + " of Cancel closes the card")
        }
        accounts.cancelEdit()
    }

    // A number in the server settings keeps its name once filled, above it and clear of it, as the
    // picker beside it does.
    function test_accountNumbersKeepTheirNames_data() {
        return [
            { tag: "port", field: "accountPort", property: "port", value: 5070, name: "Port" },
            { tag: "expiry", field: "accountExpiry", property: "expirySeconds", value: 600, name: "Re-register, seconds" },
        ]
    }
    function test_accountNumbersKeepTheirNames(data) {
        const window = bodyShown()
        const body = window.body
        around.contributeSection("rows", "telephone", 40, "Buttons", "qrc:/settings-test/contributions/Rows.qml")
        tryVerify(() => body.sectionKeys.indexOf("rows") >= 0, 5000, "the section arrives")
        body.section = "rows"
        accounts.addAccount()
        body.advancedShown = true
        accounts[data.property] = data.value
        const field = shownCalled(window.contentItem, data.field)
        tryCompare(field, "text", String(data.value))
        const name = ItemsCalled.under(field, "name")
        verify(name !== null && name.visible, "the filled field shows its name")
        compare(name.text, data.name)
        shoot(window, "settings-account-" + data.tag + "-filled")
        tryVerify(() => !name.truncated, 2000, "the whole name stands in " + name.width + " px")
        verify(name.y >= 0 && name.y + name.height <= field.topPadding, "the name stands above the number, inside the field")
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
        frames.waitForNext(window.contentItem)
        shoot(window, "card-buttons-" + data.tag.replace(/[ ,]+/g, "-"))
        for (const name of ["cardSave", "cardCancel", "cardDelete"])
            verifyLegible(window, ItemsCalled.under(window.foot, name))
    }
}
