import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// What the phone is made of, each module with its tick: turning one off or on takes effect at once.
// A module others need or lean on is turned off only after the body's question.
ColumnLayout {
    id: modules
    objectName: "pluginsPage"

    required property var page

    spacing: 12

    function wordFor(state) {
        void Qt.uiLanguage
        switch (state) {
        case "running": return qsTr("Running")
        case "off": return qsTr("Off")
        case "blocked": return qsTr("Waiting for another")
        case "cycle": return qsTr("Depends on itself")
        case "failed": return qsTr("Did not start")
        }
        return qsTr("Unknown")
    }

    function statusOf(row) {
        void Qt.uiLanguage
        return row.missing ? qsTr("Plugin file is gone") : wordFor(row.state)
    }

    function untick(row) {
        const going = plugins.dependentsOf(row.id)
        const doingLess = plugins.suggestersOf(row.id)
        if (going.length === 0 && doingLess.length === 0) {
            plugins.setEnabled(row.id, false)
            return false
        }
        page.confirmDisabling(row.id, row.name, going, doingLess)
        return true
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Modules")
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.bold: true
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.75
    }
    Label {
        objectName: "modulesProblem"
        visible: text !== ""
        Layout.fillWidth: true
        text: plugins.problem
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Ink.bad(modules.Material.theme)
    }

    Repeater {
        model: plugins.rows
        delegate: ColumnLayout {
            id: block
            required property var modelData
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ListCheckBox {
                    id: tick
                    objectName: "module." + block.modelData.id
                    checked: block.modelData.enabled
                    enabled: !block.modelData.required
                    // Every switch ends in new rows, which show what was stored.
                    onToggled: {
                        if (checked)
                            plugins.setEnabled(block.modelData.id, true)
                        else if (modules.untick(block.modelData))
                            checked = Qt.binding(() => block.modelData.enabled)
                    }
                }
                Label {
                    objectName: "moduleName"
                    Layout.fillWidth: true
                    text: block.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                }
                Label {
                    objectName: "moduleState"
                    text: modules.statusOf(block.modelData)
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    opacity: 0.75
                }
            }
            Label {
                objectName: "moduleNote"
                Layout.fillWidth: true
                Layout.leftMargin: 36
                Layout.bottomMargin: 8
                text: block.modelData.problem !== "" ? block.modelData.problem : block.modelData.summary
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                opacity: 0.65
            }
        }
    }
    Item {
        visible: plugins.rows.length === 0
        Layout.fillHeight: true
    }
}
