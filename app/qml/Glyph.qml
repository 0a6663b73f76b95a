import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Controls.impl

// A drawing of the chosen set in one colour, rendered at the size it is shown at.
IconImage {
    color: Material.foreground
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
}
