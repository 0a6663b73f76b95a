import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The five telephone actions on key chords. A chord is pressed, not typed: the button listens for it,
// and while it listens every shortcut of the phone is silenced so the chord can reach it.
ColumnLayout {
    id: shortcuts
    objectName: "shortcutsPage"

    required property var page

    spacing: 12

    // The blocks are made again only when the list really changed: starting to listen announces an
    // equal list, and a rebuild then would destroy the listening button.
    property var shown: settings.hotkeys
    Connections {
        target: settings
        function onHotkeysChanged() {
            const now = settings.hotkeys
            if (JSON.stringify(now) !== JSON.stringify(shortcuts.shown))
                shortcuts.shown = now
        }
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Keyboard shortcuts")
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.bold: true
    }

    Repeater {
        model: shortcuts.shown
        delegate: ColumnLayout {
            id: block
            required property var modelData
            readonly property int action: modelData.action
            readonly property bool hasChord: modelData.sequence !== ""
            objectName: "hotkey-" + action
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: shortcuts.page.actionLabel(block.action)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                // Highlighted while it listens, on a face the software renderer draws too.
                RaisedButton {
                    id: chord
                    objectName: "chord"
                    property bool waiting: false
                    property int refusal: SettingsViewModel.None
                    Layout.minimumWidth: 150
                    // A chord is shown in the platform's own spelling, not in capitals.
                    font.capitalization: Font.MixedCase
                    focusPolicy: Qt.StrongFocus
                    highlighted: waiting
                    text: waiting ? qsTr("Press a key…")
                                  : block.hasChord ? settings.shownSequence(block.modelData.sequence)
                                                   : qsTr("Not set")

                    onWaitingChanged: settings.capturingKeys = waiting
                    Component.onDestruction: {
                        if (waiting)
                            settings.capturingKeys = false
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            waiting = false
                    }
                    onClicked: {
                        refusal = SettingsViewModel.None
                        if (waiting) {
                            waiting = false
                            settings.bindHotkey(block.action, "")
                        } else {
                            waiting = true
                            forceActiveFocus()
                        }
                    }
                    // While it listens, every key is the chord's, shortcuts of the window included.
                    Keys.onShortcutOverride: event => event.accepted = waiting
                    Keys.onPressed: event => {
                        if (!waiting)
                            return
                        event.accepted = true
                        if (event.key === Qt.Key_Escape) {
                            waiting = false
                            settings.bindHotkey(block.action, "")
                            return
                        }
                        const pressed = settings.sequenceFor(event.key, event.modifiers)
                        if (pressed === "")
                            return
                        const problem = settings.checkSequence(pressed)
                        if (problem !== SettingsViewModel.None) {
                            refusal = problem
                            return
                        }
                        refusal = SettingsViewModel.None
                        waiting = false
                        settings.bindHotkey(block.action, pressed)
                    }
                }
                CheckBox {
                    objectName: "everywhere"
                    text: qsTr("Everywhere")
                    checked: block.modelData.global
                    enabled: block.hasChord
                    onToggled: settings.setHotkeyGlobal(block.action, checked)
                }
                Item { Layout.fillWidth: true }
            }
            Label {
                objectName: "refusal"
                visible: chord.refusal !== SettingsViewModel.None
                Layout.fillWidth: true
                text: shortcuts.page.keyProblemText(chord.refusal)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Ink.bad(block.Material.theme)
            }
            Label {
                objectName: "clash"
                visible: block.modelData.clashing
                Layout.fillWidth: true
                text: qsTr("Another shortcut is on this combination.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Ink.warn(block.Material.theme)
            }
            Label {
                objectName: "grab"
                visible: block.modelData.global && block.modelData.grab !== SettingsViewModel.Working
                Layout.fillWidth: true
                text: shortcuts.page.grabText(block.modelData.grab)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Ink.warn(block.Material.theme)
            }
        }
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }
    Button {
        objectName: "restoreHotkeys"
        Layout.fillWidth: true
        flat: true
        text: qsTr("Restore defaults")
        onClicked: settings.resetHotkeys()
    }
    Item { Layout.fillHeight: true }
}
