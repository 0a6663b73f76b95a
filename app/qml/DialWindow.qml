import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// A number and a key to ring it: the way to place a call with no phone on the screen. Its field is
// the phone's own dial text. A number handed over by a link elsewhere is never rung unseen: it stands
// in the field for three seconds, counted down, with Cancel, before it is dialled.
ApplicationWindow {
    id: window

    required property var phone
    readonly property alias field: field
    readonly property alias callKey: callKey
    readonly property alias cancelKey: cancelKey
    // Seconds left before a handed-over number is dialled; 0 when nothing is counted down.
    property int secondsLeft: 0
    readonly property int countFrom: 3

    title: phone.title
    width: 340
    height: 132
    minimumWidth: 300
    minimumHeight: 132
    maximumHeight: 132
    flags: Qt.Dialog | Qt.WindowStaysOnTopHint
    modality: Qt.NonModal
    Material.theme: phone.darkWanted ? Material.Dark : Material.Light
    Material.accent: phone.Material.accent
    Material.background: phone.darkWanted ? "#1c1b1f" : "#fffbfe"

    function ask() {
        if (!visible) {
            const screen = typeof phone.screenForOurWindows === "function" ? phone.screenForOurWindows() : window.screen
            if (screen) {
                // Halves upwards, as Math.round does.
                x = Math.round(screen.virtualX + (screen.width - width) / 2)
                y = Math.round(screen.virtualY + (screen.height - height) / 3)
            }
            show()
        }
        raise()
        requestActivate()
        field.forceActiveFocus()
    }

    // A number a link brought: shown, then dialled when the count runs out unless Cancel, an edit or
    // the window's going away stops it. A link that gives nothing to dial only shows the window.
    function ringAfterCountdown(link) {
        const target = calls.linkTarget(link)
        ask()
        if (target === "")
            return
        calls.dialText = target
        secondsLeft = countFrom
        countdown.restart()
    }

    function stopCountdown() {
        countdown.stop()
        secondsLeft = 0
    }

    function placeIt() {
        stopCountdown()
        if (!calls.canDial)
            return
        calls.dial()
        hide()
    }

    onClosing: close => {
        if (!phone.quitting) {
            close.accepted = false
            hide()
        }
    }
    onVisibleChanged: if (!visible) stopCountdown()

    // Escape puts it away as it does a dialog; what was typed stays in the phone's number.
    Shortcut {
        sequence: "Escape"
        onActivated: window.hide()
    }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            window.secondsLeft -= 1
            if (window.secondsLeft <= 0)
                window.placeIt()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DialField {
                id: field
                objectName: "dialWindowField"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: 40
                cleaner: calls
                placeholderText: qsTr("Number")
                onDialEdited: dialled => {
                    window.stopCountdown()
                    calls.dialText = dialled
                }
                Keys.onReturnPressed: window.placeIt()
                Keys.onEnterPressed: window.placeIt()

                // A binding the field's own writes do not end.
                Binding on text {
                    value: calls.dialText
                    restoreMode: Binding.RestoreNone
                }
            }

            Button {
                id: callKey
                objectName: "dialWindowCallKey"
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 40
                implicitHeight: 40
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                leftInset: 0
                rightInset: 0
                topInset: 0
                bottomInset: 0
                enabled: calls.canDial && accounts.connected
                focusPolicy: Qt.NoFocus
                text: qsTr("Call")
                Accessible.name: text
                background: Rectangle {
                    radius: height / 2
                    color: !callKey.enabled ? Qt.alpha(callKey.Material.foreground, 0.12)
                           : callKey.down ? Qt.darker(Mark.good, 1.35) : Mark.good
                }
                contentItem: Item {
                    Glyph {
                        readonly property int side: 2 * Math.round(callKey.height * 0.29)
                        anchors.centerIn: parent
                        width: side
                        height: side
                        source: settings.glyphSet + "/call.svg"
                        color: callKey.enabled ? "white" : Qt.alpha(callKey.Material.foreground, 0.4)
                    }
                }
                onClicked: window.placeIt()
            }
        }

        Label {
            objectName: "dialWindowWords"
            Layout.fillWidth: true
            visible: window.secondsLeft === 0
            // Where the arrangement puts a call: a banner and the tray only when there is no phone window.
            text: window.phone.hasNoWindow ? qsTr("The call is answered from the banner and controlled from the tray.")
                  : window.phone.isTheBar ? qsTr("The call is answered and controlled on the strip along the screen's edge.")
                  : qsTr("The call is answered and controlled in the phone's window.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }

        RowLayout {
            Layout.fillWidth: true
            visible: window.secondsLeft > 0
            spacing: 8
            Label {
                objectName: "countdownWords"
                Layout.fillWidth: true
                text: qsTr("Calling in %n s…", "", window.secondsLeft)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Button {
                id: cancelKey
                objectName: "countdownCancel"
                text: qsTr("Cancel")
                flat: true
                focusPolicy: Qt.NoFocus
                onClicked: window.stopCountdown()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
