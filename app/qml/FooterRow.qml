import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// Under the page: what the footer slot holds, and the button of the ways in where the page has none.
RowLayout {
    id: footerRow
    objectName: "footerRow"
    required property var phone

    spacing: 4

    ColumnLayout {
        id: footerItems
        Layout.fillWidth: true
        spacing: 0
        enabled: startup.ready

        Repeater {
            model: {
                void uiRegistry.slotRevision
                return footerRow.phone.standing ? uiRegistry.itemsIn("footer") : []
            }
            delegate: SlotLoader {
                id: footerItem
                required property string modelData
                what: modelData
                page: footerRow.phone
                noun: "the footer item"
                Layout.fillWidth: true
                visible: item !== null && item.offered === true // qmllint disable type
            }
        }
    }

    ToolButton {
        id: waysInHere
        objectName: "waysInHere"
        visible: footerRow.phone.waysInAsMenu && !footerRow.phone.pageHoldsTheMenu
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 28
        implicitHeight: 28
        padding: 0
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        hoverEnabled: true
        display: AbstractButton.IconOnly
        icon.source: settings.glyphSet + "/more-vertical.svg"
        icon.width: 18
        icon.height: 18
        text: qsTr("More")
        Accessible.name: text
        onClicked: footerRow.phone.showTheWaysIn(waysInHere)
        background: Rectangle {
            radius: height / 2
            color: waysInHere.pressed ? Qt.alpha(waysInHere.Material.foreground, 0.16)
                   : waysInHere.hovered ? Qt.alpha(waysInHere.Material.foreground, 0.08) : "transparent"
        }
        WaitingDot {
            shown: footerRow.phone.waysInMarked
        }
    }
}
