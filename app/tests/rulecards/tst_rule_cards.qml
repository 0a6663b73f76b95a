import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Tovalin

// The rule, prompt and dictionary cards of the settings body, opened by the body's card loader as the
// lists open them, over view models wired to the real stores of a fresh profile: what is typed and
// chosen on a card is what the store keeps, and a rule made here acts on a finished conversation.
TestCase {
    id: test
    name: "RuleCards"
    when: windowShown

    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"
    readonly property string bold: "<b>x</b>"

    Component {
        id: cardWindow
        ApplicationWindow {
            id: window
            property int cardWidth: 600
            property bool dark: false
            readonly property alias body: body
            readonly property alias rule: ruleLoader
            readonly property alias prompt: promptLoader
            readonly property alias entry: entryLoader
            readonly property alias page: page
            width: 640
            height: 1000
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                onScreen: true
                kept: true
            }
            // Where the lists would stand: above the body's own pages.
            Rectangle {
                anchors.fill: parent
                color: window.Material.background
                Flickable {
                    id: page
                    anchors.fill: parent
                    anchors.margins: 16
                    contentHeight: cards.implicitHeight
                    clip: true
                    ColumnLayout {
                        id: cards
                        width: window.cardWidth
                        CardLoader {
                            id: ruleLoader
                            settingsPage: body
                            card: body.automationCard
                            active: automations.editing
                        }
                        CardLoader {
                            id: promptLoader
                            settingsPage: body
                            card: body.templateCard
                            active: templates.editing
                        }
                        CardLoader {
                            id: entryLoader
                            settingsPage: body
                            card: body.taxonomyCard
                            active: taxonomy.editing
                        }
                    }
                }
            }
        }
    }

    function opened(properties) {
        const window = createTemporaryObject(cardWindow, null, properties || {})
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        return window
    }

    function cardIn(loader) {
        tryVerify(() => loader.item !== null && loader.item.height > 0, 5000, "the card is open")
        waitForRendering(loader.item)
        return loader.item
    }

    function called(where, name) {
        return ItemsCalled.under(where, name)
    }

    function shown(item) {
        if (!item)
            return false
        for (let at = item; at; at = at.parent) {
            if (!at.visible)
                return false
        }
        return true
    }

    // A picture of the window, scrolled to the item when one is named.
    function shoot(window, name, item) {
        if (item)
            bringIn(item)
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const letter of text)
            keyClick(letter)
    }

    // Scrolls the cards until the item stands in the window, then presses it.
    function press(item) {
        bringIn(item)
        mouseClick(item)
    }

    function bringIn(item) {
        const window = item.Window.window
        const flick = window.page
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const room = Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(0, Math.min(room, top - flick.height / 2))
        waitForRendering(window.contentItem)
    }

    // Opens a picker's list, moves to the row of that value with the arrow keys and takes it, as a
    // person would. A clause's pickers are made anew when the clause changes, so they are found again.
    function choose(picker, value) {
        const find = typeof picker === "function" ? picker : () => picker
        const box = find()
        const target = box.values.indexOf(value)
        verify(target >= 0, "the picker offers " + value)
        box.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryVerify(() => box.popup.opened, 5000, "the list is open")
        for (let step = 0; step < 60 && box.highlightedIndex !== target; ++step)
            keyClick(box.highlightedIndex < target ? Qt.Key_Down : Qt.Key_Up)
        compare(box.highlightedIndex, target)
        keyClick(Qt.Key_Return)
        tryVerify(() => find() !== null && find().currentIndex === target && !find().popup.visible, 5000,
                  "the row of " + value + " is taken")
    }

    function clauses(card) {
        const rows = []
        const walk = item => {
            if (item.objectName === "ruleClause" && item.visible)
                rows.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(card)
        return rows
    }

    function rowWith(rows, key, value) {
        for (const row of rows) {
            if (row[key] === value)
                return row
        }
        return null
    }

    function cleanup() {
        automations.cancel()
        templates.cancel()
        taxonomy.cancel()
    }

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

    // A shipped prompt edited on its card is stored with the new words, and Restore brings the shipped
    // words back into the card, which Save stores again.
    function test_aPromptEditedAndRestored() {
        const window = opened()
        const shipped = templates.rows.filter(row => row.builtIn)[0]
        verify(shipped !== undefined)
        const before = profile.storedPrompt(shipped.id)
        verify(before.body !== "")
        templates.edit(shipped.id)
        let card = cardIn(window.prompt)
        verify(!shown(called(card, "templateRestore")), "nothing to restore yet")
        verify(shown(called(card, "templateDuplicate")))
        const body = called(card, "templateBody").area
        body.forceActiveFocus()
        body.cursorPosition = body.length
        for (const letter of " Be brief.")
            keyClick(letter)
        compare(templates.body, before.body + " Be brief.")
        tryVerify(() => shown(called(card, "templateRestore")))
        press(called(card, "cardSave"))
        tryVerify(() => profile.storedPrompt(shipped.id).body === before.body + " Be brief.", 20000)
        tryVerify(() => rowWith(templates.rows, "id", shipped.id).edited === true, 20000)

        templates.edit(shipped.id)
        card = cardIn(window.prompt)
        tryVerify(() => shown(called(card, "templateRestore")))
        shoot(window, "template-card-restorable", called(card, "templateRestore"))
        press(called(card, "templateRestore"))
        compare(templates.body, before.body)
        compare(profile.storedPrompt(shipped.id).body, before.body + " Be brief.", "Restore alone stores nothing")
        press(called(card, "cardSave"))
        tryVerify(() => profile.storedPrompt(shipped.id).body === before.body, 20000)
    }

    // A misspelt placeholder is refused as it is typed, naming it, and blocks Preview and Save until it
    // is mended; a preview with nothing transcribed says so and shows no box.
    function test_aMisspeltPlaceholderIsRefused() {
        const window = opened()
        templates.add()
        const card = cardIn(window.prompt)
        typeInto(called(card, "templateName"), bold)
        verify(called(card, "cardSave").enabled)
        const body = called(card, "templateBody").area
        body.forceActiveFocus()
        body.selectAll()
        keyClick(Qt.Key_Delete)
        for (const letter of "Sum up {{transcrpt}}")
            keyClick(letter)
        tryVerify(() => shown(called(card, "templateRefusal")))
        compare(called(card, "templateRefusal").text,
                "There is no such placeholder as {{transcrpt}}. What there is, is under the box.")
        verify(!called(card, "templatePreview").enabled)
        verify(!called(card, "cardSave").enabled)
        shoot(window, "template-card-refusal", called(card, "templateRefusal"))
        for (let step = 0; step < "crpt}}".length; ++step)
            keyClick(Qt.Key_Backspace)
        for (const letter of "cript}}")
            keyClick(letter)
        tryVerify(() => !shown(called(card, "templateRefusal")))
        verify(called(card, "templatePreview").enabled)
        verify(called(card, "cardSave").enabled)

        press(called(card, "templatePreview"))
        tryVerify(() => shown(called(card, "templatePreviewProblem")), 20000)
        compare(called(card, "templatePreviewProblem").text,
                "Nothing has been transcribed yet, so there is nothing to try this against.")
        verify(!shown(called(card, "templatePreviewText")))
    }

    // A tag added on the dictionary card is in what a model would be sent next: the preview renders
    // the prompt over the most recent transcribed conversation with the dictionaries filled in, and
    // shows whose conversation it was, every outside word as typed.
    function test_aTermAddedIsInTheNextRequest() {
        const window = opened()
        verify(profile.transcribed(picture, bold))
        taxonomy.add("tag")
        let card = cardIn(window.entry)
        typeInto(called(card, "entryTitle"), "Wants a call back")
        typeInto(called(card, "entryCode"), "call-back")
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(taxonomy.tags, "code", "call-back") !== null, 20000)

        templates.add()
        card = cardIn(window.prompt)
        typeInto(called(card, "templateName"), "Tagging")
        const body = called(card, "templateBody").area
        body.forceActiveFocus()
        body.selectAll()
        keyClick(Qt.Key_Delete)
        for (const letter of "{{tags}} {{transcript}}")
            keyClick(letter)
        press(called(card, "templatePreview"))
        tryVerify(() => shown(called(card, "templatePreviewText")), 20000)
        const sent = called(card, "templatePreviewText").text
        verify(sent.indexOf("call-back") >= 0, sent)
        verify(sent.indexOf("Wants a call back") >= 0, sent)
        verify(sent.indexOf(bold) >= 0, sent)
        verify(!shown(called(card, "templatePreviewProblem")))
        compare(called(card, "templatePreviewSource").text.indexOf(
                    "Built from the most recent transcribed conversation: " + picture + ", "), 0)
        press(called(card, "templatePreviewText"))
        shoot(window, "template-card-preview")
        compare(peer.requests, 0)
    }

    // With a model besides the default one, the card offers the Model picker, each model shown by its
    // name as typed, and the one chosen is stored with the prompt.
    function test_aSecondModelCanBeChosen() {
        const window = opened()
        compare(templates.models.length, 1)
        templates.add()
        verify(!shown(called(cardIn(window.prompt), "templateModel")), "only the default model: no picker")
        templates.cancel()
        const model = profile.storeModel(picture)
        verify(model !== "")
        tryVerify(() => templates.models.length === 2, 20000)
        templates.add()
        const card = cardIn(window.prompt)
        typeInto(called(card, "templateName"), "Answered elsewhere")
        verify(shown(called(card, "templateModel")))
        compare(called(card, "templateModel").displayText, "Default")
        choose(called(card, "templateModel"), model)
        compare(called(card, "templateModel").displayText, picture)
        compare(templates.providerId, model)
        shoot(window, "template-card-model", called(card, "templateModel"))
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(templates.rows, "name", "Answered elsewhere") !== null, 20000)
        compare(profile.storedPrompt(rowWith(templates.rows, "name", "Answered elsewhere").id).model, model)
        compare(peer.requests, 0)
    }

    // Which parts a prompt card draws: the kind only for a finished recording, the live pair and the
    // own-side tick only for a live one, the language code only for one fixed language, and both pairs
    // in one column below 520.
    function test_promptCardShapes_data() {
        return [
            {tag: "batch-wide", live: false, width: 600, columns: 2},
            {tag: "live-wide", live: true, width: 600, columns: 2},
            {tag: "live-narrow", live: true, width: 500, columns: 1},
        ]
    }

    function test_promptCardShapes(data) {
        const window = opened({cardWidth: data.width})
        if (data.live)
            templates.addRealtime()
        else
            templates.add()
        const card = cardIn(window.prompt)
        compare(shown(called(card, "templateKind")), !data.live)
        compare(shown(called(card, "templateLivePair")), data.live)
        compare(shown(called(card, "templateNear")), data.live)
        compare(called(card, "templateAnswerPair").columns, data.columns)
        if (data.live) {
            compare(called(card, "templateLivePair").columns, data.columns)
            compare(called(card, "templateRecogniser").displayText, "Default")
            verify(shown(called(card, "templateNoListener")), "no recogniser can listen")
            verify(!shown(called(card, "templateAsksNothing")))
            called(card, "templateBody").area.selectAll()
            called(card, "templateBody").area.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            tryVerify(() => shown(called(card, "templateAsksNothing")))
            verify(called(card, "cardSave").enabled === (templates.name.trim() !== ""))
        }
        // The Model picker stands only beside another model than the default.
        compare(shown(called(card, "templateModel")), templates.models.length > 1)
        verify(!shown(called(card, "templateLanguage")))
        choose(called(card, "templatePolicy"), "fixed")
        tryVerify(() => shown(called(card, "templateLanguage")))
        typeInto(called(card, "templateLanguage"), "de")
        choose(called(card, "templatePolicy"), "as_spoken")
        tryVerify(() => !shown(called(card, "templateLanguage")))
        compare(templates.language, "de")
        shoot(window, "template-card-" + data.tag, called(card, "templateAnswerPair"))
    }

    // The shape's note names the instruction row that holds its words as soon as the shape changes.
    function test_theShapeNoteFollowsTheShape() {
        const window = opened()
        templates.add()
        const card = cardIn(window.prompt)
        const note = called(card, "templateShapeNote")
        const shapes = called(card, "templateShape").values
        let named = ""
        for (const shape of shapes) {
            choose(called(card, "templateShape"), shape)
            if (templates.shapeInstructionTitle() !== "") {
                named = templates.shapeInstructionTitle()
                break
            }
        }
        verify(named !== "", "some shape has its words under the instructions")
        verify(note.text.indexOf("“" + named + "”") >= 0, note.text)
    }

    // A prompt named with outside words is stored and shown as typed on its card, in the rule card's
    // Prompt picker and in the question before deleting it, and nothing is fetched.
    function test_outsideWordsInAPromptAreShownAsTyped() {
        const window = opened()
        templates.add()
        let card = cardIn(window.prompt)
        typeInto(called(card, "templateName"), picture)
        const system = called(card, "templateSystem").area
        system.forceActiveFocus()
        for (const letter of bold)
            keyClick(letter)
        verify(called(card, "cardSave").enabled)
        press(called(card, "cardSave"))
        verify(!templates.editing, "Save closes the card")
        tryVerify(() => rowWith(templates.rows, "name", picture) !== null, 20000)
        const made = rowWith(templates.rows, "name", picture)
        compare(profile.storedPrompt(made.id).name, picture)
        compare(profile.storedPrompt(made.id).system, bold)

        // A shipped prompt renamed with outside words is offered to the rules by that name.
        const shipped = templates.rows.filter(row => row.builtIn)[1]
        templates.edit(shipped.id)
        card = cardIn(window.prompt)
        typeInto(called(card, "templateName"), bold)
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(templates.rows, "id", shipped.id).name === bold, 20000)
        tryVerify(() => automations.prompts.some(entry => entry.label === bold), 20000)
        automations.add()
        card = cardIn(window.rule)
        const code = automations.prompts.filter(entry => entry.label === bold)[0].id
        choose(called(card, "rulePrompt"), code)
        compare(called(card, "rulePrompt").displayText, bold)
        compare(called(card, "ruleSentence").text, "ask a model: " + bold)
        automations.cancel()

        // Deleting asks first, naming the prompt as typed; one that came with the program says so.
        templates.edit(shipped.id)
        card = cardIn(window.prompt)
        press(called(card, "cardDelete"))
        let dialog = window.body.removeTemplate
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Delete this prompt?")
        verify(ItemsCalled.under(dialog.contentItem, "affirmative").visible)
        shoot(window, "template-card-delete-shipped")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        verify(profile.storedPrompt(shipped.id).name === bold, "Escape deletes nothing")
        templates.cancel()

        templates.edit(made.id)
        card = cardIn(window.prompt)
        compare(called(card, "templateName").text, picture)
        press(called(card, "cardDelete"))
        tryVerify(() => dialog.opened)
        press(ItemsCalled.under(dialog.contentItem, "affirmative"))
        tryVerify(() => rowWith(templates.rows, "name", picture) === null, 20000)
        compare(profile.storedPrompt(made.id).name, undefined)
        compare(peer.requests, 0)
    }

    // Duplicate turns a shipped prompt's card into a new prompt of the user's own: no Restore, no
    // Delete until it is stored, and once stored it is deleted without the shipped prompt's warning.
    function test_aDuplicateIsThePersonsOwn() {
        const window = opened({dark: true})
        const shipped = templates.rows.filter(row => row.builtIn)[2]
        templates.edit(shipped.id)
        let card = cardIn(window.prompt)
        const body = called(card, "templateBody").area
        body.forceActiveFocus()
        body.cursorPosition = body.length
        for (const letter of " Copied.")
            keyClick(letter)
        tryVerify(() => shown(called(card, "templateRestore")))
        press(called(card, "templateDuplicate"))
        compare(templates.editingId, "")
        compare(called(card, "templateName").text, shipped.name + " (a copy)")
        verify(!shown(called(card, "templateRestore")), "a copy has nothing shipped to go back to")
        verify(!shown(called(card, "templateDuplicate")))
        verify(!shown(called(card, "cardDelete")))
        shoot(window, "template-card-duplicate-dark")
        press(called(card, "cardSave"))
        tryVerify(() => rowWith(templates.rows, "name", shipped.name + " (a copy)") !== null, 20000)
        const copy = rowWith(templates.rows, "name", shipped.name + " (a copy)")
        verify(!copy.builtIn)
        verify(profile.storedPrompt(shipped.id).body.indexOf("Copied.") < 0, "the shipped prompt stays as it was")

        templates.edit(copy.id)
        card = cardIn(window.prompt)
        press(called(card, "cardDelete"))
        const dialog = window.body.removeTemplate
        tryVerify(() => dialog.opened)
        verify(!dialog.builtIn)
        press(ItemsCalled.under(dialog.contentItem, "affirmative"))
        tryVerify(() => rowWith(templates.rows, "id", copy.id) === null, 20000)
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
