import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The words of calls and lines, the same for the card, the lists and the tray: one function per fact,
// each re-read when the language changes.
QtObject {
    property var textLocale: Qt.locale()

    function statusText(state) {
        void Qt.uiLanguage
        switch (state) {
        case AccountsViewModel.Registered: return qsTr("Connected")
        case AccountsViewModel.Registering: return qsTr("Connecting…")
        case AccountsViewModel.Unregistering: return qsTr("Disconnecting…")
        case AccountsViewModel.Failed: return qsTr("Not connected")
        default: return qsTr("Offline")
        }
    }

    // Troubles in the same view model's order: none, no line, asking, no such line, refused, silent.
    function lampText(state, trouble) {
        void Qt.uiLanguage
        switch (state) {
        case 1: return qsTr("free")
        case 2: return qsTr("ringing")
        case 3: return qsTr("on a call")
        }
        switch (trouble) {
        case 1: return qsTr("the line is not registered")
        case 2: return qsTr("asking the switch")
        case 3: return qsTr("the switch has no such number")
        case 4: return qsTr("the switch will not report this line")
        default: return qsTr("no answer from the switch")
        }
    }

    function keyHint(entry) {
        const parts = [entry.number]
        if (entry.lineLabel)
            parts.push(entry.lineLabel)
        if (entry.watched)
            parts.push(lampText(entry.state, entry.trouble))
        return parts.join(" \u00B7 ")
    }

    // A stored line the account rules refuse is told what they refuse and where, when that is known.
    function problemText(problem, fault, field) {
        void Qt.uiLanguage
        switch (problem) {
        case AccountsViewModel.AuthenticationRejected:
            return qsTr("The server rejected this username or password.")
        case AccountsViewModel.Forbidden:
            return qsTr("The server refused this account. Check the password, and whether the account is allowed to register from here.")
        case AccountsViewModel.AccountNotFound:
            return qsTr("The server does not know this account.")
        case AccountsViewModel.RegistrarUnreachable:
            return qsTr("Could not reach the server. Check the address, the port, and your network.")
        case AccountsViewModel.DomainNotResolved:
            return qsTr("Could not find that server address. Check it for typing mistakes.")
        case AccountsViewModel.ServerUnavailable:
            return qsTr("The server is temporarily unavailable.")
        case AccountsViewModel.CertificateNotTrusted:
            return qsTr("The server's certificate could not be verified. If the server's administrator made it themselves, untick Verify the certificate in Server settings.")
        case AccountsViewModel.InvalidConfiguration:
            if (fault !== undefined && fault !== AccountsViewModel.None)
                return AccountWords.faultText(fault, field)
            return qsTr("Something in these settings is not valid.")
        case AccountsViewModel.PasswordUnavailable:
            return qsTr("The password for this account could not be read from the keychain. Unlock it and connect again.")
        case AccountsViewModel.Unknown:
            return qsTr("The server refused the connection for an unknown reason.")
        case AccountsViewModel.NoNetwork:
            return qsTr("No network")
        case AccountsViewModel.KeyringLocked:
            return qsTr("Waiting for the keyring to be unlocked")
        default:
            return ""
        }
    }

    function spotlightSentence() {
        void Qt.uiLanguage
        const problem = problemText(accounts.spotlightProblem, accounts.spotlightFault, accounts.spotlightFaultField)
        if (problem === "")
            return ""
        if (!accounts.severalLines)
            return problem
        const others = accounts.failedCount - 1
        if (others > 0)
            return Words.filled(qsTr("%1: %2 (and %n other account(s))", "", others), [accounts.spotlightLabel, problem])
        return Words.filled(qsTr("%1: %2"), [accounts.spotlightLabel, problem])
    }

    function lineNote(accountId) {
        void Qt.uiLanguage
        const label = accounts.labelOf(accountId)
        return label !== "" ? qsTr("Line %1").arg(label) : ""
    }

    // Answering: answered here, the caller's confirmation still to come.
    function callStateText(state, held, heldByThem, ending, inConference, answering) {
        void Qt.uiLanguage
        switch (state) {
        case CallViewModel.Dialing: return qsTr("Calling…")
        case CallViewModel.RingingOut: return qsTr("Ringing…")
        case CallViewModel.RingingIn: return answering === true ? qsTr("Connecting…") : qsTr("Incoming call")
        case CallViewModel.Active:
            if (held)
                return qsTr("On hold")
            if (heldByThem)
                //: The far end has parked the call; shares a narrow line with the clock, so keep it short.
                return qsTr("Held by them")
            if (inConference)
                return qsTr("In conference")
            return qsTr("On a call")
        case CallViewModel.Ended: return endingText(ending)
        default: return ""
        }
    }

    function endingText(ending) {
        void Qt.uiLanguage
        switch (ending) {
        case CallViewModel.Transferred: return qsTr("Transferred")
        case CallViewModel.Busy: return qsTr("Busy")
        case CallViewModel.Declined: return qsTr("Declined")
        //: A ring group: this phone rang and a colleague answered first.
        case CallViewModel.PickedUpElsewhere: return qsTr("Answered elsewhere")
        case CallViewModel.NoAnswer: return qsTr("No answer")
        case CallViewModel.Cancelled: return qsTr("Missed call")
        case CallViewModel.Unavailable: return qsTr("Not available")
        case CallViewModel.NumberNotFound: return qsTr("No such number here")
        case CallViewModel.NotAllowed: return qsTr("Not allowed")
        case CallViewModel.MediaMismatch: return qsTr("No audio format in common")
        case CallViewModel.ServerError: return qsTr("The server could not connect it")
        case CallViewModel.Unreachable: return qsTr("Could not be reached")
        case CallViewModel.NoNetwork: return qsTr("No network")
        case CallViewModel.NoAudioDevice: return qsTr("No microphone or speakers")
        case CallViewModel.Failed: return qsTr("Did not go through")
        default: return qsTr("Call ended")
        }
    }

    function rowStateText(entry) {
        void Qt.uiLanguage
        const state = callStateText(entry.state, entry.held, entry.heldByThem, entry.ending, entry.inConference,
                                    entry.answering)
        if (!accounts.severalLines)
            return state
        const line = accounts.labelOf(entry.accountId)
        return line !== "" ? Words.filled(qsTr("%1 · %2"), [state, line]) : state
    }

    function transferFailureText(status, who) {
        void Qt.uiLanguage
        switch (status) {
        case 486:
        case 600: return qsTr("%1 is busy. You are back on the call.").arg(who)
        case 404:
        case 604: return qsTr("There is no %1. You are back on the call.").arg(who)
        case 480:
        case 408: return qsTr("%1 did not answer. You are back on the call.").arg(who)
        case 0: return qsTr("Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.")
        default: return qsTr("The transfer did not go through. You are back on the call.")
        }
    }

    function elapsed(milliseconds) {
        if (milliseconds < 0)
            return ""
        const total = Math.floor(milliseconds / 1000)
        const seconds = String(total % 60).padStart(2, "0")
        const minutes = Math.floor(total / 60) % 60
        const hours = Math.floor(total / 3600)
        if (hours > 0)
            return hours + ":" + String(minutes).padStart(2, "0") + ":" + seconds
        return minutes + ":" + seconds
    }

    // A finished call's counter stops where the call stopped.
    function duration(connectedAtMs, endedAtMs) {
        return elapsed((endedAtMs > 0 ? endedAtMs : calls.nowMs) - connectedAtMs)
    }

    function redialProgress() {
        void Qt.uiLanguage
        const next = calls.redialWaiting
                     ? qsTr("waiting for the line")
                     : qsTr("next try in %n second(s)", "",
                            Math.max(0, Math.ceil((calls.redialNextAtMs - calls.nowMs) / 1000)))
        return qsTr("Attempt %1 · %2").arg(calls.redialAttempts).arg(next)
    }

    // A word's characters: a pair of UTF-16 halves is one character, and half of an emoji is no initial.
    function charactersOf(word) {
        const characters = []
        for (let at = 0; at < word.length; ++at) {
            const unit = word.charCodeAt(at)
            const next = at + 1 < word.length ? word.charCodeAt(at + 1) : 0
            if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
                characters.push(word.substr(at, 2))
                ++at
            } else {
                characters.push(word.charAt(at))
            }
        }
        return characters
    }

    function initialsOf(name) {
        const words = String(name).trim().split(/\s+/).filter(word => word !== "").map(word => charactersOf(word))
        if (words.length === 0)
            return ""
        if (words.length === 1)
            return words[0].slice(0, 2).join("").toLocaleUpperCase()
        return (words[0][0] + words[1][0]).toLocaleUpperCase()
    }

    function haloMark() {
        void Qt.uiLanguage
        if (calls.inConference)
            return Number(calls.conferenceList.length).toLocaleString(textLocale, "f", 0)
        return initialsOf(calls.remoteLabel)
    }

    // Beside a name in a narrow window: the time for today, else the date, as the machine writes them.
    function callStamp(ms) {
        void Qt.uiLanguage
        const when = new Date(ms)
        const now = new Date()
        const today = when.getFullYear() === now.getFullYear() && when.getMonth() === now.getMonth()
                      && when.getDate() === now.getDate()
        return today ? when.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                     : when.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }
}
