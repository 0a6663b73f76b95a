import QtQuick

// One channel of a rehearsal's sound: a bar every three pixels over the slice on screen, the played
// ones in `tint` and the rest in `ink`. Each bar stands for a moment of the conversation, the picture
// slides by whole pixels, and it is painted again only when what it shows has changed.
Item {
    id: lane

    property var bars: []
    property real fullMs: 0
    property real offsetMs: 0
    property real windowMs: 0
    property real headMs: 0
    property color ink: "grey"
    property color tint: "steelblue"
    readonly property int barStep: 3
    readonly property int barWidth: 2
    property string paintedAs: ""

    implicitHeight: 16

    function originPx() {
        const wide = drawing.width
        if (windowMs <= 0 || wide <= 0)
            return 0
        return Math.round(offsetMs * wide / windowMs)
    }
    function perBar() {
        const wide = drawing.width
        return wide <= 0 ? 1 : barStep * windowMs / wide
    }
    function pictureAs() {
        if (drawing.width <= 0)
            return ""
        return [drawing.width, drawing.height, originPx(), Math.floor(headMs / perBar()), ink, tint].join("/")
    }
    function repaintIfItMoved() {
        if (pictureAs() !== paintedAs)
            drawing.requestPaint()
    }

    onOffsetMsChanged: repaintIfItMoved()
    onWindowMsChanged: repaintIfItMoved()
    onHeadMsChanged: repaintIfItMoved()
    onFullMsChanged: repaintIfItMoved()
    onInkChanged: repaintIfItMoved()
    onTintChanged: repaintIfItMoved()
    // Another drawing moves nothing, so its key can be the same: painted outright.
    onBarsChanged: {
        paintedAs = ""
        drawing.requestPaint()
    }

    Canvas {
        id: drawing
        objectName: "drawing"
        anchors.fill: parent
        antialiasing: false
        // On the render thread, in the frame the playhead moves in: a worker's paint lands late.
        renderStrategy: Canvas.Immediate
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            lane.paintedAs = lane.pictureAs()
            const context = getContext("2d")
            context.reset()
            const buckets = lane.bars
            const count = buckets ? buckets.length : 0
            // Nothing at all rather than a flat line, which would claim silence.
            if (count === 0 || width <= 0 || lane.windowMs <= 0 || lane.fullMs <= 0)
                return
            const middle = height / 2
            const perBar = lane.perBar()
            const perBucket = lane.fullMs / count
            const origin = lane.originPx()
            const first = Math.floor(lane.offsetMs / perBar)
            const last = Math.ceil((lane.offsetMs + lane.windowMs) / perBar)
            for (let b = first; b <= last; ++b) {
                const at = b * perBar
                if (at < 0 || at > lane.fullMs)
                    continue
                const from = Math.max(0, Math.min(count - 1, Math.floor(at / perBucket)))
                const to = Math.max(from + 1, Math.min(count, Math.ceil((at + perBar) / perBucket)))
                // The loudest and not the mean: a mean draws every short word at half its height.
                let loudest = 0
                for (let i = from; i < to; ++i)
                    loudest = Math.max(loudest, buckets[i])
                const half = Math.max(1, loudest * middle)
                const played = at <= lane.headMs
                context.fillStyle = played ? lane.tint : lane.ink
                context.globalAlpha = played ? 0.9 : 1.0
                context.fillRect(b * lane.barStep - origin, middle - half, lane.barWidth, 2 * half)
            }
        }
    }
}
