import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.Realtime
import Tovalin.ViewModels

// The prompter window as its interface library contributes it, over the real prompter view model fed
// as the shell's wiring feeds it: its states, its act, and the rehearsal chooser.
PrompterCase {
    name: "Prompter"

    function test_the_window_says_what_keeps_it_from_starting_data() {
        return [
            { tag: "switched off", offered: false, listen: true, assistants: true, up: true,
              status: "Prompting is switched off. Settings → Prompter.", start: false, picker: false },
            { tag: "no live recogniser", offered: true, listen: false, assistants: true, up: true,
              status: "No recogniser here can listen while somebody is talking. Settings → Transcription.",
              start: false, picker: false },
            { tag: "no assistant", offered: true, listen: true, assistants: false, up: true,
              status: "There is nothing to run. Settings → Prompter, and add an assistant.", start: false,
              picker: false },
            { tag: "no call", offered: true, listen: true, assistants: true, up: false, status: "", start: false,
              picker: true },
            { tag: "ready", offered: true, listen: true, assistants: true, up: true, status: "", start: true,
              picker: true },
        ]
    }

    function test_the_window_says_what_keeps_it_from_starting(data) {
        feed.assistants(data.assistants ? [{ id: "sales", name: "Sales helper", asks: true }] : [])
        feed.ready(data.offered, data.up, data.listen)
        const window = opened()
        const status = ItemsCalled.under(window.contentItem, "statusLine")
        compare(status ? status.text : "", data.status)
        compare(ItemsCalled.under(window.contentItem, "prompterStart").enabled, data.start)
        compare(ItemsCalled.under(window.contentItem, "templatePicker").enabled, data.picker)
        compare(ItemsCalled.under(window.contentItem, "rehearse").enabled, true, "a rehearsal needs no call")
        compare(ItemsCalled.under(window.contentItem, "clear").enabled, false, "nothing to clear")
        if (!data.assistants) {
            compare(ItemsCalled.under(window.contentItem, "templatePicker").displayText, "", "only its floating label")
            compare(prompter.chosen, "")
        }
        if (data.tag === "switched off" || data.tag === "ready")
            shoot(window, "prompter-" + data.tag.replace(" ", "-"))
    }

    // A change of language reaches the lines the prompter's view model words itself, and English comes
    // back whole: the window is not built again.
    function test_the_lines_it_words_itself_follow_a_change_of_language() {
        feed.assistants([{ id: "sales", name: "Sales helper", asks: true }])
        feed.ready(false, true, true)
        feed.trouble("model-refused", "")
        const window = opened()
        const lines = ["statusLine", "troubleLine"].map(name => called(window, name))
        const english = lines.map(line => line.text)
        verify(english.every(text => text !== ""), english)
        verify(feed.speakLonger(true), "the pseudo-language's catalogues load")
        for (let at = 0; at < lines.length; ++at) {
            const first = english[at].split(" ")[0]
            tryVerify(() => lines[at].text.length > english[at].length && lines[at].text.startsWith(first), 3000,
                      lines[at].objectName + " is in the other language: " + lines[at].text)
        }
        verify(feed.speakLonger(false))
        for (let at = 0; at < lines.length; ++at)
            tryCompare(lines[at], "text", english[at], 3000)
        feed.forget()
    }

    function test_start_and_stop_follow_the_prompter() {
        ready(true)
        const window = opened()
        const start = called(window, "prompterStart")
        compare(start.text, "Start")
        mouseClick(start)
        verify(feed.asked.indexOf("start sales") >= 0, feed.asked)
        compare(start.text, "Stop", "Stop at once, before the prompter answers")
        compare(ItemsCalled.under(window.contentItem, "rehearse").enabled, false)
        feed.waiting(true)
        compare(ItemsCalled.under(window.contentItem, "statusLine").text, "Waiting for the call to be answered.")
        compare(start.hint, "Do not start after all")
        feed.waiting(false)
        feed.running(true)
        feed.names("Sales helper", "Live")
        compare(ItemsCalled.under(window.contentItem, "statusLine").text, "Sales helper · Live")
        compare(ItemsCalled.under(window.contentItem, "askNow").enabled, true)
        compare(ItemsCalled.under(window.contentItem, "templatePicker").enabled, false, "the running one stays seen")
        mouseClick(start)
        verify(feed.asked.indexOf("stop") >= 0)
        compare(start.text, "Start")
    }

    Component {
        id: actWindow
        ApplicationWindow {
            id: actHost
            property var act: actLoader.item
            property var asked: []
            function showPanelNamed(name) {
                asked = asked.concat([name])
            }
            width: 200
            height: 60
            visible: true
            Loader {
                id: actLoader
                Component.onCompleted: setSource(uiRegistry.componentOfItem("realtime.prompter"), { page: actHost })
            }
        }
    }

    function test_the_act_is_offered_while_prompting_is_allowed_or_a_prompter_runs() {
        compare(uiRegistry.itemsIn("toolbar"), ["realtime.prompter"])
        compare(uiRegistry.windows, ["prompter"])
        compare(uiRegistry.windowTitle("prompter"), "Prompter")
        compare(uiRegistry.windowGlyph("prompter"), "sparkle")
        const shown = opened()
        compare(shown.frame.windowTitle, "Prompter")
        compare(shown.frame.drawing, "sparkle")
        compare(shown.frame.leastWidth, 360)
        compare(shown.frame.wantedWidth, 520)
        verify(feed.asked.indexOf("list") >= 0, "the library is asked for once the window is built")
        shown.frame.onScreen = false
        feed.forgetAsks()
        shown.frame.onScreen = true
        compare(feed.asked, ["list"], "and again each time it is shown, since it is hidden rather than closed")
        feed.assistants([{ id: "sales", name: "Sales helper", asks: true }])
        feed.ready(false, false, true)
        const window = createTemporaryObject(actWindow, null)
        tryVerify(() => window.act !== null)
        const act = window.act
        compare(act.text, "Prompter")
        compare(act.offered, false, "switched off and nothing running")
        feed.ready(true, false, true)
        compare(act.offered, true)
        verify(act.enabled, "never dark, with no call up")
        feed.running(true)
        feed.ready(false, true, true)
        compare(act.offered, true, "stays while a prompter runs")
        feed.running(false)
        compare(act.offered, false, "then leaves")
        feed.ready(true, false, true)
        mouseClick(act)
        compare(window.asked, ["prompter"])
    }

    Component {
        id: chooserWindow
        // A key somewhere in a window, with the chooser it drops and a menu of the shell's open beside it.
        ApplicationWindow {
            readonly property alias key: key
            readonly property alias chooser: chooser
            readonly property alias other: other
            property alias keyX: key.x
            property alias keyY: key.y
            visible: true
            Material.theme: Material.Light
            Button {
                id: key
                width: 80
                height: 40
                text: "Rehearse…"
            }
            Menu {
                id: other
                MenuItem { text: "Another menu" }
            }
            RehearsalChooser {
                id: chooser
                host: key
                glyphs: "qrc:/glyphs/regular"
                empty: "No conversations in the library yet"
                fileEntry: "A file on this computer…"
            }
        }
    }

    SignalSpy {
        id: chosen
        signalName: "chose"
    }

    // Dropped under the key inside its window; where the phone is a strip along a screen edge, in a
    // frameless window of its own at the same place on the screen.
    function test_the_chooser_drops_out_of_its_key() {
        ready(true)
        feed.choices([{ id: "r1", who: "Ana", when: "Today", durationMs: 65000, incoming: true }])
        const window = opened()
        const rehearse = called(window, "rehearse")
        // The strip's run has a window manager, which places the window once it is mapped; the
        // chooser closes when its window moves, as it would under a hand dragging the title bar.
        if (settings.runningLayout === SettingsViewModel.Layout.Bar)
            tryVerify(() => window.active, 5000, "placed by the window manager")
        mouseClick(rehearse)
        const chooser = findChild(window.body, "rehearsals")
        tryVerify(() => chooser.visible, 3000)
        const key = rehearse.mapToItem(null, 0, 0)
        if (settings.runningLayout === SettingsViewModel.Layout.Bar) {
            verify(chooser.ownWindow)
            verify(chooser.apart !== null && chooser.apart.visible, "a window of its own")
            compare(chooser.parent, chooser.apart.contentItem)
            compare(chooser.apart.y, window.y + Math.round(key.y + rehearse.height), "under the key on the screen")
            const left = window.x + Math.round(key.x)
            verify(chooser.apart.x === left || chooser.apart.x + chooser.apart.width === left + rehearse.width,
                   "out of the key's left or right edge: " + chooser.apart.x + " " + left)
            tryVerify(() => chooser.opened && chooser.opacity === 1, 3000, "drawn at once")
            frames.waitForNext(chooser.contentItem)
            grabImage(chooser.contentItem.parent).save(screenshots + "/prompter-chooser-apart.png")
        } else {
            verify(!chooser.ownWindow)
            compare(chooser.parent, rehearse, "an item under the key")
            compare(chooser.y, rehearse.height)
            verify(chooser.x + chooser.width <= rehearse.width + 1)
        }
        // The row under the pointer is the one Return chooses.
        const list = ItemsCalled.under(chooser.contentItem, "list")
        compare(list.currentIndex, -1, "none lit at first")
        mouseMove(list.itemAtIndex(0))
        tryCompare(list, "currentIndex", 0)
        chooser.chooseCurrent()
        tryVerify(() => !chooser.visible)
        verify(feed.asked.indexOf("rehearse r1") >= 0, "the lit row is chosen")
        if (chooser.apart)
            verify(!chooser.apart.visible, "its window goes with it")
    }

    // Where the chooser stands, in its window's coordinates.
    function boxOf(chooser) {
        const at = chooser.parent.mapToItem(null, chooser.x, chooser.y)
        return { x: Math.round(at.x), y: Math.round(at.y), width: chooser.width, height: chooser.height }
    }

    function test_the_chooser_fits_its_window_data() {
        return [
            { tag: "three rows, the key at the right end", width: 520, height: 420, keyX: 440, keyY: 0, rows: 3,
              x: 72, y: 40, wide: 440, list: 96, scroll: false },
            { tag: "the key at the left end", width: 520, height: 420, keyX: 0, keyY: 0, rows: 3, x: 8, y: 40, wide: 440,
              list: 96, scroll: false },
            { tag: "a hundred rows", width: 520, height: 420, keyX: 0, keyY: 0, rows: 100, x: 8, y: 40, wide: 440,
              list: 320, scroll: true },
            { tag: "the key near the bottom", width: 520, height: 420, keyX: 0, keyY: 360, rows: 3, x: 8, bottom: 360,
              wide: 440, list: 96, scroll: false },
            { tag: "a window 220 tall", width: 520, height: 220, keyX: 0, keyY: 100, rows: 100, x: 8, y: 8, tall: 204,
              wide: 440 },
            { tag: "a window 300 wide", width: 300, height: 420, keyX: 0, keyY: 0, rows: 3, x: 8, y: 40, wide: 284,
              list: 96, scroll: false },
        ]
    }

    function test_the_chooser_fits_its_window(data) {
        const window = createTemporaryObject(chooserWindow, null, { width: data.width, height: data.height,
                                                                    keyX: data.keyX, keyY: data.keyY })
        // Placed and given the keyboard first: a window the desktop moves closes the list it holds.
        window.requestActivate()
        tryVerify(() => window.visible && window.active, 5000)
        const chooser = window.chooser
        chooser.rows = conversations(data.rows)
        chooser.present(window.key)
        tryVerify(() => chooser.opened, 3000)
        const box = boxOf(chooser)
        compare(box.width, data.wide)
        compare(box.x, data.x)
        if (data.y !== undefined)
            compare(box.y, data.y)
        if (data.bottom !== undefined)
            compare(box.y + box.height, data.bottom, "over the key, ending where it begins")
        if (data.tall !== undefined)
            compare(box.height, data.tall)
        const list = ItemsCalled.under(chooser.contentItem, "list")
        if (data.list !== undefined)
            tryCompare(list, "height", data.list)
        if (data.scroll !== undefined)
            tryCompare(list.ScrollBar.vertical, "overflowing", data.scroll)
        if (data.rows === 100 && data.height === 420) {
            frames.waitForNext(window.contentItem)
            grabImage(window.contentItem).save(screenshots + "/prompter-chooser-hundred.png")
        }
        chooser.close()
    }

    // The row under the pointer is the one Return chooses; rows say who, when and how long, with empty
    // places for what is missing; another menu closes as the chooser opens; moving the window closes
    // it, and a smaller window puts it back inside.
    // A caller's name that holds a place mark is shown as typed in the chooser's row.
    function test_the_chooser_names_a_caller_with_a_place_mark_as_typed() {
        const window = createTemporaryObject(chooserWindow, null, { width: 700, height: 420, keyX: 200, keyY: 0 })
        window.requestActivate()
        tryVerify(() => window.visible && window.active, 5000)
        const chooser = window.chooser
        chooser.rows = [{ id: "a", who: "Ana %2", when: "Today", durationMs: 95000, incoming: true },
                        { id: "b", who: "%3 Bo", when: "%1", durationMs: 5000, incoming: true }]
        chooser.present(window.key)
        tryVerify(() => chooser.opened, 3000)
        const list = ItemsCalled.under(chooser.contentItem, "list")
        tryCompare(list, "count", 2)
        compare(list.itemAtIndex(0).words, "Ana %2 · Today · 1:35")
        compare(list.itemAtIndex(1).words, "%3 Bo · %1 · 0:05")
        chooser.close()
    }

    function test_the_chooser_answers_the_pointer_the_keys_and_its_window() {
        const window = createTemporaryObject(chooserWindow, null, { width: 700, height: 420, keyX: 200, keyY: 0 })
        tryVerify(() => window.visible, 5000)
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the keys go to it")
        const chooser = window.chooser
        mouseMove(window.contentItem, 5, window.height - 5)
        chosen.target = chooser
        chosen.clear()
        chooser.rows = [{ id: "a", who: "Ana", when: "Today", durationMs: 95000, incoming: true },
                        { id: "b", durationMs: 5000, imported: true },
                        { id: "c", who: "Cy", when: "Monday", durationMs: 3600000, external: true }]
        window.other.open()
        OneMenu.opening(window.other)
        tryVerify(() => window.other.opened, 3000)
        chooser.present(window.key)
        tryVerify(() => chooser.opened && !window.other.visible, 3000, "the other menu closes")
        const list = ItemsCalled.under(chooser.contentItem, "list")
        tryCompare(list, "count", 3)
        compare(list.currentIndex, -1, "no row lit at first")
        compare(list.itemAtIndex(0).words, "Ana · Today · 1:35")
        compare(list.itemAtIndex(1).words, " ·  · 0:05")
        compare(list.itemAtIndex(2).words, "Cy · Monday · 1:00:00")
        keyClick(Qt.Key_Return)
        verify(chooser.opened, "Return with no row lit does nothing")
        compare(chosen.count, 0)
        mouseMove(list.itemAtIndex(2))
        tryCompare(list, "currentIndex", 2)
        keyClick(Qt.Key_Return)
        tryVerify(() => !chooser.visible)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], "c")

        chooser.present(window.key)
        tryVerify(() => chooser.opened)
        compare(boxOf(chooser).x, 200)
        window.width = 520
        tryVerify(() => boxOf(chooser).x + chooser.width <= 512, 3000, "back inside the smaller window")
        verify(chooser.opened, "a resize does not close it")
        window.x += 20
        tryVerify(() => !chooser.visible, 3000, "moving the window closes it")
        chosen.target = null
    }
}
