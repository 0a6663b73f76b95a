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

    // Once scrolled, an edge where the statement goes under the sentence above it, drawn in the gap
    // between the two: over the view it would lie on the first line showing. Not in the view: a
    // second item inside a scroll view leaves it no content size to scroll.
    Rectangle {
        objectName: "scrolledEdge"
        x: content.x + view.x
        y: content.y + view.y - Math.ceil(content.spacing / 2)
        z: 1
        width: view.width
        height: 1
        visible: bar.position > 0
        color: Qt.rgba(view.Material.foreground.r, view.Material.foreground.g, view.Material.foreground.b, 0.25)
    }

    // The bottom of the line (or choice) the view's top would cut through at the end of the statement,
    // or -1: that line is scrolled away whole instead. Reads every position it depends on, so the
    // binding below follows the words being laid out again.
    function cutAtTheTop(item, top, at) {
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            const y = top + child.y
            if (!child.visible || at <= y || at >= y + child.height)
                continue
            if (child.checked !== undefined)
                return y + child.height
            if (child.lineCount !== undefined && child.contentHeight !== undefined) {
                const lines = Math.max(1, child.lineCount)
                const line = child.contentHeight / lines
                const first = y + child.topPadding
                const k = Math.floor((at - first) / line)
                if (k < 0 || k >= lines)
                    return -1
                const lineTop = first + k * line
                return at - lineTop > 0.01 ? lineTop + line : -1
            }
            const inside = cutAtTheTop(child, y, at)
            if (inside >= 0)
                return inside
        }
        return -1
    }
    // Room under the last choice so that, scrolled to its end, the statement's first line showing
    // starts at the view's top rather than half under it.
    readonly property real roomAtTheEnd: {
        const end = choice.implicitHeight - view.availableHeight
        if (end <= 0)
            return 0
        const bottom = cutAtTheTop(choice, 0, end)
        return bottom > end ? bottom - end : 0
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
            contentHeight: choice.implicitHeight + notice.roomAtTheEnd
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
