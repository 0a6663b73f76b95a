import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The provider card over the real recognisers' and models' view models, opened by the body's card
// loader as a list opens it; its test button asks a service on 127.0.0.1 that the test scripts.
TestCase {
    id: test
    name: "ProviderCard"
    when: windowShown

    readonly property string address: "http://127.0.0.1:" + service.port + "/v1"
    readonly property string picture: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"

    Component {
        id: cardWindow
        ApplicationWindow {
            id: window
            property var list: models
            property int cardWidth: 600
            readonly property alias body: body
            readonly property alias loader: loader
            width: 640
            height: 900
            visible: true
            Material.theme: Material.Light
            Material.accent: Material.Teal
            SettingsBody {
                id: body
                anchors.fill: parent
                onScreen: true
                kept: true
            }
            // Where a list would stand: above the body's own pages.
            Rectangle {
                anchors.fill: parent
                color: window.Material.background
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 16
                    contentHeight: loader.height
                    clip: true
                    ColumnLayout {
                        width: window.cardWidth
                        CardLoader {
                            id: loader
                            settingsPage: body
                            card: body.providerCard
                            about: window.list
                            active: window.list.editing
                        }
                    }
                }
            }
        }
    }

    function opened(list) {
        const window = createTemporaryObject(cardWindow, null, {list: list})
        verify(window !== null)
        tryVerify(() => window.visible && window.active, 5000, "the window is up")
        return window
    }

    function cardOf(window) {
        tryVerify(() => window.loader.item !== null && window.loader.item.height > 0, 5000, "the card is open")
        settled(window)
        return window.loader.item
    }

    function called(window, name) {
        return ItemsCalled.under(window.contentItem, name)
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

    // The layouts are placed at the next polish: a press aimed before it would land on stale places.
    function settled(window) {
        frames.waitForNext(window.contentItem)
    }

    function shoot(window, name) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + name + ".png")
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const letter of text)
            keyClick(letter)
    }

    function cleanup() {
        providers.cancel()
        models.cancel()
        recogniserList.forget()
        modelList.forget()
        service.answer(200, "")
    }

    // Which cells and ticks a card draws, and in how many columns: a list of language models never
    // has a live half; a recogniser that streams pairs the two halves while the card is wide enough
    // and folds them, in their order, into one column below 520; a type with no model has no picker.
    function test_shape_data() {
        return [
            {tag: "models", list: "models", type: "openai", width: 600, columns: 1,
             cells: ["providerName", "providerKind", "providerAddress", "providerKey", "providerTest", "providerModel"],
             absent: ["providerLiveAddress", "providerLiveModel", "providerLiveDefault"],
             ticks: {providerDefault: "Use as default", providerEnabled: "Enabled"}},
            {tag: "recognisers-wide", list: "providers", type: "openai", width: 600, columns: 2,
             cells: ["providerName", "providerKind", "providerAddress", "providerLiveAddress", "providerKey",
                     "providerTest", "providerModel", "providerLiveModel"],
             absent: [],
             ticks: {providerDefault: "Default for transcripts", providerLiveDefault: "Default for the prompter",
                     providerEnabled: "Enabled"}},
            {tag: "recognisers-narrow", list: "providers", type: "openai", width: 500, columns: 1,
             cells: ["providerName", "providerKind", "providerAddress", "providerLiveAddress", "providerKey",
                     "providerTest", "providerModel", "providerLiveModel"],
             absent: [],
             ticks: {providerDefault: "Default for transcripts", providerLiveDefault: "Default for the prompter",
                     providerEnabled: "Enabled"}},
            {tag: "recogniser-without-model", list: "providers", type: "xai", width: 600, columns: 2,
             cells: ["providerName", "providerKind", "providerAddress", "providerLiveAddress", "providerKey",
                     "providerTest", "providerLiveModel"],
             absent: ["providerModel", "withoutTimes"],
             ticks: {providerDefault: "Default for transcripts", providerLiveDefault: "Default for the prompter",
                     providerEnabled: "Enabled"}},
        ]
    }

    function test_shape(data) {
        const list = data.list === "models" ? models : providers
        const window = opened(list)
        window.cardWidth = data.width
        list.add()
        list.setType(data.type)
        const card = cardOf(window)
        tryCompare(card, "width", data.width)
        settled(window)
        compare(called(window, "providerGrid").columns, data.columns)
        verify(card.firstField.activeFocus, "the name takes the cursor")
        let last = null
        for (const name of data.cells) {
            const cell = called(window, name)
            verify(cell !== null && shown(cell), name + " is drawn")
            if (last !== null && data.columns === 1)
                verify(cell.mapToItem(card, 0, 0).y > last.mapToItem(card, 0, 0).y, name + " stands under the one before")
            last = cell
        }
        for (const name of data.absent) {
            const cell = called(window, name)
            verify(cell === null || !shown(cell), name + " is not drawn")
        }
        for (const name of ["providerDefault", "providerLiveDefault", "providerEnabled"]) {
            const tick = called(window, name)
            if (data.ticks[name] === undefined)
                verify(!shown(tick), name + " is not drawn")
            else
                compare(tick.text, data.ticks[name])
        }
        if (data.columns === 2) {
            // The name and the kind on rows of their own, each as wide as the two columns, the kind's
            // name whole; the two addresses side by side.
            const name = called(window, "providerName")
            const kind = called(window, "providerKind")
            const address = called(window, "providerAddress")
            const live = called(window, "providerLiveAddress")
            fuzzyCompare(name.width, kind.width, 1)
            verify(kind.mapToItem(card, 0, 0).y > name.mapToItem(card, 0, 0).y, "the kind under the name")
            verify(kind.width > address.width * 1.8, "the kind as wide as both columns")
            verify(!kind.contentItem.truncated, "the kind's name whole: " + kind.displayText)
            compare(address.mapToItem(card, 0, 0).y, live.mapToItem(card, 0, 0).y)
        }
        verify(!shown(called(window, "cardDelete")), "a new record cannot be deleted")
        shoot(window, "provider-card-" + data.tag)
    }

    // The test button asks the service the draft names: its models become the picker's list; a
    // refusal is shown in the service's words as typed, in the bad colour, and nothing is fetched
    // from an address inside it. A changed key clears the last answer.
    function test_testAsksTheService() {
        const window = opened(models)
        models.add()
        const card = cardOf(window)
        typeInto(called(window, "providerName"), "Local")
        typeInto(called(window, "providerAddress"), address)
        compare(models.endpoint, address)
        service.answer(200, '{"data":[{"id":"m-one"},{"id":"m-two"}]}')
        const button = called(window, "providerTest")
        mouseClick(button)
        tryCompare(models, "testState", "reached", 20000)
        let result = called(window, "testResult")
        // The English plural comes from the program's catalogue, which this test does not install.
        verify(result.text.startsWith("Answered, and offers 2 model"), result.text)
        verify(shown(result))
        compare(result.color, Ink.good(card.Material.theme))
        compare(called(window, "providerModel").model, ["m-one", "m-two"])
        shoot(window, "provider-card-reached")

        typeInto(called(window, "providerKey"), "sk-typed")
        compare(models.token, "sk-typed")
        compare(models.testState, "idle")
        verify(!shown(result), "a changed key hides the last answer")
        compare(called(window, "testResult"), null)

        const fetched = peer.requests
        const words = "<b>x</b> " + picture
        service.answer(401, JSON.stringify({error: {message: words}}))
        mouseClick(button)
        tryCompare(models, "testState", "refused", 20000)
        result = called(window, "testResult")
        verify(service.lastHead.indexOf("Bearer sk-typed") >= 0, "the typed key went with the test")
        compare(result.text, "Refused: " + words)
        compare(result.textFormat, Text.PlainText)
        compare(result.color, Ink.bad(card.Material.theme))
        shoot(window, "provider-card-refused")
        compare(peer.requests, fetched)
    }

    // A stored key goes only to the address it was saved for: the card never shows it, saving the
    // record unchanged keeps it, a test at the same address sends it, and at another address it is
    // not sent. A key never goes over plain http beyond this computer: nothing is asked.
    function test_aKeyStaysWithItsAddress() {
        const window = opened(models)
        models.add()
        cardOf(window)
        typeInto(called(window, "providerName"), "Kept")
        typeInto(called(window, "providerAddress"), address)
        typeInto(called(window, "providerKey"), "sk-kept")
        mouseClick(called(window, "cardSave"))
        tryCompare(models, "editing", false)
        compare(models.count, 1)
        const id = models.rows[0].id
        compare(modelList.stored(id).key, "sk-kept")

        models.edit(id)
        cardOf(window)
        compare(called(window, "providerKey").text, "", "a stored key is never shown")
        models.save()
        compare(modelList.stored(id).key, "sk-kept")

        models.edit(id)
        cardOf(window)
        service.answer(200, '{"data":[{"id":"m-one"}]}')
        mouseClick(called(window, "providerTest"))
        tryCompare(models, "testState", "reached", 20000)
        verify(service.lastHead.indexOf("Bearer sk-kept") >= 0, "the stored key went to its own address")

        typeInto(called(window, "providerAddress"), address + "/other")
        mouseClick(called(window, "providerTest"))
        tryCompare(models, "testState", "reached", 20000)
        compare(service.lastHead.indexOf("sk-kept"), -1, "the stored key stays behind at another address")

        const asked = service.requests
        typeInto(called(window, "providerAddress"), "http://tovalin.invalid/v1")
        typeInto(called(window, "providerKey"), "sk-typed")
        mouseClick(called(window, "providerTest"))
        tryCompare(models, "testState", "refused", 20000)
        verify(called(window, "testResult").text.indexOf("plain http") >= 0, called(window, "testResult").text)
        compare(service.requests, asked)
    }

    // Save is there only for a name and an address; Delete only for a stored record, and only after
    // the question of its own list; a model typed letter by letter is stored whole.
    function test_saveAndDelete() {
        const window = opened(providers)
        providers.add()
        const card = cardOf(window)
        typeInto(called(window, "providerName"), "   ")
        verify(!providers.complete, "a name of spaces is no name")
        typeInto(called(window, "providerName"), "Mine")
        const picker = called(window, "providerModel")
        typeInto(picker.contentItem, "whisper-large")
        compare(providers.model, "whisper-large")
        verify(providers.complete)
        providers.save()
        tryCompare(providers, "editing", false)
        const id = providers.rows[0].id
        compare(recogniserList.stored(id).model, "whisper-large")

        providers.edit(id)
        cardOf(window)
        const dialog = window.body.providerRemoval
        mouseClick(called(window, "cardDelete"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete this recogniser?")
        compare(providers.count, 1, "nothing goes before the answer")
        shoot(window, "provider-card-delete")
        dialog.accept()
        tryCompare(providers, "count", 0)
        compare(providers.editing, false)
    }

    // The question names the record asked about, whatever the card says by the answer, and tells what
    // it leaves behind: a recogniser its transcripts, a model what it wrote.
    function test_deletingNamesTheRecordAndWhatIsKept_data() {
        return [
            { tag: "recogniser", list: "providers", title: "Delete this recogniser?",
              words: " will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone." },
            { tag: "model", list: "models", title: "Delete this model?",
              words: " will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone." }
        ]
    }

    function test_deletingNamesTheRecordAndWhatIsKept(data) {
        const list = data.list === "providers" ? providers : models
        const fetched = peer.requests
        const window = opened(list)
        list.add()
        cardOf(window)
        const name = "Ours " + picture
        typeInto(called(window, "providerName"), name)
        typeInto(called(window, "providerAddress"), address)
        verify(list.complete)
        list.save()
        tryCompare(list, "editing", false)
        list.edit(list.rows[0].id)
        cardOf(window)
        const dialog = window.body.providerRemoval
        mouseClick(called(window, "cardDelete"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, data.title)
        const words = ItemsCalled.under(dialog.contentItem, "removalWords")
        compare(words.text, name + data.words)
        compare(words.textFormat, Text.PlainText)
        typeInto(called(window, "providerName"), "Renamed meanwhile")
        compare(words.text, name + data.words, "the name asked about stays")
        shoot(window, "provider-card-delete-" + data.tag)
        dialog.accept()
        tryCompare(list, "count", 0)
        compare(peer.requests, fetched, "nothing fetched")
    }

    // Reopening a record whose model is among those the last test listed opens the list on it.
    function test_theModelPickerOpensOnTheDraft() {
        const window = opened(models)
        models.add()
        cardOf(window)
        typeInto(called(window, "providerName"), "Listed")
        typeInto(called(window, "providerAddress"), address)
        service.answer(200, '{"data":[{"id":"m-one"},{"id":"m-two"},{"id":"m-three"}]}')
        mouseClick(called(window, "providerTest"))
        tryCompare(models, "testState", "reached", 20000)
        models.setModel("m-two")
        models.save()
        tryCompare(models, "editing", false)
        models.edit(models.rows[0].id)
        cardOf(window)
        const picker = called(window, "providerModel")
        tryCompare(picker, "currentIndex", 1)
        compare(picker.editText, "m-two")
    }

    // The fold: closed, nothing of it is drawn; opened, it stays open on the next card of either
    // list; each list draws only its own fields; what is typed is stored as the view model reads it.
    function test_advancedSettings() {
        const window = opened(models)
        models.add()
        cardOf(window)
        const fold = called(window, "providerExtras")
        compare(fold.text, "Advanced settings")
        verify(!shown(called(window, "providerRegion")))
        verify(!shown(called(window, "knob-temperature")), "a closed fold hides the values and their hints")
        mouseClick(fold)
        settled(window)
        compare(fold.text, "Hide advanced settings")
        verify(window.body.providerExtrasShown)
        for (const name of ["providerRegion", "providerInPrice", "providerOutPrice", "providerParams", "knob-temperature"])
            verify(shown(called(window, name)), name + " is drawn for a model")
        for (const name of ["providerLanguage", "providerWait", "providerLivePrice"])
            verify(!shown(called(window, name)), name + " is not drawn for a model")
        typeInto(called(window, "providerName"), "Priced")
        typeInto(called(window, "providerInPrice"), "0")
        typeInto(called(window, "providerOutPrice"), "2.5")
        shoot(window, "provider-card-advanced-model")
        models.save()
        tryCompare(models, "editing", false)
        compare(modelList.stored(models.rows[0].id).inPrice, 0)

        window.list = providers
        providers.add()
        cardOf(window)
        compare(called(window, "providerExtras").text, "Hide advanced settings", "the fold is the window's")
        for (const name of ["providerLanguage", "providerWait", "providerLivePrice"])
            verify(shown(called(window, name)), name + " is drawn for a recogniser")
        for (const name of ["providerInPrice", "providerOutPrice"])
            verify(!shown(called(window, name)), name + " is not drawn for a recogniser")
        typeInto(called(window, "providerName"), "Waiting")
        typeInto(called(window, "providerWait"), "5")
        shoot(window, "provider-card-advanced-recogniser")
        providers.save()
        tryCompare(providers, "editing", false)
        compare(recogniserList.stored(providers.rows[0].id).timeout, 300)
        window.body.providerExtrasShown = false
    }

    // The temperature writes once, when the slider is let go, with one decimal; a model whose dialect
    // takes none shows only the line naming it as typed.
    function test_temperature() {
        const window = opened(models)
        window.body.providerExtrasShown = true
        models.add()
        cardOf(window)
        const slider = ItemsCalled.under(called(window, "knob-temperature"), "knobSlider")
        verify(shown(slider))
        const written = []
        const watch = () => written.push(models.knobValue("temperature"))
        models.draftChanged.connect(watch)
        mousePress(slider, slider.leftPadding + 2, slider.height / 2)
        mouseMove(slider, slider.width * 0.2, slider.height / 2)
        mouseMove(slider, slider.width * 0.35, slider.height / 2)
        compare(written.length, 0, "nothing is written while dragging")
        mouseRelease(slider, slider.width * 0.35, slider.height / 2)
        models.draftChanged.disconnect(watch)
        compare(written.length, 1)
        verify(/^[0-9]\.[0-9]$/.test(models.knobValue("temperature")), models.knobValue("temperature"))

        typeInto(called(window, "providerName"), "Reasoner")
        typeInto(called(window, "providerAddress"), address)
        models.setModel("o3-mini")
        models.save()
        tryCompare(models, "editing", false)
        models.edit(models.rows[0].id)
        cardOf(window)
        const row = called(window, "knob-temperature")
        verify(!shown(ItemsCalled.under(row, "knobSlider")))
        verify(!shown(ItemsCalled.under(row, "knobHint")))
        compare(ItemsCalled.under(row, "knobRefused").text, "o3-mini does not take this one, so nothing is sent.")
        shoot(window, "provider-card-temperature-refused")
        window.body.providerExtrasShown = false
    }
}
