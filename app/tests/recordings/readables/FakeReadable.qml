import QtQuick
import QtQuick.Controls
import Tovalin.Style
import Tovalin

// A readable as a reading plug-in would contribute it, whose entries, jobs and notices the test sets.
// It writes down what the window asked of it.
Item {
    id: readable

    property string glyphs: ""
    property bool chosen: false
    property real playhead: 0

    property var entries: []
    property string openId: ""
    property string provenance: ""
    property var notices: []
    property string jobsTitle: ""
    property int jobRank: 0
    property var jobs: []
    property string jobsNote: ""
    property int actRank: 0
    property Component whenEmpty: null
    // Told to show none, it keeps its reading, as the transcripts do.
    property bool keepsReading: false
    property var asked: []
    property var ran: []

    function open(id) {
        asked = asked.concat([id])
        if (id !== "" || !keepsReading)
            openId = id
    }

    function jobsNow() {
        return jobs.map(job => ({ label: job.label, offered: job.offered,
                                  act: () => { ran = ran.concat([job.label]) } }))
    }

    implicitHeight: 0

    property string actName: ""
    property Component acts: actsOfMine
    Component {
        id: actsOfMine
        Row {
            spacing: 0
            RowButton {
                objectName: readable.actName
                glyph: "copy"
                glyphs: readable.glyphs
                text: readable.actName
            }
        }
    }

    Label {
        objectName: "reading"
        anchors.fill: parent
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: readable.openId === "" ? "" : "Reading " + readable.openId
    }
}
