import QtQuick
import Tovalin

// The workspace's zones, in the phone's own window or in a window of their own, and how a window or
// one of its controls is brought up in them.
Item {
    id: workspaces

    required property var phone
    // The zones inside the phone's window.
    property var zonesHere: null
    // The window of its own, once it was wanted.
    readonly property var apartWindow: workspaceApartWindow.item

    function workspaceWindow() {
        if (!workspaces.phone.workspaceApart)
            return null
        workspaceApartWindow.everWanted = true
        return workspaceApartWindow.item
    }

    function zonesNow() {
        if (workspaces.phone.workspaceApart) {
            const apart = workspaces.workspaceWindow()
            return apart ? apart.zones : null
        }
        return workspaces.phone.zonesInside ? workspaces.zonesHere : null
    }

    function showInTheMiddle(id, control) {
        const zones = workspaces.zonesNow()
        if (zones)
            zones.reveal(id, control === undefined ? "" : control)
    }

    function raiseTheZoneWindow() {
        const apart = workspaces.workspaceWindow()
        if (apart)
            apart.showAgain()
    }

    function raiseInAZone(id, control) {
        const zone = workspaces.phone.zoneFor(id)
        if (zone === "")
            return false
        if (zone === "main")
            workspaces.showInTheMiddle(id, control)
        workspaces.raiseTheZoneWindow()
        return true
    }

    // Built at the first request and kept from then on, so what is typed in it stays.
    Loader {
        id: workspaceApartWindow
        property bool everWanted: false
        active: workspaces.phone.workspaceApart && everWanted
        sourceComponent: Component {
            WorkspaceWindow {
                phone: workspaces.phone
                transientParent: workspaces.phone.isTheBar || workspaces.phone.hasNoWindow ? null : workspaces.phone
                glyphs: workspaces.phone.glyphs
                phoneX: workspaces.phone.placeKnown ? workspaces.phone.wanted.x : workspaces.phone.x
                phoneY: workspaces.phone.placeKnown ? workspaces.phone.wanted.y : workspaces.phone.y
                takenRight: workspaces.phone.roomTaken(this, "right")
                takenLeft: workspaces.phone.roomTaken(this, "left")
            }
        }
    }
}
