import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// Whether conversations in other applications may be recorded, and how: the automatic start, the
// seconds kept from before it, the pictures, the two meters that show capture hears both sides, and
// the applications that answer differently. Recording itself is started where the conversation is.
ColumnLayout {
    id: capturePage
    objectName: "capturePage"

    required property var page
    property int answerRoom: 96
    readonly property string measuredIn: Qt.uiLanguage
    readonly property var answers: [SettingsViewModel.Never, SettingsViewModel.Ask, SettingsViewModel.Record]

    spacing: 12

    function answerLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Never: return qsTr("Never")
        case SettingsViewModel.Record: return qsTr("Always")
        default: return qsTr("Ask me")
        }
    }

    function sideLabel(near) {
        void Qt.uiLanguage
        return near ? qsTr("You") : qsTr("The other side")
    }

    // In handlers and not a binding: a binding that writes a measurement's text and reads its width
    // depends on what it writes.
    function measureAnswers() {
        let widest = 96
        for (const value of answers)
            widest = Math.max(widest, Math.ceil(findingPicker.widthOfText(answerLabel(value))))
        answerRoom = widest
    }

    // The levels are polled for these meters alone, so only while they can be seen.
    readonly property bool metersShown: nearMeter.visible && Window.visibility !== Window.Hidden
                                        && Window.visibility !== Window.Minimized
    property bool watchingLevels: false

    function followTheMeters() {
        if (metersShown === watchingLevels)
            return
        watchingLevels = metersShown
        settings.watchCaptureLevels(watchingLevels)
    }

    Component.onCompleted: {
        measureAnswers()
        followTheMeters()
    }
    Component.onDestruction: {
        if (watchingLevels)
            settings.watchCaptureLevels(false)
    }
    onMeasuredInChanged: measureAnswers()
    onMetersShownChanged: followTheMeters()

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Meter: RowLayout {
        id: meter
        required property bool near
        Layout.fillWidth: true
        spacing: 10
        Label {
            objectName: "side"
            Layout.preferredWidth: 110
            font.pixelSize: 12
            opacity: 0.6
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: capturePage.sideLabel(meter.near)
        }
        Rectangle {
            id: track
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Qt.alpha(Material.foreground, 0.14)
            Rectangle {
                objectName: "fill"
                height: parent.height
                radius: 3
                color: Material.accentColor
                width: track.width * Math.max(0, Math.min(1, meter.near ? settings.captureNearLevel
                                                                        : settings.captureFarLevel))
            }
        }
    }

    Heading { text: qsTr("Capture") }
    Small {
        visible: !settings.captureAvailable
        text: qsTr("This build cannot record other applications on this system yet.")
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        enabled: settings.captureAvailable
        ListCheckBox {
            id: enabledBox
            objectName: "theWayIn"
            Layout.fillWidth: true
            text: qsTr("Allow sound capture")
            checked: settings.captureEnabled
            onToggled: settings.captureEnabled = checked
        }
        ListCheckBox {
            objectName: "remind"
            Layout.fillWidth: true
            enabled: enabledBox.checked
            text: qsTr("Remind me to inform the others about recording")
            checked: settings.captureRemind
            onToggled: settings.captureRemind = checked
        }
    }

    ValuePicker {
        id: findingPicker
        objectName: "findingPicker"
        follows: settings
        visible: enabledBox.checked && settings.captureWatchAvailable
        placeholderText: qsTr("Automatic start")
        values: capturePage.answers
        current: settings.captureOnFinding
        words: value => capturePage.answerLabel(value)
        onChosen: value => settings.captureOnFinding = value
    }
    Small {
        visible: enabledBox.checked && settings.captureWatchAvailable
        text: qsTr("What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.")
    }
    Small {
        objectName: "cannotWatch"
        visible: settings.captureAvailable && !settings.captureWatchAvailable
        text: qsTr("This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.")
    }
    Small {
        text: qsTr("Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else's meeting, so saying so is yours to do.")
    }

    Label {
        objectName: "preRollLabel"
        Layout.fillWidth: true
        visible: enabledBox.checked
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Before the start: %n second(s)", "", settings.capturePreRoll)
    }
    Slider {
        id: preRoll
        objectName: "preRoll"
        Layout.fillWidth: true
        visible: enabledBox.checked
        from: 0
        to: settings.maxCapturePreRoll
        stepSize: 5
        snapMode: Slider.SnapAlways
        value: settings.capturePreRoll
        // Every settings write stores the whole file: one write when the handle is let go.
        onPressedChanged: {
            if (!pressed)
                settings.capturePreRoll = Math.round(value)
        }
    }
    Small {
        visible: enabledBox.checked
        text: qsTr("Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.")
    }

    ValuePicker {
        objectName: "pagePicker"
        follows: settings
        visible: enabledBox.checked && settings.captureAvailable
        placeholderText: qsTr("Picture in the window")
        values: [SettingsViewModel.Nothing, SettingsViewModel.Uprights, SettingsViewModel.Levels,
                 SettingsViewModel.Histogram, SettingsViewModel.Wave, SettingsViewModel.Spectrum,
                 SettingsViewModel.Aurora, SettingsViewModel.Halo]
        current: settings.captureSketch
        words: value => capturePage.page.sketchLabel(value)
        onChosen: value => settings.chooseCaptureSketch(value)
    }
    // The list is the view model's, so the list, the default and the correction of a stored picture
    // that does not fit are one rule.
    ValuePicker {
        objectName: "stripPicker"
        follows: settings
        visible: enabledBox.checked && settings.captureAvailable
        placeholderText: qsTr("Picture at the foot")
        values: settings.sketchesInARow()
        current: settings.captureStripSketch
        words: value => capturePage.page.sketchLabel(value)
        onChosen: value => settings.chooseCaptureStripSketch(value)
    }

    Label {
        visible: enabledBox.checked && settings.captureAvailable
        font.pixelSize: 12
        textFormat: Text.PlainText
        text: qsTr("Test", "heading over the level meters")
    }
    Meter {
        id: nearMeter
        objectName: "nearMeter"
        visible: enabledBox.checked && settings.captureAvailable
        near: true
    }
    Meter {
        objectName: "farMeter"
        visible: enabledBox.checked && settings.captureAvailable
        near: false
    }
    Small {
        visible: enabledBox.checked && settings.captureAvailable
        text: qsTr("The upper bar moves when you speak, the lower when something plays.")
    }

    Label {
        visible: settings.captureExceptions.length > 0
        font.pixelSize: 12
        textFormat: Text.PlainText
        text: qsTr("Applications that answer differently")
    }
    Repeater {
        id: exceptionList
        objectName: "exceptionList"
        model: settings.captureExceptions
        delegate: RowLayout {
            id: exception
            required property string modelData
            Layout.fillWidth: true
            spacing: 6
            Label {
                objectName: "application"
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: exception.modelData
            }
            PickerBox {
                id: rowPicker
                objectName: "rowPicker"
                Layout.preferredWidth: capturePage.answerRoom
                model: capturePage.answers
                currentIndex: Math.max(0, capturePage.answers.indexOf(settings.capturePolicyFor(exception.modelData)))
                displayText: capturePage.answerLabel(capturePage.answers[currentIndex])
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: rowPicker.width
                    highlighted: rowPicker.highlightedIndex === index
                    contentItem: Label {
                        text: capturePage.answerLabel(modelData)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
                onActivated: index => settings.setCapturePolicyFor(exception.modelData, capturePage.answers[index])
                Connections {
                    target: settings
                    function onCaptureChanged() {
                        rowPicker.currentIndex = Qt.binding(() => Math.max(0,
                            capturePage.answers.indexOf(settings.capturePolicyFor(exception.modelData))))
                    }
                }
            }
            ToolButton {
                id: forgetRow
                objectName: "forgetRow"
                display: AbstractButton.IconOnly
                icon.source: settings.glyphSet + "/delete.svg"
                icon.width: 18
                icon.height: 18
                text: qsTr("Delete")
                Accessible.name: text
                hoverEnabled: true
                onClicked: {
                    forgetAnswer.application = exception.modelData
                    forgetAnswer.open()
                }
                Hint {
                    owner: forgetRow
                    visible: forgetRow.hovered
                    text: qsTr("Delete")
                }
            }
        }
    }

    ConfirmDialog {
        id: forgetAnswer
        objectName: "forgetAnswer"
        property string application: ""
        // The application comes back to the default rather than being lost.
        destructive: false
        title: qsTr("Delete the answer for %1?").arg(application)
        actionText: qsTr("Delete")
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 will follow the default again.").arg(forgetAnswer.application)
        }
        onAccepted: settings.captureFollowsTheDefault(application)
    }

    Item { Layout.fillHeight: true }
}
