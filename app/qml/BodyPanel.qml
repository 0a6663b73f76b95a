import QtQuick
import QtQuick.Controls
import Tovalin.Style

// A contributed window standing beside the phone: a side panel around the window's body. Its title,
// size and the place it remembers come from the registry and the body, never from the body's file.
SidePanel {
    id: panel

    required property string windowId
    readonly property string sectionNow: body.sectionNow

    signal recordingsRequested(string callId)

    memoryKey: windowId
    title: body.windowTitle
    width: body.wantedWidth
    minimumWidth: body.leastWidth

    function showSection(which) {
        body.showSection(which)
    }

    function reveal(control) {
        body.reveal(control)
    }

    WindowBody {
        id: body
        anchors.fill: parent
        windowId: panel.windowId
        glyphs: panel.glyphs
        onScreen: panel.visible
        kept: panel.visible || panel.awayWithThePhone
        settling: panel.placing
        focused: panel.active
        onRecordingsRequested: callId => panel.recordingsRequested(callId)
        onSectionShown: panel.openBeside(panel.phone)
    }
}
