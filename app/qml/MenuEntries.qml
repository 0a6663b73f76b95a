import QtQuick
import QtQuick.Templates as T

// Entries a model adds at the end of a menu, in the model's order. A Repeater in a menu built in
// slices (the window's own build) makes its entries last first and stacks each on the next, which the
// menu's list may already have taken in: Qt refuses that with a warning. These are placed, not stacked.
Instantiator {
    id: entries

    required property T.Menu menu

    // Entries of this model the menu holds already after the one at the index: they end the menu.
    function placedAfter(index) {
        let placed = 0
        for (let at = index + 1; at < count; ++at) {
            if (objectAt(at))
                ++placed
        }
        return placed
    }

    onObjectAdded: (index, object) => menu.insertItem(menu.count - placedAfter(index), object)
    onObjectRemoved: (index, object) => {
        for (let at = 0; at < menu.count; ++at) {
            if (menu.itemAt(at) === object) {
                menu.takeItem(at)
                return
            }
        }
    }
}
