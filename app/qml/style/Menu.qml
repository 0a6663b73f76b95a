import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material as Drawn

// Material's, its shadow only where shaders are drawn and a hairline edge where they are not. Its
// list scrolls whenever the entries are taller than the menu: Material's scrolls only once they are
// taller than the whole window, so a menu held shorter than its entries could not be scrolled.
Drawn.Menu {
    id: control

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        currentIndex: control.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: PopupFace {
        popup: control
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        radius: 3
    }
}
