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
// hold it whole (the 54-pixel strip, a long language in the compact phone), it stands in a small
// window of its own in the middle of the screen. Users write their work in onAccepted and open it
// with open().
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
    // Where it stands is settled as it is asked, from its height laid out at the width it would have
    // over its window, and held while it is open: its height inside and its width apart follow from
    // the choice, so a choice that followed them would turn back and forth.
    property bool inAStrip: false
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

    // The height it takes once shown. A closed popup's layouts are not polished (they have no window),
    // so they are laid out here, the innermost first, until they hold still; and its heading and
    // buttons, not visible while it is closed, are left out of its implicit height then.
    function laidOut() {
        const polish = item => {
            if (!item)
                return
            const children = item.children
            for (let at = 0; at < children.length; ++at)
                polish(children[at])
            item.ensurePolished()
        }
        const part = item => item ? item.implicitHeight + spacing : 0
        const whole = () => Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding
                                     + (title !== "" ? part(header) : 0) + (footer && footer.count > 0 ? part(footer) : 0))
        let before = -1
        for (let round = 0; round < 4 && before !== whole(); ++round) {
            before = whole()
            polish(header)
            polish(contentItem)
            polish(footer)
        }
        return whole()
    }

    // Asked of the window it would stand over: whole there, or in a window of its own, chosen before
    // the popup takes a window (it keeps the one it opened in). Every open() of a question comes here.
    function open() {
        if (visible)
            return
        inAStrip = false
        inAStrip = hostWindow !== null && hostWindow.height < laidOut() + 48
        if (inAStrip) {
            if (!away)
                away = awayWindow.createObject(dialog)
            laidOut()
        }
        visible = true
    }

    // Placed by assignment before it shows and whenever its size changes: centred on the host's screen.
    // The window takes the height the dialog takes shown, since a popup is cut to its window: read off
    // the closed popup, its implicit height lacked its heading and buttons, and the window mapped short.
    function standApart() {
        if (!inAStrip || !away)
            return
        const on = hostWindow.screen
        x = 0
        y = 0
        away.width = Math.ceil(width)
        away.height = Math.ceil(laidOut())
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
    onAboutToShow: {
        standApart()
        if (inAStrip && away)
            away.show()
    }
    onClosed: if (away) away.hide()
    onWidthChanged: if (visible) Qt.callLater(standApart)
    onImplicitHeightChanged: if (visible) Qt.callLater(standApart)
}
