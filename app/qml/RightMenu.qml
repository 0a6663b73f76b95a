import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The one menu type: fitted to its entries, opened under a control or at the pointer, one open on the
// desktop at a time, closed when its window moves or another window takes the keyboard. Where its
// window is shorter than the menu (the 54-pixel strip) it opens in a frameless window of its own.
Menu {
    id: menu

    // Handed over by the owner: an attached Window written inside a popup attaches to the popup.
    required property Item host
    readonly property var inWindow: host ? host.Window.window : null
    // Where the pointer went down, in the host's coordinates; places a menu that has a window of its own.
    property point pressedAt: Qt.point(0, 0)
    property Window apart: null
    readonly property bool away: apart !== null && parent === apart.contentItem
    property Item home: null

    verticalPadding: 4
    // Measured from the entries as it opens: the list lays them out only after, and a menu placed at
    // the height it had before them ran off the foot of its window.
    property real entriesTall: 0
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding, entriesTall)
    // Never taller than the window it opens in, nor its own window than the screen: what does not fit
    // scrolls, and the placing keeps the whole menu inside. An owner that holds it shorter still keeps
    // within this.
    readonly property real room: away ? apart.height : inWindow ? inWindow.height : implicitHeight
    height: Math.min(implicitHeight, room)

    // Made at the first opening that needs it: a window for every text field and row would cost.
    property Component apartWindow: Component {
        Window {
            flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
            transientParent: menu.inWindow
            color: Material.dialogColor
            Material.theme: menu.host ? menu.host.Material.theme : Material.Light
        }
    }

    function fitToEntries() {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        contentWidth = widest
    }

    // The entries' own heights: the list inside the menu is laid out only once it shows, and until
    // then every entry reads invisible, so each says by `shown` whether it stands.
    function entriesHeight() {
        let tall = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.shown !== false)
                tall += entry.implicitHeight
        }
        return tall + topPadding + bottomPadding
    }

    function present(under) {
        fitToEntries()
        entriesTall = entriesHeight()
        // Opened again it starts at its first entry, wherever the wheel left it.
        if (contentItem && typeof contentItem.positionViewAtBeginning === "function")
            contentItem.positionViewAtBeginning()
        OneMenu.opening(menu)
        if (inWindow && inWindow.height < entriesHeight()) {
            presentApart(under)
            return
        }
        if (under)
            popup(under, 0, under.height)
        else
            popup()
    }

    function presentApart(under) {
        const at = under ? under.mapToGlobal(0, under.height) : host.mapToGlobal(pressedAt.x, pressedAt.y)
        const wide = Math.ceil(Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding))
        const on = inWindow.screen
        const tall = Math.ceil(on ? Math.min(entriesHeight(), on.height) : entriesHeight())
        let x = at.x
        let y = at.y
        if (on) {
            x = Math.max(on.virtualX, Math.min(x, on.virtualX + on.width - wide))
            if (y + tall > on.virtualY + on.height)
                y = (under ? under.mapToGlobal(0, 0).y : at.y) - tall
            y = Math.max(on.virtualY, y)
        }
        if (!apart)
            apart = apartWindow.createObject(menu)
        if (!away)
            home = parent
        parent = apart.contentItem
        apart.width = wide
        apart.height = tall
        apart.x = x
        apart.y = y
        apart.show()
        popup(0, 0)
    }

    onClosed: {
        if (away) {
            apart.hide()
            parent = home
        }
        OneMenu.closed(menu)
    }

    // A window dragged by its title bar is the window manager's doing; the menu would ride along.
    // Its size is not watched: the platform resizes a window just after it shows.
    Connections {
        target: menu.visible ? menu.inWindow : null
        function onXChanged() { menu.close() }
        function onYChanged() { menu.close() }
    }
    // Which window has the keyboard, not Window.active, which stays true under a transient panel.
    Connections {
        target: menu.visible ? desktop : null
        function onFocusWindowChanged() {
            const now = desktop.focusWindow
            if (now !== menu.inWindow && !(menu.away && now === menu.apart))
                menu.close()
        }
    }
}
