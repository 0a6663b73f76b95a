import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// What the phone does when nobody is looking at it: starting with the session, what closing the
// window does, who opens telephone links and, for a phone run from an image, the menu entry.
ColumnLayout {
    id: startup
    objectName: "startupPage"

    required property var page

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    // One setting and its qualification stand together, without the column's spacing between them.
    component StartupSwitch: CheckBox {
        Layout.fillWidth: true
        padding: 0
        implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
    }
    // Its ticks line up with the switches' above; a longer language's words wrap in the column.
    component Tick: CheckBox {
        Layout.fillWidth: true
        leftPadding: 0
    }

    Heading { text: qsTr("Autostart") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        StartupSwitch {
            objectName: "theWayIn"
            text: qsTr("Start the phone when I log in")
            checked: settings.autostart
            onToggled: settings.setAutostart(checked)
        }
        StartupSwitch {
            objectName: "startMinimised"
            text: qsTr("Start minimized, without a window")
            checked: settings.startMinimised
            enabled: settings.autostart
            onToggled: settings.setStartMinimised(checked)
        }
    }
    Small { text: qsTr("A phone that starts with the session takes calls from the moment you sit down.") }

    Heading {
        Layout.topMargin: 8
        text: qsTranslate("SettingsStartup", "Close", "heading: what closing the window does")
    }
    Tick {
        objectName: "closeToTray"
        text: qsTr("Keep the phone running when the window is closed")
        checked: settings.closeToTray
        onToggled: settings.setCloseToTray(checked)
    }
    Small {
        objectName: "closeSentence"
        text: startup.page.trayShown
              ? qsTr("A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.")
              : qsTr("A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.")
    }

    ColumnLayout {
        id: links
        objectName: "callLinks"
        visible: settings.linksPossible
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 12

        // Another program may have been made the opener meanwhile, and the window is only hidden
        // between openings: asked again each time it is shown.
        Component.onCompleted: settings.refreshLinks()
        Connections {
            target: startup.page
            function onOnScreenChanged() {
                if (startup.page.onScreen)
                    settings.refreshLinks()
            }
        }

        Heading { text: qsTr("Call links") }
        Label {
            objectName: "linksState"
            Layout.fillWidth: true
            text: settings.linksOurs ? qsTr("This phone opens tel:, callto: and sip: links.")
                  : settings.linksHeldBy !== "" ? Words.filled(qsTr("Telephone numbers on web pages open with %1."),
                                                               [settings.linksHeldBy])
                  : qsTr("Nothing on this computer opens telephone numbers on web pages.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "claimLinks"
            Layout.fillWidth: true
            text: qsTr("Open call links with this phone")
            enabled: !settings.linksOurs
            onClicked: settings.claimLinks()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            ListCheckBox {
                objectName: "dialAtOnce"
                Layout.fillWidth: true
                text: qsTr("Call straight away, without pressing Call")
                checked: settings.callLinkDialsAtOnce
                onToggled: settings.setCallLinkDialsAtOnce(checked)
            }
        }
        Small {
            text: qsTr("A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.")
        }
    }

    ColumnLayout {
        objectName: "applicationsMenu"
        visible: settings.fromAnImage
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 12

        Heading { text: qsTr("Applications menu") }
        Tick {
            objectName: "menuEntry"
            text: qsTr("Show the phone in the applications menu")
            checked: settings.menuEntryWanted
            onToggled: settings.setMenuEntry(checked)
        }
        Small {
            text: qsTr("The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.")
        }
    }
    Item { Layout.fillHeight: true }
}
