import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// A monthly limit typed as a person writes numbers. It is read when the field is left or Return is
// pressed: a limit taken per key would pass "1" on the way to "100" and store the settings at every
// key. The page hands what was typed to its view model and settles the answer: kept, the field shows
// the limit as kept; refused, the words stay to be mended under a line saying why.
ColumnLayout {
    id: limit

    required property string shown
    property alias placeholder: field.placeholderText
    property bool refused: false
    readonly property alias field: field
    signal typed(string text)

    function settle(kept) {
        refused = !kept
        if (kept)
            field.text = Qt.binding(() => limit.shown)
    }

    Layout.fillWidth: true
    spacing: 4

    // A limit changed elsewhere shows here, unless words being mended or typed stand in the field.
    onShownChanged: {
        if (!refused && !field.activeFocus)
            field.text = Qt.binding(() => limit.shown)
    }

    TextField {
        id: field
        objectName: limit.objectName + "Field"
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: limit.shown
        onEditingFinished: limit.typed(text)
        onTextEdited: limit.refused = false
        TextMenu {}
    }
    Label {
        objectName: limit.objectName + "Refusal"
        Layout.fillWidth: true
        visible: limit.refused
        font.pixelSize: 12
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Ink.bad(Material.theme)
        text: qsTr("“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.").arg(field.text.trim())
    }
}
