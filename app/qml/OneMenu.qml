pragma Singleton
import QtQuick

// The one context menu standing open on the desktop, across all windows. A plain object reference:
// a property typed as the style's Menu refuses a RightMenu, and it reads null once its menu is gone.
QtObject {
    property QtObject showing: null

    function opening(menu) {
        if (showing && showing !== menu)
            showing.close() // qmllint disable type
        showing = menu
    }
    function closed(menu) {
        if (showing === menu)
            showing = null
    }
}
