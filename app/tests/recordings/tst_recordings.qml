import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Dialogs
import QtTest
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The recordings window as its interface library contributes it, in a real window over the real
// library: its act, the table and the split, and the search, the filters and the calendar.
RecordingsCase {
    id: test
    name: "Recordings"

    function test_proposed_and_typed_names_keep_hash_and_percent_data() {
        return [
            { tag: "proposed", url: () => ConversationFiles.fileIn("file:///tmp/saved", "Bob #2 50% call.mp3") },
            // As Qt's own dialog answers a typed name: a bare address, cut at the "#".
            { tag: "typed", url: () => ConversationFiles.fileChosen("/tmp/saved/Bob #2 50% call.mp3", "file:///tmp/saved") },
            { tag: "typed bare", url: () => ConversationFiles.fileChosen("Bob #2 50% call.mp3", "file:///tmp/saved") },
            { tag: "a file already", url: () => ConversationFiles.fileChosen(ConversationFiles.fileIn("file:///tmp/saved", "Bob #2 50% call.mp3"), "file:///elsewhere") },
        ]
    }
    function test_proposed_and_typed_names_keep_hash_and_percent(data) {
        compare(shelf.localPath(data.url()), "/tmp/saved/Bob #2 50% call.mp3")
    }

    function test_contribution_names_the_window_and_its_act() {
        compare(uiRegistry.windowTitle("recordings"), "Recordings")
        compare(uiRegistry.windowGlyph("recordings"), "library")
        compare(uiRegistry.componentOfWindow("recordings").toString(),
                "qrc:/qt/qml/Tovalin/MediaStorage/qml/RecordingsBody.qml")
        verify(uiRegistry.itemsIn("toolbar").indexOf("mediastorage.recordings") >= 0)
        compare(uiRegistry.componentOfItem("mediastorage.recordings").toString(),
                "qrc:/qt/qml/Tovalin/MediaStorage/qml/RecordingsAct.qml")
        open()
        verify(body.assembled)
        compare(body.implicitWidth, 760)
        compare(body.leastWidth, 560)
        compare(body.drawing, "library")
    }

    Component {
        id: standInPage
        QtObject {
            property var shown: []
            function showPanelNamed(id) { shown = shown.concat([id]) }
        }
    }

    function test_the_act_lifts_a_narrowing_to_one_call_and_opens_the_window() {
        const page = createTemporaryObject(standInPage, test)
        open()
        const act = createTemporaryObject(Qt.createComponent(uiRegistry.componentOfItem("mediastorage.recordings")),
                                          window.contentItem, { page: page })
        verify(act, "the act was built")
        compare(act.text, "Recordings")
        verify(act.offered)
        recordings.showCallsOf("sip-call-7")
        compare(recordings.callFilter, "sip-call-7")
        mouseClick(act)
        compare(recordings.callFilter, "", "every call, not the last one asked about")
        compare(page.shown, ["recordings"])
        verify(shelf.settle())
    }

    function test_a_window_without_its_weight_asks_for_no_drawing() {
        open()
        const id = shelf.keep({ number: "2001", name: "Dora", audio: 1 })
        verify(shelf.relist())
        recordings.open(id)
        const save = named(body, "saveAct")
        tryVerify(() => save.visible)
        compare(String(save.icon.source), "")
        body.glyphs = settings.glyphSet
        verify(String(save.icon.source).endsWith("/save.svg"))
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_rows_show_outside_words_as_typed() {
        shelf.dictionary([{ kind: "category", code: "sales", title: "Sales <b>x</b>" },
                          { kind: "red_flag", code: "threat", title: "Threat" },
                          { kind: "tag", code: "vip", title: "VIP" },
                          { kind: "tag", code: "renewal", title: hostile }])
        const named1 = shelf.keep({ number: "3001", name: hostile, title: "<b>x</b>", minutesAgo: 3,
                                   summary: "Asked about <b>x</b>", parties: 4, category: "sales", score: 4,
                                   redFlags: ["threat"], tags: ["renewal", "vip"] })
        const bare = shelf.keep({ number: "3002", minutesAgo: 4, unfinished: true })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        tryVerify(() => rowFor(named1) !== null && rowFor(bare) !== null)
        const row = rowFor(named1)
        compare(named(row, "nameLabel").text, hostile + " · <b>x</b>")
        compare(named(row, "peopleLabel").text, "5 people")
        verify(named(row, "dateLine").text.endsWith("  ·  Asked about <b>x</b>"))
        compare(named(row, "filedAs").text, "<b>Sales &lt;b&gt;x&lt;/b&gt;</b> · 4")
        // Red flags before tags, since the end is what a narrow column cuts.
        compare(body.filedAs({ category: "sales", score: 0, redFlags: ["threat"], tags: ["renewal", "vip"] }, "#c62828"),
                "<b>Sales &lt;b&gt;x&lt;/b&gt;</b> · <font color=\"#c62828\">Threat</font> · "
                + hostile.replace(/</g, "&lt;").replace(/>/g, "&gt;") + " · VIP")
        const other = rowFor(bare)
        compare(named(other, "nameLabel").text, "3002", "no name: the number")
        verify(named(other, "recordingNow").visible, "being recorded")
        verify(!named(other, "length").visible)
        mouseMove(other, other.width / 2, other.height / 2)
        tryVerify(() => named(other, "rowActs").visible)
        verify(!named(other, "deleteAct").visible, "the recorder still has the file open")
        compare(named(other, "rowActs").width, 28 + 2 * 40)
        shoot("recordings-table.png")
        compare(peer.requests, 0, "nothing was fetched")
        for (const id of [named1, bare])
            recordings.remove(id)
        verify(shelf.relist())
    }

    // A name and a title that hold place marks are shown as typed: the row's name is filled in one pass.
    function test_a_name_with_place_marks_is_shown_as_typed() {
        const marked = shelf.keep({ number: "3011", name: "Ann %2", title: "About %1", minutesAgo: 7 })
        verify(shelf.relist())
        open()
        tryVerify(() => rowFor(marked) !== null)
        compare(named(rowFor(marked), "nameLabel").text, "Ann %2 · About %1")
        recordings.remove(marked)
        verify(shelf.relist())
    }

    // "\u202egnp.exe\u202c Bob" would read "exe.png Bob"; an escape would be drawn as a box.
    function test_a_callers_overrides_and_controls_are_written_out() {
        const turned = shelf.keep({ number: "30\u001b05", name: "\u202egnp.exe\u202c Bob", minutesAgo: 5 })
        const bare = shelf.keep({ number: "30\u001b06", minutesAgo: 6 })
        verify(shelf.relist())
        open()
        tryVerify(() => rowFor(turned) !== null && rowFor(bare) !== null)
        compare(named(rowFor(turned), "nameLabel").text, "\\u202egnp.exe\\u202c Bob")
        compare(named(rowFor(bare), "nameLabel").text, "30\\x1b06")
        for (const id of [turned, bare])
            recordings.remove(id)
        verify(shelf.relist())
    }

    function test_the_library_says_why_it_is_empty() {
        open()
        verify(shelf.relist())
        const sentence = named(body, "emptySentence")
        tryVerify(() => sentence.visible)
        verify(sentence.text.startsWith("Nothing has been recorded yet."))
        shoot("recordings-empty.png")
        recordings.search = "nobody"
        verify(shelf.settle())
        tryCompare(sentence, "text", "Nothing matches what you are looking for.")
        recordings.search = ""
        verify(shelf.settle())
    }

    function test_a_library_that_would_not_open_says_so() {
        const id = shelf.keep({ number: "4101", name: "Nia" })
        verify(shelf.relist())
        open()
        const library = named(body, "libraryArea")
        tryVerify(() => rowFor(id) !== null)
        const height = library.height
        shelf.refuseTheList()
        const sentence = named(body, "unavailableSentence")
        tryVerify(() => sentence.visible)
        verify(sentence.text.startsWith("The recordings cannot be listed"))
        verify(!named(body, "table").visible && !named(body, "emptySentence").visible)
        compare(library.height, height, "the area keeps its height")
        shoot("recordings-unavailable.png")
        verify(shelf.relist())
        tryVerify(() => rowFor(id) !== null, 5000, "listed again once the store answers")
        verify(!sentence.visible)
    }

    function test_the_library_and_the_conversation_share_the_height() {
        const id = shelf.keep({ number: "4001", name: "Erin", audio: 2 })
        verify(shelf.relist())
        open()
        const library = named(body, "libraryArea")
        const panel = named(body, "conversationPanel")
        tryCompare(library, "height", body.roomForThePair)
        recordings.open(id)
        tryVerify(() => panel.visible)
        tryCompare(library, "height", body.roomForThePair - 106, 5000, "the player takes its own height only")
        // Something to read under the player: the library keeps what its one row takes and the
        // reading the rest; no empty rows stand over the reading.
        const reading = Qt.createQmlObject("import QtQuick; Item { property real playhead: 0 }", body)
        named(body, "transcriptPanel").readables = [reading]
        tryVerify(() => panel.spread)
        const room = body.roomForThePair
        const oneRow = named(body, "table").contentHeight
        verify(oneRow > 40 && oneRow < 168, String(oneRow))
        tryCompare(library, "height", Math.ceil(oneRow))
        body.squeezeTheConversation()
        tryCompare(library, "height", room - panel.floor)
        body.stretchTheConversation()
        tryCompare(library, "height", Math.ceil(oneRow))
        body.tableHeight = 300
        tryCompare(library, "height", 300)
        window.height = 420
        tryVerify(() => library.height < 300)
        window.height = 720
        tryCompare(library, "height", 300, 5000, "the dragged height comes back")
        body.shareTheWindow()
        tryCompare(library, "height", Math.ceil(oneRow))
        named(body, "transcriptPanel").readables = []
        reading.destroy()
        recordings.remove(id)
        verify(shelf.relist())
    }

    function test_resizing_is_a_drag_only_off_the_settling() {
        open()
        body.settling = true
        window.width = 880
        tryCompare(body, "width", 880)
        verify(!body.resizing, "placing the window is no drag")
        body.settling = false
        window.width = 860
        tryVerify(() => body.resizing, 5000)
        tryVerify(() => !body.resizing, 2000)
    }

    SignalSpy {
        id: narrowingSpy
        target: recordings
        signalName: "filterChanged"
    }

    function test_the_search_waits_for_the_typing_to_settle() {
        open()
        const field = named(body, "searchField")
        mouseClick(field)
        narrowingSpy.clear()
        for (const letter of "abc")
            keyClick(letter)
        compare(recordings.search, "", "not while the keys come")
        tryCompare(recordings, "search", "abc")
        compare(narrowingSpy.count, 1, "one reload after the last key")
        const clear = named(body, "clearSearch")
        verify(clear.visible)
        mouseClick(clear)
        compare(recordings.search, "")
        compare(field.text, "")
        verify(field.activeFocus, "the keys stay in the field")
        keyClick("x")
        keyClick(Qt.Key_Return)
        compare(recordings.search, "x", "Enter does not wait")
        recordings.search = ""
        compare(field.text, "", "emptied from outside once typing has settled")
        verify(shelf.settle())
    }

    // Opening one conversation from the history empties the search in the view model; a word half
    // typed stays in the field and is searched once the typing settles. Choosing the kind in force
    // asks nothing.
    function test_a_word_half_typed_outlives_a_narrowing_from_outside() {
        recordings.search = "old"
        open()
        const field = named(body, "searchField")
        compare(field.text, "old")
        mouseClick(field)
        field.selectAll()
        keyClick("a")
        keyClick("b")
        recordings.showCallsOf("sip-call-7")
        compare(recordings.search, "", "the history's narrowing empties the search")
        compare(field.text, "ab", "what is being typed wins")
        tryCompare(recordings, "search", "ab")
        compare(field.text, "ab")
        recordings.showEverything()
        recordings.search = ""
        compare(field.text, "", "a search emptied from outside once typing has settled")

        const kinds = named(body, "kindPicker")
        narrowingSpy.clear()
        kinds.activated(kinds.model.indexOf(RecordingsViewModel.All))
        compare(narrowingSpy.count, 0, "the kind in force is chosen again: nothing is asked")
        verify(shelf.settle())
    }

    function test_the_category_and_mark_pickers_narrow_by_the_dictionaries_words() {
        shelf.keep({ number: "8101", category: "sales", tags: ["vip"] })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const categories = named(body, "categoryPicker")
        const marks = named(body, "labelPicker")
        const filters = named(body, "filters")
        verify(shelf.refacet())
        tryVerify(() => categories.visible && marks.visible)
        // Red flags are raised by the models' answers; the dictionary's own stand in for one.
        verify(recordings.redFlags.length > 0, "the dictionary names red flags")
        const flagged = recordings.redFlags[0]
        shelf.dictionary([{ kind: "category", code: "sales", title: hostile },
                          { kind: "tag", code: "vip", title: "VIP" },
                          { kind: "red_flag", code: flagged, title: "Threat <b>x</b>" }])
        compare(categories.model[0], "", "any category first")
        compare(categories.displayText, "Category")
        compare(marks.displayText, "Mark")
        const sales = categories.model.indexOf("sales")
        const vip = filters.marks.findIndex(entry => entry.kind === "tag" && entry.code === "vip")
        const threat = filters.marks.findIndex(entry => entry.kind === "red_flag" && entry.code === flagged)
        verify(sales > 0 && vip > 0 && threat > vip, [sales, vip, threat].join(" "))
        categories.activated(sales)
        compare(recordings.category, "sales")
        compare(categories.displayText, hostile, "a title is shown as typed")
        marks.activated(vip)
        compare(recordings.tag, "vip")
        compare(marks.displayText, "VIP")
        marks.activated(threat)
        compare(recordings.redFlag, flagged)
        compare(recordings.tag, "", "a flag clears the tag")
        compare(marks.displayText, "Threat <b>x</b>")
        marks.activated(vip)
        compare(recordings.redFlag, "", "and a tag the flag")
        marks.activated(threat)
        marks.popup.open()
        tryVerify(() => marks.popup.opened)
        marks.popup.contentItem.positionViewAtIndex(threat, ListView.Contain)
        tryVerify(() => marks.popup.contentItem.itemAtIndex(threat) !== null)
        const flag = marks.popup.contentItem.itemAtIndex(threat)
        compare(flag.contentItem.text, "Threat <b>x</b>")
        compare(flag.contentItem.color, Ink.bad(flag.Material.theme))
        shoot("recordings-marks.png")
        marks.popup.close()
        marks.activated(0)
        categories.activated(0)
        compare(recordings.redFlag, "")
        compare(recordings.category, "")
        compare(peer.requests, 0, "nothing was fetched")
        verify(shelf.settle())
    }

    // The five filters share the row: a long title widens its own picker, and however long it is the
    // search field keeps its 120 pixels and, with the corner button, stays on the row.
    function test_a_long_title_takes_room_but_leaves_the_search_field_on_the_row() {
        shelf.keep({ number: "8111", category: "long", tags: ["vip"] })
        verify(shelf.relist())
        verify(shelf.refacet())
        open()
        body.glyphs = settings.glyphSet
        const filters = named(body, "filters")
        const kinds = named(body, "kindPicker")
        const dates = named(body, "datePicker")
        const categories = named(body, "categoryPicker")
        const field = named(body, "searchField")
        const corner = named(body, "libraryActs")
        tryVerify(() => categories.visible && named(body, "labelPicker").visible)
        const onTheRow = () => {
            const right = corner.mapToItem(body, corner.width, 0).x
            return field.width >= 120 && right <= body.width - 16 + 0.5
        }

        const title = "Conversations about the contracts"
        shelf.dictionary([{ kind: "category", code: "long", title: title }])
        categories.activated(categories.model.indexOf("long"))
        tryCompare(categories, "displayText", title)
        // Qt 6.4's row takes a changed least width in at its next layout, which a resize brings; within
        // the virtual screen's 1280, since a window wider than its screen may not get its width.
        window.width = 1240
        // Where there is room the long title is whole and wider than the pickers that fit.
        tryVerify(() => onTheRow() && categories.width > kinds.width + 40
                        && categories.width >= categories.implicitWidth - 0.5, 5000,
                  [field.width, categories.width, categories.implicitWidth, kinds.width, dates.width, body.width].join(" "))

        // Longer than the row: the title gives way, the search field does not.
        const longer = hostile + " " + "a very long title ".repeat(12)
        shelf.dictionary([{ kind: "category", code: "long", title: longer }])
        tryCompare(categories, "displayText", longer)
        window.width = 900
        // The title is cut; the short words stay whole.
        tryVerify(() => onTheRow() && categories.width < categories.implicitWidth
                        && kinds.width >= kinds.implicitWidth - 0.5 && dates.width >= dates.implicitWidth - 0.5, 5000,
                  [field.width, field.x, corner.x, filters.width, body.width, categories.width, categories.implicitWidth].join(" "))
        shoot("recordings-long-title.png")
        categories.activated(0)
        compare(peer.requests, 0, "nothing was fetched")
        verify(shelf.settle())
    }

    // A right press on the search field offers the text menu, which works on the field.
    function test_the_search_field_answers_the_right_button_with_the_text_menu() {
        open()
        body.glyphs = settings.glyphSet
        const field = named(body, "searchField")
        const textMenu = find(field, item => item !== field && item.menu !== undefined && item.editable !== undefined)
        verify(textMenu, "the field holds a text menu")
        mouseClick(field)
        for (const letter of "abc")
            keyClick(letter)
        mouseClick(field, 30, field.height / 2, Qt.RightButton)
        const menu = textMenu.menu
        tryVerify(() => menu.opened)
        const words = []
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry && entry.text && entry.shown !== false)
                words.push(entry.text)
        }
        for (const word of ["Cut", "Copy", "Paste", "Select all"])
            verify(words.indexOf(word) >= 0, words.join(", "))
        shoot("recordings-search-menu.png")
        let selectAll = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i) && menu.itemAt(i).text === "Select all")
                selectAll = menu.itemAt(i)
        }
        mouseClick(selectAll)
        tryVerify(() => !menu.visible)
        compare(field.selectedText, "abc")
        verify(field.activeFocus, "the field keeps the keyboard")
        tryCompare(recordings, "search", "abc")
        recordings.search = ""
        verify(shelf.settle())
    }

    // The day cell of the month on show.
    function dayCell(calendar, day) {
        return find(calendar.contentItem, item => item.objectName === "day" && item.thisMonth && item.model.day === day)
    }

    function test_the_calendar_picks_the_days_pressed() {
        const before = new Date(2024, 4, 13, 12).getTime()
        const id = shelf.keep({ number: "8201", name: "Hal", minutesAgo: Math.round((Date.now() - before) / 60000) })
        verify(shelf.relist())
        open()
        body.glyphs = settings.glyphSet
        const dates = named(body, "datePicker")
        const calendar = named(body, "filters").calendar
        compare(dates.displayText, "Period")
        dates.activated(4)
        tryVerify(() => calendar.opened)
        compare(recordings.period, RecordingsViewModel.Any, "nothing is asked until two days are pressed")
        verify(!body.pressIsForTheTable(), "the table is covered")
        const guidance = find(calendar.contentItem, item => item.objectName === "guidance")
        compare(guidance.text, "Press the first day, then the last.")
        calendar.shownYear = 2024
        calendar.shownMonth = 4
        frames.waitForNext(window.contentItem)
        compare(find(calendar.contentItem, item => item.objectName === "monthName").text, "May 2024")
        const languageBefore = Qt.uiLanguage
        const headings = []
        for (const language of ["ru", "fr", "pl"]) {
            Qt.uiLanguage = language
            headings.push(find(calendar.contentItem, item => item.objectName === "monthName").text)
        }
        Qt.uiLanguage = languageBefore
        compare(headings, ["Май 2024", "Mai 2024", "Maj 2024"], "a heading with a capital, as the history's dates")
        mouseClick(dayCell(calendar, 12))
        compare(calendar.firstMs, new Date(2024, 4, 12).getTime())
        compare(guidance.text, "Now the last day. The same one again is a single day.")
        compare(recordings.period, RecordingsViewModel.Any)
        shoot("recordings-calendar.png")
        mouseClick(dayCell(calendar, 14))
        tryVerify(() => !calendar.visible)
        compare(recordings.period, RecordingsViewModel.Range)
        compare(recordings.fromMs, new Date(2024, 4, 12).getTime())
        compare(recordings.toMs, new Date(2024, 4, 14).getTime())
        compare(new Date(recordings.fromMs).getDate(), 12, "the day pressed, also west of UTC")
        const shortDate = ms => new Date(ms).toLocaleDateString(Qt.locale(), Locale.ShortFormat)
        compare(dates.displayText, shortDate(recordings.fromMs) + " – " + shortDate(recordings.toMs))
        verify(!body.pressIsForTheTable(), "a moment after it closed")
        tryVerify(() => rowFor(id) !== null, 10000, "the conversation of the 13th is in the range")

        // Reopened on the range in force: its month, both ends; a press starts anew, the same day again
        // is one day, and the ends may come in either order.
        dates.activated(4)
        tryVerify(() => calendar.opened)
        compare(calendar.shownMonth, 4)
        verify(dayCell(calendar, 12).anEnd && dayCell(calendar, 14).anEnd && dayCell(calendar, 13).inRange)
        mouseClick(dayCell(calendar, 20))
        compare(calendar.lastMs, 0)
        mouseClick(dayCell(calendar, 20))
        tryVerify(() => !calendar.visible)
        compare(recordings.fromMs, recordings.toMs)
        compare(dates.displayText, shortDate(recordings.fromMs))
        tryVerify(() => rowFor(id) === null)
        dates.activated(4)
        tryVerify(() => calendar.opened)
        mouseClick(dayCell(calendar, 14))
        mouseClick(dayCell(calendar, 12))
        tryVerify(() => !calendar.visible)
        compare(recordings.fromMs, new Date(2024, 4, 12).getTime())
        compare(recordings.toMs, new Date(2024, 4, 14).getTime())

        // The months step over the years; Escape changes nothing.
        dates.activated(4)
        tryVerify(() => calendar.opened)
        calendar.shownMonth = 0
        mouseClick(find(calendar.contentItem, item => item.objectName === "monthBefore"))
        compare(calendar.shownYear, 2023)
        compare(calendar.shownMonth, 11)
        mouseClick(find(calendar.contentItem, item => item.objectName === "monthAfter"))
        compare(calendar.shownYear, 2024)
        compare(calendar.shownMonth, 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !calendar.visible)
        compare(recordings.fromMs, new Date(2024, 4, 12).getTime())
        recordings.showPeriod(RecordingsViewModel.Any)
        verify(shelf.settle())
    }
}
