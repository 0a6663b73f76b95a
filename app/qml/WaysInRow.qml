import QtQuick
import Tovalin

// The ways into the other windows as a row that wraps under the column: what the toolbar slot holds
// and the settings.
Item {
    id: toolbarRow
    objectName: "toolbarRow"
    required property var phone

    readonly property int rowHeight: 34
    readonly property int rowSpacing: 4
    readonly property int actSpacing: 4
    property var places: []
    property int rows: 0
    readonly property int contributed: toolbarActs.count
    enabled: startup.ready
    height: rows * rowHeight + Math.max(0, rows - 1) * rowSpacing

    function measure() {
        if (width <= 0) {
            places = []
            rows = 0
            return
        }
        const widths = []
        for (let at = 0; at < toolbarActs.count; ++at) {
            const act = toolbarActs.itemAt(at)
            widths.push(act && act.wanted ? act.implicitWidth : 0)
        }
        widths.push(settingsAct.implicitWidth)
        const laid = shape.placeInRows(widths, width, actSpacing, rowHeight, rowSpacing)
        places = laid.places
        rows = laid.rows
    }

    // What the row holds, in its order, for the menu that stands in for it.
    function acts() {
        const held = []
        for (let at = 0; at < toolbarActs.count; ++at) {
            const loader = toolbarActs.itemAt(at)
            held.push(loader ? loader.item : null)
        }
        held.push(settingsAct)
        return held
    }

    function placeOf(index) {
        return index < places.length ? places[index] : Qt.point(0, 0)
    }

    onWidthChanged: Qt.callLater(toolbarRow.measure)
    onContributedChanged: Qt.callLater(toolbarRow.measure)
    Component.onCompleted: measure()

    Repeater {
        id: toolbarActs
        model: {
            void uiRegistry.slotRevision
            return toolbarRow.phone.standing ? uiRegistry.itemsIn("toolbar") : []
        }
        delegate: SlotLoader {
            required property string modelData
            required property int index
            readonly property bool wanted: item !== null && item.offered === true // qmllint disable type
            what: modelData
            page: toolbarRow.phone
            noun: "the toolbar act"
            x: toolbarRow.placeOf(index).x
            y: toolbarRow.placeOf(index).y
            visible: wanted
            onWantedChanged: Qt.callLater(toolbarRow.measure)
            onImplicitWidthChanged: Qt.callLater(toolbarRow.measure)
        }
    }
    ToolbarAct {
        id: settingsAct
        objectName: "settingsAct"
        x: toolbarRow.placeOf(toolbarActs.count).x
        y: toolbarRow.placeOf(toolbarActs.count).y
        text: qsTr("Settings")
        icon.source: settings.glyphSet + "/settings.svg"
        onImplicitWidthChanged: Qt.callLater(toolbarRow.measure)
        onClicked: toolbarRow.phone.showSettings()
    }
}
