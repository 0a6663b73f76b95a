import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// The player of a rehearsal: Play/Pause, the sound drawn a minute at a time with a playhead a hand can
// move, the two times, and the way out. The drawn playhead runs on the wall clock between the
// positions reported, which land a little either side of the truth; a report only pulls it forward,
// unless it is far enough off to be a jump.
Frame {
    id: bar

    required property string glyphs
    required property bool onScreen

    readonly property int windowMs: 60000
    property int offsetMs: 0
    readonly property bool zoomed: prompter.rehearsalLengthMs > windowMs
    readonly property int shownMs: zoomed ? windowMs : Math.max(1, prompter.rehearsalLengthMs)
    property real playhead: 0
    property real anchorMs: 0
    property real anchorAt: 0
    readonly property int aJumpRatherThanJitter: 400
    property bool following: true
    readonly property color ink: Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.45)

    padding: 8
    topPadding: 8 + Math.ceil(itsName.height / 2)

    function movePlayhead() {
        if (!prompter.rehearsalPlaying) {
            playhead = prompter.rehearsalAtMs
            keepUp()
            return
        }
        const since = Date.now() - anchorAt
        const wanted = Math.min(prompter.rehearsalLengthMs, anchorMs + since)
        if (Math.abs(wanted - playhead) > aJumpRatherThanJitter)
            playhead = wanted
        else
            playhead = Math.max(playhead, wanted)
        keepUp()
    }
    // Held so the first and the last half-minute are never centred.
    function scrollTo(ms) {
        const most = Math.max(0, prompter.rehearsalLengthMs - windowMs)
        offsetMs = Math.round(Math.min(most, Math.max(0, ms)))
        showTheHandle()
    }
    // Guarded both ways, so the bar and the picture do not chase each other.
    function showTheHandle() {
        const length = prompter.rehearsalLengthMs
        if (length <= 0)
            return
        const wanted = offsetMs / length
        if (Math.abs(wanted - waveScroll.position) > 0.0005)
            waveScroll.position = wanted
    }
    function nudged() {
        following = false
    }
    function keepUp() {
        if (!zoomed) {
            offsetMs = 0
            showTheHandle()
            return
        }
        if (!prompter.rehearsalPlaying)
            return
        if (following) {
            scrollTo(playhead - shownMs / 2)
            return
        }
        if (playhead >= offsetMs + shownMs / 2 && playhead <= offsetMs + shownMs)
            following = true
    }
    // A press lands in the minute on screen, not in the whole conversation.
    function seekTo(fraction) {
        const length = prompter.rehearsalLengthMs
        if (length <= 0)
            return
        const ms = Math.round(Math.min(length, Math.max(0, offsetMs + Math.min(1, Math.max(0, fraction)) * shownMs)))
        playhead = ms
        anchorMs = ms
        anchorAt = Date.now()
        following = true
        keepUp()
        prompter.seekRehearsal(ms)
    }

    Connections {
        target: prompter
        function onRehearsalAtChanged() {
            bar.anchorMs = prompter.rehearsalAtMs
            bar.anchorAt = Date.now()
            if (!prompter.rehearsalPlaying)
                bar.movePlayhead()
        }
        // Another file, a drawing arriving, or the end: from the start again, following.
        function onRehearsalChanged() {
            bar.offsetMs = 0
            bar.playhead = 0
            bar.anchorMs = 0
            bar.anchorAt = Date.now()
            bar.following = true
            bar.showTheHandle()
        }
    }

    FrameAnimation {
        running: prompter.rehearsalPlaying && bar.onScreen && bar.visible
        onTriggered: bar.movePlayhead()
    }

    // One content child: the name stands outside the content box and must not ask for room.
    Item {
        anchors.fill: parent
        implicitHeight: row.implicitHeight

        Label {
            id: itsName
            objectName: "itsName"
            x: 4
            y: -bar.topPadding - height / 2
            z: 1
            width: Math.min(implicitWidth, bar.width - 48)
            text: prompter.rehearsalName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            leftPadding: 4
            rightPadding: 4
            color: bar.Material.hintTextColor
            background: Rectangle {
                color: bar.Material.backgroundColor
            }
            HoverHandler {
                id: overTheName
            }
            Loader {
                active: overTheName.hovered && itsName.truncated
                sourceComponent: Hint {
                    owner: itsName
                    text: prompter.rehearsalName
                    visible: true
                }
            }
        }

        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 8

            PanelAct {
                objectName: "playPause"
                glyphs: bar.glyphs
                picture: prompter.rehearsalPlaying ? "hold" : "resume"
                text: { void Qt.uiLanguage; return prompter.rehearsalPlaying ? qsTr("Pause") : qsTr("Play") }
                hint: {
                    void Qt.uiLanguage
                    return prompter.rehearsalPlaying ? qsTr("Stop the recording where it is")
                                                     : qsTr("Play the recording into the prompter")
                }
                enabled: !prompter.rehearsalLoading
                onClicked: prompter.playRehearsal(!prompter.rehearsalPlaying)
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 2

                Item {
                    id: picture
                    objectName: "picture"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    enabled: !prompter.rehearsalLoading
                    // Fetched once per revision as a plain array: a binding over a call records no
                    // dependency of its own.
                    readonly property var nearBars: { void prompter.rehearsalWaveRevision; return prompter.rehearsalWaveNow("near") }
                    readonly property var farBars: { void prompter.rehearsalWaveRevision; return prompter.rehearsalWaveNow("far") }
                    readonly property bool stereo: prompter.rehearsalStereo && farBars.length > 0
                    implicitHeight: stereo ? 44 : 34

                    Column {
                        anchors.fill: parent
                        spacing: picture.stereo ? 2 : 0

                        Lane {
                            objectName: "nearLane"
                            width: parent.width
                            height: picture.stereo ? (parent.height - parent.spacing) / 2 : parent.height
                            bars: picture.nearBars
                            fullMs: prompter.rehearsalLengthMs
                            offsetMs: bar.offsetMs
                            windowMs: bar.shownMs
                            headMs: bar.playhead
                            ink: bar.ink
                            tint: bar.Material.accent
                        }
                        Lane {
                            objectName: "farLane"
                            width: parent.width
                            height: (parent.height - parent.spacing) / 2
                            visible: picture.stereo
                            bars: picture.farBars
                            fullMs: prompter.rehearsalLengthMs
                            offsetMs: bar.offsetMs
                            windowMs: bar.shownMs
                            headMs: bar.playhead
                            ink: bar.ink
                            tint: bar.Material.accent
                        }
                    }
                    Rectangle {
                        objectName: "playheadLine"
                        readonly property int at: Math.round((bar.playhead - bar.offsetMs) / bar.shownMs * picture.width - 1)
                        x: at
                        width: 2
                        height: picture.height
                        color: bar.Material.accent
                        visible: at > -2 && at < picture.width
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: eventPoint => bar.seekTo(eventPoint.position.x / picture.width)
                    }
                    DragHandler {
                        target: null
                        yAxis.enabled: false
                        onCentroidChanged: if (active) bar.seekTo(centroid.position.x / picture.width)
                    }
                    WheelHandler {
                        target: null
                        enabled: bar.zoomed
                        onWheel: event => {
                            const steps = event.angleDelta.y / 120
                            bar.nudged()
                            bar.scrollTo(bar.offsetMs - steps * bar.windowMs * 0.25)
                        }
                    }
                }

                ThinScrollBar {
                    id: waveScroll
                    objectName: "waveScroll"
                    Layout.fillWidth: true
                    orientation: Qt.Horizontal
                    visible: bar.zoomed
                    always: true
                    size: prompter.rehearsalLengthMs > 0 ? bar.shownMs / prompter.rehearsalLengthMs : 1
                    // Written by hand both ways: a dragged bar writes its own position and would
                    // destroy a binding.
                    onPositionChanged: {
                        const wanted = position * prompter.rehearsalLengthMs
                        if (Math.abs(wanted - bar.offsetMs) > 1) {
                            if (pressed)
                                bar.nudged()
                            bar.scrollTo(wanted)
                        }
                    }
                }
            }

            Label {
                objectName: "times"
                text: Duration.text(bar.playhead) + " / " + Duration.text(prompter.rehearsalLengthMs)
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
            }

            // Possible while the file is still being read: a read that never ends must leave a way out,
            // and closing cancels the reader.
            PanelAct {
                objectName: "stopRehearsing"
                glyphs: bar.glyphs
                picture: "dismiss"
                text: { void Qt.uiLanguage; return qsTr("Stop rehearsing") }
                hint: { void Qt.uiLanguage; return qsTr("Back to listening to calls") }
                onClicked: prompter.stopRehearsing()
            }
        }
    }
}
