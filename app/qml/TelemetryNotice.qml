import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style

// The one time every person using the phone is told what it reports, before anything is. There is
// no Cancel: the mode already marked is a real answer, and continuing accepts it. The corner means
// "ask me next time": nothing is accepted and nothing is sent.
QuestionWindow {
    id: notice

    // Read off the bar itself: the attached property answers nothing from outside its item.
    readonly property bool readToTheEnd: bar.position + bar.size >= 0.999

    title: qsTr("What is reported")
    width: 520
    minimumWidth: 400
    height: Math.min(content.implicitHeight + 24, screen ? screen.height - 96 : 720) // qmllint disable type
    minimumHeight: 320

    // Once scrolled, an edge where the statement goes under the sentence above it: a line cut there
    // reads as scrolled away, not as lying under that sentence. Over the view, not in it: a second
    // item inside a scroll view leaves it no content size to scroll.
    Rectangle {
        objectName: "scrolledEdge"
        parent: view
        z: 1
        width: view.width
        height: 1
        visible: bar.position > 0
        color: Qt.rgba(view.Material.foreground.r, view.Material.foreground.g, view.Material.foreground.b, 0.25)
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTr("This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        ScrollView {
            id: view
            objectName: "statement"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.min(choice.implicitHeight, 360)
            Layout.minimumHeight: 0
            contentWidth: availableWidth
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical: ThinScrollBar {
                id: bar
                objectName: "statementBar"
                parent: view
                always: true
                x: view.mirrored ? 0 : view.width - width
                y: view.topPadding
                height: view.availableHeight
            }

            // Clear of the bar, which stands over the view's own width: the words never run under it.
            TelemetryChoice {
                id: choice
                objectName: "statementWords"
                x: view.mirrored ? bar.width + 6 : 0
                width: view.availableWidth - bar.width - 6
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Read to the end to continue.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            // Faded, not hidden: a row leaving would shorten the window under the pointer.
            opacity: notice.readToTheEnd ? 0 : 0.7
        }
        WideAct {
            objectName: "continue"
            Layout.fillWidth: true
            enabled: notice.readToTheEnd
            text: qsTr("Continue")
            onClicked: {
                telemetry.acceptNotice()
                notice.away()
            }
        }
    }
}
