import QtQuick
import Tovalin

// The ways into the other windows as one menu, opened under a button of the page, the footer or the
// strip: the row's acts that are offered, in the row's order.
Item {
    id: waysIn

    // The row under the column, whose acts the menu lists.
    required property WaysInRow row

    function showTheWaysIn(under) {
        const entries = []
        for (const act of waysIn.row.acts()) {
            if (!act || !act.text || act.offered === false)
                continue
            entries.push({ label: act.text, offered: act.enabled, button: act, picture: act.icon.source.toString(),
                           marked: act.marked === true })
        }
        waysInEntries.model = entries
        waysInMenu.present(under)
    }

    Item {
        id: waysInHost
        visible: false
    }
    RightMenu {
        id: waysInMenu
        objectName: "waysInMenu"
        host: waysInHost
        Repeater {
            id: waysInEntries
            model: []
            delegate: TextMenuItem {
                required property var modelData
                text: modelData.label
                enabled: modelData.offered
                picture: modelData.picture
                marked: modelData.marked
                onTriggered: modelData.button.clicked()
            }
        }
    }
}
