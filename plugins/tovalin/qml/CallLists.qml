import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels
import Tovalin.Telephone

// What stands under the call card in the dialler's column: the card of a call offered during a
// conversation, every call once there are more than the card shows, and the newest calls of the
// history, folded, to look at and ring back.
ColumnLayout {
    id: lists

    required property var page
    // The dialler: its margins and its scroll area, which decides whether the newest calls are seen.
    required property Item phone
    required property ScrollView scrollArea

    property alias waitingCard: waitingCard
    property alias callList: callList
    property alias historyRule: historyRule
    property alias shortLog: shortLog

    spacing: 12

    component WaitingButton: Button {
        id: button
        required property string glyph
        Layout.fillWidth: true
        Layout.preferredHeight: lists.page.cardButtonHeight
        topInset: 0
        bottomInset: 0
        display: AbstractButton.IconOnly
        icon.source: lists.page.glyph(glyph)
        icon.width: lists.page.cardGlyphSize
        icon.height: lists.page.cardGlyphSize
        icon.color: "white"
        highlighted: true
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.name: text
        // Drawn here: the style's raised background is a shader layer the software renderer drops.
        background: Rectangle {
            radius: 4
            color: button.down ? Qt.darker(button.Material.background, 1.2) : button.Material.background
        }
        Hint {
            owner: button
            visible: button.hovered
            text: button.text
        }
    }

    component CallRowButton: RowButton {
        glyphs: lists.page.glyphs
        box: 40
        target: 36
        circle: 32
        tintOpacity: 1.0
        focusPolicy: Qt.NoFocus
    }

    Frame {
        id: waitingCard
        objectName: "waitingCard"
        Layout.fillWidth: true
        Layout.leftMargin: lists.phone.pageAir // qmllint disable type
        Layout.rightMargin: lists.phone.pageAir // qmllint disable type
        visible: calls.offeringWhileBusy
        padding: 12
        background: Rectangle {
            radius: 12
            color: Qt.alpha(waitingCard.Material.foreground, 0.05)
            border.width: 1
            border.color: Qt.alpha(waitingCard.Material.foreground, 0.12)
        }

        ColumnLayout {
            width: parent.width
            spacing: 12

            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                opacity: 0.7
                text: qsTr("Incoming call")
            }
            Label {
                objectName: "offeredLabel"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: lists.page.cardNameSize
                font.weight: Font.Medium
                text: calls.offeredLabel
            }
            Label {
                Layout.fillWidth: true
                visible: calls.offeredDetail !== ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                opacity: 0.7
                text: calls.offeredDetail
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                WaitingButton {
                    objectName: "holdAndAnswer"
                    glyph: "call-pause"
                    text: qsTr("Hold and answer")
                    Material.background: lists.page.onDark(Material.Green)
                    onClicked: calls.answer()
                }
                WaitingButton {
                    objectName: "endAndAnswer"
                    glyph: "call-swap"
                    text: qsTr("End and answer")
                    Material.background: lists.page.onDark(Material.Amber)
                    onClicked: calls.answerEndingOthers()
                }
                WaitingButton {
                    objectName: "declineOffered"
                    glyph: "call-dismiss"
                    text: qsTr("Decline")
                    Material.background: lists.page.onDark(Material.Red)
                    onClicked: calls.reject()
                }
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 12
                opacity: 0.7
                text: qsTr("On a call with %1").arg(calls.remoteLabel)
            }
        }
    }

    ListView {
        id: callList
        objectName: "callList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count, 3) * 52
        visible: calls.moreThanTheCard
        model: calls.callList
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        delegate: ItemDelegate {
            id: callRow
            required property var modelData
            required property int index
            readonly property var entry: modelData
            readonly property bool showsControls: hovered && entry.state !== CallViewModel.Ended
            width: ListView.view.width
            height: 52
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            leftPadding: lists.phone.rowAir
            rightPadding: lists.phone.rowAir
            highlighted: entry.current === true
            onClicked: calls.select(entry.callId)

            contentItem: RowLayout {
                spacing: 8
                opacity: callRow.entry.state === CallViewModel.Ended ? 0.5 : 1.0

                Item {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    Glyph {
                        anchors.fill: parent
                        visible: callRow.entry.live === true || callRow.entry.held === true
                        source: lists.page.glyph(callRow.entry.live === true ? "speaker" : "hold")
                        opacity: callRow.entry.live === true ? 1.0 : 0.7
                    }
                }
                Rectangle {
                    objectName: "recordingDot"
                    visible: callRow.entry.recording === true
                    Layout.preferredWidth: 8
                    Layout.preferredHeight: 8
                    radius: 4
                    color: callRow.entry.live === true ? Mark.bad : "transparent"
                    border.width: callRow.entry.live === true ? 0 : 2
                    border.color: Mark.bad
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.weight: callRow.entry.current === true ? Font.Medium : Font.Normal
                        text: callRow.entry.number ? Words.filled(qsTr("%1 (%2)"), [callRow.entry.who, callRow.entry.number])
                                                   : callRow.entry.who
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        opacity: 0.7
                        color: callRow.entry.heldByThem === true ? Ink.warn(Material.theme) : Material.foreground
                        text: lists.page.rowStateText(callRow.entry)
                    }
                }
                Label {
                    Layout.leftMargin: 8
                    visible: callRow.entry.connectedAtMs > 0 && !callRow.showsControls
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    opacity: 0.7
                    text: lists.page.duration(callRow.entry.connectedAtMs, callRow.entry.endedAtMs)
                }
                RowLayout {
                    objectName: "rowControls"
                    visible: callRow.showsControls
                    Layout.preferredHeight: 36
                    spacing: 0
                    CallRowButton {
                        objectName: "rowHold"
                        visible: callRow.entry.state === CallViewModel.Active && callRow.entry.inConference !== true
                        glyph: callRow.entry.held === true ? "resume" : "hold"
                        text: callRow.entry.held === true ? qsTr("Resume") : qsTr("Hold")
                        onClicked: calls.toggleHoldCall(callRow.entry.callId)
                    }
                    CallRowButton {
                        objectName: "rowEnd"
                        glyph: "call-end"
                        // A call answered here and still connecting is hung up, not refused.
                        readonly property bool refuses: callRow.entry.state === CallViewModel.RingingIn
                                                        && callRow.entry.answering !== true
                        text: refuses ? qsTr("Reject") : qsTr("Hang up")
                        onClicked: {
                            if (refuses)
                                calls.rejectCall(callRow.entry.callId)
                            else
                                calls.hangUpCall(callRow.entry.callId)
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        id: historyRule
        objectName: "historyRule"
        Layout.fillWidth: true
        Layout.leftMargin: lists.phone.pageAir // qmllint disable type
        Layout.rightMargin: lists.phone.pageAir // qmllint disable type
        Layout.topMargin: 4
        spacing: 8
        visible: lists.page.mainView === lists.page.viewCalls && calls.moreThanTheCard
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Material.foreground
            opacity: 0.15
        }
        Label {
            textFormat: Text.PlainText
            font.pixelSize: 11
            opacity: 0.6
            text: qsTr("History")
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Material.foreground
            opacity: 0.15
        }
    }

    ListView {
        id: shortLog
        objectName: "shortLog"

        readonly property int rowHeight: 44
        // Read so that the answer is worked out again when the page scrolls or moves.
        readonly property real scrolledTo: lists.scrollArea && lists.scrollArea.contentItem
                                           ? (lists.scrollArea.contentItem as Flickable).contentY : 0
        readonly property bool newestInView: {
            void scrolledTo
            void lists.y
            void shortLog.y
            if (!visible || !lists.page.onScreen || count < 1 || !lists.scrollArea)
                return false
            const top = shortLog.mapToItem(lists.scrollArea, 0, 0).y
            return top + rowHeight > 0 && top < lists.scrollArea.height
        }

        Layout.fillWidth: true
        Layout.preferredHeight: count * rowHeight
        visible: lists.page.mainView === lists.page.viewCalls
        clip: true
        interactive: false
        // The count, never the list: the list is a fresh value on every change and would reset
        // every delegate.
        model: history.newestCount

        onNewestInViewChanged: history.watching(shortLog, newestInView)
        Component.onCompleted: history.watching(shortLog, newestInView)

        delegate: ItemDelegate {
            id: logRow
            required property int index
            property var row: history.newestAt(index)
            readonly property string shownName: row.name ? row.name : (row.number || "")
            width: ListView.view.width
            height: shortLog.rowHeight
            leftPadding: lists.phone.rowAir
            rightPadding: lists.phone.rowAir
            focusPolicy: Qt.NoFocus

            Connections {
                target: history
                function onNewestChanged() { logRow.row = history.newestAt(logRow.index) }
            }

            // A single press chooses nothing here: brushing the list must not place a call.
            onDoubleClicked: history.redial(logRow.row.id)

            RowMenu {
                number: logRow.row.number || ""
                extra: [{ label: qsTr("Call"), picture: settings.glyphSet + "/call.svg",
                          act: function() { history.redial(logRow.row.id) } }]
            }

            contentItem: RowLayout {
                spacing: 8
                Glyph {
                    objectName: "callGlyph"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    source: lists.page.glyph(CallGlyph.forRow(logRow.row))
                    color: CallInk.forMark(logRow.row.mark)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "logName"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        text: logRow.row.times > 1 ? Words.filled(qsTr("%1 (%2)"), [logRow.shownName, logRow.row.times])
                                                   : logRow.shownName
                    }
                    Label {
                        objectName: "logNumber"
                        Layout.fillWidth: true
                        visible: !!logRow.row.name && logRow.row.name !== logRow.row.number
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        opacity: 0.6
                        text: logRow.row.number || ""
                    }
                }
                Label {
                    objectName: "logTime"
                    Layout.alignment: Qt.AlignVCenter
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    opacity: 0.6
                    text: lists.page.callStamp(logRow.row.startedAtMs)
                }
            }
        }
    }
}
