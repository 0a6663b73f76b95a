import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// Asks before a plug-in is turned off, naming what goes with it and what does less.
ConfirmDialog {
    id: disablePluginDialog
    objectName: "disablePluginDialog"
    property string pluginId: ""
    property string pluginName: ""
    property var going: []
    property var doingLess: []
    property var plugins: null
    title: Words.filled(qsTranslate("SettingsBody", "Turn off %1?"), [pluginName])
    actionText: qsTranslate("SettingsBody", "Turn off")
    destructive: false
    Label {
        visible: disablePluginDialog.going.length > 0
        Layout.fillWidth: true
        text: Words.filled(qsTranslate("SettingsBody", "These need it and go off with it: %1."), [disablePluginDialog.going.join(", ")])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Label {
        visible: disablePluginDialog.doingLess.length > 0
        Layout.fillWidth: true
        text: Words.filled(qsTranslate("SettingsBody", "These go on running and do less without it: %1."),
                           [disablePluginDialog.doingLess.join(", ")])
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        text: qsTranslate("SettingsBody", "What they have already stored stays where it is. Turning them back on brings it back.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        opacity: 0.75
    }
    // The switch comes once the question has gone: the modules that go may take pages with them and
    // shrink the window, which would otherwise stand the closing question in a window of its own.
    property bool turningOff: false
    onAccepted: turningOff = true
    onClosed: {
        if (!turningOff)
            return
        turningOff = false
        if (plugins)
            plugins.setEnabled(pluginId, false)
    }
}
