import QtQuick

// The workspace as a window of its own beside the phone, or where it was left when the phone is a
// strip or has no window.
SidePanel {
    id: window

    readonly property alias zones: zones

    memoryKey: "workspace"
    title: phone ? phone.title : ""
    width: 900
    minimumWidth: 640
    height: 640
    minimumHeight: 420
    follows: phone ? !phone.isTheBar && !phone.hasNoWindow : true

    function showAgain() {
        if (!visible)
            openBeside(phone)
        raise()
        requestActivate()
    }

    WorkspaceZones {
        id: zones
        anchors.fill: parent
        page: window.phone
        holder: window
        active: window.active
    }
}
