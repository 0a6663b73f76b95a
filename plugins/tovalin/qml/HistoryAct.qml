import QtQuick
import Tovalin

// The main window's way into the call history, with a red dot while a missed call waits unseen.
// The dot is the registry's mark too, so every other way into the log shows the same.
ToolbarAct {
    id: act

    required property var page

    offered: page.hasWindow("people") && page.panelHasTab("people", "tovalin.history")
    text: qsTr("History")
    icon.source: settings.glyphSet + "/history.svg"
    marked: history.unseenMissed

    onMarkedChanged: uiRegistry.mark("tovalin.history", marked)
    Component.onCompleted: uiRegistry.mark("tovalin.history", marked)
    Component.onDestruction: uiRegistry.mark("tovalin.history", false)
    // Opens the tab; the dot goes out only once the newest calls are in view there.
    onClicked: page.showPanelSection("people", "tovalin.history")
}
