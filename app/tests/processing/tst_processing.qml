import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin

// The processing section in the settings body: its lists, their order and switches, its cards, and the
// month's limits. This file runs first: the limit reached needs a month in which nothing was spent yet.
ProcessingCase {
    name: "Processing"

    Component {
        id: bodyWindow
        ApplicationWindow {
            readonly property alias body: body
            width: 640
            height: 760
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                glyphs: "qrc:/glyphs/regular"
                onScreen: true
                kept: true
            }
        }
    }

    function processingShown() {
        const window = createTemporaryObject(bodyWindow, null)
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        window.body.section = "processing"
        const section = shown(window.body, "processingSection")
        return { window: window, section: section }
    }

    // The settings page scrolled so the item stands in the window, where a press can reach it.
    function inSight(window, item) {
        // Asked again until it holds still in sight: a card that just closed still moves the page.
        const flick = window.body.scroller.contentItem
        let last = -1
        tryVerify(() => {
            const at = item.mapToItem(window.contentItem, 0, 0)
            const still = at.y === last && !flick.moving
            last = at.y
            // An item taller than the window is in sight from its top.
            if (at.y < 0 || at.y + Math.min(item.height, window.height / 2) > window.height)
                window.body.scrollTo(item)
            else if (still)
                return true
            return false
        }, 10000, item.objectName + " in sight")
    }

    function test_the_lists_show_names_as_typed_in_their_order() {
        const second = shelf.model(bold + " spare", "", false, false)
        verify(second !== "")
        const changedPrompt = shelf.changeAShippedPrompt()
        verify(changedPrompt !== "")
        verify(shelf.reread())
        const shown_ = processingShown()
        const section = shown_.section
        tryVerify(() => allCalled(section, "modelEntry").length === models.rows.length && models.rows.length === 2, 10000)
        const names = allCalled(section, "modelName").map(label => label.text)
        verify(names.indexOf("Loopback " + picture) >= 0, names)
        verify(names.indexOf(bold + " spare") >= 0, names)
        const wheres = allCalled(section, "modelWhere").map(label => label.text)
        verify(wheres.indexOf(bold + " · " + shelf.modelAddress) >= 0, wheres)
        verify(wheres.indexOf(shelf.modelAddress) >= 0, "a model with no model name shows its address alone")
        compare(allCalled(section, "modelDefault").length, 1)
        compare(allCalled(section, "modelOff").length, 1)
        for (const name of ["modelName", "modelWhere", "templateName", "automationName", "automationSentence"]) {
            for (const label of allCalled(section, name))
                compare(label.textFormat, Text.PlainText, name)
        }
        // Only a prompt the program came with whose words were changed says so.
        const changed = allCalled(section, "templateChanged")
        compare(changed.length, 1)
        compare(findChild(changed[0].parent, "templateName").text, changedPrompt)
        // Prompts in their order, the first one's up and the last one's down dimmed.
        const prompts_ = allCalled(section, "templateEntry")
        compare(prompts_.length, templates.rows.length)
        verify(!findChild(prompts_[0], "templateUp").enabled)
        verify(findChild(prompts_[0], "templateDown").enabled)
        verify(!findChild(prompts_[prompts_.length - 1], "templateDown").enabled)
        const rules = allCalled(section, "automationEntry")
        compare(rules.length, automations.rows.length)
        verify(rules.length > 0, "the rules the program came with")
        verify(!findChild(rules[0], "automationUp").enabled)
        verify(!findChild(rules[rules.length - 1], "automationDown").enabled)
        // A second Add stands under a list taller than the window less 140, and only there.
        const room = shown_.window.body.scroller.height - 140
        const promptList = findChild(section, "templatesColumn")
        const modelList = findChild(section, "modelsColumn")
        verify(promptList.implicitHeight > room, "the prompts make a long list")
        verify(modelList.implicitHeight < room, "the models a short one")
        verify(findChild(section, "addPromptBelow").visible)
        verify(!findChild(section, "addModelBelow").visible)
        shoot(shown_.window, "settings")
        compare(peer.requests, 0)
    }

    // With no language model the section says so, but not over the new one's card.
    function test_with_no_language_model_the_section_says_what_to_set_up() {
        const section = processingShown().section
        const nothing = findChild(section, "noModelSetUp")
        verify(!nothing.visible, "a model is set up")
        verify(shelf.takeTheModelsAway())
        try {
            verify(shelf.reread())
            tryCompare(models, "count", 0, 10000)
            tryVerify(() => nothing.visible, 5000)
            compare(nothing.text, "Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.")
            models.add()
            tryVerify(() => models.editing && !nothing.visible, 5000, "no sentence while the card is open")
            models.cancel()
            tryVerify(() => nothing.visible, 5000)
        } finally {
            verify(shelf.bringTheModelsBack())
            verify(shelf.reread())
        }
        tryVerify(() => models.count > 0 && !nothing.visible, 10000)
    }

    function test_ordering_and_ticking_reach_the_store() {
        const shown_ = processingShown()
        const section = shown_.section
        tryVerify(() => allCalled(section, "templateEntry").length === templates.rows.length && templates.rows.length > 1, 10000)
        const first = templates.rows[0].id
        const second = templates.rows[1].id
        inSight(shown_.window, allCalled(section, "templateEntry")[0])
        mouseClick(findChild(allCalled(section, "templateEntry")[0], "templateDown"))
        tryVerify(() => templates.rows[0].id === second && templates.rows[1].id === first, 10000, "moved down")
        verify(shelf.settle())
        const stored = shelf.storedPrompts()
        verify(stored.indexOf(second) < stored.indexOf(first), "in that order in the store")
        inSight(shown_.window, allCalled(section, "templateEntry")[1])
        mouseClick(findChild(allCalled(section, "templateEntry")[1], "templateUp"))
        tryVerify(() => templates.rows[0].id === first, 10000, "and back")

        tryVerify(() => allCalled(section, "automationEntry").length === automations.rows.length && automations.count > 0, 10000)
        const rule = automations.rows[0]
        const entry = allCalled(section, "automationEntry")[0]
        const tick = findChild(entry, "automationTick")
        compare(tick.checked, rule.enabled)
        inSight(shown_.window, entry)
        mouseClick(tick)
        tryVerify(() => automations.rows[0].enabled === !rule.enabled, 10000, "switched at once")
        verify(!automations.editing, "with no card opened")
        verify(shelf.settle())
        const kept = shelf.storedRules().find(each => each.id === rule.id)
        compare(kept.enabled, !rule.enabled)
        const name = findChild(allCalled(section, "automationEntry")[0], "automationName")
        tryCompare(name, "opacity", rule.enabled ? 0.5 : 1.0)
        inSight(shown_.window, allCalled(section, "automationEntry")[0])
        mouseClick(findChild(allCalled(section, "automationEntry")[0], "automationTick"))
        tryVerify(() => automations.rows[0].enabled === rule.enabled, 10000, "and back")
    }

    function test_add_and_a_row_open_their_cards_and_restore_hides_while_a_prompt_or_rule_is_edited() {
        const shown_ = processingShown()
        const section = shown_.section
        const add = shown(section, "theWayIn")
        const restore = shown(section, "restoreDefaults")
        mouseClick(add)
        tryVerify(() => models.editing && models.editingId === "", 5000)
        verify(!add.visible, "the Add beside the heading goes while a card is open")
        const card = findChild(section, "newModelCard")
        tryVerify(() => card.item !== null && card.height > 0, 5000, "the model's card stands at the end of the list")
        verify(restore.visible, "a model's card leaves Restore defaults")
        shoot(shown_.window, "settings-new-model")
        models.cancel()
        tryVerify(() => !models.editing && add.visible, 5000)
        // A row pressed opens its card under it; pressed again, closes it.
        const row = findChild(allCalled(section, "modelEntry")[0], "modelRow")
        inSight(shown_.window, row)
        mouseClick(row)
        tryVerify(() => models.editing && models.editingId !== "" && row.highlighted, 5000)
        mouseClick(row)
        tryVerify(() => !models.editing, 5000)

        inSight(shown_.window, shown(section, "addPrompt"))
        mouseClick(shown(section, "addPrompt"))
        tryVerify(() => templates.editing && templates.editingId === "", 5000)
        verify(!restore.visible, "Restore defaults goes while a prompt is edited")
        const promptCard = findChild(section, "newPromptCard")
        tryVerify(() => promptCard.item !== null && promptCard.height > 0, 5000, "the prompt's card stands at the end")
        inSight(shown_.window, promptCard)
        shoot(shown_.window, "settings-new-prompt")
        templates.cancel()
        tryVerify(() => !templates.editing && restore.visible, 5000)
        // A prompt's row opens its card under it.
        const promptEntry = allCalled(section, "templateEntry")[0]
        inSight(shown_.window, promptEntry)
        mouseClick(findChild(promptEntry, "templateRow"))
        tryVerify(() => templates.editing && templates.editingId === promptEntry.modelData.id, 5000)
        tryVerify(() => promptEntry.implicitHeight > findChild(promptEntry, "templateRow").height + 40, 5000,
                  "its card stands under it")
        mouseClick(findChild(promptEntry, "templateRow"))
        tryVerify(() => !templates.editing, 5000)

        inSight(shown_.window, shown(section, "addRule"))
        mouseClick(shown(section, "addRule"))
        tryVerify(() => automations.editing && automations.editingId === "", 5000)
        verify(!restore.visible, "and while a rule is")
        const ruleCard = findChild(section, "newRuleCard")
        tryVerify(() => ruleCard.item !== null && ruleCard.height > 0, 5000, "the rule's card stands at the end")
        inSight(shown_.window, ruleCard)
        shoot(shown_.window, "settings-new-rule")
        automations.cancel()
        tryVerify(() => !automations.editing && restore.visible, 5000)

        // Restore defaults asks the settings window's own question first.
        inSight(shown_.window, restore)
        verify(restore.enabled)
        mouseClick(restore)
        const question = shown_.window.body.restoreEverything
        tryVerify(() => question.opened, 5000)
        shoot(shown_.window, "settings-restore-question")
        question.reject()
        tryVerify(() => !question.visible, 5000)
    }

    function test_limits_are_read_in_the_interface_language_when_the_field_is_left_data() {
        return [
            { tag: "comma under German", language: "de", field: "moneyLimit", typed: "12,5", refused: false, micros: 12500000, shows: "12.5" },
            { tag: "point under German", language: "de", field: "moneyLimit", typed: "3.75", refused: false, micros: 3750000, shows: "3.75" },
            { tag: "comma under English", language: "en", field: "moneyLimit", typed: "12,5", refused: true },
            { tag: "words", language: "de", field: "moneyLimit", typed: "zwölf", refused: true },
            { tag: "zero is no empty", language: "de", field: "moneyLimit", typed: "0", refused: true },
            { tag: "empty is no limit", language: "de", field: "moneyLimit", typed: "", refused: false, micros: 0, shows: "" },
            { tag: "tokens with German thousands", language: "de", field: "tokenLimit", typed: "250.000", refused: false, tokens: 250000, shows: "250000" },
            { tag: "tokens in words", language: "en", field: "tokenLimit", typed: "lots", refused: true },
            { tag: "no token limit", language: "en", field: "tokenLimit", typed: "", refused: false, tokens: 0, shows: "" },
        ]
    }

    function test_limits_are_read_in_the_interface_language_when_the_field_is_left(data) {
        const shown_ = processingShown()
        const section = shown_.section
        const limit = findChild(section, data.field)
        const field = findChild(limit, data.field + "Field")
        const refusal = findChild(limit, data.field + "Refusal")
        // A limit that stands before, so a refusal can be seen to keep it.
        verify(settings.typeMonthlyCeiling("7", "en"))
        verify(settings.typeMonthlyTokenCeiling("900", "en"))
        const before = shelf.storedPipeline()
        Qt.uiLanguage = data.language
        field.forceActiveFocus()
        field.selectAll()
        if (data.typed === "")
            keyClick(Qt.Key_Delete)
        else
            keyClick(data.typed[0])
        // A key is not a limit: nothing changes until the field is left.
        compare(shelf.storedPipeline().stores, before.stores, "nothing is stored per key")
        field.text = data.typed
        keyClick(Qt.Key_Return)
        compare(refusal.visible, data.refused)
        const after = shelf.storedPipeline()
        if (data.refused) {
            compare(after.micros, before.micros)
            compare(after.tokens, before.tokens)
            compare(field.text, data.typed, "what was typed stays to be mended")
            verify(refusal.text.indexOf(data.typed) >= 0)
            compare(String(refusal.color), String(Ink.bad(Material.Light)))
            inSight(shown_.window, limit)
            shoot(shown_.window, "limit-refused")
        } else if (data.micros !== undefined) {
            compare(after.micros, data.micros)
            compare(settings.monthlyCeiling, data.shows)
            compare(field.text, data.shows)
        } else {
            compare(after.tokens, data.tokens)
            compare(settings.monthlyTokenCeiling, data.shows)
            compare(field.text, data.shows)
        }
        Qt.uiLanguage = "en"
    }

    function test_a_limit_reached_turns_the_month_line_bad() {
        const window = readingPanel()
        const panel = window.panel
        verify(settings.typeMonthlyCeiling("", "en"))
        verify(settings.typeMonthlyTokenCeiling("10", "en"))
        conversation("Jon")
        shelf.answer("Seventeen tokens.")
        answered(ask(panel, prompts.plain.name))
        window.close()
        // The spending is read again as the settings are applied.
        verify(settings.typeMonthlyTokenCeiling("11", "en"))
        verify(shelf.settle())
        const shown_ = processingShown()
        const line = shown(shown_.section, "monthSoFar")
        tryVerify(() => settings.processingPaused, 10000, "the limit is reached")
        tryCompare(line, "opacity", 1.0)
        compare(String(line.color), String(Ink.bad(Material.Light)))
        inSight(shown_.window, line)
        shoot(shown_.window, "settings-limit-reached")
        verify(settings.typeMonthlyTokenCeiling("", "en"))
        tryVerify(() => !settings.processingPaused, 10000)
        tryCompare(line, "opacity", 0.6)
    }
}
