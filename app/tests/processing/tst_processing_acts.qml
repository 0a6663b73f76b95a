import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin

// What can be done with an answer: the right button's copies and the acts' copy, delete, save and
// save as.
ProcessingCase {
    id: test
    name: "ProcessingActs"

    // The first item under the root, shown or not, that answers the test.
    function found(root, holds) {
        if (!root)
            return null
        if (holds(root))
            return root
        const children = root.children || []
        for (let at = 0; at < children.length; ++at) {
            const inside = found(children[at], holds)
            if (inside)
                return inside
        }
        return null
    }

    // The menu a right press over that item opens, read off the row menu laid over it.
    function menuOver(item) {
        const rowMenu = (function find(where) {
            if (where.menu !== undefined && where.extra !== undefined)
                return where
            for (let at = 0; at < where.children.length; ++at) {
                const found = find(where.children[at])
                if (found)
                    return found
            }
            return null
        })(item)
        verify(rowMenu !== null, "a right-button menu lies over " + item.objectName)
        mouseClick(laidOut(item), 10, 10, Qt.RightButton)
        return rowMenu.menu
    }

    function entriesOf(menu) {
        const labels = []
        for (let at = 0; at < menu.count; ++at)
            labels.push(menu.itemAt(at).text)
        return labels
    }

    function test_the_right_button_copies_a_line_the_answer_or_the_exchange_and_the_acts_copy_the_answer() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Kim")
        shelf.answer(JSON.stringify({ flags: [{ code: "our_pressure", severity: "high", evidence: "pay now " + bold, at_ms: 5000 },
                                              { code: "our_rude", severity: "medium", evidence: "" }] }))
        answered(ask(panel, prompts.flags.name))
        let flags = []
        tryVerify(() => (flags = allCalled(panel, "redFlag")).length === 2, 5000)
        const menu = menuOver(flags[1])
        tryVerify(() => menu.opened, 5000, "the menu opens")
        const wanted = ["Copy this line", "Copy this answer"].concat(artifacts.exchangeKept ? ["Copy the exchange with the model"] : [])
        compare(entriesOf(menu), wanted)
        shoot(window, "answer-row-menu")
        shelf.clearTheClipboard()
        menu.itemAt(0).triggered()
        tryVerify(() => shelf.clipboardText() === artifacts.entryAsText(1), 5000, "the line is copied")
        verify(shelf.clipboardText() !== "" && shelf.clipboardText() !== artifacts.entryAsText(0), "the line under the pointer")
        menu.close()
        // The act copies the whole answer, as the menu's second entry does.
        shelf.clearTheClipboard()
        mouseClick(shown(window.acts.item, "copyAnswer"))
        compare(shelf.clipboardText(), artifacts.openAsText())
        verify(shelf.clipboardText().indexOf("pay now " + bold) >= 0)
        // Under a short answer the space below still answers the right button, with the whole-answer entries.
        const below = menuOver(shown(panel, "theSpaceBelow"))
        tryVerify(() => below.opened, 5000)
        compare(entriesOf(below), wanted.slice(1))
        below.close()
        // A rubric's verdicts share one column, as wide as the widest word and never under 48.
        shelf.answer(JSON.stringify({ overall: 3, criteria: [{ name: "A", verdict: "pass" }, { name: "B", verdict: "fail" },
                                                             { name: "C", verdict: "weak" }] }))
        answered(ask(panel, prompts.rubric.name))
        let verdicts = []
        tryVerify(() => (verdicts = allCalled(panel, "verdict")).length === 3, 5000)
        verify(panel.verdictRoom >= 48)
        for (const verdict of verdicts) {
            compare(verdict.width, panel.verdictRoom)
            verify(verdict.implicitWidth <= panel.verdictRoom)
        }
        const names = allCalled(panel, "criterionName").map(name => name.mapToItem(panel, 0, 0).x)
        compare(names.length, 3)
        verify(names.every(x => x === names[0]), "every criterion starts at the same place")
    }

    function test_deleting_takes_the_answer_asked_about_even_when_another_opened_meanwhile() {
        const window = readingPanel()
        const panel = window.panel
        const recording = conversation("Eve")
        shelf.answer("Keep me.")
        answered(ask(panel, prompts.plain.name))
        const kept = artifacts.openId
        shelf.answer("Delete me " + bold)
        answered(ask(panel, prompts.plain.name))
        const going = artifacts.openId
        verify(going !== kept)
        mouseClick(shown(window.acts.item, "deleteAnswer"))
        const dialog = findChild(panel, "removeArtefactDialog")
        tryVerify(() => dialog.opened, 5000)
        verify(dialog.label !== "" && dialog.label === artifacts.openName(), "the dialog names the answer")
        shoot(window, "delete-question")
        // Another answer opens while the question stands.
        artifacts.open(kept)
        compare(artifacts.openId, kept)
        dialog.accept()
        verify(shelf.settle())
        tryVerify(() => shelf.answersOf(recording).indexOf(going) < 0, 10000, "the answer asked about is gone")
        verify(shelf.answersOf(recording).indexOf(kept) >= 0, "the one open at acceptance stays")
    }

    function test_a_save_writes_the_answer_or_says_it_wrote_nothing() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Finn")
        shelf.answer("Finn's summary " + bold)
        answered(ask(panel, prompts.plain.name))
        const proposed = artifacts.exportFileIn("file://" + shelf.savingFolder)
        verify(String(proposed).indexOf(shelf.savingFolder) >= 0)
        const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: \"saved\" }", test)
        spy.target = artifacts
        // Written where the dialog answered.
        artifacts.saveTo(proposed)
        tryCompare(spy, "count", 1)
        verify(spy.signalArguments[0][1])
        verify(shelf.readText(spy.signalArguments[0][0]).indexOf("Finn's summary " + bold) >= 0)
        compare(panel.notices, [{ kind: "done", text: "The answer was saved as " + spy.signalArguments[0][0] + "." }])
        // A folder that is not there.
        artifacts.saveTo("file://" + shelf.savingFolder + "/missing/answer.txt")
        tryCompare(spy, "count", 2)
        verify(!spy.signalArguments[1][1])
        tryCompare(panel.notices, "length", 1)
        compare(panel.notices[0].kind, "failure")
        compare(panel.notices[0].text, "Nothing was written to " + shelf.savingFolder + "/missing/answer.txt.")
        // Not a file on this computer.
        artifacts.saveTo("http://127.0.0.1:" + peer.port + "/answer.txt")
        tryCompare(spy, "count", 3)
        compare(panel.notices[0].text, "Nothing was written: the answer can only be saved to a file on this computer.")
        compare(peer.requests, 0)
        // The next answer opened clears the line.
        artifacts.open("")
        compare(panel.notices.length, 0)
    }

    // Save as…, as a person uses it: the first dialog opens in the documents folder on the answer's own
    // name, a name is typed into Qt's own dialog (a "#" and a "%" in it), and the answer is written there.
    function test_save_as_writes_the_answer_under_the_name_typed_in_the_dialog() {
        const window = readingPanel()
        const panel = window.panel
        conversation("Gus")
        shelf.answer("Gus's summary " + bold)
        answered(ask(panel, prompts.plain.name))
        mouseClick(shown(window.acts.item, "saveAnswer"))
        const dialog = findChild(panel, "savingAnswer")
        tryVerify(() => dialog.visible, 10000, "the dialog opens")
        compare(String(dialog.currentFolder), String(ConversationFiles.folderForDocuments()), "the documents folder first")
        verify(String(dialog.selectedFile).endsWith(".txt"), String(dialog.selectedFile))
        verify(fileDialogs.makeFolder(shelf.savingFolder + "/Earlier"))
        verify(fileDialogs.goTo(shelf.savingFolder))
        const seen = fileDialogs.seen(screenshots + "/answer-saving.png")
        verify(seen.opaque && seen.listed > 0 && seen.modal, JSON.stringify(seen))
        compare(seen.verb, "Save")
        compare(seen.title, "Save the answer")
        verify(fileDialogs.answer("Gus #2 50% answer.txt"))
        const target = shelf.savingFolder + "/Gus #2 50% answer.txt"
        tryVerify(() => shelf.readText(target).indexOf("Gus's summary " + bold) >= 0, 20000,
                  "the answer is written under the name typed")
        // Said where it went, and nothing against it.
        tryCompare(panel, "notices", [{ kind: "done", text: "The answer was saved as " + target + "." }])
        shoot(window, "answer-saved")
        // The next time, the folder last used.
        mouseClick(shown(window.acts.item, "saveAnswer"))
        tryVerify(() => dialog.visible, 10000)
        compare(String(dialog.currentFolder), "file://" + shelf.savingFolder)
        verify(fileDialogs.cancel())
        tryVerify(() => !dialog.visible)
    }
}
