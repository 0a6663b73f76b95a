import QtQuick
import Tovalin

// The phone's way into the library. It means every call, so a narrowing to one call that the
// history asked for is lifted before the window opens or is raised.
ToolbarAct {
    required property var page

    text: qsTr("Recordings")
    icon.source: settings.glyphSet + "/library.svg"

    onClicked: {
        recordings.showCallsOf("")
        page.showPanelNamed("recordings")
    }
}
