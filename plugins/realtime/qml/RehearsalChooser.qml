import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// What "Rehearse…" drops: the way to a sound file, and under it the library's conversations. A popup
// with a list and not a menu: up to a hundred rows need a scroll bar a hand can hold and a height of
// whole rows. Where the phone is a strip along a screen edge the popup is cut to that strip, so there it
// stands in a frameless window of its own, placed on the screen under (or over) the key.
Popup {
    id: chooser

    // The control it drops out of; a Window attached inside a popup's own block answers null.
    required property Item host
    required property string glyphs
    property var rows: []
    property string empty: ""
    property string fileEntry: ""
    readonly property var inWindow: host ? host.Window.window : null
    readonly property int mostRows: 10
    readonly property int rowHeight: 32
    readonly property int edge: 8
    readonly property bool ownWindow: settings.runningLayout === SettingsViewModel.Layout.Bar
    readonly property rect room: {
        if (!inWindow)
            return Qt.rect(0, 0, 440, 392)
        if (!ownWindow)
            return Qt.rect(0, 0, inWindow.width, inWindow.height)
        const on = inWindow.screen
        if (!on)
            return Qt.rect(0, 0, inWindow.width, inWindow.height)
        return Qt.rect(on.virtualX - inWindow.x, on.virtualY - inWindow.y, on.width, on.height)
    }
    property Item opener: null
    property Window apart: null
    property Item home: null

    signal chose(string id)
    signal wantsAFile()

    padding: 4
    // The keys go to the list only in a popup that takes the focus.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
    width: Math.min(440, room.width - 2 * edge)
    implicitHeight: content.implicitHeight + 2 * padding
    height: Math.min(implicitHeight, mostRows * rowHeight + 2 * rowHeight + 2 * padding, room.height - 2 * edge)
    Material.elevation: 4
    // Drawn here: the style's raised background is a layer the software renderer drops.
    background: Rectangle {
        readonly property color fg: chooser.Material.foreground
        radius: 4
        color: chooser.Material.dialogColor
        border.width: 1
        border.color: Qt.rgba(fg.r, fg.g, fg.b, 0.12)
    }

    function present(under) {
        OneMenu.opening(chooser)
        // No row lit at first: a list view lights its first row whenever its rows are replaced.
        list.currentIndex = -1
        if (under) {
            opener = under
            place()
        }
        open()
        list.forceActiveFocus()
    }

    function place() {
        if (!opener || !inWindow)
            return
        const corner = opener.mapToItem(null, 0, 0)
        const least = edge
        const rightmost = room.x + room.width - width - least
        const lowest = room.y + room.height - height - least
        let x = corner.x
        if (x > rightmost)
            x = corner.x + opener.width - width
        x = Math.max(room.x + least, Math.min(x, rightmost))
        let y = corner.y + opener.height
        if (y > lowest) {
            const above = corner.y - height
            y = above >= room.y + least ? above : Math.max(room.y + least, lowest)
        }
        if (ownWindow) {
            standApart(x, y)
            return
        }
        if (apart && parent === apart.contentItem)
            apart.hide()
        parent = opener
        chooser.x = x - corner.x
        chooser.y = y - corner.y
    }

    // In the strip: a window of its own at the place worked out, in screen coordinates.
    function standApart(x, y) {
        if (!apart)
            apart = apartWindow.createObject(chooser)
        parent = apart.contentItem
        apart.width = Math.ceil(width)
        apart.height = Math.ceil(height)
        apart.x = Math.round(inWindow.x + x)
        apart.y = Math.round(inWindow.y + y)
        chooser.x = 0
        chooser.y = 0
        apart.show()
    }

    function chooseCurrent() {
        if (list.currentIndex < 0 || list.currentIndex >= list.count)
            return
        const row = rows[list.currentIndex]
        close()
        chose(row && row.id ? row.id : "")
    }

    property Component apartWindow: Component {
        Window {
            flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
            transientParent: chooser.inWindow
            color: Material.dialogColor
            Material.theme: chooser.host ? chooser.host.Material.theme : Material.Light
        }
    }

    // In a window just shown, the style's fade runs against a window not yet drawn and leaves the list
    // transparent; that window appears at once anyway.
    Component.onCompleted: {
        if (ownWindow) {
            enter = null
            exit = null
        }
    }

    // The list's height is known only once its layout has run, after the first placing, and rows
    // that arrive while it stands open make it taller: placed again, it stays inside its room.
    onHeightChanged: if (visible) place()
    onWidthChanged: if (visible) place()

    onClosed: {
        if (apart)
            apart.hide()
        list.currentIndex = -1
        OneMenu.closed(chooser)
    }

    // A window dragged by its title bar is the window manager's doing and the list would ride along;
    // a resize is answered, since a window is resized by the platform just after it shows.
    Connections {
        target: chooser.visible ? chooser.inWindow : null
        function onXChanged() { chooser.close() }
        function onYChanged() { chooser.close() }
        function onWidthChanged() { chooser.place() }
        function onHeightChanged() { chooser.place() }
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 0

        ItemDelegate {
            objectName: "fileEntry"
            Layout.fillWidth: true
            implicitHeight: chooser.rowHeight
            horizontalPadding: 12
            verticalPadding: 6
            text: chooser.fileEntry
            icon.source: chooser.glyphs === "" ? "" : chooser.glyphs + "/folder-open.svg"
            icon.width: 18
            icon.height: 18
            contentItem: RowLayout {
                spacing: 8
                Glyph {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    source: chooser.glyphs === "" ? "" : chooser.glyphs + "/folder-open.svg"
                    color: chooser.Material.foreground
                }
                Label {
                    Layout.fillWidth: true
                    text: chooser.fileEntry
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
            onClicked: {
                chooser.close()
                chooser.wantsAFile()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            implicitHeight: 1
            visible: chooser.rows.length > 0
            color: chooser.Material.foreground
            opacity: 0.12
        }
        ListView {
            id: list
            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Math.min(chooser.mostRows, chooser.rows.length) * chooser.rowHeight
            visible: chooser.rows.length > 0
            clip: true
            model: chooser.rows
            currentIndex: -1
            focus: true
            keyNavigationWraps: false
            ScrollBar.vertical: ThinScrollBar { always: true }
            Keys.onReturnPressed: chooser.chooseCurrent()
            Keys.onEnterPressed: chooser.chooseCurrent()

            delegate: ItemDelegate {
                id: choice
                required property var modelData
                required property int index
                width: ListView.view.width
                implicitHeight: chooser.rowHeight
                horizontalPadding: 12
                verticalPadding: 6
                highlighted: ListView.isCurrentItem
                hoverEnabled: true
                onHoveredChanged: if (hovered) list.currentIndex = index
                readonly property string words: {
                    const row = modelData ? modelData : {}
                    return Words.filled(qsTr("%1 · %2 · %3"), [row.who ?? "", row.when ?? "", Duration.text(row.durationMs ?? 0)])
                }
                // Plain words: a rich-text label in a list row crashed Qt with an <img> in it.
                contentItem: RowLayout {
                    spacing: 8
                    Glyph {
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        source: chooser.glyphs === "" ? "" : chooser.glyphs + "/" + RecordingGlyph.forRecording(choice.modelData) + ".svg"
                        color: chooser.Material.foreground
                    }
                    Label {
                        Layout.fillWidth: true
                        text: choice.words
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
                onClicked: {
                    chooser.close()
                    chooser.chose(modelData && modelData.id ? modelData.id : "")
                }
            }
        }
        Label {
            objectName: "emptyLine"
            Layout.fillWidth: true
            Layout.margins: 12
            visible: chooser.rows.length === 0
            text: chooser.empty
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
        }
    }
}
