import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as Drawn

// Material's, its shadow only where shaders are drawn and a hairline edge where they are not, and a
// scrim behind it that darkens the window in either theme.
Drawn.Popup {
    id: control

    background: PopupFace {
        popup: control
    }
    T.Overlay.modal: Scrim {
        popup: control
    }
    T.Overlay.modeless: Scrim {
        popup: control
    }
}
