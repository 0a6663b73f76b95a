import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// The phone's own page: the first of the primary slot, which the registry keeps by rank, standing in
// the column between the band across the top and the footer; or, where no module draws one, a word
// that says so. The page's own wants (its least height, its extra height, whether it holds the ways
// in) are handed to the frame.
Item {
    id: holder

    required property var phone
    // Where the column's page begins and where the row under it stands.
    required property real pageTop
    required property real footerY

    Repeater {
        id: primarySlot
        model: {
            void uiRegistry.slotRevision
            return holder.phone.standing ? uiRegistry.itemsIn("primary").slice(0, 1) : []
        }
        delegate: SlotLoader {
            id: primaryPage
            required property string modelData
            objectName: "primaryPage"
            what: modelData
            page: holder.phone
            noun: "the primary page"
            visible: !holder.phone.isTheBar
            x: 0
            y: holder.pageTop
            width: holder.phone.columnWidth
            height: Math.max(0, holder.footerY - 6 - y)
            onLoaded: {
                holder.phone.primaryExtra = Qt.binding(() => primaryPage.item && primaryPage.item.extraHeight !== undefined
                                                             ? primaryPage.item.extraHeight : 0)
                holder.phone.pageHoldsTheMenu = Qt.binding(() => primaryPage.item !== null
                                                                 && primaryPage.item.holdsTheWaysIn === true)
                holder.phone.primaryLeast = Qt.binding(() => primaryPage.item && primaryPage.item.leastHeight !== undefined
                                                             ? primaryPage.item.leastHeight : shape.leastHeight)
            }
        }
    }

    ColumnLayout {
        id: nothingHere
        objectName: "nothingHere"
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16
        visible: {
            void uiRegistry.slotRevision
            return !holder.phone.isTheBar && uiRegistry.itemsIn("primary").length === 0
        }

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            opacity: 0.75
            text: qsTr("There is no dialler in this window. The module that draws one is turned off.")
        }
    }
}
