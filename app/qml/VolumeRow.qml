import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style

// One volume: a label and a slider, no number; how a volume sounds is what a person wants to know.
RowLayout {
    id: row

    required property string label
    required property int percent
    // Only the person's movements: the value arriving from the settings is not handed back.
    signal moved(int percent)

    Layout.fillWidth: true
    spacing: 8

    Label {
        text: row.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        opacity: 0.7
        elide: Text.ElideRight
        // Every row says the same word, so their sliders still line up; a longer language's word is
        // given room before it is cut short.
        Layout.preferredWidth: Math.max(64, Math.min(implicitWidth, 128))
    }
    Slider {
        objectName: "slider"
        from: 0
        to: 100
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: row.percent
        Layout.fillWidth: true
        onMoved: row.moved(Math.round(value))
    }
}
