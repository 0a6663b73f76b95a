import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The one form of a phone button of `buttons`; deleting asks first, in the window that holds the card.
Item {
    id: keyCard
    signal removeAsked()
    readonly property Item firstField: numberField
    implicitHeight: keyColumn.implicitHeight + 24

    ColumnLayout {
        id: keyColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TextField {
                id: numberField
                objectName: "keyNumber"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Number")
                text: buttons.draftNumber
                onTextEdited: buttons.draftNumber = text
                TextMenu {}
            }
            LabelledPicker {
                id: linePicker
                objectName: "keyLine"
                visible: buttons.lines.length > 2
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Line")
                model: buttons.lines
                textRole: "label"
                valueRole: "id"
                currentIndex: indexNow()
                displayText: buttons.draftLine === "" || currentIndex < 0 ? qsTranslate("SettingsBody", "Line") : currentText
                delegate: ItemDelegate {
                    id: lineRow
                    required property var modelData
                    required property int index
                    width: linePicker.width
                    highlighted: linePicker.highlightedIndex === index
                    contentItem: Label {
                        text: lineRow.modelData.id === "" ? qsTranslate("SettingsBody", "Line") : lineRow.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
                onActivated: index => buttons.draftLine = buttons.lines[index].id
                function indexNow() {
                    const lines = buttons.lines
                    for (let at = 0; at < lines.length; ++at) {
                        if (lines[at].id === buttons.draftLine)
                            return at
                    }
                    return 0
                }
                Connections {
                    target: buttons
                    function onEditorChanged() { linePicker.currentIndex = linePicker.indexNow() }
                }
            }
            TextField {
                objectName: "keyTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                placeholderText: qsTranslate("SettingsBody", "Label")
                text: buttons.draftTitle
                onTextEdited: buttons.draftTitle = text
                TextMenu {}
            }
        }
        Switch {
            objectName: "keyWatched"
            Layout.fillWidth: true
            text: qsTranslate("SettingsBody", "Show whether this line is busy")
            checked: buttons.draftWatched
            enabled: buttons.canWatch
            onToggled: {
                buttons.draftWatched = checked
                checked = Qt.binding(() => buttons.draftWatched)
            }
        }
        Label {
            objectName: "keyNeedsALine"
            visible: !buttons.canWatch
            Layout.fillWidth: true
            text: qsTranslate("SettingsBody", "Choose a line first: the phone asks that line's switch about this number, so it has to know which one.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }
        CardButtons {
            Layout.fillWidth: true
            canSave: buttons.canSave
            removable: !buttons.addingNew
            onSave: buttons.save()
            onCancel: buttons.cancel()
            onRemove: keyCard.removeAsked()
        }
    }
}
