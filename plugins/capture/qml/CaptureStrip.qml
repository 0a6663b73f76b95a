import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The capture in one line at the foot of the phone window: the dot, the name and the length of what is
// being recorded, the key, and the two sides' sound under them.
Item {
    id: strip
    objectName: "captureStrip"

    required property var page
    property int seconds: 0
    readonly property alias naming: namingHere
    readonly property color liveNear: settings.captureRunning ? page.nearColour : page.idleNearColour
    readonly property color liveFar: settings.captureRunning ? page.farColour : page.idleFarColour
    // The page in the middle already says all of this where it is the primary page.
    readonly property bool saidLargerAbove: {
        void uiRegistry.slotRevision
        const first = uiRegistry.itemsIn("primary")
        return first.length > 0 && first[0] === "capture.page"
    }
    readonly property bool offered: settings.captureAvailable && settings.captureEnabled && !saidLargerAbove

    implicitHeight: line.implicitHeight

    // The footer's loader builds the strip even while it is not shown: only a strip on show asks for its
    // picture, or it would fight the page over one feed.
    function useTheDrawing() {
        if (offered)
            settings.useCaptureDrawing(settings.captureStripSketch)
    }

    function lineText() {
        void Qt.uiLanguage
        if (settings.captureRunning)
            return settings.captureWhat
        if (settings.captureOnFinding !== SettingsViewModel.Never && settings.captureWatchAvailable)
            return qsTr("Capture · waiting for a conversation")
        return qsTr("Capture · ready")
    }

    component Drawing: SignalDrawing {
        feed: captureSound
        localColour: strip.liveNear
        remoteColour: strip.liveFar
        faint: strip.page.faintColour
    }

    Component.onCompleted: useTheDrawing()
    onOfferedChanged: useTheDrawing()

    Connections {
        target: settings
        function onCaptureChanged() { strip.useTheDrawing() }
        function onCaptureStateChanged() {
            if (!settings.captureRunning)
                strip.seconds = 0
        }
    }

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: settings.captureRunning
        onTriggered: strip.seconds = settings.captureElapsedSeconds()
    }

    Drawing {
        objectName: "aurora"
        anchors.fill: parent
        visible: captureSound.showing && captureSound.behind
        shape: SignalDrawing.Aurora
    }

    NameCapture {
        id: namingHere
        objectName: "namingHere"
    }

    ColumnLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: strip.page.faintColour
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            Layout.leftMargin: strip.page.pageEdge
            Layout.rightMargin: strip.page.pageEdge
            spacing: 8

            PulsingDot { objectName: "dot" }

            Label {
                id: name
                objectName: "name"
                Layout.fillWidth: true
                font.pixelSize: 12
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.underline: settings.captureRunning && renameArea.containsMouse
                text: strip.lineText()
                MouseArea {
                    id: renameArea
                    objectName: "rename"
                    anchors.fill: parent
                    enabled: settings.captureRunning
                    hoverEnabled: true
                    cursorShape: settings.captureRunning ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: namingHere.open()
                }
                Hint {
                    owner: name
                    visible: settings.captureRunning && renameArea.containsMouse
                    text: qsTr("Press to rename")
                }
            }

            // Never elided: only the name gives way when the line runs out of room.
            Label {
                objectName: "length"
                Layout.alignment: Qt.AlignVCenter
                font.pixelSize: 12
                opacity: 0.75
                textFormat: Text.PlainText
                visible: settings.captureRunning
                text: strip.page.elapsed(strip.seconds * 1000)
            }

            // The size of the do-not-disturb key above it, so that the two round keys share a centre line.
            RecordKey {
                implicitWidth: 24
                implicitHeight: 24
                drawingSize: 14
                hint: settings.captureRunning ? qsTr("Stop recording") : qsTr("Record this conversation")
            }
        }

        ColumnLayout {
            objectName: "levels"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 4
            spacing: 4
            visible: captureSound.showing && captureSound.drawing === SoundViewModel.Levels
            Drawing {
                objectName: "farLevel"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                shape: SignalDrawing.Bar
                side: SignalDrawing.Remote
            }
            Drawing {
                objectName: "nearLevel"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                shape: SignalDrawing.Bar
                side: SignalDrawing.Local
            }
        }

        Item {
            objectName: "picture"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 4
            Layout.preferredHeight: 28
            visible: captureSound.showing && !captureSound.behind && captureSound.drawing !== SoundViewModel.Levels
            Drawing {
                anchors.fill: parent
                shape: strip.page.shapeOf(captureSound.drawing)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: strip.page.faintColour
        }
    }
}
