import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtQuick.Layouts
import Tovalin

// The strip: the bar slot's page, what each module adds to it and the button of the ways in.
RowLayout {
    id: barRow
    objectName: "barRow"
    required property var phone

    spacing: 4

    Repeater {
        model: {
            void uiRegistry.slotRevision
            return barRow.phone.isTheBar && barRow.phone.standing ? uiRegistry.itemsIn("bar").slice(0, 1) : []
        }
        delegate: SlotLoader {
            required property string modelData
            what: modelData
            page: barRow.phone
            noun: "the bar page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onLoaded: barRow.phone.barPageHeight = Qt.binding(() => item && item.stripHeight !== undefined
                                                                    ? item.stripHeight : 0)
        }
    }
    Item {
        Layout.fillWidth: true
        visible: uiRegistry.slotRevision >= 0 && uiRegistry.itemsIn("bar").length === 0
    }
    Repeater {
        model: {
            void uiRegistry.slotRevision
            return barRow.phone.isTheBar && barRow.phone.standing ? uiRegistry.itemsIn("bar-extras") : []
        }
        delegate: SlotLoader {
            required property string modelData
            what: modelData
            page: barRow.phone
            noun: "the bar extra"
            Layout.fillHeight: true
        }
    }
    ToolButton {
        id: barMenuButton
        objectName: "barMenuButton"
        Layout.preferredWidth: 34
        Layout.preferredHeight: 34
        Layout.alignment: Qt.AlignVCenter
        padding: 0
        display: AbstractButton.IconOnly
        icon.source: settings.glyphSet + "/more-vertical.svg"
        icon.width: 20
        icon.height: 20
        text: qsTr("Windows")
        Accessible.name: text
        onClicked: barRow.phone.showTheWaysIn(barMenuButton)
        WaitingDot {
            shown: barRow.phone.waysInMarked
        }
    }
}
