import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window

// A window that stands against the side of the phone: it opens where there is room, follows the
// phone, clicks back when dropped near a side, goes down and comes back with the phone and never has
// a task-bar entry of its own. Built once and then only hidden and shown, so what is typed in it
// stays. Every position it uses is the shell's own answer, never one read back from the desktop,
// which maps a window where it likes and corrects it a moment later.
ApplicationWindow {
    id: panel

    property var phone: transientParent
    property string memoryKey: ""
    property bool follows: true
    property int takenRight: 0
    property int takenLeft: 0
    property string glyphs: "qrc:/glyphs/regular"
    property bool resizing: false
    property int phoneX: 0
    property int phoneY: 0
    property string stuckTo: ""
    property bool awayWithThePhone: false
    readonly property int snapDistance: 16
    property bool placing: false
    property point wanted: Qt.point(0, 0)
    property bool placeKnown: false
    property bool putBack: false
    // Whether it keeps its height while open when the phone grows shorter.
    property bool keepsItsHeightOpen: false

    minimumHeight: phone ? phone.minimumHeight : 640
    flags: (follows ? Qt.Dialog : Qt.Window) | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowCloseButtonHint
    Material.theme: settings.darkWanted === true ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: settings.darkWanted === true ? "#1c1b1f" : "#fffbfe"

    function has(name) {
        return phone && typeof phone[name] === "function"
    }

    function openBeside(other) {
        if (!follows) {
            standWhereItBelongs()
            showInPlace()
            raise()
            requestActivate()
            return
        }
        if (!visible && other) {
            const at = desktop.panelPlace(other, phoneX, phoneY, width, takenRight, takenLeft)
            // Room on neither side, but on the screen: the phone moves over, and the panels stuck to it
            // with it, before this one is placed against it.
            if (at && at.phoneX !== undefined && at.phoneX !== phoneX && has("moveOver"))
                phone.moveOver(at.phoneX)
            if (at && at.stuck !== undefined) {
                if (at.stuck) {
                    stuckTo = at.right ? "right" : "left"
                } else {
                    stuckTo = ""
                    // Asked for at once with the frame the phone's tells: a window manager pushes a frame
                    // left past the edge back in, and that push reads as an offset to correct.
                    wanted = inTheRoom(Qt.point(at.x, at.y))
                    placeKnown = true
                }
            } else {
                stuckTo = "right"
            }
            follow()
        }
        if (!visible) {
            desktop.setTaskbarEntry(panel, false)
            show()
        }
        raise()
        requestActivate()
    }

    function flushPositions() {
        if (!phone)
            return null
        return {
            right: Qt.point(desktop.panelStand(phone, phoneX, phoneY, width, takenRight, true), phoneY),
            left: Qt.point(desktop.panelStand(phone, phoneX, phoneY, width, takenLeft, false), phoneY)
        }
    }

    function follow() {
        placeAfterMap()
        standAsTall()
    }

    function standAsTall() {
        if (!phone || !follows)
            return
        // One that keeps its height grows with the phone but does not shrink under the pointer while
        // open: the row just pressed would leave the view.
        const tall = Math.max(minimumHeight, phone.height, keepsItsHeightOpen && visible ? height : 0)
        if (height !== tall)
            height = tall
    }

    function matchHeight() {
        if (stuckTo !== "")
            standAsTall()
    }

    function place() {
        placeThrough(false)
    }

    function placeAfterMap() {
        placeThrough(true)
    }

    function placeThrough(checked) {
        if (!follows)
            return
        if (stuckTo === "") {
            if (!placeKnown)
                return
        } else {
            const flush = flushPositions()
            if (!flush)
                return
            wanted = stuckTo === "right" ? flush.right : flush.left
            placeKnown = true
        }
        placing = true
        if (checked)
            desktop.keepPlace(panel, wanted.x, wanted.y)
        else
            desktop.placeNow(panel, wanted.x, wanted.y)
        placed.restart()
    }

    function standAt(atX, atY) {
        x = atX
        y = atY
        wanted = Qt.point(atX, atY)
        placeKnown = true
    }

    function standWhereItBelongs() {
        if (follows || memoryKey === "")
            return
        const left = windows.restore(memoryKey, minimumWidth, minimumHeight)
        const room = has("roomBesideTheBar") ? phone.roomBesideTheBar() : null
        const remembered = left.width > 0
        const hereStill = remembered && has("ourScreenHolds") ? phone.ourScreenHolds(left.x, left.y) : true
        if (remembered && hereStill) {
            width = left.width
            height = left.height
            standAt(left.x, left.y)
        } else if (room) {
            const wide = Math.min(remembered ? left.width : width, room.width)
            const tall = Math.min(Math.max(remembered ? left.height : height, minimumHeight), room.height)
            width = wide
            height = tall
            standAt(Math.round(room.x + (room.width - wide) / 2), room.y)
        }
    }

    // A window standing on its own stands wholly on a screen, its frame included, and beside the strip
    // rather than under it: a title bar past an edge could not be reached. The frame is known once some
    // window of the program has been framed.
    function roomFor(at) {
        if (phone && phone.isTheBar !== true) {
            for (let index = 0; index < Qt.application.screens.length; ++index) {
                const screen = Qt.application.screens[index]
                if (at.x >= screen.virtualX && at.x < screen.virtualX + screen.width && at.y >= screen.virtualY
                        && at.y < screen.virtualY + screen.height)
                    return Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height)
            }
        }
        return has("roomBesideTheBar") ? phone.roomBesideTheBar() : null
    }

    function inTheRoom(at) {
        const room = roomFor(at)
        if (!room)
            return at
        const frame = desktop.frameOffset()
        const left = room.x + frame.x
        const top = room.y + frame.y
        const right = Math.max(left, room.x + room.width - frame.x - width)
        const bottom = Math.max(top, room.y + room.height - frame.x - height)
        return Qt.point(Math.min(Math.max(at.x, left), right), Math.min(Math.max(at.y, top), bottom))
    }

    function showInPlace() {
        placing = true
        if (!follows && placeKnown)
            wanted = inTheRoom(wanted)
        if (stuckTo !== "")
            placeAfterMap()
        else if (placeKnown)
            desktop.keepPlace(panel, wanted.x, wanted.y)
        desktop.setTaskbarEntry(panel, false)
        show()
    }

    function restick() {
        if (stuckTo !== "")
            place()
    }

    function maybeMoved() {
        if (placing || !visible || !phone || phone.visibility !== Window.Windowed)
            return
        settling.restart()
    }

    function settle() {
        if (desktop.pointerHeld()) {
            settling.restart()
            return
        }
        wanted = Qt.point(x, y)
        placeKnown = true
        if (resizing) {
            resizing = false
            if (stuckTo !== "") {
                place()
                if (has("panelsMoved"))
                    phone.panelsMoved(panel)
                return
            }
        }
        const flush = flushPositions()
        if (flush) {
            for (const side of ["right", "left"]) {
                const at = flush[side]
                if (Math.abs(x - at.x) <= snapDistance && Math.abs(y - at.y) <= snapDistance) {
                    stuckTo = side
                    place()
                    return
                }
            }
        }
        stuckTo = ""
    }

    onXChanged: {
        maybeMoved()
        if (!follows)
            rememberGeometry.restart()
    }
    onYChanged: {
        maybeMoved()
        if (!follows)
            rememberGeometry.restart()
    }
    onHeightChanged: {
        if (!follows)
            rememberGeometry.restart()
    }
    onWidthChanged: {
        rememberGeometry.restart()
        if (desktop.pointerHeld()) {
            resizing = true
            settling.restart()
        }
        if (has("panelsMoved"))
            phone.panelsMoved(resizing ? panel : null)
    }
    onVisibleChanged: {
        placing = true
        settling.stop()
        if (visible) {
            replacing.restart()
            if (has("panelOpened"))
                phone.panelOpened(panel)
        } else {
            placed.stop()
            if (has("panelClosed"))
                phone.panelClosed(panel)
        }
    }
    onClosing: close => {
        if (phone && phone.quitting === true)
            return
        close.accepted = false
        hide()
    }

    Connections {
        target: panel.follows ? panel.phone : null
        function onXChanged() { panel.place() }
        function onYChanged() { panel.place() }
        function onWidthChanged() { panel.place() }
        function onHeightChanged() { panel.matchHeight() }
    }
    // The phone's place as the shell means it arrives through these.
    onPhoneXChanged: place()
    onPhoneYChanged: place()

    Timer {
        id: rememberGeometry
        interval: 500
        onTriggered: {
            if (panel.memoryKey === "")
                return
            if (panel.follows)
                windows.rememberSize(panel.memoryKey, panel.width, panel.height)
            else
                windows.remember(panel.memoryKey, panel.x, panel.y, panel.width, panel.height)
        }
    }
    Timer {
        id: placed
        interval: 300
        onTriggered: {
            // Put while hidden, it is mapped where the desktop's correction sent it, and a move asked
            // before the desktop took the window on can be lost: stuck, it is put against the phone once more.
            if (!panel.putBack && panel.visible && panel.stuckTo !== "" && !desktop.pointerHeld()
                    && (panel.x !== panel.wanted.x || panel.y !== panel.wanted.y)) {
                panel.putBack = true
                panel.place()
                return
            }
            panel.putBack = false
            panel.placing = false
        }
    }
    Timer {
        id: settling
        interval: 150
        onTriggered: panel.settle()
    }
    Timer {
        id: replacing
        interval: 150
        onTriggered: {
            if (panel.stuckTo !== "") {
                panel.placeAfterMap()
            } else if (panel.placeKnown) {
                panel.placing = true
                // Its own frame is known now that it is mapped.
                panel.wanted = panel.inTheRoom(panel.wanted)
                desktop.keepPlace(panel, panel.wanted.x, panel.wanted.y)
                placed.restart()
            } else {
                panel.placing = false
            }
            desktop.setTaskbarEntry(panel, false)
        }
    }

    Component.onCompleted: {
        desktop.learnFrame(panel)
        if (memoryKey === "")
            return
        if (!follows) {
            standWhereItBelongs()
            return
        }
        const size = windows.restoreSize(memoryKey, minimumWidth, height)
        if (size.width > 0)
            width = size.width
    }
}
