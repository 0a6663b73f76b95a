import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style

// What the phone reports and the choice of how much: one arrangement for the first-start notice and
// for the About page, so both say the same. Every sentence is the telemetry model's.
ColumnLayout {
    id: statement

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.weight: Font.Medium
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Items: Column {
        id: list
        property var lines: []
        Layout.fillWidth: true
        Repeater {
            model: list.lines
            delegate: Label {
                required property string modelData
                width: list.width
                text: "· " + modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                opacity: 0.75
            }
        }
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.7
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    Heading { text: qsTr("Always sent") }
    Items { lines: telemetry.always }
    Heading { text: qsTr("Sent as well, in Extended mode") }
    Items { lines: telemetry.extended }
    Heading { text: qsTr("Never sent, in any mode") }
    Items { lines: telemetry.never }
    Small { text: telemetry.identity }
    Small { text: telemetry.lawful }
    Heading { text: qsTr("Reporting") }
    Column {
        objectName: "reportingChoice"
        Layout.fillWidth: true
        Repeater {
            model: [{ word: "extended", label: qsTr("Extended") }, { word: "basic", label: qsTr("Basic") },
                    { word: "off", label: qsTr("Disabled") }]
            delegate: ListRadioButton {
                required property var modelData
                objectName: "mode-" + modelData.word
                width: parent.width
                text: modelData.label
                // Bound to the model alone, so a mode chosen in the other place shows here at once.
                autoExclusive: false
                checked: telemetry.mode === modelData.word
                onClicked: {
                    telemetry.chooseMode(modelData.word)
                    checked = Qt.binding(() => telemetry.mode === modelData.word)
                }
            }
        }
    }
}
