import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// Two questions in this order: where to watch SIP as it happens (the diagnostics window), and what the
// phone writes down afterwards (the log's detail, a copy to the system log, and its own files).
ColumnLayout {
    id: diagnosticsPage
    objectName: "diagnosticsSection"

    required property var page
    readonly property var levels: [SettingsViewModel.Error, SettingsViewModel.Warning, SettingsViewModel.Info,
                                   SettingsViewModel.Debug, SettingsViewModel.Trace]

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component Small: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    // A size read once would keep showing the old figure after the log was emptied from here.
    onVisibleChanged: {
        if (visible)
            settings.refreshLog()
    }
    Component.onCompleted: settings.refreshLog()
    Timer {
        objectName: "logSizeTimer"
        interval: 3000
        repeat: true
        running: diagnosticsPage.visible
        onTriggered: settings.refreshLog()
    }

    Heading { text: qsTr("Debugging") }
    Button {
        objectName: "theWayIn"
        Layout.fillWidth: true
        text: qsTr("Open the diagnostics")
        onClicked: diagnosticsPage.page.diagnosticsRequested()
    }
    Small {
        text: qsTr("Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.")
    }

    Heading {
        Layout.topMargin: 16
        //: Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is
        text: qsTr("Logging")
    }
    LabelledPicker {
        id: level
        objectName: "logLevel"
        Layout.fillWidth: true
        placeholderText: qsTr("Log detail")
        model: diagnosticsPage.levels
        displayText: diagnosticsPage.page.verbosityLabel(settings.logLevel)
        currentIndex: Math.max(0, diagnosticsPage.levels.indexOf(settings.logLevel))
        delegate: ItemDelegate {
            id: levelRow
            required property var modelData
            required property int index
            width: ListView.view ? ListView.view.width : implicitWidth
            text: diagnosticsPage.page.verbosityLabel(modelData)
            highlighted: level.highlightedIndex === index
            contentItem: Label {
                text: levelRow.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        onActivated: function(index) { settings.chooseLogLevel(diagnosticsPage.levels[index]) }
        Connections {
            target: settings
            function onDiagnosticsChanged() {
                level.currentIndex = Qt.binding(() => Math.max(0, diagnosticsPage.levels.indexOf(settings.logLevel)))
            }
        }
    }
    Small {
        text: qsTr("Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.")
    }
    CheckBox {
        objectName: "systemLog"
        visible: settings.systemLogAvailable
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: qsTr("Send a copy to the system log")
        checked: settings.systemLog
        onToggled: settings.setSystemLog(checked)
    }
    Small {
        visible: settings.systemLogAvailable
        text: qsTr("For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.")
    }
    PathRow {
        objectName: "systemLogCommand"
        visible: settings.systemLogAvailable && settings.systemLog
        settingsPage: diagnosticsPage.page
        caption: qsTr("To read it")
        path: settings.systemLogCommand
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Files")
    }
    PathRow {
        objectName: "configFile"
        settingsPage: diagnosticsPage.page
        caption: qsTr("Settings")
        path: settings.configPath
        bytes: settings.configBytes
    }
    PathRow {
        objectName: "databaseFile"
        settingsPage: diagnosticsPage.page
        caption: qsTr("Database")
        path: settings.databasePath
        bytes: settings.databaseBytes
    }
    PathRow {
        objectName: "recordingsFolder"
        settingsPage: diagnosticsPage.page
        caption: qsTr("Recordings")
        path: settings.recordingsPath
    }
    PathRow {
        objectName: "logFile"
        settingsPage: diagnosticsPage.page
        caption: qsTr("Log")
        path: settings.logPath
        bytes: settings.logBytes
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8
        Button {
            objectName: "openLog"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Open")
            enabled: settings.logBytes > 0
            onClicked: settings.openLog()
        }
        // It cannot be undone and sits beside the button that reads the file: always asked first.
        Button {
            objectName: "clearLog"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Clear")
            enabled: settings.logBytes > 0
            onClicked: diagnosticsPage.page.clearLog.open()
        }
    }
    Small {
        text: qsTr("Clear the log just before you reproduce a problem. Clearing cannot be undone.")
    }
    Item {
        Layout.fillHeight: true
    }
}
