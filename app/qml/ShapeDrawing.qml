import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style

// A schematic of one arrangement: the phone solid, every other window an outline. No text, and the
// theme's own colours, so it is right in both themes and every language. The rectangles lie over a
// frame of the drawn proportions centred in whatever box the item is given.
Item {
    id: drawing

    required property string shape
    property bool picked: false
    readonly property real ratio: 96 / 68
    readonly property var parts: {
        switch (shape) {
        case "windows":
            return [[0.00, 0.05, 0.22, 0.90, true], [0.26, 0.05, 0.24, 0.90, false],
                    [0.52, 0.05, 0.22, 0.90, false], [0.76, 0.05, 0.24, 0.90, false]]
        case "compact":
            return [[0.00, 0.24, 0.22, 0.56, true], [0.26, 0.05, 0.72, 0.90, false]]
        case "workspace":
            return [[0.00, 0.05, 1.00, 0.90, false], [0.02, 0.12, 0.24, 0.76, true]]
        case "workspace-and-phone":
            return [[0.00, 0.05, 0.30, 0.90, true], [0.34, 0.05, 0.64, 0.90, false]]
        case "bar":
            return [[0.00, 0.04, 1.00, 0.16, true], [0.10, 0.30, 0.80, 0.66, false]]
        case "no-window":
            return [[0.00, 0.40, 1.00, 0.20, false], [0.62, 0.44, 0.10, 0.12, true]]
        }
        return []
    }
    readonly property int frameWidth: Math.round(Math.min(width, height * ratio))
    readonly property int frameHeight: Math.round(frameWidth / ratio)
    readonly property color faded: Qt.alpha(Material.foreground, 0.32)

    implicitWidth: 96
    implicitHeight: 68

    Item {
        id: frame
        objectName: "frame"
        width: drawing.frameWidth
        height: drawing.frameHeight
        x: Math.round((drawing.width - width) / 2)
        y: Math.round((drawing.height - height) / 2)

        Repeater {
            model: drawing.parts
            delegate: Rectangle {
                required property var modelData
                readonly property bool phone: modelData[4]
                x: Math.round(modelData[0] * frame.width)
                y: Math.round(modelData[1] * frame.height)
                width: Math.round(modelData[2] * frame.width)
                height: Math.round(modelData[3] * frame.height)
                radius: 2
                color: !phone ? "transparent" : drawing.picked ? drawing.Material.accent : drawing.faded
                border.width: phone ? 0 : 1
                border.color: drawing.picked ? drawing.Material.accent : drawing.faded
            }
        }
    }
}
