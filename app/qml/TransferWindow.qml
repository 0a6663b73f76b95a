import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The transfer column in a small window of its own, for the arrangements whose phone has no room for
// a dialog. It blocks no other window, so a call that rings meanwhile can still be answered from its
// banner; once the phone has moved on from the call (it ended, or another call was taken up) the
// window goes without giving anything back.
ApplicationWindow {
    id: window

    required property var phone
    readonly property alias body: body
    readonly property string who: {
        for (const row of calls.callList) {
            if (row.callId === body.callId)
                return row.who
        }
        return ""
    }

    title: qsTr("Transfer %1").arg(who)
    flags: Qt.Dialog | Qt.WindowStaysOnTopHint
    modality: Qt.NonModal
    width: 360
    minimumWidth: 320
    // As tall as its column. Bound to the window's own height, the limits would follow what the
    // window manager reports and hold the window at the height it had.
    readonly property int tall: Math.ceil(body.implicitHeight) + 24
    onTallChanged: desktop.holdHeight(window, tall)
    Component.onCompleted: desktop.holdHeight(window, tall)
    Material.theme: phone.darkWanted ? Material.Dark : Material.Light
    Material.accent: phone.Material.accent
    Material.background: phone.darkWanted ? "#1c1b1f" : "#fffbfe"

    // Shown empty with the caret in the field, placed once on opening, and the call parked.
    function ask() {
        body.begin(calls.currentCallId)
        if (!visible) {
            const screen = typeof phone.screenForOurWindows === "function" ? phone.screenForOurWindows() : window.screen
            if (screen) {
                x = Math.round(screen.virtualX + (screen.width - width) / 2)
                y = Math.round(screen.virtualY + (screen.height - height) / 3)
            }
            show()
        }
        raise()
        requestActivate()
        body.takeTheKeyboard()
        calls.beginTransferOf(body.callId)
    }

    // Put away by the person: the call comes back as it was unless something was asked for.
    function away() {
        if (!body.arranged)
            calls.cancelTransferOf(body.callId)
        hide()
    }

    onClosing: close => {
        if (!phone.quitting) {
            close.accepted = false
            away()
        }
    }

    Connections {
        target: calls
        function onCallChanged() {
            if (window.visible && calls.transferMovedOn(body.callId))
                window.hide()
        }
    }

    TransferBody {
        id: body
        anchors.fill: parent
        anchors.margins: 12
        page: window.phone
        onFinished: window.away()
    }
}
