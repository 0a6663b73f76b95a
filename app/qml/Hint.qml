import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The one tip of the program: it belongs to its owner, stands 2 pixels under it and under the pointer,
// and waits 900 ms. Where the owner's window has no room under it (the 54-pixel strip), the tip is
// shown in a window of its own below (or above) that window, since a popup is kept inside its window.
// An owner among other controls names the block they make (`keepClear`): the tip then stands under
// that block, or over it where the window has no room under it, and covers none of them.
ToolTip {
    id: tip

    required property Item owner
    property Item keepClear: null
    readonly property Item under: keepClear ? keepClear : owner
    readonly property int drop: 2
    property real pointerX: -1
    readonly property var inWindow: owner ? owner.Window.window : null
    readonly property real lineHeight: oneLine.height + topPadding + bottomPadding
    // Room for one line under the owner (or over the block it keeps clear of): the tip's own height
    // follows its width, which follows this.
    readonly property bool cramped: {
        if (!owner || !inWindow)
            return false
        void owner.y
        void under.y
        void under.height
        return !roomUnder(lineHeight) && !(keepClear && roomOver(lineHeight))
    }

    delay: 900
    // Words wider than the window wrap inside it, the style's margins kept on both sides.
    readonly property real roomAcross: inWindow && !cramped ? inWindow.width - 2 * Math.max(0, margins) : Infinity
    width: Math.ceil(Math.min(implicitWidth, roomAcross))
    property Window away: null
    parent: cramped && away ? away.contentItem : owner
    // The style keeps a tip that far inside its window's edges; a window of the tip's own size has
    // no room for that, and the tip would be pushed down and cut off.
    property real styleMargins: 0

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Material.foreground
    }

    // The window a cramped tip stands in, made when first needed and placed before it shows, so
    // that its first showing lands where it belongs.
    property Component awayWindow: Component {
        Window {
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
            transientParent: tip.inWindow
            color: Material.tooltipColor
            Material.theme: tip.owner ? tip.owner.Material.theme : Material.Light
        }
    }

    function roomUnder(tall) {
        return under.mapToItem(null, 0, under.height).y + drop + tall <= inWindow.height
    }

    function roomOver(tall) {
        return under.mapToItem(null, 0, 0).y - drop - tall >= 0
    }

    // From the owner's top: under it, or under the block it keeps clear of, else over that block.
    function down(tall) {
        const top = under.mapToItem(owner, 0, 0).y
        if (!keepClear || roomUnder(tall))
            return top + under.height + drop
        return top - drop - tall
    }

    function acrossTheOwner(wide) {
        if (!owner)
            return 0
        if (pointerX < 0 || wide >= owner.width)
            return (owner.width - wide) / 2
        return Math.max(0, Math.min(pointerX - wide / 2, owner.width - wide))
    }

    function stand() {
        if (!owner)
            return
        margins = cramped && away ? 0 : styleMargins
        if (!cramped || !away) {
            y = down(Math.max(height, implicitHeight))
            x = acrossTheOwner(Math.ceil(implicitWidth))
            return
        }
        const tall = Math.max(height, implicitHeight)
        const inside = owner.mapToItem(null, 0, 0)
        const on = inWindow.screen
        const below = !on || inWindow.y + inWindow.height + drop + tall <= on.virtualY + on.height
        const wide = Math.max(width, Math.ceil(implicitWidth))
        const left = inWindow.x + inside.x
        let across = left + acrossTheOwner(wide)
        if (on)
            across = Math.max(on.virtualX + drop, Math.min(across, on.virtualX + on.width - wide - drop))
        x = 0
        y = 0
        away.width = wide
        away.height = tall
        away.x = Math.round(across)
        away.y = below ? inWindow.y + inWindow.height + drop : inWindow.y - drop - tall
    }

    onCrampedChanged: if (cramped && !away) away = awayWindow.createObject(tip)
    Component.onCompleted: {
        styleMargins = margins
        if (cramped && !away)
            away = awayWindow.createObject(tip)
    }
    onAboutToShow: {
        stand()
        if (cramped && away)
            away.show()
    }
    onOpened: stand()
    onClosed: if (away) away.hide()
    onHeightChanged: if (visible) stand()
    onImplicitHeightChanged: if (visible) stand()
    onWidthChanged: if (visible) stand()
    onImplicitWidthChanged: if (visible) stand()

    FontMetrics {
        id: oneLine
        font: tip.font
    }

    // Passive: it takes no event, so the owner keeps answering the mouse and the wheel.
    HoverHandler {
        parent: tip.owner
        onPointChanged: tip.pointerX = point.position.x
    }
}
