import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.impl

// A raised button with a face every renderer draws. The style draws its face through a shader effect,
// which the software renderer leaves out, leaving a highlighted button's white letters on the page;
// this face is a plain one, in the style's colours for each state.
Button {
    id: button

    // White on the dark theme's light accent is hard to read; black is what reads on it.
    contentItem: IconLabel {
        spacing: button.spacing
        mirrored: button.mirrored
        display: button.display
        text: button.text
        font: button.font
        color: !button.enabled ? button.Material.hintTextColor
                               : !button.highlighted ? button.Material.foreground
                                                     : button.Material.theme === Material.Dark ? "#de000000"
                                                                                              : "#ffffff"
    }
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: 2
        color: !button.enabled ? button.Material.buttonDisabledColor
                               : button.highlighted ? button.Material.highlightedButtonColor
                                                    : button.Material.buttonColor
        Ripple {
            clipRadius: 2
            width: parent.width
            height: parent.height
            pressed: button.pressed
            anchor: button
            active: button.enabled && (button.down || button.visualFocus || button.hovered)
            color: button.Material.rippleColor
        }
    }
}
