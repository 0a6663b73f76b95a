import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style

// A picker of a view model's values, never of words: the words come from a label function, so a
// change of language re-labels it without moving its mark. A choice made by hand replaces the bound
// index, so it is bound again whenever the view model named by `follows` announces a change.
LabelledPicker {
    id: choice

    required property var values
    required property var current
    property var words: value => ""
    property var follows: null
    signal chosen(var value)

    function rebind() {
        currentIndex = Qt.binding(() => Math.max(0, values.indexOf(current)))
    }

    Layout.fillWidth: true
    model: values
    currentIndex: Math.max(0, values.indexOf(current))
    displayText: words(values[currentIndex])
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: choice.width
        highlighted: choice.highlightedIndex === index
        contentItem: Label {
            text: choice.words(modelData)
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
    onActivated: index => chosen(values[index])

    Connections {
        target: choice.follows
        ignoreUnknownSignals: true
        function onEditorChanged() { choice.rebind() }
        function onAppearanceChanged() { choice.rebind() }
        function onCaptureChanged() { choice.rebind() }
        function onDraftChanged() { choice.rebind() }
    }
}
