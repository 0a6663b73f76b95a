import QtQuick
import QtQuick.Controls
import Tovalin.Style

// The settings in a window of their own beside the phone, for the arrangements without a workspace.
// The body decides its widths; the window only holds it.
SidePanel {
    id: window
    objectName: "settingsWindow"

    readonly property alias body: body
    property alias registrationProblem: body.registrationProblem
    property alias registrationSummary: body.registrationSummary
    property alias trayAvailable: body.trayAvailable
    property alias trayShown: body.trayShown
    property alias section: body.section
    readonly property alias sectionKeys: body.sectionKeys

    signal diagnosticsRequested()
    signal apiPageRequested(string address)
    signal windowRequested(string id, string control)
    signal phoneRequested()

    memoryKey: "settings"
    keepsItsHeightOpen: true
    title: body.windowTitle
    width: body.implicitWidth
    minimumWidth: body.leastWidth

    SettingsBody {
        id: body
        anchors.fill: parent
        glyphs: window.glyphs
        onScreen: window.visible
        kept: window.visible || window.awayWithThePhone
        settling: window.placing
        focused: window.active
        onDiagnosticsRequested: window.diagnosticsRequested()
        onApiPageRequested: address => window.apiPageRequested(address)
        onWindowRequested: (id, control) => window.windowRequested(id, control)
        onPhoneRequested: window.phoneRequested()
    }
}
