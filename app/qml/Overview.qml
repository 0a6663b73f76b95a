import QtQuick
import Tovalin.ViewModels

// The steps of setting the phone up, grouped, with which are done: codes only, no words. A step whose
// module is absent is left out; a module present but switched off stands as one offer to turn it on.
QtObject {
    id: overview

    // A view model that is not published in this run counts nothing.
    function countOf(name) {
        switch (name) {
        case "accounts": return typeof accounts === "undefined" ? 0 : accounts.count
        case "providers": return typeof providers === "undefined" ? 0 : providers.count
        case "models": return typeof models === "undefined" ? 0 : models.count
        }
        return 0
    }
    function moduleRows() {
        return typeof plugins === "undefined" ? [] : plugins.rows
    }

    // A build without an update address never looks, so keeping it up to date is no step of its own.
    readonly property bool looksForUpdates: typeof updates !== "undefined" && updates.state !== UpdateViewModel.Unconfigured

    function hasSection(id) {
        return uiRegistry.settingsSections.indexOf(id) >= 0
    }
    function hasWindow(id) {
        return uiRegistry.windows.indexOf(id) >= 0
    }

    function lit(code) {
        void (typeof deeds === "undefined" ? 0 : deeds.revision)
        switch (code) {
        case "calls.account": return countOf("accounts") > 0
        case "capture.on": return settings.captureEnabled
        case "prompter.allowed": return settings.prompterOffered
        case "transcription.provider": return countOf("providers") > 0
        case "processing.provider": return countOf("models") > 0
        case "application.autostart": return settings.autostart
        case "application.updates": return settings.automaticUpdates
        case "feedback.reporting": return typeof telemetry !== "undefined" && telemetry.mode === "extended"
        }
        return typeof deeds !== "undefined" && deeds.wasDone(code)
    }

    function moduleState(id) {
        for (const row of moduleRows()) {
            if (row.id === id)
                return row.state
        }
        return ""
    }
    function moduleOff(id) {
        return moduleState(id) === "off"
    }
    function moduleName(id) {
        for (const row of moduleRows()) {
            if (row.id === id)
                return row.name
        }
        return id
    }

    function step(code, where) {
        return {
            heading: false, code: code, section: where.section || "", control: where.control || "",
            window: where.window || "", phone: !!where.phone, module: ""
        }
    }
    function inSection(code, section, control) {
        return hasSection(section) ? step(code, { section: section, control: control }) : step(code, {})
    }
    function offerOf(id, module) {
        return { id: id, steps: [{
            heading: false, code: id + ".module", section: hasSection("plugins") ? "plugins" : "", control: "module." + module,
            window: "", phone: false, module: module
        }] }
    }
    // A group that stands when its section does, else an offer while its module is off, else nothing.
    function groupOr(id, present, steps, module, into) {
        if (present)
            into.push({ id: id, steps: steps() })
        else if (moduleOff(module))
            into.push(offerOf(id, module))
    }

    // Worked out again when the sections, the windows or the modules change.
    readonly property var plan: {
        void uiRegistry.settingsSections
        void uiRegistry.windows
        void moduleRows()
        void looksForUpdates
        return planNow()
    }

    function planNow() {
        const library = hasWindow("recordings")
        const groups = []
        groupOr("calls", hasSection("accounts"), () => {
            const steps = [step("calls.account", { section: "accounts", control: "theWayIn" }),
                           step("calls.outgoing", { phone: true }),
                           inSection("calls.incoming", "appearance", "incomingNotice")]
            if (hasSection("recording"))
                steps.push(step("calls.recorded", { section: "recording", control: "theWayIn" }))
            return steps
        }, "tovalin", groups)
        groupOr("capture", hasSection("capture"), () => {
            const steps = [step("capture.on", { section: "capture", control: "theWayIn" }),
                           step("capture.first", { section: "capture", control: "theWayIn" })]
            if (library)
                steps.push(step("capture.named", { window: "recordings" }))
            return steps
        }, "capture", groups)
        groupOr("transcription", hasSection("transcription"), () => {
            const steps = [step("transcription.provider", { section: "transcription", control: "theWayIn" })]
            if (library)
                steps.push(step("transcription.first", { window: "recordings" }))
            return steps
        }, "transcription", groups)
        groupOr("processing", hasSection("processing"), () => {
            const steps = [step("processing.provider", { section: "processing", control: "theWayIn" })]
            if (library)
                steps.push(step("processing.first", { window: "recordings" }))
            return steps
        }, "processing", groups)
        groupOr("prompter", hasSection("realtime"), () => [
            step("prompter.allowed", { section: "realtime", control: "theWayIn" }),
            hasWindow("prompter") ? step("prompter.first", { window: "prompter", control: "prompterStart" })
                                  : step("prompter.first", { section: "realtime", control: "theWayIn" })
        ], "realtime", groups)
        groupOr("library", library, () => [
            step("library.search", { window: "recordings" }),
            step("library.export.recording", { window: "recordings" }),
            step("library.export.summary", { window: "recordings" })
        ], "mediastorage", groups)
        const application = [inSection("application.autostart", "startup", "theWayIn")]
        if (looksForUpdates)
            application.push(inSection("application.updates", "about", "updatesTick"))
        groups.push({ id: "application", steps: application })
        groups.push({ id: "feedback", steps: [inSection("feedback.reporting", "about", "reportingChoice"),
                                              inSection("feedback.sent", "about", "feedbackBox")] })
        return groups
    }

    readonly property var rows: {
        const flat = []
        for (const group of plan) {
            flat.push({ heading: true, code: group.id, section: "", control: "", window: "", phone: false, module: "" })
            for (const each of group.steps)
                flat.push(each)
        }
        return flat
    }

    function counts(row) {
        return !row.heading && row.module === ""
    }

    readonly property int stepCount: rows.filter(row => counts(row)).length
    readonly property int greenCount: rows.filter(row => counts(row) && lit(row.code)).length
}
