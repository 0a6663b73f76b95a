import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels
import Tovalin.MediaStorage

// The open conversation's player: play and pause, the two voices' waves over the drawn minute, the
// sentences that stand in for them, and the copy, close, speed and side acts.
RowLayout {
    id: player
    // The recordings body: its playhead, its glyphs, its words and its seeking.
    // The recordings body, read by name: typed as it, the body and its parts would name each other.
    required property var body
    signal saveAsked()

    component PlayerGlyph: RoundGlyphButton {
        body: player.body
        box: 30
        target: 30
        circle: 26
        pictureSize: 16
        Layout.alignment: Qt.AlignRight
        focusPolicy: Qt.NoFocus
    }

    component PlayerChoice: Button {
        id: choice
        property string hint: ""
        flat: true
        topInset: 0
        bottomInset: 0
        topPadding: 2
        bottomPadding: 2
        leftPadding: 4
        rightPadding: 4
        implicitHeight: 30
        font.pixelSize: 11
        Layout.alignment: Qt.AlignHCenter
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        contentItem: Label {
            text: choice.text
            textFormat: Text.PlainText
            font: choice.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Hint {
            owner: choice
            text: choice.hint
            visible: choice.hovered && choice.hint !== ""
        }
    }

    objectName: "player"
    spacing: 8

    readonly property int fixedHeight: 106
    readonly property bool drawing: recordings.openHasAudio && !recordings.openUnreadable
                                    && !recordings.openUnfinished
    readonly property int sides: recordings.nearSide && recordings.farSide ? 0
                                 : recordings.nearSide ? 1 : 2

    // The drawn minute: one minute of the conversation, or the whole of a shorter one.
    readonly property real fullMs: Math.max(1, recordings.durationMs)
    readonly property real windowMs: Math.min(60000, fullMs)
    readonly property real maxOffsetMs: Math.max(0, fullMs - windowMs)
    readonly property bool zoomed: windowMs < fullMs
    property real offsetMs: 0
    readonly property real head: player.body.playhead
    property bool following: true

    function scrollTo(ms) {
        offsetMs = Math.max(0, Math.min(maxOffsetMs, ms))
    }
    function nudged() {
        following = false
    }

    onHeadChanged: {
        if (!recordings.playing)
            return
        if (following)
            scrollTo(head - windowMs / 2)
        else if (head >= offsetMs + windowMs / 2 && head <= offsetMs + windowMs)
            following = true
    }

    Layout.fillWidth: true
    // A nested layout fills by default, and then took the transcript's height.
    Layout.fillHeight: false
    Layout.preferredHeight: drawing ? fixedHeight : implicitHeight
    Layout.minimumHeight: drawing ? fixedHeight : 0
    Layout.maximumHeight: drawing ? fixedHeight : Infinity

    ColumnLayout {
        id: transport
        visible: player.drawing
        spacing: 6
        Layout.fillHeight: true

        Item { Layout.fillHeight: true }
        Label {
            objectName: "position"
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 12
            opacity: 0.7
            textFormat: Text.PlainText
            text: Duration.text(player.body.playhead)
        }
        Button {
            id: playButton
            objectName: "playButton"
            readonly property bool sounding: recordings.playing || recordings.starting
            Layout.alignment: Qt.AlignHCenter
            display: AbstractButton.IconOnly
            icon.width: 20
            icon.height: 20
            icon.source: player.body.glyph(sounding ? "hold" : "resume")
            text: sounding ? qsTranslate("RecordingsBody", "Pause") : qsTranslate("RecordingsBody", "Play")
            Accessible.name: text
            hoverEnabled: true
            onClicked: recordings.togglePlay()
            Hint {
                owner: playButton
                text: playButton.text
                visible: playButton.hovered
            }
        }
        Label {
            objectName: "length"
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 12
            opacity: 0.7
            textFormat: Text.PlainText
            text: Duration.text(recordings.durationMs)
        }
        Item { Layout.fillHeight: true }
    }

    Item {
        id: waveStrip
        objectName: "waveStrip"
        visible: player.drawing
        clip: true
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 8
            // Nothing is drawn while an edge is dragged; the strip keeps its place.
            visible: !player.body.resizing

            Repeater {
                model: 2
                delegate: Item {
                    id: channel
                    objectName: index === 0 ? "nearChannel" : "farChannel"

                    required property int index
                    property var values: []
                    readonly property bool audible: index === 0 ? recordings.nearSide : recordings.farSide
                    readonly property int barStep: 3
                    readonly property int barWidth: 2
                    property string paintedAs: ""
                    readonly property real headHere: (player.body.playhead - player.offsetMs) / player.windowMs
                    // What is still to be played, in the theme's foreground: on the dark page at 0.45
                    // (4.4:1), as 0.30 stood at 2.7:1, under the 3:1 a drawing needs to be made out.
                    readonly property color ahead: Qt.alpha(Material.foreground,
                                                            Material.theme === Material.Dark ? 0.45 : 0.30)
                    readonly property color played: Qt.alpha(Material.accent, 0.9)
                    // A picture drawn before the theme changed is drawn again in the new one at once.
                    onAheadChanged: repaintIfItMoved()
                    onPlayedChanged: repaintIfItMoved()

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 40
                    implicitHeight: 56
                    opacity: audible ? 1.0 : 0.3

                    function readTheWave() {
                        values = index === 0 ? recordings.nearWaveNow() : recordings.farWaveNow()
                        paintedAs = ""
                        picture.requestPaint()
                    }
                    function originPx(canvas) {
                        return Math.round(player.offsetMs * canvas.width / player.windowMs)
                    }
                    function pictureAs(canvas) {
                        if (!canvas || !(canvas.width > 0))
                            return ""
                        const perBar = barStep * player.windowMs / canvas.width
                        return [canvas.width, canvas.height, originPx(canvas),
                                Math.floor(player.body.playhead / perBar),
                                channel.played, channel.ahead].join("/")
                    }
                    function repaintIfItMoved() {
                        if (pictureAs(picture) !== paintedAs)
                            picture.requestPaint()
                    }
                    function drawInto(canvas) {
                        paintedAs = pictureAs(canvas)
                        const context = canvas.getContext("2d")
                        context.reset()
                        const middle = canvas.height / 2
                        const fg = channel.Material.foreground
                        if (values.length === 0) {
                            context.fillStyle = Qt.rgba(fg.r, fg.g, fg.b, 0.15)
                            context.fillRect(0, Math.floor(middle), canvas.width, 1)
                            return
                        }
                        const played = channel.played
                        const ahead = channel.ahead
                        const perBar = barStep * player.windowMs / canvas.width
                        const first = Math.floor(player.offsetMs / perBar)
                        const last = Math.ceil((player.offsetMs + player.windowMs) / perBar)
                        const origin = originPx(canvas)
                        const count = values.length
                        const perBucket = player.fullMs / count
                        for (let bar = first; bar <= last; ++bar) {
                            const at = bar * perBar
                            if (at < 0 || at > player.fullMs)
                                continue
                            const from = Math.max(0, Math.min(count - 1, Math.floor(at / perBucket)))
                            const to = Math.max(from + 1, Math.min(count, Math.ceil((at + perBar) / perBucket)))
                            let loudest = 0
                            for (let i = from; i < to; ++i)
                                loudest = Math.max(loudest, values[i])
                            const half = Math.max(1, loudest * middle)
                            context.fillStyle = at <= player.body.playhead ? played : ahead
                            context.fillRect(bar * barStep - origin, middle - half, barWidth, 2 * half)
                        }
                    }

                    Component.onCompleted: readTheWave()
                    Connections {
                        target: recordings
                        function onWaveChanged() { channel.readTheWave() }
                    }
                    Connections {
                        target: player
                        function onOffsetMsChanged() { channel.repaintIfItMoved() }
                        function onWindowMsChanged() { channel.repaintIfItMoved() }
                        function onHeadChanged() { channel.repaintIfItMoved() }
                    }
                    Connections {
                        target: player.body
                        function onResizingChanged() {
                            if (!player.body.resizing)
                                picture.requestPaint()
                        }
                    }

                    Canvas {
                        id: picture
                        anchors.fill: parent
                        renderStrategy: Canvas.Immediate
                        onPaint: channel.drawInto(picture)
                        onWidthChanged: channel.repaintIfItMoved()
                        onHeightChanged: channel.repaintIfItMoved()
                    }
                    Rectangle {
                        objectName: "playheadLine"
                        width: 2
                        height: channel.height
                        color: channel.Material.accent
                        x: Math.round(Math.min(channel.width - 2,
                                               channel.width * Math.max(0, Math.min(1, channel.headHere))))
                        visible: channel.headHere >= 0 && channel.headHere <= 1
                    }
                    MouseArea {
                        objectName: "seeker"
                        anchors.fill: parent
                        onPressed: function(mouse) { player.body.seekTo(mouse.x, width) }
                        onPositionChanged: function(mouse) {
                            if (pressed)
                                player.body.seekTo(mouse.x, width)
                        }
                    }
                    WheelHandler {
                        enabled: player.zoomed
                        onWheel: function(event) {
                            const steps = event.angleDelta.y / 120
                            player.nudged()
                            player.scrollTo(player.offsetMs - steps * player.windowMs * 0.25)
                        }
                    }
                }
            }

            ThinScrollBar {
                id: waveScroll
                objectName: "waveScroll"
                orientation: Qt.Horizontal
                always: true
                visible: player.zoomed
                Layout.fillWidth: true
                size: player.windowMs / player.fullMs
                position: player.offsetMs / player.fullMs
                onPositionChanged: {
                    const wanted = position * player.fullMs
                    if (Math.abs(wanted - player.offsetMs) > 1) {
                        if (pressed)
                            player.nudged()
                        player.scrollTo(wanted)
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "sentences"
        visible: !player.drawing
        spacing: 4
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter

        Label {
            objectName: "audioGone"
            visible: !recordings.openHasAudio
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.7
            textFormat: Text.PlainText
            text: qsTranslate("RecordingsBody", "The audio is no longer kept: a retention rule deleted it.")
        }
        Label {
            objectName: "unreadable"
            visible: recordings.openHasAudio && recordings.openUnreadable
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.bad(Material.theme)
            textFormat: Text.PlainText
            text: qsTranslate("RecordingsBody", "This recording could not be opened: the file is not where the library says it is, or something else has written over it.")
        }
        Label {
            objectName: "beingRecorded"
            visible: recordings.openUnfinished
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.7
            textFormat: Text.PlainText
            text: qsTranslate("RecordingsBody", "This conversation is being recorded now. It can be played once the recording stops.")
        }
    }

    ColumnLayout {
        id: playerActs
        spacing: 4
        Layout.fillHeight: true

        RowLayout {
            spacing: 0
            Layout.alignment: Qt.AlignHCenter
            PlayerGlyph {
                objectName: "saveAct"
                picture: "save"
                visible: player.drawing
                hint: qsTranslate("RecordingsBody", "Save a copy of this recording · %1").arg(player.body.size(recordings.openBytes))
                onClicked: player.saveAsked()
            }
            PlayerGlyph {
                objectName: "closeAct"
                picture: "dismiss"
                hint: qsTranslate("RecordingsBody", "Close this conversation")
                onClicked: recordings.stop()
            }
        }
        PlayerChoice {
            id: speedChoice
            objectName: "speedChoice"
            visible: player.drawing
            text: player.body.speedLabel(recordings.speed)
            hint: qsTranslate("RecordingsBody", "How fast to play it")
            Layout.preferredWidth: Math.max(speedChoice.implicitWidth, sidesChoice.implicitWidth)
            onClicked: speedMenu.popup(speedChoice, 0, speedChoice.height)
            Menu {
                id: speedMenu
                objectName: "speedMenu"
                MenuEntries {
                    menu: speedMenu
                    model: [0.5, 0.75, 1.0, 1.25, 1.5, 2.0]
                    delegate: MenuItem {
                        required property var modelData
                        checkable: true
                        checked: recordings.speed === modelData
                        text: player.body.speedLabel(modelData)
                        onTriggered: recordings.speed = modelData
                    }
                }
            }
        }
        PlayerChoice {
            id: sidesChoice
            objectName: "sidesChoice"
            visible: player.drawing && !recordings.openMixed
            text: player.body.sidesLabel(player.sides)
            hint: qsTranslate("RecordingsBody", "Which voice to listen to")
            Layout.preferredWidth: Math.max(speedChoice.implicitWidth, sidesChoice.implicitWidth)
            onClicked: sidesMenu.popup(sidesChoice, 0, sidesChoice.height)
            Menu {
                id: sidesMenu
                objectName: "sidesMenu"
                MenuEntries {
                    menu: sidesMenu
                    model: [0, 1, 2]
                    delegate: MenuItem {
                        required property int modelData
                        checkable: true
                        checked: player.sides === modelData
                        text: player.body.sidesLabel(modelData)
                        onTriggered: recordings.listenTo(modelData !== 2, modelData !== 1)
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
