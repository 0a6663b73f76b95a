import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Tovalin

// The rule and dictionary cards of the settings body, opened by the body's card loader as the lists
// open them, over view models wired to the real stores of a fresh profile: what is typed and chosen
// on a card is what the store keeps, and a rule made here acts on a finished conversation.
RuleCardsCase {
    name: "RuleCards"

    // A tag made on the dictionary card is offered by the rule card; a rule built there from a clause
    // and an action is stored as it reads, and tags the next incoming conversation and not an outgoing
    // one that the clause rules out.
    function test_aRuleMadeInTheCardTagsAFinishedRecording() {
        const window = opened()
        taxonomy.add("tag")
        let card = cardIn(window.entry)
        typeInto(called(card, "entryTitle"), picture)
        typeInto(called(card, "entryCode"), "night-call")
        verify(called(card, "cardSave").enabled)
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(taxonomy.tags, "code", "night-call") !== null, 20000, "the tag is stored")
        compare(rowWith(taxonomy.tags, "code", "night-call").title, picture)

        // The shipped rules go, so that only the new one acts.
        for (const row of automations.rows)
            automations.remove(row.id)
        tryCompare(automations, "count", 0, 20000)

        automations.add()
        card = cardIn(window.rule)
        tryVerify(() => card.firstField.activeFocus, 5000, "the cursor is in the name")
        compare(called(card, "ruleSentence").text, "ask a model")
        verify(!called(card, "cardSave").enabled, "a rule without a name")
        verify(!shown(called(card, "cardDelete")))
        typeInto(called(card, "ruleName"), bold)
        verify(!called(card, "cardSave").enabled, "a model asked with no prompt chosen")

        press(called(card, "ruleAddCondition"))
        tryVerify(() => clauses(card).length === 1)
        let clause = clauses(card)[0]
        compare(called(clause, "clauseField").displayText, "the category")
        compare(called(clause, "clauseOperator").displayText, "is")
        // The first category is shown, and nothing is stored until a row is chosen.
        compare(called(clause, "clauseValue").displayText, automations.valuesFor("category")[0].label)
        compare(automations.conditions[0].value, "")
        choose(() => called(clauses(card)[0], "clauseField"), "direction")
        tryVerify(() => called(clauses(card)[0], "clauseField").displayText === "the direction")
        clause = clauses(card)[0]
        compare(called(clause, "clauseOperator").displayText, "is")
        choose(() => called(clauses(card)[0], "clauseValue"), "in")
        compare(automations.conditions[0].value, "in")

        choose(called(card, "ruleAction"), "tag")
        tryVerify(() => shown(called(card, "ruleTag")))
        verify(!shown(called(card, "rulePrompt")), "the Prompt and Tag pickers are never shown together")
        verify(!called(card, "cardSave").enabled, "no tag chosen yet")
        choose(called(card, "ruleTag"), "night-call")
        compare(called(card, "ruleTag").displayText, picture)
        compare(called(card, "ruleSentence").text, "If the direction is incoming, put a tag on it: night-call")
        shoot(window, "rule-card-tagging")
        verify(called(card, "cardSave").enabled)
        press(called(card, "cardSave"))
        verify(!automations.editing, "Save closes the card")
        tryCompare(automations, "count", 1, 20000)
        compare(profile.storedRuleNames(), [bold])

        const incoming = profile.finishIncoming(30)
        verify(incoming !== "")
        compare(profile.tagsOf(incoming), ["night-call"])
        compare(peer.requests, 0)
    }

    // A clause's cells follow its field and operator: a typed number keeps the keyboard, "there is one"
    // over a list starts with "any of them", and a value without a cell comes back with it.
    function test_clauseCells() {
        const window = opened()
        automations.add()
        const card = cardIn(window.rule)
        press(called(card, "ruleAddCondition"))
        press(called(card, "ruleAddCondition"))
        tryVerify(() => clauses(card).length === 2)

        // The length is typed, never a word, and typing does not rebuild the row.
        choose(() => called(clauses(card)[0], "clauseField"), "duration")
        tryVerify(() => shown(called(clauses(card)[0], "clauseTyped")))
        const length = called(clauses(card)[0], "clauseTyped")
        compare(length.placeholderText, "How many")
        verify(!shown(called(clauses(card)[0], "clauseValue")))
        typeInto(length, "9a0")
        compare(length.text, "90")
        verify(length.activeFocus, "the field keeps the keyboard")
        compare(called(clauses(card)[0], "clauseTyped"), length)
        compare(automations.conditions[0].value, "90")
        // The keystroke that would pass a million is refused.
        typeInto(length, "10000001")
        compare(length.text, "1000000")
        compare(automations.conditions[0].value, "1000000")
        typeInto(length, "90")
        choose(() => called(clauses(card)[0], "clauseOperator"), "at_least")

        // The tags: "there is one" and "there is none" only, and the list starts with any of them.
        choose(() => called(clauses(card)[1], "clauseField"), "tag")
        tryVerify(() => called(clauses(card)[1], "clauseField").displayText === "the tags")
        const how = called(clauses(card)[1], "clauseOperator")
        compare(how.values, ["present", "absent"])
        const which = called(clauses(card)[1], "clauseValue")
        compare(which.values[0], "")
        compare(which.displayText, "any of them")
        shoot(window, "rule-card-clauses")

        // The category keeps "there is one", which leaves an empty third cell; "is" brings its value back.
        choose(() => called(clauses(card)[1], "clauseField"), "category")
        tryVerify(() => called(clauses(card)[1], "clauseField").displayText === "the category")
        compare(called(clauses(card)[1], "clauseOperator").displayText, "there is one")
        verify(!shown(called(clauses(card)[1], "clauseValue")))
        verify(!shown(called(clauses(card)[1], "clauseTyped")))
        choose(() => called(clauses(card)[1], "clauseOperator"), "is")
        tryVerify(() => shown(called(clauses(card)[1], "clauseValue")))
        const chosen = called(clauses(card)[1], "clauseValue").values[1]
        choose(() => called(clauses(card)[1], "clauseValue"), chosen)
        choose(() => called(clauses(card)[1], "clauseOperator"), "present")
        tryVerify(() => !shown(called(clauses(card)[1], "clauseValue")))
        choose(() => called(clauses(card)[1], "clauseOperator"), "is")
        tryVerify(() => shown(called(clauses(card)[1], "clauseValue")))
        compare(called(clauses(card)[1], "clauseValue").displayText,
                automations.valuesFor("category")[1].label)

        // Deleting the first clause leaves the second as it was.
        press(called(clauses(card)[0], "clauseDelete"))
        tryVerify(() => clauses(card).length === 1)
        compare(automations.conditions[0].field, "category")
        compare(automations.conditions[0].value, chosen)
        compare(called(card, "ruleSentence").text.indexOf("If the category is "), 0)
    }

    // A stored rule deleted from its card asks first, names it as typed, and is gone from the store.
    function test_deletingARuleAsksFirst() {
        const window = opened()
        automations.add()
        let card = cardIn(window.rule)
        typeInto(called(card, "ruleName"), picture)
        choose(called(card, "ruleAction"), "transcribe")
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(automations.rows, "name", picture) !== null, 20000)
        automations.edit(rowWith(automations.rows, "name", picture).id)
        card = cardIn(window.rule)
        compare(called(card, "ruleName").text, picture)
        verify(shown(called(card, "cardDelete")))
        press(called(card, "cardDelete"))
        const dialog = window.body.removeAutomation
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Delete this rule?")
        verify(ItemsCalled.under(dialog.contentItem, "affirmative") !== null)
        shoot(window, "rule-card-delete")
        press(ItemsCalled.under(dialog.contentItem, "affirmative"))
        verify(!automations.editing, "the card of the deleted rule closes")
        tryVerify(() => rowWith(automations.rows, "name", picture) === null, 20000)
        verify(profile.storedRuleNames().indexOf(picture) < 0)
        compare(peer.requests, 0)
    }

    // Escape closes the rule card before any other open card.
    function test_escapeClosesTheRuleCardFirst() {
        const window = opened()
        templates.add()
        cardIn(window.prompt)
        automations.add()
        const card = cardIn(window.rule)
        card.firstField.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryVerify(() => !automations.editing)
        verify(templates.editing, "the prompt card stays open")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !templates.editing)
    }

    // What an entry's card offers by its kind: a severity and its note only for a red flag, the
    // Deleted tick only for a stored entry that is not an instruction, and an instruction's own words.
    function test_entryCardByKind_data() {
        return [
            {tag: "category", kind: "category", severity: false, retired: true,
             placeholder: "What this means", note: "This sentence is given to the model along with the name"},
            {tag: "red flag", kind: "red_flag", severity: true, retired: true,
             placeholder: "What this means", note: "This sentence is given to the model along with the name"},
            {tag: "instruction", kind: "instruction", severity: false, retired: false,
             placeholder: "What the model is told", note: "Sent word for word, in front of the prompt."},
        ]
    }

    function test_entryCardByKind(data) {
        const window = opened()
        const rows = taxonomy.rowsNow(data.kind)
        const entry = rows.filter(row => row.builtIn)[0]
        verify(entry !== undefined, "a shipped " + data.kind)
        taxonomy.edit(entry.id)
        const card = cardIn(window.entry)
        compare(shown(called(card, "entrySeverity")), data.severity)
        compare(shown(called(card, "entryRetired")), data.retired)
        compare(called(card, "entryDescription").placeholderText, data.placeholder)
        compare(called(card, "entryDescriptionNote").text.indexOf(data.note), 0)
        verify(shown(called(card, "entryBuiltIn")), "a shipped entry says its words are translated")
        if (data.severity)
            compare(called(card, "entrySeverity").values, ["low", "medium", "high"])
        shoot(window, "taxonomy-card-" + data.kind)

        // Renaming it makes it the person's own: the note is gone when the card opens again.
        typeInto(called(card, "entryTitle"), entry.title + " " + bold)
        press(called(card, "cardSave"))
        tryVerify(() => taxonomy.rowsNow(data.kind).some(row => row.id === entry.id && !row.builtIn), 20000)
        taxonomy.edit(entry.id)
        verify(!shown(called(cardIn(window.entry), "entryBuiltIn")))
    }

    // An entry nothing refers to is deleted after a red question; a used one is asked about in the
    // ordinary colour and, accepted, is retired on the card rather than thrown away.
    function test_removingAnEntry() {
        const window = opened()
        taxonomy.add("red_flag")
        let card = cardIn(window.entry)
        compare(called(card, "entrySeverity").displayText, "Medium")
        verify(!shown(called(card, "entryRetired")))
        typeInto(called(card, "entryTitle"), bold)
        typeInto(called(card, "entryCode"), "Shouting")
        tryVerify(() => shown(called(card, "entryRefusal")))
        verify(!called(card, "cardSave").enabled)
        typeInto(called(card, "entryCode"), "shouting")
        tryVerify(() => !shown(called(card, "entryRefusal")))
        shoot(window, "taxonomy-card-new-red-flag")
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(taxonomy.redFlags, "code", "shouting") !== null, 20000)

        taxonomy.edit(rowWith(taxonomy.redFlags, "code", "shouting").id)
        card = cardIn(window.entry)
        verify(shown(called(card, "entryRetired")))
        press(called(card, "cardDelete"))
        let question = entryQuestion(window)
        tryVerify(() => question.opened)
        verify(question.destructive, "nothing refers to it: deleting cannot be undone")
        press(ItemsCalled.under(question.contentItem, "affirmative"))
        tryVerify(() => rowWith(taxonomy.redFlags, "code", "shouting") === null, 20000)
        tryVerify(() => !question.visible)

        // A tag a conversation carries: its code is fixed, and deleting it hides it.
        taxonomy.add("tag")
        card = cardIn(window.entry)
        typeInto(called(card, "entryTitle"), picture)
        typeInto(called(card, "entryCode"), "filed")
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(taxonomy.tags, "code", "filed") !== null, 20000)
        verify(profile.carry("filed"))
        tryVerify(() => rowWith(taxonomy.tags, "code", "filed").used === true, 20000)
        taxonomy.edit(rowWith(taxonomy.tags, "code", "filed").id)
        card = cardIn(window.entry)
        verify(!shown(called(card, "entryCode")))
        compare(called(card, "entryCodeFixed").text,
                "Code: filed — fixed, because conversations already refer to it. The name above is free to change.")
        typeInto(called(card, "entryTitle"), bold)
        press(called(card, "cardDelete"))
        question = entryQuestion(window)
        tryVerify(() => question.opened)
        verify(!question.destructive, "hiding a used entry can be undone")
        shoot(window, "taxonomy-card-retire")
        press(ItemsCalled.under(question.contentItem, "affirmative"))
        verify(!taxonomy.editing, "the card is saved and closed")
        tryVerify(() => rowWith(taxonomy.tags, "code", "filed") === null, 20000)
        taxonomy.showRetired = true
        tryVerify(() => rowWith(taxonomy.tags, "code", "filed") !== null, 20000)
        compare(rowWith(taxonomy.tags, "code", "filed").title, bold, "the name changed with it is stored")
        taxonomy.showRetired = false
        compare(peer.requests, 0)
    }

    function entryQuestion(window) {
        const held = window.body.resources
        for (let at = 0; at < held.length; ++at) {
            if (held[at] && held[at].objectName === "removeEntryDialog")
                return held[at]
        }
        return null
    }
}
