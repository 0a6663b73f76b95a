import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Controls.impl

// A raised button whose letters read on a highlighted face in both themes.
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
}
