import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// How calls are set up and kept: the audio formats offered and their order, call waiting, automatic
// redial and how long the call history is kept. Formats are agreed when a call starts, so a change
// governs the next call and never one in progress.
ColumnLayout {
    id: section
    objectName: "callsSection"

    required property var page
    readonly property var periods: [0, 30, 90, 180, 365, 730]
    readonly property alias clearDialog: clearDialog

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component OrderButton: Button {
        flat: true
        focusPolicy: Qt.NoFocus
        implicitWidth: 30
        implicitHeight: 30
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
    }
    // Every change of a setting writes the whole settings document, so a drag stores once, when it is
    // let go; a step made with the keys is stored as it is made, since no release follows it.
    component StoringSlider: Slider {
        id: slider
        required property int shown
        signal settled(int value)
        Layout.fillWidth: true
        snapMode: Slider.SnapAlways
        value: shown
        onPressedChanged: {
            if (!pressed)
                settled(Math.round(value))
        }
        onMoved: {
            if (!pressed)
                settled(Math.round(value))
        }
        Connections {
            target: settings
            function onRedialSettingsChanged() { slider.value = Qt.binding(() => slider.shown) }
        }
    }

    Heading { text: qsTr("Audio formats") }
    Small { text: qsTr("Offered in this order. The other end picks from what you offer.") }

    ColumnLayout {
        objectName: "codecList"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: settings.codecs
            delegate: RowLayout {
                id: codec
                required property var modelData
                required property int index
                objectName: "codec-" + index
                Layout.fillWidth: true
                spacing: 4

                ListCheckBox {
                    objectName: "offerCodec"
                    Layout.preferredWidth: indicator.width
                    checked: codec.modelData.enabled === true
                    // The last codec offered cannot be taken away.
                    enabled: !checked || settings.offeredCodecCount > 1
                    onToggled: settings.offerCodec(codec.index, checked)
                }
                Label {
                    objectName: "codecName"
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    text: section.page.codecLabel(codec.modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    opacity: codec.modelData.enabled === true ? 1 : 0.5
                }
                Label {
                    visible: codec.modelData.wideband === true
                    text: qsTr("wideband")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    opacity: 0.6
                }
                OrderButton {
                    objectName: "moveUp"
                    text: "▲"
                    Accessible.name: qsTr("Move up")
                    enabled: codec.index > 0
                    onClicked: settings.moveCodec(codec.index, -1)
                }
                OrderButton {
                    objectName: "moveDown"
                    text: "▼"
                    Accessible.name: qsTr("Move down")
                    enabled: codec.index < settings.codecs.length - 1
                    onClicked: settings.moveCodec(codec.index, 1)
                }
            }
        }
    }
    Small { text: qsTr("These are agreed when a call starts, so a change applies from your next call.") }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Call waiting")
    }
    Small {
        text: qsTr("What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.")
    }
    ValuePicker {
        id: waitingPicker
        objectName: "callWaiting"
        values: [SettingsViewModel.Allowed, SettingsViewModel.Busy]
        current: settings.callWaiting
        words: value => section.page.callWaitingLabel(value)
        onChosen: value => settings.chooseCallWaiting(value)
        Connections {
            target: settings
            function onRedialSettingsChanged() { waitingPicker.rebind() }
        }
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Autodial")
    }
    Small { text: qsTr("When a call cannot get through, the card offers to keep dialling until it does.") }
    Label {
        objectName: "redialIntervalWords"
        Layout.fillWidth: true
        text: qsTr("Wait between attempts: %n second(s)", "", settings.redialIntervalSeconds)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    StoringSlider {
        objectName: "redialInterval"
        from: settings.minRedialIntervalSeconds
        to: settings.maxRedialIntervalSeconds
        stepSize: 5
        shown: settings.redialIntervalSeconds
        onSettled: value => settings.chooseRedialInterval(value)
    }
    Label {
        objectName: "redialGiveUpWords"
        Layout.fillWidth: true
        text: qsTr("Give up after: %n minute(s)", "", settings.redialGiveUpMinutes)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    StoringSlider {
        objectName: "redialGiveUp"
        from: settings.minRedialGiveUpMinutes
        to: settings.maxRedialGiveUpMinutes
        stepSize: 1
        shown: settings.redialGiveUpMinutes
        onSettled: value => settings.chooseRedialGiveUp(value)
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("History")
    }
    Small { text: qsTr("A call log is evidence, so nothing is removed from it unless you say so here.") }
    LabelledPicker {
        id: periodPicker
        objectName: "historyPeriod"
        Layout.fillWidth: true
        placeholderText: qsTr("Storage period")
        model: section.periods
        // Read from the setting, so that a period written into the settings by hand shows as what it is.
        currentIndex: section.periods.indexOf(settings.historyDays)
        displayText: section.page.keepForLabel(settings.historyDays)
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            width: ListView.view ? ListView.view.width : periodPicker.width
            highlighted: periodPicker.highlightedIndex === index
            contentItem: Label {
                text: section.page.keepForLabel(modelData)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        onActivated: index => settings.chooseHistoryDays(section.periods[index])
        Connections {
            target: settings
            function onRedialSettingsChanged() {
                periodPicker.currentIndex = Qt.binding(() => section.periods.indexOf(settings.historyDays))
            }
        }
    }
    Button {
        objectName: "clearHistory"
        Layout.fillWidth: true
        text: qsTr("Clear the call history")
        enabled: history.available && history.shown > 0
        onClicked: clearDialog.open()
    }
    Small { text: qsTr("Deletes every call at once, whatever the period above says.") }

    // Nothing prunes the history by itself unless a period says so, so the whole log goes only after
    // this question.
    ConfirmDialog {
        id: clearDialog
        objectName: "clearHistoryDialog"
        home: section
        title: qsTr("Clear the call history?")
        actionText: qsTr("Clear")
        Label {
            Layout.fillWidth: true
            text: qsTr("Every call is deleted. Nothing else is affected.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
        onAccepted: history.clear()
    }

    Item { Layout.fillHeight: true }
}
