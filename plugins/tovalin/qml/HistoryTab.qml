import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels
import Tovalin.Telephone

// The call history as a tab of the people window: a filter and a search over the log, the calls
// newest first with older ones a page at a time, and on each row the ways to call back, keep the
// number, listen to the recording or delete the call.
ColumnLayout {
    id: tab

    property string glyphs: "qrc:/glyphs/regular"
    property bool chosen: false
    readonly property string title: qsTr("History")
    readonly property string drawing: "history"
    property var dial: function(placeCall) { placeCall() }
    property var addContact: undefined
    readonly property bool newestInView: chosen && visible && Window.window !== null && Window.window.visible
                                         && Window.window.visibility !== Window.Minimized && list.atYBeginning
    property string chosenCall: ""
    property string chosenSeance: ""
    readonly property int controlHeight: 40
    readonly property int filterHeight: 44
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property var formatLocale: Qt.locale()

    readonly property var filters: [HistoryViewModel.Filter.All, HistoryViewModel.Filter.Missed,
                                    HistoryViewModel.Filter.Declined, HistoryViewModel.Filter.Incoming,
                                    HistoryViewModel.Filter.Outgoing]

    property alias filterPicker: filterPicker
    property alias searchField: searchField
    property alias list: list
    property alias emptySentence: emptySentence
    property alias deleteDialog: deleteDialog

    signal recordingsRequested(string callId)
    signal dialRefused(int reason)

    spacing: 12

    onNewestInViewChanged: history.watching(tab, newestInView)
    Component.onCompleted: history.watching(tab, newestInView)
    onChosenChanged: {
        if (!chosen) {
            chosenCall = ""
            chosenSeance = ""
        }
    }

    Connections {
        target: history
        function onDialRefused(reason) { tab.dialRefused(reason) }
    }

    function filterLabel(filter) {
        void Qt.uiLanguage
        switch (filter) {
        //: A filter over the call history
        case HistoryViewModel.Filter.Missed: return qsTr("Missed", "filter, several calls")
        //: A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.
        case HistoryViewModel.Filter.Declined: return qsTr("Declined", "filter, several calls")
        case HistoryViewModel.Filter.Incoming: return qsTr("Incoming", "filter, several calls")
        case HistoryViewModel.Filter.Outgoing: return qsTr("Outgoing", "filter, several calls")
        default: return qsTr("All calls")
        }
    }

    function outcomeText(row) {
        void Qt.uiLanguage
        switch (row.outcome) {
        case HistoryViewModel.Outcome.Answered: return row.incoming ? qsTr("Incoming", "one call") : qsTr("Outgoing", "one call")
        case HistoryViewModel.Outcome.Missed: return row.incoming ? qsTr("Missed", "one call") : qsTr("No answer", "one call")
        case HistoryViewModel.Outcome.Declined: return row.incoming ? qsTr("Declined") : qsTr("Busy or declined")
        case HistoryViewModel.Outcome.PickedUpElsewhere: return qsTr("Answered elsewhere")
        default: return qsTr("Did not go through")
        }
    }

    // Answered is also a key of the outcomes, so its own keys are named unscoped.
    function answeredText(row) {
        void Qt.uiLanguage
        if (row.answeredBy === HistoryViewModel.Invitation
                || row.answeredBy === HistoryViewModel.SwitchRequest)
            return qsTr("Answered by the switch")
        if (row.answeredBy === HistoryViewModel.AccountSetting)
            return qsTr("Answered automatically")
        return ""
    }

    function durationText(seconds) {
        void Qt.uiLanguage
        if (seconds <= 0)
            return ""
        const minutes = Math.floor(seconds / 60)
        return minutes > 0 ? qsTr("%1 min %2 s").arg(minutes).arg(seconds % 60) : qsTr("%1 s").arg(seconds)
    }

    function raised(text) {
        return text.length > 0 ? text.charAt(0).toLocaleUpperCase() + text.slice(1) : text
    }

    function whenText(row) {
        void Qt.uiLanguage
        const when = new Date(row.startedAtMs)
        const clock = when.toLocaleTimeString(formatLocale, Locale.ShortFormat)
        switch (row.stamp) {
        case HistoryViewModel.Stamp.Time: return clock
        case HistoryViewModel.Stamp.Yesterday: return qsTr("Yesterday, %1").arg(clock)
        case HistoryViewModel.Stamp.Weekday: return qsTr("%1, %2").arg(raised(textLocale.dayName(when.getDay(), Locale.LongFormat))).arg(clock)
        //: The date of a call this year: day and month name
        case HistoryViewModel.Stamp.DayMonth: return qsTr("%1, %2").arg(raised(when.toLocaleDateString(textLocale, qsTr("d MMMM")))).arg(clock)
        default: return qsTr("%1, %2").arg(when.toLocaleDateString(formatLocale, Locale.ShortFormat)).arg(clock)
        }
    }

    function rowDetail(row) {
        void Qt.uiLanguage
        const parts = [whenText(row), outcomeText(row)]
        const duration = durationText(row.durationSeconds)
        if (duration !== "")
            parts.push(duration)
        const answered = answeredText(row)
        if (answered !== "")
            parts.push(answered)
        if (row.name !== "" && row.name !== row.number)
            parts.push(row.number)
        if (row.attempts > 1)
            parts.push(qsTr("%n attempt(s)", "", row.attempts))
        if (row.lineLabel !== "" && !row.lineMissing)
            parts.push(row.lineLabel)
        return parts.join(" · ")
    }

    function rowLine(row) {
        void Qt.uiLanguage
        return row.lineMissing ? qsTr("%1 — this line is gone; the call goes out on the current one").arg(row.lineLabel) : ""
    }

    function emptyText() {
        void Qt.uiLanguage
        if (!history.available)
            return qsTr("The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.")
        if (history.shown > 0)
            return ""
        if (history.search !== "")
            return qsTr("No calls match what you typed.")
        if (history.filtered)
            return qsTr("No calls of that kind yet.")
        return qsTr("No calls yet. Every call you make or take will be listed here.")
    }

    function glyph(name) {
        return glyphs === "" ? "" : glyphs + "/" + name + ".svg"
    }

    RowLayout {
        id: toolbar
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 8
        visible: history.available

        PickerBox {
            id: filterPicker
            objectName: "filterPicker"
            Layout.fillWidth: true
            Layout.preferredHeight: tab.filterHeight
            model: tab.filters.map(filter => ({ value: filter, label: tab.filterLabel(filter) }))
            textRole: "label"
            valueRole: "value"
            // Follows the view model, so a tab built again shows the filter the list is under.
            currentIndex: history.filter
            onActivated: function(index) {
                history.filter = tab.filters[index]
                currentIndex = Qt.binding(() => history.filter)
            }
        }

        TextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.preferredHeight: tab.filterHeight
            placeholderText: qsTr("Search")
            text: history.search
            rightPadding: clearSearch.visible ? clearSearch.width + 8 : leftPadding
            selectByMouse: true
            onTextEdited: history.search = text

            TextMenu {}

            ToolButton {
                id: clearSearch
                objectName: "clearSearch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: searchField.text !== ""
                display: AbstractButton.IconOnly
                flat: true
                icon.source: tab.glyph("dismiss")
                icon.width: 14
                icon.height: 14
                focusPolicy: Qt.NoFocus
                text: qsTr("Clear the search")
                Accessible.name: text
                onClicked: {
                    searchField.clear()
                    history.search = ""
                }
                Hint {
                    owner: clearSearch
                    visible: clearSearch.hovered
                    text: clearSearch.text
                }
            }
        }
    }

    Item {
        id: body
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: list
            objectName: "historyList"
            anchors.fill: parent
            visible: history.available && history.shown > 0
            clip: true
            spacing: 0
            model: history.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}

            footer: Item {
                width: list.width
                height: history.more ? moreButton.height + 4 : 0
                Button {
                    id: moreButton
                    objectName: "showMore"
                    visible: history.more
                    y: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: list.width - 32
                    height: 36
                    topInset: 0
                    bottomInset: 0
                    flat: true
                    text: qsTr("Show earlier calls")
                    onClicked: history.showMore()
                }
            }

            delegate: ItemDelegate {
                id: row
                required property var call
                required property int index
                readonly property bool isChosen: tab.chosenCall !== "" && tab.chosenCall === call.id
                width: ListView.view.width
                height: Math.max(words.implicitHeight, tab.controlHeight) + 16
                hoverEnabled: true
                highlighted: isChosen
                padding: 0
                onClicked: {
                    if (row.isChosen) {
                        tab.chosenCall = ""
                        tab.chosenSeance = ""
                    } else {
                        tab.chosenCall = row.call.id
                        tab.chosenSeance = row.call.seanceId || ""
                    }
                }
                onDoubleClicked: tab.dial(function() { history.redial(row.call.id) })

                background: Rectangle {
                    color: row.highlighted ? row.Material.listHighlightColor
                           : row.hovered ? row.Material.rippleColor
                           : tab.chosenSeance !== "" && row.call.seanceId === tab.chosenSeance
                             ? Qt.alpha(row.Material.accent, 0.12) : "transparent"
                }

                contentItem: Item {
                    Glyph {
                        id: picture
                        objectName: "callGlyph"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: tab.glyph(CallGlyph.forRow(row.call))
                        color: CallInk.forMark(row.call.mark)
                    }
                    ColumnLayout {
                        id: words
                        anchors.left: picture.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Label {
                            id: nameLine
                            objectName: "rowName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 15
                            text: row.call.name !== "" ? row.call.name : row.call.number
                        }
                        Label {
                            objectName: "rowDetail"
                            // The name's side, which its script decides: a right-to-left name over a number
                            // left alone on the other side read as two rows.
                            horizontalAlignment: nameLine.horizontalAlignment
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            opacity: 0.7
                            text: tab.rowDetail(row.call)
                        }
                        Label {
                            objectName: "rowLine"
                            horizontalAlignment: nameLine.horizontalAlignment
                            Layout.fillWidth: true
                            visible: text !== ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            opacity: 0.7
                            text: tab.rowLine(row.call)
                        }
                    }

                    RowActs {
                        id: acts
                        objectName: "rowActs"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.hovered || row.isChosen
                        over: row.hovered
                        picked: row.isChosen

                        RowButton {
                            objectName: "addToContacts"
                            glyphs: tab.glyphs
                            glyph: "person-add"
                            text: qsTr("Add to contacts")
                            visible: !row.call.known && tab.addContact !== undefined
                            onClicked: {
                                const seed = history.contactSeed(row.call.id)
                                tab.addContact(seed.number, seed.name)
                            }
                        }
                        RowButton {
                            objectName: "listen"
                            glyphs: tab.glyphs
                            glyph: "resume"
                            text: qsTr("Listen to the recording")
                            visible: row.call.recordings > 0
                            onClicked: tab.recordingsRequested(row.call.callId)
                        }
                        RowButton {
                            objectName: "deleteCall"
                            glyphs: tab.glyphs
                            glyph: "delete"
                            text: qsTr("Delete this call")
                            onClicked: deleteDialog.ask(row.call)
                        }
                        RowButton {
                            objectName: "callBack"
                            glyphs: tab.glyphs
                            glyph: "call"
                            text: qsTr("Call")
                            onClicked: tab.dial(function() { history.redial(row.call.id) })
                        }
                    }
                }

                RowMenu {
                    acts: acts
                    number: row.call.number
                }
            }
        }

        Label {
            id: emptySentence
            objectName: "emptySentence"
            anchors.centerIn: parent
            width: body.width - 32
            visible: text !== ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            opacity: 0.7
            text: tab.emptyText()
        }
    }

    Dialog {
        id: deleteDialog
        objectName: "deleteDialog"

        property string callId: ""
        property string who: ""

        function ask(call) {
            callId = call.id
            who = call.name !== "" ? call.name : call.number
            // Taken from the window as it is asked: bound to it, a window still being laid out would
            // turn the wrapped sentence's height round in a loop.
            width = Math.min(420, parent ? parent.width - 32 : 420)
            open()
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 420
        // The wrapped sentence's height: a popup sizes itself by its content's unwrapped width.
        contentHeight: sentence.implicitHeight
        modal: true
        title: qsTr("Delete this call?")
        // A plain sheet: the style's elevation is a shader layer the software renderer drops.
        background: Rectangle {
            radius: 4
            color: deleteDialog.Material.dialogColor
            border.width: 1
            border.color: Qt.alpha(deleteDialog.Material.foreground, 0.12)
        }
        onAccepted: history.forget(callId)

        Label {
            id: sentence
            width: deleteDialog.availableWidth
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.").arg(deleteDialog.who)
        }

        footer: DialogButtonBox {
            Button {
                objectName: "cancelDelete"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                id: confirm
                objectName: "confirmDelete"
                text: qsTr("Delete")
                highlighted: true
                Material.foreground: "white"
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                // Drawn here: the style's raised background is a shader layer the software renderer drops.
                background: Rectangle {
                    implicitWidth: 64
                    implicitHeight: 36
                    radius: 2
                    color: confirm.down ? Qt.darker(Mark.bad, 1.2) : Mark.bad
                }
            }
        }
    }
}
