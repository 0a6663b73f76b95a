import QtQuick
import QtQuick.Layouts

// The one way a record's card opens: under its row, or at the end of the list for a new record. The
// page is moved once per opening, at the first moment the card has a height, so a card that grows
// while it is being filled in leaves the page where it is.
Loader {
    id: loader

    required property var settingsPage
    // Typed, so that a misspelt card is refused when the page loads instead of opening nothing.
    required property Component card
    property var about: typeof providers === "undefined" ? null : providers
    property bool placed: false
    property Item shows: loader

    Layout.fillWidth: true
    Layout.preferredHeight: item ? item.implicitHeight : 0 // qmllint disable type
    sourceComponent: card

    function takeTheCursor() {
        if (item && item.firstField) // qmllint disable type
            item.firstField.forceActiveFocus()
    }

    onLoaded: placed = false
    onHeightChanged: {
        if (placed || height <= 0 || !item)
            return
        placed = true
        settingsPage.bringIntoView(shows)
        takeTheCursor()
    }
}
