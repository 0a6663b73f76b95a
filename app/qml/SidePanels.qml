import QtQuick
import Tovalin

// Contributed windows: a panel of its own beside the phone in the "windows" arrangement, a tab of
// the workspace in the others. Callers only say which window, or which of its tabs.
// The panels beside the phone stick to it in the order they opened.
Item {
    id: panels

    required property var phone
    property var pluginWindows: ({})
    property var panelOrder: []
    property var panelsHiddenWithWindow: []

    function hasWindow(id) {
        return uiRegistry.windows.indexOf(id) >= 0
    }

    function zoneFor(id) {
        return shape.inAWorkspace ? shape.zoneOfWindow(id) : ""
    }

    function panelNamed(id) {
        return zoneFor(id) !== "" ? null : buildPanel(id)
    }

    function buildPanel(id) {
        if (pluginWindows[id])
            return pluginWindows[id]
        if (!hasWindow(id))
            return null
        const maker = Qt.createComponent("BodyPanel.qml")
        if (maker.status !== Component.Ready) {
            console.warn("the window", id, "did not load:", maker.errorString())
            return null
        }
        const panel = maker.createObject(panels.phone, { transientParent: panels.phone, windowId: id })
        if (!panel) {
            console.warn("the window", id, "could not be created")
            return null
        }
        panel.height = Qt.binding(() => panels.phone.height)
        panel.glyphs = Qt.binding(() => panels.phone.glyphs)
        panel.phoneX = Qt.binding(() => panels.phone.placeKnown ? panels.phone.wanted.x : panels.phone.x)
        panel.phoneY = Qt.binding(() => panels.phone.placeKnown ? panels.phone.wanted.y : panels.phone.y)
        panel.takenRight = Qt.binding(() => panels.roomTaken(panel, "right"))
        panel.takenLeft = Qt.binding(() => panels.roomTaken(panel, "left"))
        panel.recordingsRequested.connect(callId => {
            if (typeof recordings !== "undefined")
                recordings.showCallsOf(callId, true)
            panels.showPanelNamed("recordings")
        })
        const kept = pluginWindows
        kept[id] = panel
        pluginWindows = kept
        return panel
    }

    function buildPluginWindows() {
        for (const id of uiRegistry.windows)
            buildPanel(id)
    }

    function showPanelNamed(id, control) {
        if (panels.phone.raiseInAZone(id, control))
            return
        const panel = panelNamed(id)
        if (!panel)
            return
        if (!panel.visible) {
            panel.openBeside(panels.phone)
        } else {
            panel.raise()
            panel.requestActivate()
        }
        if (control !== undefined && control !== "")
            panel.reveal(control)
    }

    function showPanelSection(id, which) {
        if (zoneFor(id) !== "") {
            panels.phone.showInTheMiddle(which)
            panels.phone.raiseTheZoneWindow()
            return
        }
        const panel = panelNamed(id)
        if (!panel)
            return
        panel.showSection(which)
        if (!panel.visible) {
            panel.openBeside(panels.phone)
        } else {
            panel.raise()
            panel.requestActivate()
        }
    }

    function panelHasTab(id, tab) {
        void uiRegistry.slotRevision
        return uiRegistry.itemsIn(id + ".tabs").indexOf(tab) >= 0
    }

    function dropWithdrawnWindows() {
        const kept = pluginWindows
        for (const id of Object.keys(kept)) {
            if (hasWindow(id))
                continue
            const panel = kept[id]
            delete kept[id]
            if (!panel)
                continue
            panel.hide()
            panelClosed(panel)
            panel.destroy()
        }
        pluginWindows = kept
    }

    function panelOpened(panel) {
        if (panelOrder.indexOf(panel) < 0)
            panelOrder = panelOrder.concat([panel])
        panelsMoved()
    }

    function panelClosed(panel) {
        const at = panelOrder.indexOf(panel)
        if (at < 0)
            return
        const rest = panelOrder.slice()
        rest.splice(at, 1)
        panelOrder = rest
        panelsMoved()
    }

    function roomTaken(panel, side) {
        const at = panelOrder.indexOf(panel)
        const before = at < 0 ? panelOrder : panelOrder.slice(0, at)
        let taken = 0
        for (const other of before) {
            if (other.visible && other.stuckTo === side)
                taken += other.width + desktop.frameAcross()
        }
        return taken
    }

    function panelsMoved(held) {
        for (const panel of panelOrder) {
            if (panel !== held && panel.visible)
                panel.restick()
        }
    }

    function hidePanels() {
        const shown = panelOrder.filter(panel => panel.visible)
        panelsHiddenWithWindow = shown
        for (const panel of shown) {
            panel.awayWithThePhone = true
            panel.hide()
        }
    }

    function showPanels() {
        const back = panelsHiddenWithWindow
        panelsHiddenWithWindow = []
        for (const panel of back) {
            panel.showInPlace()
            panel.awayWithThePhone = false
        }
    }

    Connections {
        target: uiRegistry
        function onWindowsChanged() {
            panels.dropWithdrawnWindows()
            if (panels.phone.buildEveryWindow)
                panels.buildPluginWindows()
        }
    }
}
