import QtQuick
import Tovalin

// Where the strip stands: along the top or the foot of the screen the settings name, with that edge
// kept free of other windows, and where the phone's other windows may stand beside it.
Item {
    id: placing

    required property var phone

    function screenForTheBar() {
        const named = settings.barScreen === undefined ? "" : settings.barScreen
        if (named !== "") {
            for (const candidate of Qt.application.screens) {
                if (candidate.name === named)
                    return candidate
            }
        }
        return placing.phone.screen
    }

    function screenForOurWindows() {
        const chosen = placing.phone.isTheBar ? screenForTheBar() : placing.phone.screen
        return chosen ? chosen : placing.phone.screen
    }

    function ourScreenHolds(atX, atY) {
        if (!placing.phone.isTheBar)
            return true
        const where = screenForOurWindows()
        if (!where)
            return true
        return atX >= where.virtualX && atX < where.virtualX + where.width
               && atY >= where.virtualY && atY < where.virtualY + where.height
    }

    function roomBesideTheBar() {
        const where = screenForOurWindows()
        if (!where)
            return null
        const band = placing.phone.isTheBar ? placing.phone.barHeight : 0
        const top = placing.phone.barEdge === "top" ? where.virtualY + band : where.virtualY
        const foot = placing.phone.barEdge === "top" ? where.virtualY + where.height
                                                     : where.virtualY + where.height - band
        return Qt.rect(where.virtualX + 12, top + 12, Math.max(320, where.width - 24), Math.max(320, foot - top - 24))
    }

    function placeTheBar() {
        if (!placing.phone.isTheBar)
            return
        const where = screenForTheBar()
        if (!where)
            return
        if (placing.phone.screen !== where)
            placing.phone.screen = where
        placing.phone.width = where.width
        placing.phone.height = placing.phone.barHeight
        placing.phone.x = where.virtualX
        placing.phone.y = placing.phone.barEdge === "top" ? where.virtualY
                                                          : where.virtualY + where.height - placing.phone.barHeight
        desktop.reserveEdge(placing.phone, placing.phone.barEdge, placing.phone.visible ? placing.phone.barHeight : 0)
    }

    Timer {
        interval: 400
        running: placing.phone.isTheBar && placing.phone.visible
        onTriggered: placing.placeTheBar()
    }

    Connections {
        target: placing.phone.isTheBar ? settings : null
        ignoreUnknownSignals: true
        function onAppearanceChanged() { placing.placeTheBar() }
    }
}
