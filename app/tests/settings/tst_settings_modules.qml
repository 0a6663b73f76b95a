import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The settings' pages of the modules, the shortcuts and the start-up, over the real view models.
SettingsCase {
    id: test
    name: "SettingsModules"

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
}
