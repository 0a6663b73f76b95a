import QtQuick
import QtQuick.Controls
import Tovalin.Style

// What a list row holds to answer the right button with the acts its own buttons offer, its own
// entries, and "Copy the number". The entries are asked for at the press, never bound: they depend on
// the row, on the pointer being over it and on which plug-ins run.
Item {
    id: rowMenu

    property Item acts: null
    property string number: ""
    property string numberToCopy: number
    property var extra: []
    property var mayAnswer: null
    readonly property alias menu: menu

    anchors.fill: parent
    z: 1

    function offer(where) {
        if (mayAnswer && !mayAnswer(where))
            return
        menu.pressedAt = rowMenu.mapToItem(menu.host, where.x, where.y)
        show()
    }

    function show() {
        const list = []
        const mirrored = acts ? acts.offered() : [] // qmllint disable type
        for (const button of mirrored)
            list.push({ label: button.text, offered: button.enabled, button: button, act: null,
                        picture: button.icon.source.toString() })
        for (const record of extra)
            list.push({ label: record.label, offered: record.enabled === undefined ? true : record.enabled,
                        button: null, act: record.act, picture: record.picture ? record.picture : "" })
        if (numberToCopy !== "") {
            const copied = numberToCopy
            list.push({
                //: Put the telephone number this row is about on the clipboard
                label: qsTr("Copy the number"), offered: true, button: null,
                act: function() { settings.copyToClipboard(copied) },
                picture: settings.glyphSet + "/copy.svg" })
        }
        // A row that offers nothing and is about no number does not answer the right button.
        if (list.length === 0)
            return
        entries.model = list
        menu.present(null)
    }

    ContextPress {
        onWanted: function(where) { rowMenu.offer(where) }
    }

    RightMenu {
        id: menu
        host: rowMenu

        // Every entry from this one model: a Menu puts entries declared beside a Repeater first.
        Repeater {
            id: entries
            model: []
            delegate: TextMenuItem {
                required property var modelData
                text: modelData.label
                enabled: modelData.offered
                picture: modelData.picture
                onTriggered: {
                    if (modelData.button)
                        modelData.button.clicked()
                    else if (modelData.act)
                        modelData.act()
                }
            }
        }
    }
}
