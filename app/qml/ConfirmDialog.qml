import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The one shape of a question: what is written inside stands above a named affirmative as wide as
// the dialog (red when it destroys what cannot be got back), and Cancel comes from the standard
// buttons alone. It is centred on the window it is asked from; where that window is too short to
// hold it (the 54-pixel strip), it stands in a small window of its own in the middle of the screen.
// Users write their work in onAccepted and open it with open().
Dialog {
    id: dialog

    required property string actionText
    property bool destructive: true
    property bool actionEnabled: true
    default property alias body: question.data
    readonly property alias affirmative: affirmative

    // The item the dialog was declared in, kept once: the dialog's own parent moves into the window
    // of its own while it stands in a strip.
    property Item home: null
    readonly property var hostWindow: home ? home.Window.window : null
    readonly property bool inAStrip: hostWindow !== null && hostWindow.height < implicitHeight + 48
    property Window away: null

    width: Math.min(380, (inAStrip || !hostWindow ? 428 : hostWindow.width) - 48)
    anchors.centerIn: inAStrip ? undefined : Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.Cancel
    // The two buttons one under the other are one group: the dialog's own bottom air would part them.
    bottomPadding: 0
    // Drawn here: the style's raised background is a layer the software renderer drops.
    background: Rectangle {
        radius: 4
        color: dialog.Material.dialogColor
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        ColumnLayout {
            id: question
            Layout.fillWidth: true
            spacing: 12
        }
        Button {
            id: affirmative
            objectName: "affirmative"
            Layout.fillWidth: true
            highlighted: true
            enabled: dialog.actionEnabled
            text: dialog.actionText
            readonly property color face: dialog.destructive ? Mark.bad : dialog.Material.accent
            // Drawn here: the style's raised background is a layer the software renderer drops.
            background: Rectangle {
                implicitHeight: 48
                y: 6
                height: parent.height - 12
                radius: 4
                color: !affirmative.enabled ? Qt.alpha(affirmative.Material.foreground, 0.12)
                       : affirmative.down ? Qt.darker(affirmative.face, 1.2) : affirmative.face
            }
            onClicked: dialog.accept()
        }
    }

    property Component awayWindow: Component {
        Window {
            flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
            modality: Qt.NonModal
            transientParent: dialog.hostWindow
            color: dialog.Material.dialogColor
            Material.theme: dialog.hostWindow ? dialog.hostWindow.Material.theme : Material.Light
            Material.accent: Material.Teal
        }
    }

    // Placed by assignment before it shows and whenever its size changes: centred on the host's screen.
    // The window takes the dialog's own wish for a height, since a popup is cut to its window.
    function standApart() {
        if (!inAStrip || !away)
            return
        const on = hostWindow.screen
        x = 0
        y = 0
        away.width = Math.ceil(width)
        away.height = Math.ceil(implicitHeight)
        if (on) {
            away.x = Math.round(on.virtualX + (on.width - away.width) / 2)
            away.y = Math.round(on.virtualY + (on.height - away.height) / 2)
        }
    }

    Component.onCompleted: {
        home = parent
        // Titles may carry outside words (a contact's or an application's name): shown as typed.
        if (header && header.textFormat !== undefined)
            header.textFormat = Text.PlainText
        parent = Qt.binding(() => inAStrip && away ? away.contentItem : home)
        // Qt writes a standard button's word only when it makes the button; a binding follows a
        // change of language.
        const cancel = standardButton(Dialog.Cancel)
        if (cancel)
            cancel.text = Qt.binding(() => qsTranslate("QPlatformTheme", "Cancel"))
    }
    onInAStripChanged: if (inAStrip && !away) away = awayWindow.createObject(dialog)
    onAboutToShow: {
        if (inAStrip && !away)
            away = awayWindow.createObject(dialog)
        standApart()
        if (inAStrip && away)
            away.show()
    }
    onClosed: if (away) away.hide()
    onWidthChanged: if (visible) Qt.callLater(standApart)
    onImplicitHeightChanged: if (visible) Qt.callLater(standApart)
}
