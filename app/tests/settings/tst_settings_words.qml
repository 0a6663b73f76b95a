import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tovalin.Style
import QtQuick.Window
import QtTest
import Tovalin
import Tovalin.ViewModels

// The words of the settings: outside words drawn as typed, the shell's pages and the language they
// follow, and the row under the pointer.
SettingsCase {
    id: test
    name: "SettingsWords"

    // The words of sizes and durations.
    function test_words() {
        const window = bodyShown()
        const body = window.body
        compare(body.sizeLabel(1536), "1.5 GB")
        compare(body.sizeLabel(2048), "2 GB")
        compare(body.sizeLabel(0), "No limit")
        compare(body.logSizeText(0), "empty")
        compare(body.logSizeText(512), "512 bytes")
        compare(body.logSizeText(2048), "2 kB")
        compare(body.logSizeText(1572864), "1.5 MB")
        compare(body.keepForLabel(0), "Always")
        compare(body.keepForLabel(730), qsTranslate("SettingsBody", "%n year(s)", "", 2))
        compare(body.keepForLabel(60), qsTranslate("SettingsBody", "%n month(s)", "", 2))
        compare(body.keepForLabel(45), qsTranslate("SettingsBody", "%n day(s)", "", 45))
        compare(body.codecLabel({ name: "opus", clockRate: 48000, channels: 2 }), "opus · 48 kHz · stereo")
        compare(body.codecLabel({ name: "PCMU", clockRate: 8000, channels: 1 }), "PCMU · 8 kHz")
        compare(body.deviceLabel({ name: "", description: "", present: true }), "System default")
        compare(body.deviceLabel({ name: "hw:1", description: "Headset", present: false }), "Headset (not connected)")
        compare(body.lampColour(ButtonsViewModel.Unknown) === Mark.good, false)
    }

    // Outside words (a section's title, a line's name, a registration problem) are shown as typed:
    // nothing is fetched from the loopback server a rich-text label would ask.
    function test_outsideWordsArePlain_data() {
        return [{ tag: "picture", words: test.picture }, { tag: "bold", words: test.bold }]
    }
    function test_outsideWordsArePlain(data) {
        const before = peer.requests
        around.lines([data.words, "Home " + data.words])
        const window = bodyShown()
        const body = window.body
        body.registrationProblem = data.words
        around.contributeSection("strange", "other", 95, data.words, "qrc:/settings-test/contributions/Plain.qml")
        around.contributeSection("rows", "telephone", 40, "Buttons", "qrc:/settings-test/contributions/Rows.qml")
        tryVerify(() => body.sectionKeys.indexOf("rows") >= 0, 5000, "the section arrives")
        body.section = "rows"
        buttons.addButton()
        buttons.draftNumber = data.words
        buttons.draftTitle = data.words
        buttons.draftLine = "a2"
        buttons.save()
        let title = null
        tryVerify(() => (title = labelShowing(window.contentItem, data.words)) !== null, 5000, "the title is shown")
        compare(title.textFormat, Text.PlainText)
        let detail = null
        const joined = data.words + " · Home " + data.words
        tryVerify(() => (detail = labelShowing(window.contentItem, joined)) !== null, 5000, "the line is named")
        compare(detail.textFormat, Text.PlainText)
        compare(body.rowNote({ enabled: true, state: AccountsViewModel.Failed, label: "a", uri: "b" }), data.words)
        buttons.select(buttons.buttons[0].id)
        const line = shownCalled(window.contentItem, "keyLine")
        compare(line.displayText, "Home " + data.words)
        const number = ItemsCalled.under(window.contentItem, "keyNumber")
        compare(number.text, data.words)
        shoot(window, "settings-outside-words-" + data.tag)
        wait(300)
        compare(peer.requests, before, "nothing was fetched")
        buttons.removeButton(buttons.buttons[0].id)
    }

    // A line's row says when it has no network to reach its switch by, whatever the line in the
    // spotlight failed for; another failure keeps the spotlight's words.
    function test_aRowWithoutANetworkSaysSo() {
        const body = bodyShown().body
        body.registrationProblem = "The server refused this account."
        compare(body.rowNote({ enabled: true, state: AccountsViewModel.Failed, problem: AccountsViewModel.NoNetwork,
                               label: "a", uri: "b" }), "No network")
        compare(body.rowNote({ enabled: true, state: AccountsViewModel.Failed, problem: AccountsViewModel.Forbidden,
                               label: "a", uri: "b" }), "The server refused this account.")
        compare(body.rowNote({ enabled: true, state: AccountsViewModel.Registered, problem: AccountsViewModel.None,
                               label: "a", uri: "b" }), "b")
    }

    // The shell's own sections, each in the light and the dark theme.
    function test_shellPages_data() {
        const pages = [{ id: "dashboard", page: "dashboardPage" }, { id: "startup", page: "startupPage" },
                       { id: "shortcuts", page: "shortcutsPage" }, { id: "plugins", page: "pluginsPage" },
                       { id: "about", page: "aboutPage" }]
        const rows = []
        for (const each of pages) {
            rows.push({ tag: each.id, id: each.id, page: each.page, dark: false })
            rows.push({ tag: each.id + "-dark", id: each.id, page: each.page, dark: true })
        }
        return rows
    }
    function test_shellPages(data) {
        const window = bodyShown()
        window.Material.theme = data.dark ? Material.Dark : Material.Light
        window.body.section = data.id
        const page = shownCalled(window.contentItem, data.page)
        verify(page.height > 100, "the page is drawn")
        shoot(window, "settings-" + data.id + (data.dark ? "-dark" : ""))
    }

    // A change of language words the shell's pages anew at once, the words made from codes as well,
    // and the way back to English too.
    function test_pagesFollowTheLanguage_data() {
        return [
            { tag: "plugins", page: "pluginsPage",
              words: [["SettingsPlugins", "Modules", "Module"], ["SettingsPlugins", "Running", "Läuft"],
                      ["SettingsPlugins", "Plugin file is gone", "Die Moduldatei fehlt"]] },
            { tag: "shortcuts", page: "shortcutsPage",
              words: [["SettingsBody", "Answer a call", "Anruf annehmen"], ["SettingsShortcuts", "Everywhere", "Überall"],
                      ["SettingsShortcuts", "Keyboard shortcuts", "Tastenkürzel"]] },
            { tag: "startup", page: "startupPage",
              words: [["SettingsStartup", "Autostart", "Automatischer Start"],
                      ["SettingsStartup", "Keep the phone running when the window is closed",
                       "Das Telefon läuft weiter, wenn das Fenster geschlossen wird"]] },
        ]
    }
    function test_pagesFollowTheLanguage(data) {
        settings.resetHotkeys()
        const window = bodyShown()
        const page = pageOf(window, data.tag, data.page)
        for (const row of data.words)
            verify(labelShowing(page, row[1]) !== null, row[1] + " is shown")
        const language = Qt.uiLanguage
        verify(language !== "de")
        around.speak("de", data.words)
        for (const row of data.words)
            tryVerify(() => labelShowing(page, row[2]) !== null, 5000, row[2] + " is shown in its place")
        for (const row of data.words)
            compare(labelShowing(page, row[1]), null, row[1] + " is gone")
        shoot(window, "settings-" + data.tag + "-german")
        around.speak(language, [])
        for (const row of data.words)
            tryVerify(() => labelShowing(page, row[1]) !== null, 5000, row[1] + " is back")
    }

    // A hovered row is marked on itself, and nothing is drawn over the rest of the window.
    function test_aHoveredRowIsMarkedInPlace_data() {
        return [{ tag: "overview", section: "dashboard", row: "stepRow" },
                { tag: "accounts", section: "accounts", row: "accountRow-a1" }]
    }
    function test_aHoveredRowIsMarkedInPlace(data) {
        around.lines(["Home"])
        const window = bodyShown()
        const content = window.contentItem
        window.body.section = data.section
        const row = shownCalled(content, data.row)
        mouseMove(content, 8, content.height - 8)
        frames.waitForNext(content)
        const before = grabImage(content)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => row.hovered, 5000)
        const at = row.mapToItem(content, 0, 0)
        const changes = () => {
            const after = grabImage(content)
            const found = { inside: 0, outside: 0 }
            for (let y = 1; y < content.height; y += 4) {
                for (let x = 1; x < content.width; x += 4) {
                    if (Qt.colorEqual(before.pixel(x, y), after.pixel(x, y)))
                        continue
                    if (x >= at.x && x < at.x + row.width && y >= at.y && y < at.y + row.height)
                        ++found.inside
                    else
                        ++found.outside
                }
            }
            return found
        }
        let seen = null
        tryVerify(() => (seen = changes()).inside > 0, 5000, "the hovered row is marked")
        compare(seen.outside, 0, "nothing is drawn outside the row")
    }
}
