import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// What the phone does on the wire while somebody watches: the SIP messages as they pass, and a card
// per call with the figures of its audio, then the counters since start. The tap is on only while
// the window is open and its tab chosen; what it heard stays while another tab is, and goes when the
// window closes.
Item {
    id: body
    objectName: "diagnosticsBody"

    implicitWidth: 560
    property int leastWidth: 460
    readonly property string drawing: "pulse"
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool chosen: true
    property bool settling: false
    property bool focused: false
    property int section: 0
    // The message's number, not its row: rows move up as the oldest are dropped.
    property var openedMessage: 0
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    // An open container keeps every tab, chosen or not; a minimised phone keeps its windows.
    readonly property bool watching: kept && chosen

    // A figure of a call's card.
    component Figure: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        opacity: 0.85
    }

    // A tab left behind another stops the tap and keeps its trace; the window closed throws it away.
    function follow() {
        if (watching)
            diagnostics.watch(true)
        else if (kept)
            diagnostics.pause()
        else
            diagnostics.watch(false)
    }
    onWatchingChanged: follow()
    onKeptChanged: follow()
    Component.onCompleted: follow()

    function timeText(ms) {
        void Qt.uiLanguage
        return new Date(ms).toLocaleTimeString(textLocale, "HH:mm:ss.zzz")
    }

    function callTimes(call) {
        void Qt.uiLanguage
        const start = new Date(call.atMs).toLocaleTimeString(textLocale, "HH:mm:ss")
        if (call.endedAtMs > 0)
            return qsTr("%1 – %2").arg(start).arg(new Date(call.endedAtMs).toLocaleTimeString(textLocale, "HH:mm:ss"))
        return start
    }

    function byteText(bytes) {
        void Qt.uiLanguage
        if (bytes < 1024)
            return qsTr("%1 B").arg(Number(bytes).toLocaleString(textLocale, "f", 0))
        if (bytes < 1024 * 1024)
            return qsTr("%1 kB").arg(Number(bytes / 1024).toLocaleString(textLocale, "f", 0))
        return qsTr("%1 MB").arg(Number(bytes / (1024 * 1024)).toLocaleString(textLocale, "f", 1))
    }

    // Below a millisecond is common on a local network and must not read as none.
    function delayText(ms) {
        void Qt.uiLanguage
        return qsTr("%1 ms").arg(Number(ms).toLocaleString(textLocale, "f", 1))
    }

    function callStateText(state) {
        void Qt.uiLanguage
        switch (state) {
        case 0: return qsTr("idle")
        case 1: return qsTr("dialling")
        case 2: return qsTr("ringing out")
        case 3: return qsTr("ringing in")
        case 4: return qsTr("connected")
        case 5: return qsTr("ended")
        }
        return ""
    }

    function durationText(seconds) {
        const minutes = Math.floor(seconds / 60)
        const rest = seconds % 60
        return "%1:%2".arg(minutes).arg(rest < 10 ? "0" + rest : String(rest))
    }

    function callHeading(call) {
        void Qt.uiLanguage
        let who = qsTr("unknown")
        if (call.name !== "" && call.name !== call.number)
            who = Words.filled(qsTr("%1 (%2)"), [call.name, call.number])
        else if (call.number !== "")
            who = call.number
        if (call.durationSeconds > 0)
            return Words.filled(qsTr("%1 · %2 · %3"), [who, callStateText(call.state), durationText(call.durationSeconds)])
        return Words.filled(qsTr("%1 · %2"), [who, callStateText(call.state)])
    }

    // Each direction is negotiated apart, and the codec's name speaks for one of them.
    function codecText(call) {
        void Qt.uiLanguage
        if (call.codec === "")
            return qsTr("No codec negotiated yet")
        let text = qsTr("%1 · %2 kHz").arg(call.codec).arg(Math.round(call.clockRate / 1000))
        if (call.encrypted)
            text = qsTr("%1 · encrypted").arg(text)
        if (call.payloadsDiffer)
            text = qsTr("%1 · sending payload %2, receiving %3").arg(text).arg(call.sentPayload).arg(call.receivedPayload)
        return text
    }

    function countText(now, inAll) {
        void Qt.uiLanguage
        if (inAll > now)
            return qsTr("%1 (%2 in all)").arg(now).arg(inAll)
        return String(now)
    }

    // The names are what exporters are written against and stay as they are; only the words are ours.
    function counterLabel(counter) {
        void Qt.uiLanguage
        switch (counter.name) {
        case "registrations_succeeded_total": return qsTr("Registrations accepted")
        case "registrations_failed_total": return qsTr("Registrations refused")
        case "calls_incoming_total": return qsTr("Calls arrived")
        case "calls_outgoing_total": return qsTr("Calls placed")
        case "calls_answered_total": return qsTr("Calls answered")
        case "calls_missed_total": return qsTr("Calls missed")
        case "calls_declined_total": return qsTr("Calls refused")
        case "calls_failed_total": return qsTr("Calls failed")
        case "api_requests_total": return qsTr("Requests to this phone")
        case "api_requests_refused_total": return qsTr("Requests turned away")
        case "webhooks_delivered_total": return qsTr("Webhooks delivered")
        case "webhooks_failed_total": return qsTr("Webhooks failed")
        case "webhooks_dropped_total": return qsTr("Webhooks dropped")
        }
        return counter.help
    }

    function emptyText() {
        void Qt.uiLanguage
        if (diagnostics.total > 0)
            return qsTr("Nothing here matches what you typed.")
        return qsTr("Nothing yet. This window starts empty every time it is opened.")
    }

    function copyEntry(sequence) {
        return {
            label: qsTr("Copy the message"),
            picture: settings.glyphSet === "" ? "" : settings.glyphSet + "/copy.svg",
            act: function() { settings.copyToClipboard(diagnostics.textOf(sequence)) }
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 12
        focus: true

        // Where the keyboard is, not window-wide: a shortcut would reach across windows.
        Keys.onEscapePressed: function(event) {
            body.openedMessage = 0
            body.forceActiveFocus()
            event.accepted = true
        }

        TabBar {
            id: tabs
            objectName: "diagnosticsTabs"
            Layout.fillWidth: true
            currentIndex: body.section
            onCurrentIndexChanged: body.section = currentIndex
            background: Rectangle {
                color: Material.foreground
                opacity: 0.04
            }
            TabButton {
                objectName: "sipTab"
                text: qsTr("SIP")
            }
            TabButton {
                objectName: "callsTab"
                text: qsTr("Calls")
            }
        }

        RowLayout {
            visible: body.section === 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            spacing: 8

            TextField {
                id: search
                objectName: "search"
                Layout.fillWidth: true
                placeholderText: qsTr("Search")
                text: diagnostics.filter
                rightPadding: forget.visible ? forget.width + 8 : leftPadding
                onTextEdited: diagnostics.filter = text
                TextMenu {}

                ToolButton {
                    id: forget
                    objectName: "forgetSearch"
                    visible: search.text !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✕"
                    font.pixelSize: 12
                    Accessible.name: qsTr("Empty the search")
                    onClicked: {
                        diagnostics.filter = ""
                        search.text = ""
                    }
                }
            }
            Button {
                objectName: "clearMessages"
                text: qsTr("Clear")
                enabled: diagnostics.total > 0
                onClicked: {
                    body.openedMessage = 0
                    diagnostics.clear()
                }
            }
        }

        // Its own row: the two lists are cleared at different moments and calls have nothing to filter.
        RowLayout {
            visible: body.section === 1
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: qsTr("Calls are kept until this window is closed.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                opacity: 0.6
            }
            Button {
                objectName: "clearCalls"
                text: qsTr("Clear")
                enabled: diagnostics.calls.length > 0
                onClicked: diagnostics.clearCalls()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "emptyTrace"
                visible: body.section === 0 && diagnostics.shown === 0
                anchors.fill: parent
                anchors.margins: 32
                text: body.emptyText()
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 13
                opacity: 0.6
            }

            // New messages are rows added below; the screen stays where it was left.
            ListView {
                id: messages
                objectName: "messages"
                visible: body.section === 0
                anchors.fill: parent
                clip: true
                spacing: 2
                model: diagnostics.rows
                ScrollBar.vertical: ThinScrollBar {}

                delegate: ItemDelegate {
                    id: row
                    required property var message
                    readonly property bool opened: body.openedMessage === message.sequence
                    objectName: "message-" + message.sequence
                    width: ListView.view.width
                    leftPadding: 16
                    rightPadding: 16
                    height: content.implicitHeight + 12
                    onClicked: body.openedMessage = opened ? 0 : message.sequence

                    contentItem: ColumnLayout {
                        id: content
                        spacing: 2

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Label {
                                text: row.message.incoming ? "←" : "→"
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                                color: row.message.incoming ? Ink.info(Material.theme) : Ink.good(Material.theme)
                            }
                            Label {
                                text: body.timeText(row.message.atMs)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.family: "monospace"
                                opacity: 0.6
                            }
                            Label {
                                objectName: "summary"
                                Layout.fillWidth: true
                                text: row.message.summary
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                            }
                        }
                        Label {
                            objectName: "whereabouts"
                            Layout.fillWidth: true
                            Layout.leftMargin: 23
                            text: (row.message.incoming ? qsTr("from %1 over %2") : qsTr("to %1 over %2"))
                                      .arg(row.message.remoteAddress).arg(row.message.transport)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            opacity: 0.6
                        }
                        TextEdit {
                            id: whole
                            objectName: "wholeMessage"
                            visible: row.opened
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.WrapAnywhere
                            font.pixelSize: 11
                            font.family: "monospace"
                            color: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.85)
                            text: row.opened ? diagnostics.textOf(row.message.sequence) : ""
                            TextMenu {
                                extra: [body.copyEntry(row.message.sequence)]
                            }
                        }
                    }

                    // An open row answers the right button through its text's menu instead.
                    RowMenu {
                        enabled: !row.opened
                        visible: !row.opened
                        extra: [body.copyEntry(row.message.sequence)]
                    }
                }

                // A trace that silently begins mid-dialogue would be misread.
                footer: Label {
                    objectName: "droppedMessages"
                    width: ListView.view ? ListView.view.width : 0
                    leftPadding: 16
                    rightPadding: 16
                    visible: diagnostics.dropped > 0
                    height: visible ? implicitHeight + 8 : 0
                    text: qsTr("%n older message(s) dropped to keep this window small.", "", diagnostics.dropped)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11
                    opacity: 0.5
                }
            }

            ListView {
                id: calls
                objectName: "calls"
                visible: body.section === 1
                anchors.fill: parent
                anchors.topMargin: 8
                clip: true
                spacing: 12
                // The view model hands the calls over whole at every refresh: the list holds their count
                // and each card reads its call by index, so a refresh neither rebuilds nor scrolls it.
                model: diagnostics.calls.length
                ScrollBar.vertical: ThinScrollBar {}

                // At the top, where the dropped cards were: the foot holds the counters.
                header: Label {
                    objectName: "droppedCalls"
                    width: ListView.view ? ListView.view.width : 0
                    padding: 16
                    visible: diagnostics.droppedCalls > 0
                    height: visible ? implicitHeight + 8 : 0
                    text: qsTr("%n older call(s) dropped to keep this window small.", "", diagnostics.droppedCalls)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11
                    opacity: 0.5
                }

                delegate: Item {
                    id: card
                    required property int index
                    readonly property var call: index < diagnostics.calls.length ? diagnostics.calls[index] : ({})
                    objectName: "call-" + index
                    width: ListView.view.width
                    height: lines.implicitHeight

                    ColumnLayout {
                        id: lines
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 3

                        Label {
                            objectName: "heading"
                            Layout.fillWidth: true
                            text: body.callHeading(card.call)
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 15
                            font.bold: true
                        }
                        Label {
                            objectName: "times"
                            text: body.callTimes(card.call)
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.family: "monospace"
                            opacity: 0.6
                        }
                        Label {
                            objectName: "noAudio"
                            visible: !card.call.everHadMedia
                            text: qsTr("No audio yet")
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            opacity: 0.7
                        }
                        Label {
                            objectName: "stopped"
                            Layout.fillWidth: true
                            visible: card.call.everHadMedia && !card.call.live
                            text: qsTr("The audio has stopped; these are its last figures.")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 13
                            opacity: 0.7
                        }
                        Figure {
                            visible: card.call.everHadMedia
                            objectName: "codec"
                            text: body.codecText(card.call)
                        }
                        Figure {
                            objectName: "addresses"
                            visible: card.call.everHadMedia && card.call.localAddress !== ""
                            text: qsTr("RTP %1 → %2").arg(card.call.localAddress).arg(card.call.remoteAddress)
                            wrapMode: Text.WrapAnywhere
                            font.family: "monospace"
                        }
                        Figure {
                            visible: card.call.everHadMedia
                            objectName: "sent"
                            text: qsTr("Sent: %1 packets, %2, %3 lost")
                                      .arg(body.countText(card.call.sentPackets, card.call.sentPacketsTotal))
                                      .arg(body.byteText(card.call.sentBytes)).arg(card.call.sentLost)
                        }
                        Figure {
                            visible: card.call.everHadMedia
                            objectName: "received"
                            text: qsTr("Received: %1 packets, %2, %3 lost, %4 discarded")
                                      .arg(body.countText(card.call.receivedPackets, card.call.receivedPacketsTotal))
                                      .arg(body.byteText(card.call.receivedBytes)).arg(card.call.receivedLost)
                                      .arg(card.call.receivedDiscarded)
                        }
                        Figure {
                            visible: card.call.everHadMedia
                            objectName: "delay"
                            text: qsTr("Jitter %1 · round trip %2").arg(body.delayText(card.call.receivedJitterMs))
                                      .arg(body.delayText(card.call.roundTripMs))
                            wrapMode: Text.NoWrap
                        }
                        Figure {
                            visible: card.call.everHadMedia
                            text: qsTr("The loss figure for what was sent is the far end's report, not ours.")
                            font.pixelSize: 12
                            opacity: 0.55
                        }
                    }
                }

                footer: Item {
                    width: ListView.view ? ListView.view.width : 0
                    height: totals.implicitHeight

                    ColumnLayout {
                        id: totals
                        objectName: "totals"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 2

                        Label {
                            objectName: "totalsHeading"
                            Layout.topMargin: 16
                            visible: diagnostics.counters.length > 0
                            text: qsTr("Totals since start")
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.bold: true
                        }
                        Repeater {
                            model: diagnostics.counters.length
                            delegate: Label {
                                required property int index
                                readonly property var counter: index < diagnostics.counters.length
                                                               ? diagnostics.counters[index] : ({ name: "", help: "", value: 0 })
                                objectName: "counter-" + counter.name
                                Layout.fillWidth: true
                                text: body.counterLabel(counter) + ": " + Math.round(counter.value)
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: 14
                                opacity: 0.85
                            }
                        }
                    }
                }
            }
        }
    }
}
