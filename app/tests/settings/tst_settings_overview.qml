import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The settings' about page (updates, the country, feedback) and the overview that leads to the
// other pages.
SettingsCase {
    id: test
    name: "SettingsOverview"

    // About: each update state has its sentence and its buttons; the country picker shows "Not
    // specified" for no country and follows a chosen one.
    function test_aboutUpdates_data() {
        return [
            { tag: "unconfigured", state: 0, self: false, pkg: "", notes: "", got: 0, of: 0, complaint: "",
              words: "This build has no update address, so it never asks. The builds published on the website have one.",
              check: false, tick: false, shown: [] },
            { tag: "available, self-replacing", state: 4, self: true, pkg: "", notes: "https://example.org/notes",
              got: 0, of: 0, complaint: "",
              words: "Version 9.1 is available. Nothing is downloaded until you ask.", check: true, tick: true,
              shown: ["fetchUpdate", "updateNotes"] },
            { tag: "available, packaged, no package", state: 4, self: false, pkg: "", notes: "", got: 0, of: 0,
              complaint: "",
              words: "Version 9.1 is available. This copy was installed by a package, so the new one is installed the same way.",
              check: true, tick: true, shown: [] },
            { tag: "available, packaged", state: 4, self: false, pkg: "https://example.org/p.deb", notes: "", got: 0,
              of: 0, complaint: "",
              words: "Version 9.1 is available. This copy was installed by a package, so the new one is installed the same way.",
              check: true, tick: true, shown: ["getPackage"] },
            { tag: "downloading, size unknown", state: 5, self: true, pkg: "", notes: "", got: 10, of: 0, complaint: "",
              words: "Downloading version 9.1…", check: false, tick: true, shown: ["updateProgress"] },
            { tag: "ready", state: 6, self: true, pkg: "", notes: "", got: 0, of: 0, complaint: "",
              words: "Version 9.1 is ready. The phone will close and start again.", check: true, tick: true,
              shown: ["installUpdate"] },
            { tag: "failed", state: 7, self: true, pkg: "", notes: "", got: 0, of: 0, complaint: test.bold,
              words: "No update server answered.", check: true, tick: true, shown: ["updateComplaint", "updateAdvice"] },
        ]
    }
    function test_aboutUpdates(data) {
        about.chooseCountry("")
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        around.update(data.state, "9.1", data.self, data.pkg, data.notes, data.got, data.of, data.complaint)
        compare(ItemsCalled.under(page, "updateSentence").text, data.words)
        compare(anyCalled(page, "checkUpdates").enabled, data.check)
        compare(anyCalled(page, "updatesTick").enabled, data.tick)
        for (const name of ["fetchUpdate", "getPackage", "installUpdate", "updateNotes", "updateProgress",
                            "updateComplaint", "updateAdvice"])
            compare(anyCalled(page, name).visible, data.shown.indexOf(name) >= 0, name)
        if (data.shown.indexOf("updateProgress") >= 0)
            verify(anyCalled(page, "updateProgress").indeterminate)
        if (data.complaint !== "") {
            compare(anyCalled(page, "updateComplaint").text, data.complaint)
            compare(anyCalled(page, "updateComplaint").textFormat, Text.PlainText)
            about.chooseCountry("DE")
            verify(!anyCalled(page, "updateAdvice").visible, "no advice once a country is chosen")
            about.chooseCountry("")
        }
        window.body.scrollTo(ItemsCalled.under(page, "updateSentence"))
        shoot(window, "settings-about-" + data.tag.replace(/[ ,]+/g, "-"))
        around.update(0, "", false, "", "", 0, 0, "")
    }

    function test_aboutCountry() {
        about.chooseCountry("")
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        const picker = ItemsCalled.under(page, "country")
        compare(picker.displayText, "Not specified")
        compare(picker.currentIndex, 0)
        about.chooseCountry("DE")
        tryVerify(() => picker.currentIndex > 0 && picker.model[picker.currentIndex].code === "DE", 5000)
        compare(picker.displayText, picker.model[picker.currentIndex].name)
        // The names read again in another language: the picker stays on the same country.
        const english = picker.displayText
        about.speak("de")
        tryVerify(() => picker.model[picker.currentIndex].code === "DE" && picker.displayText !== english, 5000,
                  "the same country, named anew")
        compare(picker.displayText, picker.model[picker.currentIndex].name)
        about.speak("en")
        tryVerify(() => picker.displayText === english, 5000)
        about.chooseCountry("")
        tryCompare(picker, "currentIndex", 0, 5000)
        verify(ItemsCalled.under(page, "version").text.startsWith("Version "))
    }

    // About's reporting and feedback: the developer's button of a build from source and what the
    // report met; a message of spaces is not sent, a delivered one empties subject and message, a
    // failed one keeps every word; outside words sent back are shown as typed.
    function test_aboutFeedback() {
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        const report = anyCalled(page, "sendReport")
        verify(report.visible && report.enabled)
        compare(report.text, "Send telemetry now")
        compare(report.width, page.width, "every button of the page is as wide as the page")
        const asked = around.reportsAsked()
        window.body.scrollTo(report)
        frames.waitForNext(window.contentItem)
        mouseClick(report)
        compare(around.reportsAsked(), asked + 1)
        around.reportEnds(true, "telemetry.example.org")
        tryVerify(() => anyCalled(page, "reportOutcome").visible, 3000)
        verify(anyCalled(page, "reportOutcome").text.indexOf("telemetry.example.org") >= 0)

        const subject = anyCalled(page, "feedbackBox")
        const message = anyCalled(page, "feedbackMessage")
        const send = anyCalled(page, "sendFeedback")
        const attach = anyCalled(page, "attachLog")
        verify(attach.visible && !attach.checked, "the log can go along, unticked at first")
        verify(anyCalled(page, "attachments").text !== "")
        subject.text = test.bold
        message.text = "   "
        verify(!send.enabled, "a message of spaces is not sent")
        message.text = test.picture
        anyCalled(page, "feedbackName").text = "Ada"
        anyCalled(page, "feedbackAddress").text = "ada@example.org"
        verify(send.enabled)
        window.body.scrollTo(send)
        frames.waitForNext(window.contentItem)
        mouseClick(attach)
        mouseClick(send)
        tryVerify(() => !send.enabled && send.text === "Sending…", 3000, "the form waits while it goes")
        const sent = around.lastFeedback()
        compare(sent.subject, test.bold)
        compare(sent.message, test.picture)
        compare(sent.email, "ada@example.org")
        verify(sent.attach)

        around.feedbackArrives(false)
        tryVerify(() => anyCalled(page, "feedbackOutcome").visible, 3000)
        compare(message.text, test.picture, "a failure keeps the words")
        compare(subject.text, test.bold)
        verify(Qt.colorEqual(anyCalled(page, "feedbackOutcome").color, Ink.bad(Material.theme)))
        window.body.scrollTo(send)
        shoot(window, "settings-about-feedback-failed")
        compare(peer.requests, 0, "nothing fetched")

        mouseClick(send)
        tryVerify(() => !send.enabled, 3000)
        around.feedbackArrives(true)
        tryCompare(message, "text", "", 3000)
        compare(subject.text, "")
        compare(anyCalled(page, "feedbackName").text, "Ada", "name and address stay")
        verify(Qt.colorEqual(anyCalled(page, "feedbackOutcome").color, Ink.good(Material.theme)))
        shoot(window, "settings-about-feedback-sent")
    }

    // A packaged build shows neither the developer's button nor what a report met; the form stays.
    function test_aboutOnAPackagedBuild() {
        const window = bodyShown()
        const page = pageOf(window, "about", "aboutPage")
        verify(anyCalled(page, "sendReport").visible, "a build from source has the button")
        around.packaged(true)
        tryVerify(() => !anyCalled(page, "sendReport").visible, 5000, "a packaged one has not")
        compare(telemetry.reportOutcome, "Accepted by telemetry.example.org")
        verify(!anyCalled(page, "reportOutcome").visible, "nor the outcome")
        verify(anyCalled(page, "feedbackBox").visible, "the feedback form stays")
        compare(anyCalled(page, "sendFeedback").width, page.width, "Send is as wide as the page")
        window.body.scrollTo(anyCalled(page, "feedbackBox"))
        shoot(window, "settings-about-packaged")
        around.packaged(false)
        tryVerify(() => anyCalled(page, "sendReport").visible, 5000)
    }

    // The overview: steps with lamps that follow their settings, the counts and the bar, a line that
    // opens and closes, and Go there leading to the control on its page.
    function test_overview() {
        settings.setAutostart(false)
        // A build with an update address, whose step stands.
        around.update(1, "", false, "", "", 0, 0, "")
        const window = bodyShown()
        const page = pageOf(window, "dashboard", "dashboardPage")
        const overview = page.overview
        verify(overview.stepCount > 0)
        const autostart = ItemsCalled.under(page, "step-application.autostart")
        const lamp = ItemsCalled.under(autostart, "lamp")
        verify(Qt.colorEqual(lamp.color, Mark.bad), "a step not done is red")
        const before = overview.greenCount
        settings.setAutostart(true)
        tryVerify(() => Qt.colorEqual(lamp.color, Mark.good), 5000, "and green once done")
        compare(overview.greenCount, before + 1)
        compare(ItemsCalled.under(page, "doneCount").text, qsTr("%n done", "", before + 1))
        const red = overview.stepCount - overview.greenCount
        verify(ItemsCalled.under(page, "toGoCount").text.startsWith(String(red) + " "))
        compare(ItemsCalled.under(page, "overviewSentence").text,
                "Press a line to read what it is for and to open where it is set.")

        page.toggle("calls.account")
        page.toggle("application.autostart")
        frames.waitForNext(window.contentItem)
        shoot(window, "settings-dashboard-open")
        page.opened = []

        // Two lines open at once; pressing one again closes it.
        press(window, ItemsCalled.under(autostart, "stepRow"))
        const updatesStep = ItemsCalled.under(page, "step-application.updates")
        press(window, ItemsCalled.under(updatesStep, "stepRow"))
        tryVerify(() => ItemsCalled.under(autostart, "why") !== null && ItemsCalled.under(updatesStep, "why") !== null,
                  5000, "both lines are open")
        compare(page.opened, ["application.autostart", "application.updates"])
        press(window, ItemsCalled.under(updatesStep, "stepRow"))
        compare(page.opened, ["application.autostart"])

        press(window, ItemsCalled.under(autostart, "goThere"))
        compare(window.body.section, "startup")
        shownCalled(window.contentItem, "startupPage")
        settings.setAutostart(false)
        around.update(0, "", false, "", "", 0, 0, "")
    }

    // A build with no update address never looks for a new version: keeping it up to date is no step
    // of setting it up, neither done nor to go. With an address the step stands, lit by the tick.
    function test_overviewCountsUpdatesOnlyWhereTheBuildLooksForThem() {
        const window = bodyShown()
        const page = pageOf(window, "dashboard", "dashboardPage")
        const overview = page.overview
        verify(settings.automaticUpdates, "the tick stands as it came")
        around.update(0, "", false, "", "", 0, 0, "")
        tryVerify(() => ItemsCalled.under(page, "step-application.updates") === null, 5000,
                  "no step in a build that never looks")
        const steps = overview.stepCount
        const done = overview.greenCount
        window.body.scrollTo(ItemsCalled.under(page, "step-application.autostart"))
        shoot(window, "settings-dashboard-without-updates")
        around.update(1, "", false, "", "", 0, 0, "")
        tryVerify(() => ItemsCalled.under(page, "step-application.updates") !== null, 5000, "the step with an address")
        compare(overview.stepCount, steps + 1)
        compare(overview.greenCount, done + 1)
        const lamp = ItemsCalled.under(ItemsCalled.under(page, "step-application.updates"), "lamp")
        verify(Qt.colorEqual(lamp.color, Mark.good))
        around.update(0, "", false, "", "", 0, 0, "")
        tryVerify(() => ItemsCalled.under(page, "step-application.updates") === null, 5000)
        compare(overview.stepCount, steps)
    }

    // A module switched off stands as one offer that counts nowhere; switched on, its steps return.
    // (A change of the sections builds the pages again, so the page is looked for afresh.)
    function test_overviewOffersAModuleSwitchedOff() {
        around.contributeSection("capture", "processing", 10, "Capture", "qrc:/settings-test/contributions/Plain.qml")
        const window = bodyShown()
        const dashboard = () => ItemsCalled.under(window.contentItem, "dashboardPage")
        pageOf(window, "dashboard", "dashboardPage")
        tryVerify(() => dashboard() !== null && ItemsCalled.under(dashboard(), "step-capture.on") !== null, 5000,
                  "the capture steps stand")
        const counted = dashboard().overview.stepCount
        around.withdraw()
        plugins.setEnabled("capture", false)
        tryVerify(() => moduleRow("capture").state === "off", 5000)
        let offer = null
        tryVerify(() => dashboard() !== null && (offer = ItemsCalled.under(dashboard(), "step-capture.module")) !== null,
                  5000, "the offer stands")
        compare(dashboard().overview.stepCount, counted - 2, "the offer counts towards neither total")
        verify(ItemsCalled.under(dashboard(), "step-capture.on") === null)
        verify(!ItemsCalled.under(offer, "lamp").shown)
        compare(ItemsCalled.under(offer, "stepTitle").text, "Turn on Capture")
        press(window, ItemsCalled.under(offer, "stepRow"))
        shoot(window, "settings-dashboard-offer")
        press(window, ItemsCalled.under(offer, "goThere"))
        compare(window.body.section, "plugins")
        plugins.setEnabled("capture", true)
        tryVerify(() => moduleRow("capture").state === "running", 5000)
        window.body.section = "dashboard"
        tryVerify(() => dashboard() !== null && ItemsCalled.under(dashboard(), "step-capture.module") === null, 5000,
                  "the offer goes")
    }

    // An open line's Go there, once it stands.
    function goThere(step, code) {
        let found = null
        tryVerify(() => step(code) !== null && (found = ItemsCalled.under(step(code), "goThere")) !== null
                        && found.visible, 5000, "Go there stands on " + code)
        return found
    }

    // The overview follows the windows and the deeds: without the recordings window the steps taken
    // there and the whole library group are left out; the prompter's first step leads to its section,
    // or to the start button of its window while that window is offered; with every step done nothing
    // is said to be waiting.
    function test_overviewFollowsTheWindowsAndTheDeeds() {
        around.contributeSection("capture", "processing", 10, "Capture", "qrc:/settings-test/contributions/Plain.qml")
        around.contributeSection("realtime", "processing", 11, "Prompter", "qrc:/settings-test/contributions/Plain.qml")
        const window = bodyShown()
        const dashboard = () => ItemsCalled.under(window.contentItem, "dashboardPage")
        const step = code => dashboard() === null ? null : ItemsCalled.under(dashboard(), "step-" + code)
        pageOf(window, "dashboard", "dashboardPage")
        tryVerify(() => step("capture.on") !== null && step("prompter.first") !== null, 5000, "the groups stand")
        compare(uiRegistry.windows.indexOf("recordings"), -1)
        for (const code of ["capture.named", "transcription.first", "processing.first", "library",
                            "library.search", "library.export.recording", "library.export.summary"])
            verify(step(code) === null, code + " needs the recordings window")
        const asked = []
        const ask = (id, control) => asked.push(id + "/" + control)
        window.body.windowRequested.connect(ask)
        around.contributeWindow("recordings", "Recordings")
        around.contributeWindow("prompter", "Prompter")
        tryVerify(() => step("capture.named") !== null && step("library.search") !== null, 5000,
                  "the recordings window brings its steps")
        verify(step("library") !== null, "and the library group")
        // (Pressing the line and Go there with the pointer is the overview's own test.)
        dashboard().toggle("prompter.first")
        goThere(step, "prompter.first").clicked()
        compare(asked, ["prompter/prompterStart"])
        compare(window.body.section, "dashboard")
        window.body.windowRequested.disconnect(ask)

        // Without the prompter's window its first step is taken on its section.
        around.withdraw()
        around.contributeSection("realtime", "processing", 11, "Prompter", "qrc:/settings-test/contributions/Plain.qml")
        tryVerify(() => step("library") === null && step("capture.on") === null && step("prompter.first") !== null,
                  5000)
        if (!dashboard().isOpen("prompter.first"))
            dashboard().toggle("prompter.first")
        goThere(step, "prompter.first").clicked()
        compare(window.body.section, "realtime")
        window.body.section = "dashboard"
        around.withdraw()
        tryVerify(() => dashboard() !== null && step("prompter.first") === null, 5000)

        // Every step done: the settings' steps set, the deeds noted.
        const updates = settings.automaticUpdates
        const mode = telemetry.mode
        around.lines(["Office"])
        settings.setAutostart(true)
        settings.setAutomaticUpdates(true)
        telemetry.chooseMode("extended")
        const overview = dashboard().overview
        for (const row of overview.rows) {
            if (overview.counts(row) && !overview.lit(row.code))
                deeds.note(row.code)
        }
        tryVerify(() => overview.stepCount > 0 && overview.greenCount === overview.stepCount, 5000, "every lamp is green")
        compare(ItemsCalled.under(dashboard(), "toGoCount").text, qsTr("%n to go", "", 0))
        compare(ItemsCalled.under(dashboard(), "overviewSentence").text,
                "Everything is set up. Nothing here is waiting on you.")
        const bar = ItemsCalled.under(dashboard(), "doneBar")
        tryVerify(() => bar.width === bar.parent.width, 5000, "the bar is full")
        window.body.scrollTo(ItemsCalled.under(dashboard(), "doneCount"))
        shoot(window, "settings-dashboard-all-done")

        // A setting turned off turns its lamp red again; a deed stays green.
        settings.setAutostart(false)
        around.lines([])
        tryVerify(() => !overview.lit("application.autostart") && !overview.lit("calls.account"), 5000)
        verify(overview.lit("calls.outgoing"), "a deed stays done")
        compare(overview.greenCount, overview.stepCount - 2)
        settings.setAutomaticUpdates(updates)
        telemetry.chooseMode(mode)
    }
}
