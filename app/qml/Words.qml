pragma Singleton
import QtQuick

// Fills a translated pattern's %1, %2 ... in one pass. Chained arg() calls would read a "%2" inside
// the first value (a caller may call himself that) as a place for the second.
QtObject {
    function filled(pattern, values) {
        return pattern.replace(/%([1-9])/g, (all, place) => {
            const index = Number(place) - 1
            return index < values.length ? String(values[index]) : all
        })
    }
}
