import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// When calls are recorded, how the other party is told, whether a conference keeps a file per
// person, and how long recordings are kept. Every control reads and writes the recording settings;
// the words of the pickers are the settings window's.
ColumnLayout {
    id: section
    objectName: "recordingSection"

    required property var page
    readonly property var policies: [0, 1, 2, 3]
    readonly property var consents: [0, 1, 3]
    readonly property var ages: [0, 7, 30, 90, 180, 365, 730]
    readonly property var sizes: [0, 512, 1024, 5120, 10240, 51200, 102400]
    readonly property var stemAges: [0, 7, 30, 90, 180, 365]
    readonly property var floors: [200, 500, 1024, 5120, 10240]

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
    // Rows are numbers and their words come from the window at drawing time. The closed box says the
    // stored value, so a value written by hand, or one no longer offered, shows as what it is; the row
    // of the stored value is marked, and none when it is not offered.
    component NumberPicker: LabelledPicker {
        id: picker
        required property var values
        required property int stored
        required property var words
        signal chosen(int value)
        Layout.fillWidth: true
        model: values
        displayText: words(stored)
        currentIndex: values.indexOf(stored)
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            width: ListView.view ? ListView.view.width : picker.width
            highlighted: picker.highlightedIndex === index
            contentItem: Label {
                text: picker.words(modelData)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        onActivated: index => chosen(values[index])
        // Choosing sets the index itself and so ends its binding.
        Connections {
            target: settings
            function onRecordingChanged() { picker.currentIndex = Qt.binding(() => picker.values.indexOf(picker.stored)) }
        }
    }

    Heading { text: qsTr("Recording") }
    NumberPicker {
        objectName: "theWayIn"
        values: section.policies
        stored: settings.recordingPolicy
        words: section.page.recordingPolicyLabel
        onChosen: value => settings.recordingPolicy = value
    }
    Label {
        visible: settings.recordingPolicy === 3
        Layout.topMargin: 4
        text: qsTr("Lines")
        textFormat: Text.PlainText
    }
    ColumnLayout {
        objectName: "lines"
        visible: settings.recordingPolicy === 3
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: accounts.accounts
            delegate: ListCheckBox {
                id: line
                required property var modelData
                objectName: "line-" + modelData.id
                Layout.fillWidth: true
                checked: settings.recordsAccount(modelData.id)
                onToggled: settings.setRecordsAccount(modelData.id, checked)
                // A line's name is the user's words: shown as typed.
                contentItem: Label {
                    objectName: "lineName"
                    text: line.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: line.indicator.width + line.spacing
                }
                Connections {
                    target: settings
                    function onRecordingChanged() { line.checked = settings.recordsAccount(line.modelData.id) }
                }
            }
        }
        Small {
            objectName: "noLines"
            visible: accounts.accounts.length === 0
            opacity: 1
            font.pixelSize: 13
            text: qsTr("There are no lines yet.")
        }
    }
    Small { text: qsTr("Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.") }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Consent")
    }
    NumberPicker {
        objectName: "consent"
        values: section.consents
        stored: settings.recordingConsent
        words: section.page.recordingConsentLabel
        onChosen: value => settings.recordingConsent = value
    }
    Label {
        objectName: "silentWarning"
        visible: settings.recordingSilently
        Layout.fillWidth: true
        text: qsTr("In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Ink.warn(Material.theme)
    }
    Label {
        objectName: "announcement"
        visible: settings.recordingConsent === 0
        Layout.fillWidth: true
        text: settings.recordingAnnouncement !== "" ? settings.recordingAnnouncement : qsTr("The shipped chime")
        opacity: settings.recordingAnnouncement !== "" ? 1.0 : 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        elide: Text.ElideMiddle
    }
    ColumnLayout {
        visible: settings.recordingConsent === 0
        Layout.fillWidth: true
        spacing: 4
        Button {
            objectName: "chooseAnnouncement"
            Layout.fillWidth: true
            text: qsTr("Choose…")
            onClicked: announcementDialog.open()
        }
        Button {
            objectName: "restoreChime"
            visible: settings.recordingAnnouncement !== ""
            Layout.fillWidth: true
            flat: true
            text: qsTr("Restore")
            onClicked: settings.useTheShippedChime()
        }
    }
    Small {
        visible: settings.recordingConsent === 0
        text: qsTr("With nothing chosen the phone plays a short chime.")
    }
    Label {
        objectName: "toneInterval"
        visible: settings.recordingConsent === 1
        Layout.fillWidth: true
        text: qsTr("Tone interval: %n second(s)", "", settings.recordingToneInterval)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    // Every change of a setting stores the whole settings file: the slider writes once, on release.
    Slider {
        id: tone
        objectName: "toneSlider"
        visible: settings.recordingConsent === 1
        Layout.fillWidth: true
        from: settings.recordingToneMinimum
        to: settings.recordingToneMaximum
        stepSize: 5
        snapMode: Slider.SnapAlways
        value: settings.recordingToneInterval
        onPressedChanged: {
            if (!pressed)
                settings.recordingToneInterval = Math.round(value)
        }
        onMoved: {
            if (!pressed)
                settings.recordingToneInterval = Math.round(value)
        }
        Connections {
            target: settings
            function onRecordingChanged() { tone.value = Qt.binding(() => settings.recordingToneInterval) }
        }
    }
    CheckBox {
        objectName: "keepNotices"
        visible: settings.recordingConsent === 0 || settings.recordingConsent === 1
        Layout.fillWidth: true
        text: qsTr("Keep the notice in the recording")
        checked: settings.recordingKeepNotices
        onToggled: settings.recordingKeepNotices = checked
    }
    Small {
        visible: settings.recordingConsent === 0 || settings.recordingConsent === 1
        text: qsTr("The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.")
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Conferences")
    }
    CheckBox {
        objectName: "keepStems"
        Layout.fillWidth: true
        text: qsTr("A file for each person")
        checked: settings.recordingKeepStems
        onToggled: settings.recordingKeepStems = checked
    }
    Small { text: qsTr("A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.") }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Retention")
    }
    NumberPicker {
        objectName: "maxAge"
        placeholderText: qsTr("Storage period")
        values: section.ages
        stored: settings.recordingMaxAgeDays
        words: section.page.keepForLabel
        onChosen: value => settings.recordingMaxAgeDays = value
    }
    NumberPicker {
        objectName: "maxSize"
        placeholderText: qsTr("Storage limit")
        values: section.sizes
        stored: settings.recordingMaxSize
        words: section.page.sizeLabel
        onChosen: value => settings.recordingMaxSize = value
    }
    NumberPicker {
        objectName: "stemAge"
        visible: settings.recordingKeepStems
        placeholderText: qsTr("Per-person files")
        values: section.stemAges
        stored: settings.recordingStemDays
        words: section.page.keepForLabel
        onChosen: value => settings.recordingStemDays = value
    }
    NumberPicker {
        objectName: "floor"
        placeholderText: qsTr("Disk space threshold")
        values: section.floors
        stored: settings.recordingFreeSpaceFloor
        words: section.page.sizeLabel
        onChosen: value => settings.recordingFreeSpaceFloor = value
    }
    Small { text: qsTr("A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.") }
    Item {
        Layout.fillHeight: true
    }

    // The file is chosen in the platform's dialog and never typed.
    FileChooser {
        id: announcementDialog
        objectName: "announcementDialog"
        title: qsTr("Choose the announcement")
        fileMode: FileChooser.OpenFile
        nameFilters: [qsTr("Sound files (*.wav)"), qsTr("All files (*)")]
        onAccepted: settings.chooseAnnouncementFile(selectedFile)
    }
}
