import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The library menu of the recordings window: importing sounds, exporting the list, the contributed
// acts and the web pages, and the strip of the work queued on the conversations.
RecordingsCase {
    name: "RecordingsLibraryWork"

    function test_importing_two_sounds_and_one_junk_says_both_numbers() {
        open()
        body.glyphs = settings.glyphSet
        const note = named(body, "importNote")
        verify(!note.visible)
        recordings.importFiles(shelf.soundsToImport(["first.mp3", "junk.mp3", "second.mp3"]))
        tryCompare(note, "text", "2 conversations imported. 1 file could not be read as a recording.", 60000)
        verify(note.visible)
        compare(note.color, Ink.warn(note.Material.theme))
        compare(note.opacity, 1)
        tryVerify(() => rowsOf().length === 2, 10000, "both arrived in the table")
        shoot("recordings-imported.png")
        recordings.importFiles(shelf.soundsToImport(["third.mp3"]))
        tryCompare(note, "text", "1 conversation imported.", 60000)
        compare(note.opacity, 0.6)
        compare(note.color, note.Material.foreground)
        recordings.importFiles(shelf.soundsToImport(["junk-a.wav", "junk-b.mp3"]))
        tryCompare(note, "text", "2 files could not be read as a recording.", 60000)
        tryCompare(note, "text", "", 9000, "the line goes 8 seconds after the last report")
        verify(!note.visible)
    }

    function test_the_library_menu_offers_import_export_and_the_contributed_acts() {
        open()
        body.glyphs = settings.glyphSet
        const corner = named(body, "libraryActs")
        const menu = findChild(body, "libraryMenu")
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 2)
        compare(menu.itemAt(0).text, "Import from file(s)")
        verify(menu.itemAt(0).enabled)
        compare(menu.itemAt(1).text, "Export to CSV")
        verify(!menu.itemAt(1).enabled, "nothing to export")
        verify(menu.itemAt(1).picture.endsWith("/save.svg"))
        mouseClick(menu.itemAt(0))
        const importing = findChild(body, "importing")
        tryVerify(() => importing.visible, 10000)
        compare(String(importing.currentFolder), String(ConversationFiles.folderForSounds()), "the music folder first")
        compare(importing.nameFilters, ["Sound files (*.mp3 *.wav)"])
        compare(importing.fileMode, FileChooser.OpenFiles)
        verify(fileDialogs.makeFolder(shelf.savingFolder + "/Earlier"))
        verify(fileDialogs.goTo(shelf.savingFolder))
        const seen = fileDialogs.seen(screenshots + "/recordings-importing.png")
        verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
        compare(seen.verb, "Open")
        compare(seen.title, "Import conversations")
        verify(fileDialogs.cancel())
        tryVerify(() => !importing.visible)
        body.offerToImport()
        tryVerify(() => importing.visible, 10000)
        compare(String(importing.currentFolder), "file://" + shelf.savingFolder, "later, where it was left")
        verify(fileDialogs.cancel())
        tryVerify(() => !importing.visible)

        // The web pages' act is there only while the local API is on with a port.
        plugins.offerTheWebPages(true)
        compare(uiRegistry.itemsIn("recordings.acts"), ["webui.open"])
        compare(uiRegistry.componentOfItem("webui.open").toString(), "qrc:/qt/qml/Tovalin/WebUi/qml/OpenInBrowserAct.qml")
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 2, "the API is off")
        menu.close()
        tryVerify(() => !menu.visible)
        plugins.switchTheApi(true, plugins.apiPort)
        const id = shelf.keep({ number: "8301", name: "Ida" })
        verify(shelf.relist())
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 3)
        verify(menu.itemAt(1).enabled)
        compare(menu.itemAt(2).text, "Open in a browser")
        verify(menu.itemAt(2).picture.endsWith("/globe.svg"))
        shoot("recordings-library-menu.png")

        // Choosing it sends the browser to the pages with a code; curl reads them with the code or the
        // cookie it was traded for, and not without.
        mouseClick(menu.itemAt(2))
        tryVerify(() => plugins.browserWasSentTo().length === 1, 10000, "the browser was started")
        const address = plugins.browserWasSentTo()[0]
        verify(address.startsWith("http://127.0.0.1:" + plugins.apiPort + "/ui?pass="), address)
        compare(plugins.curl("http://127.0.0.1:" + plugins.apiPort + "/ui", ""), 401)
        compare(plugins.curl(address, "jar"), 200)
        compare(plugins.curl("http://127.0.0.1:" + plugins.apiPort + "/ui", "jar"), 200)
        compare(plugins.curl(address, ""), 401, "the code was spent")
        compare(plugins.curl("http://127.0.0.1:" + plugins.apiPort + "/ui", ""), 401)

        plugins.offerTheWebPages(false)
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 2, "the plug-in switched off takes its act")
        menu.close()
        tryVerify(() => !menu.visible)

        // An act that says nothing of being offered is; its entry does what its own press does.
        plugins.offerAPlainAct(true)
        mouseClick(corner)
        tryVerify(() => menu.opened)
        compare(menu.count, 3)
        compare(menu.itemAt(2).text, "Star it")
        verify(menu.itemAt(2).picture.endsWith("/star.svg"))
        mouseClick(menu.itemAt(2))
        tryCompare(findChild(body, "plainAct"), "presses", 1)
        mouseClick(corner)
        tryVerify(() => menu.opened)
        menu.close()
        tryVerify(() => !menu.visible)
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_the_list_is_saved_as_csv_through_the_dialog_and_reads_back() {
        const first = shelf.keep({ number: "8401", name: "Jo, \"the boss\"", minutesAgo: 5, seconds: 65 })
        const second = shelf.keep({ number: "8402", name: "=cmd", minutesAgo: 6, seconds: 3, incoming: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const menu = findChild(body, "libraryMenu")
        mouseClick(named(body, "libraryActs"))
        tryVerify(() => menu.opened)
        verify(menu.itemAt(1).enabled)
        mouseClick(menu.itemAt(1))
        const dialog = findChild(body, "savingList")
        tryVerify(() => dialog.visible, 10000)
        verify(/\/Conversations \d{4}-\d\d-\d\d \d\d-\d\d\.csv$/.test(String(dialog.selectedFile)), String(dialog.selectedFile))
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()), "the documents folder first")
        compare(dialog.nameFilters, ["Spreadsheets (*.csv)", "All files (*)"])
        const seen = throughTheDialog(dialog, shelf.savingFolder, "list #1.csv", "recordings-saving-list.png", "Save")
        compare(seen.title, "Save the list")
        const target = shelf.savingFolder + "/list #1.csv"
        tryVerify(() => shelf.readText(target) !== "", 20000, "the list is written under the name typed")
        const lines = shelf.readText(target).trim().split(/\r?\n/)
        compare(lines.length, 3, lines.join(" | "))
        verify(lines[0].indexOf("Party") >= 0 && lines[0].indexOf("Number") >= 0, lines[0])
        verify(lines[1].indexOf("\"Jo, \"\"the boss\"\"\"") >= 0 && lines[1].indexOf("8401") >= 0, lines[1])
        verify(lines[2].indexOf("8402") >= 0 && lines[2].indexOf("=cmd") > 0, lines[2])
        verify(lines[2].indexOf(",=cmd") < 0, "no cell starts a formula: " + lines[2])
        const note = named(body, "importNote")
        tryCompare(note, "text", "The list was saved as " + target + ".", 10000)
        shoot("recordings-list-saved.png")

        // In German the dialog speaks German, its verb too.
        verify(shelf.speak("de"))
        body.offerToSaveTheList()
        tryVerify(() => dialog.visible, 10000)
        verify(fileDialogs.goTo(shelf.savingFolder))
        const gesehen = fileDialogs.seen(screenshots + "/recordings-saving-list-de.png")
        verify(gesehen.opaque && gesehen.listed > 0)
        compare(gesehen.verb, "Speichern")
        compare(gesehen.labels, ["Suchen in:", "Dateiname:", "Dateityp:"])
        verify(fileDialogs.cancel())
        tryVerify(() => !dialog.visible)
        verify(shelf.speak("en"))

        // A list that cannot be written says so.
        recordings.saveListTo("file:///nowhere/at/all/list.csv")
        tryCompare(note, "text", "The list could not be written to /nowhere/at/all/list.csv.", 10000)
        compare(note.color, Ink.warn(note.Material.theme))
        for (const id of [first, second])
            recordings.remove(id)
        verify(shelf.relist())
    }

    // The next job of a chain queued within the two seconds after the last one ended: the strip stays,
    // with the new reading and the time since the work began, and no disappearance is left waiting.
    function test_a_chain_keeps_the_strip_on_screen() {
        const id = shelf.keep({ number: "8502", name: "Lee", audio: 1 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const strip = named(body, "queueStrip")
        const line = named(strip, "queueLine")
        let linger = null
        // A frame holds what is declared in it among its content's data.
        for (const held of [strip.data, strip.contentData, strip.contentItem.data]) {
            for (let i = 0; held && i < held.length; ++i) {
                if (held[i] && held[i].objectName === "linger")
                    linger = held[i]
            }
        }
        verify(linger, "the strip's linger timer")
        shelf.queue([{ id: "c1", recordingId: id, state: "running", kind: "transcribe", secondsAgo: 125 }])
        tryVerify(() => strip.visible)
        shelf.queue([])
        verify(linger.running, "the last reading is held")
        verify(strip.visible)
        shelf.queue([{ id: "c2", recordingId: id, state: "queued", kind: "generate", secondsAgo: 125 }])
        verify(!linger.running, "the next job cancels the disappearance")
        verify(strip.visible)
        tryVerify(() => line.text === jobs.summary + " · " + Duration.text(strip.now - jobs.workingSinceMs), 3000, line.text)
        verify(/ · 2:0\d$/.test(line.text), "the time runs from when the work began: " + line.text)
        shelf.queue([])
        tryVerify(() => !strip.visible, 3000)
        recordings.stop()
    }

    // A party whose name holds a place mark is named as typed in the queue's row.
    function test_a_party_with_a_place_mark_is_named_as_typed_in_the_queue() {
        const id = shelf.keep({ number: "8504", name: "Kit %2", audio: 1 })
        verify(shelf.relist())
        open()
        const strip = named(body, "queueStrip")
        shelf.queue([{ id: "m1", recordingId: id, party: "Kit %2", state: "running", kind: "transcribe", secondsAgo: 5 }])
        tryVerify(() => strip.visible)
        mouseClick(named(strip, "unfold"))
        const list = named(strip, "queueList")
        tryVerify(() => list.visible && allNamed(list.contentItem, "queueRow", []).length === 1)
        const row = allNamed(list.contentItem, "queueRow", [])[0]
        compare(named(row, "jobConversation").text, "Kit %2 · " + body.stamp(row.modelData.startedAtMs))
        shelf.queue([])
        tryVerify(() => !strip.visible, 3000)
        recordings.stop()
    }

    // Each filter's open list is as wide as its longest entry at the window's least width, within the
    // window, and each closed picker reads its choice whole: in German, whose "any" entries ran past
    // the pickers, and in the pseudo-language.
    function test_the_filters_lists_hold_their_longest_entry_data() {
        return [{ tag: "German", language: "de" }, { tag: "longer", language: "" }]
    }

    function test_the_filters_lists_hold_their_longest_entry(data) {
        const id = shelf.keep({ number: "8121", category: "sales", tags: ["vip"] })
        verify(shelf.relist())
        verify(shelf.refacet())
        verify(data.language !== "" ? shelf.speak(data.language) : shelf.speakLonger(true), "the catalogues load")
        open()
        window.width = body.leastWidth
        tryCompare(body, "width", body.leastWidth)
        const field = named(body, "searchField")
        const corner = named(body, "libraryActs")
        const inside = item => {
            const left = item.mapToItem(window.contentItem, 0, 0).x
            return left >= 0 && left + item.width <= window.width + 0.5
        }
        const pickers = ["kindPicker", "datePicker", "categoryPicker", "labelPicker"].map(name => named(body, name))
        const said = picker => picker.objectName + ": " + picker.displayText + " at " + picker.x + "/" + picker.width
                               + " of " + picker.implicitWidth
        // Once the row has settled at the least width: every closed picker whole, and the search field
        // and the corner button within the window too.
        tryVerify(() => pickers.every(picker => picker.visible && !picker.contentItem.truncated && inside(picker))
                        && field.width >= 120 && inside(field) && inside(corner), 5000,
                  pickers.map(said).join("; ") + "; search " + field.width + ", corner at " + corner.x)
        shoot("recordings-filters-closed-" + data.tag + ".png")
        for (const name of ["kindPicker", "datePicker", "categoryPicker", "labelPicker"]) {
            const picker = named(body, name)
            picker.popup.open()
            tryVerify(() => picker.popup.opened, 5000, name + " opens")
            const view = picker.popup.contentItem
            tryVerify(() => view.count > 0 && view.itemAtIndex(view.count - 1) !== null, 5000, name + " has its rows")
            frames.waitForNext(window.contentItem)
            for (let at = 0; at < view.count; ++at) {
                const words = view.itemAtIndex(at).contentItem
                verify(!words.truncated, name + ": " + words.text + " at " + words.width)
            }
            const left = view.mapToItem(window.contentItem, 0, 0).x
            verify(left >= 0 && left + view.width <= window.width, name + ": " + left + " + " + view.width)
            shoot("recordings-filter-" + data.tag + "-" + name + ".png")
            picker.popup.close()
            tryVerify(() => !picker.popup.visible, 5000)
        }
        verify(shelf.speak("en"))
        recordings.remove(id)
        verify(shelf.relist())
    }

    // A change of language reaches the queue's line and its rows, which the jobs' view model words, and
    // English comes back whole.
    function test_the_queue_follows_a_change_of_language() {
        const id = shelf.keep({ number: "8503", name: "Ash", audio: 1 })
        verify(shelf.relist())
        open()
        const strip = named(body, "queueStrip")
        shelf.queue([{ id: "l1", recordingId: id, party: "Ash", state: "running", kind: "transcribe", secondsAgo: 5 }])
        tryVerify(() => strip.visible)
        const line = named(strip, "queueLine")
        const english = jobs.summary
        verify(line.text.startsWith(english + " · "), line.text)
        const kind = () => strip.rowsShown.length === 1 ? strip.rowsShown[0].kindLabel : ""
        const englishKind = kind()
        verify(englishKind !== "")
        verify(shelf.speakLonger(true), "the pseudo-language's catalogues load")
        tryVerify(() => !line.text.startsWith(english + " ") && line.text.startsWith(jobs.summary + " · ")
                        && jobs.summary.length > english.length, 3000, line.text)
        tryVerify(() => kind().length > englishKind.length, 3000, kind())
        verify(shelf.speakLonger(false))
        tryVerify(() => line.text.startsWith(english + " · "), 3000, line.text)
        tryVerify(() => kind() === englishKind, 3000, kind())
        shelf.queue([])
        tryVerify(() => !strip.visible, 3000)
        recordings.stop()
    }

    function test_the_queue_strip_shows_the_work_and_stays_two_seconds_after_it_ends() {
        const id = shelf.keep({ number: "8501", name: "Kit", audio: 1 })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const strip = named(body, "queueStrip")
        verify(!strip.visible)
        shelf.queue([{ id: "j1", recordingId: id, party: "Kit", state: "running", kind: "transcribe", secondsAgo: 65 },
                     { id: "j2", recordingId: id, party: "", state: "failed", kind: "generate", attempts: 3,
                       error: hostile }])
        tryVerify(() => strip.visible)
        const line = named(strip, "queueLine")
        verify(line.text.startsWith(jobs.summary + " · "), line.text)
        compare(line.color, line.Material.foreground)
        frames.waitForNext(window.contentItem)
        mouseClick(named(strip, "unfold"))
        const list = named(strip, "queueList")
        tryVerify(() => list.visible && allNamed(list.contentItem, "queueRow", []).length === 2)
        const [running, failed] = allNamed(list.contentItem, "queueRow", []).sort((a, b) => a.y - b.y)
        compare(named(running, "jobState").text, "listening")
        verify(named(running, "jobAge").visible)
        verify(named(running, "jobAge").text.startsWith("1:0"), named(running, "jobAge").text)
        compare(named(running, "jobAct").text, "Stop")
        verify(named(running, "jobConversation").text.startsWith("Kit · "))
        compare(named(failed, "jobState").text, "gave up after 3 attempts")
        compare(named(failed, "jobError").text, hostile, "the provider's words as written")
        verify(!named(failed, "jobAge").visible)
        compare(named(failed, "jobAct").text, "Dismiss")
        compare(named(failed, "jobConversation").text, body.stamp(failed.modelData.startedAtMs))
        // The spinner, the line, Hide and Clear failures side by side.
        const clear = named(strip, "clearFailures")
        verify(line.x >= 30, "after the spinner: " + line.x)
        verify(named(strip, "unfold").x >= line.x + line.width, "Hide after the line")
        verify(clear.visible && clear.x >= named(strip, "unfold").x + named(strip, "unfold").width, "Clear failures last")
        shoot("recordings-queue.png")
        mouseClick(failed, 20, failed.height / 2)
        tryCompare(recordings, "openId", id)
        compare(body.jobStateLabel({ failed: true, attempts: 1 }), "gave up")
        compare(body.jobStateLabel({ failed: false, running: false }), "waiting")

        shelf.queue([{ id: "j2", recordingId: id, state: "failed", kind: "generate", attempts: 1, error: "no" }])
        tryCompare(line, "color", Ink.bad(line.Material.theme))
        verify(clear.visible)
        tryCompare(line, "x", 0, 5000, "no spinner while nothing is under way")
        compare(line.text, jobs.summary, "no time while nothing is under way")

        // Emptied: the last reading stays for two seconds, then the strip goes.
        shelf.queue([])
        verify(strip.visible)
        verify(line.text !== "", "the last reading is still shown")
        tryVerify(() => !strip.visible, 3000)
        compare(peer.requests, 0, "nothing was fetched")
        recordings.stop()
    }
}
