import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin

// The first section: what this phone can do, with a lamp on each step, the counts and a bar, and
// behind every line why it is worth doing, how it is done and a way to the place where it is done.
// Every word is here; the steps and their lamps are the Overview's.
ColumnLayout {
    id: dashboard
    objectName: "dashboardPage"

    required property var page

    spacing: 12

    // Open lines by code: kept here, so a rebuild of the rows leaves them open.
    property var opened: []
    readonly property int coat: 16

    function isOpen(code) {
        return opened.indexOf(code) >= 0
    }
    function toggle(code) {
        opened = isOpen(code) ? opened.filter(each => each !== code) : opened.concat([code])
    }

    Overview {
        id: overview
    }
    readonly property alias overview: overview
    readonly property int redCount: overview.stepCount - overview.greenCount

    function groupTitle(id) {
        void Qt.uiLanguage
        switch (id) {
        case "calls": return qsTr("Calls")
        case "capture": return qsTr("Capturing other applications")
        case "transcription": return qsTr("Transcription")
        case "processing": return qsTr("Processing")
        case "prompter": return overview.moduleName("realtime")
        case "library": return qsTr("Recordings")
        case "application": return qsTr("Application")
        case "feedback": return qsTr("Feedback")
        }
        return id
    }

    // Title, why and how of each step.
    function words(code) {
        void Qt.uiLanguage
        switch (code) {
        case "calls.account": return [qsTr("Add an account"),
            qsTr("An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts."),
            qsTr("Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.")]
        case "calls.outgoing": return [qsTr("Make a call"),
            qsTr("One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you."),
            qsTr("Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.")]
        case "calls.incoming": return [qsTr("Answer a call"),
            qsTr("An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it."),
            qsTr("There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.")]
        case "calls.recorded": return [qsTr("Record a call"),
            qsTr("A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording."),
            qsTr("Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.")]
        case "capture.on": return [qsTr("Turn capturing on"),
            qsTr("Conversations held in Zoom, Teams or a browser are not this phone's calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture."),
            qsTr("Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.")]
        case "capture.first": return [qsTr("Capture a conversation"),
            qsTr("A captured conversation is stored, transcribed and processed exactly as a call of this phone's own is. The sound is poorer, because it is assembled from two devices of the operating system's rather than taken from inside a call."),
            qsTr("Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.")]
        case "capture.named": return [qsTr("Give one a name"),
            qsTr("A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later."),
            qsTr("Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application's name rather than standing beside it.")]
        case "transcription.provider": return [qsTr("Add a recogniser"),
            qsTr("A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription."),
            qsTr("Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.")]
        case "transcription.first": return [qsTr("Transcribe a conversation"),
            qsTr("The transcript is what the search box reads and what a language model is given. Without one a recording can only be played."),
            qsTr("Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.")]
        case "prompter.allowed": return [qsTr("Allow prompting"),
            qsTr("One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter."),
            qsTr("Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.")]
        case "prompter.first": return [qsTr("Start prompting"),
            qsTr("A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation."),
            qsTr("Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.")]
        case "processing.provider": return [qsTr("Add a model"),
            qsTr("A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing."),
            qsTr("Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.")]
        case "processing.first": return [qsTr("Process a transcript"),
            qsTr("What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later."),
            qsTr("Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.")]
        case "library.search": return [qsTr("Search what was said"),
            qsTr("The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in."),
            qsTr("Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.")]
        case "library.export.recording": return [qsTr("Export a recording"),
            qsTr("A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it."),
            qsTr("Open a conversation and press Save a copy on the player, then choose where the file goes.")]
        case "library.export.summary": return [qsTr("Export a summary"),
            qsTr("What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording."),
            qsTr("Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.")]
        case "application.autostart": return [qsTr("Start with the computer"),
            qsTr("A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup."),
            qsTr("Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.")]
        case "application.updates": return [qsTr("Keep it up to date"),
            qsTr("The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About."),
            qsTr("The tick is under Updates on the About page, with the version beside it and a button that looks now.")]
        case "feedback.reporting": return [qsTr("Send the extended report"),
            qsTr("The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About."),
            qsTr("The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.")]
        case "feedback.sent": return [qsTr("Tell us what you think"),
            qsTr("What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix."),
            qsTr("The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.")]
        }
        return [code, "", ""]
    }

    function rowWords(row) {
        void Qt.uiLanguage
        if (row.module !== "") {
            const name = overview.moduleName(row.module)
            return [Words.filled(qsTr("Turn on %1"), [name]),
                    Words.filled(qsTr("%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules."), [name]),
                    qsTr("Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.")]
        }
        return words(row.code)
    }

    function goThere(row) {
        if (row.section !== "")
            page.reveal(row.section, row.control)
        else if (row.window !== "")
            page.windowRequested(row.window, row.control)
        else if (row.phone)
            page.phoneRequested()
    }

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    component Lamp: Rectangle {
        property bool shown: true
        property bool lit: false
        implicitWidth: 12
        implicitHeight: 12
        radius: 6
        color: !shown ? "transparent" : lit ? Mark.good : Mark.bad
    }

    Heading { text: qsTr("Documentation") }
    LinkLine {
        objectName: "documentationLine"
        pattern: qsTr("Go to the site %1")
        // A phone assembled without its About has no site to name.
        readonly property var aboutNow: typeof about !== "undefined" ? about : null
        target: aboutNow ? aboutNow.documentationPage : ""
        shown: aboutNow ? aboutNow.documentation.replace(/^https:\/\//, "") : ""
        linkColour: dashboard.page.linkColour
    }

    Heading { text: qsTr("Overview") }
    RowLayout {
        Layout.fillWidth: true
        spacing: 16
        Lamp { lit: true }
        Label {
            objectName: "doneCount"
            text: qsTr("%n done", "", overview.greenCount)
            textFormat: Text.PlainText
        }
        Lamp { lit: false }
        Label {
            objectName: "toGoCount"
            text: qsTr("%n to go", "", dashboard.redCount)
            textFormat: Text.PlainText
        }
        Item { Layout.fillWidth: true }
    }
    Rectangle {
        id: track
        Layout.fillWidth: true
        implicitHeight: 6
        radius: 3
        color: Qt.alpha(dashboard.Material.foreground, 0.12)
        Rectangle {
            objectName: "doneBar"
            height: parent.height
            radius: 3
            color: Mark.good
            width: overview.stepCount > 0 ? track.width * overview.greenCount / overview.stepCount : 0
            Behavior on width { NumberAnimation { duration: 180 } }
        }
    }
    Label {
        objectName: "overviewSentence"
        Layout.fillWidth: true
        text: dashboard.redCount === 0 ? qsTr("Everything is set up. Nothing here is waiting on you.")
                                       : qsTr("Press a line to read what it is for and to open where it is set.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.6
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: -dashboard.coat
        Layout.rightMargin: -dashboard.coat
        spacing: 0

        Repeater {
            model: overview.rows
            delegate: ColumnLayout {
                id: line
                required property var modelData
                readonly property bool open: dashboard.isOpen(modelData.code)
                readonly property var said: dashboard.rowWords(modelData)
                objectName: "step-" + modelData.code
                Layout.fillWidth: true
                spacing: 0

                Label {
                    visible: line.modelData.heading
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.bottomMargin: 2
                    Layout.leftMargin: dashboard.coat
                    Layout.rightMargin: dashboard.coat
                    text: line.modelData.heading ? dashboard.groupTitle(line.modelData.code) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    font.bold: true
                }
                ItemDelegate {
                    id: press
                    objectName: "stepRow"
                    visible: !line.modelData.heading
                    Layout.fillWidth: true
                    leftPadding: dashboard.coat
                    rightPadding: dashboard.coat
                    topPadding: 6
                    bottomPadding: 6
                    onClicked: dashboard.toggle(line.modelData.code)
                    contentItem: RowLayout {
                        spacing: 12
                        Lamp {
                            objectName: "lamp"
                            Layout.alignment: Qt.AlignVCenter
                            shown: line.modelData.module === ""
                            lit: !line.modelData.heading && overview.lit(line.modelData.code)
                        }
                        Label {
                            objectName: "stepTitle"
                            Layout.fillWidth: true
                            text: line.said[0]
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                        }
                        Label {
                            text: line.open ? "▴" : "▾"
                            textFormat: Text.PlainText
                            opacity: 0.5
                        }
                    }
                }
                RowLayout {
                    visible: line.open && !line.modelData.heading
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 10
                    Layout.leftMargin: dashboard.coat + 24
                    Layout.rightMargin: dashboard.coat
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Label {
                            objectName: "why"
                            Layout.fillWidth: true
                            text: line.said[1]
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            opacity: 0.8
                        }
                        Label {
                            objectName: "how"
                            Layout.fillWidth: true
                            text: line.said[2]
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            opacity: 0.8
                        }
                    }
                    Button {
                        objectName: "goThere"
                        visible: line.modelData.section !== "" || line.modelData.window !== "" || line.modelData.phone
                        Layout.alignment: Qt.AlignTop
                        text: qsTr("Go there")
                        onClicked: dashboard.goThere(line.modelData)
                    }
                }
            }
        }
    }
    Item { Layout.fillHeight: true }
}
