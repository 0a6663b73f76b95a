import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as Drawn

// Material's, its shadow only where shaders are drawn and a hairline edge where they are not, and a
// scrim behind it that darkens the window in either theme.
Drawn.Dialog {
    id: control

    background: PopupFace {
        popup: control
    }
    // Material's heading, wrapped rather than elided: a longer language's heading on a narrow phone
    // lost the words that say what went wrong.
    header: Drawn.Label {
        text: control.title
        visible: control.title
        wrapMode: Text.Wrap
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
    }
    // Material's box makes its standard buttons (Cancel) as Material's, which write every language's
    // words in its own capitals: they are this style's buttons.
    footer: Drawn.DialogButtonBox {
        visible: count > 0
        delegate: Button {
            flat: true
        }
    }
    T.Overlay.modal: Scrim {
        popup: control
    }
    T.Overlay.modeless: Scrim {
        popup: control
    }
}
