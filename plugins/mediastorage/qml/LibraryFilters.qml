import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The first row of the window: what kind, which days, which category, which tag or red flag, what
// words, and the button of the window's own menu. Where the row cannot hold every closed picker's
// words whole (a longer language, a narrow window), the pickers stand in rows of their own above the
// search field. The pickers hold codes; their words come from the body's functions, so a change of
// language rewords them without rebuilding a list. The narrowing itself lives in the view model.
GridLayout {
    id: filters
    objectName: "filters"

    // The recordings body (a stand-in in some tests), read by name: typed as it, the body and its
    // parts would name each other.
    required property var body
    readonly property alias calendar: calendar
    readonly property alias libraryActs: libraryActs
    readonly property int fromTheHistory: -1

    columnSpacing: 6
    rowSpacing: 6

    readonly property var kinds: {
        const all = [RecordingsViewModel.All, RecordingsViewModel.Incoming, RecordingsViewModel.Outgoing,
                     RecordingsViewModel.Captured, RecordingsViewModel.Imported, RecordingsViewModel.Pinned,
                     RecordingsViewModel.Conference]
        return recordings.callFilter !== "" ? [fromTheHistory].concat(all) : all
    }
    readonly property var periods: [RecordingsViewModel.Any, RecordingsViewModel.Today, RecordingsViewModel.Yesterday,
                                    RecordingsViewModel.Week, RecordingsViewModel.Range]
    readonly property var categoryCodes: [""].concat(recordings.categories)
    readonly property var marks: {
        const entries = [{ kind: "", code: "" }]
        for (const code of recordings.tags)
            entries.push({ kind: "tag", code: code })
        for (const code of recordings.redFlags)
            entries.push({ kind: "red_flag", code: code })
        return entries
    }
    readonly property int markIndex: {
        for (let i = 1; i < marks.length; ++i) {
            const entry = marks[i]
            if (entry.kind === "red_flag" && entry.code === recordings.redFlag)
                return i
            if (entry.kind === "tag" && entry.code === recordings.tag)
                return i
        }
        return 0
    }

    // One entry of an open list: plain words (titles are a person's own), as wide as its picker.
    component ChoiceRow: ItemDelegate {
        id: choice
        required property int index
        property string words: ""
        property color ink: Material.foreground
        property ComboBox box: null
        width: ListView.view ? ListView.view.width : (box ? box.width : implicitWidth)
        highlighted: box !== null && box.highlightedIndex === index
        hoverEnabled: true
        Accessible.name: words
        contentItem: Text {
            text: choice.words
            textFormat: Text.PlainText
            font: choice.font
            color: choice.ink
            opacity: choice.enabled ? 1 : 0.5
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    readonly property var pickers: [kindPicker, datePicker, categoryPicker, labelPicker]
    // Read off what each offers, not its visibility, which is false in a window not yet shown.
    readonly property var shownPickers: pickers.filter(picker => picker.offered)
    // What the pickers share once the search field has its least and the corner button its own; read
    // off the body, whose width the window sets, never off this row, whose width follows these.
    readonly property real pickerRoom: body.width - 32 - 120 - libraryActs.implicitWidth
                                       - columnSpacing * (shownPickers.length + 1) - 8

    // Rows of pickers where one row cannot give each its words whole and rows can; a title longer
    // than a whole row (a person's own) is cut either way, and gives way on the one row.
    readonly property real widestPicker: Math.max(0, ...shownPickers.map(picker => picker.implicitWidth))
    function shareOf(perRow) {
        return Math.floor((body.width - 32 - libraryActs.implicitWidth - columnSpacing * perRow) / perRow) - 1
    }
    readonly property bool wrapped: {
        let wanted = 0
        for (const picker of shownPickers)
            wanted += picker.implicitWidth
        return wanted > pickerRoom && widestPicker <= shareOf(1)
    }
    readonly property int perRow: {
        let count = Math.max(1, shownPickers.length)
        while (count > 1 && shareOf(count) < widestPicker)
            --count
        return count
    }
    readonly property int pickerRows: Math.ceil(shownPickers.length / perRow)

    // A picker's least width is what its closed control says; where words run longer than the row
    // holds (a long category title, a narrow window), each gives way to at most what the others leave
    // it, and never below an equal share, so the search field stays on the row.
    function leastFor(picker) {
        const shown = shownPickers
        let others = 0
        for (const other of shown) {
            if (other !== picker)
                others += other.implicitWidth
        }
        // Whole pixels and one spare for each: a row whose least widths add up to a hair more than it
        // holds is laid out as if it had none.
        const room = Math.max(pickerRoom / Math.max(1, shown.length), pickerRoom - others) - 1
        return Math.max(0, Math.floor(Math.min(picker.implicitWidth, room)))
    }

    component FilterPicker: PickerBox {
        id: picker
        property bool offered: true
        visible: offered
        readonly property int place: Math.max(0, filters.shownPickers.indexOf(picker))
        Layout.row: filters.wrapped ? Math.floor(place / filters.perRow) : 0
        Layout.column: filters.wrapped ? place % filters.perRow : place
        Layout.fillWidth: true
        Layout.preferredWidth: filters.wrapped ? filters.shareOf(filters.perRow) : filters.body.filterWidth
        Layout.minimumWidth: filters.wrapped ? Math.min(implicitWidth, filters.shareOf(filters.perRow))
                                             : filters.leastFor(picker)
        Layout.preferredHeight: filters.body.filterHeight
    }

    FilterPicker {
        id: kindPicker
        objectName: "kindPicker"
        model: filters.kinds
        readonly property int current: recordings.callFilter !== "" ? filters.fromTheHistory : recordings.filter
        displayText: filters.body.filterClosed(current)
        Binding on currentIndex {
            value: filters.kinds.indexOf(kindPicker.current)
            restoreMode: Binding.RestoreNone
        }
        delegate: ChoiceRow {
            required property var modelData
            box: kindPicker
            words: filters.body.filterLabel(modelData)
            enabled: modelData !== filters.fromTheHistory
        }
        onActivated: function(index) {
            const chosen = filters.kinds[index]
            if (chosen === filters.fromTheHistory)
                return
            recordings.showEverything()
            recordings.filter = chosen
        }
    }

    FilterPicker {
        id: datePicker
        objectName: "datePicker"
        model: filters.periods
        displayText: filters.body.periodLabel(recordings.period)
        Binding on currentIndex {
            value: filters.periods.indexOf(recordings.period)
            restoreMode: Binding.RestoreNone
        }
        delegate: ChoiceRow {
            required property var modelData
            box: datePicker
            words: filters.body.periodEntry(modelData)
        }
        onActivated: function(index) {
            const chosen = filters.periods[index]
            if (chosen === RecordingsViewModel.Range)
                calendar.open()
            else
                recordings.showPeriod(chosen)
        }

        LibraryCalendar {
            id: calendar
            body: filters.body
        }
    }

    FilterPicker {
        id: categoryPicker
        objectName: "categoryPicker"
        offered: recordings.categories.length > 0
        model: filters.categoryCodes
        currentIndex: Math.max(0, filters.categoryCodes.indexOf(recordings.category))
        displayText: filters.body.categoryClosed(filters.categoryCodes[currentIndex] || "")
        delegate: ChoiceRow {
            required property var modelData
            box: categoryPicker
            words: filters.body.categoryLabel(modelData)
        }
        onActivated: function(index) { recordings.showCategory(filters.categoryCodes[index]) }
    }

    FilterPicker {
        id: labelPicker
        objectName: "labelPicker"
        offered: filters.marks.length > 1
        model: filters.marks
        currentIndex: filters.markIndex
        displayText: filters.body.labelClosed(filters.marks[currentIndex])
        delegate: ChoiceRow {
            required property var modelData
            box: labelPicker
            words: filters.body.labelText(modelData)
            ink: modelData.kind === "red_flag" ? Ink.bad(Material.theme) : Material.foreground
        }
        onActivated: function(index) {
            const entry = filters.marks[index]
            recordings.showTag(entry.kind === "tag" ? entry.code : "")
            recordings.showRedFlag(entry.kind === "red_flag" ? entry.code : "")
        }
    }

    TextField {
        id: searchField
        objectName: "searchField"
        Layout.row: filters.wrapped ? filters.pickerRows : 0
        Layout.column: filters.wrapped ? 0 : filters.shownPickers.length
        Layout.columnSpan: filters.wrapped ? filters.perRow + 1 : 1
        Layout.fillWidth: true
        Layout.preferredWidth: 200
        Layout.minimumWidth: 120
        Layout.preferredHeight: filters.body.filterHeight
        placeholderText: qsTr("Search")
        // Taken once, not bound: typing does not lift a binding on a field's text, so a bound field
        // would be emptied under the fingers by any narrowing from outside. The connection below keeps
        // the two in step.
        Component.onCompleted: text = recordings.search
        rightPadding: clearSearch.visible ? clearSearch.width + 12 : leftPadding

        function settle() {
            settling.stop()
            recordings.search = text
        }

        onTextEdited: settling.restart()
        onAccepted: settle()

        Timer {
            id: settling
            objectName: "settling"
            interval: 200
            onTriggered: recordings.search = searchField.text
        }

        // What a person is typing wins; once it has settled, a search changed from outside shows.
        Connections {
            target: recordings
            function onFilterChanged() {
                if (!settling.running && recordings.search !== searchField.text)
                    searchField.text = recordings.search
            }
        }

        Item {
            id: clearSearch
            objectName: "clearSearch"
            width: 16
            height: 16
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: searchField.text !== ""
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear the search")
            Glyph {
                anchors.fill: parent
                source: filters.body.glyph("dismiss")
                color: searchField.Material.foreground
                opacity: clearHover.hovered ? 0.9 : 0.45
            }
            HoverHandler {
                id: clearHover
                cursorShape: Qt.ArrowCursor
            }
            TapHandler {
                onTapped: {
                    settling.stop()
                    searchField.text = ""
                    recordings.search = ""
                    searchField.forceActiveFocus()
                }
            }
        }

        TextMenu {}
    }

    RowButton {
        id: libraryActs
        objectName: "libraryActs"
        glyph: "more-vertical"
        glyphs: filters.body.glyphs
        box: filters.body.controlTarget
        target: filters.body.controlTarget
        circle: filters.body.controlCircle
        pictureSize: filters.body.rowGlyph
        Layout.row: 0
        Layout.column: filters.wrapped ? filters.perRow : filters.shownPickers.length + 1
        Layout.alignment: Qt.AlignVCenter
        text: qsTr("Actions", "the acts this window offers, in the menu its corner opens")
        onClicked: filters.body.showTheLibraryMenu()
    }
}
