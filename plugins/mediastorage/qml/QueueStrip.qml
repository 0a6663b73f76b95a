import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The background work at the window's foot: one line of what is under way and for how long, and the
// jobs themselves, each to stop, dismiss, open or copy the error of. It holds a copy of the queue for
// two seconds after it empties, so the gap between two jobs of a chain does not make it blink.
Frame {
    id: queueStrip
    objectName: "queueStrip"

    // The recordings body (a stand-in in some tests), read by name: typed as it, the body and its
    // parts would name each other.
    required property var body

    property bool opened: false
    property int shownCount: 0
    property int shownWorking: 0
    property int shownFailed: 0
    property string shownSummary: ""
    property real shownSince: 0
    // The jobs' view model words the line and the rows itself: both are read again in a new language.
    readonly property string spokenIn: Qt.uiLanguage
    readonly property var rowsShown: {
        void Qt.uiLanguage
        return jobs.rows
    }
    property real now: 0
    // The strip's one line: its words, its buttons and its spinner stand in it.
    readonly property int lineHeight: 28

    padding: 8
    topPadding: 2
    bottomPadding: 2
    visible: shownCount > 0

    function readTheQueue() {
        if (jobs.count > 0) {
            linger.stop()
            shownWorking = jobs.working
            shownFailed = jobs.failed
            shownSummary = jobs.summary
            shownSince = jobs.workingSinceMs
            now = Date.now()
            shownCount = jobs.count
        } else if (shownCount > 0 && !linger.running) {
            linger.start()
        }
    }

    Component.onCompleted: readTheQueue()
    onSpokenInChanged: readTheQueue()

    Connections {
        target: jobs
        function onRowsChanged() { queueStrip.readTheQueue() }
    }

    Timer {
        id: linger
        objectName: "linger"
        interval: 2000
        onTriggered: {
            queueStrip.shownCount = 0
            queueStrip.shownWorking = 0
            queueStrip.shownFailed = 0
            queueStrip.shownSummary = ""
            queueStrip.shownSince = 0
        }
    }

    // One clock for every elapsed time on the strip, so they all step together.
    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: queueStrip.visible && queueStrip.shownWorking > 0
        onTriggered: queueStrip.now = Date.now()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            BusyIndicator {
                visible: queueStrip.shownWorking > 0 || !queueStrip.visible
                running: queueStrip.visible && queueStrip.shownWorking > 0
                padding: 0
                Layout.preferredWidth: 30
                Layout.preferredHeight: queueStrip.lineHeight
            }
            Label {
                objectName: "queueLine"
                Layout.fillWidth: true
                font.pixelSize: 12
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: queueStrip.shownWorking === 0 && queueStrip.shownFailed > 0 ? Ink.bad(Material.theme)
                                                                                   : Material.foreground
                text: {
                    void Qt.uiLanguage
                    if (queueStrip.shownWorking === 0 || queueStrip.shownSince <= 0)
                        return queueStrip.shownSummary
                    return qsTr("%1 · %2").arg(queueStrip.shownSummary)
                                         .arg(Duration.text(queueStrip.now - queueStrip.shownSince))
                }
            }
            Button {
                objectName: "unfold"
                flat: true
                topInset: 0
                bottomInset: 0
                Layout.preferredHeight: queueStrip.lineHeight
                text: queueStrip.opened ? qsTr("Hide") : qsTr("Show")
                onClicked: queueStrip.opened = !queueStrip.opened
            }
            Button {
                objectName: "clearFailures"
                flat: true
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                Layout.preferredHeight: queueStrip.lineHeight
                // Stands while the strip is hidden: Qt 6.4's layouts never take in a child shown
                // while the layout itself was hidden.
                visible: queueStrip.shownFailed > 0 || !queueStrip.visible
                text: qsTr("Clear failures")
                onClicked: jobs.dismissAll()
            }
        }

        ListView {
            id: queueList
            objectName: "queueList"
            visible: queueStrip.opened
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(160, contentHeight)
            clip: true
            spacing: 2
            model: queueStrip.rowsShown
            ScrollBar.vertical: ThinScrollBar {}

            delegate: ItemDelegate {
                id: queueRow
                objectName: "queueRow"
                required property var modelData
                width: ListView.view.width
                hoverEnabled: true
                onClicked: recordings.open(modelData.recordingId)

                contentItem: RowLayout {
                    spacing: 8
                    ColumnLayout {
                        spacing: 1
                        Layout.fillWidth: true
                        Label {
                            objectName: "jobConversation"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            textFormat: Text.PlainText
                            text: queueRow.modelData.party !== ""
                                  ? Words.filled(qsTr("%1 · %2"), [queueRow.modelData.party, queueStrip.body.stamp(queueRow.modelData.startedAtMs)])
                                  : queueStrip.body.stamp(queueRow.modelData.startedAtMs)
                        }
                        Label {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            opacity: 0.6
                            textFormat: Text.PlainText
                            text: queueRow.modelData.kindLabel
                        }
                        // The provider's own words, as it wrote them.
                        Label {
                            objectName: "jobError"
                            visible: queueRow.modelData.error !== ""
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            opacity: 0.7
                            color: Ink.bad(Material.theme)
                            textFormat: Text.PlainText
                            text: queueRow.modelData.error
                        }
                    }
                    Label {
                        objectName: "jobState"
                        font.pixelSize: 11
                        opacity: 0.7
                        textFormat: Text.PlainText
                        text: queueStrip.body.jobStateLabel(queueRow.modelData)
                    }
                    Label {
                        objectName: "jobAge"
                        visible: !queueRow.modelData.failed && queueRow.modelData.sinceMs > 0
                        font.pixelSize: 11
                        opacity: 0.7
                        textFormat: Text.PlainText
                        text: Duration.text(queueStrip.now - queueRow.modelData.sinceMs)
                    }
                    Button {
                        objectName: "jobAct"
                        flat: true
                        topInset: 0
                        bottomInset: 0
                        leftInset: 0
                        rightInset: 0
                        text: queueRow.modelData.failed ? qsTr("Dismiss") : qsTr("Stop")
                        onClicked: queueRow.modelData.failed ? jobs.dismiss(queueRow.modelData.id)
                                                             : jobs.cancel(queueRow.modelData.id)
                    }
                }

                RowMenu {
                    numberToCopy: ""
                    extra: queueRow.modelData.error === "" ? [] : [{
                        label: qsTr("Copy the error"),
                        picture: settings.glyphSet + "/copy.svg",
                        act: function() { settings.copyToClipboard(queueRow.modelData.error) }
                    }]
                }
            }
        }
    }
}
