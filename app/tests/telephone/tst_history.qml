import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtTest
import Tovalin
import Tovalin.Telephone

// The call lists under the dialler, the history tab and its act in real windows over the real
// history and call view models; the rows are handed in as the call log would answer.
TestCase {
    id: test
    name: "History"
    when: windowShown

    readonly property string hostile: "<img src=http://127.0.0.1:" + peer.port + "/x.png>"

    // CallEndReason numbers, as the core counts them.
    readonly property int remoteHangup: 2
    readonly property int busy: 5
    readonly property int declined: 6
    readonly property int pickedUpElsewhere: 10
    readonly property int noAnswer: 11
    readonly property int cancelled: 12
    readonly property int unreachable: 18

    Component {
        id: phoneWindow
        ApplicationWindow {
            property alias dialler: dialler
            property alias page: page
            width: 400
            height: 900
            visible: true
            Material.accent: Material.Teal
            StandInPage {
                id: page
                mainView: viewCalls
            }
            Dialler {
                id: dialler
                page: page
            }
        }
    }

    Component {
        id: historyWindow
        ApplicationWindow {
            property alias tab: tab
            property alias act: act
            property alias page: page
            property var added: []
            width: 560
            height: 640
            visible: true
            Material.accent: Material.Teal
            StandInPage { id: page }
            HistoryAct {
                id: act
                x: 8
                y: 4
                page: page
            }
            HistoryTab {
                id: tab
                anchors.fill: parent
                anchors.topMargin: 48
                chosen: true
                glyphs: settings.glyphSet
                addContact: function(number, name) { added = added.concat([number + "/" + name]) }
            }
        }
    }

    SignalSpy {
        id: dialled
        target: history
        signalName: "dialRequested"
    }
    SignalSpy {
        id: dropped
        target: history
        signalName: "callDropped"
    }

    function init() {
        telephone.lines(["Office", "Home"], true)
        historyLog.lines(["Office", "Home"])
        historyLog.unavailable(false)
        historyLog.log([], false)
        history.filter = 0
        history.search = ""
        dialled.clear()
        dropped.clear()
    }

    function cleanup() {
        for (const id of ["c1", "c2", "c3", "c4"])
            telephone.end(id, "200")
        // Ended calls linger on the card, which would name their line to the next test.
        telephone.letTheEndedGo()
        verify(!calls.hasCall, "the ended calls left")
    }

    function named(root, name) {
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        if (root.contentItem && root.contentItem !== root) {
            const inside = named(root.contentItem, name)
            if (inside)
                return inside
        }
        return null
    }

    function shoot(window, file) {
        frames.waitForNext(window.contentItem)
        grabImage(window.contentItem).save(screenshots + "/" + file)
    }

    function call(id, number, incoming, answered, reason, extra) {
        const row = { id: id, number: number, incoming: incoming, answered: answered, reason: reason,
                      minutesAgo: 5, seconds: answered ? 125 : 0 }
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function test_glyph_and_ink_of_every_direction_and_outcome() {
        const cases = [
            { row: call("a1", "1", true, true, remoteHangup), glyph: "call-inbound", ink: Mark.good },
            { row: call("a2", "2", false, true, remoteHangup), glyph: "call-outbound", ink: Mark.info },
            { row: call("m1", "3", true, false, cancelled), glyph: "call-missed", ink: Mark.bad },
            { row: call("m2", "4", false, false, noAnswer), glyph: "call-outbound", ink: Mark.muted },
            { row: call("d1", "5", true, false, declined), glyph: "call-dismiss", ink: Mark.bad },
            { row: call("d2", "6", false, false, busy), glyph: "call-outbound", ink: Mark.muted },
            { row: call("p1", "7", true, false, pickedUpElsewhere), glyph: "call-checkmark", ink: Mark.muted },
            { row: call("p2", "8", false, false, pickedUpElsewhere), glyph: "call-checkmark", ink: Mark.muted },
            { row: call("f1", "9", true, false, busy), glyph: "call-inbound", ink: Mark.muted },
            { row: call("f2", "10", false, false, unreachable), glyph: "call-outbound", ink: Mark.muted },
        ]
        historyLog.log(cases.map(c => c.row), false)
        compare(history.newestCount, cases.length)
        for (let i = 0; i < cases.length; ++i) {
            const row = history.newestAt(i)
            compare(CallGlyph.forRow(row), cases[i].glyph, row.id)
            compare(CallInk.forMark(row.mark), cases[i].ink, row.id)
        }
        compare(CallGlyph.forRow(null), "call-outbound")
        compare(CallGlyph.forRow({ outcome: 1 }), "call-outbound", "a row without incoming reads as outgoing")
        compare(CallInk.forMark(17), Mark.muted)

        // The same row draws alike in the short log and in the tab.
        const phone = createTemporaryObject(phoneWindow, test)
        const window = createTemporaryObject(historyWindow, test)
        frames.waitForNext(window.tab)
        const inLog = named(phone.dialler.lists.shortLog.itemAtIndex(2), "callGlyph")
        const inTab = named(window.tab.list.itemAtIndex(2), "callGlyph")
        compare(inLog.source, inTab.source)
        compare(inLog.color, inTab.color)
        compare(inTab.color, Mark.bad)
    }

    function test_short_log_folds_and_rings_back_on_a_double_press() {
        historyLog.log([
            call("r1", "0301234", true, false, cancelled, { name: "Dora %2" }),
            call("r2", "0301234", true, false, cancelled, { name: "Dora %2" }),
            call("r3", "0301234", true, false, cancelled, { name: "Dora %2" }),
            call("r4", "0301234", true, true, remoteHangup, { name: "0301234" }),
            call("r5", "555", false, true, remoteHangup, { name: hostile, minutesAgo: 60 * 24 * 3 }),
        ], false)
        const window = createTemporaryObject(phoneWindow, test)
        const log = window.dialler.lists.shortLog
        frames.waitForNext(log)
        compare(log.count, 3)
        compare(log.height, 3 * 44)
        const first = log.itemAtIndex(0)
        compare(named(first, "logName").text, "Dora %2 (3)", "a name with a place marker is shown as typed")
        verify(named(first, "logNumber").visible)
        verify(!named(log.itemAtIndex(1), "logNumber").visible, "a name that is the number shows once")
        compare(named(log.itemAtIndex(2), "logName").text, hostile, "shown as typed")
        verify(!window.dialler.lists.historyRule.visible, "no rule over the log without a call list")

        mouseClick(first)
        compare(dialled.count, 0, "a single press places no call")
        mouseDoubleClickSequence(first)
        tryCompare(dialled, "count", 1)
        compare(dialled.signalArguments[0][0], "0301234")
        compare(dialled.signalArguments[0][1], "a1")
        shoot(window, "dialler-short-log.png")
        compare(peer.requests, 0, "nothing was fetched")
    }

    function test_unseen_missed_calls_light_the_act_until_somebody_looks() {
        historyLog.log([call("m1", "7", true, false, cancelled)], false)
        const phone = createTemporaryObject(phoneWindow, test)
        frames.waitForNext(phone.dialler)
        verify(phone.dialler.lists.shortLog.newestInView)
        historyLog.missed()
        verify(!history.unseenMissed, "the short log was in view")

        phone.page.onScreen = false
        verify(!phone.dialler.lists.shortLog.newestInView)
        historyLog.missed()
        verify(history.unseenMissed)

        const window = createTemporaryObject(historyWindow, test)
        window.tab.chosen = false
        verify(window.act.offered)
        verify(window.act.marked)
        verify(uiRegistry.marked("tovalin.history"))
        shoot(window, "history-act-marked.png")
        mouseClick(window.act)
        compare(window.page.shownSections, ["people/tovalin.history"])
        verify(history.unseenMissed, "opening is not looking")
        window.tab.chosen = true
        tryVerify(() => !history.unseenMissed, 2000)
        verify(!uiRegistry.marked("tovalin.history"))

        window.page.windows = []
        verify(!window.act.offered, "no way into a window nobody contributes")
        window.tab.chosen = false
        phone.page.onScreen = false
        historyLog.missed()
        verify(uiRegistry.marked("tovalin.history"))
        window.destroy()
        tryVerify(() => !uiRegistry.marked("tovalin.history"), 2000, "no mark outlives the act")
    }

    function test_call_waiting_card_and_call_list() {
        const window = createTemporaryObject(phoneWindow, test)
        const d = window.dialler
        telephone.talk("c1", "Ann", "201", false, false)
        telephone.ringIn("c2", hostile, "202")
        tryVerify(() => calls.offeringWhileBusy, 2000)
        verify(d.lists.waitingCard.visible)
        verify(!d.card.visible, "the waiting card stands in the call card's place")
        compare(named(d.lists.waitingCard, "offeredLabel").text, hostile)
        shoot(window, "dialler-call-waiting.png")

        telephone.talk("c2", "Bo", "202", false, false)
        telephone.talk("c1", "Ann", "201", true, false)
        telephone.talk("c3", "Cy", "203", true, false)
        telephone.talk("c4", "Di", "204", true, false)
        tryVerify(() => calls.moreThanTheCard, 2000)
        const list = d.lists.callList
        frames.waitForNext(list)
        compare(list.height, 156, "three rows, then it scrolls")
        verify(list.interactive)
        verify(d.lists.historyRule.visible)
        const row = list.itemAtIndex(0)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => named(row, "rowControls").visible, 2000)
        shoot(window, "dialler-call-list.png")
        compare(peer.requests, 0, "nothing was fetched")
    }

    // A name in a right-to-left script stands at the right and the lines under it stand with it; a
    // name in a left-to-right script keeps them all at the left.
    function test_the_lines_under_a_name_stand_on_its_side() {
        historyLog.log([
            call("r1", "0521234567", true, true, remoteHangup, { name: "דוד כהן" }),
            call("r2", "0521112222", false, false, noAnswer, { name: "שרה לוי", line: "gone@127.0.0.1" }),
            call("r3", "0307777", false, false, noAnswer, { name: "Dora", line: "gone@127.0.0.1" }),
        ], false)
        const window = createTemporaryObject(historyWindow, test)
        const tab = window.tab
        tryCompare(tab.list, "count", 3)
        frames.waitForNext(tab)
        const sides = { "דוד כהן": Text.AlignRight, "שרה לוי": Text.AlignRight, "Dora": Text.AlignLeft }
        for (let at = 0; at < 3; ++at) {
            const row = tab.list.itemAtIndex(at)
            const name = named(row, "rowName")
            const side = sides[name.text]
            verify(side !== undefined, name.text)
            compare(name.effectiveHorizontalAlignment, side, name.text)
            const lines = [named(row, "rowDetail"), named(row, "rowLine")].filter(line => line.visible)
            compare(lines.length, name.text === "דוד כהן" ? 1 : 2, name.text)
            for (const line of lines) {
                compare(line.effectiveHorizontalAlignment, side, name.text + ": " + line.text)
            }
        }
        shoot(window, "history-right-to-left.png")
    }

    function test_history_tab_rows_say_what_happened() {
        historyLog.log([
            call("h1", "0301234", true, true, remoteHangup, { name: "Dora", seconds: 125, attempts: 3, seance: "s1",
                                                            autoAnswer: 2, recordings: 1 }),
            call("h2", "0307777", false, false, noAnswer, { seance: "s1" }),
            call("h3", "555", false, false, busy, { name: hostile, line: "gone@127.0.0.1" }),
            call("h4", "556", true, true, remoteHangup, { name: "<b>x</b>", seconds: 59, autoAnswer: 3 }),
        ], true)
        const window = createTemporaryObject(historyWindow, test)
        const tab = window.tab
        frames.waitForNext(tab)
        compare(tab.list.count, 50)
        const first = tab.list.itemAtIndex(0)
        compare(named(first, "rowName").text, "Dora")
        const detail = named(first, "rowDetail").text
        verify(detail.indexOf("Incoming") >= 0, detail)
        verify(detail.indexOf("2 min 5 s") >= 0, detail)
        verify(detail.indexOf("Answered automatically") >= 0, detail)
        verify(detail.indexOf("0301234") >= 0, detail)
        verify(detail.indexOf("3 attempt") >= 0, detail)
        const second = named(tab.list.itemAtIndex(1), "rowDetail").text
        verify(second.indexOf("No answer") >= 0, second)
        verify(second.indexOf("attempt") < 0, "one attempt says nothing")
        const third = tab.list.itemAtIndex(2)
        compare(named(third, "rowName").text, hostile)
        verify(named(third, "rowDetail").text.indexOf("Busy or declined") >= 0)
        compare(named(third, "rowLine").text, "gone@127.0.0.1 — this line is gone; the call goes out on the current one")
        const fourth = named(tab.list.itemAtIndex(3), "rowDetail").text
        verify(fourth.indexOf("59 s") >= 0 && fourth.indexOf("Answered by the switch") >= 0, fourth)
        compare(tab.durationText(0), "")

        // Choosing a row marks the rest of its conversation; choosing it again lets it go.
        mouseClick(first)
        compare(tab.chosenCall, "h1")
        compare(tab.chosenSeance, "s1")
        verify(named(first, "rowActs").visible)
        verify(named(first, "listen").visible)
        verify(named(first, "addToContacts").visible)
        shoot(window, "history-list.png")
        mouseClick(first)
        compare(tab.chosenCall, "")

        mouseDoubleClickSequence(third)
        tryCompare(dialled, "count", 1)
        compare(dialled.signalArguments[0][0], "555")

        // The double press chose the row too.
        compare(tab.chosenCall, "h3")
        mouseClick(named(third, "deleteCall"))
        tryVerify(() => tab.deleteDialog.opened, 2000)
        shoot(window, "history-delete.png")
        mouseClick(named(tab.deleteDialog.footer, "confirmDelete"))
        tryCompare(dropped, "count", 1)
        compare(dropped.signalArguments[0][0], "h3")

        tryVerify(() => !tab.deleteDialog.visible, 2000)
        mouseClick(named(third, "addToContacts"))
        compare(window.added, ["555/" + hostile])
        verify(tab.list.footerItem.height > 0, "older calls can be fetched")
        compare(peer.requests, 0, "nothing was fetched")
    }

    function test_filter_picker_follows_the_view_model_and_search_narrows() {
        history.filter = 1
        const window = createTemporaryObject(historyWindow, test)
        const tab = window.tab
        frames.waitForNext(tab)
        compare(tab.filterPicker.displayText, "Missed", "a rebuilt tab shows the filter the list is under")
        compare(tab.emptySentence.text, "No calls of that kind yet.")
        shoot(window, "history-empty-filter.png")
        tab.filterPicker.activated(4)
        compare(history.filter, 4)
        history.filter = 0
        compare(tab.filterPicker.displayText, "All calls")

        window.requestActivate()
        tryVerify(() => window.active, 2000)
        tab.searchField.forceActiveFocus()
        tryVerify(() => tab.searchField.activeFocus, 3000)
        keyClick("a")
        compare(history.search, "a")
        compare(tab.emptySentence.text, "No calls match what you typed.")
        const clear = named(tab, "clearSearch")
        verify(clear.visible)
        mouseClick(clear)
        compare(history.search, "")
        compare(tab.emptySentence.text, "No calls yet. Every call you make or take will be listed here.")
        shoot(window, "history-empty.png")

        historyLog.unavailable(true)
        verify(!tab.filterPicker.visible)
        compare(tab.emptySentence.text,
                "The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.")
        shoot(window, "history-unavailable.png")
    }
}
