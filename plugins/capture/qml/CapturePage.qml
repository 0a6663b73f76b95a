import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The capture in the middle of the phone window, where there is no dialler: whether a conversation in
// another application is being recorded, under what name and for how long, its sound, and the key that
// starts and stops it.
Item {
    id: panel
    objectName: "capturePage"

    required property var page
    property int seconds: 0
    readonly property alias naming: namingNow
    readonly property color liveNear: settings.captureRunning ? page.nearColour : page.idleNearColour
    readonly property color liveFar: settings.captureRunning ? page.farColour : page.idleFarColour
    // Tall enough for the column whole, its heading included, and a margin above and below it.
    readonly property int leastHeight: Math.max(260, Math.ceil(whole.implicitHeight) + 32)
    readonly property bool keyEnabled: settings.captureAvailable && settings.captureEnabled

    function statusText() {
        void Qt.uiLanguage
        if (settings.captureRunning)
            return page.elapsed(seconds * 1000)
        if (!settings.captureAvailable)
            return qsTr("This build cannot record other applications on this system yet.")
        if (!settings.captureEnabled)
            return qsTr("Switch it on in Settings to record a conversation happening in another application.")
        // Standing down and waiting both show nothing moving; only waiting is the capture working.
        if (settings.captureHeldOff)
            return qsTr("The telephone is using the sound card. Capture waits for it.")
        if (settings.captureOnFinding !== SettingsViewModel.Never && settings.captureWatchAvailable)
            return qsTr("Waiting for a conversation in another application.")
        return qsTr("Ready. Press Record when a conversation starts.")
    }

    function pressKey() {
        if (settings.captureRunning)
            settings.stopRecordingHere()
        else
            settings.startRecordingHere(qsTr("Another application"))
    }

    component Drawing: SignalDrawing {
        feed: captureSound
        localColour: panel.liveNear
        remoteColour: panel.liveFar
        faint: panel.page.faintColour
    }

    // One side's level: its drawing, then a bar.
    component LevelRow: RowLayout {
        id: level
        required property string glyph
        required property int side
        required property string drawingName
        Layout.fillWidth: true
        visible: captureSound.showing && captureSound.drawing === SoundViewModel.Levels
        spacing: 8
        Glyph {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            source: panel.page.glyph(level.glyph)
            opacity: 0.6
        }
        Drawing {
            objectName: level.drawingName
            Layout.fillWidth: true
            Layout.preferredHeight: 10
            shape: SignalDrawing.Bar
            side: level.side
        }
    }

    Component.onCompleted: settings.useCaptureDrawing(settings.captureSketch)

    Connections {
        target: settings
        function onCaptureChanged() { settings.useCaptureDrawing(settings.captureSketch) }
        function onCaptureStateChanged() {
            if (!settings.captureRunning)
                panel.seconds = 0
        }
    }

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: settings.captureRunning
        onTriggered: panel.seconds = settings.captureElapsedSeconds()
    }

    Drawing {
        objectName: "aurora"
        anchors.fill: parent
        visible: captureSound.showing && captureSound.behind
        shape: SignalDrawing.Aurora
    }

    NameCapture {
        id: namingNow
        objectName: "namingNow"
    }

    RowLayout {
        id: whole
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10

        Drawing {
            objectName: "farUpright"
            Layout.preferredWidth: 7
            Layout.fillHeight: true
            visible: captureSound.showing && captureSound.flanking
            shape: SignalDrawing.Upright
            side: SignalDrawing.Remote
        }

        ColumnLayout {
            id: theColumn
            objectName: "theColumn"
            Layout.fillWidth: true
            spacing: 16

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 10
                Rectangle {
                    objectName: "dot"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 12
                    implicitHeight: 12
                    radius: 6
                    color: Mark.bad
                    visible: settings.captureRunning
                }
                Label {
                    id: name
                    objectName: "name"
                    // From the page's width, never the column's: a child sized from the layout it stands in upsets it.
                    Layout.maximumWidth: panel.width - 32 - 22
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 20
                    font.bold: true
                    font.underline: settings.captureRunning && renameArea.containsMouse
                    text: settings.captureRunning ? settings.captureWhat : qsTr("Capture")
                    MouseArea {
                        id: renameArea
                        objectName: "rename"
                        anchors.fill: parent
                        enabled: settings.captureRunning
                        hoverEnabled: true
                        cursorShape: settings.captureRunning ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: namingNow.open()
                    }
                    Hint {
                        owner: name
                        visible: settings.captureRunning && renameArea.containsMouse
                        text: qsTr("Press to rename")
                    }
                }
            }

            Label {
                objectName: "status"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                opacity: 0.75
                text: panel.statusText()
            }

            Item {
                objectName: "picture"
                Layout.fillWidth: true
                Layout.preferredHeight: captureSound.height
                visible: captureSound.showing && captureSound.height > 0
                Drawing {
                    anchors.fill: parent
                    shape: panel.page.shapeOf(captureSound.drawing)
                    initials: panel.page.haloMark()
                }
            }

            // Two rows of the column rather than a column of their own: a layout nested in this column
            // that turned visible after it was built was left out of it.
            LevelRow {
                objectName: "levels"
                glyph: "speaker"
                side: SignalDrawing.Remote
                drawingName: "farLevel"
            }
            LevelRow {
                glyph: "mic"
                side: SignalDrawing.Local
                drawingName: "nearLevel"
                Layout.topMargin: 8 - theColumn.spacing
            }

            Button {
                id: recordKey
                objectName: "recordKey"
                Layout.fillWidth: true
                enabled: panel.keyEnabled
                highlighted: settings.captureRunning
                Accessible.name: settings.captureRunning ? qsTr("Stop recording") : qsTr("Record this conversation")
                contentItem: Item {
                    implicitHeight: 24
                    Glyph {
                        width: 20
                        height: 20
                        anchors.centerIn: parent
                        source: panel.page.glyph(settings.captureRunning ? "record-stop" : "record")
                        color: !recordKey.enabled ? recordKey.Material.hintTextColor
                               : recordKey.highlighted ? "white" : recordKey.Material.foreground
                    }
                }
                // Drawn here: the style's raised background is a shader layer the software renderer drops.
                background: Rectangle {
                    implicitHeight: 40
                    radius: 4
                    color: !recordKey.enabled ? Qt.alpha(recordKey.Material.foreground, 0.04)
                           : recordKey.highlighted ? (recordKey.down ? Qt.darker(recordKey.Material.accentColor, 1.2)
                                                                     : recordKey.Material.accentColor)
                           : Qt.alpha(recordKey.Material.foreground, recordKey.down ? 0.16 : recordKey.hovered ? 0.12 : 0.08)
                }
                onClicked: panel.pressKey()
                Hint {
                    owner: recordKey
                    visible: recordKey.hovered
                    text: recordKey.Accessible.name
                }
            }
        }

        Drawing {
            objectName: "nearUpright"
            Layout.preferredWidth: 7
            Layout.fillHeight: true
            visible: captureSound.showing && captureSound.flanking
            shape: SignalDrawing.Upright
            side: SignalDrawing.Local
        }
    }
}
