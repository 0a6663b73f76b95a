import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// How the phone looks: the arrangement of its windows, the language, the theme, the pictures and how
// a call is announced. Every choice applies at once except the arrangement, which waits for a restart
// the person asks for.
ColumnLayout {
    id: appearance
    objectName: "appearancePage"

    required property var page

    spacing: 12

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
    Heading { text: qsTr("Layout") }

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 8
        columnSpacing: 8

        Repeater {
            model: [SettingsViewModel.WorkspaceAndPhone, SettingsViewModel.Windows, SettingsViewModel.Compact,
                    SettingsViewModel.Workspace, SettingsViewModel.Bar, SettingsViewModel.NoWindow]
            delegate: AbstractButton {
                id: card
                required property var modelData
                readonly property bool picked: settings.layout === modelData
                objectName: "layout-" + modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 108
                padding: 6
                enabled: modelData !== SettingsViewModel.NoWindow || appearance.page.trayAvailable
                opacity: enabled ? 1 : 0.4
                contentItem: ColumnLayout {
                    spacing: 4
                    ShapeDrawing {
                        objectName: "layoutDrawing"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 62
                        shape: appearance.page.layoutWord(card.modelData)
                        picked: card.picked
                    }
                    Label {
                        objectName: "layoutName"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: appearance.page.layoutLabel(card.modelData)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.bold: card.picked
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignTop
                    }
                }
                background: Rectangle {
                    radius: 6
                    color: card.pressed ? Qt.alpha(card.Material.foreground, 0.12)
                                        : card.hovered ? Qt.alpha(card.Material.foreground, 0.06) : "transparent"
                    border.width: card.picked ? 1 : 0
                    border.color: card.Material.accent
                }
                onClicked: settings.chooseLayout(modelData)
            }
        }
    }
    Small {
        text: qsTr("Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.")
    }
    Button {
        objectName: "applyLayout"
        visible: settings.layoutAwaitsARestart
        enabled: !calls.busy
        Layout.fillWidth: true
        text: qsTr("Apply and restart the phone")
        onClicked: restartDialog.open()
    }
    Small {
        visible: settings.layoutAwaitsARestart && calls.busy
        text: qsTr("Not while a call is in progress.")
    }
    ConfirmDialog {
        id: restartDialog
        objectName: "restartDialog"
        home: appearance
        title: qsTr("Change the layout?")
        actionText: qsTr("Restart")
        destructive: false
        Label {
            Layout.fillWidth: true
            text: Words.filled(qsTr("The phone will close and open again in the %1 arrangement. Nothing you have set is lost."),
                               [appearance.page.layoutLabel(settings.layout)])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onAccepted: settings.applyTheLayout()
    }

    LabelledPicker {
        id: screenPicker
        objectName: "barScreen"
        visible: settings.layout === SettingsViewModel.Bar && Qt.application.screens.length > 1
        Layout.fillWidth: true
        placeholderText: qsTr("Screen")
        model: Qt.application.screens
        textRole: "name"
        currentIndex: indexNow()
        function indexNow() {
            const screens = Qt.application.screens
            for (let at = 0; at < screens.length; ++at) {
                if (screens[at].name === settings.barScreen)
                    return at
            }
            return 0
        }
        delegate: ItemDelegate {
            id: screenRow
            required property var modelData
            required property int index
            width: screenPicker.width
            highlighted: screenPicker.highlightedIndex === index
            contentItem: Label {
                text: screenRow.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        onActivated: index => settings.chooseBarScreen(Qt.application.screens[index].name)
        Connections {
            target: settings
            function onAppearanceChanged() { screenPicker.currentIndex = Qt.binding(() => screenPicker.indexNow()) }
        }
    }
    Small {
        visible: screenPicker.visible
        text: qsTr("The strip stands along the top of this display.")
    }

    LabelledPicker {
        id: languagePicker
        objectName: "language"
        readonly property var entries: [{ code: "", name: "" }].concat(settings.languages)
        Layout.fillWidth: true
        placeholderText: qsTr("Language")
        model: entries
        currentIndex: appearance.page.indexOfLanguage(entries, settings.language)
        displayText: appearance.page.languageLabel(entries[currentIndex])
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            width: languagePicker.width
            highlighted: languagePicker.highlightedIndex === index
            contentItem: Label {
                text: appearance.page.languageLabel(modelData)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        onActivated: index => settings.chooseLanguage(entries[index].code)
        Connections {
            target: settings
            function onAppearanceChanged() {
                languagePicker.currentIndex = Qt.binding(
                    () => appearance.page.indexOfLanguage(languagePicker.entries, settings.language))
            }
        }
    }
    Small {
        text: qsTr("The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.")
    }

    ValuePicker {
        follows: settings
        objectName: "theme"
        placeholderText: qsTr("Theme")
        values: [SettingsViewModel.Default, SettingsViewModel.Light, SettingsViewModel.Dark]
        current: settings.theme
        words: value => appearance.page.themeLabel(value)
        onChosen: value => settings.chooseTheme(value)
    }
    Small { text: qsTr("Both take effect at once, in a call as well as out of one.") }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Icons")
    }
    ValuePicker {
        follows: settings
        objectName: "glyphs"
        placeholderText: qsTr("Weight")
        values: [SettingsViewModel.Solid, SettingsViewModel.Outline]
        current: settings.glyphs
        words: value => appearance.page.glyphsLabel(value)
        onChosen: value => settings.chooseGlyphs(value)
    }
    ValuePicker {
        follows: settings
        objectName: "iconScale"
        placeholderText: qsTr("Size")
        values: [SettingsViewModel.Normal, SettingsViewModel.Large]
        current: settings.iconScale
        words: value => appearance.page.iconScaleLabel(value)
        onChosen: value => settings.chooseIconScale(value)
    }
    Small {
        text: qsTr("The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.")
    }

    ValuePicker {
        follows: settings
        objectName: "sketch"
        Layout.topMargin: 8
        placeholderText: qsTr("Call card")
        values: [SettingsViewModel.Nothing, SettingsViewModel.Uprights, SettingsViewModel.Levels,
                 SettingsViewModel.Histogram, SettingsViewModel.Wave, SettingsViewModel.Spectrum,
                 SettingsViewModel.Aurora, SettingsViewModel.Halo]
        current: settings.sketch
        words: value => appearance.page.sketchLabel(value)
        onChosen: value => settings.chooseSketch(value)
    }
    Small { text: qsTr("The card can show what it is hearing, in both directions.") }

    ValuePicker {
        follows: settings
        objectName: "incomingNotice"
        Layout.topMargin: 8
        placeholderText: qsTr("Incoming calls")
        values: [SettingsViewModel.Banner, SettingsViewModel.Raise, SettingsViewModel.Silent]
        current: settings.callNotice
        words: value => appearance.page.callNoticeLabel(value)
        onChosen: value => settings.chooseCallNotice(value)
    }
    Small {
        text: qsTr("Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.")
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("After a call")
    }
    Slider {
        id: endedSlider
        objectName: "endedCallSeconds"
        Layout.fillWidth: true
        from: 0
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: settings.endedCallSeconds
        onPressedChanged: {
            if (!pressed)
                settings.chooseEndedCallSeconds(Math.round(value))
        }
        Connections {
            target: settings
            function onAppearanceChanged() { endedSlider.value = Qt.binding(() => settings.endedCallSeconds) }
        }
    }
    Small {
        objectName: "endedCallSentence"
        text: settings.endedCallSeconds === 0
              ? qsTr("A finished call disappears at once and the keypad comes straight back.")
              : qsTr("A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.",
                     "", settings.endedCallSeconds)
    }
    Item { Layout.fillHeight: true }
}
