import QtQuick
import QtQuick.Controls.Material as Drawn

// Material's, its shadow only where shaders are drawn and a hairline edge where they are not.
Drawn.Popup {
    id: control

    background: PopupFace {
        popup: control
    }
}
