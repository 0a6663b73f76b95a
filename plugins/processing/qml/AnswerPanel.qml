import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// What a language model wrote about the open conversation, one answer at a time, drawn by the shape
// its prompt asked for, with how its making went and what it cost. The recordings window reads its
// picker rows, its section of the AI menu and its acts; the panel never sees the window. A model's
// words are outside text: every one of them is shown as plain text.
Item {
    id: panel
    objectName: "answerPanel"

    property string glyphs: ""
    property bool chosen: false
    property real playhead: 0

    readonly property var entries: artifacts.tabs.map(tab => ({
        id: tab.id, label: tab.label, glyph: "sparkle", working: tab.working === true, failed: tab.failed === true
    }))
    readonly property string openId: artifacts.openId
    readonly property bool working: artifacts.working
    readonly property string provenance: artifacts.madeBy
    readonly property Component whenEmpty: null
    // Only a save is said here, where it wrote or that it wrote nothing; why a model cannot start is
    // said in the AI menu.
    readonly property var notices: savingTrouble !== "" ? [{ kind: "failure", text: savingTrouble }]
                                   : answerActs.savedTo !== "" ? [{ kind: "done", text: answerActs.savedTo }] : []
    readonly property int jobRank: 20
    readonly property string jobsTitle: jobs.title
    readonly property string jobsNote: jobs.note
    readonly property int actRank: 10
    readonly property Component acts: answerActs.row

    property var answer: null
    property alias savingTrouble: answerActs.savingTrouble

    readonly property bool anythingOpen: artifacts.openId !== ""
    readonly property bool failed: artifacts.failure !== ""
    readonly property bool readable: anythingOpen && !failed && !artifacts.working
    readonly property string shape: artifacts.shape
    readonly property bool saidNothing: readable && nothingIn(answer, shape)
    readonly property var citations: answer ? (answer.citations || answer.evidence || []) : []
    // Measured once per rubric and again in another language: every note starts at the same place.
    property int verdictRoom: 48
    readonly property string language: Qt.uiLanguage
    onLanguageChanged: measureTheVerdicts()

    function open(id) {
        artifacts.open(id)
    }

    function readTheAnswer() {
        savingTrouble = ""
        answerActs.savedTo = ""
        if (artifacts.structured === "") {
            answer = null
        } else {
            try {
                answer = JSON.parse(artifacts.structured)
            } catch (error) {
                answer = null
            }
        }
        measureTheVerdicts()
    }

    function measureTheVerdicts() {
        let widest = 0
        const criteria = answer && Array.isArray(answer.criteria) ? answer.criteria : []
        for (const criterion of criteria) {
            verdictMeasure.text = artifacts.verdictText(criterion.verdict || "")
            widest = Math.max(widest, Math.ceil(verdictMeasure.advanceWidth))
        }
        verdictRoom = Math.max(48, widest + 2)
    }

    function blank(text) {
        return text === undefined || text === null || String(text).trim() === ""
    }

    function listed(list) {
        return Array.isArray(list) && list.length > 0
    }

    function nothingIn(said, shape) {
        switch (shape) {
        case "flags": return !said || !listed(said.flags)
        case "list": return !said || !listed(said.items)
        case "labels": return !said || !listed(said.labels)
        case "rubric": return !said || (!listed(said.criteria) && said.overall === undefined)
        case "score": return !said || (said.score === undefined && said.overall === undefined)
        case "qa": return !said || (blank(said.answer) && !listed(said.citations || said.evidence))
        case "moments": return !said || !listed(said.moments)
        }
        return blank(artifacts.content)
    }

    function has(list) {
        return answer !== null && Array.isArray(list) ? list : []
    }

    // The AI menu's rows, made at the press of its button.
    function jobsNow() {
        return jobs.rows()
    }

    function wholeActs() {
        return answerActs.wholeActs()
    }

    function seek(at) {
        recordings.seek(at)
    }

    function play(at) {
        recordings.seek(at)
        recordings.startPlaying()
    }

    Component.onCompleted: readTheAnswer()

    Connections {
        target: artifacts
        function onOpenChanged() { panel.readTheAnswer() }
    }

    TextMetrics {
        id: verdictMeasure
        font.pixelSize: 12
        font.bold: true
    }

    // The words any block shows: plain text, so a model's markup is read and never obeyed.
    component Words: Label {
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    component Small: Words {
        font.pixelSize: 12
        opacity: 0.6
    }
    // Menus over the whole answer, and over one entry of it.
    component WholeMenu: RowMenu {
        extra: panel.wholeActs()
    }
    component EntryMenu: RowMenu {
        required property int entry
        extra: answerActs.rowActs(entry)
    }
    // A red flag, a citation or a moment: pressed, the playhead goes there; pressed twice, it plays.
    // The menu lies over the row rather than in it, so an entry tied to no moment, which cannot be
    // pressed, still answers the right button.
    component Moment: Item {
        id: moment
        required property int index
        required property var modelData
        readonly property bool timed: modelData.at_ms !== undefined && modelData.at_ms !== null
        readonly property alias press: press
        default property alias content: holder.data
        Layout.fillWidth: true
        implicitHeight: press.implicitHeight
        ItemDelegate {
            id: press
            width: parent.width
            padding: 6
            implicitHeight: holder.implicitHeight + topPadding + bottomPadding
            enabled: moment.timed
            onClicked: panel.seek(moment.modelData.at_ms)
            onDoubleClicked: panel.play(moment.modelData.at_ms)
            contentItem: Item {
                implicitHeight: holder.implicitHeight
                Item {
                    id: holder
                    width: parent.width
                    implicitHeight: childrenRect.height
                }
            }
        }
        EntryMenu { entry: moment.index }
    }

    Words {
        objectName: "answerStatus"
        anchors.fill: parent
        anchors.rightMargin: 16
        visible: panel.failed || artifacts.working
        text: panel.failed ? artifacts.failure : qsTr("Working on it…")
        color: panel.failed ? Ink.bad(Material.theme) : Material.foreground
        opacity: panel.failed ? 1.0 : 0.6
        verticalAlignment: Text.AlignTop
        WholeMenu {}
    }

    Flickable {
        id: reading
        objectName: "answerReading"
        anchors.fill: parent
        clip: true
        visible: !panel.failed && !artifacts.working
        contentWidth: width
        contentHeight: artefactBody.height
        ScrollBar.vertical: ThinScrollBar { always: true }

        ColumnLayout {
            id: artefactBody
            objectName: "artefactBody"
            width: reading.width - 16
            // At least the view's height, so the space below a short answer reaches its foot.
            height: Math.max(implicitHeight, reading.height)
            spacing: 8

            Small {
                objectName: "saidNothing"
                Layout.fillWidth: true
                visible: panel.saidNothing
                text: panel.shape === "flags" ? qsTr("The model raised no red flags in this conversation.")
                                              : qsTr("The model wrote nothing about this conversation.")
                WholeMenu {}
            }

            RowLayout {
                objectName: "theNumber"
                Layout.fillWidth: true
                spacing: 8
                visible: panel.shape === "score" || panel.shape === "rubric"
                Words {
                    objectName: "number"
                    Layout.alignment: Qt.AlignTop
                    font.pixelSize: 22
                    font.bold: true
                    wrapMode: Text.NoWrap
                    text: {
                        if (!panel.answer)
                            return ""
                        const number = panel.answer.overall !== undefined ? panel.answer.overall : panel.answer.score
                        return number === undefined || number === null ? "" : String(number)
                    }
                }
                Words {
                    objectName: "rationale"
                    Layout.fillWidth: true
                    opacity: 0.8
                    text: panel.answer && panel.answer.rationale ? panel.answer.rationale : ""
                    WholeMenu {}
                }
            }

            ColumnLayout {
                objectName: "criteria"
                Layout.fillWidth: true
                spacing: 8
                visible: panel.shape === "rubric" && panel.answer !== null
                Repeater {
                    model: panel.shape === "rubric" ? panel.has(panel.answer && panel.answer.criteria) : []
                    delegate: Item {
                        id: criterion
                        required property int index
                        required property var modelData
                        Layout.fillWidth: true
                        implicitHeight: criterionRow.implicitHeight
                        RowLayout {
                            id: criterionRow
                            width: parent.width
                            spacing: 8
                            Words {
                                objectName: "verdict"
                                Layout.preferredWidth: panel.verdictRoom
                                Layout.alignment: Qt.AlignTop
                                font.pixelSize: 12
                                font.bold: true
                                wrapMode: Text.NoWrap
                                text: { void Qt.uiLanguage; return artifacts.verdictText(criterion.modelData.verdict || "") }
                                color: criterion.modelData.verdict === "fail" ? Ink.bad(Material.theme)
                                       : criterion.modelData.verdict === "weak" ? Ink.warn(Material.theme)
                                       : Ink.good(Material.theme)
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Words {
                                    objectName: "criterionName"
                                    Layout.fillWidth: true
                                    wrapMode: Text.NoWrap
                                    elide: Text.ElideRight
                                    text: criterion.modelData.name || ""
                                }
                                Small {
                                    objectName: "criterionNote"
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: criterion.modelData.note || ""
                                }
                            }
                        }
                        EntryMenu { entry: criterion.index }
                    }
                }
            }

            ColumnLayout {
                objectName: "actions"
                Layout.fillWidth: true
                spacing: 8
                visible: panel.shape === "list" && panel.answer !== null
                Repeater {
                    model: panel.shape === "list" ? panel.has(panel.answer && panel.answer.items) : []
                    delegate: Item {
                        id: action
                        required property int index
                        required property var modelData
                        readonly property string who: [modelData.owner || "", modelData.due || ""]
                                                      .filter(part => part !== "").join(" · ")
                        Layout.fillWidth: true
                        implicitHeight: actionRow.implicitHeight
                        RowLayout {
                            id: actionRow
                            width: parent.width
                            spacing: 8
                            Words {
                                Layout.alignment: Qt.AlignTop
                                opacity: 0.5
                                text: "•"
                            }
                            Words {
                                objectName: "actionText"
                                Layout.fillWidth: true
                                text: action.modelData.text || ""
                            }
                            Small {
                                objectName: "actionWho"
                                Layout.alignment: Qt.AlignTop
                                wrapMode: Text.NoWrap
                                visible: text !== ""
                                text: action.who
                            }
                        }
                        EntryMenu { entry: action.index }
                    }
                }
            }

            Flow {
                objectName: "labels"
                Layout.fillWidth: true
                spacing: 6
                visible: panel.shape === "labels"
                Repeater {
                    model: panel.shape === "labels" ? panel.has(panel.answer && panel.answer.labels) : []
                    delegate: Words {
                        id: chip
                        required property int index
                        required property var modelData
                        objectName: "labelChip"
                        wrapMode: Text.NoWrap
                        padding: 4
                        leftPadding: 8
                        rightPadding: 8
                        text: taxonomy.titleOf(artifacts.openKind === "tags" ? "tag" : "category", modelData.code || "")
                        background: Rectangle {
                            radius: 10
                            color: Material.color(Material.Grey, Material.Shade300)
                            opacity: 0.35
                        }
                        EntryMenu { entry: chip.index }
                    }
                }
            }

            ColumnLayout {
                objectName: "redFlags"
                Layout.fillWidth: true
                spacing: 0
                visible: panel.shape === "flags" && panel.answer !== null
                Repeater {
                    model: panel.shape === "flags" ? panel.has(panel.answer && panel.answer.flags) : []
                    delegate: Moment {
                        id: flag
                        objectName: "redFlag"
                        readonly property string severity: modelData.severity || ""
                        readonly property color severityInk: severity === "high" ? Ink.bad(Material.theme)
                                                             : severity === "medium" ? Ink.warn(Material.theme)
                                                             : Material.foreground
                        Layout.fillWidth: true
                        ColumnLayout {
                            width: parent.width
                            spacing: 2
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                Words {
                                    objectName: "flagTitle"
                                    Layout.fillWidth: true
                                    wrapMode: Text.NoWrap
                                    elide: Text.ElideRight
                                    text: taxonomy.titleOf("red_flag", flag.modelData.code || "")
                                    color: flag.severity === "high" ? Ink.bad(Material.theme) : Material.foreground
                                }
                                Words {
                                    objectName: "flagSeverity"
                                    font.pixelSize: 12
                                    wrapMode: Text.NoWrap
                                    visible: text !== ""
                                    text: { void Qt.uiLanguage; return artifacts.severityText(flag.severity) }
                                    color: flag.severityInk
                                    opacity: flag.severity === "low" ? 0.6 : 1.0
                                }
                                Small {
                                    objectName: "flagMoment"
                                    wrapMode: Text.NoWrap
                                    visible: flag.timed
                                    text: flag.timed ? Duration.text(flag.modelData.at_ms) : ""
                                }
                            }
                            Words {
                                objectName: "flagEvidence"
                                Layout.fillWidth: true
                                visible: !panel.blank(flag.modelData.evidence)
                                font.pixelSize: 12
                                font.italic: true
                                opacity: 0.7
                                text: "“" + (flag.modelData.evidence || "") + "”"
                            }
                        }
                    }
                }
            }

            Words {
                objectName: "theAnswer"
                Layout.fillWidth: true
                visible: panel.shape === "qa" && panel.answer !== null
                text: panel.answer && panel.answer.answer ? panel.answer.answer : ""
                WholeMenu {}
            }

            ColumnLayout {
                objectName: "citations"
                Layout.fillWidth: true
                spacing: 0
                visible: (panel.shape === "qa" || panel.shape === "score") && panel.answer !== null
                Repeater {
                    model: panel.shape === "qa" || panel.shape === "score" ? panel.citations : []
                    delegate: Moment {
                        id: citation
                        objectName: "citation"
                        Layout.fillWidth: true
                        RowLayout {
                            width: parent.width
                            spacing: 8
                            Words {
                                objectName: "quote"
                                Layout.fillWidth: true
                                font.italic: true
                                opacity: 0.7
                                text: "“" + (citation.modelData.quote || "") + "”"
                            }
                            Small {
                                objectName: "citationAt"
                                Layout.alignment: Qt.AlignTop
                                wrapMode: Text.NoWrap
                                visible: citation.timed
                                text: citation.timed ? Duration.text(citation.modelData.at_ms) : ""
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "moments"
                Layout.fillWidth: true
                spacing: 0
                visible: panel.shape === "moments" && panel.answer !== null
                Repeater {
                    model: panel.shape === "moments" ? panel.has(panel.answer && panel.answer.moments) : []
                    delegate: Moment {
                        id: said
                        objectName: "moment"
                        Layout.fillWidth: true
                        RowLayout {
                            width: parent.width
                            spacing: 8
                            Small {
                                objectName: "momentAt"
                                Layout.alignment: Qt.AlignTop
                                wrapMode: Text.NoWrap
                                text: Duration.text(said.timed ? said.modelData.at_ms : 0)
                            }
                            Words {
                                objectName: "momentText"
                                Layout.fillWidth: true
                                text: said.modelData.text || ""
                            }
                        }
                    }
                }
            }

            Words {
                objectName: "prose"
                Layout.fillWidth: true
                visible: panel.readable && (panel.shape === "plain" || panel.shape === "json" || panel.shape === "")
                         && !panel.saidNothing
                font.family: panel.shape === "json" ? "monospace" : Qt.application.font.family
                text: artifacts.content
                WholeMenu {}
            }

            Item {
                objectName: "theSpaceBelow"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 24
                implicitHeight: 24
                WholeMenu {}
            }
        }
    }

    Small {
        objectName: "answerCost"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        visible: artifacts.provenance !== ""
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        text: artifacts.provenance
    }

    AnswerActs {
        id: answerActs
        glyphs: panel.glyphs
        chosen: panel.chosen
        readable: panel.readable
    }

    AnswerJobs {
        id: jobs
    }
}
