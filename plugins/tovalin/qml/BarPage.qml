import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The whole telephone as a strip along a screen edge: dialling at the left, one widget per call,
// the lines at the right. The three groups never move, whatever is happening. The row stands inside
// an item of its own: the loader that brings the page sizes that item, and a layout the loader sized
// before its anchors took it in kept the places of the first size.
Item {
    id: bar

    required property var page
    readonly property int keyHeight: 34

    property alias dialField: dialField
    property alias callKey: callKey
    property alias callRow: callRow
    property alias quiet: quiet

    readonly property int stripHeight: 54
    implicitHeight: stripHeight
    implicitWidth: row.implicitWidth + 14
    anchors.fill: parent

    component BarKey: StripKey {}

    // Typing goes into the field, as in the dialler: the strip given the keyboard hands it on, unless
    // a field elsewhere in it is being typed in.
    function takeTheKeys() {
        if (!Window.active || !dialField.enabled || dialField.activeFocus)
            return
        const holder = Window.activeFocusItem
        if (holder && holder.cursorPosition !== undefined && holder.readOnly !== true) // qmllint disable type
            return
        dialField.forceActiveFocus()
    }
    Window.onActiveChanged: takeTheKeys()
    Component.onCompleted: takeTheKeys()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 6
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 8

        DialField {
            id: dialField
            objectName: "barField"
            Layout.preferredWidth: 200
            Layout.preferredHeight: bar.keyHeight
            Layout.alignment: Qt.AlignVCenter
            // The style's paddings are for a field 48 tall: in the strip's 34 they left the text a box
            // shorter than its line, cut at the top.
            topPadding: 6
            bottomPadding: 6
            cleaner: calls
            placeholderText: qsTr("Number")
            // The window manager never focuses a dock: a press on the field asks for the keyboard.
            onPressed: desktop.takeTheKeyboard(Window.window)
            onDialEdited: dialled => calls.dialText = dialled
            onAccepted: calls.dial()
            // The field writes its own text when it cleans a paste, which would end a plain binding.
            Binding on text {
                value: calls.dialText
                restoreMode: Binding.RestoreNone
            }
        }

        RoundButton {
            id: callKey
            objectName: "barCallKey"
            implicitWidth: bar.keyHeight
            implicitHeight: bar.keyHeight
            padding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            focusPolicy: Qt.NoFocus
            Layout.alignment: Qt.AlignVCenter
            //: The button on the strip that places the call.
            Accessible.name: qsTr("Call")
            enabled: (calls.canDial || calls.lastDialled !== "") && accounts.connected
            onClicked: {
                if (calls.canDial)
                    calls.dial()
                else
                    calls.dialText = calls.lastDialled
            }
            background: Rectangle {
                radius: width / 2
                color: !callKey.enabled ? Qt.alpha(callKey.Material.foreground, 0.12)
                       : callKey.pressed ? Qt.darker(Mark.good, 1.35) : Mark.good
            }
            contentItem: Item {
                Glyph {
                    anchors.centerIn: parent
                    width: Math.round(bar.keyHeight * 0.58)
                    height: width
                    source: bar.page.glyph("call")
                    color: callKey.enabled ? "white" : Qt.alpha(callKey.Material.foreground, 0.4)
                }
            }
        }

        ToolSeparator {
            Layout.fillHeight: true
            padding: 2
        }

        Flickable {
            id: calling
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: callRow.implicitWidth
            contentHeight: height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick

            Row {
                id: callRow
                objectName: "callRow"
                height: calling.height
                spacing: 6

                Repeater {
                    model: calls.callList
                    delegate: Rectangle {
                        id: widget
                        required property var modelData
                        readonly property bool ringing: modelData.state === CallViewModel.RingingIn
                        readonly property bool over: modelData.state === CallViewModel.Ended
                        objectName: "call-" + modelData.callId
                        // The caller's name takes this call's share of the bar, less its dot and keys,
                        // and never less than the 180 pixels a crowded bar leaves it.
                        readonly property real besideTheName: {
                            const parts = inside.children
                            let taken = 16
                            let beside = 0
                            for (let at = 0; at < parts.length; ++at) {
                                if (parts[at] !== names && parts[at].visible) {
                                    taken += parts[at].implicitWidth
                                    ++beside
                                }
                            }
                            return taken + inside.spacing * beside
                        }
                        readonly property int nameRoom: {
                            const shown = Math.max(1, calls.callList.length)
                            const share = (calling.width - callRow.spacing * (shown - 1)) / shown
                            return Math.max(180, Math.floor(share - besideTheName))
                        }
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        height: bar.keyHeight
                        width: inside.implicitWidth + 16
                        radius: 6
                        color: modelData.current ? Qt.alpha(Material.accent, 0.12) : Qt.alpha(Material.foreground, 0.06)

                        // The card points at this call; no sound moves.
                        TapHandler {
                            onTapped: calls.select(widget.modelData.callId)
                        }

                        RowLayout {
                            id: inside
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 6
                            Rectangle {
                                implicitWidth: 8
                                implicitHeight: 8
                                radius: 4
                                color: bar.page.callColor(widget.modelData)
                            }
                            Column {
                                id: names
                                Layout.maximumWidth: widget.nameRoom
                                Label {
                                    objectName: "who"
                                    width: Math.min(implicitWidth, widget.nameRoom)
                                    textFormat: Text.PlainText
                                    text: widget.modelData.who
                                    font.pixelSize: 12
                                    font.bold: true
                                    elide: Text.ElideRight
                                }
                                Label {
                                    width: Math.min(implicitWidth, widget.nameRoom)
                                    textFormat: Text.PlainText
                                    text: bar.page.rowStateText(widget.modelData)
                                    font.pixelSize: 10
                                    opacity: 0.7
                                    elide: Text.ElideRight
                                }
                            }
                            BarKey {
                                objectName: "answer"
                                offered: widget.ringing
                                tint: Mark.good
                                drawing: "call"
                                //: The key on a call in the strip that answers it.
                                hint: qsTr("Answer")
                                // The call tapped, even while another one rings.
                                onPressedHere: calls.answerCall(widget.modelData.callId)
                            }
                            BarKey {
                                objectName: "hold"
                                offered: !widget.ringing && !widget.over
                                drawing: widget.modelData.held ? "resume" : "hold"
                                hint: widget.modelData.held ? qsTr("Resume") : qsTr("Hold")
                                onPressedHere: calls.toggleHoldCall(widget.modelData.callId)
                            }
                            BarKey {
                                objectName: "microphone"
                                offered: widget.modelData.live === true && !widget.over
                                drawing: calls.muted ? "mic-off" : "mic"
                                hint: calls.muted ? qsTr("Unmute") : qsTr("Mute")
                                onPressedHere: calls.toggleMute()
                            }
                            BarKey {
                                objectName: "record"
                                offered: widget.modelData.current === true && calls.talking && calls.canRecord
                                enabled: calls.canStartRecording
                                drawing: calls.recording && !calls.recordingPaused ? "record-pause" : "record"
                                hint: !calls.recording ? qsTr("Record")
                                      : calls.recordingPaused ? qsTr("Resume recording") : qsTr("Pause recording")
                                onPressedHere: calls.toggleRecording()
                            }
                            BarKey {
                                objectName: "transfer"
                                offered: widget.modelData.current === true && calls.canTransfer
                                drawing: "transfer"
                                //: The key on the strip that starts a transfer. The ellipsis says it asks where to first.
                                hint: qsTr("Transfer…")
                                onPressedHere: bar.page.askWhereToTransfer()
                            }
                            BarKey {
                                objectName: "merge"
                                offered: widget.modelData.current === true && calls.canMerge
                                drawing: "merge"
                                hint: calls.mergePartner !== "" ? qsTr("Merge with %1").arg(calls.mergePartner) : qsTr("Merge all")
                                onPressedHere: calls.merge()
                            }
                            BarKey {
                                objectName: "split"
                                offered: widget.modelData.current === true && calls.inConference
                                drawing: "split"
                                hint: qsTr("Split")
                                onPressedHere: calls.split()
                            }
                            BarKey {
                                objectName: "end"
                                offered: !widget.over
                                tint: Mark.bad
                                drawing: widget.ringing ? "call-dismiss" : "call-end"
                                hint: widget.ringing ? qsTr("Decline") : qsTr("Hang up")
                                onPressedHere: {
                                    if (widget.ringing)
                                        calls.rejectCall(widget.modelData.callId)
                                    else
                                        calls.hangUpCall(widget.modelData.callId)
                                }
                            }
                        }
                    }
                }
            }
        }

        ToolSeparator {
            Layout.fillHeight: true
            padding: 2
        }

        Repeater {
            // The count, never the list: the list is a fresh value at every registration step.
            model: accounts.count
            delegate: ToolButton {
                id: chip
                required property int index
                readonly property var entry: { void accounts.count; return accounts.accountAt(index) }
                objectName: "barChip" + index
                visible: entry.enabled === true
                Layout.alignment: Qt.AlignVCenter
                Layout.maximumWidth: 150
                implicitHeight: 26
                topInset: 0
                bottomInset: 0
                topPadding: 0
                bottomPadding: 0
                leftPadding: 8
                rightPadding: 8
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                Accessible.name: qsTr("Call from %1").arg(entry.shortLabel)
                onClicked: accounts.chooseDialAccount(entry.id)
                background: Rectangle {
                    radius: 13
                    color: chip.hovered ? Qt.alpha(chip.Material.foreground, 0.10) : "transparent"
                    border.width: chip.entry.dialsFrom === true ? 1 : 0
                    border.color: Qt.alpha(chip.Material.accent, 0.55)
                }
                contentItem: Row {
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: bar.page.lineColor(chip.entry)
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 110)
                        textFormat: Text.PlainText
                        text: chip.entry.shortLabel
                        font.pixelSize: 11
                        opacity: 0.85
                        elide: Text.ElideRight
                    }
                }
            }
        }

        BarKey {
            id: quiet
            objectName: "barDoNotDisturb"
            marked: calls.doNotDisturb
            tint: Mark.bad
            drawing: "call-prohibited"
            hint: calls.doNotDisturb ? qsTr("Do not disturb is on — every incoming call is refused. Click to turn it off.")
                                     : qsTr("Do not disturb: refuse every incoming call")
            onPressedHere: calls.toggleDoNotDisturb()
        }
    }
}
