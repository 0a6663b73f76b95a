import QtQuick
import Tovalin.ViewModels

// The driver of a screenshot run: one scene after another, each arranged from nothing open and no
// call, let settle, grabbed, then the next; at the end the phone leaves. The grabbing is the
// camera's (`shots`); what a scene is belongs here. Made-up calls come from `demo`, which exists
// only in such a run.
Item {
    id: walk

    required property var phone
    property var settingsPanel: null

    property int at: -1
    property bool walking: false
    property bool steady: false
    property int tries: 0
    readonly property int settleMs: 600
    readonly property int patience: 60
    property double arrangedAt: 0
    property int invented: 0
    readonly property int talkedFor: 20000

    readonly property string conversation: "shot-conversation"
    readonly property string reading: "shot-reading"
    readonly property string answer: "shot-answer"
    readonly property int into: 62000
    readonly property var callers: ["205", "206", "211"]
    readonly property int meetingIn: 754
    readonly property string dialled: "206"
    readonly property string line: "line-office"

    readonly property var scenes: ({
        "digest": {
            window: () => theWindow("recordings"),
            arrange: () => arrangeRecording("answer"),
            ready: () => recordingReady("answer")
        },
        "transcript": {
            window: () => theWindow("recordings"),
            arrange: () => arrangeRecording("reading"),
            ready: () => recordingReady("reading")
        },
        "recordings": {
            window: () => theWindow("recordings"),
            arrange: () => arrangeRecording(""),
            ready: () => recordingReady("")
        },
        "prompter-translation": {
            window: () => theWindow("prompter"),
            arrange: () => arrangePrompter("interpreting"),
            ready: prompterReady
        },
        "prompter-sales": { window: () => theWindow("prompter"), arrange: () => arrangePrompter("selling"), ready: prompterReady },
        "capture": { window: () => phone, arrange: arrangeCapture, ready: captureReady },
        "call": {
            window: () => phone,
            arrange: () => arrangeCalls(1, "talking"),
            ready: () => calls.hasCall && calls.state === CallViewModel.Active && since(talkedFor)
        },
        "dialer": { window: () => phone, arrange: arrangeDialler, ready: () => calls.canDial && !calls.hasCall },
        "calls": {
            window: () => phone,
            arrange: () => arrangeCalls(3, "one talking, one parked, one ringing"),
            ready: () => calls.callList.length === 3 && calls.moreThanTheCard && since(talkedFor)
        },
        "conference": { window: () => phone, arrange: () => arrangeCalls(3, "conference"), ready: conferenceReady },
        "directory": { window: () => theWindow("people"), arrange: () => arrangePanel("people") },
        "processing": { window: theSettings, arrange: () => arrangeSection("processing") },
        "transcription": { window: theSettings, arrange: () => arrangeSection("transcription") },
        "dictionaries": { window: theSettings, arrange: () => arrangeSection("dictionaries") },
        "accounts": {
            window: theSettings,
            arrange: arrangeAccounts,
            ready: () => accounts.editing && accounts.selectedId === line
        },
        "devices": { window: theSettings, arrange: () => arrangeSection("audio") },
        "diagnostics": { window: () => theWindow("diagnostics"), arrange: arrangeDiagnostics, ready: diagnosticsReady }
    })

    function since(ms) {
        return Date.now() - arrangedAt >= ms
    }

    function theSettings() {
        if (settingsPanel)
            return settingsPanel
        return typeof phone.settingsWindowNow === "function" ? phone.settingsWindowNow() : phone
    }

    function theWindow(id) {
        const panel = phone.panelNamed(id)
        if (panel)
            return panel
        const apart = typeof phone.workspaceWindow === "function" ? phone.workspaceWindow() : null
        return apart ? apart : phone
    }

    function putEverythingAway() {
        phone.hideSettings()
        for (const id of uiRegistry.windows) {
            const panel = phone.zoneFor(id) !== "" ? null : phone.pluginWindows[id]
            if (panel)
                panel.hide()
        }
    }

    function telephoneHere() {
        void uiRegistry.slotRevision
        return uiRegistry.itemsIn("primary").indexOf("tovalin.dialler") >= 0
    }

    // Every enabled line up; one that is neither up nor on its way is asked to connect again.
    function linesReady() {
        if (!telephoneHere())
            return true
        let all = true
        for (const row of accounts.accounts) {
            if (!row.enabled)
                continue
            if (row.state !== AccountsViewModel.Registered) {
                all = false
                if (row.state !== AccountsViewModel.Registering)
                    accounts.connectAccount(row.id)
            }
        }
        return all
    }

    function putThePhoneOnTheScreen() {
        phone.showTheWindow()
    }

    function beginWhenBothAreReady() {
        if (walking || !startup.ready || !shots.phoneBuilt)
            return
        putThePhoneOnTheScreen()
        beginning.restart()
    }

    function begin() {
        walking = true
        at = -1
        step()
    }

    function step() {
        ++at
        tries = 0
        steady = false
        arrangedAt = Date.now()
        if (at >= shots.wanted.length) {
            phone.leave()
            return
        }
        const name = shots.wanted[at]
        const scene = scenes[name]
        if (scene === undefined) {
            console.warn("screenshots: there is no scene called", name)
            Qt.callLater(walk.step)
            return
        }
        demo.quiet()
        if (typeof demoCapture !== "undefined" && demoCapture !== null)
            demoCapture.quiet()
        calls.dialText = ""
        putEverythingAway()
        if (!scene.arrange()) {
            console.warn("screenshots: could not arrange", name)
            Qt.callLater(walk.step)
            return
        }
        settle.restart()
    }

    function look() {
        const name = shots.wanted[at]
        const scene = scenes[name]
        const ready = linesReady() && uiRegistry.settled && (scene.ready === undefined || scene.ready())
        if (ready && !steady) {
            steady = true
            settle.restart()
            return
        }
        if (ready && shots.take(name, scene.window())) {
            Qt.callLater(walk.step)
            return
        }
        steady = false
        ++tries
        if (tries < patience) {
            settle.restart()
            return
        }
        console.warn("screenshots: gave up on", name, "after", tries, "tries")
        Qt.callLater(walk.step)
    }

    // The scenes.

    function arrangePanel(id) {
        if (!phone.hasWindow(id)) {
            console.warn("screenshots: no plugin contributes the window", id)
            return false
        }
        phone.showPanelNamed(id)
        return true
    }

    function arrangeSection(which) {
        if (phone.settingsSections().indexOf(which) < 0) {
            console.warn("screenshots: this phone has no settings section called", which)
            return false
        }
        phone.showSettings(which)
        return true
    }

    function arrangeAccounts() {
        if (!arrangeSection("accounts"))
            return false
        accounts.select(line)
        return true
    }

    function arrangeDialler() {
        calls.dialText = dialled
        phone.wantedIdle = phone.viewKeys
        return true
    }

    function nextCall() {
        return "shot-call-" + invented++
    }

    // Each answered call parks the one before it, as answering does.
    function arrangeCalls(many, what) {
        demo.quiet()
        for (let at = 0; at < many; ++at) {
            const id = nextCall()
            demo.arrives(id, callers[at])
            if (!(what === "one talking, one parked, one ringing" && at === 2))
                demo.connected(id)
        }
        return true
    }

    // The window's own merge, once, however many ticks it waits.
    function conferenceReady() {
        if (calls.canMerge && !calls.inConference)
            calls.merge()
        return calls.inConference && calls.conferenceList.length === 3 && since(talkedFor)
    }

    function recordingsBody() {
        const window = theWindow("recordings")
        return window && window.contentItem ? ItemsCalled.under(window.contentItem, "recordingsBody") : null
    }

    // Both halves shut first: opening a row rearranges the panels only then, so the scene before
    // would otherwise decide what this one shows.
    function arrangeRecording(what) {
        if (!arrangePanel("recordings"))
            return false
        recordings.closeReading()
        recordings.closePlayer()
        const body = recordingsBody()
        if (body)
            body.shareTheWindow()
        else
            console.warn("screenshots: the recordings panel would not answer to its name")
        recordings.open(conversation)
        if (recordings.openId !== conversation) {
            console.warn("screenshots: the seeded conversation", conversation, "is not in this library")
            return false
        }
        if (what === "")
            recordings.closeReading()
        return true
    }

    // Asked on every tick: readings and answers arrive from the store and put the panel back to
    // what the row says.
    function recordingReady(what) {
        if (what === "answer") {
            if (artifacts.openId !== answer)
                artifacts.open(answer)
            return artifacts.openId === answer && !artifacts.working
                    && (artifacts.structured !== "" || artifacts.content !== "")
        }
        if (artifacts.openId !== "")
            artifacts.open("")
        if (what === "reading") {
            if (transcript.openId !== reading)
                transcript.choose(reading)
            if (transcript.openId !== reading || transcript.count === 0)
                return false
            recordings.seek(into)
            return true
        }
        return recordings.bothWavesNow().length > 0
    }

    function arrangePrompter(which) {
        const office = shots.content.prompter
        if (office === undefined || office[which] === undefined) {
            console.warn("screenshots: the office carries no prompter scene called", which, "— see --screenshot-content")
            return false
        }
        if (!phone.hasWindow("prompter")) {
            console.warn("screenshots: no plugin contributes the prompter window; the module",
                         "may be off, or Allow the prompter to be used may be unticked")
            return false
        }
        const script = office[which]
        // A prompter keeps its columns across a stop, so the camera empties them.
        demo.quiet()
        demoPrompter.forget()
        const id = nextCall()
        demo.arrives(id, String(script.number))
        demo.connected(id)
        phone.showPanelNamed("prompter")
        const window = theWindow("prompter")
        // Wide enough for the two columns to stand side by side.
        if (window)
            window.width = 760
        const chosen = prompter.templates.find(template => template.label === script.assistant)
        if (chosen === undefined) {
            console.warn("screenshots: this phone offers no live assistant called", script.assistant)
            return false
        }
        prompter.choose(chosen.id)
        demoPrompter.begins()
        const turns = script.turns || []
        for (let i = 0; i < turns.length; ++i) {
            const turn = turns[i]
            const at = 9000 + 11000 * i
            demoPrompter.said(turn.voice === "near", String(turn.text), at)
            if (turn.answer !== undefined && String(turn.answer) !== "")
                demoPrompter.answered(String(turn.answer), 1, at)
        }
        return true
    }

    // The bars fade about two and a half seconds after the columns last moved.
    function prompterReady() {
        return prompter.running && prompter.said.rowCount() > 0 && prompter.answers.rowCount() > 0 && since(3500)
    }

    function arrangeCapture() {
        if (telephoneHere()) {
            console.warn("screenshots: the capture scene needs a phone assembled", "without the telephone module")
            return false
        }
        if (shots.capturing === "") {
            console.warn("screenshots: nothing was named to capture; see --screenshot-capturing")
            return false
        }
        if (typeof demoCapture === "undefined" || demoCapture === null)
            return false
        demoCapture.capturing(shots.capturing, meetingIn)
        return true
    }

    // The drawing holds seven seconds and grows in from the right; the two voices speak in turn,
    // so a grab inside one long turn would draw one trace and a flat line.
    function captureReady() {
        return settings.captureRunning && typeof captureSound !== "undefined" && captureSound !== null
                && captureSound.showing && since(8000) && demoCapture.bothVoicesInTheTrail(7)
    }

    // The window records only while open; taking the line down makes the line check bring it
    // straight back, so a registration and its answer are real messages in the trace.
    function arrangeDiagnostics() {
        if (!arrangePanel("diagnostics"))
            return false
        lineDown.restart()
        return true
    }

    function diagnosticsReady() {
        const window = theWindow("diagnostics")
        const body = window && window.contentItem ? ItemsCalled.under(window.contentItem, "diagnosticsBody") : null
        if (!body) {
            console.warn("screenshots: the diagnostics panel would not answer to its name")
            return false
        }
        const messages = diagnostics.messages()
        if (messages.length < 4)
            return false
        if (body.openedMessage === 0) {
            for (let i = messages.length - 1; i >= 0; --i) {
                if (messages[i].summary.indexOf("REGISTER") >= 0 && !messages[i].incoming) {
                    body.openedMessage = messages[i].sequence
                    break
                }
            }
        }
        return typeof body.openedMessage === "number" && body.openedMessage > 0
    }

    Timer {
        id: lineDown
        interval: 500
        onTriggered: accounts.disconnectAccount(walk.line)
    }
    Timer {
        id: beginning
        interval: 1200
        onTriggered: walk.begin()
    }
    Timer {
        id: settle
        interval: walk.settleMs
        onTriggered: walk.look()
    }
    Connections {
        target: startup
        function onChanged() { walk.beginWhenBothAreReady() }
    }
    Connections {
        target: shots
        function onPhoneBuiltChanged() { walk.beginWhenBothAreReady() }
    }
    Component.onCompleted: beginWhenBothAreReady()
}
