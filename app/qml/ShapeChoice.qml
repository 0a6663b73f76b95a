import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin.ViewModels

// The one time the phone asks what it should look like: the six arrangements three across, and one
// button that keeps the marked one or stores it and restarts into it. The corner means "ask me next
// time": nothing is remembered or stored.
QuestionWindow {
    id: choice

    required property bool trayAvailable
    property int picked: settings.layout
    readonly property string noticeKey: "layout-1"
    readonly property var order: [SettingsViewModel.WorkspaceAndPhone, SettingsViewModel.Windows,
                                  SettingsViewModel.Compact, SettingsViewModel.Workspace, SettingsViewModel.Bar,
                                  SettingsViewModel.NoWindow]

    title: qsTr("How should the phone look?")
    width: 560
    minimumWidth: 560
    // As tall as its words. Bound to the window's own height, the limits would follow what the
    // window manager reports and hold the window at the height it had.
    readonly property int tall: Math.ceil(content.implicitHeight) + 24
    onTallChanged: desktop.holdHeight(choice, tall)
    Component.onCompleted: desktop.holdHeight(choice, tall)

    ShapeWords {
        id: words
    }

    function labelFor(value) {
        void Qt.uiLanguage
        return words.labelFor(value)
    }

    function wordFor(value) {
        return words.wordFor(value)
    }

    // Remembered before anything restarts, or the phone would come back and ask again.
    function settle() {
        windows.rememberNotice(noticeKey)
        settings.chooseLayout(picked)
        away()
        if (picked !== settings.runningLayout)
            settings.applyTheLayout()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTr("The same windows in every arrangement — what differs is where they stand.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 8
            columnSpacing: 8

            Repeater {
                model: choice.order
                delegate: ItemDelegate {
                    id: cell
                    required property int modelData
                    readonly property bool marked: choice.picked === modelData
                    objectName: "shape-" + choice.wordFor(modelData)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 118
                    padding: 8
                    enabled: modelData !== SettingsViewModel.NoWindow || choice.trayAvailable
                    opacity: enabled ? 1 : 0.4
                    contentItem: ColumnLayout {
                        spacing: 8
                        ShapeDrawing {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 62
                            shape: choice.wordFor(cell.modelData)
                            picked: cell.marked
                        }
                        Label {
                            Layout.fillWidth: true
                            text: choice.labelFor(cell.modelData)
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            font.bold: cell.marked
                        }
                    }
                    background: Rectangle {
                        radius: 6
                        color: cell.pressed ? Qt.alpha(cell.Material.foreground, 0.12)
                                            : cell.hovered ? Qt.alpha(cell.Material.foreground, 0.06) : "transparent"
                        border.width: cell.marked ? 1 : 0
                        border.color: cell.Material.accent
                    }
                    onClicked: choice.picked = modelData
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("This can be changed at any time in Settings, under Appearance.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }
        WideAct {
            objectName: "settle"
            Layout.fillWidth: true
            text: choice.picked === settings.runningLayout
                  //: Keeping the arrangement of the windows as it is.
                  ? qsTr("Keep this one", "the arrangement of the windows")
                  : qsTr("Use this one and restart")
            onClicked: choice.settle()
        }
    }
}
