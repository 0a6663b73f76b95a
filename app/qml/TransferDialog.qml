import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The transfer column as a dialog inside the phone's window, in the arrangements whose window has room
// for one. The call is parked once the dialog is up and given back when it closes with nothing asked
// for; once the phone has moved on from the call the dialog closes and gives nothing back.
Dialog {
    id: dialog

    required property var page
    readonly property alias body: transferShell
    // Set when the dialog closes because its call moved on: there is nothing to give back then.
    property bool movedOn: false
    readonly property string who: {
        for (const row of calls.callList) {
            if (row.callId === transferShell.callId)
                return row.who
        }
        return ""
    }

    width: Math.min(page.width - 48, 360)
    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: qsTr("Transfer %1").arg(who)
    // Drawn here: the style's raised background is a layer the software renderer drops.
    background: Rectangle {
        radius: 4
        color: dialog.Material.dialogColor
    }

    // The shell's own title: Material's would take a third of a narrow phone and cannot be resized.
    header: Label {
        visible: dialog.title !== ""
        text: dialog.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        topPadding: dialog.page.dialogPad
        leftPadding: dialog.page.dialogPad
        rightPadding: dialog.page.dialogPad
        bottomPadding: 0
        font.pixelSize: dialog.page.dialogTitleSize
    }

    TransferBody {
        id: transferShell
        anchors.fill: parent
        page: dialog.page
        onFinished: dialog.close()
    }

    onAboutToShow: {
        movedOn = false
        transferShell.begin(calls.currentCallId)
    }
    onOpened: {
        calls.beginTransferOf(transferShell.callId)
        transferShell.takeTheKeyboard()
    }
    onClosed: {
        if (!transferShell.arranged && !movedOn)
            calls.cancelTransferOf(transferShell.callId)
    }

    Connections {
        target: calls
        function onCallChanged() {
            if (dialog.opened && calls.transferMovedOn(transferShell.callId)) {
                dialog.movedOn = true
                dialog.close()
            }
        }
    }
}
