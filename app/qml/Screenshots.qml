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
        "digest": { window: () => theWindow("recordings"), arrange: () => arrangeRecording("answer") },
        "transcript": { window: () => theWindow("recordings"), arrange: () => arrangeRecording("reading") },
        "recordings": { window: () => theWindow("recordings"), arrange: () => arrangeRecording("") },
        "prompter-translation": { window: () => theWindow("prompter"), arrange: () => arrangePrompter("interpreting") },
        "prompter-sales": { window: () => theWindow("prompter"), arrange: () => arrangePrompter("selling") },
        "capture": { window: () => phone, arrange: arrangeCapture },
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
        "diagnostics": { window: () => theWindow("diagnostics"), arrange: arrangeDiagnostics }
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
        ++invented
        return "shot-call-" + invented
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

    // The recordings, the prompter and the captured meeting are drawn only where their plug-ins and
    // demonstration objects are part of the run.
    function arrangeRecording(what) {
        return arrangePanel("recordings") && typeof recordings !== "undefined"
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
        console.warn("screenshots: the prompter's demonstration is not part of this build")
        return false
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
        return typeof demoCapture !== "undefined" && demoCapture !== null
    }

    function arrangeDiagnostics() {
        return arrangePanel("diagnostics")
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
