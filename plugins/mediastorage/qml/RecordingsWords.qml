import QtQuick
import Tovalin.ViewModels

// The words the recordings window builds: dates, sizes, speeds, sides, periods and the dictionaries'
// titles. The recordings body is one of these. The words keep the body's translation context.
Item {
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property var formatLocale: Qt.locale()

    function stamp(ms) {
        void Qt.uiLanguage
        return new Date(ms).toLocaleString(formatLocale, Locale.ShortFormat)
    }

    function size(bytes) {
        void Qt.uiLanguage
        return qsTranslate("RecordingsBody", "%1 MB").arg(Number(bytes / (1024 * 1024)).toLocaleString(textLocale, "f", 1))
    }

    function speedLabel(value) {
        void Qt.uiLanguage
        const places = Number.isInteger(value) ? 0 : Number.isInteger(value * 10) ? 1 : 2
        //: A playing speed, as in 1.5×
        return qsTranslate("RecordingsBody", "%1×").arg(Number(value).toLocaleString(textLocale, "f", places))
    }

    function sidesLabel(value) {
        void Qt.uiLanguage
        if (value === 1)
            return qsTranslate("RecordingsBody", "Me")
        if (value === 2)
            return qsTranslate("RecordingsBody", "Them")
        return qsTranslate("RecordingsBody", "Both", "both sides of a conversation")
    }

    function readableName(entry) {
        void Qt.uiLanguage
        if (!entry)
            return ""
        return entry.working ? entry.label + " …" : entry.label
    }

    function periodEntry(value) {
        void Qt.uiLanguage
        switch (value) {
        case RecordingsViewModel.Any: return qsTranslate("RecordingsBody", "Any time")
        case RecordingsViewModel.Today: return qsTranslate("RecordingsBody", "Today")
        case RecordingsViewModel.Yesterday: return qsTranslate("RecordingsBody", "Yesterday")
        case RecordingsViewModel.Week: return qsTranslate("RecordingsBody", "Last 7 days")
        case RecordingsViewModel.Range: return qsTranslate("RecordingsBody", "Choose dates…")
        }
        return ""
    }

    function periodLabel(value) {
        void Qt.uiLanguage
        if (value === RecordingsViewModel.Any)
            return qsTranslate("RecordingsBody", "Period")
        if (value === RecordingsViewModel.Range)
            return rangeText(recordings.fromMs, recordings.toMs)
        return periodEntry(value)
    }

    function rangeText(fromMs, toMs) {
        void Qt.uiLanguage
        const first = new Date(fromMs).toLocaleDateString(formatLocale, Locale.ShortFormat)
        if (fromMs === toMs)
            return first
        return qsTranslate("RecordingsBody", "%1 – %2").arg(first).arg(new Date(toMs).toLocaleDateString(formatLocale, Locale.ShortFormat))
    }

    // Titles are read again whenever the dictionaries change, so a renamed entry is renamed here at once.
    function categoryLabel(value) {
        void Qt.uiLanguage
        void taxonomy.count
        return value === "" ? qsTranslate("RecordingsBody", "Any category") : taxonomy.titleOf("category", value)
    }

    function categoryClosed(value) {
        void Qt.uiLanguage
        return value === "" ? qsTranslate("RecordingsBody", "Category") : categoryLabel(value)
    }

    function labelText(entry) {
        void Qt.uiLanguage
        void taxonomy.count
        if (!entry || entry.kind === "")
            return qsTranslate("RecordingsBody", "Any tag or flag")
        return taxonomy.titleOf(entry.kind, entry.code)
    }

    function labelClosed(entry) {
        void Qt.uiLanguage
        return !entry || entry.kind === "" ? qsTranslate("RecordingsBody", "Mark") : labelText(entry)
    }

    // The stand-alone name: inside a date a month may take another grammatical case. A heading, so
    // with a capital as the history's dates have, where the language writes its months in lower case.
    function monthName(year, month) {
        void Qt.uiLanguage
        //: The calendar's heading: %1 is the month's name, %2 the year
        const heading = qsTranslate("RecordingsBody", "%1 %2", "a month and its year")
            .arg(textLocale.standaloneMonthName(month)).arg(String(year))
        return heading.charAt(0).toLocaleUpperCase() + heading.slice(1)
    }

    function jobStateLabel(row) {
        void Qt.uiLanguage
        if (row.failed)
            return row.attempts > 1 ? qsTranslate("RecordingsBody", "gave up after %n attempt(s)", "", row.attempts) : qsTranslate("RecordingsBody", "gave up")
        return row.running ? qsTranslate("RecordingsBody", "listening") : qsTranslate("RecordingsBody", "waiting")
    }

    // A row's categories, score, red flags and tags as escaped styled text: titles are outside words.
    function filedAs(entry, flagColour) {
        void Qt.uiLanguage
        void taxonomy.count
        const escaped = text => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        const parts = []
        if (entry.category)
            parts.push("<b>" + escaped(taxonomy.titleOf("category", entry.category)) + "</b>")
        if (entry.score > 0)
            parts.push(String(entry.score))
        for (const flag of (entry.redFlags || []))
            parts.push("<font color=\"" + flagColour + "\">" + escaped(taxonomy.titleOf("red_flag", flag)) + "</font>")
        for (const tag of (entry.tags || []))
            parts.push(escaped(taxonomy.titleOf("tag", tag)))
        return parts.join(" · ")
    }

}
