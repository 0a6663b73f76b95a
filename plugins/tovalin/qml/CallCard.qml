import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The framed card of the call in front: who, what the call is doing and for how long, the notices
// that arrive during it, and every control that acts on it. Notices are lines, never dialogs, so
// nothing covers the controls when they are needed.
Frame {
    id: card

    required property var page

    property alias stateText: stateText
    property alias nameText: nameText
    property alias detailText: detailText
    property alias answerButton: answerButton
    property alias rejectButton: rejectButton
    property alias muteButton: muteButton
    property alias holdButton: holdButton
    property alias hangUpButton: hangUpButton
    property alias transferButton: transferButton
    property alias keypadButton: keypadButton
    property alias toneKeys: toneKeys
    property alias controls: controlsBand

    // The live sound of the call and the prompter, where the program offers them.
    readonly property var feed: typeof sound !== "undefined" ? sound : null
    readonly property bool soundShown: feed !== null && feed.showing
    // The uprights run the height of the words, down to the controls.
    readonly property real wordsHeight: controlsSurface.visible ? controlsSurface.y - body.spacing : body.height
    readonly property bool listening: typeof prompter !== "undefined" && prompter !== null && prompter.running === true

    visible: calls.hasCall && !calls.offeringWhileBusy
    padding: 12
    background: Rectangle {
        // Material 2 has no rounded scale: a fixed radius.
        radius: 12
        color: Qt.alpha(card.Material.foreground, 0.05)
        border.width: 1
        border.color: Qt.alpha(card.Material.foreground, 0.12)
        clip: true

        // The right button anywhere on the card offers the number, or the label where the label is
        // the number. Over the card, which takes every press it is given, and declared here, so that
        // the frame keeps the one content child it measures.
        RowMenu {
            objectName: "cardMenu"
            parent: card
            number: calls.remoteDetail !== "" ? calls.remoteDetail : calls.remoteLabel
        }

        // The card's controls, from the first row that holds any to the last.
        Item {
            id: controlsBand
            readonly property Item first: recordQuestion.visible ? recordQuestion : members.visible ? members : controlsSurface
            x: card.leftPadding
            y: card.topPadding + first.y
            width: body.width
            height: controlsSurface.y + controlsSurface.height - first.y
        }

        CardDrawing {
            objectName: "aurora"
            anchors.fill: parent
            visible: card.soundShown && card.feed.behind
            shape: SignalDrawing.Aurora
        }
        // The two sides stand either side of the words, in the card's margin: the far end on the left.
        CardDrawing {
            objectName: "farUpright"
            x: (card.leftPadding - width) / 2
            y: card.topPadding
            width: 7
            height: card.wordsHeight
            visible: card.soundShown && card.feed.flanking
            shape: SignalDrawing.Upright
            side: SignalDrawing.Remote
        }
        CardDrawing {
            objectName: "nearUpright"
            x: parent.width - (card.rightPadding + width) / 2
            y: card.topPadding
            width: 7
            height: card.wordsHeight
            visible: card.soundShown && card.feed.flanking
            shape: SignalDrawing.Upright
            side: SignalDrawing.Local
        }
    }

    component CardDrawing: SignalDrawing {
        feed: card.feed
        localColour: card.page.nearColour
        remoteColour: card.page.farColour
        faint: card.page.faintColour
    }

    component CardButton: Button {
        id: button
        required property string glyph
        property string hintText: text
        Layout.fillWidth: true
        Layout.preferredHeight: card.page.cardButtonHeight
        topInset: 0
        bottomInset: 0
        // The air around the picture never makes the button taller than the height it is drawn at.
        readonly property real pad: Math.min(card.page.cardButtonPad,
                                             Math.max(0, (card.page.cardButtonHeight - card.page.cardGlyphSize) / 2))
        topPadding: pad
        bottomPadding: pad
        display: AbstractButton.IconOnly
        icon.source: card.page.glyph(glyph)
        icon.width: card.page.cardGlyphSize
        icon.height: card.page.cardGlyphSize
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.name: text
        // Drawn here: the style's raised background is a shader layer the software renderer drops.
        background: Rectangle {
            radius: 4
            color: !button.enabled ? Qt.alpha(button.Material.foreground, 0.04)
                   : button.highlighted ? (button.down ? Qt.darker(button.Material.background, 1.2) : button.Material.background)
                   : Qt.alpha(button.Material.foreground, button.down ? 0.16 : button.hovered ? 0.12 : 0.08)
        }
        // Clear of every control of the card: a tip under its own key covered the row below.
        Hint {
            owner: button
            keepClear: card.controls
            visible: button.hovered
            text: button.hintText
        }
    }

    // While the call is kept it blinks with the clock beside it, faint every other second: drawn in the
    // clock's own frames, where a mark that breathed would draw the window all through the call.
    component RecordingMark: Rectangle {
        objectName: "recordingMark"
        implicitWidth: 10
        implicitHeight: 10
        radius: 5
        color: calls.recordingKeeping ? Mark.bad : "transparent"
        border.width: calls.recordingKeeping ? 0 : 2
        border.color: Mark.bad
        opacity: calls.recordingShown && calls.recordingKeeping
                 && Math.floor((calls.nowMs - calls.connectedAtMs) / 1000) % 2 === 1 ? 0.35 : 1
    }

    ColumnLayout {
        id: body
        width: parent.width
        spacing: 6

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: !calls.inConference
            spacing: 6
            Label {
                id: stateText
                objectName: "stateText"
                textFormat: Text.PlainText
                text: card.page.callStateText(calls.state, calls.held, calls.heldByThem, calls.ending, calls.inConference,
                                              calls.answering)
                elide: Text.ElideRight
                opacity: 0.7
                color: calls.heldByThem ? Ink.warn(Material.theme) : Material.foreground
            }
            Label {
                visible: calls.connectedAtMs > 0 || card.page.ringingOut
                textFormat: Text.PlainText
                text: card.page.separatorGlyph
                opacity: 0.4
            }
            Label {
                objectName: "clock"
                visible: calls.connectedAtMs > 0 || card.page.ringingOut
                textFormat: Text.PlainText
                text: calls.connectedAtMs > 0 ? card.page.duration(calls.connectedAtMs, calls.endedAtMs)
                                              : card.page.duration(calls.startedAtMs, 0)
                opacity: 0.7
            }
            Label {
                visible: calls.recordingShown
                textFormat: Text.PlainText
                text: card.page.separatorGlyph
                opacity: 0.4
            }
            RecordingMark {
                visible: calls.recordingShown
                Layout.alignment: Qt.AlignVCenter
            }
            Label {
                visible: calls.recordingShown && calls.recordingPaused
                textFormat: Text.PlainText
                text: qsTr("Paused")
                color: Ink.bad(Material.theme)
                opacity: 0.85
            }
            Label {
                visible: card.listening
                textFormat: Text.PlainText
                text: card.page.separatorGlyph
                opacity: 0.4
            }
            Label {
                objectName: "listening"
                visible: card.listening
                textFormat: Text.PlainText
                text: qsTr("Listening")
                color: Ink.warn(Material.theme)
                opacity: 0.85
            }
        }

        Label {
            id: nameText
            objectName: "nameText"
            Layout.fillWidth: true
            visible: !calls.inConference
            textFormat: Text.PlainText
            text: calls.remoteLabel
            font.pixelSize: card.page.cardNameSize
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: calls.inConference
            spacing: 8
            Label {
                textFormat: Text.PlainText
                text: qsTr("Conference")
                font.pixelSize: card.page.cardNameSize
                font.weight: Font.Medium
            }
            RecordingMark {
                visible: calls.recordingShown
                Layout.alignment: Qt.AlignVCenter
            }
            Label {
                visible: calls.recordingShown && calls.recordingPaused
                textFormat: Text.PlainText
                text: qsTr("Paused")
                color: Ink.bad(Material.theme)
                opacity: 0.85
            }
        }
        Label {
            Layout.fillWidth: true
            visible: accounts.severalLines && text !== ""
            textFormat: Text.PlainText
            text: card.page.lineNote(calls.accountId)
            font.pixelSize: 12
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        ColumnLayout {
            id: recordQuestion
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            visible: calls.askingToRecord
            spacing: 6
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Record this call?")
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            RowLayout {
                spacing: 8
                Button {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Record")
                    highlighted: true
                    Material.background: card.page.onDark(Material.Red)
                    focusPolicy: Qt.NoFocus
                    onClicked: calls.answerRecording(true)
                }
                Button {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Not this one")
                    flat: true
                    focusPolicy: Qt.NoFocus
                    onClicked: calls.answerRecording(false)
                }
            }
        }

        Label {
            Layout.fillWidth: true
            visible: text !== "" && !calls.ended
            textFormat: Text.PlainText
            text: card.page.recordingRefusal
            font.pixelSize: 12
            color: Ink.bad(Material.theme)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "referredBy"
            Layout.fillWidth: true
            visible: calls.referredBy !== ""
            textFormat: Text.PlainText
            text: qsTr("Transferred by %1").arg(calls.referredBy)
            font.pixelSize: 12
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Label {
            objectName: "transferProgress"
            Layout.fillWidth: true
            visible: !calls.ended && (calls.transfer === CallViewModel.TransferRequested || calls.transfer === CallViewModel.TransferRinging)
            textFormat: Text.PlainText
            text: calls.transfer === CallViewModel.TransferRinging ? qsTr("Ringing %1…").arg(calls.transferTarget)
                                                          : qsTr("Transferring to %1…").arg(calls.transferTarget)
            font.pixelSize: 12
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            id: transferFailure
            objectName: "transferFailure"
            // Said once, then it stops being said while the call goes on.
            property bool showing: true
            Layout.fillWidth: true
            visible: calls.transfer === CallViewModel.TransferFailed && showing
            textFormat: Text.PlainText
            text: card.page.transferFailureText(calls.transferStatus, calls.transferTarget)
            onTextChanged: showing = true
            font.pixelSize: 12
            opacity: 0.9
            color: calls.transferUnanswered ? Ink.bad(Material.theme) : Ink.warn(Material.theme)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Timer {
                interval: 8000
                running: transferFailure.visible
                onTriggered: transferFailure.showing = false
            }
        }
        Label {
            id: detailText
            objectName: "detailText"
            Layout.fillWidth: true
            // A ringing card keeps the line even when empty: its Answer key stays where the pointer is.
            visible: (calls.remoteDetail !== "" || calls.incoming) && !calls.inConference
            textFormat: Text.PlainText
            text: calls.remoteDetail
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        ColumnLayout {
            objectName: "levels"
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: card.soundShown && card.feed.drawing === SoundViewModel.Levels
            spacing: 8
            Repeater {
                model: [{ glyph: "speaker", side: SignalDrawing.Remote },
                        { glyph: calls.muted ? "mic-off" : "mic", side: SignalDrawing.Local }]
                delegate: RowLayout {
                    id: sideRow
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8
                    Glyph {
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        source: card.page.glyph(sideRow.modelData.glyph)
                        opacity: 0.6
                    }
                    CardDrawing {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 10
                        shape: SignalDrawing.Bar
                        side: sideRow.modelData.side
                    }
                }
            }
        }
        Item {
            objectName: "picture"
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? card.feed.height : 0
            visible: card.soundShown && card.feed.height > 0 && card.feed.drawing !== SoundViewModel.Levels
            CardDrawing {
                anchors.fill: parent
                // A phone built without its sound view has no drawing to follow.
                shape: card.page.shapeOf(card.feed !== null ? card.feed.drawing : -1)
                initials: card.page.haloMark()
            }
        }

        ColumnLayout {
            id: members
            Layout.fillWidth: true
            visible: calls.inConference
            spacing: 2
            Repeater {
                model: calls.inConference ? calls.conferenceList : []
                delegate: RowLayout {
                    id: member
                    required property var modelData
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: member.modelData.number !== ""
                              ? Words.filled(qsTr("%1 (%2)"), [member.modelData.who, member.modelData.number]) : member.modelData.who
                        elide: Text.ElideRight
                    }
                    Label {
                        visible: member.modelData.heldByThem === true
                        textFormat: Text.PlainText
                        text: qsTr("has you on hold")
                        color: Ink.warn(Material.theme)
                        opacity: 0.9
                        font.pixelSize: 12
                    }
                    Label {
                        visible: member.modelData.connectedAtMs > 0
                        textFormat: Text.PlainText
                        text: card.page.duration(member.modelData.connectedAtMs, 0)
                        opacity: 0.7
                        font.pixelSize: 12
                    }
                    Button {
                        flat: true
                        implicitHeight: 28
                        topPadding: 0
                        bottomPadding: 0
                        font.pixelSize: 12
                        focusPolicy: Qt.NoFocus
                        text: qsTr("Hang up")
                        onClicked: calls.hangUpCall(member.modelData.callId)
                    }
                }
            }
        }

        // The controls: hidden rows take no room, so an ended call's card ends at its last line.
        ColumnLayout {
            id: controlsSurface
            Layout.fillWidth: true
            visible: !calls.ended || calls.canRedial || calls.redialling
            spacing: 6

            ColumnLayout {
                Layout.fillWidth: true
                visible: !calls.ended
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    CardButton {
                        objectName: "recordButton"
                        visible: calls.talking && calls.canRecord
                        enabled: calls.canStartRecording
                        glyph: calls.recording && !calls.recordingPaused ? "record-pause" : "record"
                        text: !calls.recording ? qsTr("Record")
                              : calls.recordingPaused ? qsTr("Resume recording") : qsTr("Pause recording")
                        onClicked: calls.toggleRecording()
                    }
                    CardButton {
                        id: answerButton
                        objectName: "answerButton"
                        visible: calls.incoming && !calls.answering
                        glyph: "call"
                        text: qsTr("Answer")
                        highlighted: true
                        Material.background: card.page.onDark(Material.Green)
                        // The call on the card, not whichever rings first.
                        onClicked: calls.answerCall(calls.currentCallId)
                    }
                    CardButton {
                        id: rejectButton
                        objectName: "rejectButton"
                        visible: calls.incoming && !calls.answering
                        glyph: "call-end"
                        text: qsTr("Reject")
                        highlighted: true
                        Material.background: card.page.onDark(Material.Red)
                        // The call on the card, not whichever rings first.
                        onClicked: calls.rejectCall(calls.currentCallId)
                    }
                    CardButton {
                        id: muteButton
                        objectName: "muteButton"
                        visible: calls.talking
                        enabled: !calls.held
                        glyph: calls.muted ? "mic-off" : "mic"
                        text: calls.muted ? qsTr("Unmute") : qsTr("Mute")
                        onClicked: calls.toggleMute()
                    }
                    CardButton {
                        id: holdButton
                        objectName: "holdButton"
                        // While a transfer is under way the call is taken back, not merely resumed.
                        visible: calls.talking && !calls.inConference && !calls.canTakeBackTransfer
                        glyph: calls.held ? "resume" : "hold"
                        text: calls.held ? qsTr("Resume") : qsTr("Hold")
                        onClicked: calls.toggleHold()
                    }
                    CardButton {
                        id: takeBackButton
                        objectName: "takeBackButton"
                        visible: calls.canTakeBackTransfer
                        glyph: "resume"
                        //: Stops a transfer under way and keeps the call here.
                        text: qsTr("Take back")
                        // The call on the card, not whichever is in front by the time it is taken.
                        onClicked: calls.cancelTransferOf(calls.currentCallId)
                    }
                    CardButton {
                        id: hangUpButton
                        objectName: "hangUpButton"
                        visible: (!calls.incoming || calls.answering) && !calls.ended
                        glyph: "call-end"
                        text: calls.inConference ? qsTr("Hang up all") : qsTr("Hang up")
                        highlighted: true
                        Material.background: card.page.onDark(Material.Red)
                        onClicked: {
                            if (calls.inConference)
                                calls.hangUpConference()
                            else
                                calls.hangUp()
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: calls.canTransfer || calls.canMerge || calls.inConference || card.page.keysOffered
                    spacing: 6
                    CardButton {
                        id: transferButton
                        objectName: "transferButton"
                        visible: calls.canTransfer
                        glyph: "transfer"
                        text: qsTr("Transfer…")
                        onClicked: card.page.askWhereToTransfer()
                    }
                    CardButton {
                        objectName: "mergeButton"
                        visible: calls.canMerge
                        glyph: "merge"
                        text: calls.mergePartner !== "" ? qsTr("Merge with %1").arg(calls.mergePartner) : qsTr("Merge all")
                        onClicked: calls.merge()
                    }
                    CardButton {
                        objectName: "splitButton"
                        visible: calls.inConference
                        glyph: "split"
                        text: qsTr("Split")
                        onClicked: calls.split()
                    }
                    CardButton {
                        id: keypadButton
                        objectName: "keypadButton"
                        visible: card.page.keysOffered
                        enabled: card.page.keysReachable
                        glyph: "dialpad"
                        text: card.page.keypadShown ? qsTr("Hide keypad") : qsTr("Keypad")
                        hintText: card.page.keysReachable ? text : qsTr("Not while the call is on hold.")
                        highlighted: card.page.keypadShown && card.page.keysReachable
                        Material.background: card.page.onDark(Material.Teal)
                        onClicked: card.page.keypadShown = !card.page.keypadShown
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: calls.canRedial || calls.redialling
                spacing: 6
                Label {
                    Layout.fillWidth: true
                    visible: calls.redialling
                    textFormat: Text.PlainText
                    text: calls.redialling ? card.page.redialProgress() : ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    opacity: 0.8
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    CardButton {
                        objectName: "keepTrying"
                        visible: !calls.redialling
                        glyph: "redial"
                        text: qsTr("Keep trying")
                        onClicked: calls.startRedial()
                    }
                    CardButton {
                        objectName: "stopTrying"
                        visible: calls.redialling
                        glyph: "call-dismiss"
                        text: qsTr("Stop trying")
                        onClicked: calls.cancelRedial()
                    }
                }
            }

            GridLayout {
                id: toneKeys
                objectName: "toneKeys"
                Layout.fillWidth: true
                visible: card.page.keysReachable && card.page.keypadShown
                columns: 3
                columnSpacing: 6
                rowSpacing: 6
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
                    delegate: Button {
                        required property string modelData
                        objectName: "tone" + modelData
                        Layout.fillWidth: true
                        Layout.preferredHeight: card.page.cardButtonHeight
                        topInset: 0
                        bottomInset: 0
                        topPadding: 0
                        bottomPadding: 0
                        // A tone key holding the focus would send another tone at the next space bar.
                        focusPolicy: Qt.NoFocus
                        enabled: calls.canSendDtmf
                        text: modelData
                        onClicked: calls.sendDtmf(modelData)
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                visible: toneKeys.visible && !calls.canSendDtmf
                textFormat: Text.PlainText
                text: qsTr("Keys go nowhere while they hold you.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 12
                opacity: 0.7
            }
        }

        Label {
            objectName: "microphoneOff"
            Layout.fillWidth: true
            visible: calls.muted
            textFormat: Text.PlainText
            text: qsTr("Your microphone is off.")
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            color: Ink.warn(Material.theme)
        }
    }
}
