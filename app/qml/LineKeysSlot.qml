import QtQuick
import Tovalin

// The line keys: a strip beside the column, or a band under the page.
Row {
    id: sideSlot
    objectName: "sideSlot"
    required property var phone

    Repeater {
        model: {
            void uiRegistry.slotRevision
            return sideSlot.phone.standing ? uiRegistry.itemsIn("side") : []
        }
        delegate: SlotLoader {
            required property string modelData
            what: modelData
            page: sideSlot.phone
            noun: "the panel"
            enabled: startup.ready
            width: sideSlot.phone.keyColumns === 0 ? implicitWidth : sideSlot.width
            height: sideSlot.phone.keyColumns === 0 ? sideSlot.height : implicitHeight
        }
    }
}
