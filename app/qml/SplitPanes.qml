pragma Singleton
import QtQuick

// Where the boundary between two stacked panes stands. The floors are never a layout's minimums:
// a layout honours minimums that do not fit and overflows its window.
QtObject {
    function forTheFirst(room, firstFloor, secondFloor, chosen) {
        if (!(room > 0))
            return 0
        const both = firstFloor + secondFloor
        if (room <= both)
            return room * firstFloor / both
        const wanted = chosen < 0 ? room / 2 : chosen
        return Math.max(firstFloor, Math.min(wanted, room - secondFloor))
    }
}
