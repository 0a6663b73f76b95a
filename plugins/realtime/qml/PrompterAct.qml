import QtQuick
import Tovalin

// The phone's way into the prompter: there while prompting is allowed or a prompter still runs, and
// never dark, since whether Start works is said inside the window.
ToolbarAct {
    required property var page

    text: { void Qt.uiLanguage; return qsTr("Prompter") }
    offered: prompter.offered || prompter.running
    icon.source: settings.glyphSet + "/sparkle.svg"

    onClicked: page.showPanelNamed("prompter")
}
