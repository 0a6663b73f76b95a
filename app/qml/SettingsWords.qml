import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The words the settings pages turn codes into, and the models they read them from. The settings body
// is one of these, so a page asks its `page` for a word. The words keep the body's translation context.
Item {
    property string registrationProblem: ""

    // A model that is not published in this run (its plug-in is absent) answers as if it edits nothing.
    function named(name) {
        switch (name) {
        case "accounts": return typeof accounts === "undefined" ? null : accounts
        case "buttons": return typeof buttons === "undefined" ? null : buttons
        case "providers": return typeof providers === "undefined" ? null : providers
        case "taxonomy": return typeof taxonomy === "undefined" ? null : taxonomy
        case "models": return typeof models === "undefined" ? null : models
        case "templates": return typeof templates === "undefined" ? null : templates
        case "automations": return typeof automations === "undefined" ? null : automations
        case "plugins": return typeof plugins === "undefined" ? null : plugins
        }
        return null
    }

    function keyring() {
        const model = named("accounts")
        return model ? model.keyring : AccountsViewModel.Unavailable
    }

    function secretNote() {
        void Qt.uiLanguage
        switch (keyring()) {
        case AccountsViewModel.Working:
            return qsTranslate("SettingsBody", "It is kept in this computer's keyring, never in a settings file.")
        case AccountsViewModel.Sealed:
            return qsTranslate("SettingsBody", "This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.")
        case AccountsViewModel.Locked:
            return qsTranslate("SettingsBody", "Your system keyring is locked, so it cannot be saved. Unlock it and try again.")
        case AccountsViewModel.Unreadable:
            return qsTranslate("SettingsBody", "What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.")
        }
        return qsTranslate("SettingsBody", "There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.")
    }

    function secretNoteIsPlain() {
        const state = keyring()
        return state === AccountsViewModel.Working || state === AccountsViewModel.Sealed
    }

    // The words for codes. Each reads the interface language, so it is composed again when that changes.
    function actionLabel(action) {
        void Qt.uiLanguage
        switch (action) {
        case SettingsViewModel.Answer: return qsTranslate("SettingsBody", "Answer a call")
        case SettingsViewModel.HangUp: return qsTranslate("SettingsBody", "Hang up")
        case SettingsViewModel.HoldResume: return qsTranslate("SettingsBody", "Hold or resume")
        case SettingsViewModel.Mute: return qsTranslate("SettingsBody", "Mute the microphone")
        case SettingsViewModel.ShowWindow: return qsTranslate("SettingsBody", "Show or hide the phone")
        }
        return ""
    }

    function callNoticeLabel(notice) {
        void Qt.uiLanguage
        if (notice === SettingsViewModel.Raise)
            return qsTranslate("SettingsBody", "Bring the phone to the front")
        if (notice === SettingsViewModel.Silent)
            return qsTranslate("SettingsBody", "Nothing")
        return qsTranslate("SettingsBody", "A banner by the notification area")
    }

    function ringtoneLabel(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.own)
            return entry.name
        switch (entry.id) {
        case "classic": return qsTranslate("SettingsBody", "Classic")
        case "bell": return qsTranslate("SettingsBody", "Bell")
        case "soft": return qsTranslate("SettingsBody", "Soft")
        case "digital": return qsTranslate("SettingsBody", "Digital")
        case "insistent": return qsTranslate("SettingsBody", "Insistent")
        }
        return entry.id
    }

    function ringtoneTrouble(problem, name) {
        void Qt.uiLanguage
        let pattern = ""
        switch (problem) {
        case SettingsViewModel.NoSuchFile:
            pattern = qsTranslate("SettingsBody", "%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.")
            break
        case SettingsViewModel.NotAFile:
            pattern = qsTranslate("SettingsBody", "%1 is a folder rather than a sound.")
            break
        case SettingsViewModel.Locked:
            pattern = qsTranslate("SettingsBody", "%1 cannot be read — check who is allowed to open it.")
            break
        case SettingsViewModel.NotAWave:
            pattern = qsTranslate("SettingsBody", "%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.")
            break
        case SettingsViewModel.WrongFormat:
            pattern = qsTranslate("SettingsBody", "%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.")
            break
        case SettingsViewModel.NoAudio:
            pattern = qsTranslate("SettingsBody", "%1 has no sound in it.")
            break
        default:
            return ""
        }
        return Words.filled(pattern, [name])
    }

    function grabText(grab) {
        void Qt.uiLanguage
        switch (grab) {
        case SettingsViewModel.Unsupported:
            return qsTranslate("SettingsBody", "This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.")
        case SettingsViewModel.Taken:
            return qsTranslate("SettingsBody", "Another application already holds this combination. Choose a different one.")
        case SettingsViewModel.NoSuchKey:
            return qsTranslate("SettingsBody", "This keyboard has no such key.")
        }
        return ""
    }

    function keyProblemText(problem) {
        void Qt.uiLanguage
        if (problem === SettingsViewModel.NoModifier)
            return qsTranslate("SettingsBody", "Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.")
        if (problem === SettingsViewModel.Unreadable)
            return qsTranslate("SettingsBody", "That is not a combination this keyboard can produce.")
        return ""
    }

    function keepForLabel(days) {
        void Qt.uiLanguage
        if (days <= 0)
            return qsTranslate("SettingsBody", "Always")
        if (days % 365 === 0)
            return qsTranslate("SettingsBody", "%n year(s)", "", days / 365)
        if (days % 30 === 0)
            return qsTranslate("SettingsBody", "%n month(s)", "", days / 30)
        return qsTranslate("SettingsBody", "%n day(s)", "", days)
    }

    function callWaitingLabel(waiting) {
        void Qt.uiLanguage
        return waiting === SettingsViewModel.Busy ? qsTranslate("SettingsBody", "Answer busy") : qsTranslate("SettingsBody", "Ring the second call")
    }

    function number(value, decimals) {
        return Number(value).toLocaleString(Qt.locale(Qt.uiLanguage), "f", decimals)
    }

    function sizeLabel(megabytes) {
        void Qt.uiLanguage
        if (megabytes <= 0)
            return qsTranslate("SettingsBody", "No limit")
        if (megabytes >= 1024)
            return qsTranslate("SettingsBody", "%1 GB").arg(number(megabytes / 1024, megabytes % 1024 === 0 ? 0 : 1))
        return qsTranslate("SettingsBody", "%1 MB").arg(number(megabytes, 0))
    }

    function recordingPolicyLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case 0: return qsTranslate("SettingsBody", "Manually")
        case 1: return qsTranslate("SettingsBody", "Ask each call")
        case 2: return qsTranslate("SettingsBody", "Every call")
        case 3: return qsTranslate("SettingsBody", "Selected lines")
        }
        return ""
    }

    function recordingConsentLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case 0: return qsTranslate("SettingsBody", "An announcement")
        case 1: return qsTranslate("SettingsBody", "A tone every few seconds")
        case 2: return qsTranslate("SettingsBody", "I have their consent")
        case 3: return qsTranslate("SettingsBody", "Nothing at all")
        }
        return ""
    }

    // The label of the entry with that id in a list a view model offers; the id itself when none has it.
    function labelAmong(model, list, id) {
        const entries = model ? model[list] : []
        for (const entry of entries) {
            if (entry.id === id)
                return entry.label
        }
        return id
    }

    function ruleActionLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "actions", id)
    }

    function fieldLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "fields", id)
    }

    function operatorLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "operators", id)
    }

    function promptLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("automations"), "prompts", id)
    }

    function templateKindLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("templates"), "kinds", id)
    }

    function templateShapeLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("templates"), "shapes", id)
    }

    function templatePolicyLabel(id) {
        void Qt.uiLanguage
        return labelAmong(named("templates"), "policies", id)
    }

    function severityLabel(code) {
        void Qt.uiLanguage
        switch (code) {
        case "low": return qsTranslate("SettingsBody", "Low")
        case "medium": return qsTranslate("SettingsBody", "Medium")
        case "high": return qsTranslate("SettingsBody", "High")
        }
        return code
    }

    function glyphsLabel(value) {
        void Qt.uiLanguage
        if (value === SettingsViewModel.Solid)
            return qsTranslate("SettingsBody", "Solid")
        if (value === SettingsViewModel.Outline)
            return qsTranslate("SettingsBody", "Outline")
        return ""
    }

    function sketchLabel(value) {
        void Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Nothing: return qsTranslate("SettingsBody", "Nothing")
        case SettingsViewModel.Levels: return qsTranslate("SettingsBody", "Two levels")
        case SettingsViewModel.Histogram: return qsTranslate("SettingsBody", "Sliding bars")
        case SettingsViewModel.Wave: return qsTranslate("SettingsBody", "Wave")
        case SettingsViewModel.Spectrum: return qsTranslate("SettingsBody", "Spectrum")
        case SettingsViewModel.Aurora: return qsTranslate("SettingsBody", "Aurora")
        case SettingsViewModel.Halo: return qsTranslate("SettingsBody", "Halo")
        case SettingsViewModel.Uprights: return qsTranslate("SettingsBody", "Uprights")
        }
        return ""
    }

    function iconScaleLabel(value) {
        void Qt.uiLanguage
        if (value === SettingsViewModel.Normal)
            return qsTranslate("SettingsBody", "Normal")
        if (value === SettingsViewModel.Large)
            return qsTranslate("SettingsBody", "Large")
        return ""
    }

    function verbosityLabel(code) {
        void Qt.uiLanguage
        switch (code) {
        case SettingsViewModel.Error: return qsTranslate("SettingsBody", "Errors only")
        case SettingsViewModel.Warning: return qsTranslate("SettingsBody", "Errors and warnings")
        case SettingsViewModel.Info: return qsTranslate("SettingsBody", "The usual")
        case SettingsViewModel.Debug: return qsTranslate("SettingsBody", "Detailed")
        case SettingsViewModel.Trace: return qsTranslate("SettingsBody", "Everything, with SIP messages")
        }
        return ""
    }

    function logSizeText(bytes) {
        void Qt.uiLanguage
        if (bytes <= 0)
            return qsTranslate("SettingsBody", "empty")
        if (bytes < 1024)
            return qsTranslate("SettingsBody", "%1 bytes").arg(number(bytes, 0))
        if (bytes < 1024 * 1024)
            return qsTranslate("SettingsBody", "%1 kB").arg(number(Math.round(bytes / 1024), 0))
        return qsTranslate("SettingsBody", "%1 MB").arg(number(bytes / 1048576, 1))
    }

    function languageLabel(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        return entry.code === "" ? qsTranslate("SettingsBody", "Same as this computer") : entry.name
    }

    function indexOfLanguage(entries, code) {
        for (let at = 0; at < entries.length; ++at) {
            if (entries[at].code === code)
                return at
        }
        return 0
    }

    // One vocabulary for the arrangements, shared with the first-start question.
    ShapeWords {
        id: shapeWords
    }

    function layoutLabel(value) {
        void Qt.uiLanguage
        return shapeWords.labelFor(value)
    }

    function layoutWord(value) {
        return shapeWords.wordFor(value)
    }

    function themeLabel(value) {
        void Qt.uiLanguage
        if (value === SettingsViewModel.Light)
            return qsTranslate("SettingsBody", "Light")
        if (value === SettingsViewModel.Dark)
            return qsTranslate("SettingsBody", "Dark")
        return qsTranslate("SettingsBody", "Same as this computer")
    }

    // Accounts.
    function transportLabel(value) {
        if (value === AccountsViewModel.Tcp)
            return "TCP"
        if (value === AccountsViewModel.Tls)
            return "TLS"
        return "UDP"
    }

    function encryptionLabel(value) {
        void Qt.uiLanguage
        if (value === AccountsViewModel.Off)
            return qsTranslate("call encryption", "Off")
        if (value === AccountsViewModel.Required)
            return qsTranslate("SettingsBody", "Required")
        return qsTranslate("SettingsBody", "If the server supports it")
    }

    function fieldName(field) { return AccountWords.fieldName(field) }

    function faultText(value, field) { return AccountWords.faultText(value, field) }

    function dtmfShort(value) {
        void Qt.uiLanguage
        return value === AccountsViewModel.SipInfo ? qsTranslate("SettingsBody", "SIP INFO") : qsTranslate("SettingsBody", "Audio stream")
    }

    function dtmfLabel(value) {
        void Qt.uiLanguage
        return value === AccountsViewModel.SipInfo ? qsTranslate("SettingsBody", "As SIP INFO messages") : qsTranslate("SettingsBody", "In the audio stream (RFC 2833)")
    }

    function selectedLabel() {
        const model = named("accounts")
        if (!model || model.selectedId === undefined)
            return ""
        for (const row of model.accounts) {
            if (row.id === model.selectedId)
                return row.label
        }
        return ""
    }

    function stateIs(entry, state) {
        return !!entry && entry.state === state
    }

    function stateColor(entry) {
        if (!entry || !entry.enabled)
            return Mark.muted
        switch (entry.state) {
        case AccountsViewModel.Registered: return Mark.good
        case AccountsViewModel.Failed: return Mark.bad
        case AccountsViewModel.Registering:
        case AccountsViewModel.Unregistering:
            return Mark.warn(Material.theme)
        }
        return Mark.muted
    }

    function rowNote(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.leaving)
            return qsTranslate("SettingsBody", "Leaving when the call on it ends")
        if (entry.moveWaits)
            return qsTranslate("SettingsBody", "Stays at its old server until the keyring is unlocked and has erased the old password")
        if (!entry.enabled)
            return qsTranslate("SettingsBody", "Not used")
        if (entry.state === AccountsViewModel.Failed && entry.problem === AccountsViewModel.NoNetwork)
            return qsTranslate("SettingsBody", "No network")
        if (entry.state === AccountsViewModel.Failed)
            return registrationProblem !== "" ? registrationProblem : qsTranslate("SettingsBody", "Not connected")
        return entry.label !== entry.uri ? entry.uri : ""
    }

    // Buttons.
    function lampColour(state) {
        switch (state) {
        case ButtonsViewModel.Idle: return Mark.good
        case ButtonsViewModel.Ringing: return Mark.warn(Material.theme)
        case ButtonsViewModel.Busy: return Mark.bad
        }
        return Qt.alpha(Material.foreground, 0.22)
    }

    function keyDetail(entry) {
        if (!entry)
            return ""
        return entry.lineLabel === "" ? entry.number : Words.filled(qsTranslate("SettingsBody", "%1 · %2"), [entry.number, entry.lineLabel])
    }

    function codecLabel(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.clockRate <= 0)
            return entry.name
        const rate = Math.round(entry.clockRate / 1000)
        if (entry.channels === 2)
            return Words.filled(qsTranslate("SettingsBody", "%1 · %2 kHz · stereo"), [entry.name, rate])
        if (entry.channels > 2)
            return Words.filled(qsTranslate("SettingsBody", "%1 · %2 kHz · %n channels", "", entry.channels), [entry.name, rate])
        return Words.filled(qsTranslate("SettingsBody", "%1 · %2 kHz"), [entry.name, rate])
    }

    function deviceLabel(entry, emptyChoice) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.name === "")
            return emptyChoice !== undefined && emptyChoice !== "" ? emptyChoice : qsTranslate("SettingsBody", "System default")
        const shown = entry.description !== "" ? entry.description : entry.name
        return entry.present ? shown : Words.filled(qsTranslate("SettingsBody", "%1 (not connected)"), [shown])
    }

    function pendingText(count, schedule) {
        void Qt.uiLanguage
        switch (schedule) {
        case SettingsViewModel.WhenCallsEnd: return qsTranslate("SettingsBody", "%n change(s) will apply when your calls end.", "", count)
        case SettingsViewModel.NextCall: return qsTranslate("SettingsBody", "%n change(s) will apply to your next call.", "", count)
        case SettingsViewModel.NextStart: return qsTranslate("SettingsBody", "%n change(s) will apply the next time the app starts.", "", count)
        }
        return ""
    }
}
