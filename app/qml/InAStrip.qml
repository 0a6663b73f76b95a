pragma Singleton
import QtQuick

// Where a dialog stands when the window it belongs to is too short for it: in the middle of that
// window's screen. Assigned, not bound: a popup writes its own position as it lays itself out.
QtObject {
    function centre(dialog, over) {
        if (!dialog || !over)
            return
        const host = over.Window.window
        const noRoom = host && host.screen && host.height < dialog.height + 48
        const room = noRoom
                ? Qt.rect(host.screen.virtualX - host.x, host.screen.virtualY - host.y,
                          host.screen.width, host.screen.height)
                : Qt.rect(0, 0, over.width, over.height)
        const from = dialog.parent ? dialog.parent.mapToItem(null, 0, 0) : Qt.point(0, 0)
        dialog.x = Math.round(room.x + (room.width - dialog.width) / 2 - from.x)
        dialog.y = Math.round(room.y + (room.height - dialog.height) / 2 - from.y)
    }
}
