import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The sound devices, the ring and the volumes. A device is chosen by its name and driver, never by its
// place in a list; a picker shows a choice at once and follows the view model again at its next answer,
// so a choice that did not hold is corrected.
ColumnLayout {
    id: section
    objectName: "audioSection"

    required property var page
    // The level meter holds a sound device open, so it runs only while somebody looks at it.
    readonly property bool watching: page.visible && page.onScreen === true && page.section === "audio"
    readonly property alias ringtoneDialog: ringtoneDialog

    spacing: 12

    onWatchingChanged: settings.watchMicrophone(watching)
    Component.onCompleted: {
        if (watching)
            settings.watchMicrophone(true)
    }
    Component.onDestruction: settings.watchMicrophone(false)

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
    component Warning: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        color: Ink.warn(section.Material.theme)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    // A picker over one of the view model's lists, in the settings window's words for its entries.
    component ListPicker: PickerBox {
        id: picker

        required property var entries
        required property int chosen
        property var words: entry => ""
        // Whether opening the list asks the system for its devices again.
        property bool refreshes: true

        Layout.fillWidth: true
        model: entries
        currentIndex: chosen
        displayText: words(entries[currentIndex])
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

        Connections {
            target: picker.popup
            function onAboutToShow() {
                // A device may have been plugged in since the list was read.
                if (picker.refreshes)
                    settings.refreshDevices()
            }
        }
        Connections {
            target: settings
            function onAudioChanged() { picker.currentIndex = Qt.binding(() => picker.chosen) }
        }
    }

    // A button whose tip also shows while it is disabled, to say why it is.
    component Tipped: Item {
        id: tipped
        required property string tip
        property bool tipWanted: true
        default property alias button: holder.data
        readonly property alias hint: hint
        implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
        implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
        Layout.alignment: Qt.AlignVCenter

        Item {
            id: holder
            anchors.fill: parent
        }
        HoverHandler { id: hover }
        Hint {
            id: hint
            owner: tipped
            visible: hover.hovered && tipped.tipWanted
            text: tipped.tip
        }
    }

    Warning {
        objectName: "soundless"
        visible: settings.soundless
        text: qsTr("No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.")
    }
    Heading { text: qsTr("Microphone") }
    ListPicker {
        objectName: "microphonePicker"
        entries: settings.microphones
        chosen: settings.microphoneIndex
        words: entry => section.page.deviceLabel(entry)
        onActivated: index => settings.chooseMicrophone(index)
    }
    Warning {
        objectName: "microphoneMissing"
        visible: settings.microphoneMissing
        text: qsTr("Your system's microphone is in use until this one is plugged back in.")
    }
    ProgressBar {
        objectName: "microphoneLevel"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: settings.microphoneLevel
    }
    Small { text: qsTr("Say something — this moves when the microphone hears you.") }
    VolumeRow {
        objectName: "microphoneVolume"
        label: qsTr("Volume")
        percent: settings.microphoneVolume
        onMoved: percent => settings.microphoneVolume = percent
    }

    Heading { text: qsTr("Speakers") }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        ListPicker {
            objectName: "speakerPicker"
            entries: settings.speakers
            chosen: settings.speakerIndex
            words: entry => section.page.deviceLabel(entry)
            onActivated: index => settings.chooseSpeakers(index)
        }
        Tipped {
            objectName: "testSpeakersTip"
            tip: qsTr("Not while a call is up")
            tipWanted: !settings.canTest
            Button {
                objectName: "testSpeakers"
                text: qsTr("Test")
                enabled: settings.canTest
                onClicked: settings.testSpeakers()
            }
        }
    }
    Warning {
        objectName: "speakersMissing"
        visible: settings.speakersMissing
        text: qsTr("Your system's speakers are in use until these are plugged back in")
    }
    VolumeRow {
        objectName: "speakerVolume"
        label: qsTr("Volume")
        percent: settings.speakerVolume
        onMoved: percent => settings.speakerVolume = percent
    }

    Heading { text: qsTr("Ringtone") }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        ListPicker {
            objectName: "ringtonePicker"
            refreshes: false
            entries: settings.ringtones
            chosen: settings.ringtoneIndex
            words: entry => section.page.ringtoneLabel(entry)
            onActivated: index => settings.chooseRingtone(index)
        }
        // Beside the list, because opening a dialog is not choosing an entry.
        Button {
            id: ownSound
            objectName: "ownRingtone"
            flat: true
            implicitWidth: implicitHeight
            Layout.alignment: Qt.AlignVCenter
            Accessible.name: qsTr("Ring with a sound of your own")
            onClicked: ringtoneDialog.open()
            contentItem: Item {
                Glyph {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    source: section.page.glyphs + "/folder-open.svg"
                    color: ownSound.Material.foreground
                }
            }
            Hint {
                owner: ownSound
                visible: ownSound.hovered
                text: qsTr("Ring with a sound of your own")
            }
        }
        Tipped {
            objectName: "testRingerTip"
            tip: qsTr("Not while a call is up")
            tipWanted: !settings.canTest && !settings.ringPlaying
            Button {
                objectName: "testRinger"
                text: settings.ringPlaying ? qsTr("Stop") : qsTr("Test")
                enabled: settings.canTest || settings.ringPlaying
                onClicked: {
                    if (settings.ringPlaying)
                        settings.stopTest()
                    else
                        settings.testRinger()
                }
            }
        }
    }
    Warning {
        objectName: "ringtoneProblem"
        visible: settings.ringtoneProblem !== SettingsViewModel.Playable
        text: visible ? section.page.ringtoneTrouble(settings.ringtoneProblem, settings.ringtoneProblemFile) : ""
    }
    FileChooser {
        id: ringtoneDialog
        objectName: "ringtoneDialog"
        title: qsTr("Choose a ringtone")
        // Names are matched case by case here, and a WAV from another system is often upper case.
        nameFilters: [qsTr("Sound files (*.wav *.WAV)"), qsTr("All files (*)")]
        onAccepted: settings.chooseRingtoneFile(selectedFile)
    }
    // Left alone, the ring follows the conversation.
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        ListPicker {
            objectName: "ringerPicker"
            entries: settings.ringers
            chosen: settings.ringerIndex
            words: entry => section.page.deviceLabel(entry, qsTr("Same as the speakers"))
            onActivated: index => settings.chooseRinger(index)
        }
    }
    Warning {
        objectName: "ringerMissing"
        visible: settings.ringerMissing
        text: qsTr("The ring goes to your speakers until this device is plugged back in.")
    }
    VolumeRow {
        objectName: "ringVolume"
        label: qsTr("Volume")
        percent: settings.ringVolume
        onMoved: percent => settings.ringVolume = percent
    }

    Heading { text: qsTr("Other sounds") }
    VolumeRow {
        objectName: "noticeVolume"
        label: qsTr("Volume")
        percent: settings.noticeVolume
        onMoved: percent => settings.noticeVolume = percent
    }
    Small { text: qsTr("The tones for a busy number, a call that has ended, and a call answered for you.") }

    Small { text: qsTr("Changing any of these takes effect straight away, in a call as well as out of one.") }

    Item { Layout.fillHeight: true }

    Tipped {
        Layout.fillWidth: true
        tip: qsTr("Back to the system's own devices, the ringtone the phone came with, and the volumes it started at")
        Button {
            objectName: "restoreAudio"
            width: parent.width
            flat: true
            text: qsTr("Restore defaults")
            enabled: !settings.audioIsDefault
            onClicked: settings.resetAudio()
        }
    }
}
