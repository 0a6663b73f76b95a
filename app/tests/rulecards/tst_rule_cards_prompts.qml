import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Tovalin

// The prompt card of the settings body over the real stores of a fresh profile: its shapes, its
// placeholders and terms, the model it asks, and outside words shown as typed.
RuleCardsCase {
    name: "RuleCardsPrompts"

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
}
