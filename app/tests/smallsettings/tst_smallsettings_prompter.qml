import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The prompter settings section in the settings body over the program's own settings wiring.
SmallSettingsCase {
    name: "SmallSettingsPrompter"

    // The switch, the text sizes stored once on release, the repeated line's size shown with its tick,
    // and the ceilings read as amounts.
    function test_prompter_settings() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const allow = shownCalled(section, "theWayIn")
        const was = settings.prompterOffered
        // Each switch is pressed once the store has answered the press before: its word on an older
        // choice, arriving later, would turn the switch back under the next press.
        mouseClick(reach(window, allow))
        tryVerify(() => settings.prompterOffered === !was, 2000)
        around.settle()
        mouseClick(allow)
        tryVerify(() => settings.prompterOffered === was, 2000)
        around.settle()

        const slider = reach(window, shownCalled(section, "columnTextSlider"))
        const before = settings.prompterColumnText
        compare(shownCalled(section, "columnTextSize").text, "Transcript and suggestions: " + before + " pixels")
        const handle = slider.handle
        const from = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
        const target = slider.leftPadding + slider.availableWidth * (30 - slider.from) / (slider.to - slider.from)
        mousePress(slider, from.x, from.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(slider, from.x + (target - from.x) * step / 10, from.y)
        compare(settings.prompterColumnText, before, "nothing stored while dragging")
        mouseRelease(slider, target, from.y)
        tryVerify(() => settings.prompterColumnText !== before, 2000)
        around.settle()
        verify(Math.abs(settings.prompterColumnText - 30) <= 1, settings.prompterColumnText)
        compare(settings.prompterColumnText, Math.round(settings.prompterColumnText))

        const repeat = shownCalled(section, "repeatTheLast")
        if (!settings.prompterRepeatsTheLast) {
            mouseClick(reach(window, repeat))
            tryVerify(() => settings.prompterRepeatsTheLast, 2000)
            around.settle()
        }
        const size = settings.prompterRepeatText
        verify(shownCalled(section, "repeatTextSize").visible)
        mouseClick(reach(window, repeat))
        tryVerify(() => !settings.prompterRepeatsTheLast, 2000)
        around.settle()
        verify(!anyCalled(section, "repeatTextSize").visible && !anyCalled(section, "repeatTextSlider").visible)
        mouseClick(repeat)
        tryVerify(() => settings.prompterRepeatsTheLast, 2000)
        compare(shownCalled(section, "repeatTextSize").text, "The repeated line: " + size + " pixels")
        shoot(window, "settings-prompter")

        const ceiling = reach(window, anyCalled(shownCalled(section, "recogniserCeiling"), "recogniserCeilingField"))
        typeInto(ceiling, "12.50")
        tryCompare(settings, "realtimeRecogniserCeiling", "12.5")
        tryCompare(ceiling, "text", "12.5")
        // Nothing above 0 is no ceiling to keep: the one there stays, and only emptying removes it.
        for (const none of ["0", "-3"]) {
            typeInto(ceiling, none)
            compare(settings.realtimeRecogniserCeiling, "12.5", none + " is refused")
        }
        typeInto(ceiling, "")
        tryCompare(settings, "realtimeRecogniserCeiling", "", 2000, "empty is no ceiling")
        const model = reach(window, anyCalled(shownCalled(section, "modelCeiling"), "modelCeilingField"))
        typeInto(model, "40")
        tryCompare(settings, "realtimeModelCeiling", "40")
        typeInto(model, "")
        tryCompare(settings, "realtimeModelCeiling", "")
    }

    // The ceilings are read in the interface language when the field is left, and what cannot be read
    // is refused in words, the ceiling standing as it was: never a ceiling silently taken away.
    function test_prompter_ceilings_in_the_interface_language_data() {
        return [
            { tag: "German decimal comma", language: "de", field: "recogniserCeiling", typed: "12,5", micros: 12500000, shows: "12.5" },
            { tag: "a point under German", language: "de", field: "modelCeiling", typed: "7.25", micros: 7250000, shows: "7.25" },
            { tag: "English thousands", language: "en", field: "recogniserCeiling", typed: "1,000", micros: 1000000000, shows: "1000" },
            { tag: "words", language: "en", field: "modelCeiling", typed: "twelve", refused: true },
            { tag: "nothing above 0", language: "de", field: "recogniserCeiling", typed: "0", refused: true },
            { tag: "empty is no ceiling", language: "de", field: "modelCeiling", typed: "", micros: 0, shows: "" }
        ]
    }

    function test_prompter_ceilings_in_the_interface_language(data) {
        // A ceiling that stands before, so that a refusal can be seen to keep it.
        settings.setRealtimeRecogniserCeiling("20")
        settings.setRealtimeModelCeiling("20")
        tryVerify(() => around.storedCeilings().recogniser === 20000000 && around.storedCeilings().model === 20000000,
                  5000, "the ceilings stand")
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        Qt.uiLanguage = data.language
        const limit = reach(window, shownCalled(section, data.field))
        const field = anyCalled(limit, data.field + "Field")
        const refusal = anyCalled(limit, data.field + "Refusal")
        for (let time = 0; time < 2; ++time) {
            typeInto(field, data.typed)
            const stored = around.storedCeilings()
            const micros = data.field === "recogniserCeiling" ? stored.recogniser : stored.model
            compare(refusal.visible, data.refused === true, "refused the " + (time + 1) + ". time")
            if (data.refused) {
                compare(micros, 20000000, "the ceiling stays")
                compare(field.text, data.typed, "what was typed stays to be mended")
                verify(refusal.text.indexOf(data.typed) >= 0)
                verify(Qt.colorEqual(refusal.color, Ink.bad(refusal.Material.theme)))
            } else {
                tryVerify(() => {
                    const now = around.storedCeilings()
                    return (data.field === "recogniserCeiling" ? now.recogniser : now.model) === data.micros
                }, 5000, "stored")
                compare(field.text, data.shows)
            }
        }
        if (data.refused)
            shoot(window, "settings-prompter-ceiling-refused")
        Qt.uiLanguage = "en"
        settings.setRealtimeRecogniserCeiling("")
        settings.setRealtimeModelCeiling("")
    }

    // One row per live prompt in the stored order: the ends cannot move further, a switched-off one
    // is dimmed and marked, a move reorders at once, and pressing a row opens it for editing and
    // pressing it again closes it.
    function test_prompter_assistants() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const rows = templates.realtimeRows
        verify(rows.length >= 2)
        const first = shownCalled(section, "assistant-" + rows[0].id)
        const last = shownCalled(section, "assistant-" + rows[rows.length - 1].id)
        compare(anyCalled(first, "assistantName").text, rows[0].name)
        compare(anyCalled(first, "assistantKind").text, rows[0].kindLabel + " · " + rows[0].shapeLabel)
        verify(!anyCalled(first, "moveUp").enabled && anyCalled(first, "moveDown").enabled)
        verify(anyCalled(last, "moveUp").enabled && !anyCalled(last, "moveDown").enabled)
        verify(anyCalled(last, "offMark").visible, "a switched-off assistant says so")
        compare(anyCalled(last, "offMark").text, "off")
        compare(anyCalled(last, "assistantName").opacity, 0.5)
        verify(!anyCalled(first, "offMark").visible)
        verify(!anyCalled(section, "addAtTheFoot").visible, "a short list has one Add")
        shoot(window, "settings-prompter-assistants")

        const firstId = rows[0].id
        const secondId = rows[1].id
        mouseClick(reach(window, anyCalled(first, "moveDown")))
        tryVerify(() => templates.realtimeRows[0].id === secondId && templates.realtimeRows[1].id === firstId, 2000,
                  "the order changes at once")

        const row = shownCalled(section, "assistant-" + firstId)
        mouseClick(reach(window, row), 40, row.height / 2)
        verify(templates.editing)
        compare(templates.editingId, firstId)
        tryVerify(() => !anyCalled(section, "addAssistant").visible, 2000, "Add hides while one is open")
        verify(row.highlighted)
        mouseClick(row, 40, row.height / 2)
        verify(!templates.editing, "a second press closes it")
        tryVerify(() => shownCalled(section, "addAssistant").visible, 2000)
        mouseClick(reach(window, anyCalled(row, "moveUp")))
        tryVerify(() => templates.realtimeRows[0].id === firstId, 2000)
    }

    // A row opens its card under it and Add a card at the end of the list; while either stands, both
    // Adds and Restore defaults are gone. A shipped assistant whose words were changed says so, and
    // Restore defaults asks the settings window's own question before putting them back.
    function test_prompter_cards_and_restore() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const add = shownCalled(section, "addAssistant")
        const restore = shownCalled(section, "restoreDefaults")
        const id = templates.realtimeRows[0].id
        const row = shownCalled(section, "assistant-" + id)
        const entry = row.parent
        mouseClick(reach(window, row), 40, row.height / 2)
        tryVerify(() => templates.editing && templates.editingId === id, 2000)
        const card = anyCalled(entry, "assistantCard")
        tryVerify(() => card.item !== null && card.height > 0, 5000, "its card opens")
        verify(card.y >= row.y + row.height, "under its row")
        verify(!add.visible && !restore.visible && !anyCalled(section, "addAtTheFoot").visible)
        compare(templates.name, templates.realtimeRows[0].name)
        reach(window, card)
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-editing")

        // Changed words are saved in place and the row says so.
        verify(!anyCalled(row, "changedMark").visible)
        templates.body = templates.body + " Keep it short."
        templates.save()
        tryVerify(() => !templates.editing && restore.visible && add.visible, 2000)
        const changed = anyCalled(shownCalled(section, "assistant-" + id), "changedMark")
        tryVerify(() => changed.visible, 2000, "a changed shipped assistant is marked")
        compare(changed.text, "changed")

        mouseClick(reach(window, add))
        tryVerify(() => templates.editing && templates.editingId === "", 2000)
        compare(templates.kind, "realtime")
        const fresh = anyCalled(section, "newAssistantCard")
        tryVerify(() => fresh.item !== null && fresh.height > 0, 5000, "the new assistant's card")
        const list = anyCalled(section, "prompterTemplatesColumn")
        tryVerify(() => fresh.y >= list.y + list.height, 2000, "at the end of the list")
        verify(!restore.visible)
        reach(window, fresh)
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-new-assistant")
        templates.cancel()
        tryVerify(() => restore.visible && !fresh.visible, 2000)

        const before = around.restores()
        mouseClick(reach(window, restore))
        const question = window.body.restoreEverything
        tryVerify(() => question.opened, 5000, "asked first")
        compare(around.restores(), before, "nothing restored before the answer")
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-restore-question")
        mouseClick(question.affirmative)
        tryVerify(() => !question.visible, 5000)
        compare(around.restores(), before + 1)
        tryVerify(() => !anyCalled(shownCalled(section, "assistant-" + id), "changedMark").visible, 2000,
                  "back as shipped")
    }

    // A list longer than the window has a second Add under it, which opens the new card too.
    function test_prompter_longList() {
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const foot = anyCalled(section, "addAtTheFoot")
        verify(!foot.visible, "a short list has one Add")
        around.moreAssistants(16)
        const list = anyCalled(section, "prompterTemplatesColumn")
        tryVerify(() => list.implicitHeight > window.body.scroller.height - 140, 2000)
        tryVerify(() => foot.visible, 2000, "a second Add under the long list")
        mouseClick(reach(window, foot))
        tryVerify(() => templates.editing && templates.editingId === "", 2000)
        verify(!foot.visible && !anyCalled(section, "addAssistant").visible)
        templates.cancel()
        tryVerify(() => foot.visible, 2000)
        reach(window, foot)
        mouseMove(window.contentItem, 80, window.height - 5)
        shoot(window, "settings-prompter-long-list")
        // Back as shipped for the tests after this one.
        templates.restoreEverything()
        tryVerify(() => !foot.visible, 2000)
    }

    // An assistant's name is shown as typed, and nothing is fetched.
    function test_prompter_outsideWords_data() {
        return [{ tag: "picture", words: picture }, { tag: "bold", words: bold }]
    }

    function test_prompter_outsideWords(data) {
        const fetched = peer.requests
        const name = templates.realtimeRows[0].name
        around.nameTheFirstAssistant(data.words)
        const window = shown("realtime")
        const section = shownCalled(window.contentItem, "realtimeSection")
        const first = shownCalled(section, "assistant-" + templates.realtimeRows[0].id)
        tryCompare(anyCalled(first, "assistantName"), "text", data.words)
        compare(anyCalled(first, "assistantName").textFormat, Text.PlainText)
        shoot(window, "settings-prompter-outside-words-" + data.tag)
        wait(200)
        compare(peer.requests, fetched, "nothing was fetched")
        around.nameTheFirstAssistant(name)
    }
}
